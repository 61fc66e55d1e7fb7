/*
 * Plays back precomputed shuttle flights and hands the shuttle to the physics when it lands.
 * TakeUp resets the rally, Impact fills m_Orbits and m_CalculateResult, and OnUpdate then advances
 * m_ElapsedTimeFromImpact, from which UpdatePose derives position, rotation, visibility and trail.
 * When that clock reaches landingTime, OnUpdate broadcasts LandedShuttle, which the shuttle also
 * receives itself: RecieveMessage stops the playback and raises m_IsJustOnLand, and the next
 * OnFixedUpdate gives the rigidbody its sliding velocity. Predict, PredictPosition and PullStatus
 * read the same samples, so forecasts agree with the flight that is shown.
 */
#include "app/sports/badsin/badsin_shuttle.h"

#include "app/sound/aisac_controller.h"
#include "app/sports/badsin/badsin_debug_menu.h"
#include "app/sports/badsin/badsin_work.h"
#include "app/sports/badsin/object/badsin_stadium_root.h"
#include "app/sports/badsin/player/badsin_player.h"
#include "app/sports/common/shuttle/badsin_receive_sign.h"
#include "app/sports/common/shuttle/badsin_trail_shaker.h"
#include "app/sports/common/sports_utility.h"
#include "engine/core/promised.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "framework/camera/main_camera.h"
#include "framework/camera/world_root.h"
#include "framework/core/time_manager.h"
#include "framework/effect/effect_component.h"
#include "framework/effect/trail.h"

namespace App::Sports::Badsin {

REGISTER(BadsinShuttle);

namespace {

using Se = SeAlias::Id;

// Both the work and its parameter must be set, since the two are dereferenced here without a test.
const BadsinParameter& Tuning(const Ref<BadsinWork>& work) {
    return *work->parameter;
}

}  // namespace

// The body starts kinematic and without gravity because the flight moves the transform directly;
// ActivePhysics turns both round after landing. Joining the broadcast list is what lets the
// shuttle hear its own LandedShuttle message.
void BadsinShuttle::OnCreate() {
    m_Work = BadsinWork::instance();
    // Inactive children are included because the list is gathered once, and SetVisible and
    // UpdatePose switch only the renderers found here.
    m_Renderers = gameObject()->GetComponentsInChildren<Renderer>(Inactive::Include);
    ClearComputeData();
    MessageSender::AddBroadCastList(gameObject());
    m_Rigid = GetComponent<Rigidbody>();
    if (Promised(m_Rigid, this)) {
        m_Rigid->SetIsKinematic(true);
        m_Rigid->SetUseGravity(false);
    }
    if (BadsinStadiumRoot::isExistInstance()) {
        if (const Ref<GameObject> floor = BadsinStadiumRoot::instance().floorCollision()) {
            if (const Ref<Collider> collider = floor->GetComponent<Collider>()) {
                // The material goes on the floor's collider, not on the shuttle, and the shuttle
                // keeps a pointer to it so that ActivePhysics can change the floor's friction and
                // bounce for each landing. Without a stadium floor it stays null and that step is
                // skipped.
                m_PhysicMaterial = std::make_shared<PhysicsMaterial>();
                collider->SetMaterial(m_PhysicMaterial);
            }
        }
    }
}

void BadsinShuttle::OnDestroy() {
    m_Shadow.Release();
    m_PhysicMaterial = nullptr;
    m_Rigid = nullptr;
}

// The samples are overwritten in place, so m_Orbits keeps its length and stays ready for the next
// computation.
void BadsinShuttle::ClearComputeData() {
    m_ElapsedTimeFromImpact = 0;
    m_CalculateResult = {};
    std::ranges::fill(m_Orbits, BadsinTraceData{});
}

// A smaller rate means a shorter, faster flight, so m_BaseTimeRateMax is the lower limit of the
// rate. With a base of 1, a step of 0.02 and a limit of 0.7, count 5 gives 0.9, while count 20
// would give 0.6 and is held at 0.7.
float BadsinShuttle::GetRallyTimeRate(int rallyCount) const {
    if (rallyCount < 1) return m_BaseTimeRate;
    return std::max(m_BaseTimeRate - m_RallySpeedUpTimeRate * float(rallyCount), m_BaseTimeRateMax);
}

// Shots one to four hold the crowd at 0.1 and the fifth queues the change to rally5Value. From the
// sixth on, the value is first lifted to at least rally5Value, in case it is still below that, and
// then each shot adds to it with valueMax passed as the limit.
void BadsinShuttle::CheckShotCrowd(int rallyCount, bool isSmash) {
    if (!m_Work || !m_Work->crowd) return;
    const BadsinParameter::Crowd& crowd = Tuning(m_Work).crowd;
    Sound::AisacController& control = *m_Work->crowd;
    if (rallyCount >= 6) {
        if (control.currentAisacValue() < crowd.rally5Value) control.ChangeValue(crowd.rally5Value);
        control.AddValue(isSmash ? crowd.addSmashValue : crowd.addNormalValue, crowd.valueMax);
    } else if (rallyCount == 5) {
        control.AddChangeValueQueue(crowd.rally5Value, crowd.rally5Timer);
    } else {
        control.ChangeValue(0.1f);
    }
}

// Each pair of neighbouring samples is tested as a straight segment, so a net crossing between two
// samples is still found. Fewer than two samples make no segment and count as clear.
bool BadsinShuttle::CanThroughOnOrbit(const BadsinComputer::Trace& trace, int count) const {
    if (count <= 1 || trace.size() < 2 || !m_Work) return true;
    for (int i = 1; i < count; ++i) {
        if (m_Work->court().IsHitNet(trace[size_t(i - 1)].position, trace[size_t(i)].position)) return false;
    }
    return true;
}

// The SP smash is tested before the smash, so its own sound wins if a type satisfies both tests.
SeAlias::Id BadsinShuttle::SelectImpactSE(BadsinOrbitType orbitType) {
    if (BadsinConstants::IsSpSmash(orbitType)) return Se::SE_BADSIN_SP_HIT;
    if (BadsinConstants::IsSmash(orbitType)) return Se::SE_BADSIN_SMASH;
    if (orbitType == BadsinOrbitType::Miss) return Se::SE_BADSIN_MISS;
    return Random::Range(0, 2) == 0 ? Se::SE_BADSIN_SHOT1 : Se::SE_BADSIN_SHOT2;
}

void BadsinShuttle::FlyStraight(Vec3 from, Vec3 to, float time) {
    // At least one step avoids dividing by zero below, and the upper bound keeps the steps + 1
    // samples within TraceBufferCount. At 30 steps a second, 0.5 s gives 15 steps and 16 samples.
    const int steps =
        std::clamp(int(std::ceil(time * BadsinComputer::TraceStepOnSecond)), 1, BadsinComputer::TraceBufferCount - 1);
    for (int i = 0; i <= steps; ++i) {
        const Vec3 point = LerpUnclamped(from, to, float(i) / float(steps));
        // The velocity stored here is the displacement over one step, not per second, and the
        // first sample has none.
        m_Orbits[size_t(i)] = {point, i == 0 ? Vec3(0) : point - m_Orbits[size_t(i - 1)].position, false};
    }
    m_CalculateResult.landingPosition = to;
    // The landing time comes from the whole steps, not from the time asked for, so that it matches
    // the last sample: 0.51 s rounds up to 16 steps and lands at about 0.533 s.
    m_CalculateResult.landingTime = float(steps) / BadsinComputer::TraceStepOnSecond;
    m_CalculateResult.validTraceDataCount = steps + 1;
    m_CalculateResult.maxHeight = std::max(from.y, to.y);
    m_CalculateResult.enableHide = false;
}

// Computes the flight first, then tests it against the net, and only after that starts the
// playback, the sounds and the effects. A caller must check the result, since false means that no
// shot was broadcast.
bool BadsinShuttle::Impact(const ImpactSettings& settings) {
    const BadsinOrbitType kind = settings.orbitType;
    // Miss and SP smash flights keep the time they were given. The others use the count before
    // this shot is added, so the first shot after TakeUp flies at the base rate, while the crowd
    // below is already given count 1.
    const float rate =
        kind == BadsinOrbitType::Miss || BadsinConstants::IsSpSmash(kind) ? 1.0f : GetRallyTimeRate(m_RallyCount);
    CheckShotCrowd(++m_RallyCount, BadsinConstants::IsSmash(kind));
    IBadsinOrbitFomula& formula = m_FomulaBundle.Prepare(kind, settings.from, settings.to, rate * settings.time,
                                                         Tuning(m_Work), settings.velocityScale);
    m_CalculateResult = BadsinComputer::ComputeFromTo(m_Orbits, formula, BadsinConstants::GroundHeight);
    // The fallback runs before the net test, so a straight flight is checked against the net like
    // a computed one.
    if (!BadsinOrbitComputeResultExtensions::CanMove(m_CalculateResult))
        FlyStraight(settings.from, settings.to, rate * settings.time);
    if (!settings.isIgnoreNet && !CanThroughOnOrbit(m_Orbits, m_CalculateResult.validTraceDataCount)) return false;

    // This points at a formula obtained from m_FomulaBundle and is read on later frames by
    // UpdatePose, so it has to stay valid for the whole flight.
    m_CurrentFomula = &formula;
    m_Impact = settings;
    // m_Impact holds the time after the speed-up, while m_ImpactOriginal keeps the one the hitter
    // asked for.
    m_Impact.time = rate * settings.time;
    m_ImpactOriginal = settings;
    m_IsTriggeredDisappear = false;
    m_IsJustOnLand = false;
    m_ReceiveSignTaught = false;
    SetVisible(true);
    m_ElapsedTimeFromImpact = 0;
    if (m_Rigid) {
        m_Rigid->SetIsKinematic(true);
        m_Rigid->SetUseGravity(false);
        m_Rigid->SetVelocity(Vec3(0));
    }
    m_OrbitType = kind;
    // Placing the shuttle at the start of the flight comes before the effects because MightPlayHit
    // plays at the current position. It also has to follow the assignment of m_Impact, which
    // UpdatePose reads when it restarts the trail.
    UpdatePose();

    BadsinShotData shot(settings.who, m_CalculateResult);
    MessageSender::Broadcast(shot);
    BadsinUtility::Play(SelectImpactSE(kind));
    MightPlayHit(settings.isBest);
    MightPlayTrail(kind, settings.isFlick, settings.isBest);
    if (effectFallPoint) {
        effectFallPoint->Play(settings.to, settings.fallPointScale);
        const Ref<BadsinPlayer> receiver = m_Work->gameStatus().receiver();
        if (kind == BadsinOrbitType::Miss && receiver && receiver->playerIndex() == 0) {
            EvaluationStartData evaluation(UI::Common::EvaluationType::Miss);
            MessageSender::Broadcast(evaluation);
        }
    }
    if (m_Work->fallPointLocator) m_Work->fallPointLocator->transform()->SetPosition(settings.to);
    return true;
}

// Clearing m_IsJustOnLand cancels a landing that OnFixedUpdate has not handled yet; otherwise the
// held shuttle would be given gravity and a sliding velocity. The speed-up values are read again
// here, so a change to the parameters takes effect from the next rally.
void BadsinShuttle::TakeUp() {
    if (m_Work && m_Work->fallPointLocator) m_Work->fallPointLocator->transform()->SetPosition(Vec3(0));
    if (m_Rigid) {
        m_Rigid->SetVelocity(Vec3(0));
        m_Rigid->SetAngularVelocity(Vec3(0));
        m_Rigid->SetUseGravity(false);
        m_Rigid->SetIsKinematic(true);
    }
    m_IsJustOnLand = false;
    m_RallyCount = 0;
    ClearComputeData();
    const BadsinParameter::OrbitCommonSettings& common = Tuning(m_Work).orbitCommonSettings;
    m_RallySpeedUpTimeRate = common.RallySpeedUpTimeRate;
    m_BaseTimeRateMax = common.BaseTimeRateMax;
    m_BaseTimeRate = common.BaseTimeRate;
    transform()->SetRotation(Quat(1, 0, 0, 0));
}

void BadsinShuttle::Stop() {
    MightStopLanded();
    MightStopHit();
    MightStopTrail();
    if (effectFallPoint) effectFallPoint->Stop();
    if (effectReceiveTiming) effectReceiveTiming->Stop();
    // Moving the clock to the landing time makes isLanded() true and keeps OnUpdate from advancing
    // the flight, without moving the shuttle.
    m_ElapsedTimeFromImpact = m_CalculateResult.landingTime;
}

// m_Visible records the visibility asked for and also governs the shadow. The hiding that
// UpdatePose does during a flight leaves it unchanged.
void BadsinShuttle::SetVisible(bool visible) {
    m_Visible = visible;
    for (const Ref<Renderer>& renderer : m_Renderers) {
        if (renderer) renderer->SetEnabled(visible);
    }
    UpdateShadow();
}

bool BadsinShuttle::isVisible() const {
    return m_Visible;
}

void BadsinShuttle::SetShadow(Ref<Renderer> renderer) {
    m_Shadow.Initialize(renderer, 0, 0);
    m_Shadow.SetPosition(BadsinMath::ToXZ(transform()->position(), ShadowHeight));
}

// The returned reference is to a member buffer that the next call fills again, so a caller that
// needs the samples for longer must copy them. Only the first validationCount entries belong to
// the prediction.
const BadsinComputer::Trace& BadsinShuttle::Predict(float& rootTime, int& validationCount) {
    rootTime = m_ElapsedTimeFromImpact;
    validationCount = BadsinComputer::PullStatusFromTimeBetweenAlive(
        m_Orbits, m_CalculateResult.validTraceDataCount, m_ElapsedTimeFromImpact, m_ReceiveSimulationBuffer);
    return m_ReceiveSimulationBuffer;
}

Vec3 BadsinShuttle::PredictPosition(float time) const {
    return PullStatus(m_ElapsedTimeFromImpact + time).position;
}

BadsinTraceData BadsinShuttle::PullStatus(float timeFromImpact) const {
    // With no flight computed, the shuttle's present place is returned at rest and not hidden, so
    // PredictPosition also works while the shuttle is held.
    if (m_CalculateResult.validTraceDataCount < 1) return {transform()->position(), Vec3(0), false};
    return BadsinComputer::PullStatusFromTime(m_Orbits, m_CalculateResult.validTraceDataCount, timeFromImpact);
}

// Stop has to come first: it ends the landed effect, which MightPlayLanded would otherwise find
// still playing, and in the reverse order it would cut off the new one. SetVisible then brings
// back renderers that the flight had hidden. The physics is left to OnFixedUpdate through the
// flag.
void BadsinShuttle::RecieveMessage(MessageData& message) {
    if (message.id != BadsinMessageId::LandedShuttle) return;
    Stop();
    MightPlayLanded();
    SetVisible(true);
    m_IsJustOnLand = true;
}

// The landing is announced once for a flight, because the clock has then reached landingTime and
// this block is no longer entered until another flight is set.
void BadsinShuttle::OnUpdate() {
    if (BadsinOrbitComputeResultExtensions::CanMove(m_CalculateResult) &&
        m_ElapsedTimeFromImpact < m_CalculateResult.landingTime) {
        m_ElapsedTimeFromImpact += Fwk::TimeManager::delta();
        UpdatePose();
        if (m_ElapsedTimeFromImpact >= m_CalculateResult.landingTime) {
            // A held match keeps the shuttle hanging at its last place in the air.
            if (BadsinDebugMenu::blockGameSequence()) {
                // Taking the step back leaves the clock short of the landing time, so the same
                // test is met again on the next frame, and the landing is announced once the hold
                // is lifted.
                m_ElapsedTimeFromImpact -= Fwk::TimeManager::delta();
                return;
            }
            MessageSender::Broadcast(BadsinMessageId::LandedShuttle);
        }
    }
    UpdateReceiveSign();
    UpdateShadow();
    DebugDrawOrbit();
}

void BadsinShuttle::DebugDrawOrbit() const {
    if (!BadsinDebugMenu::visibleShotOrbit()) return;
    const int count = std::min(m_CalculateResult.validTraceDataCount, int(m_Orbits.size()));
    for (int i = 1; i < count; ++i) BadsinDebug::Line(m_Orbits[size_t(i - 1)].position, m_Orbits[size_t(i)].position);
}

void BadsinShuttle::UpdatePose() {
    if (m_CalculateResult.validTraceDataCount < 1) return;
    const BadsinTraceData state = PullStatus(m_ElapsedTimeFromImpact);
    transform()->SetPosition(state.position);
    if (Length(state.velocity) > BadsinMath::Epsilon) {
        // Looking straight up or down makes VEC3_UP parallel to the view direction and leaves the
        // rotation undefined, so a nearly vertical flight takes the forward axis as its up vector.
        const Vec3 up = std::abs(Normalized(state.velocity).y) > 0.999f ? VEC3_FORWARD : VEC3_UP;
        // The quarter turn about X lays the model's Y axis, instead of its Z axis, along the line
        // of flight.
        transform()->SetRotation(LookRotation(state.velocity, up) * Euler(-90, 0, 0));
    }
    bool hidden = state.isHide;
    if (m_CalculateResult.enableHide) {
        const Vec3 first = BadsinTraceDataExtensions::ToVelocityXZ(m_Orbits[0]);
        // When hiding is enabled, the sample's own flag is replaced by a test against the
        // horizontal direction at the start of the flight. A flight with no horizontal start
        // velocity passes a zero vector.
        hidden = BadsinTraceDataExtensions::IsHide(state, Length(first) > 0 ? Normalized(first) : Vec3(0));
    }
    for (const Ref<Renderer>& renderer : m_Renderers) {
        if (renderer) renderer->SetEnabled(!hidden);
    }
    if (effectReceiveTiming) effectReceiveTiming->SetVisible(!hidden);
    // A hidden stretch stops the trail, and it starts again with the settings in m_Impact once the
    // shuttle reappears.
    if (hidden && m_IsPlayTrail) MightStopTrail();
    if (!hidden && !m_IsPlayTrail) MightPlayTrail(m_Impact.orbitType, m_Impact.isFlick, m_Impact.isBest);
    m_CurrentVelocity = state.velocity;

    if (!m_IsEnableDisappear || !trail) return;
    // The fade starts once in a flight, when the formula's progress reaches the start rate. With a
    // rate of 0.8 and a time of 0.3, it begins at 80 percent progress and is timed over 0.3 s.
    if (m_IsPlayTrail && !m_IsTriggeredDisappear && m_CurrentFomula) {
        const float progress = std::min(1.0f, m_CurrentFomula->GetProgressRate(m_ElapsedTimeFromImpact));
        if (progress >= m_StartDisappearProgressRate) {
            m_IsTriggeredDisappear = true;
            m_DisappearTimer.SetStartTime(m_DisappearTime);
        }
    }
    if (m_IsTriggeredDisappear) {
        m_DisappearTimer.Update();
        // A disappear time of zero or less keeps the full width, so the trail is not stopped
        // below.
        const float width = m_DisappearTime > 0 ? std::max(0.0f, m_DisappearTimer.GetDecTimeRate()) : 1.0f;
        trail->SetWidthScale(width *
                             Tuning(m_Work)
                                 .GetShuttleVisualParameter(m_Impact.orbitType, m_Impact.isFlick, m_Impact.isBest)
                                 .TrailWidthScale);
        if (width <= 0) MightStopTrail();
    }
}

void BadsinShuttle::OnFixedUpdate() {
    if (!m_IsJustOnLand) return;
    // ActivePhysics needs the type of the flight that has just ended to find its settings, so
    // m_OrbitType is reset only afterwards. Max then stands for no flight, and UpdateReceiveSign
    // keeps the sign off for it.
    ActivePhysics(m_OrbitType);
    m_OrbitType = BadsinOrbitType::Max;
    m_IsJustOnLand = false;
}

void BadsinShuttle::ActivePhysics(BadsinOrbitType orbitType) {
    if (!m_Rigid || !m_Work) return;
    const BadsinParameter::OrbitSettings& settings = Tuning(m_Work).FindOrbitSettings(orbitType);
    if (m_PhysicMaterial) {
        m_PhysicMaterial->dynamicFriction = settings.PhysicMaterialFriction;
        m_PhysicMaterial->bounciness = settings.PhysicMaterialBounciness;
    }
    m_Rigid->SetIsKinematic(false);
    m_Rigid->SetUseGravity(true);
    // Drops the vertical part and normalizes the rest; a vertical axis gives zero instead of a
    // division by zero.
    const auto level = [](Vec3 v) {
        v.y = 0;
        return Length(v) > 0 ? Normalized(v) : Vec3(0);
    };
    const Vec3 extra = settings.FrictionOptionalForceOnLanded;
    // FrictionForceOnLanded is a factor on the last flight velocity, and the optional force is
    // added as velocity along the levelled axes. With velocity (0, -4, 6), factor 0.5, extra (0,
    // 1, 2) and a levelled forward of (0, 0, 1), the result is (0, -1, 5). A smash then has its y
    // cleared and slides at (0, 0, 5).
    Vec3 velocity = m_CurrentVelocity * settings.FrictionForceOnLanded + level(transform()->forward()) * extra.z +
                    level(transform()->right()) * extra.x + VEC3_UP * extra.y;
    if (BadsinConstants::IsSmash(orbitType)) velocity.y = 0;
    m_Rigid->SetVelocity(velocity);
}

void BadsinShuttle::ResetReceiveSign() {
    m_LastPlayTimingEffect = TimingEffectType::Disable;
    if (effectReceiveTiming) effectReceiveTiming->Stop();
}

// Shows the timing sign only while the shuttle comes down towards player 0 and is between the
// receiver's lowest height and the top of the flight. With a lowest height of 1.5 and a top of 5,
// a falling shuttle shows it at 4 and loses it at 1.2. A Miss flight gets the smash sign, other
// flights the best one, and a smash gets none.
void BadsinShuttle::UpdateReceiveSign() {
    if (!effectReceiveTiming || !m_Work) return;
    const Ref<BadsinPlayer> receiver = m_Work->gameStatus().receiver();
    if (isLanded() || !receiver || receiver->playerIndex() != 0 || m_OrbitType == BadsinOrbitType::Max) {
        ResetReceiveSign();
        return;
    }
    const BadsinParameter& tuning = Tuning(m_Work);
    const float y = transform()->position().y;
    const float top = m_CalculateResult.maxHeight;
    TimingEffectType type = TimingEffectType::Disable;
    float lowest = 0;
    if (m_CalculateResult.maxHeightTime - m_ElapsedTimeFromImpact <= 0) {
        if (m_OrbitType == BadsinOrbitType::Miss) {
            lowest = tuning.GetTimingEffectMinHeightForSmash(receiver->characterId());
            if (lowest <= y && y <= top) type = TimingEffectType::Smash;
        } else if (!BadsinConstants::IsSmash(m_OrbitType)) {
            lowest = tuning.GetTimingEffectMinHeight(receiver->characterId());
            if (lowest <= y && y <= top) type = TimingEffectType::Best;
        }
    }
    // Play and Stop are called only when the type changes, so the effect is not restarted every
    // frame; colour and scale below follow the shuttle on each update.
    if (type != m_LastPlayTimingEffect) {
        if (type != TimingEffectType::Disable) {
            effectReceiveTiming->Play();
        } else {
            effectReceiveTiming->Stop();
        }
        m_LastPlayTimingEffect = type;
    }
    if (type == TimingEffectType::Disable) return;
    const BadsinParameter::ShuttleVisual& visual = tuning.shuttleVisual;
    const bool best = type == TimingEffectType::Best;
    m_TimingEffectBaseScale = best ? visual.TimingEffectScaleBest : visual.TimingEffectScaleSmash;
    effectReceiveTiming->OverrideColor(best ? visual.TimingEffectColorBest : visual.TimingEffectColorSmash);
    const float r = BadsinMath::Rate(y, lowest, top);
    const float size = (best ? visual.TimingScaleCurve : visual.TimingScaleCurveSmash).Evaluate(r);
    effectReceiveTiming->SetScale(Vec3(size * m_TimingEffectBaseScale));
    // The return is taught as the first sign of either kind shows with the shuttle in view, before the shuttle falls
    // into reach: the first shot to the user may be a chance ball, whose sign is the smash one, and the top of a high
    // shot may lie above the view.
    if (m_ReceiveSignTaught || !IsInView()) return;
    // Impact clears this flag, so the event goes out at most once in a flight. While the shuttle
    // is out of view the flag stays unset and the next update tries again.
    m_ReceiveSignTaught = true;
    const Ref<Fwk::EffectComponent>& ring = effectReceiveTiming->effect();
    SportsUtility::SendTutorialEvent(BadsinConstants::TutorialOnReceiveSign, {ring ? ring->transform() : transform()});
}

bool BadsinShuttle::IsInView() const {
    const Ref<Fwk::MainCamera> main = Fwk::WorldRoot::instance().mainCamera();
    if (!main || !main->camera()) return false;
    const Vec3 viewport = main->camera()->WorldToViewportPoint(transform()->position());
    // The depth test is needed because a point behind the camera can still project inside the 0 to
    // 1 range, as (0.5, 0.5, -2) would. Objects standing in front of the shuttle are not
    // considered.
    return viewport.z > 0 && viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

// The shadow stays at the fixed ShadowHeight under the shuttle; only its scale and alpha depend on
// how high the shuttle is.
void BadsinShuttle::UpdateShadow() {
    if (!m_Shadow.valid() || !m_Work) return;
    m_Shadow.SetEnable(m_Visible);
    if (!m_Visible) return;
    const Vec3 position = transform()->position();
    m_Shadow.SetPosition(BadsinMath::ToXZ(position, ShadowHeight));
    m_Shadow.SetScaleXZ(Tuning(m_Work).CalculateShuttleShadowScale(position.y));
    m_Shadow.SetAlpha(Tuning(m_Work).CalculateShuttleShadowAlpha(position.y));
}

void BadsinShuttle::MightPlayHit(bool isBest) {
    const Ref<Fwk::EffectComponent>& effect = isBest ? effectBestHit : effectHit;
    // An effect that is missing or still playing ends the method here, so the evaluation below is
    // not sent either.
    if (!effect || !effect->isStopped()) return;
    effect->transform()->SetPosition(transform()->position());
    effect->Play();
    const Ref<BadsinPlayer> receiver = m_Work ? m_Work->gameStatus().receiver() : nullptr;
    if (isBest && receiver && receiver->playerIndex() == 0) {
        EvaluationStartData evaluation(UI::Common::EvaluationType::Perfect);
        MessageSender::Broadcast(evaluation);
    }
}

// Restarts the trail with the look for this kind of shot and loads the disappear settings that
// UpdatePose uses. Without a trail nothing is done, so the appended effects do not play and
// m_IsPlayTrail keeps its value.
void BadsinShuttle::MightPlayTrail(BadsinOrbitType orbitType, bool isFlick, bool isBest) {
    if (!trail) return;
    trail->StopImmediate();
    const auto& visual = Tuning(m_Work).GetShuttleVisualParameter(orbitType, isFlick, isBest);
    trail->Play(visual.TrailName, visual.TrailFadeoutTime);
    trail->SetWidthScale(visual.TrailWidthScale);
    trail->SetMinVertexDistance(visual.TrailVertexDistance * 0.1f);
    if (trailShaker) {
        trailShaker->Width = visual.TrailShakeWidth * 0.1f;
        trailShaker->AngularSpeed = visual.TrailShakeAngularSpeed;
        trailShaker->RandomRangeRadius = visual.TrailShakeRandomRadius;
        trailShaker->RandomNumberScale = visual.TrailShakeRandomNumberScale;
        // The shaker is switched off when its settings would not move the trail: no width, no
        // random scale and a radius below 1.
        const bool still = BadsinMath::IsZero(trailShaker->Width) &&
                           BadsinMath::IsZero(trailShaker->RandomNumberScale) && trailShaker->RandomRangeRadius < 1;
        trailShaker->SetEnabled(!still);
    }
    m_IsEnableDisappear = visual.EnableTrailDisappear;
    m_StartDisappearProgressRate = visual.TrailDisappearStartRate;
    m_DisappearTime = visual.TrailDisappearTime;
    Ref<Fwk::EffectComponent> extra;
    // The SP smash is chosen first, so an SP smash that is also a best shot plays only the SP
    // effect.
    if (BadsinConstants::IsSpSmash(orbitType)) {
        extra = effectAppendSp;
    } else if (isBest || BadsinConstants::IsSmash(orbitType)) {
        extra = effectAppendBest;
    }
    if (extra) {
        extra->SetScale(Vec3(visual.TrailAppendEffectScale));
        extra->Play();
    }
    m_IsPlayTrail = true;
}

// The appended effects end together with the trail, since MightPlayTrail starts them together.
void BadsinShuttle::MightStopTrail() {
    if (!trail) return;
    trail->StopImmediate();
    if (effectAppendBest) effectAppendBest->StopImmediate();
    if (effectAppendSp) effectAppendSp->StopImmediate();
    m_IsPlayTrail = false;
}

void BadsinShuttle::MightStopHit() {
    if (effectHit) effectHit->StopImmediate();
    if (effectBestHit) effectBestHit->StopImmediate();
}

void BadsinShuttle::MightPlayLanded() {
    if (!effectLanded || !effectLanded->isStopped()) return;
    effectLanded->SetScale(Vec3(Tuning(m_Work).shuttleVisual.LandedEffectScale));
    effectLanded->transform()->SetPosition(transform()->position());
    effectLanded->Play();
}

void BadsinShuttle::MightStopLanded() {
    if (effectLanded) effectLanded->StopImmediate();
}

}  // namespace App::Sports::Badsin
