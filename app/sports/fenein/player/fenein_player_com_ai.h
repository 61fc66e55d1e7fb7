#pragma once

#include "app/data/timer.h"
#include "app/sports/common/behavior_tree/compare_node_parser.h"
#include "app/sports/fenein/player/fenein_status.h"

namespace App::Sports::Fenein {
class FeneinMetaDataManager;
}

namespace App::Sports::Fenein::Player {

class FeneinPlayer;
class FeneinPlayerControl;

/// What a condition of the computer's tree measures.
enum class CompareType {
    None,
    CharacterAttackRange,
    CharacterDistance,
    CharacterState,
    CharacterATBGauge,
    NearLineOut,
    CanAttackHigh,
    CanAttackLow,
    CanAttackJump,
    CanAttackStep,
    CanGuard,
    False,
    True
};

/// The states that a CharacterState condition names.
enum class PlayerAction {
    Idle,
    MoveBackward,
    MoveForward,
    AttackHigh,
    AttackLow,
    AttackJump,
    AttackStep,
    Guard,
    BeParade
};

enum class AttackRange { In, Out };

/// The fencers a tree's nodes look at: the computer's own and its opponent.
struct FeneinComAIContext {
    FeneinPlayer* mySelf = nullptr;
    FeneinPlayer* yourSelf = nullptr;
    FeneinMetaDataManager* metaDataManager = nullptr;
    FeneinPlayerControl* control = nullptr;
};

/// A composite's condition.
class FeneinPlayerComAICompositeNodeDecorator : public BehaviorTree::Decorator {
public:
    FeneinPlayerComAICompositeNodeDecorator(const BehaviorTree::CompareColumns& columns, FeneinComAIContext context)
        : m_Columns(columns), m_Context(context) {}

    bool IsActive() const override;
    FeneinPlayer& GetPlayer() const;

private:
    BehaviorTree::CompareColumns m_Columns;
    FeneinComAIContext m_Context;
};

class FeneinPlayerComAICompositeNodeParser : public BehaviorTree::CompareCompositeNodeParser {
public:
    explicit FeneinPlayerComAICompositeNodeParser(FeneinComAIContext context) : m_Context(context) {}

protected:
    std::unique_ptr<BehaviorTree::Decorator> CreateDecorator(
        const BehaviorTree::CompareColumns& columns) const override;

private:
    FeneinComAIContext m_Context;
};

/// A task's columns: the command (an input bit's number) and a duration in seconds.
class FeneinPlayerComAITaskNodeParser : public BehaviorTree::TaskNodeParser {
public:
    explicit FeneinPlayerComAITaskNodeParser(FeneinComAIContext context) : m_Context(context) {}

    std::unique_ptr<BehaviorTree::TaskNode> Parse(const std::string& name, int order,
                                                  const std::vector<std::string>& parameters) const override;
    int parameterCount() const override { return BehaviorTree::TaskNodeParser::parameterCount() + 2; }

private:
    FeneinComAIContext m_Context;
};

/// The base of the tree's services: each raises its command's input bit in the frames it chooses.
class FeneinPlayerComAITaskNodeServiceBase : public BehaviorTree::IService {
public:
    FeneinPlayerComAITaskNodeServiceBase(std::string name, FeneinInputStatusBit command, FeneinComAIContext context)
        : m_NodeName(std::move(name)), m_Command(command), m_Context(context) {}

protected:
    void Raise(FeneinInputStatusBit command) const;
    bool NearLineOut() const;
    bool OpponentAttacks() const;

    std::string m_NodeName;
    FeneinInputStatusBit m_Command;
    FeneinComAIContext m_Context;
    Timer m_Timer;
};

std::unique_ptr<BehaviorTree::IService> CreateComAIService(const std::string& name, FeneinInputStatusBit command,
                                                           float duration, FeneinComAIContext context);

}  // namespace App::Sports::Fenein::Player
