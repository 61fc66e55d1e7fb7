#include "app/sports/spocln/spocln_debug_menu.h"

namespace App::Sports::Spocln {
namespace {

constinit SportsDebugPage<SpoclnDebugSwitches> s_Page("Spocln");

}  // namespace

void SpoclnDebugSwitches::Build(DebugMenu::SwitchPage& page) {
    page.Toggle("スタミナ減少なし", noStaminaDecrease, true);
    page.Toggle("コリジョン表示", colliderDisp);
    page.Slider("コリジョン距離(m)", colliderDistance, 1, 100);
    page.Slider("ホールド強制補正角度", holdAdjustAngle, 0.1f, 90);
    page.Toggle("ホールド強制補正角度有効", isEnableHoldAdjust);
}

void SpoclnDebugMenu::AddDebugMenu() {
    s_Page.AddDebugMenu();
}

void SpoclnDebugMenu::RemoveDebugMenu() {
    s_Page.RemoveDebugMenu();
}

const SpoclnDebugSwitches& SpoclnDebugMenu::values() {
    return s_Page.values();
}

}  // namespace App::Sports::Spocln
