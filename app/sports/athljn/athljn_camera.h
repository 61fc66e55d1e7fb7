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

/// A shot that follows the jumper, framed by one block of the tuning. `pinZ` keeps it on the runway's line, so that
/// the jumper's sway does not rock the view; `landing` aims at the pit.
class AthljnCameraFollow : public CameraFollowRecord {
    REFLECT(AthljnCameraFollow, CameraFollowRecord)

public:
    enum class Target { Jumper, Pit };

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
