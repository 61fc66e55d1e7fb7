/*
 * Puts the BMX switches on the debug menu and gives the race static access to their values, the
 * hide levels and the debug shapes. One page object holds the live values; AddDebugMenu brings the
 * pages up, AddParameterMenu adds the tuning to them, and RemoveDebugMenu takes them down. The
 * last two do nothing while the pages are absent. Shapes are passed to the renderer only where one
 * exists.
 */
#include "app/sports/cycbmn/cycbmn_debug_menu.h"

#include "app/sports/cycbmn/cycbmn_hide_level.h"
#include "app/sports/cycbmn/cycbmn_placement_editor.h"
#include "debug/kit/primitive_render_organizer.h"

namespace App::Sports::Cycbmn {
namespace {

// Initialised at compile time, so it can be used whatever the order in which other static objects
// are set up.
constinit SportsDebugPage<CycbmnDebugSwitches> s_Page("BMX検証");

// Null where no renderer exists, which turns each draw call below into a no-op.
Fwk::PrimitiveRenderOrganizer* Renderer() {
    return Fwk::PrimitiveRenderOrganizer::isExistInstance() ? &Fwk::PrimitiveRenderOrganizer::instance() : nullptr;
}

}  // namespace

void CycbmnDebugSwitches::Build(DebugMenu::SwitchPage& page) {
    owner = &page.owner();
    // Comes before the first SetPage because it names no page of its own; later, its controls
    // would land on another page.
    BuildVerificationPage(page);

    page.SetPage("Cycbmn");
    page.Toggle("デバッグ描画：ON", enableDebugDraw);
    page.Toggle("地表位置可視化:ON", enableGroundPointDraw);
    page.Toggle("必ずスタート成功", perfectStart);
    page.Toggle("オートジャンプ", autoJump);
    page.Toggle("オートトリック", autoTrick);
    page.Toggle("NPCフリーズ", freezeNpc);
    page.Toggle("ループ走行：最初の直線", loopOnFirstStraight);
    page.Toggle("ゴール後リスタート", loopOnGoalAfter);
    page.Toggle("プレイヤー速度表示：ON", showSpeedView);
    page.Toggle("ラップタイム表示：ON", showLapView);
    page.Toggle("入力ステータス表示；ON", showInputView);
    page.Toggle("フラグ表示；ON", showFlagView);
    page.Toggle("ジャンプ入力：フリック", jumpByFlick);
    page.Toggle("トリック方向無視:ON", trickNonDirectional);
    page.Toggle("進行一時停止:ON", blockGameSequence);

    page.SetPage("Cycbmn2");
    // The range matches the three modes of CycbmnCourseLineOffset::Initialize, which reads the
    // value only when it runs.
    page.Slider("[要リセ]NPCライン取り", takeLineMode, 0, 2);
    page.Toggle("実装テストスイッチ", enableForwardIsPlane);
    page.Toggle("トリック・着地カメラOFF", disableTrickAndLandingCamera);
    page.Toggle("リングダッシュゲージMAX", ringDashGaugeMax);
    page.Toggle("PLリングダッシュ無効", ringDashDisablePlayer);
    page.Toggle("NPCリングダッシュ無効", ringDashDisableNpc);
    page.Slider("パス関連表示", pathPlayerIndex, -1, 3);
    page.Slider("トリック固定", fixTrickType, -1, 2);

    // The rider levels' page belongs to the tuning pages, but goes with these whether or not they came.
    page.AlsoRemove("NPCLv");
    BuildPlacementEditorPage(page);
}

void CycbmnDebugSwitches::BuildVerificationPage(DebugMenu::SwitchPage& page) {
    // Makes a slider callback that stores the chosen level as an int and applies it at once. It
    // keeps a reference to the field, which works because both levels are static members; a local
    // would be gone by the time the slider moves.
    const auto level = [&page](int& field, void (*apply)()) {
        return Bind(&page.owner(), [&field, apply](float chosen) {
            field = static_cast<int>(chosen);
            apply();
        });
    };
    page.Slider("シーン非表示Lv", static_cast<float>(sceneInvisibleLv), 0, 3, true,
                level(sceneInvisibleLv, &CycbmnDebugMenu::ApplyHideLevels));
    page.Slider("プレハブ非表示Lv", static_cast<float>(prefabInvisibleLv), 0, 3, true,
                level(prefabInvisibleLv, &CycbmnDebugMenu::ApplyHideLevels));
    page.Toggle("プレイヤー非表示", invisiblePlayer);
    page.Toggle("配置Obj非表示", invisibleObjects);
    // The labels follow the array's order, start_0 to start_4, so reordering the array would put a
    // label on another place's switch.
    const std::array<bool*, 5> starts = invisibleStarts();
    for (size_t start = 0; start < starts.size(); ++start)
        page.Toggle(fmt::format("start_{}非表示", start), *starts.at(start));
}

void CycbmnDebugMenu::AddDebugMenu() {
    s_Page.AddDebugMenu();
    // The levels outlast a race, so a level 2 set earlier has to be handed to this race's
    // controllers. It comes after the pages are added, because the getters read 0 until then.
    ApplyHideLevels();
}

void CycbmnDebugMenu::AddParameterMenu() {
    // The presence check keeps the sliders off the release values, which are what is read while
    // the pages are absent. The cast is needed because values() is read-only and the live set
    // changes itself here.
    if (s_Page.isPresent()) const_cast<CycbmnDebugSwitches&>(values()).AddParameterMenu();
}

void CycbmnDebugMenu::RemoveDebugMenu() {
    if (!s_Page.isPresent()) return;
    // Placement editing is switched off while its pages are still there, before they are removed.
    CycbmnPlacementEditor::SetEditMode(false);
    s_Page.RemoveDebugMenu();
}

bool CycbmnDebugMenu::isPresent() {
    return s_Page.isPresent();
}

void CycbmnDebugMenu::ApplyHideLevels() {
    // Each controller is checked by itself, since one may exist without the other.
    if (CycbmnSceneObjectController::isExistInstance())
        CycbmnSceneObjectController::instance().ApplyLv(sceneInvisibleLv(), false);
    if (CycbmnPrefabObjectController::isExistInstance())
        CycbmnPrefabObjectController::instance().ApplyLv(prefabInvisibleLv(), false);
}

const CycbmnDebugSwitches& CycbmnDebugMenu::values() {
    return s_Page.values();
}

void CycbmnDebugMenu::DrawLine(Vec3 from, Vec3 to, float validTime) {
    if (auto* draw = Renderer()) draw->Line(from, to, validTime);
}

void CycbmnDebugMenu::DrawSphere(Vec3 center, Vec3 size, float validTime) {
    if (auto* draw = Renderer()) draw->Sphere(center, size, validTime);
}

void CycbmnDebugMenu::DrawCapsule(Vec3 center, Vec3 size, Quat rotation, float validTime) {
    if (auto* draw = Renderer()) draw->Capsule(center, size, rotation, validTime);
}

}  // namespace App::Sports::Cycbmn
