#pragma once

#include "app/story/dialog_data.h"
#include "app/story/talk_event.h"
#include "framework/resource/resource_handle.h"

namespace Engine {
class Texture;
}

namespace App::TalkEvent {

/// The running story's mode, and the voices and stamps loaded for it.
class TalkEventModel : public Component {
    REFLECT(TalkEventModel, Component)

public:
    static constexpr const char* STAMP_FILE_NAME = "Textures/StampImages/";

    void LoadResources(const Dialogs& dialogs, Callback<> onFinish);
    void LoadCharacterVoices(const Dialogs& dialogs);
    void LoadStampResources(const Dialogs& dialogs, Callback<> onFinish);
    static Fwk::ResourceHandlePtr LoadStampTexture(int stampId, Callback<std::shared_ptr<Texture>> onLoaded);
    /// Null when that stamp is not loaded.
    std::shared_ptr<Texture> TryGetStampTexture(int stampId) const;

    void UnloadResources();
    void UnloadCharacterVoices();
    void UnloadStampResources();
    /// Also lets the game's time run again.
    void Release();

    static void Pause();
    static void Resume();

    bool isAuto = false;
    SettingPtr setting;

private:
    Task WaitForStamps(Callback<> onFinish);

    std::map<int, std::shared_ptr<Texture>> m_StampTextures;
    std::vector<Fwk::ResourceHandlePtr> m_StampResourceHandles;
    std::vector<std::string> m_CharacterVoiceSheets;
};

}  // namespace App::TalkEvent
