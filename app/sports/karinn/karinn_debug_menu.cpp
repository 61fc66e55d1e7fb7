/*
 * Adds two pages of switches to the debug menu and answers queries about them while a bout runs.
 * Build ties the menu's labels to the fields of a switch record, the static page objects hold the
 * records, and the accessors read them back through values() and comValues(). Two toggles of the
 * first page have no field: they load or unload an information window through ShowWindow, with
 * handles shared across this file. AddDebugMenu and RemoveDebugMenu form a pair, and the removal
 * also unloads those windows.
 */
#include "app/sports/karinn/karinn_debug_menu.h"

#include "app/sports/karinn/debug_ui/karinn_debug_windows.h"
#include "app/sports/karinn/physics/debug_system/karinn_collider_recorder.h"
#include "engine/canvas/rect_transform.h"
#include "framework/resource/resource_organizer.h"
#include "framework/ui_system/ui_layer.h"

namespace App::Sports::Karinn {
namespace {

// constinit makes the compiler reject a page that would need construction at run time, so the
// pages are ready before any dynamic initializer runs, whatever the order of the source files.
constinit SportsDebugPage<KarinnDebugSwitches> s_Page("Karinn");
constinit SportsDebugPage<KarinnComDebugSwitches> s_ComPage("Karinn COM(AI)");

/// The development windows sit on the panel of this UI layer.
constexpr int WINDOW_LAYER = 1;

/// The loads of the two windows while they are open.
Fwk::ResourceHandlePtr s_PlayerInfo, s_PlayerLog;

/// Opens the window of `path` unless `isOpen`, or closes it.
void ShowWindow(bool on, bool isOpen, const char* path, Fwk::ResourceHandlePtr& handle) {
    if (!on) {
        // The handle is tested as well as the window, because a load may still be under way when
        // the toggle goes off: the window does not exist yet, but its load has to be dropped or it
        // would appear later.
        if (isOpen || handle) Fwk::ResourceOrganizer::Unload(handle);
        return;
    }
    // A load that has not finished counts as open, so switching on again does not start a second
    // one. A finished handle does not block: if its window has gone since, the path is loaded
    // anew.
    if (isOpen || (handle && !handle->isDone())) return;
    Ref<Transform> panel;
    // Without a UI organizer the panel stays null, and the load below is still requested with that
    // null parent.
    if (Fwk::UILayerOrganizer::isExistInstance())
        panel = Fwk::UILayerOrganizer::instance().GetLayerCanvasRecttransform(WINDOW_LAYER);
    handle = Fwk::ResourceOrganizer::Load<GameObject>(path, panel, {}, Fwk::ResourceOrganizer::MANAGED_LEVEL_SEQUENCE);
}

}  // namespace

void KarinnDebugSwitches::Build(DebugMenu::SwitchPage& page) {
    page.Toggle("COMをキーボード入力で操作する", controlComByKeyboardInput);
    page.Toggle("イベントタイマーを停止する", eventTimerPause);
    page.Toggle("試合を終わらせない", gameIsNotOver);
    page.Toggle("一発勝負", oneShotGame);
    page.Toggle("SP技ゲージを常に満タンにする", specialAttackGaugeAlwaysFull);
    // The initial state is a plain false and the callback does the work, so these two toggles
    // leave no trace in KarinnDebugSwitches.
    page.Toggle("COM(AI)情報", false, Bind(&page.owner(), [](bool on) {
                    ShowWindow(on, DebugUI::PlayerInfoManager::isExistInstance(),
                               DebugUI::PlayerInfoManager::TEMPLATE_PATH, s_PlayerInfo);
                }));
    page.Toggle("プレイヤー行動ログ", false, Bind(&page.owner(), [](bool on) {
                    ShowWindow(on, DebugUI::PlayerLogManager::isExistInstance(),
                               DebugUI::PlayerLogManager::TEMPLATE_PATH, s_PlayerLog);
                }));
}

// The labels begin with 封印, "sealed": like the negative field names, a switch that is on forbids
// the move. A new switch needs a field, a line here and a case in comAIUses to have effect.
void KarinnComDebugSwitches::Build(DebugMenu::SwitchPage& page) {
    page.Toggle("封印 蹴り 1撃目", comAINotUseAttackKick0);
    page.Toggle("封印 蹴り 2撃目", comAINotUseAttackKick1);
    page.Toggle("封印 蹴り 3撃目", comAINotUseAttackKick2);
    page.Toggle("封印 蹴り 極", comAINotUseAttackKickKiwami);
    page.Toggle("封印 突き 1撃目", comAINotUseAttackPunch0);
    page.Toggle("封印 突き 2撃目", comAINotUseAttackPunch1);
    page.Toggle("封印 突き 3撃目", comAINotUseAttackPunch2);
    page.Toggle("封印 突き 極", comAINotUseAttackPunchKiwami);
    page.Toggle("封印 崩し 掴み", comAINotUseBreakGrab);
    page.Toggle("封印 溜め", comAINotUseCharging);
    page.Toggle("封印 SP技", comAINotUseSpecialAttack);
    page.Toggle("封印 後ステップ移動", comAINotUseStepBack);
    page.Toggle("封印 前ステップ移動", comAINotUseStepForward);
    page.Toggle("封印 後歩き移動", comAINotUseWalkBack);
    page.Toggle("封印 前歩き移動", comAINotUseWalkForward);
}

void KarinnDebugMenu::AddDebugMenu() {
    Physics::DebugSystem::ColliderRecord::ColliderRecorder::AddDebugMenu();
    s_Page.AddDebugMenu();
    s_ComPage.AddDebugMenu();
}

// Takes everything down in the reverse order of AddDebugMenu. The windows go first: their handles
// are static and would otherwise keep their loads beyond the bout, even if the toggles were left
// on.
void KarinnDebugMenu::RemoveDebugMenu() {
    Fwk::ResourceOrganizer::Unload(s_PlayerInfo);
    Fwk::ResourceOrganizer::Unload(s_PlayerLog);
    s_ComPage.RemoveDebugMenu();
    s_Page.RemoveDebugMenu();
    Physics::DebugSystem::ColliderRecord::ColliderRecorder::RemoveDebugMenu();
}

const KarinnDebugSwitches& KarinnDebugMenu::values() {
    return s_Page.values();
}

const KarinnComDebugSwitches& KarinnDebugMenu::comValues() {
    return s_ComPage.values();
}

bool KarinnDebugMenu::comAIUses(Player::ComAI::CommandType command, int chainStep) {
    using Command = Player::ComAI::CommandType;
    const KarinnComDebugSwitches& off = comValues();
    // Picks the switch for the strike's place in the chain and inverts it, since the switches say
    // "not used". A kick at step 1 with comAINotUseAttackKick1 on gives false, while step 0 is
    // still allowed. Any step outside 0 to 2 reads the charged switch.
    const auto strike = [chainStep](bool first, bool second, bool third, bool charged) {
        switch (chainStep) {
            case 0: return !first;
            case 1: return !second;
            case 2: return !third;
            default: return !charged;
        }
    };
    switch (command) {
        case Command::AttackKick:
            return strike(off.comAINotUseAttackKick0, off.comAINotUseAttackKick1, off.comAINotUseAttackKick2,
                          off.comAINotUseAttackKickKiwami);
        case Command::AttackPunch:
            return strike(off.comAINotUseAttackPunch0, off.comAINotUseAttackPunch1, off.comAINotUseAttackPunch2,
                          off.comAINotUseAttackPunchKiwami);
        case Command::BreakGrab: return !off.comAINotUseBreakGrab;
        case Command::Charging: return !off.comAINotUseCharging;
        case Command::SpecialAttack: return !off.comAINotUseSpecialAttack;
        case Command::StepBack: return !off.comAINotUseStepBack;
        case Command::StepForward: return !off.comAINotUseStepForward;
        case Command::WalkBack: return !off.comAINotUseWalkBack;
        case Command::WalkForward: return !off.comAINotUseWalkForward;
        // These two have no switch and so stay allowed; chainStep matters to the kick and the
        // punch alone.
        case Command::None:
        case Command::Blocking: break;
    }
    return true;
}

}  // namespace App::Sports::Karinn
