#pragma once

#include "app/sports/common/camera/camera_follow_record.h"
#include "app/sports/common/camera/camera_organizer.h"

namespace App::Sports::Aqudvn {

enum class AqudvnCameraType { Warmup, Introduction, Start, StartInput, Play, LookBack, Finish };

using CameraOrganizerTween = CameraOrganizerBase::TweenType;

/// A shot framed by one camera group of the tuning, round the diver or one of the work's camera targets.
class AqudvnCameraFollow : public CameraFollowRecord {
    REFLECT(AqudvnCameraFollow, CameraFollowRecord)

public:
    /// The diver, the flight's target (kept above the lowest camera height), or the look-back's.
    enum class Target { Diver, Jumping, LookBack };

    AqudvnCameraFollow(const CameraRecord& record, Target target) : CameraFollowRecord(record), m_Target(target) {}

protected:
    void Aim() override;

private:
    Target m_Target;
};

class AqudvnCameraOrganizer : public CameraOrganizer<AqudvnCameraType> {
    REFLECT(AqudvnCameraOrganizer, CameraOrganizer)

private:
    Task OnInitialize() override;
};

}  // namespace App::Sports::Aqudvn
