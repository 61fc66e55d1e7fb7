/*
 * Lets a developer add and remove course objects by touch while edit mode is on. The page writes
 * to settings held here, and these are copied into the placement object when the mode changes and
 * again before each new object, so a moved slider counts from the next touch. Update filters the
 * touches and hands them to Touch, which removes or places.
 */
#include "app/sports/cycbmn/cycbmn_placement_editor.h"

#include "app/sports/cycbmn/cycbmn_camera.h"
#include "app/sports/cycbmn/cycbmn_debug_menu.h"
#include "app/sports/cycbmn/cycbmn_messages.h"
#include "app/sports/cycbmn/cycbmn_position_parameter.h"
#include "app/sports/cycbmn/cycbmn_work.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "framework/camera/world_root.h"
#include "framework/input/input_organizer.h"

namespace App::Sports::Cycbmn {
namespace {

/// The editor's settings, which outlast one race like the placement files they edit.
struct EditSettings {
    int objectType = 0;
    float heightOffset = 0;
    int repeatCount = 0;
};
EditSettings s_Edit;

// Null when there is no work instance; callers test the result before using it.
Ref<CycbmnPositionParameter> Placement() {
    const Ref<CycbmnWork> work = CycbmnWork::instance();
    return work ? work->positionParameter : Ref<CycbmnPositionParameter>();
}

void TakeSettings(CycbmnPositionParameter& placement) {
    // Clamped because the cast accepts any number: -1 becomes 0, and OBJECT_TYPE_COUNT becomes the
    // last type.
    placement.editObjectType = static_cast<ObjectType>(std::clamp(s_Edit.objectType, 0, OBJECT_TYPE_COUNT - 1));
    placement.HeightOffset = s_Edit.heightOffset;
    placement.RepeatCount = s_Edit.repeatCount;
}

}  // namespace

void CycbmnDebugSwitches::BuildPlacementEditorPage(DebugMenu::SwitchPage& page) {
    page.SetPage("BMX配置");
    page.Toggle("配置編集", CycbmnPlacementEditor::isEditMode(),
                Bind(&page.owner(), [](bool edit) { CycbmnPlacementEditor::SetEditMode(edit); }));
    // The chosen index is cast straight to ObjectType, so these labels must keep the enum's order;
    // index 7 is the ring.
    page.Choice("配置する種類", s_Edit.objectType,
                {"大ジャンプ台赤", "小ジャンプ台赤", "小ジャンプ台青", "小ジャンプ台W赤", "小ジャンプ台W青", "丘入口赤",
                 "丘出口赤", "リング", "泥", "泥2", "Flitvane", "Trundlor", "超小ジャンプ台青", "赤リング"});
    page.Slider("配置高さ", s_Edit.heightOffset, 0, 10);
    page.Slider("複製数", s_Edit.repeatCount, 0, 10);
    page.Button("全削除", Bind(&page.owner(), [] {
                    if (const auto placement = Placement()) placement->RemoveEditGameObjectAll();
                }));
    page.Button("再読込", Bind(&page.owner(), [] {
                    const auto placement = Placement();
                    // No reload while isPutEdit is set, or the clearing and loading would cut into
                    // that work.
                    if (!placement || placement->isPutEdit) return;
                    // Clears first, so that the loaded objects do not land on top of the old ones.
                    placement->RemoveEditGameObjectAll();
                    placement->StartTask(placement->LoadAll(placement->readFileName, true));
                    MessageSender::Broadcast(CycbmnMessageId::EditLoad);
                }));
}

void CycbmnPlacementEditor::SetEditMode(bool edit) {
    const Ref<CycbmnWork> work = CycbmnWork::instance();
    // Setting the same mode again stops here, so the camera is not switched twice.
    if (!work || work->isEditMode == edit) return;
    work->isEditMode = edit;
    if (const auto cameras = work->cameraOrganizer())
        cameras->Change(edit ? CycbmnCameraType::Edit : CycbmnCameraType::Play);
    if (const auto placement = work->positionParameter) TakeSettings(*placement);
}

bool CycbmnPlacementEditor::isEditMode() {
    const Ref<CycbmnWork> work = CycbmnWork::instance();
    return work && work->isEditMode;
}

void CycbmnPlacementEditor::Update(CycbmnPositionParameter& placement) {
    if (!placement.isEditMode() || !Fwk::InputOrganizer::isExistInstance()) return;
    const Fwk::InputOrganizer& input = Fwk::InputOrganizer::instance();
    // Acts on the touch going down, and ignores touches on the UI so that using the page places
    // nothing.
    if (!input.Is(Fwk::InputOrganizer::Type::TouchDown) || input.IsPointerOverUIObject()) return;
    Touch(placement, input.GetTouchDownPosition());
}

void CycbmnPlacementEditor::Touch(CycbmnPositionParameter& placement, Vec2 touch) {
    if (placement.isPutEdit || !Fwk::WorldRoot::isExistInstance()) return;
    const Ref<Camera> camera = Fwk::WorldRoot::instance().mainCamera()->camera();
    // A hit on the selectable layers means removal, and the return keeps the same touch from
    // placing a replacement.
    if (Physics::Raycast(camera->ScreenPointToRay(touch), Physics::UNLIMITED, placement.selectableLayerMask())) {
        placement.RemoveEditGameObject(touch);
        return;
    }
    TakeSettings(placement);
    placement.StartTask(placement.AddEditGameObjectInternal(touch));
}

}  // namespace App::Sports::Cycbmn
