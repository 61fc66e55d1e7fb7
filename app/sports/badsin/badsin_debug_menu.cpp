#include "app/sports/badsin/badsin_debug_menu.h"

namespace App::Sports::Badsin {
namespace {

constinit SportsDebugPage<BadsinDebugSwitches> s_Page("Badsin");

}  // namespace

void BadsinDebugSwitches::Build(DebugMenu::SwitchPage& page) {
    page.Toggle("デバッグ表示", enableShowDebugView);
    page.Slider("ゲームポイント上書き(100で無限)", overrideGamePoint, 0, 100);
    page.Toggle("SPゲージ常に満タン", enableAlwaysFullSpGauge);
    page.Toggle("ブーストゲージ常に満タン", enableAlwaysFullBoostDashGauge);
    page.Toggle("コート範囲表示", visibleCourtArea);
    page.Toggle("軌道表示", visibleShotOrbit);
    page.Toggle("レシーブ範囲表示", visibleReceiveRange);
    page.Toggle("カメラ追従上書き", enableOverrideCameraFollow);
    page.Toggle("カメラ:ライバル追従", enableCameraFollowRival);
    page.Toggle("カメラ:シャトル追従", enableCameraFollowShuttle);
    page.Toggle("進行停止", blockGameSequence);
}

void BadsinDebugMenu::AddDebugMenu() {
    s_Page.AddDebugMenu();
}

void BadsinDebugMenu::RemoveDebugMenu() {
    s_Page.RemoveDebugMenu();
}

const BadsinDebugSwitches& BadsinDebugMenu::values() {
    return s_Page.values();
}

}  // namespace App::Sports::Badsin
