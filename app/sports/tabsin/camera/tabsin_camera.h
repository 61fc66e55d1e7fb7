#pragma once

#include "app/sports/common/camera/camera_organizer.h"
#include "app/sports/common/duel/fenein_blur_camera.h"
#include "app/sports/tabsin/tabsin_parameter.h"

namespace App::Sports::Tabsin {

class TabsinPlayer;

enum class TabsinCameraType { Preparation1, Preparation2, Serve, Play, SpecialProduction, AddPoint, Result };

/// A follow shot framed by a section of the tuning.
template <class Base>
class TabsinCameraShot : public Base {
protected:
    void Apply(const TabsinCameraParameterBase& parameter, Vec3 position, Quat rotation) {
        this->m_BaseTargetPosition = position;
        this->m_BaseTargetRotation = rotation;
        this->m_BaseBackDistance = parameter.backDistance;
        this->ApplyLens(parameter);
    }
};

/// A shot that keeps one framing of the user, from its section of the tuning.
template <TabsinCameraType Type>
class TabsinCameraFixed : public TabsinCameraShot<CameraFollowObject> {
protected:
    void Initialize() override { PreSetupParameter(); }
    void PreSetupParameter() override;
};

#define TABSIN_FIXED_CAMERA(Name, Type)                             \
    class Name : public TabsinCameraFixed<TabsinCameraType::Type> { \
        REFLECT(Name, CameraFollowObject)                           \
    };

TABSIN_FIXED_CAMERA(TabsinCameraPreparation1, Preparation1)
TABSIN_FIXED_CAMERA(TabsinCameraPreparation2, Preparation2)
TABSIN_FIXED_CAMERA(TabsinCameraServe, Serve)
TABSIN_FIXED_CAMERA(TabsinCameraAddPoint, AddPoint)
TABSIN_FIXED_CAMERA(TabsinCameraResult, Result)

#undef TABSIN_FIXED_CAMERA

/// The rally's shot: behind the user, swinging toward the side of its area where it stands.
class TabsinCameraPlay : public TabsinCameraShot<CameraFollowObject> {
    REFLECT(TabsinCameraPlay, CameraFollowObject, FIELDS(m_TargetBasePositionAngle, m_Rate))

public:
    void OnReset() { Initialize(); }

protected:
    void Initialize() override;
    void PreSetupParameter() override;

private:
    void Follow();

    Vec3 m_TargetBasePositionAngle{0};
    float m_Rate = 0;
};

/// The close-up of a player who fires its special, with the blur and the zoom.
class TabsinCameraSpecialProduction : public TabsinCameraShot<FeneinBlurCamera> {
    REFLECT(TabsinCameraSpecialProduction, FeneinBlurCamera)

public:
    void Setup(Ref<TabsinPlayer> targetPlayer);

protected:
    void PreSetupParameter() override;

private:
    Ref<TabsinPlayer> m_TargetPlayer;
    Quat m_OffsetRotation{1, 0, 0, 0};
};

/// The seven shots of a match.
class TabsinCameraOrganizer : public CameraOrganizer<TabsinCameraType> {
    REFLECT(TabsinCameraOrganizer, CameraOrganizerBase)

public:
    Ref<TabsinCameraPlay> cameraPlay() const { return m_CameraPlay; }
    Ref<TabsinCameraSpecialProduction> cameraSpecialProduction() const { return m_CameraSpecialProduction; }

private:
    Task OnInitialize() override;

    Ref<TabsinCameraPlay> m_CameraPlay;
    Ref<TabsinCameraSpecialProduction> m_CameraSpecialProduction;
};

}  // namespace App::Sports::Tabsin
