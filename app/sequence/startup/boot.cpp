/*
 * Brings up what the later screens rely on, then chooses the first of them. OnCreate applies
 * settings that need no waiting. Setup awaits the shader cache and the sound manager in turn, sets
 * the server, runs the installed debug steps and only then requests the next screen.
 */
#include "app/sequence/startup/boot.h"

#include "app/general/app_manager.h"
#include "app/general/shader_cache.h"
#include "app/general/user_settings.h"
#include "app/network/network_config.h"
#include "app/sequence/sequence_utility.h"
#include "app/sound/cri_sound_manager.h"
#include "app/ui/common/common_ui_organizer.h"
#include "engine/platform/input.h"
#include "framework/core/time_manager.h"

namespace App::Sequence {

REGISTER(Boot);

void Boot::OnCreate() {
    Fwk::TimeManager::ChangeGameSpeedOfShader(1);
    AppManager::instance().CheckOrientation();
    UserSettings::SharedInstance().Boot();
    Input::SetMultiTouchEnabled(false);
}

Task Boot::Setup() {
    CommonUIOrganizer::instance().SetActiveLoading(true);
    co_await LoadShaderCache();
    co_await CRISoundManager::instance().Setup();
    SetNetworkServer();
    // Each hook is null unless a program sets it, hence the test before each call.
    if (CreateDebugMenu) co_await CreateDebugMenu();
    if (CreateReleasePlusMenu) co_await CreateReleasePlusMenu();
    if (CreateDebugSystem) co_await CreateDebugSystem();
    ChangeSequence();
    m_Initialized = true;
}

Task Boot::LoadShaderCache() {
    ShaderCacheCommon::SharedInstance().CacheAll(Bind(this, [this] { m_IsShaderCacheLoaded = true; }));
    // The callback only raises the flag. If CacheAll finishes at once, the flag is already true
    // and the wait ends immediately.
    co_await Until([this] { return m_IsShaderCacheLoaded; });
}

void Boot::SetNetworkServer() {
    Network::NetworkConfig::SetServer(Network::NetworkConfig::Server::Development);
}

void Boot::ChangeSequence() {
    if (SequenceUtility::IsBootToDebugTitle()) {
        SequenceUtility::RequestChangeDebugTitle(false);
    } else {
        SequenceUtility::RequestChangeMainSequence(false);
    }
}

}  // namespace App::Sequence
