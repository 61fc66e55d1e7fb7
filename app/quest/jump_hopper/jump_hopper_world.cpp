/*
 * Measures the column that the camera shows and reads the stage's width and wall values from the
 * current work. The measured width is stored in the manager, while the stage values are looked up
 * at each call, so they follow the current level. The stage root makes its camera objects when its
 * singleton is created.
 */
#include "app/quest/jump_hopper/jump_hopper_world.h"

#include "app/quest/jump_hopper/jump_hopper_work.h"
#include "framework/camera/main_camera.h"
#include "framework/camera/world_root.h"

namespace App::Sequence::QuestJumpHopper {

REGISTER(WorldManager);

namespace {
// The pointer is borrowed from the work's variation data, so it is used at once and not kept.
const DataModels::StageSetting* ReadySetting() {
    const JumpHopperWork* work = JumpHopperWork::instance();
    return work && work->ready() ? &work->stageData().stageSetting() : nullptr;
}
}  // namespace

float WorldManager::GetStageWidthOffset() {
    const DataModels::StageSetting* setting = ReadySetting();
    return setting ? setting->stageWidthOffset() : 0;
}

float WorldManager::GetStageWallWidth() {
    const DataModels::StageSetting* setting = ReadySetting();
    return setting ? setting->stageWallWidth() : 0;
}

float WorldManager::GetStageWallPower() {
    const DataModels::StageSetting* setting = ReadySetting();
    return setting ? setting->stageWallPower() : 0;
}

float WorldManager::VisibleWidth(const Camera& camera, Vec3 playerPosition) {
    // The viewport point's z is the distance from the camera, which the way back to world space
    // needs to measure at the player's depth.
    const float depth = camera.WorldToViewportPoint(playerPosition).z;
    // Viewport x = 0 is the left edge. If that edge lies at x = -3.2, the width is 6.4; a camera
    // off the middle would give a wrong result.
    return 2 * std::abs(camera.ViewportToWorldPoint({0, 0, depth}).x);
}

void WorldManager::ApplyStageWidth() {
    const JumpHopperWork* work = JumpHopperWork::instance();
    // Whenever something needed is absent, the width measured or set before stays in force.
    if (!Fwk::WorldRoot::isExistInstance() || !work || !work->playerCharacter()) return;
    const Ref<Fwk::MainCamera> main = Fwk::WorldRoot::instance().mainCamera();
    if (!main || !main->camera()) return;
    m_StageWidth = VisibleWidth(*main->camera(), work->playerCharacter()->transform()->position());
}

namespace Stage {

REGISTER(StageRoot);

// Both objects are children of the root; until this has run, the two accessors return empty
// references.
void StageRoot::OnCreateSingleton() {
    m_CameraTarget = GameObject::Create("cameraTarget", transform());
    const Ref<GameObject> organizer = GameObject::Create("CameraOrganizer", transform());
    m_CameraOrganizer = organizer->AddComponent<CameraWork::CameraOrganizer>();
}

}  // namespace Stage
}  // namespace App::Sequence::QuestJumpHopper
