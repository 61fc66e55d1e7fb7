/*
 * Steers the scene's camera from the active sub camera, or from a blend towards it.
 * SwitchSubCamera sets up m_TweenInfo, and OnUpdate then runs StepTween until the time is up and
 * copies the shot directly afterwards. Both go through Apply, which remembers its values as the
 * start of the next blend. A debug camera takes precedence and goes through Aim alone, so it
 * leaves the clip planes and the remembered values untouched.
 */
#include "framework/camera/main_camera.h"

#include "framework/camera/world_root.h"
#include "framework/core/time_manager.h"

namespace Fwk {
namespace {

MainCamera::TweenInfoCore ValuesOf(const SubCamera& shot) {
    return {shot.nearClip(), shot.farClip(),        shot.zoom(), shot.position(),
            shot.at(),       Normalized(shot.up()), shot.fov()};
}

// At s = 0.25, Ease2 is already at 0.4375 and Ease3 still at 0.15625; both meet the linear kinds
// at 0 and 1.
float Shape(MainCamera::TweenType type, float s) {
    using enum MainCamera::TweenType;
    if (type == Ease2 || type == MoveEase2) return 2 * s - s * s;
    if (type == Ease3 || type == MoveEase3) return s * s * (3 - 2 * s);
    return s;
}

void SetShotActive(Ref<SubCamera> shot, bool active) {
    if (shot) shot->gameObject()->SetActive(active);
}

}  // namespace

REGISTER(MainCamera);

void MainCamera::OnCreate() {
    m_Camera = GetComponent<Camera>();
}

void MainCamera::OnUpdate() {
    if (m_ActiveDebugCamera) return FollowDebugCamera();
    const bool isGamePaused = TimeManager::isExistInstance() && TimeManager::instance().IsPause();
    // Returning here also stops the blend's clock, so after a pause the blend goes on from where
    // it stood.
    if (!m_ActiveSubCamera || isGamePaused || m_IsPauseSubCamera) return;
    IsTween() ? StepTween() : Apply(ValuesOf(*m_ActiveSubCamera));
}

void MainCamera::FollowDebugCamera() {
    if (const Ref<SubCamera> shot = m_ActiveDebugCamera->subCamera()) Aim(ValuesOf(*shot));
}

void MainCamera::StepTween() {
    TweenInfo& tween = m_TweenInfo;
    // IsTween held, so timeMax is above zero. The time advances after the values are applied: a
    // blend of 1 s at 0.25 s per update shows 0, 0.25, 0.5 and 0.75, and the next update applies
    // the shot itself.
    const float s = std::min(Shape(tween.type, tween.time / tween.timeMax), 1.0f);
    const auto unless = [&](TweenParameterBit bit) { return ToInt(tween.parameterBit) & ToInt(bit) ? 0.0f : s; };
    // A moving blend reads the previous shot anew at every step; if that shot is gone, the
    // remembered view stands in.
    const TweenInfoCore from = IsTweenMove() && m_ActiveSubCameraOld ? ValuesOf(*m_ActiveSubCameraOld) : tween.core;
    const TweenInfoCore to = ValuesOf(*m_ActiveSubCamera);
    Apply({.nearClip = Lerp(from.nearClip, to.nearClip, unless(TweenParameterBit::IgnoreNearClip)),
           .farClip = Lerp(from.farClip, to.farClip, unless(TweenParameterBit::IgnoreFarClip)),
           .zoom = Lerp(from.zoom, to.zoom, s),
           .position = Lerp(from.position, to.position, s),
           .at = Lerp(from.at, to.at, s),
           .up = Normalized(Lerp(from.up, to.up, s)),
           .fov = Lerp(from.fov, to.fov, unless(TweenParameterBit::IgnoreFov))});

    const float delta = tween.isUnscaledTime ? TimeManager::unscaledDelta() : TimeManager::delta();
    tween.time = std::min(tween.time + delta, tween.timeMax);
    if (IsTweenMove() && !IsTween()) ReleaseOldSubCamera();
}

void MainCamera::ReleaseOldSubCamera() {
    // After a switch from a shot to itself, the previous one is still in use.
    if (m_ActiveSubCameraOld != m_ActiveSubCamera) SetShotActive(m_ActiveSubCameraOld, false);
    m_ActiveSubCameraOld = nullptr;
}

void MainCamera::Apply(const TweenInfoCore& values) {
    Aim(values);
    m_Camera->SetNearClip(values.nearClip);
    m_Camera->SetFarClip(values.farClip);
    // Position and zoom are kept apart, as they came in, so a blend that starts here does not
    // count the zoom twice.
    m_TweenInfoCoreOld = values;
}

void MainCamera::Aim(const TweenInfoCore& values) {
    transform()->SetPosition(values.position);
    transform()->LookAt(values.at, values.up);
    // LookAt needs the unzoomed position first; then the camera backs off along its line of sight.
    // From (0,0,-10) looking at the origin, a zoom of 2 ends at (0,0,-12).
    transform()->SetPosition(values.position - Normalized(values.at - values.position) * values.zoom);
    m_Camera->SetFieldOfView(values.fov);
}

void MainCamera::SwitchSubCamera(Ref<GameObject> go, float time, TweenType tweenType, TweenParameterBit parameterBit,
                                 bool isUnscaledTime, bool fitToMainCamera) {
    const bool blends = time > 0 && m_ActiveSubCamera;
    // Without a blend, time starts equal to timeMax, so IsTween is false at once and the next
    // update cuts to the shot.
    m_TweenInfo = {m_TweenInfoCoreOld, blends ? 0.0f : time, time, isUnscaledTime, tweenType, parameterBit};
    // IsTweenMove judges the new blend, so m_TweenInfo must be set by now. A moving blend leaves
    // the outgoing shot active, because StepTween still reads it.
    if (!IsTweenMove()) SetShotActive(m_ActiveSubCamera, false);
    ReleaseOldSubCamera();
    m_ActiveSubCameraOld = m_ActiveSubCamera;
    m_ActiveSubCamera = go ? go->GetComponent<SubCamera>() : nullptr;
    if (!go) m_TweenInfo.time = m_TweenInfo.timeMax = 0;
    // Comes after the hiding above, so that switching back to a shot just hidden shows it again.
    SetShotActive(m_ActiveSubCamera, true);
    if (m_ActiveSubCamera && fitToMainCamera) m_ActiveSubCamera->FitToMainCamera(*m_Camera);
}

void MainCamera::PauseSubCamera(bool pause) {
    m_IsPauseSubCamera = pause;
    SetShotActive(m_ActiveSubCamera, !pause);
}

void MainCamera::Clear() {
    m_TweenInfo.time = m_TweenInfo.timeMax = 0;
    m_ActiveSubCamera = m_ActiveSubCameraOld = nullptr;
}

void MainCamera::Boot(int width, int height, int antiAliasing) {
    m_RenderTarget = std::make_shared<RenderTexture>(width, height, 24, antiAliasing);
    m_Camera->SetTargetTexture(m_RenderTarget);
}

void MainCamera::ChangeRenderTexture(int width, int height, int antiAliasing) {
    const RenderTexture* old = m_RenderTarget.get();
    if (old && old->width() == width && old->height() == height && old->antiAliasing() == antiAliasing) return;
    // Lets go of the old texture before the new one is made. Whoever holds the old pointer must
    // fetch renderTarget() again.
    ClearRenderTexture();
    Boot(width, height, antiAliasing);
}

void MainCamera::ClearRenderTexture() {
    m_Camera->SetTargetTexture(nullptr);
    m_RenderTarget.reset();
}

void MainCamera::EnableRenderingDepthTexture(bool isOn) {
    m_IsRenderingDepthTexture = isOn;
    m_Camera->SetKeepsDepth(isOn);
}

void MainCamera::SwitchLensFlare(bool isOn) {
    if (const Ref<FlareLayer> flare = GetLensFlareLayer()) flare->SetEnabled(isOn);
}

Ref<GameObject> MainCamera::CreateDebugCameraObject(std::string_view name) {
    DeleteDebugCamera();
    m_ActiveDebugCameraHandle = GameObjectOrganizer::CreateGameObject("", WorldRoot::instance().gameObject(), {},
                                                                      GameObjectOrganizer::MANAGED_LEVEL::GLOBAL);
    m_ActiveDebugCameraHandle->gameObject()->SetName(std::string(name));
    return m_ActiveDebugCameraHandle->gameObject();
}

void MainCamera::AdoptDebugCamera(Ref<DebugCamera> debugCamera) {
    m_ActiveDebugCamera = debugCamera;
    if (const Ref<SubCamera> shot = debugCamera->subCamera()) shot->FitToMainCamera(*m_Camera);
}

void MainCamera::DeleteDebugCamera() {
    if (!m_ActiveDebugCamera) return;
    // With the debug camera gone, the next update returns to the active sub camera, and an
    // unfinished blend resumes.
    GameObjectOrganizer::RemoveGameObject(std::exchange(m_ActiveDebugCameraHandle, nullptr));
    m_ActiveDebugCamera = nullptr;
}

}  // namespace Fwk
