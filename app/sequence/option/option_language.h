#pragma once

#include "app/data/alias/language_code_alias.h"
#include "app/general/screen_base.h"
#include "app/ui/option/ui_language.h"

namespace Engine {
struct DeviceFacts;
}

namespace App::Sequence {

/// Chooses the game's language. On a first start it takes the device's, and shows nothing.
class OptionLanguage : public ScreenBase {
    REFLECT(OptionLanguage, ScreenBase)

public:
    /// English for a language that the game lacks.
    static LanguageCodeAlias::Id LanguageOf(const DeviceFacts& device);

private:
    Task Setup() override;
    void OnDestroy() override;

    static bool IsFromHomeOrTitle();
    static void CheckSystemLanguage();
    Task AdoptSystemLanguage();
    Task SetupWindow();
    void OnClickButtonDecide(int index);
    Task SaveAndLeave();

    LanguageCodeAlias::Id m_SelectLanguage = LanguageCodeAlias::Id::None;
    Ref<UI::Option::UILanguageController> m_UILanguage;
    std::vector<UI::Option::LanguageButtonData> m_ButtonData;
};

}  // namespace App::Sequence
