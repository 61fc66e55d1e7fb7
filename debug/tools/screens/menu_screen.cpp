/*
 * Puts a derived screen's page on the debug menu at entry and takes it off at exit. `Setup` opens
 * the menu at that page with its open and close buttons hidden, and `OnDestroy` undoes this.
 * Without a menu both skip that work, and the screen still becomes initialized.
 */
#include "debug/tools/screens/menu_screen.h"

#include "app/general/app_fade.h"
#include "app/sequence/sequence_utility.h"
#include "debug/tools/menus/menu_initializer_base.h"
#include "framework/ui_system/back_key.h"

namespace App::Sequence {

// A press during a fade does nothing, so leaving is requested once.
void MenuScreen::LeaveToDebugTitle() {
    if (!AppFade::IsFade()) AppFade::NoLoadingOut([] { SequenceUtility::RequestChangeDebugTitle(false); });
}

Task MenuScreen::Setup() {
    if (DebugMenu::Manager::isExistInstance()) {
        m_DebugMenu = &DebugMenu::Manager::instance();
        AddPage();
        m_DebugMenu->ContentJump(m_Page);
        SetCanBeClosed(false);
        // The entry that led here has begun to close the menu, and one that is moving cannot be opened.
        m_DebugMenu->CloseImmediate();
        m_DebugMenu->OnClickOpen();
    }
    Fwk::BackKeyRegister::AddSequenceEntry(Bind(this, &MenuScreen::Back));
    co_await NextTick();
    m_Initialized = true;
}

void MenuScreen::OnDestroy() {
    if (!m_DebugMenu) return;
    RemovePages();
    // The page last shown is gone, so the menu moves to one that remains.
    m_DebugMenu->ContentJump(GENERAL_PAGE);
    SetCanBeClosed(true);
    m_DebugMenu->CloseImmediate();
}

void MenuScreen::SetCanBeClosed(bool canBeClosed) {
    m_DebugMenu->SetOpenButtonActive(canBeClosed);
    m_DebugMenu->SetCloseButtonActive(canBeClosed);
}

}  // namespace App::Sequence
