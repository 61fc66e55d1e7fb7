/*
 * Places the match's cameras from the tuning data, mostly round the user's player. The fixed
 * cameras apply their section as it stands, the play camera also shifts and turns with the
 * player's place between left and right, and the special production camera follows a player given
 * to it beforehand. Without tuning, they leave their placement unchanged. The organizer creates
 * one camera for each type and starts on the first preparation view.
 */
#include "app/sports/tabsin/camera/tabsin_camera.h"

#include "app/sports/tabsin/player/tabsin_player.h"
#include "app/sports/tabsin/tabsin_work.h"
#include "framework/core/time_manager.h"

namespace App::Sports::Tabsin {

REGISTER(TabsinCameraPreparation1);
REGISTER(TabsinCameraPreparation2);
REGISTER(TabsinCameraServe);
REGISTER(TabsinCameraAddPoint);
REGISTER(TabsinCameraResult);
REGISTER(TabsinCameraPlay);
REGISTER(TabsinCameraSpecialProduction);
REGISTER(TabsinCameraOrganizer);

namespace {

const TabsinParameter* Tuning() {
    const Ref<TabsinWork> work = TabsinWork::instance();
    return work && work->parameter ? work->parameter.get() : nullptr;
}

Vec3 UserPosition() {
    const Ref<TabsinWork> work = TabsinWork::instance();
    const Ref<TabsinPlayer> user = work ? work->user() : nullptr;
    return user ? user->transform()->position() : Vec3(0);
}

const TabsinCameraParameterBase& SectionOf(const TabsinParameter& tuning, TabsinCameraType type) {
    switch (type) {
        case TabsinCameraType::Preparation1: return tuning.cameraPreparation1Parameter;
        case TabsinCameraType::Preparation2: return tuning.cameraPreparation2Parameter;
        case TabsinCameraType::Serve: return tuning.cameraServeParameter;
        case TabsinCameraType::Play: return tuning.cameraPlayParameter;
        case TabsinCameraType::SpecialProduction: return tuning.cameraSpecialProductionParameter;
        case TabsinCameraType::AddPoint: return tuning.cameraAddPointParameter;
        case TabsinCameraType::Result: return tuning.cameraResultParameter;
    }
    // Reached only by a value outside the enumerators; a reference must still be returned.
    return tuning.cameraServeParameter;
}

}  // namespace

template <TabsinCameraType Type>
void TabsinCameraFixed<Type>::PreSetupParameter() {
    if (const TabsinParameter* tuning = Tuning()) {
        const TabsinCameraParameterBase& section = SectionOf(*tuning, Type);
        Apply(section, UserPosition(), section.targetRotation);
    }
}

// Taking the target angle at once makes the camera start in place instead of swinging there from
// its previous angle.
void TabsinCameraPlay::Initialize() {
    Follow();
    m_BasePositionAngle = m_TargetBasePositionAngle;
}

// Computes where the camera should be, leaving the turn itself to the caller. The offset is set
// directly, while the angle goes into a separate target that `PreSetupParameter` approaches
// gradually.
void TabsinCameraPlay::Follow() {
    const TabsinParameter* tuning = Tuning();
    const Ref<TabsinWork> work = TabsinWork::instance();
    if (!tuning || !work) return;
    const TabsinCameraPlayParameter& play = tuning->cameraPlayParameter;
    // The current angle is kept aside and put back after `Apply`, so the gradual turn continues
    // from where it was whatever the section sets.
    const Vec3 angle = m_BasePositionAngle;
    Apply(play, UserPosition(), play.targetRotation);
    m_BasePositionAngle = angle;
    // Until the metadata is ready, 0.5 stands for the middle, halfway between the left and right
    // settings. An angle of -10 at the left and 10 at the right adds 5 at a rate of 0.75.
    m_Rate = work->metaDataManager && work->metaDataManager->isInitialized()
                 ? work->metaDataManager->GetUserPlayerPosRate(UserPosition())
                 : 0.5f;
    m_TargetBasePositionAngle = play.positionAngle + Lerp(play.eulerAtLeft, play.eulerAtRight, m_Rate);
    m_BasePositionOffset = play.positionOffset + Lerp(play.offsetPosAtLeft, play.offsetPosAtRight, m_Rate);
}

void TabsinCameraPlay::PreSetupParameter() {
    Follow();
    const TabsinParameter* tuning = Tuning();
    const float speed = tuning ? tuning->cameraPlayParameter.rotateSpeed : 0.1f;
    // Each call closes a share of the remaining gap, so the turn slows as it nears the target: a
    // share of 0.1 reduces a gap of 10 to 9. `Follow` must run first to refresh the target.
    m_BasePositionAngle = Lerp(m_BasePositionAngle, m_TargetBasePositionAngle, speed * Fwk::TimeManager::delta());
}

// The player's facing is read once, here, so turns made afterwards do not swing the camera. Call
// it before the camera is used: with no target player, `PreSetupParameter` returns early and skips
// the base class's step too.
void TabsinCameraSpecialProduction::Setup(Ref<TabsinPlayer> targetPlayer) {
    m_TargetPlayer = targetPlayer;
    m_OffsetRotation = targetPlayer ? Inverse(targetPlayer->forwardRotation()) : Quat(1, 0, 0, 0);
}

void TabsinCameraSpecialProduction::PreSetupParameter() {
    const TabsinParameter* tuning = Tuning();
    if (!m_TargetPlayer || !tuning) return;
    const TabsinCameraSpecialProductionParameter& section = tuning->cameraSpecialProductionParameter;
    Apply(section, m_TargetPlayer->transform()->position(), section.targetRotation * m_OffsetRotation);
    FeneinBlurCamera::PreSetupParameter();
}

Task TabsinCameraOrganizer::OnInitialize() {
    m_CameraPlay = CreateNamedCamera<TabsinCameraPlay>(TabsinCameraType::Play, "TabsinCameraPlay");
    CreateNamedCamera<TabsinCameraPreparation1>(TabsinCameraType::Preparation1, "TabsinCameraPreparation");
    CreateNamedCamera<TabsinCameraPreparation2>(TabsinCameraType::Preparation2, "TabsinCameraPreparation2");
    CreateNamedCamera<TabsinCameraServe>(TabsinCameraType::Serve, "TabsinCameraServe");
    m_CameraSpecialProduction = CreateNamedCamera<TabsinCameraSpecialProduction>(TabsinCameraType::SpecialProduction,
                                                                                 "TabsinCameraSpecialProduction");
    CreateNamedCamera<TabsinCameraAddPoint>(TabsinCameraType::AddPoint, "TabsinCameraAddPoint");
    CreateNamedCamera<TabsinCameraResult>(TabsinCameraType::Result, "TabsinCameraResult");
    // The opening camera is chosen last, once all the cameras have been created.
    Change(TabsinCameraType::Preparation1);
    co_return;
}

}  // namespace App::Sports::Tabsin
