/*
 * Gives playtest scripts two functions that share no state: one picks the sequence that fits a
 * stage or quest id and requests the change to it with that sequence's own boot parameter, the
 * other admits every sports alias by name.
 */
#include "app/data/alias/sports_alias.h"
#include "app/data/master_data_manager.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/quest/common/quest_utilities.h"
#include "app/sequence/stage_boot_parameters.h"
#include "app/ui/common/unavailable.h"
#include "framework/sequence/sequence_manager.h"
#include "schema/master_data/quest.pb.h"
#include "tools/playtest/script.h"

namespace Playtest {
namespace {

using namespace App;

/// Enters a stage or quest as the map does, whether it is open or not; with a second argument, skips it.
void OpenStage(const Arguments& arguments) {
    const int stageId = arguments[0].AsInt();
    Fwk::SequenceManager& sequences = Fwk::SequenceManager::instance();
    // The quest record is looked up only here, for an id that is no stage; with a second argument
    // such an id goes on to the tests below.
    if (!StageAndQuestDataUtility::IsStage(stageId) && arguments[1].IsNull()) {
        const int type = MasterDataManager::instance().quest().GetRecord(stageId).type();
        sequences.RequestChange(Quest::Utilities::GetSequenceName(type),
                                {{Quest::QuestBootParameter::KEY, Quest::QuestBootParameter{.questId = stageId}}});
    } else if (StageAndQuestDataUtility::IsConsecutiveBattle(stageId)) {
        // Tested before the skip, so a consecutive battle starts here even when a second argument
        // is given.
        sequences.RequestChange("ConsecutiveBattle",
                                {{ConsecutiveBattleParameter::KEY, ConsecutiveBattleParameter{stageId}}});
    } else if (!arguments[1].IsNull()) {
        // Only whether the second argument is null counts; its value is not read.
        sequences.RequestChange("StageSkip", {{StageSkipBootParameter::KEY, StageSkipBootParameter{stageId}}});
    } else {
        sequences.RequestChange("SportsBefore", {{SportsBeforeBootParameter::KEY, SportsBeforeBootParameter{stageId}}});
    }
}

void AdmitAllEvents(const Arguments&) {
    // Goes through the enum's entries, so an alias added there is admitted without a change here.
    for (const auto& sport : Engine::EnumEntries<SportsAlias::Id>()) Unavailable::Admit(sport.name);
}

// Initialising this constant is what registers both functions; nothing else here refers to them.
const bool DEFINED = Define({{"open_stage", OpenStage}, {"admit_all_events", AdmitAllEvents}});

}  // namespace
}  // namespace Playtest
