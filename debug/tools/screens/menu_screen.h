#pragma once

#include "app/general/screen_base.h"
#include "debug/kit/debug_menu.h"

namespace App::Sequence {

/// A screen that is nothing but a page of the debug menu, which stays open for as long as the screen lasts.
class MenuScreen : public ScreenBase {
protected:
    explicit MenuScreen(const char* page) : m_Page(page) {}

    virtual void AddPage() = 0;
    /// Takes the screen's pages off the menu; a screen with more than one removes the others too.
    virtual void RemovePages() { m_DebugMenu->Remove(m_Page); }
    static void LeaveToDebugTitle();

    /// Empty outside development, where the screen then shows nothing.
    Ref<DebugMenu::Manager> m_DebugMenu;

private:
    Task Setup() final;
    void OnDestroy() final;
    void SetCanBeClosed(bool canBeClosed);

    const char* m_Page = nullptr;
};

}  // namespace App::Sequence
