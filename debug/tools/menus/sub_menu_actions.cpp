/*
 * Fills the sub menu's action table with functions that reach into the game: footer, sound packs,
 * review window, snapshots and shader cache. MakeSubMenuActions only hands them over. Each
 * function looks up the objects it needs when it is called, not when the table is made.
 */
#include "debug/tools/menus/sub_menu_actions.h"

#include "app/general/shader_cache.h"
#include "app/network/network_config.h"
#include "app/sequence/asset_download/asset_download.h"
#include "app/sound/cri_sound_manager.h"
#include "app/ui/common/common_ui_organizer.h"
#include "app/ui/common/ui_common_footer.h"
#include "app/ui/common/windows/ui_window_dialog.h"
#include "debug/kit/debug_toast.h"
#include "debug/tools/debug_system_initializer.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"

namespace App {
namespace {

void RefreshFooter() {
    if (const auto footer = CommonUIOrganizer::instance().FooterUI()) footer->CheckUpdate();
}

// Installs the packs one after another, as the callback of one starts the next. With three packs
// the calls get 0, 1, 2 and then 3, which equals the size and ends the chain; an empty list ends
// at once.
void InstallSoundPacksFrom(size_t index) {
    if (index == AssetDownload::soundSettings.size()) return;
    const AssetDownload::SoundSetting& pack = AssetDownload::soundSettings[index];
    CRISoundManager::instance().InstallSoundData(pack.name, {pack.autoLoadSetting},
                                                 Unowned([index] { InstallSoundPacksFrom(index + 1); }));
}

void ShowReviewWindow() {
    UI::Common::ReviewInductionParameter parameter;
    parameter.onClickReview = [] { Platform::OpenUrl(Network::NetworkConfig::URL_Store()); };
    UI::Common::UIWindowReviewInductionController::Show(parameter);
}

void TakeSnapshots() {
    using SequenceName = DebugSystemInitializer::SequenceName;
    Fwk::MemoryProfileSnap::Capture(SequenceName().GetName());
    Fwk::ResourcesDump::SnapshotResources();
    const auto atlases = DebugSystemInitializer::CreateAtlasSnapshot();
    atlases->Write(atlases->Take());
    Fwk::DebugToast::SharedInstance().PopupMessage(Files::userFolder().string());
}

}  // namespace

SubDebugMenu::Actions MakeSubMenuActions() {
    // The shader cache's state is a value read while the table is made, unlike the functions
    // beside it, so a later change does not reach this copy.
    return {.refreshFooter = &RefreshFooter,
            .installSoundPacks = [] { InstallSoundPacksFrom(0); },
            .clearSoundPacks = [] { CRISoundManager::instance().ClearInstalledSoundData({}); },
            .showReviewWindow = &ShowReviewWindow,
            .takeMemorySnapshot = &TakeSnapshots,
            .isShaderCacheEnabled = ShaderCache::SharedInstance().enabledCache(),
            .setShaderCacheEnabled = [](bool isOn) { ShaderCache::SharedInstance().SetEnabledCache(isOn); }};
}

}  // namespace App
