/*
 * Judges the crane game's two conditions by comparing the running counts in CraneGameWork with the
 * rule's limits; reaching a limit is enough, and without a work neither condition holds.
 */
#include "app/quest/crane_game/referee.h"

#include "app/quest/crane_game/crane_game_work.h"

namespace App::Sequence::QuestCraneGame::Judgement {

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
