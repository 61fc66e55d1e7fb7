#pragma once

#include "app/data/timer.h"
#include "app/sports/common/behavior_tree/compare_node_parser.h"
#include "app/sports/karinn/karinn_parameter.h"
#include "app/sports/karinn/player/character_space/karinn_player_character_space.h"
#include "app/sports/karinn/player/karinn_player_status.h"

/// The computer fighter: a reaction tree whose leaves queue commands, and an action layer that picks its own moves
/// from its reach table, both tuned by its level; the queue hands the first command to the fighter each frame.
namespace App::Sports::Karinn::Player::ComAI {

enum class CompareType {
    None,
    CharacterSpaceOfMyself,
    DistanceBetweenBoth,
    PlayerActionOfTarget,
    PlayerReadyStatusOfTarget,
    PlayerStatusOfTarget,
};

/// Which of the fifteen readiness tests a tree asks about.
enum class PlayerReadyStatus {
    AttackKick0,
    AttackKick1,
    AttackKick2,
    AttackKickKiwami,
    AttackPunch0,
    AttackPunch1,
    AttackPunch2,
    AttackPunchKiwami,
    BreakGrab,
    Charging,
    SpecialAttack,
    StepBack,
    StepForward,
    WalkBack,
    WalkForward,
};
bool TestReadyStatus(const IKarinnPlayerComAIPlayerReadyStatus& fighter, int readyStatus);

/// What the computer reads of either fighter.
class IKarinnPlayerComAIFighter : public IKarinnPlayerComAIPlayerReadyStatus {
public:
    virtual int playerIndex() const = 0;
    virtual float positionX() const = 0;
    /// The distances to the opponent's hurt box and to its grab hurt box, along the line between the two.
    virtual float hurtBoxCharacterSpace() const = 0;
    virtual float throwHurtBoxCharacterSpace() const = 0;
    virtual PlayerAction GetPlayerAction() const = 0;
    /// In its Attack state.
    virtual bool isAttacking() const = 0;
    virtual bool isChargingAttackMax() const = 0;
    virtual const KarinnPlayerStatus& status() const = 0;
    /// Tells why the computer acts as it does, when `condition` holds, to whoever watches this fighter.
    virtual void LogComAI(bool /*condition*/, const std::string& /*message*/) const {}
};

/// The queue of commands that both layers fill.
class KarinnPlayerComAIInputCommand {
public:
    class IRequest {
    public:
        virtual ~IRequest() = default;
        virtual CommandType commandType() const = 0;
        virtual bool isDone() const = 0;
        virtual void Done() = 0;
    };
    class Request final : public IRequest {
    public:
        explicit Request(CommandType commandType) : m_CommandType(commandType) {}
        CommandType commandType() const override { return m_CommandType; }
        bool isDone() const override { return m_IsDone; }
        void Done() override { m_IsDone = true; }

    private:
        bool m_IsDone = false;
        CommandType m_CommandType;
    };

    KarinnPlayerComAIInputCommand(const IKarinnPlayerComAIFighter& myself, const IKarinnPlayerComAIFighter& yourself)
        : m_Myself(myself), m_Yourself(yourself) {}

    std::shared_ptr<IRequest> RequestCommandType(CommandType commandType);
    /// The first request's, or None.
    CommandType GetCommandType() const;
    bool isPlaying() const { return !m_RequestList.empty(); }
    /// Completes the first request once the fighters show it carried out; at most one a frame.
    void Update();
    void Clear();

private:
    bool IsCompleted(CommandType commandType) const;

    const IKarinnPlayerComAIFighter& m_Myself;
    const IKarinnPlayerComAIFighter& m_Yourself;
    std::deque<std::shared_ptr<IRequest>> m_RequestList;
};

/// A composite row's condition on the fighters.
class KarinnPlayerComAICompositeNodeDecorator final : public BehaviorTree::Decorator {
public:
    KarinnPlayerComAICompositeNodeDecorator(const BehaviorTree::CompareColumns& columns,
                                            const IKarinnPlayerComAIFighter& myself,
                                            const IKarinnPlayerComAIFighter& yourself,
                                            const CharacterSpace::KarinnPlayerCharacterSpaceManager& characterSpaces)
        : m_Columns(columns), m_Myself(myself), m_Yourself(yourself), m_CharacterSpaces(characterSpaces) {}

    const IKarinnPlayerComAIFighter& target() const {
        return m_Columns.target == BehaviorTree::Target::MySelf ? m_Myself : m_Yourself;
    }

private:
    bool IsActive() const override;

    BehaviorTree::CompareColumns m_Columns;
    const IKarinnPlayerComAIFighter& m_Myself;
    const IKarinnPlayerComAIFighter& m_Yourself;
    const CharacterSpace::KarinnPlayerCharacterSpaceManager& m_CharacterSpaces;
};

class KarinnPlayerComAICompositeNodeParser final : public BehaviorTree::CompareCompositeNodeParser {
public:
    KarinnPlayerComAICompositeNodeParser(const IKarinnPlayerComAIFighter& myself,
                                         const IKarinnPlayerComAIFighter& yourself,
                                         const CharacterSpace::KarinnPlayerCharacterSpaceManager& characterSpaces)
        : m_Myself(myself), m_Yourself(yourself), m_CharacterSpaces(characterSpaces) {}

private:
    std::unique_ptr<BehaviorTree::Decorator> CreateDecorator(
        const BehaviorTree::CompareColumns& columns) const override;

    const IKarinnPlayerComAIFighter& m_Myself;
    const IKarinnPlayerComAIFighter& m_Yourself;
    const CharacterSpace::KarinnPlayerCharacterSpaceManager& m_CharacterSpaces;
};

class KarinnPlayerComAI;

/// A leaf: after the reaction delay it queues its command, and finishes when that is carried out.
class KarinnPlayerComAITaskNodeService final : public BehaviorTree::IService {
public:
    KarinnPlayerComAITaskNodeService(CommandType commandType, KarinnPlayerComAI& control)
        : m_CommandType(commandType), m_Control(control) {}

    void OnStart() override;
    bool OnUpdate() override;
    void OnFinish() override { m_CommandRequest.reset(); }

private:
    CommandType m_CommandType;
    KarinnPlayerComAI& m_Control;
    std::shared_ptr<KarinnPlayerComAIInputCommand::IRequest> m_CommandRequest;
    Timer m_Timer;
};

class KarinnPlayerComAITaskNodeParser final : public BehaviorTree::TaskNodeParser {
public:
    explicit KarinnPlayerComAITaskNodeParser(KarinnPlayerComAI& control) : m_Control(control) {}

    std::unique_ptr<BehaviorTree::TaskNode> Parse(const std::string& name, int order,
                                                  const std::vector<std::string>& parameters) const override;
    int parameterCount() const override { return TaskNodeParser::parameterCount() + 1; }

private:
    KarinnPlayerComAI& m_Control;
};

/// The computer's decisions, once a frame while it controls its fighter.
class KarinnPlayerComAI {
public:
    KarinnPlayerComAI(const IKarinnPlayerComAIFighter& myself, const IKarinnPlayerComAIFighter& yourself,
                      const CharacterSpace::KarinnPlayerCharacterSpaceManager& characterSpaces,
                      const Parameters::KarinnComAIParameter& parameter,
                      Parameters::KarinnCharacterParameter& characterParameter, int level);

    /// The reaction tree of the character of that short name.
    static std::string TreePathOf(std::string_view prefix) {
        return fmt::format("ScriptableObjects/Parameter/Karinn/ComAI/karinn_{}_com", prefix);
    }
    /// Builds the reaction tree from its rows; null when there are none.
    void SetTree(std::span<const BehaviorTree::DataModel::Node> nodes);
    /// The command whose input bit the fighter gets this frame, or None.
    CommandType Update();

    std::shared_ptr<KarinnPlayerComAIInputCommand::IRequest> RequestCommandType(CommandType commandType) {
        return m_InputCommand.RequestCommandType(commandType);
    }
    /// One of the candidates by the level's weights; the first when every weight is 0.
    CommandType GetCommandTypeWhereRandom();
    float ComParameter(const Parameters::KarinnParameterBase::FloatMinMax& pair) const;
    int level() const { return m_Level; }
    const Parameters::KarinnComAIParameter& parameter() const { return m_Parameter; }
    const IKarinnPlayerComAIFighter& myself() const { return m_Myself; }
    const BehaviorTree::Node* root() const { return m_Root.get(); }

private:
    void UpdateReaction();
    void UpdateAction();

    const IKarinnPlayerComAIFighter& m_Myself;
    const CharacterSpace::KarinnPlayerCharacterSpaceManager& m_CharacterSpaces;
    const Parameters::KarinnComAIParameter& m_Parameter;
    Parameters::KarinnCharacterParameter& m_CharacterParameter;
    int m_Level = 0;
    KarinnPlayerComAIInputCommand m_InputCommand;
    KarinnPlayerComAICompositeNodeParser m_CompositeParser;
    KarinnPlayerComAITaskNodeParser m_TaskParser;
    std::unique_ptr<BehaviorTree::Node> m_Root;
    std::shared_ptr<KarinnPlayerComAIInputCommand::IRequest> m_CommandRequest;
    std::vector<CommandType> m_CommandTypes;
    std::vector<int> m_Weights;
    Timer m_ActionIntervalTimer;
    Timer m_ReactionIntervalTimer;
    bool m_RefreshComAIInputCommand = false;
};

}  // namespace App::Sports::Karinn::Player::ComAI
