#pragma once

#include "app/sports/common/camera/camera_follow_record.h"
#include "app/sports/common/camera/camera_organizer.h"

namespace App::Sports::Athljn {

enum class AthljnCameraType {
    Preparation1,
    Preparation2,
    WarmUp,
    RunUp,
    NearJump,
    Jump,
    Landing,
    RePlay1,
    RePlay2,
    SetResult,
};

/// A shot framed by one block of the tuning. `Jumper` follows the jumper along the runway's line, facing down it, so
/// that its sway does not rock the view; `Pit` looks at the sand; `Pose` at the jumper as it stands and faces.
class AthljnCameraFollow : public CameraFollowRecord {
    REFLECT(AthljnCameraFollow, CameraFollowRecord)

public:
    enum class Target { Jumper, Pit, Pose };

    AthljnCameraFollow(const CameraRecord& record, Target target) : CameraFollowRecord(record), m_Target(target) {}

protected:
    void Aim() override;

private:
    Target m_Target;
};

class AthljnCameraOrganizer : public CameraOrganizer<AthljnCameraType> {
    REFLECT(AthljnCameraOrganizer, CameraOrganizer)

public:
    void ChangeTo(AthljnCameraType type, float time) {
        m_Current = type;
        Change(type, time, TweenType::MoveEase3);
    }
    AthljnCameraType current() const { return m_Current; }

private:
    Task OnInitialize() override;
    void Add(AthljnCameraType type, const CameraRecord& record, AthljnCameraFollow::Target target);

    AthljnCameraType m_Current = AthljnCameraType::Preparation1;
};

}  // namespace App::Sports::Athljn
