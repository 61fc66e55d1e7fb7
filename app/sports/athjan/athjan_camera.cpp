/*
 * Frames the javelin event through eight cameras, which OnInitialize builds from the tuning and
 * registers by type. The follow shots override Aim to feed AimAt a target: the thrower, the work's
 * eye, or the javelin, flying or landed. They look their subject up again on each call and do
 * nothing if it is missing, so a camera may run before the players exist. The editor's camera
 * stands apart: it takes its place in SetupParameter and switches the main camera to a flat
 * projection when enabled.
 */
#include "app/sports/athjan/athjan_camera.h"

#include "app/sports/athjan/athjan_javelin.h"
#include "app/sports/athjan/athjan_player.h"
#include "app/sports/athjan/athjan_work.h"
#include "engine/render/camera.h"

namespace App::Sports::Athjan::Camera {
namespace {

// The first player counts as the user. Null covers both a play that is not running and one whose
// players are not yet made.
Ref<AthjanPlayer> User() {
    const Ref<AthjanWork> work = AthjanWork::current();
    return work && !work->player.empty() ? work->player.front() : nullptr;
}

/// A shot round the user's thrower.
class AthjanCameraThrower : public CameraFollowRecord {
public:
    using CameraFollowRecord::CameraFollowRecord;

protected:
    void Aim() override {
        if (const Ref<AthjanPlayer> thrower = User()) AimAt(*thrower->transform());
    }
};

using AthjanCameraIntro = AthjanCameraThrower;
using AthjanCameraIntro2 = AthjanCameraThrower;
using AthjanCameraReady = AthjanCameraThrower;
using AthjanCameraRunUp = AthjanCameraThrower;

/// Looks out from the thrower's aim pivot, which the drag turns.
class AthjanCameraAim final : public CameraFollowRecord {
public:
    using CameraFollowRecord::CameraFollowRecord;

private:
    void Aim() override {
        const Ref<AthjanWork> work = AthjanWork::current();
        if (work && work->eye) AimAt(*work->eye->transform());
    }
};

/// The javelin where it stuck, framed by its heading alone: its pitch into the ground would tip the whole shot.
class AthjanCameraLanded final : public CameraFollowRecord {
public:
    using CameraFollowRecord::CameraFollowRecord;

private:
    void Aim() override {
        const Ref<AthjanPlayer> thrower = User();
        if (!thrower || !thrower->javelin()) return;
        const Vec3 heading = thrower->javelin()->HeadForward();
        // A javelin standing upright has no heading on the ground; the zero vector is then caught
        // below and the shot falls back to the identity.
        const Vec3 flat = Normalized(Vec3(heading.x, 0, heading.z));
        AimAt(thrower->javelin()->transform()->position(), flat == Vec3(0) ? QUAT_IDENTITY : LookRotation(flat));
    }
};

/// After the flying javelin, eased towards it each tick, with its heading or roll held if the tuning says so.
class AthjanCameraFlight final : public CameraFollowRecord {
public:
    explicit AthjanCameraFlight(const AthjanParameter::CameraFlight& flight)
        : CameraFollowRecord(flight), m_Flight(flight) {}

private:
    // Starts the easing at the javelin itself; otherwise the shot would glide in from the origin
    // or from its last place.
    void Initialize() override {
        const Ref<AthjanPlayer> thrower = User();
        if (!thrower || !thrower->javelin()) return;
        m_lastRotation = Target(*thrower->javelin()->transform());
        m_lastPosition = thrower->javelin()->transform()->position();
    }

    Quat Target(const Transform& javelin) const {
        // The quarter turn undoes the -90 degrees of yaw that the javelin gets in Throw, so the
        // shot looks along the flight and not across the shaft.
        Vec3 euler = ToEuler(javelin.rotation() * Euler(0, 90, 0));
        if (m_Flight.isFixedRotationY) euler.y = m_Flight.fixedAngleY;
        if (m_Flight.isFixedRotationZ) euler.z = m_Flight.fixedAngleZ;
        return Euler(euler);
    }

    void Aim() override {
        const Ref<AthjanPlayer> thrower = User();
        if (!thrower || !thrower->javelin()) return;
        const Transform& javelin = *thrower->javelin()->transform();
        // The ratio applies per call, not per second: at 0.1 a gap of 10 shrinks to 9, then to
        // 8.1. A ratio of 1 follows without lag.
        m_lastRotation = Slerp(m_lastRotation, Target(javelin), m_Flight.targetLerpRatio);
        m_lastPosition = glm::mix(m_lastPosition, javelin.position(), m_Flight.targetLerpRatio);
        AimAt(m_lastPosition, m_lastRotation);
    }

    // A reference into the tuning, which must outlive this camera.
    const AthjanParameter::CameraFlight& m_Flight;
    Quat m_lastRotation = QUAT_IDENTITY;
    Vec3 m_lastPosition{0};
};

/// The course editor's view straight down on the thrower, drawn without perspective.
class AthjanCameraEdit final : public CameraNormal {
private:
    void SetupParameter() override {
        const Ref<AthjanPlayer> thrower = User();
        const Vec3 at = thrower ? thrower->transform()->position() : Vec3(0);
        m_BaseTargetPosition = at;
        // Three units straight above the target, so the view points down.
        m_BasePosition = at + Vec3(0, 3, 0);
    }
    void OnEnable() override {
        CameraNormal::OnEnable();
        if (const Ref<Engine::Camera> main = Engine::Camera::Main()) {
            main->SetOrthographic(true);
            // Remembers the size before overwriting it, since OnDisable puts it back.
            m_OrthographicSizeOld = main->orthographicSize();
            main->SetOrthographicSize(m_OrthographicSizeCurrent);
        }
    }
    void OnDisable() override {
        if (const Ref<Engine::Camera> main = Engine::Camera::Main()) {
            main->SetOrthographicSize(m_OrthographicSizeOld);
            main->SetOrthographic(false);
        }
    }

    float m_OrthographicSizeOld = 1;
    float m_OrthographicSizeCurrent = 1;
};

}  // namespace

REGISTER(AthjanCameraOrganizer);

Task AthjanCameraOrganizer::OnInitialize() {
    using enum AthjanCameraType;
    const AthjanParameter& tuning = *AthjanWork::current()->parameter();
    AddNamedShot<AthjanCameraIntro>(Intro, "AthjanCameraIntro", tuning.cameraIntro);
    AddNamedShot<AthjanCameraIntro2>(Intro2, "AthjanCameraIntro2", tuning.cameraIntro2);
    AddNamedShot<AthjanCameraReady>(Ready, "AthjanCameraReady", tuning.cameraReady);
    AddNamedShot<AthjanCameraRunUp>(RunUp, "AthjanCameraRunUp", tuning.cameraRunUp);
    AddNamedShot<AthjanCameraAim>(Aim, "AthjanCameraAim", tuning.cameraAim);
    SetInterpolateTime(ToInt(Flight), tuning.cameraJavelin.InterpolateTime);
    CreateNamedCamera<AthjanCameraFlight>(Flight, "AthjanCameraFlight", tuning.cameraJavelin);
    AddNamedShot<AthjanCameraLanded>(Landed, "AthjanCameraLanded", tuning.cameraJavelinLanded);
    CreateNamedCamera<AthjanCameraEdit>(Edit, "AthjanCameraEdit");
    // Comes last, once the ready shot has been added.
    Change(Ready);
    co_return;
}

}  // namespace App::Sports::Athjan::Camera
