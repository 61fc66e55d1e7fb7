/*
 * Works out where each kind of shot looks and stands, and with what lens. Restart runs Initialize
 * and then Compute when a shot is created or shown, and the tick repeats Compute. A follow shot
 * lets its derived class fill the base fields, frames the target from them and adds any shake on
 * top. The animated shot instead plays a controller on the main camera's object, and the
 * orthographic one switches the main camera's projection while it is enabled.
 */
#include "app/sports/common/camera/camera_kinds.h"

#include "app/data/character_constants.h"
#include "app/sports/global/sports_debug_menu.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "framework/camera/main_camera.h"
#include "framework/camera/world_root.h"
#include "framework/core/time_manager.h"

namespace App::Sports {

REGISTER(SportsSubCamera);
REGISTER(CameraNormal);
REGISTER(CameraOrthographicEdit);
REGISTER(CameraFollowObject);
REGISTER(CameraUseAnimator);

void SportsSubCamera::Restart() {
    Initialize();
    Compute();
}

void CameraNormal::Compute() {
    SetupParameter();
    SetAt(m_BaseTargetPosition);
    SetPosition(m_BasePosition);
    SetFov(m_BaseFovy);
    SetNearClip(m_BaseNearClip);
    SetFarClip(m_BaseFarClip);
}

// The running timer is left alone: a shake already 0.3 seconds in and enabled again for 0.5 ends
// 0.2 seconds later.
void CameraFollowObject::ShakeEnable(float timerMax, float magnitude) {
    m_ShakeInfo.enable = true;
    m_ShakeInfo.timerMax = timerMax;
    m_ShakeInfo.magnitude = magnitude;
    m_ShakeInfo.isNoRandom = false;
    m_ShakeInfo.onceTimer = 0.0f;
}

void CameraFollowObject::NoRandomShakeEnable(float totalTimerMax, float onceTimerMax, Vec3 magnitude) {
    m_ShakeInfo.enable = true;
    m_ShakeInfo.timerMax = totalTimerMax;
    m_ShakeInfo.noRandomMagnitude = magnitude;
    m_ShakeInfo.isNoRandom = true;
    // UpdateShake divides by this period, so it is kept to at least one tick.
    m_ShakeInfo.onceTimerMax = std::max(onceTimerMax, Time::TICK_SECONDS);
}

void CameraOrthographicEdit::OnEnable() {
    CameraNormal::OnEnable();
    const Ref<Fwk::MainCamera> main = Fwk::WorldRoot::instance().mainCamera();
    if (!main || !main->camera()) return;
    // Has to be read before the size is overwritten, because OnDisable restores it.
    m_OrthographicSizeOld = main->camera()->orthographicSize();
    main->camera()->SetOrthographic(true);
    main->camera()->SetOrthographicSize(m_OrthographicSizeCurrent);
}

void CameraOrthographicEdit::OnDisable() {
    // At the end of the match the world may have gone first.
    if (!Fwk::WorldRoot::isExistInstance()) return;
    const Ref<Fwk::MainCamera> main = Fwk::WorldRoot::instance().mainCamera();
    if (!main || !main->camera()) return;
    main->camera()->SetOrthographicSize(m_OrthographicSizeOld);
    main->camera()->SetOrthographic(false);
}

CameraFollowObject::Framing CameraFollowObject::Frame(Vec3 position, Quat rotation, const CameraRecord& record) {
    const Quat ahead = rotation * Euler(record.PositionAngle);
    // The half turn makes the back distance run away from the target's front. It would also flip
    // the offset's x and z, which the factor (-1, 1, -1) undoes: with no angle, an offset of (1,
    // 1, 1) becomes (-1, 1, -1) and is turned back to (1, 1, 1).
    const Quat behind = rotation * Euler(record.PositionAngle + Vec3(0, 180, 0));
    return {
        .at = position + ahead * (VEC3_FORWARD * record.FrontDistance + record.AtOffset),
        .position = position + behind * (VEC3_FORWARD * record.BackDistance + record.PositionOffset * Vec3(-1, 1, -1)),
    };
}

void CameraFollowObject::FrameForHeight(float height) {
    // The shot looks as much higher and as much wider: its camera keeps its distance, which keeps it clear of the
    // venue round it.
    const float scale = std::max(1.0f, height / CharacterHeight::Get(CharacterAlias::Id::Tavrin));
    // The fields are scaled in place, so a second call on the same lens would compound.
    m_BaseAtOffset *= scale;
    m_BasePositionOffset *= scale;
    // The tangent of the half angle is scaled, not the angle, since that is what the visible
    // height grows with. At a scale of 1.5, 80 degrees become about 103, not 120.
    m_BaseFovy = glm::degrees(2 * std::atan(std::tan(glm::radians(m_BaseFovy) / 2) * scale));
}

CameraRecord CameraFollowObject::current() const {
    // The values go in by position, so their order must follow the members of CameraRecord.
    return {m_BaseFrontDistance,  m_BaseBackDistance,  m_BaseAtOffset,
            m_BasePositionOffset, m_BasePositionAngle, m_BaseFovy,
            m_BaseNearClip,       m_BaseFarClip,       0};
}

// The zoom distance is not taken from the record and keeps its value.
void CameraFollowObject::ApplyRecord(const CameraRecord& record) {
    m_BaseFrontDistance = record.FrontDistance;
    m_BaseBackDistance = record.BackDistance;
    m_BaseAtOffset = record.AtOffset;
    m_BasePositionOffset = record.PositionOffset;
    m_BasePositionAngle = record.PositionAngle;
    m_BaseFovy = record.Fovy;
    m_BaseNearClip = record.NearClip;
    m_BaseFarClip = record.FarClip;
}

void CameraFollowObject::Restart() {
    // A shot shown again starts still, even if it was switched off in the middle of a shake.
    m_ShakeInfo.Reset();
    SportsSubCamera::Restart();
}

void CameraFollowObject::Compute() {
    // Comes first, so that a target object or lens value written here counts in the same tick.
    PreSetupParameter();
    if (m_BaseTargetObject) {
        m_BaseTargetPosition = m_BaseTargetObject->transform()->position();
        m_BaseTargetRotation = m_BaseTargetObject->transform()->rotation();
        PostUpdateBaseTransform();
    }
    const Framing framing = Frame(m_BaseTargetPosition, m_BaseTargetRotation, current());
    SetAt(framing.at);
    SetPosition(framing.position);
    SetZoom(m_BaseZoomDistance);
    SetFov(m_BaseFovy);
    const bool isClipForced = SportsDebugMenu::forceNearFarChangeEnable();
    SetNearClip(isClipForced ? SportsDebugMenu::forceNearClip() : m_BaseNearClip);
    SetFarClip(isClipForced ? SportsDebugMenu::forceFarClip() : m_BaseFarClip);
    // The shake is added to the transform's local position, so it comes after the shot has been
    // placed.
    UpdateShake();
    PostSetupParameter();
}

void CameraFollowObject::OnUpdate() {
    // This test and its opposite in OnFixedUpdate leave each shot with one regular place to
    // compute, so the shake timer is not advanced by both.
    if (!updatesInPhysicsStep()) Compute();
}

void CameraFollowObject::OnFixedUpdate() {
    if (updatesInPhysicsStep()) Compute();
}

void CameraFollowObject::UpdateShake() {
    ShakeInfo& shake = m_ShakeInfo;
    if (!shake.enable) return;
    if (shake.timer >= shake.timerMax) return shake.Reset();
    if (shake.isNoRandom) {
        // Runs from minus to plus the magnitude over one period: with a period of 0.1, a timer of
        // 0.025 gives minus half. The fmod below carries the remainder into the next period.
        shake.offset = shake.noRandomMagnitude * (2.0f * shake.onceTimer / shake.onceTimerMax - 1.0f);
        shake.onceTimer = std::fmod(shake.onceTimer + Fwk::TimeManager::unscaledDelta(), shake.onceTimerMax);
    } else {
        // The steps add up in the offset, which makes the shake wander instead of jittering round
        // the centre.
        shake.offset.x += Random::looks().Range(-1.0f, 1.0f) * shake.magnitude;
        shake.offset.y += Random::looks().Range(-1.0f, 1.0f) * shake.magnitude;
    }
    transform()->SetLocalPosition(transform()->localPosition() + shake.offset);
    shake.timer += Fwk::TimeManager::unscaledDelta();
}

void CameraUseAnimator::Play(std::string_view stateName) {
    if (!m_Controller) return;
    m_Animator->SetController(m_Controller);
    m_Animator->Play(stateName);
}

// Replaces the base's OnCreate without calling it, so creation does not run Restart; enabling the
// shot still does.
void CameraUseAnimator::OnCreate() {
    m_Animator = Fwk::WorldRoot::instance().mainCamera()->gameObject()->GetOrAddComponent<Animator>();
    m_Animator->SetEnabled(true);
}

void CameraUseAnimator::OnDestroy() {
    if (!m_Animator) return;
    // The animator sits on the main camera's object, not on this shot's, so it is emptied and
    // switched off here.
    m_Animator->SetController(nullptr);
    m_Animator->SetEnabled(false);
}

// Sets no pose, because the animation moves the camera; only the derived class's hooks run.
void CameraUseAnimator::Compute() {
    PreSetupParameter();
    PostSetupParameter();
}

}  // namespace App::Sports
