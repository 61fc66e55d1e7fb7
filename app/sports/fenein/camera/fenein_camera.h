#pragma once

#include "app/sports/common/camera/camera_organizer.h"
#include "app/sports/common/duel/fenein_blur_camera.h"
#include "app/sports/fenein/fenein_parameter.h"

namespace App::Sports::Fenein {

enum class FeneinCameraType {
    PreStart1,
    PreStart2,
    UserIntro1,
    UserIntro2,
    ComIntro1,
    ComIntro2,
    PlayNear,
    PlayFar,
    DokiDokiCut1,
    DokiDokiCut2,
    DokiDokiCut3,
    UserSpecialCutIn,
    ComSpecialCutIn,
    Result1,
    Result2
};

/// Where a fixed production shot looks from.
enum class FeneinCameraTarget { Origin, User, Com, Middle, MiddleOnPiste, LatestHit };

/// A production shot placed by its tuning record about its target, turned a half turn so that the record's angles
/// read from the fencers' side; a shot of one fencer is framed for that fencer's height.
template <class Base>
class FeneinCameraFixed : public Base {
protected:
    void SetupFixed(const FeneinParameter::FeneinCameraPerformParameter& record, FeneinCameraTarget target);
    Quat m_OffsetRotation = Euler(0, 180, 0);
};

/// Where a play shot stands between its rotations: the smoothed ratio between the near and far ones, and how far it
/// has turned towards the side as the fencers close in.
struct PlayFraming {
    REFLECT_RECORD(FIELDS(ratio, closeness))

    float ratio = 0;
    float closeness = 0;
    Quat offsetRotation = Euler(0, 180, 0);
};

/// The shot that films the exchanges from near: it follows the fencers' middle and turns and backs off as they part;
/// a parry zooms it in.
class FeneinCameraPlayNear : public FeneinBlurCamera {
    REFLECT(FeneinCameraPlayNear, FeneinBlurCamera, FIELDS(m_Framing, m_StartZoom, m_ZoomingOut))

public:
    /// Eases the parry's zoom in over `zoomDuration` seconds of scaled time, then glides it back out.
    void StartZoom(float zoomDuration);
    void Shake(float totalTimerMax, float onceTimerMax, Vec3 magnitude) {
        NoRandomShakeEnable(totalTimerMax, onceTimerMax, magnitude);
    }
    /// Snaps the smoothed values to where they are heading, and ends a zoom.
    void ReflectEnd();
    /// The way the shot looks across the floor: a unit vector with no height.
    Vec3 sightLine() const;

    /// How long the parry's zoom takes to glide back out, in seconds of scaled time.
    static constexpr float ZOOM_OUT_DURATION = 0.6f;

protected:
    void Initialize() override;
    void PreSetupParameter() override;

private:
    PlayFraming m_Framing;
    Timer m_ZoomTimer;
    bool m_StartZoom = false;
    /// The zoom's timer counts its way back out.
    bool m_ZoomingOut = false;
};

/// The near shot's wider twin, for a user near its end line.
class FeneinCameraPlayFar : public CameraFollowObject {
    REFLECT(FeneinCameraPlayFar, CameraFollowObject, FIELDS(m_Framing))

protected:
    void Initialize() override;
    void PreSetupParameter() override;

private:
    PlayFraming m_Framing;
};

#define FENEIN_FIXED_CAMERA(Name, Base)           \
    class Name : public FeneinCameraFixed<Base> { \
        REFLECT(Name, Base)                       \
                                                  \
    protected:                                    \
        void Initialize() override {              \
            PreSetupParameter();                  \
        }                                         \
        void PreSetupParameter() override;        \
    };

FENEIN_FIXED_CAMERA(FeneinCameraPreStart1, CameraFollowObject)
FENEIN_FIXED_CAMERA(FeneinCameraPreStart2, CameraFollowObject)
FENEIN_FIXED_CAMERA(FeneinCameraUserIntro1, CameraFollowObject)
FENEIN_FIXED_CAMERA(FeneinCameraUserIntro2, CameraFollowObject)
FENEIN_FIXED_CAMERA(FeneinCameraComIntro1, CameraFollowObject)
FENEIN_FIXED_CAMERA(FeneinCameraComIntro2, CameraFollowObject)
FENEIN_FIXED_CAMERA(FeneinCameraDokiDokiCut1, FeneinBlurCamera)
FENEIN_FIXED_CAMERA(FeneinCameraDokiDokiCut2, FeneinBlurCamera)
FENEIN_FIXED_CAMERA(FeneinCameraDokiDokiCut3, FeneinBlurCamera)
FENEIN_FIXED_CAMERA(FeneinCameraUserSpecialCutIn, FeneinBlurCamera)
FENEIN_FIXED_CAMERA(FeneinCameraComSpecialCutIn, FeneinBlurCamera)
FENEIN_FIXED_CAMERA(FeneinCameraResult1, CameraFollowObject)
FENEIN_FIXED_CAMERA(FeneinCameraResult2, CameraFollowObject)

#undef FENEIN_FIXED_CAMERA

/// The fifteen shots of a bout; the near play shot is live from the start.
class FeneinCameraOrganizer : public CameraOrganizer<FeneinCameraType> {
    REFLECT(FeneinCameraOrganizer, CameraOrganizerBase)

public:
    /// The near play shot; nothing until the shots are made.
    Ref<FeneinCameraPlayNear> playNear() const { return m_PlayNear; }

private:
    Task OnInitialize() override;

    Ref<FeneinCameraPlayNear> m_PlayNear;
};

}  // namespace App::Sports::Fenein
