/*
 * Compares the run's play counters with the limits in its rule data, reading both from the shared
 * work each time a condition is judged.
 */
#include "app/quest/line_defense/referee.h"

#include "app/quest/line_defense/line_defense_work.h"

namespace App::Sequence::QuestLineDefense::Judgement {

namespace Conditions {
bool EnemyDefeatCount::Judge() {
    // Without a work the condition is simply not met. Reaching the limit is enough: with a limit
    // of 10, 9 is false and 10 is true.
    const LineDefenseWork* work = LineDefenseWork::instance();
    return work && work->playStats.enemyDefeatCount >= work->ruleData().enemyDefeatCount();
}
bool PlayerDeadCount::Judge() {
    const LineDefenseWork* work = LineDefenseWork::instance();
    return work && work->playStats.playerDeadCount >= work->ruleData().playerDeadCount();
}
}  // namespace Conditions

}  // namespace App::Sequence::QuestLineDefense::Judgement
