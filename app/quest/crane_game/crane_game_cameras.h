#pragma once

// The crane game's one camera: it orbits the machine about a vertical axis by the turn's angle.

#include "app/quest/crane_game/camera_controller.h"
#include "app/quest/crane_game/crane_game_data.h"
#include "app/sports/common/camera/camera_organizer.h"
#include "framework/camera/sub_camera.h"

namespace App::Sequence::QuestCraneGame::CameraWork {

/// Stands at the camera data's distance from its target, turned by the work's camera angle, and looks at the target.
class LookAtCamera : public Fwk::SubCamera {
    REFLECT(LookAtCamera, SubCamera)

public:
    /// Where a camera of that data stands at that turn angle.
    static Vec3 PositionAt(const DataModels::CameraData& data, float euler);
    /// Frames the machine now.
    void Apply(const DataModels::CameraData& data, float euler);

private:
    void OnUpdate() override;
};

/// Makes the look-at camera and makes it current.
class CameraOrganizer : public Sports::CameraOrganizer<CameraType> {
    REFLECT(CameraOrganizer, CameraOrganizer)

protected:
    Task OnInitialize() override;
};

}  // namespace App::Sequence::QuestCraneGame::CameraWork
