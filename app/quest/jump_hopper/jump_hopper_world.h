#pragma once

// The climb's frame of reference: how wide the playable column is, and the stage scene's root with its camera data,
// the camera target and the camera organizer.

#include "app/quest/jump_hopper/jump_hopper_cameras.h"
#include "framework/core/singleton.h"

namespace App::Sequence::QuestJumpHopper {

/// The column that the player is held in: the width the camera shows at the player's depth, widened by the stage's
/// offset, and the stage's side walls.
class WorldManager : public Fwk::SingletonBehaviour<WorldManager> {
    REFLECT(WorldManager, Component, FIELDS(m_StageWidth))

public:
    /// Measures the width that the main camera shows at the player's depth, for a view centred on x = 0.
    void ApplyStageWidth();
    float stageWidth() const { return m_StageWidth + GetStageWidthOffset(); }
    void SetStageWidth(float width) { m_StageWidth = width; }
    /// The narrower of the view and the walls; the player's x stays within half of it either side.
    float minStageWidth() const { return std::min(stageWidth(), GetStageWallWidth()); }
    float stageWallWidth() const { return GetStageWallWidth(); }
    float stageWallPower() const { return GetStageWallPower(); }

    /// The level's values once the work is ready, else 0.
    static float GetStageWidthOffset();
    static float GetStageWallWidth();
    static float GetStageWallPower();

    /// Measures that width for a camera.
    static float VisibleWidth(const Camera& camera, Vec3 playerPosition);

private:
    float m_StageWidth = 100;
};

namespace Stage {

/// On the stage scene's root; makes the camera target and the camera organizer.
class StageRoot : public Fwk::SingletonBehaviour<StageRoot> {
    REFLECT(StageRoot, SingletonBehaviour, FIELDS(m_CameraData))

public:
    const Ref<CameraWork::CameraOrganizer>& cameraOrganizer() const { return m_CameraOrganizer; }
    const Ref<GameObject>& cameraTarget() const { return m_CameraTarget; }
    const DataModels::CameraData* cameraData() const { return m_CameraData.get(); }
    void SetCameraData(std::shared_ptr<DataModels::CameraData> data) { m_CameraData = std::move(data); }

private:
    void OnCreateSingleton() override;

    Ref<CameraWork::CameraOrganizer> m_CameraOrganizer;
    Ref<GameObject> m_CameraTarget;
    std::shared_ptr<DataModels::CameraData> m_CameraData;
};

}  // namespace Stage
}  // namespace App::Sequence::QuestJumpHopper
