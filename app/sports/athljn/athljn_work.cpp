/*
 * Names the assets that the long jump needs and sets up what its attempt shares. The constants at
 * the top declare the settings of the stages' variations and the fixed prefabs during static
 * initialization. Later, Initialize prepares the layers and the debug view, and the effect
 * organizer registers its effects and can move one onto the HUD.
 */
#include "app/sports/athljn/athljn_work.h"

#include "app/data/master_data_manager.h"
#include "app/sports/athljn/athljn_debug_view.h"
#include "app/sports/athljn/athljn_organizer_base.h"
#include "app/sports/athljn/athljn_run_up.h"
#include "app/sports/athljn/athljn_stage.h"
#include "app/sports/athljn/athljn_warm_up.h"
#include "engine/core/asset_requests.h"
#include "framework/effect/effect_component.h"
#include "schema/master_data/stage.pb.h"

namespace App::Sports::Athljn {
namespace {

/// The claps and marks of every variation that a stage of the long jump plays.
std::vector<AssetRequest> ListStageData() {
    std::vector<AssetRequest> requests;
    for (const auto& stage : MasterDataManager::instance().stage().records()) {
        // The stage table holds other sports too, and their variations have no place in these
        // paths.
        if (static_cast<SportsAlias::Id>(stage.sportsid()) != SportsAlias::Id::Athljn) continue;
        // Variation 3 gives "Parameter/Athljn/WarmUpDataModel/DataModel_3", the path that
        // GetSettingFileResourcePath builds at load time; the two formats must stay equal. Stages
        // that share a variation add the same requests again, as nothing here filters duplicates.
        requests.push_back(AssetRequest::Of<AthljnWarmUpSettingDataModel>(
            fmt::format("{}{}", AthljnWarmUpTimingOrganizer::SETTING_FILE_RESOURCE_PATH, stage.variation())));
        requests.push_back(AssetRequest::Of<AthljnRunUpSettingDataModel>(
            fmt::format("{}{}", AthljnRunUpTimingOrganizer::SETTING_FILE_RESOURCE_PATH, stage.variation())));
        requests.push_back(AssetRequest::Of<AthljnStageSettingDataModel>(
            fmt::format("{}{}", AthljnStageOrganizer::SETTING_FILE_RESOURCE_PATH, stage.variation())));
    }
    return requests;
}

// Passes the function itself, not its result, so AssetRequests decides when the master data is
// read. The constant exists only to make the call happen.
const bool REQUESTED = AssetRequests::Declare(ListStageData);
const AssetAddress MARK = AssetAddress::Of<Template>("Prefabs/Objects/o_athljn_linebar03");
const AssetAddress LINE = AssetAddress::Of<Template>("Prefabs/Objects/o_athljn_linebar01");
const AssetAddress ARROW = AssetAddress::Of<Template>("Prefabs/Objects/o_athljn_arrow");
// Takes the path from the stage organizer's own constant, so the two cannot drift apart.
const AssetAddress RING = AssetAddress::Of<Template>(AthljnStageOrganizer::AIR_DASH_RING_PATH.data());
const AssetAddress ROBOT = AssetAddress::Of<Template>(AthljnStageOrganizer::FLITVANE_PATH.data());

}  // namespace

REGISTER(AthljnWork);
REGISTER(AthljnOrganizerBase);

void AthljnWork::Initialize() {
    playerLayer = Layers::Index("Player");
    objectLayer = Layers::Index("Object");
    // Added once; a repeated Initialize keeps the view and only initializes it again.
    if (!debugView) debugView = gameObject()->AddComponent<AthljnDebugView>();
    debugView->Initialize();
}

void AthljnEffectOrganizer::AttachUI(EffectTable::ID id, const Ref<Transform>& part) const {
    const Ref<Fwk::EffectComponent> effect = GetEffect(id);
    // A missing effect or HUD part leaves everything as it was.
    if (!effect || !part) return;
    effect->transform()->SetParent(part, Keep::LocalPose);
    // Zeroed after the parent is set, because the position is relative to it: the effect lands on
    // the origin of `part`.
    effect->transform()->SetLocalPosition(Vec3(0));
    // Takes the layer of `part`, so a camera that selects by layer treats both alike.
    effect->gameObject()->SetLayer(part->gameObject()->layer());
}

void AthljnEffectOrganizer::OnRegisterEffects() {
    using ID = EffectTable::ID;
    for (const ID id : {ID::ATHLJN_CLAP_SUCCESS_ORANGE, ID::ATHLJN_CLAP_SUCCESS_RED, ID::ATHLJN_RUN,
                        ID::ATHLJN_ACCEL_BLUE, ID::ATHLJN_ACCEL_ORANGE, ID::ATHLJN_ACCEL_RED, ID::ATHLJN_AURA_RED,
                        ID::ATHLJN_SAND_SPLASH, ID::ATHLJN_TIMING_UI_GOOD, ID::ATHLJN_TIMING_UI_PERFECT, ID::SHINE,
                        ID::PERFECT, ID::SWEAT_LOOP, ID::ATHLJN_AIRWARK, ID::ATHLJN_AIRDASHRING, ID::SHOTRN_CLAY_HIT_NG,
                        ID::ATHLJN_BARRIER_GET, ID::ATHLJN_BARRIER, ID::ATHLJN_BARRIER_DESTROY}) {
        Register(id, 1);
    }
}

}  // namespace App::Sports::Athljn
