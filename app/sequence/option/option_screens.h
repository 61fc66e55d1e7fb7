#pragma once

#include "app/general/screen_base.h"

namespace App::UI::Option {
class UIGameSettingsController;
class UILicenseController;
class UIUserInfoController;
}  // namespace App::UI::Option

namespace App::Sequence {

/// Volumes, image quality and frame rate. The last two take effect when the player leaves.
class OptionGameSettings : public ScreenBase {
    REFLECT(OptionGameSettings, ScreenBase)

    void OnCreate() override;
    void OnDestroy() override;
    Task Setup() override;
    static void ApplyAndGoBack();

    Ref<UI::Option::UIGameSettingsController> m_UISettings;
};

/// The legal documents and the credits.
class OptionLicense : public ScreenBase {
    REFLECT(OptionLicense, ScreenBase)

    Task Setup() override;

    Ref<UI::Option::UILicenseController> m_UILicense;
};

/// The player's profile. Only the back button stores a changed name.
class OptionUserInfo : public ScreenBase {
    REFLECT(OptionUserInfo, ScreenBase)

    Task Setup() override;
    void LeaveFor(std::string sequenceName, Fwk::SequenceParameters parameters, bool stack);
    void GoBadgeCollection();
    void GoTitleCollection();
    void SaveAndGoBack();

    Ref<UI::Option::UIUserInfoController> m_UIUserInfo;
};

}  // namespace App::Sequence
