/*
 * Names each fencing switch on a page of the debug menu, and lets the static calls of the menu
 * class add that page, remove it and read its switches, all through one page object private to
 * these functions.
 */
#include "app/sports/fenein/debug/fenein_debug_menu.h"

namespace App::Sports::Fenein {
namespace {

// The page is constant-initialised, so it is ready before any code that runs at start-up could ask
// for a switch.
constinit SportsDebugPage<FeneinDebugSwitches> s_Page("Fenein");

}  // namespace

void FeneinDebugSwitches::Build(DebugMenu::SwitchPage& page) {
    page.Toggle("COMAI無効", disabledComAI);
    page.Toggle("CPU自動攻撃(上段)", autoAttackHigh);
    page.Toggle("CPU自動攻撃(下段)", autoAttackLow);
    page.Toggle("CPU自動攻撃(ジャンプ)", autoAttackJump);
    page.Toggle("CPU自動攻撃(SP)", autoAttackSP);
    page.Toggle("CPU自動防御", autoGuard);
    page.Toggle("試合一々止めない", notStopPlay);
    page.Toggle("コライダー表示", drawColliderView);
    page.Toggle("ガードのコライダー表示消す", deactiveGuardColliderView);
    page.Toggle("AIパラメータ表示", drawAIParameter);
    page.Toggle("一発勝負", oneShotPlay);
    page.Toggle("ATB無限", infinityATB);
    page.Toggle("強制ドキドキ", forceDokiDoki);
    page.Toggle("強制相殺", forceClash);
}

void FeneinDebugMenu::AddDebugMenu() {
    s_Page.AddDebugMenu();
}

void FeneinDebugMenu::RemoveDebugMenu() {
    s_Page.RemoveDebugMenu();
}

const FeneinDebugSwitches& FeneinDebugMenu::values() {
    return s_Page.values();
}

}  // namespace App::Sports::Fenein
