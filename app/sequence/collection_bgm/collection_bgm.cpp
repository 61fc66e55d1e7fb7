/*
 * Hosts the music player. Bootstrap takes over the sport and the boss and rival flags, if given,
 * and Setup passes them to the view once its dialog and close callback are in place. Back clears
 * the new marks and returns through the stack.
 */
#include "app/sequence/collection_bgm/collection_bgm.h"

#include "app/data/save_data/app_save_data_utility.h"
#include "app/general/app_fade.h"
#include "app/sequence/collection/collection_boot_parameters.h"
#include "app/sequence/sequence_utility.h"
#include "app/sound/cri_sound_manager.h"
#include "app/ui/collection_bgm/ui_collection_bgm.h"
#include "app/ui/common/windows/ui_window_dialog.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"

namespace App::Sequence {
namespace {

const AssetAddress UI_COLLECTION_BGM_PATH = AssetAddress::Of<Template>("Prefabs/UI/CollectionBGM/UICollectionBGM");
constexpr int DIALOG_LAYER = 1;

}  // namespace

REGISTER(CollectionBGM);

void CollectionBGM::Bootstrap(const Fwk::SequenceParameters& parameters, bool) {
    CollectionBGMBootParameter parameter;
    if (!BootStrapUtl::TryGetParameter(CollectionBGMBootParameter::KEY, parameters, parameter)) return;
    m_SportsId = parameter.sportsId;
    m_IsBoss = parameter.isBoss;
    m_IsRival = parameter.isRival;
}

Task CollectionBGM::Setup() {
    // Stops the music that is still running before the player view is built.
    CRISoundManager::instance().StopBGM(0);
    co_await UIOrganizer::CreateInto(m_CollectionBGM, UI_COLLECTION_BGM_PATH, UILayerOrganizer::Default);
    co_await UIOrganizer::CreateInto(m_DialogWindow, UI::Common::UIWindowDialogController::PATH, DIALOG_LAYER);
    // Created in advance and kept hidden; the view gets it below to use when needed.
    m_DialogWindow->SetActive(false);
    m_CollectionBGM->SetDialogWindow(m_DialogWindow);
    m_CollectionBGM->closed = Bind(this, &CollectionBGM::Back);
    m_CollectionBGM->Initialize(m_SportsId, m_IsBoss, m_IsRival);
    m_Initialized = true;
}

void CollectionBGM::Back() {
    // This screen guards its exit with its own flag.
    if (std::exchange(m_IsDecided, true)) return;
    // The ids are gathered first and reset in one call, so the dictionary is not changed while the
    // loop walks it.
    std::vector<int> fresh;
    for (const auto& [id, param] : AppSaveDataUtility::GetBgmDictionary())
        if (param.isNew) fresh.push_back(id);
    if (!fresh.empty()) AppSaveDataUtility::ResetBgmIsNew(fresh);
    AppFade::OutWithBgmFade([] { sequences().Back(); });
}

}  // namespace App::Sequence
