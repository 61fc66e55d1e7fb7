#include "app/quest/crane_game/referee.h"

#include "app/quest/crane_game/crane_game_work.h"

namespace App::Sequence::QuestCraneGame::Judgement {

Referee::Referee() {
    for (Dictionary* dictionary : {&m_WinConditionersDictionary, &m_LoseConditionersDictionary}) {
        (*dictionary)[Condition::Necessary];
        (*dictionary)[Condition::Sufficient];
    }
}

void Referee::AddWinConditioner(Condition condition, std::unique_ptr<IConditioner> conditioner) {
    m_WinConditionersDictionary[condition].push_back(std::move(conditioner));
}

void Referee::AddLoseConditioner(Condition condition, std::unique_ptr<IConditioner> conditioner) {
    m_LoseConditionersDictionary[condition].push_back(std::move(conditioner));
}

bool Referee::Holds(Dictionary& dictionary) {
    for (const auto& conditioner : dictionary[Condition::Necessary])
        if (!conditioner->Judge()) return false;
    const auto& sufficient = dictionary[Condition::Sufficient];
    if (sufficient.empty()) return true;
    for (const auto& conditioner : sufficient)
        if (conditioner->Judge()) return true;
    return false;
}

Result Referee::Judge() {
    if (m_Result != Result::None) return m_Result;
    if (Holds(m_WinConditionersDictionary))
        m_Result = Result::Win;
    else if (Holds(m_LoseConditionersDictionary))
        m_Result = Result::Lose;
    return m_Result;
}

namespace Conditions {
bool PlayableCount::Judge() {
    const CraneGameWork* work = CraneGameWork::instance();
    return work && work->playStats.playableCount >= work->ruleData().playableCount();
}
bool SuccessfulCount::Judge() {
    const CraneGameWork* work = CraneGameWork::instance();
    return work && work->playStats.successfulCount >= work->ruleData().successfulCount();
}
}  // namespace Conditions

}  // namespace App::Sequence::QuestCraneGame::Judgement
