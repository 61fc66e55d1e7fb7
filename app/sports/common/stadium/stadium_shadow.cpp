/*
 * Fades the gamma, the athlete's shadow and a light as the user's athlete goes in and out of the
 * shade, and separately switches a shader value with the main camera's animator. The trigger
 * callbacks only change a count of volumes. OnUpdate compares that count with the last tick's,
 * starts the fades when it leaves or reaches zero, and applies each value that moved. SetExitParam
 * puts everything in its sunlit state, both at creation and at destruction.
 */
#include "app/sports/common/stadium/stadium_shadow.h"

#include "app/general/app_result_view_camera.h"
#include "app/sports/common/character/character_shadow.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "framework/core/time_manager.h"

namespace App::Sports {
namespace {

constexpr std::string_view USER_PLAYER_NAME = "Player00";
constexpr std::string_view ANTI_SHADOW_KEY = "_AntiShadowON";

}  // namespace

REGISTER(StadiumShadowCollision);
REGISTER(StadiumShadowCollisionOrganizer);
REGISTER(StadiumShadowShaderOrganizer);

void StadiumShadowCollisionOrganizer::Transition::Start(float target) {
    isRunning = true;
    elapsed = 0;
    // Starts from the present value, so a fade that is reversed halfway does not jump. It still
    // takes the full time.
    start = now;
    end = target;
}

void StadiumShadowCollisionOrganizer::Transition::Jump(float value) {
    // Step returns false after this, so the caller must apply the value itself, as SetExitParam
    // does.
    isRunning = false;
    now = value;
}

bool StadiumShadowCollisionOrganizer::Transition::Step(float seconds) {
    if (!isRunning) return false;
    elapsed += seconds;
    isRunning = elapsed < interpolationTime;
    // The last step lands exactly on `end` and still returns true, so the final value is applied.
    // From 0 to 1 in 0.5 seconds, steps of 0.2 give 0.4, 0.8 and 1.
    now = isRunning ? Lerp(start, end, elapsed / interpolationTime) : end;
    return true;
}

void StadiumShadowCollisionOrganizer::OnCreate() {
    // An organizer that is created disabled skips the singleton's set-up.
    if (enabled()) SingletonBehaviour::OnCreate();
}

void StadiumShadowCollisionOrganizer::OnCreateSingleton() {
    for (const Ref<StadiumShadowCollision>& zone : m_Collisions) {
        zone->onEnter = Bind(this, [this](Ref<Collider> other) { m_StayCount += IsUser(*other); });
        // Held at zero, because an exit can arrive after SetExitParam has already cleared the
        // count.
        zone->onExit =
            Bind(this, [this](Ref<Collider> other) { m_StayCount = std::max(m_StayCount - IsUser(*other), 0); });
        // Finds the athlete again if the count was cleared while they stood in the volume. It sets
        // 1 and does not add, so repeated calls cannot inflate the count.
        zone->onStay = Bind(this, [this](Ref<Collider> other) {
            if (IsUser(*other) && m_StayCount == 0) m_StayCount = 1;
        });
    }
    SetExitParam();
}

void StadiumShadowCollisionOrganizer::SetExitParam() {
    // Both counts are cleared together, so the next update sees no change and starts no fade.
    m_StayCount = m_StayCountOld = 0;
    m_Gamma.Jump(m_Gamma.min);
    m_Shadow.Jump(m_Shadow.min);
    // The light runs the other way from the other two: its maximum belongs to the sun.
    m_Intensity.Jump(m_Intensity.max);
    AppResultViewCamera::SetGamma(m_Gamma.now);
    ApplyShadow();
    ApplyIntensity();
}

void StadiumShadowCollisionOrganizer::OnUpdate() {
    // Only the crossing of zero matters. Stepping from one volume into an overlapping one takes
    // the count from 1 to 2 and back to 1, and starts nothing.
    if (m_StayCountOld == 0 && m_StayCount > 0) {
        OnEnterGamma();
        OnEnterShadow();
        OnEnterIntensity();
    } else if (m_StayCountOld > 0 && m_StayCount == 0) {
        OnExitGamma();
        OnExitShadow();
        OnExitIntensity();
    }
    const float delta = Fwk::TimeManager::delta();
    if (m_Gamma.Step(delta)) AppResultViewCamera::SetGamma(m_Gamma.now);
    if (m_Shadow.Step(delta)) ApplyShadow();
    if (m_Intensity.Step(delta)) ApplyIntensity();
    m_StayCountOld = m_StayCount;
}

bool StadiumShadowCollisionOrganizer::IsUser(const Collider& collider) {
    // The collider must sit on a direct child of the player's object, as only the parent's name is
    // tested.
    const Ref<Transform> player = collider.transform()->parent();
    if (!player || !player->gameObject()->name().starts_with(USER_PLAYER_NAME)) return false;
    // Looked up until it is found and then kept. Before that, ApplyShadow does nothing.
    if (!m_CharacterShadow) m_CharacterShadow = player->GetComponentInChildren<CharacterShadow>();
    return true;
}

void StadiumShadowCollisionOrganizer::ApplyShadow() const {
    if (m_CharacterShadow) m_CharacterShadow->SetAlpha(m_Shadow.now);
}

void StadiumShadowCollisionOrganizer::ApplyIntensity() const {
    if (m_ReflectionProbe) m_ReflectionProbe->SetIntensity(m_Intensity.now);
}

void StadiumShadowShaderOrganizer::OnCreate() {
    if (const Ref<Camera> camera = Camera::Main()) m_MainCameraAnimator = camera->GetComponent<Animator>();
    // Taken as the starting state, so the shader value is first written when the animator changes,
    // not on the first update.
    m_EnabledOld = isCameraAnimated();
    m_MeshRenderes = gameObject()->GetComponentsInChildren<MeshRenderer>();
}

void StadiumShadowShaderOrganizer::OnUpdate() {
    const bool isAnimated = isCameraAnimated();
    // `exchange` stores the new state and returns the old one, so the meshes are written only on a
    // change.
    if (std::exchange(m_EnabledOld, isAnimated) != isAnimated) SetAntiShadow(!isAnimated);
}

bool StadiumShadowShaderOrganizer::isCameraAnimated() const {
    return m_MainCameraAnimator && m_MainCameraAnimator->enabled();
}

void StadiumShadowShaderOrganizer::SetAntiShadow(bool isOn) {
    for (const Ref<MeshRenderer>& renderer : m_MeshRenderes) {
        if (renderer) renderer->overrides().SetFloat(ANTI_SHADOW_KEY, isOn ? 1 : 0);
    }
}

void StadiumShadowShaderOrganizer::ChangeShaderAntiShadowFlag(const GameObject& targetObject, float value) {
    // Searches afresh on each call and includes inactive objects, unlike SetAntiShadow, which uses
    // the list made at creation.
    for (const Ref<Renderer>& renderer : targetObject.GetComponentsInChildren<Renderer>(Inactive::Include)) {
        renderer->overrides().SetFloat(ANTI_SHADOW_KEY, value);
    }
}

}  // namespace App::Sports
