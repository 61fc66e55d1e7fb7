/*
 * Holds the long jump's one debug page and fills it with controls; `Build` ties each toggle and
 * the slider to a field, which is read back through `AthljnDebugMenu::switches()`.
 */
#include "app/sports/athljn/athljn_debug_menu.h"

namespace App::Sports::Athljn {
namespace {

// `constinit` rules out dynamic initialisation, so the page is ready even if another source file's
// static initialiser asks for it first.
constinit AthljnDebugMenu s_Page("Athljn");

}  // namespace

AthljnDebugMenu& AthljnDebugMenu::instance() {
    return s_Page;
}

void AthljnDebugSwitches::Build(DebugMenu::SwitchPage& page) {
    page.StoredToggle("オート良い感じジャンプ", goodJump, "goodJump");
    page.StoredToggle("オートダメダメジャンプ", badJump, "badJump");
    page.StoredToggle("助走力MAX", runUpPowerMax, "runUpVelocityMax");
    page.StoredToggle("ウォームアップを省く", throwWarmUp, "throwWarmUp");
    page.StoredToggle("デバッグ表示ON", visibleDebugView, "visibleDebugView");
    page.StoredToggle("キー入力で移動する", moveInputControler, "moveInputControler");
    page.StoredToggle("絶対Perfect", forcePerfect, "forcePerfect");
    page.StoredToggle("絶対Great", forceGreat, "forceGreat");
    page.StoredToggle("WarmUp止める", stopWarmUp, "stopWarmUp");
    page.StoredToggle("飛び続ける", flyLoop, "flyLoop");
    page.StoredToggle("順位強制", forceRank, "forceRank");
    page.Slider("順位", rank, 0, 3);
    page.SaveButton("デバッグフラグ保存");
}

}  // namespace App::Sports::Athljn
