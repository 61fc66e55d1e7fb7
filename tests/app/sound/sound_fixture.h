/*
 * Brings up save data set to English, master data, the audio handle pool and the sound manager for
 * the sound tests. The constructor stops before the manager's setup, so a derived fixture or a
 * test calls RunSetup for the initialized state.
 */
#pragma once

#include "app/data/alias/language_code_alias.h"
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/sound/cri_sound_manager.h"
#include "framework/sound/cri_audio_manager.h"
#include "tests/support/engine_fixture.h"

namespace App::Sound {

/// The sound services with the shipped sound data, not yet set up.
class SoundFixture : public Testing::EngineTest {
protected:
    SoundFixture() {
        GameObject::Create("Save")->AddComponent<AppSaveData>()->StartTask(AppSaveData::LoadAll());
        AppSaveDataUtility::SetLanguageId(ToInt(LanguageCodeAlias::Id::ENG));
        MasterDataManager::instance().LoadImmediately();
        GameObject::Create("Pool")->AddComponent<Fwk::CRI::CRIAudioManager>();
        GameObject::Create("Sound")->AddComponent<CRISoundManager>();
    }

    static CRISoundManager& sound() { return CRISoundManager::instance(); }
    static Fwk::CRI::CRIAudioManager& pool() { return Fwk::CRI::CRIAudioManager::instance(); }
    static void RunSetup() {
        sound().StartTask(sound().Setup());
        // ASSERT_TRUE needs a function returning void, so constructors go through this helper; a
        // failed wait leaves the helper, not its caller.
        ASSERT_TRUE(StepUntil([] { return sound().isInitialized(); }));
    }
};

}  // namespace App::Sound
