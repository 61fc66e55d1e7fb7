#pragma once

// The crane game's judge: turns the play counters into a win, a loss or no decision yet.

#include "framework/prelude.h"

namespace App::Sequence::QuestCraneGame::Judgement {

/// A necessary conditioner must hold; one sufficient conditioner of a non-empty list must.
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
    /// The first decision is kept; a win is found before a loss.
    Result Judge();

private:
    using Dictionary = std::map<Condition, std::vector<std::unique_ptr<IConditioner>>>;
    static bool Holds(Dictionary& dictionary);

    Dictionary m_WinConditionersDictionary;
    Dictionary m_LoseConditionersDictionary;
    Result m_Result = Result::None;
};

namespace Conditions {
/// The plays used have reached the rule's count.
class PlayableCount : public IConditioner {
public:
    bool Judge() override;
};
/// The genuine prizes won have reached the rule's count.
class SuccessfulCount : public IConditioner {
public:
    bool Judge() override;
};
}  // namespace Conditions

}  // namespace App::Sequence::QuestCraneGame::Judgement
