/*
 * Boots the first match already in Bootstrap, with the start-up stage id and isStartup set, which
 * leaves Setup only to report itself ready.
 */
#include "app/sequence/startup/first_run.h"

#include "app/data/stage_and_quest_data_utility.h"
#include "app/sports/common/sports_boot.h"

namespace App::Sequence {

REGISTER(StartupSportsBoot);

void StartupSportsBoot::Bootstrap(const Fwk::SequenceParameters&, bool) {
    SportsBoot::NormalBoot({.stageId = StageAndQuestDataUtility::GetStartupStageAndQuestId(), .isStartup = true});
}

Task StartupSportsBoot::Setup() {
    m_Initialized = true;
    co_return;
}

}  // namespace App::Sequence
