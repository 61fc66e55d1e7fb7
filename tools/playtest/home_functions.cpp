/*
 * Lets scripts read the state of the home screen and its stages, and put progress straight into
 * the save data. The two readers return nil when there is nothing to describe, so a script can
 * poll them. The store functions change the save data in memory and finish with FlushToDisk, which
 * has to stay last for their changes to be part of it.
 */
#include "app/data/campaign/home_utility.h"
#include "app/data/save_data/app_save_data.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/general/app_fade.h"
#include "app/sequence/home/home_sequence.h"
#include "framework/sequence/sequence_manager.h"
#include "tools/playtest/script.h"

namespace Playtest {
namespace {

using App::Home::HomeSequence;
namespace Save = App::AppSaveDataUtility;
namespace Stages = App::StageAndQuestDataUtility;

Value Home(const Arguments&) {
    const auto& sequences = Fwk::SequenceManager::instance();
    const auto home = sequences.currentSequence().As<HomeSequence>();
    // Gives nil when another sequence is current, and also while the sequence manager is still
    // playing, so a script that polls gets a table only once home has settled.
    if (!home || sequences.isPlaying()) return {};
    return Table({{"state", std::string(Engine::EnumName(home->state()))},
                  {"idle", home->isIdle() && !App::AppFade::IsFade()},
                  {"story", home->nowStoryId()},
                  {"stage", Save::GetNowStageAndQuestId()},
                  {"area", Save::GetNowAreaId()},
                  {"tp", Save::GetToken()},
                  {"scale", home->currentMapScale()},
                  {"x", home->nowScrollPosition().x},
                  {"y", home->nowScrollPosition().y}});
}

Value Slot(const Arguments& arguments) {
    const int id = arguments[0].AsInt();
    // Checked first, because the lookups below take the id to be an existing stage or quest.
    if (!Stages::IsExistStageAndQuestId(id)) return {};
    return Table({{"area", Stages::GetAreaId(id)},
                  {"number", Stages::GetAreaNumber(id)},
                  {"name", Stages::GetStageAndQuestName(id, false)},
                  {"open", Save::IsStageAndQuestOpen(id)},
                  {"clear", Save::IsStageAndQuestClear(id)},
                  {"locked", App::HomeUtility::IsUnlockedStage(id)},
                  {"next", Stages::GetReleaseStageAndQuestId(id, 0)}});
}

// Records a stage or quest as cleared without playing it. The current position is moved to it
// first, then the clear is stored, then the home helpers are run for the same id.
void StoreClear(const Arguments& arguments) {
    const int id = arguments[0].AsInt();
    Save::SetNowStageAndQuestId(id);
    // The area is derived from the id, so that the stored stage and area agree.
    Save::SetNowAreaId(Stages::GetAreaId(id));
    Save::QuestClear(id);
    App::HomeUtility::CheckEventGuideId(id);
    App::HomeUtility::ForceOpenAreaProgressWindow(id);
    Save::SaveHome();
    App::AppSaveData::FlushToDisk();
}

// Replaces the balance and does not add to it.
void StoreTp(const Arguments& arguments) {
    Save::SetToken(arguments[0].AsInt());
    App::AppSaveData::FlushToDisk();
}

// Takes the material's id first and then its new count.
void StoreMaterial(const Arguments& arguments) {
    Save::SetMaterialCount(arguments[0].AsInt(), arguments[1].AsInt());
    App::AppSaveData::FlushToDisk();
}

void StorePosition(const Arguments& arguments) {
    Save::SetNowStageAndQuestId(arguments[0].AsInt());
    App::AppSaveData::FlushToDisk();
}

const bool DEFINED = Define({{"home", Home},
                             {"slot", Slot},
                             {"store_clear", StoreClear},
                             {"store_tp", StoreTp},
                             {"store_material", StoreMaterial},
                             {"store_position", StorePosition}});

}  // namespace
}  // namespace Playtest
