#pragma once

// The line-defence judge: turns the play counters into a win, a loss or no decision yet.

#include "framework/prelude.h"

namespace App::Sequence::QuestLineDefense::Judgement {

/// Every necessary conditioner must hold; one of a non-empty sufficient list must.
enum class Condition { Necessary = 0, Sufficient = 1 };
enum class Result { None = 0, Win = 1, Lose = 2 };

class IConditioner {
public:
    virtual ~IConditioner() = default;
    virtual bool Judge() = 0;
};

class Referee {
public:
    Referee();
    void AddWinConditioner(Condition condition, std::unique_ptr<IConditioner> conditioner);
    void AddLoseConditioner(Condition condition, std::unique_ptr<IConditioner> conditioner);
    /// The first decision is kept; a loss is found before a win.
    Result Judge();

private:
    using Dictionary = std::map<Condition, std::vector<std::unique_ptr<IConditioner>>>;
    static void Initialize(Dictionary& dictionary);
    static bool Holds(Dictionary& dictionary);

    Dictionary m_LoseConditionersDictionary;
    Dictionary m_WinConditionersDictionary;
    Result m_Result = Result::None;
};

namespace Conditions {
/// The enemies defeated have reached the rule's count.
class EnemyDefeatCount : public IConditioner {
public:
    bool Judge() override;
};
/// The hits on the player have reached the rule's count.
class PlayerDeadCount : public IConditioner {
public:
    bool Judge() override;
};
}  // namespace Conditions

}  // namespace App::Sequence::QuestLineDefense::Judgement
