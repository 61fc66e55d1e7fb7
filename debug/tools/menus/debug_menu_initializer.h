#pragma once

#include "debug/tools/menus/menu_initializer_base.h"

namespace App {

/// Builds the debug menu of a development run, with all its read-outs and lasting pages.
class DebugMenuInitializer : public MenuInitializerBase {
public:
    Task Setup();
    /// Cuts the sequence page down to the way to the debug title.
    static void InitializeHome();
    /// Gives a Japanese profile to a save that lacks any part of one, so that the home map can open, and shows the
    /// game's texts in Japanese from then on.
    static Task CheckSaveDataInitialize();

private:
    void OnUpdate() override;

    void AddDisplayToggles();
    void AddGeneralPage();
    void AddSequencePage();
    void ChangeCamera(float value);
    /// Names the camera on the slider's label, when the slider has one.
    void ChangeCameraText(int choice);

    Ref<Label> m_CameraNameText;
};

/// Builds the reduced menu of a release-plus run.
class ReleasePlusMenuInitializer : public MenuInitializerBase {
public:
    Task Setup();
    /// Adds a sequence page that leads to the titles' test screen.
    static void InitializeHome();
    static std::string GetServerText() { return "offline"; }

private:
    static Ref<Label> AddNotice(const std::string& name, const std::string& text);
    void ShowMasterVersion(const std::string& openedScreen);

    Ref<Label> m_MasterText;
};

}  // namespace App
