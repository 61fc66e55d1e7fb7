#include "app/quest/line_defense/referee.h"

#include "app/quest/line_defense/line_defense_work.h"

namespace App::Sequence::QuestLineDefense::Judgement {

Referee::Referee() {
    Initialize(m_LoseConditionersDictionary);
    Initialize(m_WinConditionersDictionary);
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
    if (m_Result != Result::None) return m_Result;
    if (Holds(m_LoseConditionersDictionary))
        m_Result = Result::Lose;
    else if (Holds(m_WinConditionersDictionary))
        m_Result = Result::Win;
    return m_Result;
}

namespace Conditions {
bool EnemyDefeatCount::Judge() {
    const LineDefenseWork* work = LineDefenseWork::instance();
    return work && work->playStats.enemyDefeatCount >= work->ruleData().enemyDefeatCount();
}
bool PlayerDeadCount::Judge() {
    const LineDefenseWork* work = LineDefenseWork::instance();
    return work && work->playStats.playerDeadCount >= work->ruleData().playerDeadCount();
}
}  // namespace Conditions

}  // namespace App::Sequence::QuestLineDefense::Judgement
