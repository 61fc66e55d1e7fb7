#pragma once

#include "app/sports/common/camera/camera_kinds.h"

namespace App::Sports {

/// A follow camera framed by a record of the tuning, which it reads every tick, so that a change applies at once.
/// A derived class says what it follows in `Aim`, which runs after the record has been copied.
class CameraFollowRecord : public CameraFollowObject {
    REFLECT(CameraFollowRecord, CameraFollowObject)

public:
    /// The tuning outlives the play, and so the shot.
    explicit CameraFollowRecord(const CameraRecord& record) : m_Record(record) {}

    const CameraRecord& record() const { return m_Record; }

protected:
    void PreSetupParameter() override;
    virtual void Aim() {}
    /// Sets the target's position and rotation for this tick.
    void AimAt(const Transform& target) { AimAt(target.position(), target.rotation()); }
    void AimAt(Vec3 position, Quat rotation) {
        m_BaseTargetPosition = position;
        m_BaseTargetRotation = rotation;
    }

private:
    const CameraRecord& m_Record;
};

}  // namespace App::Sports
