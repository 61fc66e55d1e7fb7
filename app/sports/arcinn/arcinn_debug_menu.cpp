/*
 * Lays out the archery debug page, a toggle and two rates from 0 to 1, and hands out its one
 * instance.
 */
#include "app/sports/arcinn/arcinn_debug_menu.h"

namespace App::Sports::Arcinn {

namespace {

constinit ArcinnDebugMenu s_Page("Arcinn");

}  // namespace

void ArcinnDebugSwitches::Build(DebugMenu::SwitchPage& page) {
    page.Toggle("入力テスト", test);
    page.Slider("入力倍率(左右)", input_x, 0.0f, 1.0f);
    page.Slider("入力倍率(上下)", input_y, 0.0f, 1.0f);
}

ArcinnDebugMenu& ArcinnDebugPage() {
    return s_Page;
}

}  // namespace App::Sports::Arcinn
