/*
 * Fills the climbing page of the debug menu and drives the wall's layout editor from it. The
 * toggles, sliders and choices are tied to the switch values that the static getters hand to the
 * race, while the buttons act on the layout of the current work object. Edit mode is stored on
 * that work object, and the per-frame update then turns each touch into putting or removing an
 * object.
 */
#include "app/sports/spocln/spocln_debug_menu.h"

#include "app/sports/spocln/spocln_arrow.h"
#include "app/sports/spocln/spocln_camera.h"
#include "app/sports/spocln/spocln_player.h"
#include "app/sports/spocln/spocln_position_parameter.h"
#include "app/sports/spocln/spocln_work.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "framework/camera/world_root.h"
#include "framework/input/input_organizer.h"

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
    page.Toggle("配置編集", false, Bind(&page.owner(), [](bool edit) { SpoclnLayoutEditor::SetEditMode(edit); }));
    // The picked index is cast straight to `ObjectType`, so these names must keep the enum's
    // order: index 6 is `Flitvane` in both.
    page.Choice(
        "配置する種類", editObjectType,
        {"Big", "Small", "Recovery", "Goal", "CircleR", "CircleL", "Flitvane", "BigY", "SmallY", "BigB", "SmallB"});
    page.Choice("壁の高さ", editWallType, {"25m", "50m", "75m", "100m"});
    // Looked up at each press rather than kept, and empty when there is no work object, so that
    // the buttons then do nothing.
    const auto layout = [] {
        const Ref<SpoclnWork> work = SpoclnWork::instance();
        return work ? work->positionParameter : Ref<SpoclnPositionParameter>();
    };
    // Picking a height changes nothing until this is pressed. The index becomes the `WallType`: 2
    // ("75m") gives `H075`, whose goal is (2 + 1) x 2.5 = 7.5 units up.
    page.Button("壁を切り替え", Bind(&page.owner(), [this, layout] {
                    if (const auto parameter = layout()) {
                        parameter->wallType = static_cast<WallType>(editWallType);
                        parameter->ChangeWallType(parameter->wallType);
                    }
                }));
    page.Button("全削除", Bind(&page.owner(), [layout] {
                    if (const auto parameter = layout()) parameter->RemoveEditGameObjectAll();
                }));
    page.Button("再読込", Bind(&page.owner(), [layout] {
                    if (const auto parameter = layout())
                        parameter->StartTask(parameter->LoadAll(parameter->readFileName(), true));
                }));
    page.Button("保存", Bind(&page.owner(), [layout] {
                    if (const auto parameter = layout()) {
                        parameter->SaveAll(parameter->writeFileName());
                        parameter->Save(SpoclnPositionParameter::MakeFullPassName(parameter->writeFileName()));
                    }
                }));
}

void SpoclnLayoutEditor::SetEditMode(bool edit) {
    const Ref<SpoclnWork> work = SpoclnWork::instance();
    if (!work) return;
    work->isEditMode = edit;
    if (!work->player.empty() && work->player.front()) work->player.front()->arrow().SetEdit(edit);
    // Leaving edit mode goes to the first race view, whichever view was on before.
    if (const auto cameras = work->cameraOrganizer())
        cameras->Change(edit ? SpoclnCameraType::Edit : SpoclnCameraType::Race0);
    if (edit && work->positionParameter)
        work->positionParameter->editObjectType = static_cast<ObjectType>(SpoclnDebugMenu::editObjectType());
}

void SpoclnLayoutEditor::Update(SpoclnPositionParameter& layout) {
    // Stands before the edit mode check, so that the colliders can be watched during a normal race
    // too.
    if (SpoclnDebugMenu::colliderDisp()) {
        for (const Ref<SpoclnObjectBase>& object : layout.objectList) {
            if (const auto hold = object.As<SpoclnHold>()) hold->DebugColiiderDisp();
            if (const auto robot = object.As<SpoclnFlitvane>()) robot->DebugColiiderDisp();
        }
    }
    if (!layout.isEditMode()) return;
    const Fwk::InputOrganizer& input = Fwk::InputOrganizer::instance();
    // Touches over the UI are dropped; otherwise pressing a button of the page would also edit the
    // wall behind it.
    if (!input.Is(Fwk::InputOrganizer::Type::TouchDown) || input.IsPointerOverUIObject()) return;
    const Vec2 touch = input.GetTouchDownPosition();
    const Ref<Camera> camera = Fwk::WorldRoot::instance().mainCamera()->camera();
    // Any collider that the ray meets counts as a touched object; only a miss puts a new one.
    if (Physics::Raycast(camera->ScreenPointToRay(touch))) {
        layout.RemoveEditGameObject(touch);
    } else {
        // Read again at every put, so a kind picked in the middle of editing counts from the next
        // touch.
        layout.editObjectType = static_cast<ObjectType>(SpoclnDebugMenu::editObjectType());
        layout.StartTask(layout.AddEditGameObject(touch));
    }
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
