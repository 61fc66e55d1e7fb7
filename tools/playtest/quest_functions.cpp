/*
 * Starts quests for a script and reports on the running one and on the last result shown.
 * BootQuest only requests a change of sequence, and QuestState reads the current sequence and its
 * controller afresh at each call. Results come by another way: a handler on
 * QuestControllerBase::onResultShown keeps the latest, so it can still be read once the quest is
 * gone.
 */
#include "app/data/master_data_manager.h"
#include "app/quest/common/base_quest_sequence.h"
#include "framework/sequence/sequence_manager.h"
#include "schema/master_data/quest.pb.h"
#include "tools/playtest/script.h"

namespace Playtest {
namespace {

using namespace App;
using namespace App::Quest;

/// Of the last result that was shown.
Value s_LastQuest;
// Lets a script notice a new result even if its id, level and success equal the last one's.
int s_ResultsShown = 0;

void KeepResult(int questId, int level, bool isSuccess) {
    ++s_ResultsShown;
    s_LastQuest = Table({{"id", questId}, {"level", level}, {"success", isSuccess}});
}

/// Starts a quest as the map does, stacked over the current screen; `level` as a retry would pass it.
void BootQuest(const Arguments& arguments) {
    const Value& boot = arguments[0];
    const int questId = boot["quest"].AsInt();
    // The master data record is needed for its type, which decides the sequence that runs the
    // quest.
    const auto& record = MasterDataManager::instance().quest().GetRecord(questId);
    Fwk::SequenceParameters parameters;
    BootstrapParams::AddQuestBootParameter({.questId = questId}, &parameters);
    if (!boot["level"].IsNull()) BootstrapParams::AddLevel(boot["level"].AsInt(), &parameters);
    Fwk::SequenceManager::instance().RequestChange(Utilities::GetSequenceName(record.type()), parameters, true, false);
}

Value QuestState(const Arguments&) {
    const BaseQuestSequence* sequence = BaseQuestSequence::current();
    // Both are checked because a sequence can be current while it has no controller.
    if (!sequence || !sequence->controller()) return {};
    const QuestControllerBase& controller = *sequence->controller();
    const ProcessState process = controller.processState();
    // Has three states: no value until a result is shown, then true or false, which become null,
    // "success" and "failure".
    const std::optional<bool> shown = controller.shownResult();
    return Table({{"sequence", sequence->classInfo().name()},
                  {"id", controller.questId()},
                  {"variation", controller.variation()},
                  {"level", controller.currentLevel()},
                  {"state", controller.isInitialized() ? Value(controller.stateName()) : Value()},
                  {"process", int(process)},
                  {"playing", process == ProcessState::Playing && !controller.isQuestPaused()},
                  {"paused", controller.isQuestPaused()},
                  {"tutorial", controller.tutorialShowing()},
                  {"result", shown ? Value(*shown ? "success" : "failure") : Value()}});
}

std::vector<Value> LastQuest(const Arguments&) {
    return {s_LastQuest, s_ResultsShown};
}

// The subscription is made during static initialisation, after s_LastQuest and s_ResultsShown
// above have been constructed.
const bool DEFINED = [] {
    QuestControllerBase::onResultShown() += &KeepResult;
    return Define({{"boot_quest", BootQuest}, {"quest", QuestState}, {"last_quest", LastQuest}});
}();

}  // namespace
}  // namespace Playtest
