#pragma once

#include "framework/prelude.h"

namespace App::UI::Option {

class UIWindowOptionController;

/// The option window of the home map, or the shorter support one of the title. It ends with its screen.
class OptionMenuUI : public Trackable {
public:
    Task Create(bool isTitleOption);
    /// These do nothing until `Create` has made the window.
    void Open();
    void SetOnClickButtonClose(Callback<> onClickButtonClose);
    void SetOnClosed(Callback<> onClosed);
    void Destroy();

    static void GoUserInfoSequence() { Go("OptionUserInfo"); }
    static void GoGameSettingsSequence() { Go("OptionGameSettings"); }
    static void GoZorCountrySelectSequence() { Go("ZorCountrySelect"); }
    static void GoLanguageSequence() { Go("OptionLanguage"); }
    static void GoLicenseSequence() { Go("OptionLicense"); }
    static void GoAssetDownloadSequence() { Go("AssetDownload"); }
    static void GoAccountTakeoverSequence();
    static void OpenOfficialURL();
    static void OpenInquiry();

private:
    static void Go(std::string sequenceName);

    Ref<UIWindowOptionController> m_UIOption;
};

}  // namespace App::UI::Option

namespace App {
using UI::Option::OptionMenuUI;
}
