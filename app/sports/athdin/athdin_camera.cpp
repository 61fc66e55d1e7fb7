/*
 * Builds the shots of the hammer throw and decides what they aim at. OnInitialize makes them from
 * the tuning in AthdinWork, and their Aim overrides then read the live play through
 * AthdinWork::instance(): the mark in the circle, the first player's state and the dropped hammer.
 * A shot holds its last framing by not calling AimAt, and m_IsFramed records that there is one to
 * hold. The landing shake also writes back, clearing a status bit of the player.
 */
#include "app/sports/athdin/athdin_camera.h"

#include "app/sports/athdin/athdin_hammer.h"
#include "app/sports/athdin/athdin_player.h"
#include "app/sports/athdin/athdin_work.h"
#include "app/sports/common/camera/camera_follow_record.h"

namespace App::Sports::Athdin {
namespace {

using Shot = AthdinParameter::CameraShot;

/// A shot round the mark in the circle.
class AthdinCameraCircle : public CameraFollowRecord {
public:
    using CameraFollowRecord::CameraFollowRecord;

protected:
    void Aim() override { AimAt(*AthdinWork::instance()->startPositionObj->transform()); }
};

using AthdinCameraPreStart = AthdinCameraCircle;
using AthdinCameraPreStart2 = AthdinCameraCircle;
using AthdinCameraStart = AthdinCameraCircle;
using AthdinCameraHitStop = AthdinCameraCircle;
using AthdinCameraHitStop2 = AthdinCameraCircle;
using AthdinCameraOverRange = AthdinCameraCircle;

/// Tilts, a little each tick of the main turns, up to its greatest; it holds its framing in the other states.
class AthdinCameraSpin final : public CameraFollowRecord {
public:
    explicit AthdinCameraSpin(const AthdinParameter::CameraSpin& spin) : CameraFollowRecord(spin), m_Spin(spin) {}

private:
    using State = AthdinPlayer::State;

    void Aim() override {
        const AthdinWork& work = *AthdinWork::instance();
        const Transform& start = *work.startPositionObj->transform();
        // A missing player counts as Ready, so the shot can still take its first framing from the
        // mark.
        const State state = work.player.empty() || !work.player.front() ? State::Ready : work.player.front()->state();
        if (state == State::SpinMain) {
            // The step is added per call and is not scaled by elapsed time. With a speed of 0.5
            // and a maximum of 20, a tilt of 19.8 goes to 20 and stays there.
            m_RotateEuler.x = std::min(m_RotateEuler.x + m_Spin.RotateSpeedX, m_Spin.RotateMaxX);
            AimAt(start.position(), Euler(m_RotateEuler));
        } else if (state == State::SpinReady || !m_IsFramed) {
            AimAt(start);
            m_RotateEuler = start.eulerAngles();
            m_IsFramed = true;
        }
    }

    // Held by reference, so the tuning must outlive the camera.
    const AthdinParameter::CameraSpin& m_Spin;
    Vec3 m_RotateEuler{0};
    bool m_IsFramed = false;
};

/// After the flying hammer; with `whileFlying`, only until it lands, and then it keeps its last framing.
class AthdinCameraFlight : public CameraFollowRecord {
public:
    AthdinCameraFlight(const CameraRecord& record, bool whileFlying)
        : CameraFollowRecord(record), m_WhileFlying(whileFlying) {}

protected:
    void Aim() override {
        const AthdinWork& work = *AthdinWork::instance();
        if (!work.hammerDrop) return;
        const Ref<AthdinHammer> hammer = work.hammerDrop->GetComponent<AthdinHammer>();
        // The first framing is taken even if the hammer is not flying, so that there is a view to
        // hold.
        if (m_WhileFlying && m_IsFramed && !(hammer && hammer->IsFly())) return;
        AimAt(*work.hammerDrop->transform());
        m_IsFramed = true;
    }

private:
    bool m_WhileFlying;
    bool m_IsFramed = false;
};

/// Shakes once at each landing that the play marks for it.
class AthdinCameraHammerLandingShake final : public AthdinCameraFlight {
public:
    // Passing false keeps this shot on the hammer after it has landed.
    explicit AthdinCameraHammerLandingShake(const AthdinParameter::CameraShake& shake)
        : AthdinCameraFlight(shake, false), m_Shake(shake) {}

private:
    void Aim() override {
        AthdinCameraFlight::Aim();
        AthdinWork& work = *AthdinWork::instance();
        if (work.player.empty() || !work.player.front()) return;
        auto& status = work.player.front()->playerStatusBit();
        if (!status.Test(AthdinPlayerStatus::Bit::ShakeCamera)) return;
        // Clearing the bit here is what makes one mark give one shake; left set, it would start
        // the shake again at the next Aim.
        status.Reset(AthdinPlayerStatus::Bit::ShakeCamera);
        ShakeEnable(m_Shake.ShakeTimer, m_Shake.ShakeMagnitude);
    }

    const AthdinParameter::CameraShake& m_Shake;
};

/// The fixed view over the field.
class AthdinCameraCheckField final : public CameraNormal {
public:
    explicit AthdinCameraCheckField(const AthdinParameter::CameraCheckField& field) : m_Field(field) {}

private:
    // Copies the tuning into the base camera's fields; neither the hammer nor the player is read.
    void SetupParameter() override {
        m_BaseTargetPosition = m_Field.AtOffset;
        m_BasePosition = m_Field.PositionOffset;
        m_BaseFovy = m_Field.Fovy;
        m_BaseNearClip = m_Field.NearClip;
        m_BaseFarClip = m_Field.FarClip;
    }

    const AthdinParameter::CameraCheckField& m_Field;
};

}  // namespace

REGISTER(AthdinCameraOrganizer);

// AthdinWork and its parameter must exist before this runs, since the shots take their tuning from
// it. Change comes last, when the shot that it selects has been made.
Task AthdinCameraOrganizer::OnInitialize() {
    using enum AthdinCameraType;
    const AthdinParameter::Camera& camera = AthdinWork::instance()->parameter->cameraParam;
    AddNamedShot<AthdinCameraPreStart>(PreStart, "AthdinCameraPreStart", camera.preStart);
    AddNamedShot<AthdinCameraPreStart2>(PreStart2, "AthdinCameraPreStart2", camera.preStart2);
    AddNamedShot<AthdinCameraStart>(Start, "AthdinCameraStart", camera.start);
    AddNamedShot<AthdinCameraSpin>(Spin, "AthdinCameraRotate", camera.spin);
    AddNamedShot<AthdinCameraHitStop>(HitStop, "AthdinCameraHitStop", camera.hitStop);
    AddNamedShot<AthdinCameraHitStop2>(HitStop2, "AthdinCameraHitStop2", camera.hitStop2);
    SetInterpolateTime(ToInt(Hammer), camera.hammer.InterpolateTime);
    // The last argument is whileFlying: this shot freezes at the landing, whereas HammerLanding
    // below passes false and goes on following the bounce.
    CreateNamedCamera<AthdinCameraFlight>(Hammer, "AthdinCameraHammer", camera.hammer, true);
    SetInterpolateTime(ToInt(HammerLandingShake), camera.hammerLandingShake.InterpolateTime);
    CreateNamedCamera<AthdinCameraHammerLandingShake>(HammerLandingShake, "AthdinCameraHammerLandingShake",
                                                      camera.hammerLandingShake);
    SetInterpolateTime(ToInt(HammerLanding), camera.hammerLanding.InterpolateTime);
    CreateNamedCamera<AthdinCameraFlight>(HammerLanding, "AthdinCameraHammerLanding", camera.hammerLanding, false);
    AddNamedShot<AthdinCameraOverRange>(OverRange, "AthdinCameraOverRange", camera.over);
    CreateNamedCamera<AthdinCameraCheckField>(CheckField, "AthdinCameraCheckField", camera.checkField);
    Change(PreStart);
    co_return;
}

}  // namespace App::Sports::Athdin
