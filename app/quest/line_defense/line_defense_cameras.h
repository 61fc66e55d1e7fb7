#pragma once

// The line defence's one camera: it looks at the stage's target from the camera data, shakes when the line breaks
// and narrows its view while the player charges.

#include "app/sports/common/camera/camera_organizer.h"
#include "framework/camera/sub_camera.h"

namespace App::Sequence::QuestLineDefense {

namespace DataModels {
class CameraData;
}

enum class CameraType { LookAt = 0 };

namespace CameraWork {

class LookAtCamera : public Fwk::SubCamera {
    REFLECT(LookAtCamera, SubCamera)

public:
    struct ShakeInfo {
        bool enable = false;
        int remainingCount = 0;
        float elapsedTime = 0;
        float intervalTime = 0;
        float magnitude = 0;
    };
    struct ZoomInfo {
        /// 0 is the data's view, 1 full zoom.
        float ratio = 0;
    };

    /// Frames the stage from the data, with the shake and the zoom stepped by `delta` seconds.
    void Step(const DataModels::CameraData& data, float delta);
    const ShakeInfo& shakeInfo() const { return m_ShakeInfo; }
    Vec3 shakeOffset() const { return m_ShakeOffset; }
    float zoomOffset() const { return m_ZoomOffset; }

private:
    void OnUpdate() override;
    void StartShake(const DataModels::CameraData& data);
    void StepShake(Vec3 position, Vec3 at, float delta);

    ShakeInfo m_ShakeInfo;
    Vec3 m_ShakeOffset{0};
    ZoomInfo m_ZoomInfo;
    float m_ZoomOffset = 0;
};

/// Makes the look-at camera and cuts to it.
class CameraOrganizer : public Sports::CameraOrganizer<CameraType> {
    REFLECT(CameraOrganizer, CameraOrganizer)

protected:
    Task OnInitialize() override;

private:
    /// A camera `T` on an object of its class's name, added under `type`.
    template <class T>
    Ref<T> AddCameraComponent(CameraType type) {
        return CreateNamedCamera<T>(type, T::s_Class.name());
    }
};

}  // namespace CameraWork

}  // namespace App::Sequence::QuestLineDefense
