#include "app/sports/cycbmn/cycbmn_debug_menu.h"

#include "app/sports/cycbmn/cycbmn_parameter.h"
#include "app/sports/cycbmn/cycbmn_player.h"
#include "app/sports/cycbmn/cycbmn_position_parameter.h"
#include "app/sports/cycbmn/cycbmn_work.h"
#include "debug/kit/primitive_render_organizer.h"

namespace App::Sports::Cycbmn {
namespace {

constinit SportsDebugPage<CycbmnDebugSwitches> s_Page("Cycbmn");

}  // namespace

void CycbmnDebugSwitches::Build(DebugMenu::SwitchPage& page) {
    page.Toggle("自動ジャンプ", autoJump, true);
    page.Toggle("ゲーム進行を止める", blockGameSequence);
    page.Toggle("NPCを止める", freezeNpc);
    page.Toggle("推進力を地面に沿わせる", enableForwardIsPlane);
    page.Toggle("ゴール後にループ", loopOnGoalAfter);
    page.Toggle("最初の直線でループ", loopOnFirstStraight);
    page.Toggle("リングダッシュゲージ最大", ringDashGaugeMax);
    page.Toggle("デバッグ表示", enableDebugDraw);
    page.Toggle("フリックでジャンプ", jumpByFlick);
    page.Toggle("パーフェクトスタート", perfectStart);
    page.Toggle("オートトリック", autoTrick);
    page.Toggle("トリック方向なし", trickNonDirectional);
    page.Toggle("トリックと着地のカメラなし", disableTrickAndLandingCamera);
    page.Toggle("プレイヤーのリングダッシュなし", ringDashDisablePlayer);
    page.Toggle("NPCのリングダッシュなし", ringDashDisableNpc);
    page.Toggle("入力の根元を固定", enableFixInputRootPosition);
    page.Choice("バンクのライン", takeLineMode, {"順番", "ランダム1", "ランダム2"});
}

void CycbmnDebugMenu::AddDebugMenu() {
    s_Page.AddDebugMenu();
}

void CycbmnDebugMenu::RemoveDebugMenu() {
    s_Page.RemoveDebugMenu();
}

const CycbmnDebugSwitches& CycbmnDebugMenu::values() {
    return s_Page.values();
}

void CycbmnDebugMenu::DrawLine(Vec3 from, Vec3 to, float validTime) {
    if (Fwk::PrimitiveRenderOrganizer::isExistInstance())
        Fwk::PrimitiveRenderOrganizer::instance().Line(from, to, validTime);
}

void CycbmnDebugMenu::DrawSphere(Vec3 center, Vec3 size, float validTime) {
    if (Fwk::PrimitiveRenderOrganizer::isExistInstance())
        Fwk::PrimitiveRenderOrganizer::instance().Sphere(center, size, validTime);
}

}  // namespace App::Sports::Cycbmn
