#pragma once

#include "app/sports/common/camera/camera_kinds.h"
#include "app/sports/common/camera/camera_organizer.h"
#include "app/sports/common/track/track_parameter.h"

namespace App::Sports {

/// Only the hurdles have the two shots of a spring flight.
enum class TrackCameraType { Warmup, Warmup2, Start, Race, JumpSpring, JumpSpring2, Goal };

/// A shot that a record of the tuning file frames. Unless a derived class aims it, it follows the user's runner.
class TrackCamera : public CameraFollowObject {
    REFLECT(TrackCamera, CameraFollowObject)

public:
    /// The tuning outlives the play, and so the shot.
    explicit TrackCamera(const TrackParameter::Camera& record) : m_Record(record) {}

protected:
    static Ref<Transform> GetRunner(int playerIndex);

    void PreSetupParameter() override;
    virtual void Aim() { AimAt(*GetRunner(0)); }
    void AimAt(const Transform& target) { AimAt(target.position(), target.rotation()); }
    void AimAt(Vec3 position, Quat rotation);

private:
    const TrackParameter::Camera& m_Record;
};

class TrackCameraOrganizer : public CameraOrganizer<TrackCameraType> {
    REFLECT(TrackCameraOrganizer, CameraOrganizer)

public:
    /// The seconds that the tuning gives a change to that shot.
    float GetInterpolateTime(TrackCameraType type) const { return m_InterpolateTimes.at(type); }
    void Blend(TrackCameraType type) { Change(type, GetInterpolateTime(type)); }

protected:
    /// `framing` stands in for the record in all but the length of the blend.
    template <class Shot>
    void AddShot(TrackCameraType type, const auto& record, const auto& framing) {
        m_InterpolateTimes[type] = record.InterpolateTime;
        CreateCamera<Shot>(type, framing);
    }
    template <class Shot>
    void AddShot(TrackCameraType type, const auto& record) {
        AddShot<Shot>(type, record, record);
    }

private:
    std::map<TrackCameraType, float> m_InterpolateTimes;
};

}  // namespace App::Sports
