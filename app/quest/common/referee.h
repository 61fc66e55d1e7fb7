#pragma once

// A quest's judge: turns the play counters into a win, a loss or no decision yet. Each quest names its own
// conditioners and which side is asked first.

#include "framework/prelude.h"

namespace App::Quest::Judgement {

/// Every necessary conditioner of a side must hold, and one of its sufficient ones when it has any.
enum class Condition { Necessary = 0, Sufficient = 1 };
enum class Result { None = 0, Win = 1, Lose = 2 };

class IConditioner {
public:
    virtual ~IConditioner() = default;
    virtual bool Judge() = 0;
};

class Referee {
public:
    /// `askedFirst` is the side that decides when both would hold in the same tick.
    explicit Referee(Result askedFirst);
    void AddWinConditioner(Condition condition, std::unique_ptr<IConditioner> conditioner);
    void AddLoseConditioner(Condition condition, std::unique_ptr<IConditioner> conditioner);
    /// The first decision is kept. A side with no conditioner holds at once.
    Result Judge();

private:
    using Dictionary = std::map<Condition, std::vector<std::unique_ptr<IConditioner>>>;
    static void Initialize(Dictionary& dictionary);
    static bool Holds(Dictionary& dictionary);

    Result m_AskedFirst;
    Dictionary m_WinConditionersDictionary;
    Dictionary m_LoseConditionersDictionary;
    Result m_Result = Result::None;
};

}  // namespace App::Quest::Judgement
