#pragma once

#include "app/sports/common/sports_debug_page.h"

namespace App::Sports::Athdin {

/// The hammer throw's development page: one test switch, which no play reads.
struct AthdinDebugSwitches {
    bool test = false;

    static AthdinDebugSwitches Release() { return {.test = true}; }
    void Build(DebugMenu::SwitchPage& page) { page.Toggle("テスト", test); }
};

class AthdinDebugMenu {
public:
    static void AddDebugMenu() { s_Page.AddDebugMenu(); }
    static void RemoveDebugMenu() { s_Page.RemoveDebugMenu(); }
    /// True while the page is absent.
    static bool test() { return s_Page.values().test; }

private:
    static inline constinit SportsDebugPage<AthdinDebugSwitches> s_Page{"Athdin"};
};

}  // namespace App::Sports::Athdin
