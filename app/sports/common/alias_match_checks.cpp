// Defined beside the match's information that they read, which sits a floor above the titles.
#include "app/data/stage_and_quest_data_utility.h"
#include "app/general/alias_organizer.h"
#include "app/general/app_work.h"
#include "app/sports/common/sports_information.h"

namespace App {

bool AliasOrganizer::IsIgnoreMode() {
    using Sports::SportsInformation;
    using Bit = Sports::SportsBootStatus::Bit;
    // Checked first, so that no boot status is asked for when no match information exists.
    if (!SportsInformation::isInstance()) return false;
    // A debug boot answers true outright, while a run of consecutive battles answers true for each
    // battle but the last.
    return SportsInformation::IsBootStatus(Bit::DebugBoot) ||
           (SportsInformation::IsBootStatus(Bit::ConsecutiveBattle) &&
            !AppWork::instance().consecutiveBattleWork.IsLastBattle());
}

void AliasOrganizer::CheckChallengeStageClear() {
    using Sports::SportsInformation;
    // The instance test stands on the left so that the boot parameter is read only once the
    // information exists.
    if (SportsInformation::isInstance() &&
        StageAndQuestDataUtility::IsChallenge(SportsInformation::bootParameter().stageId)) {
        CheckCountupCommon(ConditionsType::ChallengeStageClear);
    }
}

}  // namespace App
