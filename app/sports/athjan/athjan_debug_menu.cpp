#include "app/sports/athjan/athjan_debug_menu.h"

#include "framework/core/time_manager.h"

namespace App::Sports::Athjan {
namespace {

constinit AthjanDebugMenu s_Page("Athjan");

}  // namespace

AthjanDebugMenu& AthjanDebugMenu::instance() {
    return s_Page;
}

void AthjanDebugSwitches::Build(DebugMenu::SwitchPage& page) {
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
    page.Slider("助走評価", forceStartLevel, 0, 4);
    page.StoredToggle("エイムY方向リバース", aimVerticalReverse, "aimVerticalReverse");
    page.StoredToggle("槍操作Y方向リバース", javelinVerticalReverse, "javelinVerticalReverse");
    page.SaveButton("デバッグフラグ保存");
}

}  // namespace App::Sports::Athjan
