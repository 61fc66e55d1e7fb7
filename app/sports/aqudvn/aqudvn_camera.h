#pragma once

#include "app/sports/common/camera/camera_follow_record.h"
#include "app/sports/common/camera/camera_organizer.h"

namespace App::Sports::Aqudvn {

class AqudvnWork;

enum class AqudvnCameraType { Warmup, Introduction, Start, StartInput, Play, LookBack, Finish };

using CameraOrganizerTween = CameraOrganizerBase::TweenType;

/// A shot framed by one camera group of the tuning, round the point that its class follows.
class AqudvnCameraFollow : public CameraFollowRecord {
    REFLECT(AqudvnCameraFollow, CameraFollowRecord)

public:
    using CameraFollowRecord::CameraFollowRecord;

protected:
    void Aim() override;
    /// What the shot follows this tick; none leaves it where it was.
    virtual Ref<GameObject> Followed(const AqudvnWork& work) const = 0;
    static Ref<GameObject> Diver(const AqudvnWork& work);
};

/// The diver on the board before the first end.
class AqudvnCameraWarmup : public AqudvnCameraFollow {
    REFLECT(AqudvnCameraWarmup, AqudvnCameraFollow)

public:
    using AqudvnCameraFollow::AqudvnCameraFollow;

private:
    Ref<GameObject> Followed(const AqudvnWork& work) const override { return Diver(work); }
};

/// The diver walking out along the board.
class AqudvnCameraIntroduction : public AqudvnCameraFollow {
    REFLECT(AqudvnCameraIntroduction, AqudvnCameraFollow)

public:
    using AqudvnCameraFollow::AqudvnCameraFollow;

private:
    Ref<GameObject> Followed(const AqudvnWork& work) const override { return Diver(work); }
};

/// Ready to aim: held on the diver's place at the tip, so that the bending board does not shake it.
class AqudvnCameraStart : public AqudvnCameraFollow {
    REFLECT(AqudvnCameraStart, AqudvnCameraFollow)

public:
    using AqudvnCameraFollow::AqudvnCameraFollow;

private:
    Ref<GameObject> Followed(const AqudvnWork& work) const override;
};

/// While the user drags back, pulled out to show the arc.
class AqudvnCameraStartInput : public AqudvnCameraFollow {
    REFLECT(AqudvnCameraStartInput, AqudvnCameraFollow)

public:
    using AqudvnCameraFollow::AqudvnCameraFollow;

private:
    Ref<GameObject> Followed(const AqudvnWork& work) const override;
};

/// The flight, round the target that the diver moves (kept above the lowest camera height).
class AqudvnCameraPlay : public AqudvnCameraFollow {
    REFLECT(AqudvnCameraPlay, AqudvnCameraFollow)

public:
    using AqudvnCameraFollow::AqudvnCameraFollow;

private:
    Ref<GameObject> Followed(const AqudvnWork& work) const override;
};

/// After the entry, back on the board; framed by the aiming view's group.
class AqudvnCameraLookBack : public AqudvnCameraFollow {
    REFLECT(AqudvnCameraLookBack, AqudvnCameraFollow)

public:
    using AqudvnCameraFollow::AqudvnCameraFollow;

private:
    Ref<GameObject> Followed(const AqudvnWork& work) const override;
};

/// The diver at the end of the match; no moment of the match selects it today.
class AqudvnCameraFinish : public AqudvnCameraFollow {
    REFLECT(AqudvnCameraFinish, AqudvnCameraFollow)

public:
    using AqudvnCameraFollow::AqudvnCameraFollow;

private:
    Ref<GameObject> Followed(const AqudvnWork& work) const override { return Diver(work); }
};

class AqudvnCameraOrganizer : public CameraOrganizer<AqudvnCameraType> {
    REFLECT(AqudvnCameraOrganizer, CameraOrganizer)

private:
    Task OnInitialize() override;
    /// A shot of class `Shot` on an object named after it.
    template <class Shot>
    void AddFollow(AqudvnCameraType type, const CameraRecord& record) {
        AddNamedShot<Shot>(type, Shot::s_Class.name(), record);
    }
};

}  // namespace App::Sports::Aqudvn
