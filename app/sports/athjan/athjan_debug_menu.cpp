/*
 * Fills the javelin's debug page with switches and with sliders over the live tuning. Build ties
 * the controls to the fields of AthjanDebugSwitches, which the play reads through switches(), and
 * ends by adding the tuning pages. One page object serves the whole program.
 */
#include "app/sports/athjan/athjan_debug_menu.h"

#include "app/sports/athjan/athjan_parameter.h"
#include "app/sports/common/sports_information.h"
#include "framework/core/time_manager.h"

namespace App::Sports::Athjan {
namespace {

constinit AthjanDebugMenu s_Page("Athjan");

}  // namespace

AthjanDebugMenu& AthjanDebugMenu::instance() {
    return s_Page;
}

void AthjanDebugSwitches::Build(DebugMenu::SwitchPage& page) {
    // The callback stores the flag itself and scales game time to 0 or back to 1. It captures
    // this, so the page's control must not outlive these switches.
    page.Toggle("時間停止", timeFreeze, Unowned([this](bool freeze) {
                    timeFreeze = freeze;
                    Fwk::TimeManager::SetScale(freeze ? 0.0f : 1.0f);
                }));
    page.StoredToggle("試技ループ", loopPlay, "loopPlay");
    page.StoredToggle("投擲部分のみループ", throwOnlyLoop, "throwOnlyLoop");
    page.StoredToggle("自動投擲", autoThrow, "autoThrow");
    page.StoredToggle("デバッグ表示", debugDraw, "debugDraw");
    page.Slider("デバッグ表示残留時間", debugShowTime, 0.0f, 180.0f);
    page.StoredToggle("入力量表示", showInputView, "showInputView");
    // The range matches the clamp in forceStartLevel(), from 0 to 4.
    page.Slider("助走評価", forceStartLevel, 0, 4);
    page.StoredToggle("エイムY方向リバース", aimVerticalReverse, "aimVerticalReverse");
    page.StoredToggle("槍操作Y方向リバース", javelinVerticalReverse, "javelinVerticalReverse");
    page.SaveButton("デバッグフラグ保存");
    AddParameterMenu(page);
}

void AthjanDebugSwitches::AddParameterMenu(DebugMenu::SwitchPage& page) {
    // The live tuning of the play: it outlasts the pages, which go as the play ends.
    const Ref<AthjanParameter> tuning =
        SportsInformation::isInstance() ? SportsInformation::parameter<AthjanParameter>() : nullptr;
    // Outside a play there is no tuning to edit, so the two extra pages are left out.
    if (!tuning) return;
    page.SetPage("入力");
    page.Slider("槍操作最小Swp距離", tuning->input.HandlingMinDistance, 0, 2000);
    page.Slider("槍操作最大Swp距離", tuning->input.HandlingMaxDistance, 0, 2000);
    page.Slider("Swp切り返し緩衝距離", tuning->input.SwipeTurnMarginDistance, 0, 2000);
    page.SetPage("UI");
    AthjanParameter::UI& ui = tuning->ui;
    page.Slider("サイト最近距離", ui.SightNearDistance, 0, 100);
    page.Slider("サイト最遠距離", ui.SightFarDistance, 0, 100);
    page.Slider("サイト最近時Scl", ui.SightNearScale, 0, 10);
    page.Slider("サイト最遠時Scl", ui.SightFarScale, 0, 10);
    page.Slider("長押し：位置X", ui.LongTouchNaviPosition.x, 0, 2000);
    page.Slider("長押し：位置Y", ui.LongTouchNaviPosition.y, 0, 2000);
    page.Slider("離せ：位置X", ui.ReleaseNaviPosition.x, 0, 2000);
    page.Slider("離せ：位置Y", ui.ReleaseNaviPosition.y, 0, 2000);
}

}  // namespace App::Sports::Athjan
