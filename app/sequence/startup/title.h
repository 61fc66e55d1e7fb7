#pragma once

#include "app/general/screen_base.h"
#include "app/ui/option/option_menu_ui.h"
#include "app/ui/startup/ui_title.h"

namespace App::Sequence {

/// The title screen. A tap starts the game, and the back key offers to quit.
class Title : public ScreenBase {
    REFLECT(Title, ScreenBase)

private:
    Task Setup() override;
    void Open() override { m_IsShown = true; }
    void OnDestroy() override;

    Task CreateUI();
    static void SetBackKey();
    void OnClickButtonHelp();
    void OnPointerDown(const Pointer& pointer);
    void OnPointerUp(const Pointer& pointer);

    Ref<UI::Startup::UITitleBackgroundController> m_Background;
    Ref<UI::Startup::UITitleMainController> m_TitleController;
    Ref<UI::Startup::UITitleWindowHelpController> m_TitleWindowHelpController;
    OptionMenuUI m_OptionMenu;
    /// From the moment the title starts to show. A tap counts only when it began on the shown title, so a touch
    /// made while the screen was still loading starts nothing, and the first tap on the visible title is never lost.
    bool m_IsShown = false;
    bool m_IsPressOnShownTitle = false;
};

}  // namespace App::Sequence
