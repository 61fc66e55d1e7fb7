/*
 * Decides a quest from two sets of conditioners, one for the win and one for the loss.
 * Conditioners are added first; Judge then tests the side asked first and turns to the other only
 * when that one does not hold. A decision is stored, and later calls return it without asking a
 * conditioner again.
 */
#include "app/quest/common/referee.h"

namespace App::Quest::Judgement {

Referee::Referee(Result askedFirst) : m_AskedFirst(askedFirst) {
    Initialize(m_WinConditionersDictionary);
    Initialize(m_LoseConditionersDictionary);
}

void Referee::Initialize(Dictionary& dictionary) {
    dictionary[Condition::Necessary];
    dictionary[Condition::Sufficient];
}

void Referee::AddWinConditioner(Condition condition, std::unique_ptr<IConditioner> conditioner) {
    m_WinConditionersDictionary[condition].push_back(std::move(conditioner));
}

void Referee::AddLoseConditioner(Condition condition, std::unique_ptr<IConditioner> conditioner) {
    m_LoseConditionersDictionary[condition].push_back(std::move(conditioner));
}

bool Referee::Holds(Dictionary& dictionary) {
    bool necessary = true;
    for (const auto& conditioner : dictionary[Condition::Necessary]) {
        if (!conditioner->Judge()) {
            necessary = false;
            break;
        }
    }
    // The sufficient list is asked even when a necessary conditioner has failed.
    const auto& sufficientList = dictionary[Condition::Sufficient];
    // An empty list counts as met, so a side with only necessary conditioners is decided by those
    // alone.
    bool sufficient = sufficientList.empty();
    for (const auto& conditioner : sufficientList) {
        if (conditioner->Judge()) {
            sufficient = true;
            break;
        }
    }
    return necessary && sufficient;
}

Result Referee::Judge() {
    // Until a side holds, m_Result stays None and each call asks the conditioners afresh.
    if (m_Result != Result::None) return m_Result;
    const Result second = m_AskedFirst == Result::Win ? Result::Lose : Result::Win;
    auto side = [this](Result result) -> Dictionary& {
        return result == Result::Win ? m_WinConditionersDictionary : m_LoseConditionersDictionary;
    };
    if (Holds(side(m_AskedFirst)))
        m_Result = m_AskedFirst;
    else if (Holds(side(second)))
        m_Result = second;
    return m_Result;
}

}  // namespace App::Quest::Judgement
