/*
 * Places the crane game's camera on each update, from the stage's camera data and the turn angle
 * kept in the work. The organizer creates that camera and makes it current.
 */
#include "app/quest/crane_game/crane_game_cameras.h"

#include "app/quest/crane_game/crane_game_work.h"
#include "app/quest/crane_game/stage_root.h"

namespace App::Sequence::QuestCraneGame::CameraWork {

REGISTER(LookAtCamera);
REGISTER(CameraOrganizer);

Vec3 LookAtCamera::PositionAt(const DataModels::CameraData& data, float euler) {
    // The turn adds to the data's own yaw while both are in degrees: a yaw of 10 and a turn of 90
    // give 100. Only the direction changes, so the distance to the target stays the same.
    const Quat rotation(glm::radians(data.targetEuler() + Vec3{0, euler, 0}));
    return data.targetPosition() + rotation * Vec3{0, 0, data.targetDistance()};
}

void LookAtCamera::Apply(const DataModels::CameraData& data, float euler) {
    SetPosition(PositionAt(data, euler));
    SetAt(data.targetPosition());
    SetFov(data.fov());
    SetNearClip(data.nearClip());
    SetFarClip(data.farClip());
}

void LookAtCamera::OnUpdate() {
    const CraneGameWork* work = CraneGameWork::instance();
    // Without the work, the stage root or its data, the camera keeps its last placement.
    if (!work || !Stage::StageRoot::isExistInstance()) return;
    if (const auto& data = Stage::StageRoot::instance().cameraData()) Apply(*data, work->cameraController.euler());
}

Task CameraOrganizer::OnInitialize() {
    CreateNamedCamera<LookAtCamera>(CameraType::LookAt, "LookAtCamera");
    Change(CameraType::LookAt);
    co_await NextTick();
}

}  // namespace App::Sequence::QuestCraneGame::CameraWork
