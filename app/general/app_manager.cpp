/*
 * Keeps one paused flag in step with the time manager and the sound manager: a pause stops time
 * and then sound, and a resume starts both again only if the flag was set. Going to the background
 * is a separate path that saves and leaves the flag alone.
 */
#include "app/general/app_manager.h"

#include "app/data/save_data/app_save_data.h"
#include "app/sound/cri_sound_manager.h"
#include "framework/core/time_manager.h"

namespace App {

REGISTER(AppManager);
REGISTER(ApplicationRoot);
REGISTER(CoroutineObject);

void AppManager::Pause(std::optional<PauseOption> pauseOption) {
    // The exchange sets the flag and yields its old value. A second pause returns here with its
    // option unread, so after a BGM-only pause a full one leaves the SE playing.
    if (std::exchange(m_IsPaused, true)) {
        return;
    }
    Fwk::TimeManager::instance().Pause();
    auto& sound = CRISoundManager::instance();
    if (!pauseOption) {
        sound.Pause(true);
        return;
    }
    if (pauseOption->targetBgm) {
        sound.PauseBGM(true);
    }
    if (pauseOption->targetSe) {
        sound.PauseSE(true);
    }
    if (pauseOption->targetVoice) {
        sound.PauseVoice(true);
    }
}

void AppManager::Resume() {
    if (std::exchange(m_IsPaused, false)) {
        Fwk::TimeManager::instance().PauseBreak();
        CRISoundManager::instance().Pause(false);
    }
}

void AppManager::OnApplicationPause(bool pause) {
    if (pause) {
        AppSaveData::SaveAll();
        AppSaveData::FlushToDisk();
    }
    onApplicationPause(pause);
}

}  // namespace App
