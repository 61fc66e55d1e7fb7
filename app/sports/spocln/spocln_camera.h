#pragma once

#include "app/sports/common/camera/camera_organizer.h"
#include "app/sports/spocln/spocln_parameter.h"

namespace App::Sports::Spocln {

class SpoclnPlayer;

enum class SpoclnCameraType { Warmup, PreStart, Race0, Race1, Race2, RaceSp, Goal, Edit };

/// Watches the climber warm up below the wall.
class SpoclnCameraWarmup : public CameraFollowRecord {
    REFLECT(SpoclnCameraWarmup, CameraFollowRecord)

public:
    using CameraFollowRecord::CameraFollowRecord;

private:
    void Aim() override;
};

/// A race view: it follows the point that the climber keeps for the cameras, looking at the wall.
class SpoclnCameraRaceBase : public CameraFollowRecord {
    REFLECT(SpoclnCameraRaceBase, CameraFollowRecord, FIELDS(m_ZoomRate))

public:
    explicit SpoclnCameraRaceBase(const SpoclnParameter::CameraRace& record)
        : CameraFollowRecord(record), m_RaceCameraParameter(record) {}

    const SpoclnParameter::CameraRace& raceCameraParameter() const { return m_RaceCameraParameter; }

private:
    void Aim() override;
    /// Nothing lowers the rate below 0, so no speed-up zoom is seen; it falls back to 0 over `SpeedDownZoomTimer`.
    void UpdateZoom();

    float m_ZoomRate = 0;
    const SpoclnParameter::CameraRace& m_RaceCameraParameter;
};

/// The race views of the lower, middle and upper wall, and of the special leap; each frames by its own record.
#define SPOCLN_RACE_CAMERA(Name)                          \
    class Name : public SpoclnCameraRaceBase {            \
        REFLECT(Name, SpoclnCameraRaceBase)               \
                                                          \
    public:                                               \
        using SpoclnCameraRaceBase::SpoclnCameraRaceBase; \
    }
SPOCLN_RACE_CAMERA(SpoclnCameraRace0);
SPOCLN_RACE_CAMERA(SpoclnCameraRace1);
SPOCLN_RACE_CAMERA(SpoclnCameraRace2);
SPOCLN_RACE_CAMERA(SpoclnCameraRaceSp);
#undef SPOCLN_RACE_CAMERA

/// Looks at the goal's middle while the climber settles on it.
class SpoclnCameraGoal : public CameraFollowRecord {
    REFLECT(SpoclnCameraGoal, CameraFollowRecord)

public:
    using CameraFollowRecord::CameraFollowRecord;

private:
    void Aim() override;
};

/// The layout editor's flat view of the wall from its start.
class SpoclnCameraEdit : public CameraOrthographicEdit {
    REFLECT(SpoclnCameraEdit, CameraOrthographicEdit)

private:
    void SetupParameter() override;
};

/// The seven views of a climbing race.
class SpoclnCameraOrganizer : public CameraOrganizer<SpoclnCameraType> {
    REFLECT(SpoclnCameraOrganizer, CameraOrganizer)

private:
    Task OnInitialize() override;
};

}  // namespace App::Sports::Spocln
