/*
 * Sets up the camera shots of a hurdles match and starts on the opening one. Most shots are the
 * shared track camera with other tuning; the opening shot picks its subject by boot status, and
 * the race shot adds its own aim, zoom and shake. The race shot keeps a reference to its tuning
 * and not a copy, so the tuning must outlive the shot.
 */
#include "app/sports/athhun/athhun_camera.h"

#include "app/sports/athhun/athhun_player.h"
#include "app/sports/common/sports_information.h"
#include "framework/core/time_manager.h"

namespace App::Sports::Athhun {
namespace {

bool IsVersus() {
    return SportsInformation::IsBootStatus(SportsBootStatus::Bit::Versus);
}

using AthhunCameraWarmup2 = TrackCamera;
using AthhunCameraStart = TrackCamera;
using AthhunCameraJumpSpring = TrackCamera;
using AthhunCameraJumpSpring2 = TrackCamera;
using AthhunCameraGoal = TrackCamera;

/// A duel opens on the opponent.
class AthhunCameraWarmup final : public TrackCamera {
public:
    using TrackCamera::TrackCamera;

private:
    void Aim() override { AimAt(*GetRunner(IsVersus() ? 1 : 0)); }
};

/// Stays level while the user jumps, pulls back in a dash, and shakes at a hit.
class AthhunCameraRace final : public TrackCamera {
public:
    explicit AthhunCameraRace(const AthhunParameter::CameraAll::CameraRace& race) : TrackCamera(race), m_Race(race) {}

private:
    void Aim() override {
        AthhunPlayer& user = *AthhunWork::instance().player.front().As<AthhunPlayer>();
        // The projection takes the height out of the position: a runner at (3, 2, 50) is aimed at
        // as (3, 0, 50).
        AimAt(ProjectOnPlane(user.transform()->position(), VEC3_UP), user.transform()->rotation());
        UpdateZoom(user.playerStatusBit().Test(TrackPlayer::Status::DashCamera));
        if (user.TakeShakeCamera()) ShakeEnable(m_Race.ShakeTimer, m_Race.ShakeMagnitude);
    }

    void UpdateZoom(bool isDash) {
        const float seconds = isDash ? m_Race.SpeedUpZoomTimer : m_Race.SpeedDownZoomTimer;
        // A timer of 0 would divide by zero, so the rate then stays as it is. With 0.5 seconds the
        // rate climbs from 0 to 1 in half a second. A dash that ends early eases back from the
        // rate it had reached, without a jump.
        if (seconds != 0)
            m_ZoomRate = MoveTowards(m_ZoomRate, isDash ? 1.0f : 0.0f, Fwk::TimeManager::delta() / seconds);
        m_BaseZoomDistance = m_Race.ZoomDistance * m_ZoomRate;
    }

    const AthhunParameter::CameraAll::CameraRace& m_Race;
    // From 0, no pull-back, to 1, the full ZoomDistance; at 0.5 a distance of 0.3 gives 0.15.
    float m_ZoomRate = 0;
};

}  // namespace

REGISTER(AthhunCameraOrganizer);

Task AthhunCameraOrganizer::OnInitialize() {
    using enum AthhunCameraType;
    const AthhunParameter::CameraAll& all = AthhunWork::instance().parameter()->cameraAll;
    AddShot<AthhunCameraWarmup>(Warmup, IsVersus() ? all.warmupBoss : all.warmup);
    AddShot<AthhunCameraWarmup2>(Warmup2, all.warmup2, IsVersus() ? all.warmup2Boss : all.warmup2);
    AddShot<AthhunCameraStart>(Start, all.start);
    AddShot<AthhunCameraRace>(Race, all.race);
    AddShot<AthhunCameraJumpSpring>(JumpSpring, all.jumpSpring);
    AddShot<AthhunCameraJumpSpring2>(JumpSpring2, all.jumpSpring2);
    AddShot<AthhunCameraGoal>(Goal, all.goal);
    Change(Warmup);
    co_return;
}

}  // namespace App::Sports::Athhun
