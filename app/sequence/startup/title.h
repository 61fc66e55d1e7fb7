#pragma once

#include "app/general/timer.h"
#include "app/sequence/screen_base.h"
#include "app/ui/option/option_menu_ui.h"
#include "app/ui/startup/ui_title.h"

namespace App::Sequence {

/// The title screen. A tap starts the game, and the back key offers to quit.
class Title : public ScreenBase {
    REFLECT(Title, ScreenBase)

private:
    Task Setup() override;
    void OnUpdate() override { m_WaitTimer.Update(); }
    void OnDestroy() override;

    Task CreateUI();
    static void SetBackKey();
    void OnClickButtonHelp();
    void OnPointerUp(const Pointer& pointer);

    Ref<UI::Startup::UITitleBackgroundController> m_Background;
    Ref<UI::Startup::UITitleMainController> m_TitleController;
    Ref<UI::Startup::UITitleWindowHelpController> m_TitleWindowHelpController;
    OptionMenuUI m_OptionMenu;
    /// Keeps a tap that was meant for the previous screen from starting the game.
    Timer m_WaitTimer;
};

}  // namespace App::Sequence
