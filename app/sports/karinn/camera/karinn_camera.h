#pragma once

#include "app/sports/common/camera/camera_organizer.h"
#include "app/sports/karinn/camera/karinn_camera_framing.h"

namespace App::Sports::Karinn::Camera {

/// Where the fixed shots look: the fighters' midpoint, or one of them.
enum class FixedTarget { Middle, Player1, Player2 };

/// A shot with a constant framing of one point, straight from its tuning record; a shot of one fighter is framed for
/// that fighter's height.
class KarinnCameraFixedPoint : public CameraFollowObject {
    REFLECT(KarinnCameraFixedPoint, CameraFollowObject)

protected:
    virtual const Parameters::KarinnCameraFollowParameter& GetParameter() const = 0;
    /// The point it follows.
    virtual FixedTarget target() const = 0;

private:
    void Initialize() override { PreSetupParameter(); }
    void PreSetupParameter() override;
};

#define KARINN_FIXED_CAMERA(Name)                                                     \
    class Name : public KarinnCameraFixedPoint {                                      \
        REFLECT(Name, KarinnCameraFixedPoint)                                         \
                                                                                      \
    protected:                                                                        \
        const Parameters::KarinnCameraFollowParameter& GetParameter() const override; \
        FixedTarget target() const override;                                          \
    };

KARINN_FIXED_CAMERA(KarinnCameraStart1)
KARINN_FIXED_CAMERA(KarinnCameraStart2)
KARINN_FIXED_CAMERA(KarinnCameraPlayer1Focus1)
KARINN_FIXED_CAMERA(KarinnCameraPlayer1Focus2)
KARINN_FIXED_CAMERA(KarinnCameraPlayer2Focus1)
KARINN_FIXED_CAMERA(KarinnCameraPlayer2Focus2)
KARINN_FIXED_CAMERA(KarinnCameraResult1)
KARINN_FIXED_CAMERA(KarinnCameraResult2)

#undef KARINN_FIXED_CAMERA

/// The bout's shot: both fighters, nearer while they are close and wider as they part; it carries out the shakes.
class KarinnCameraPlay : public CameraFollowObject {
    REFLECT(KarinnCameraPlay, CameraFollowObject, FIELDS(m_TargetRotationRatio))

private:
    void Initialize() override;
    void PreSetupParameter() override;

    KarinnFraming m_Framing;
    float m_TargetRotationRatio = 0;
};

/// The shot of the deciding blow, between the fighters by its tuning's share and framed for the taller of them; it
/// carries out the shakes.
class KarinnCameraFinish : public CameraFollowObject {
    REFLECT(KarinnCameraFinish, CameraFollowObject)

private:
    void Initialize() override;
    void PreSetupParameter() override;

    KarinnFraming m_Framing;
};

/// The ten shots of a bout; the first opening shot is live from the start.
class KarinnCameraOrganizer : public CameraOrganizer<CameraType> {
    REFLECT(KarinnCameraOrganizer, CameraOrganizerBase)

private:
    Task OnInitialize() override;
};

}  // namespace App::Sports::Karinn::Camera
