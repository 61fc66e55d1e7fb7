/*
 * Binds each development switch to a labelled toggle and owns the single page that holds their
 * values. The diagnostic panel asks that page whether to show itself.
 */
#include "app/sports/shotrn/shotrn_debug_menu.h"

namespace App::Sports::Shotrn {

REGISTER(ShotrnDebugView);

namespace {

// Constant initialisation makes the page ready before any dynamic initialiser runs, so other
// files' static objects may call `ShotrnDebugPage`.
constinit ShotrnDebugMenu s_Page("Shotrn");

}  // namespace

void ShotrnDebugSwitches::Build(DebugMenu::SwitchPage& page) {
    page.Toggle("ライフ無限", lifeInfinity);
    page.Toggle("弾無限", bulletInfinity);
    page.Toggle("PC用操作モード", inputPCMode);
    page.Toggle("黒ロストをカウントする", allowBlackClayMiss, true);
    page.Toggle("色々可視化", visibleDebugView);
    page.Toggle("UFOパス1を抽選しない", unchoiceUFOPath1);
    page.Toggle("UFOパス2を抽選しない", unchoiceUFOPath2);
    page.Toggle("UFOパス3を抽選しない", unchoiceUFOPath3);
    page.Toggle("UFOパス強制反転", forceReverseUFOPath);
    page.Toggle("スペシャル後に弾0", setEmptyAfterSpecial);
    page.Toggle("SPゲージ一発で溜まる", incrementHighSpecialGaugeAmount);
}

ShotrnDebugMenu& ShotrnDebugPage() {
    return s_Page;
}

bool ShotrnDebugView::IsVisible() const {
    return ShotrnDebugPage().visibleDebugView();
}

}  // namespace App::Sports::Shotrn
