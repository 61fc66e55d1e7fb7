/*
 * Points the archery shots at what they follow: the archer, the arrow's head or the end's target.
 * A tuned shot keeps a reference to its parameter block, so those blocks must outlive the shots.
 * Aim refreshes the followed object and its pose, and the second opening view also blends its
 * framing over time.
 */
#include "app/sports/arcinn/arcinn_camera.h"

#include "app/sports/arcinn/arcinn_player.h"
#include "app/sports/arcinn/arcinn_target.h"
#include "app/sports/arcinn/arcinn_work.h"
#include "framework/core/time_manager.h"

namespace App::Sports::Arcinn {

REGISTER(ArcinnCamera);
REGISTER(ArcinnCameraPreStart);
REGISTER(ArcinnCameraPreStart2);
REGISTER(ArcinnCameraReady);
REGISTER(ArcinnCameraInput);
REGISTER(ArcinnCameraShooting);
REGISTER(ArcinnCameraHitShake);
REGISTER(ArcinnCameraHit);
REGISTER(ArcinnCameraFoul);
REGISTER(ArcinnCameraStart);
REGISTER(ArcinnCameraOrganizer);

namespace {

// With no object the target is cleared, but position and rotation keep their last values, so the
// shot still has a place to frame.
void Follow(Ref<GameObject>& target, Vec3& position, Quat& rotation, Ref<GameObject> object) {
    target = object;
    if (!object) return;
    position = object->transform()->position();
    rotation = object->transform()->rotation();
}

}  // namespace

void ArcinnCameraPreStart::Aim() {
    Follow(m_BaseTargetObject, m_BaseTargetPosition, m_BaseTargetRotation,
           ArcinnWork::instance().firstPlayer().gameObject());
}

// Keeps only the address of `from`, so that block must outlive the swing.
void ArcinnCameraPreStart2::SwingFrom(const ArcinnParameter::Camera& from, float seconds) {
    m_From = &from;
    m_SwingTime = 0;
    m_SwingSeconds = seconds;
}

// Eases in and out: a quarter of the time gives 0.0625 * 2.5, about 0.156, and half gives 0.5.
// Without a start view or a positive length it is 1, this view's own framing.
float ArcinnCameraPreStart2::swing() const {
    if (!m_From || m_SwingSeconds <= 0) return 1;
    const float s = std::clamp(m_SwingTime / m_SwingSeconds, 0.0f, 1.0f);
    return s * s * (3 - 2 * s);
}

void ArcinnCameraPreStart2::PreSetupParameter() {
    if (!m_From) return ArcinnCameraPreStart::PreSetupParameter();
    // The blend is read before the time advances, so the first setup of a swing matches the start
    // view exactly.
    ApplyRecord(CameraRecord::Lerp(*m_From, m_Block, swing()));
    Aim();
    m_SwingTime = std::min(m_SwingTime + Fwk::TimeManager::delta(), m_SwingSeconds);
}

void ArcinnCameraReady::Aim() {
    const ArcinnPlayer& archer = ArcinnWork::instance().firstPlayer();
    Follow(m_BaseTargetObject, m_BaseTargetPosition, m_BaseTargetRotation, archer.gameObject());
    // Scaled from the block, not from the current offset, so repeated calls don't compound: an
    // archer 1.1 times the reference height raises it 1.1 times. A height of 0 leaves the offset
    // alone.
    if (archer.height() > 0) m_BasePositionOffset.y = m_Block.PositionOffset.y * archer.height() / TavrinHeight;
}

void ArcinnCameraInput::Aim() {
    m_BaseTargetObject = {};
    const Ref<GameObject> head = ArcinnWork::instance().arrowObjectHead;
    if (head) AimAt(*head->transform());
}

void ArcinnCameraShooting::Aim() {
    Follow(m_BaseTargetObject, m_BaseTargetPosition, m_BaseTargetRotation, ArcinnWork::instance().arrowObjectHead);
}

void ArcinnCameraHitShake::Aim() {
    ArcinnCameraShooting::Aim();
    ArcinnPlayerStatus& status = ArcinnWork::instance().firstPlayer().playerStatusBit();
    if (!status.Test(ArcinnPlayerStatus::Bit::ShakeCamera)) return;
    // Cleared as it is read, so one strike starts one shake; left set, it would start another at
    // the next call.
    status.Reset(ArcinnPlayerStatus::Bit::ShakeCamera);
    ShakeEnable(m_Block.ShakeTimer, m_Block.ShakeMagnitude);
}

void ArcinnCameraHit::Aim() {
    const Ref<ArcinnTargetRoot> root = ArcinnWork::instance().targetRootScript;
    // Before there is a target root, null clears the followed object and the last pose stays.
    Follow(m_BaseTargetObject, m_BaseTargetPosition, m_BaseTargetRotation, root ? root->activeTarget() : nullptr);
}

void ArcinnCameraStart::PreSetupParameter() {
    if (!ArcinnWork::isInstance()) return;
    Follow(m_BaseTargetObject, m_BaseTargetPosition, m_BaseTargetRotation,
           ArcinnWork::instance().firstPlayer().gameObject());
    m_BaseFrontDistance = m_FrontDistance;
    m_BaseBackDistance = m_BackDistance;
    m_BaseAtOffset = m_AtOffset;
    m_BasePositionOffset = m_PositionOffset;
    m_BaseFovy = m_Fovy;
}

Task ArcinnCameraOrganizer::OnInitialize() {
    const ArcinnParameter::CameraParam& blocks = ArcinnWork::instance().parameter->cameraParam;
    using enum ArcinnCameraType;
    AddNamedShot<ArcinnCameraPreStart>(PreStart, "ArcinnCameraPreStart", blocks.preStart);
    AddNamedShot<ArcinnCameraPreStart2>(PreStart2, "ArcinnCameraPreStart2", blocks.preStart2);
    AddNamedShot<ArcinnCameraReady>(Ready, "ArcinnCameraReady", blocks.ready);
    AddNamedShot<ArcinnCameraInput>(Input, "ArcinnCameraInput", blocks.input);
    AddNamedShot<ArcinnCameraShooting>(Shooting, "ArcinnCameraShooting", blocks.shooting);
    AddNamedShot<ArcinnCameraHitShake>(HitShake, "ArcinnCameraHitShake", blocks.hitShake);
    AddNamedShot<ArcinnCameraHit>(Hit, "ArcinnCameraHit", blocks.hit);
    AddNamedShot<ArcinnCameraFoul>(Foul, "ArcinnCameraFoul", blocks.foul);
    // The opening shot is chosen last, as it must have been added first.
    Change(PreStart, 0, TweenType::MoveEase3, TweenParameterBit::None);
    co_return;
}

}  // namespace App::Sports::Arcinn
