#pragma once

#include "app/sports/common/camera/camera_follow_target.h"
#include "app/sports/common/camera/camera_organizer.h"

namespace App::Sports::Aqudvn {

class AqudvnPlayer;
class AqudvnWork;

enum class AqudvnCameraType { Warmup, Introduction, Start, StartInput, Play, LookBack, Finish };

using CameraOrganizerTween = CameraOrganizerBase::TweenType;

/// What a shot follows: the diver's own object, the point held at the board's tip, or the target of the flight.
enum class AqudvnCameraTarget { Diver, LookBack, InJumping };

/// A shot framed by one camera group of the tuning, round the point of the target chosen for it.
class AqudvnCameraFollow : public CameraFollowTarget<AqudvnCameraTarget> {
    REFLECT(AqudvnCameraFollow, CameraFollowRecord)

public:
    using Target = AqudvnCameraTarget;
    using CameraFollowTarget::CameraFollowTarget;

protected:
    void Aim() override;

private:
    /// The object of the target this tick; none leaves the shot where it was.
    Ref<GameObject> Followed(const AqudvnWork& work) const;
};

/// The diver on the board before the first end.
SPORTS_CAMERA_SHOT(AqudvnCameraWarmup, AqudvnCameraFollow, Diver);
/// The diver walking out along the board.
SPORTS_CAMERA_SHOT(AqudvnCameraIntroduction, AqudvnCameraFollow, Diver);
/// Ready to aim: held on the diver's place at the tip, so that the bending board does not shake it.
SPORTS_CAMERA_SHOT(AqudvnCameraStart, AqudvnCameraFollow, LookBack);
/// While the user drags back, pulled out to show the arc. It follows the target that the diver moves in flight, which
/// stands on his place at the tip until take-off, so that the blend into the flight's view eases from it as he rises.
SPORTS_CAMERA_SHOT(AqudvnCameraStartInput, AqudvnCameraFollow, InJumping);
/// The flight, round the diver (held no lower than the water): near enough that he reads large, and as far back as it
/// needs to keep his way ahead and the rings on it in the picture.
class AqudvnCameraPlay final : public CameraShotOf<AqudvnCameraFollow, AqudvnCameraTarget::InJumping> {
    REFLECT(AqudvnCameraPlay, AqudvnCameraFollow)

public:
    using CameraShotOf::CameraShotOf;

protected:
    void OnEnable() override;
    void Aim() override;

private:
    /// The portrait picture's width over its height.
    static constexpr float SCREEN_ASPECT = 750.0f / 1334;

    /// The picture's middle from the target, and its distance, that hold the diver and what comes next.
    struct Framing {
        Vec3 offset{0};
        float distance = 0;
    };
    /// From the diver's `velocity`, round the shot's `target`.
    Framing Frame(const AqudvnWork& work, const AqudvnPlayer& diver, Vec3 velocity, Vec3 target) const;

    /// Where the diver was last tick; unset until the shot has aimed once.
    std::optional<Vec3> m_LastDiver;
    std::optional<Framing> m_Framing;
};

/// After the entry, back on the board; framed by the aiming view's group.
SPORTS_CAMERA_SHOT(AqudvnCameraLookBack, AqudvnCameraFollow, LookBack);
/// After the last end, the diver swimming out, from the open side of the pool.
SPORTS_CAMERA_SHOT(AqudvnCameraFinish, AqudvnCameraFollow, Diver);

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
