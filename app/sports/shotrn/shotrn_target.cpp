/*
 * Runs the life of a pooled target, above all the clay's state machine. Initialize takes a clay to
 * Idle, SetWait reserves it, and Shoot stores the launch values and starts the flight. The flight
 * ends in Hit or Lost, and both lead back to Idle, where scale and marks are reset for the next
 * launch. Visibility and hittability are switched together on these transitions, and one static
 * flag halts the flight of all clays.
 */
#include "app/sports/shotrn/shotrn_target.h"

#include "app/sports/shotrn/shot_util.h"
#include "app/sports/shotrn/shotrn_effect_organizer.h"
#include "engine/render/renderer.h"
#include "framework/core/time_manager.h"
#include "framework/effect/effect_component.h"

namespace App::Sports::Shotrn {

REGISTER(ShotrnTargetBase);
REGISTER(ShotrnClay);
REGISTER(ShotrnClayIconSetting);

bool ShotrnTargetBase::s_EnableMove = true;

namespace {

constexpr float HIT_SECONDS = 0.5f;
/// The share of the flight from which its trail fades.
constexpr float TRAIL_FADE_FROM = 0.7f;
/// A clay flies tipped towards the shooter by this many degrees, so that its painted face shows rather than its edge;
/// it spins about its own axis, which keeps the face turned that way. A flying robot flies upright.
constexpr float CLAY_TILT = -70.0f;

}  // namespace

void ShotrnTargetBase::Initialize(Ref<ShotrnEffectOrganizer> effectOrganizer, int score, TargetType targetType,
                                  float hitRadius) {
    m_EffectOrganizer = std::move(effectOrganizer);
    m_Score = score;
    m_TargetType = targetType;
    m_HitRadius = hitRadius;
    SetupMeshRenderer();
    OnInitialize();
}

void ShotrnTargetBase::SetupMeshRenderer() {
    m_MeshRendererArray = gameObject()->GetComponentsInChildren<Renderer>(Inactive::Include);
}

void ShotrnTargetBase::Activate() {
    m_EnableHit = true;
    m_IsActivate = true;
    gameObject()->SetActive(true);
    for (const Ref<Renderer>& renderer : m_MeshRendererArray) {
        if (renderer) renderer->SetEnabled(true);
    }
}

void ShotrnTargetBase::DeActivate() {
    m_EnableHit = false;
    m_IsActivate = false;
    gameObject()->SetActive(false);
}

void ShotrnTargetBase::Hide() {
    for (const Ref<Renderer>& renderer : m_MeshRendererArray) {
        if (renderer) renderer->SetEnabled(false);
    }
    m_EnableHit = false;
}

void ShotrnClay::OnCreate() {
    ShotrnTargetBase::OnCreate();
    ADD_STATES(m_StateMachine, (DeInitialize, Enter), (Idle, Enter), (ShootWait, Enter), (Fly, Enter, Update, Exit),
               (Hit, Enter, Update, Exit), (Lost, Enter), (Debug, Enter));
    m_StateMachine.ChangeState(State::DeInitialize);
    // The scale at creation is what each return to Idle restores, so AddScale never carries over
    // into a later launch.
    m_OriginScale = transform()->localScale();
}

void ShotrnClay::OnUpdate() {
    m_StateMachine.Update();
    m_StateName = EnumName(m_StateMachine.currentState());
}

bool ShotrnClay::Shoot(const ShotrnClayShotParameter& shotParameter, Vec3 initialPosition, float baseHorizontalAngle,
                       float offsetTime) {
    // A refused call changes nothing. The launch values below are stored before the change to Fly,
    // since the flight reads them from its first update.
    if (!Is(State::ShootWait)) return false;
    m_Time = 0;
    m_BaseHorizontalAngle = baseHorizontalAngle;
    m_ShotPos = initialPosition;
    m_ShotParameter = shotParameter;
    m_OffsetTime = offsetTime;
    transform()->SetPosition(initialPosition);
    transform()->SetRotation(Euler(m_TargetType == TargetType::Flitvane ? 0 : CLAY_TILT, 180, 0));
    m_StateMachine.ChangeState(State::Fly);
    return true;
}

void ShotrnClay::Hit() {
    // A clay already broken or lost ignores further hits, so its presentation can't start twice.
    if (Is(State::Fly)) m_StateMachine.ChangeState(State::Hit);
}

void ShotrnClay::SetWait() {
    if (Is(State::Idle)) m_StateMachine.ChangeState(State::ShootWait);
}

void ShotrnClay::SetIdle() {
    if (Is(State::ShootWait)) m_StateMachine.ChangeState(State::Idle);
}

void ShotrnClay::AddScale(float scale) {
    transform()->SetLocalScale(transform()->localScale() + Vec3(scale));
}

void ShotrnClay::ResetScale() {
    transform()->SetLocalScale(m_OriginScale);
}

void ShotrnClay::Switch() {
    m_EnableHit = false;
    m_IsActivate = false;
    gameObject()->SetActive(false);
}

// The mark lasts through the Hit and Lost states and is cleared only here, so the next launch
// starts unmarked.
void ShotrnClay::StateIdleEnter() {
    Switch();
    ResetScale();
    m_IsMarkable = false;
    m_IsMarked = false;
}

void ShotrnClay::StateFlyEnter() {
    Activate();
    m_ColliderGuard = true;
    m_IsMarkable = true;
    m_FlyTime = 0;
    if (!m_EffectOrganizer) return;
    m_TrailHandle = m_EffectOrganizer->GetIdleTrail();
    if (m_TrailHandle) m_TrailHandle->Play(transform());
}

void ShotrnClay::StateFlyUpdate() {
    if (!enableMove()) return;
    const ShotrnClayShotParameter& shot = m_ShotParameter;
    // The flight runs for endTime plus the offset. With 2 and 0.5 the total is 2.5: the trail
    // starts to fade at 1.75, where the rate is 0.7, and is half faded at a rate of 0.85.
    const float total = shot.endTime + m_OffsetTime;
    const float rate = total > 0 ? m_Time / total : 1.0f;
    if (rate >= TRAIL_FADE_FROM && m_TrailHandle)
        m_TrailHandle->FadeOutUpdate((rate - TRAIL_FADE_FROM) / (1 - TRAIL_FADE_FROM));
    // Counts plain tick time, without the speed and pace that scale m_Time. Leaving Fly resets
    // only m_Time, so the fly time can still be read after a hit.
    m_FlyTime += Fwk::TimeManager::delta();
    if (m_Time >= total) {
        m_StateMachine.ChangeState(State::Lost);
        return;
    }
    // From endTime on the clay can no longer be hit, though it flies on through the offset. The
    // guard makes this switch happen once a flight.
    if (m_Time >= shot.endTime && m_ColliderGuard) {
        m_ColliderGuard = false;
        m_EnableHit = false;
    }
    // Worked out afresh from the launch point on each update, so position errors don't add up.
    const Vec3 position = ShotUtil::CalculateObliqueProjectionByTime(m_ShotPos, shot.v0, shot.verticalAngle,
                                                                     shot.horizontalAngle + m_BaseHorizontalAngle,
                                                                     shot.gravityScale, m_Time) +
                          ShotUtil::AddCurve(shot.direction, shot.curveChangeRateAnimationCurve, shot.curve, rate);
    transform()->SetPosition(position);
    // The clay spins about its own axis as it flies.
    transform()->Rotate({0, 720 * Fwk::TimeManager::delta(), 0});
    // The lower limit keeps the flight moving where the curve falls to zero. A pace of 0.5 at
    // speed 2 advances m_Time by 0.02 in a 0.02 s tick.
    const float pace = std::clamp(shot.accelerationAnimationCurve.Evaluate(rate), 0.1f, 1.0f);
    m_Time += pace * Fwk::TimeManager::delta() * shot.speed;
}

void ShotrnClay::StateFlyExit() {
    m_IsMarkable = false;
    m_Time = 0;
    if (m_TrailHandle) std::exchange(m_TrailHandle, {})->Stop();
}

void ShotrnClay::StateHitEnter() {
    Hide();
    m_HitTimingTimer.SetStartTime(HIT_SECONDS);
    if (!m_EffectOrganizer) return;
    if (const Ref<Fwk::EffectComponent> effect = m_EffectOrganizer->GetIdleClayHitEffect(m_TargetType)) {
        effect->transform()->SetPosition(transform()->position());
        effect->Play();
    }
}

void ShotrnClay::StateHitUpdate() {
    if (m_HitTimingTimer.IsTimeOut()) {
        m_StateMachine.ChangeState(State::Idle);
        return;
    }
    m_HitTimingTimer.Update();
}

void ShotrnClay::StateLostEnter() {
    // The listener hears of the loss before Idle clears the mark and the scale.
    m_OnLost(this);
    m_StateMachine.ChangeState(State::Idle);
}

}  // namespace App::Sports::Shotrn
