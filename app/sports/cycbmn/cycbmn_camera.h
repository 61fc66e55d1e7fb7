#pragma once

#include "app/data/timer.h"
#include "app/sports/common/camera/camera_follow_record.h"
#include "app/sports/common/camera/camera_organizer.h"
#include "app/sports/cycbmn/cycbmn_parameter.h"

namespace App::Sports::Cycbmn {

class CycbmnPlayer;

enum class CycbmnCameraType { Intro, Intro2, Play, JumpRed, JumpBlue, Trick, Goal, Goal2, Edit };

/// A shot round the user's rider, framed by a record of the tuning, worked out in the physics step. The ones that ride
/// along turn with the course rather than with the rider, so that the view stays steady while it steers. A finish shot
/// looks across the rider at the stand beside the run-out: its yaw is mirrored onto the rider's side away from the
/// stand, and swung round towards his front where the road on that side is too narrow for it, so that it never stands
/// in the wall. A venue that names no stand has it look from the side with more road.
class CycbmnFixedCameraFollowObject : public CameraFollowRecord {
    REFLECT(CycbmnFixedCameraFollowObject, CameraFollowRecord)

public:
    CycbmnFixedCameraFollowObject(const CameraRecord& record, bool alongCourse, bool openSide = false)
        : CameraFollowRecord(record), m_AlongCourse(alongCourse), m_OpenSide(openSide) {}

protected:
    void Aim() override;
    void PostUpdateBaseTransform() override;
    bool updatesInPhysicsStep() const override { return true; }
    /// The rotation that looks along the course at the user's progress, or back along it.
    Quat CourseAlignedRotation(Quat targetRotation) const;
    static Ref<CycbmnPlayer> User();

private:
    /// Turns the finish shot's yaw to look at the stand over the rider from the road.
    void FaceTheStand();

    bool m_AlongCourse = false;
    bool m_OpenSide = false;
};

/// The race view: the start framing until the rider leaves the start, a framing for each bank, and the landing
/// dash's wider, nearer look laid over whichever is shown.
class CycbmnCameraPlay : public CycbmnFixedCameraFollowObject {
    REFLECT(CycbmnCameraPlay, CycbmnFixedCameraFollowObject)

public:
    enum class Status { Default, ToDash, ToDefault };
    enum class Mode { Default, Bank1, Bank2, Bank3, Start };

    /// A blend between two framings.
    struct ParameterLerper {
        void Start(float time);
        void Update();
        bool IsTimeOut() const { return m_Timer.IsTimeOut(); }
        float GetRate() const { return m_Timer.IsTimeOut() ? 1.0f : m_Timer.GetAddTimeRate(); }

        CameraRecord Zero, One, m_Current;
        Timer m_Timer;
    };

    explicit CycbmnCameraPlay(const CycbmnParameter& parameter);

    Mode mode() const { return m_CurrentMode; }
    CameraRecord SetParameter(Mode mode) const;

private:
    void Initialize() override;
    void PreSetupParameter() override;
    void PostUpdateBaseTransform() override;
    void UpdatePan();

    const CycbmnParameter& m_Parameter;
    Status m_Status = Status::Default;
    ParameterLerper m_DefaultLerp, m_DashLerp;
    Mode m_LastMode = Mode::Default;
    Mode m_CurrentMode = Mode::Default;
    Quat m_LastTargetRotation = QUAT_IDENTITY;
    bool m_HasLastRotation = false;
};

/// The editor's view from straight above the user's rider.
class CycbmnCameraEdit : public CameraOrthographicEdit {
    REFLECT(CycbmnCameraEdit, CameraOrthographicEdit)

private:
    void SetupParameter() override;
};

/// The nine views of a BMX race.
class CycbmnCameraOrganizer : public CameraOrganizer<CycbmnCameraType> {
    REFLECT(CycbmnCameraOrganizer, CameraOrganizer)

private:
    Task OnInitialize() override;
};

}  // namespace App::Sports::Cycbmn
