// The badminton player's special moves: the jump smash of a chance ball, the charged special smash with its hit
// stop, the boost dash that slows the world, and the gauges, effects and signs that go with them.

#include "app/general/camera/post_effect.h"
#include "app/sports/badsin/badsin_debug_menu.h"
#include "app/sports/badsin/badsin_parameter.h"
#include "app/sports/badsin/camera/badsin_camera.h"
#include "app/sports/badsin/object/badsin_signs.h"
#include "app/sports/badsin/player/badsin_player.h"
#include "app/sports/common/effect/effect_parameter.h"
#include "app/sports/common/sports_information.h"
#include "engine/core/promised.h"
#include "framework/core/time_manager.h"
#include "framework/effect/effect_component.h"
#include "framework/effect/trail.h"
#include "framework/ui_system/ui_organizer.h"

namespace App::Sports::Badsin {

using Status = BadsinPlayerStatus;
using Range = BadsinReceiveRange;
using Voice = VoiceAlias::Id;
using Se = SeAlias::Id;
using namespace AnimationStateName;

namespace {

float HitTime(CharacterAlias::Id who, int hash, const BadsinParameter& parameter) {
    return BadsinPlayerAnimationPresetData::GetTiming(who, hash, parameter).ToHitTime();
}

}  // namespace

// The whole lead a jump smash needs: the take-off, the climb and the swing up to its hit. With
// 0.2, 0.5 and 0.3 s that is 1.0 s. CanSmash and CanSmashOnTime test against this sum, and
// StateJumpEnter takes it apart again, so the three have to agree on its parts.
float BadsinPlayer::CalculateJumpSmashTimeRequired() const {
    return HitTime(characterId(), JAMP_UP, *m_Parameter) + HitTime(characterId(), JAMP_SMASH, *m_Parameter) +
           m_Parameter->GetJumpTimeOnMaxHeight(characterId());
}

// Solves h = g * t * t / 2 for g, so that the top is reached at exactly the given time: 1.25 m in
// 0.5 s gives 10. The time must not be zero.
float BadsinPlayer::CalculateJumpGravity(float maxHeight, float timeToMaxHeight) {
    return 2 * maxHeight / (timeToMaxHeight * timeToMaxHeight);
}

// The speed that just reaches maxHeight under this gravity: 1.25 m at 10 gives 5, and 5 / 10 is
// the 0.5 s that the gravity was made for.
float BadsinPlayer::CalculateJumpInitialSpeed(float maxHeight, float gravity) {
    return std::sqrt(2 * maxHeight * gravity);
}

Vec3 BadsinPlayer::CalculateJumpPosition(float gravity, float initialSpeed, float timeFromStart) const {
    Vec3 position = m_InitialJumpPosition + BadsinMath::ToXZ(m_InitialJumpVelocity, 0) * timeFromStart;
    // The height is measured from the floor, whatever y the start position holds. With speed 5 and
    // gravity 10, 0.5 s gives 2.5 - 1.25 = 1.25, the top; after that it falls and may go below
    // zero, which CommonUpdateOnJumpSmash takes as the landing.
    position.y = initialSpeed * timeFromStart - gravity * timeFromStart * timeFromStart / 2;
    return position;
}

// The time from impact at which a smash would meet the shuttle from where the player stands,
// without any walk. The time is zero on false, and a shuttle that is not on a Miss orbit gives
// false.
bool BadsinPlayer::TryGetSmashTime(float& time) {
    time = 0;
    if (!m_Work->shuttle || shuttle().orbitType() != BadsinOrbitType::Miss) return false;
    float rootTime = 0;
    int count = 0;
    const BadsinComputer::Trace& samples = shuttle().Predict(rootTime, count);
    BadsinReceiveSimulateResult result;
    if (!TryGetSmashTiming(result, rootTime, samples, count, true)) return false;
    time = result.meetingTimeFromImpact;
    return true;
}

bool BadsinPlayer::CanSmashOnTime(float timeFromImpact) const {
    if (!m_Work->shuttle) return false;
    const float slack = timeFromImpact - CalculateJumpSmashTimeRequired() - shuttle().elapsedTimeFromImpact();
    return slack >= 0 && slack <= m_Parameter->player.SmashReceivableInterval;
}

// Tests one predicted point for a smash: the player has to get to its stance and through the jump
// before the shuttle arrives, and the shuttle has to be at or above the racket point and within
// the smash radius. When the approach is ignored, the stance is the present position and the walk
// costs nothing.
bool BadsinPlayer::CanSmash(BadsinReceiveSimulateResult& result, Vec3 predictPosition, float rootTime,
                            float predictTime, bool ignoreApproach) const {
    const auto* range = m_Parameter->GetReceiveRangeSettings(characterId(), Range::Smash);
    const float r = range ? BadsinMath::ToMeter(range->radius) : 0;
    const Vec3 position = transform()->position();
    float required = 0;
    Vec3 stance = position;
    if (!ignoreApproach) {
        stance = BadsinMath::ToXZ(CalculatePositionOnShot(predictPosition, BadsinShotVariation::Smash), 0);
        const Vec3 away = stance - position;
        // The stance moved back towards the player by the smash radius. It is this nearer point
        // that has to lie in the movable area, while the walking time below is reckoned to the
        // full stance.
        const Vec3 nearest = stance - r * (Length(away) > 0 ? Normalized(away) : Vec3(0));
        if (!court().InboundsMovableArea(nearest, IsMirror())) return false;
        required = CalculateMoveTimeRequired(position, stance);
    }
    if (!(predictTime > required + CalculateJumpSmashTimeRequired())) return false;
    const Vec3 h = stance + CalculateRacketHitPointLocal(BadsinShotVariation::Smash);
    if (!(predictPosition.y >= h.y && BadsinMath::ContainCircle(h, r, predictPosition))) return false;
    // The destination here is the place to stand, whereas NewFindReceivablePosition stores the
    // shuttle's point for its other strokes. StateJumpEnter therefore asks the shuttle for the
    // meeting point instead of using this one.
    result = {rootTime + predictTime, BadsinShotVariation::Smash, stance, -1};
    return true;
}

// Walks back from the end of the flight to the last place where the shuttle sinks through the
// smash height, and tries the smash there. For a height of 2.5 and samples 3.0, 2.7, 2.4, 1.0 it
// settles on 2.7. The result may already be filled when false comes back, so it counts only on
// true.
bool BadsinPlayer::TryGetSmashTiming(BadsinReceiveSimulateResult& result, float rootTime,
                                     const BadsinComputer::Trace& predicts, int validationCount, bool ignoreApproach) {
    const float k = (transform()->position() + CalculateRacketHitPointLocal(BadsinShotVariation::Smash)).y;
    if (validationCount < 2) return false;
    float prev = predicts[size_t(validationCount - 1)].position.y;
    for (int j = validationCount - 2; j >= 0; --j) {
        const Vec3 p = predicts[size_t(j)].position;
        const bool ok = CanSmash(result, p, rootTime, float(j) / BadsinComputer::TraceStepOnSecond, ignoreApproach);
        if (k > prev && ok) return true;
        prev = p.y;
        // The sample just passed is at or above the smash height, so the last descent lies behind;
        // if it did not allow a smash, earlier points are not tried.
        if (k <= prev) return false;
    }
    return false;
}

// Looks for a smash alone: any orbit but Miss gives false, as does ignoreSmash. The other strokes
// are found by NewFindReceivablePosition.
bool BadsinPlayer::FindReceivablePosition(BadsinReceiveSimulateResult& result, bool ignoreApproach, bool ignoreSmash) {
    result = {};
    if (!m_Work->shuttle) return false;
    float rootTime = 0;
    int count = 0;
    const BadsinComputer::Trace& samples = shuttle().Predict(rootTime, count);
    if (count <= 0 || shuttle().orbitType() != BadsinOrbitType::Miss || ignoreSmash) return false;
    return TryGetSmashTiming(result, rootTime, samples, count, ignoreApproach);
}

BadsinOrbitType BadsinPlayer::DecideSmashType() const {
    return canUseSpSmash() ? BadsinConstants::GetSpSmashType(characterId()) : BadsinOrbitType::Smash;
}

// Shapes the jump so that the smash's hit falls on the planned meeting. The top of the arc is the
// place from which the racket reaches the shuttle; gravity, speed and sideways drift are then
// worked out from that height and the time left.
void BadsinPlayer::StateJumpEnter() {
    const float left = m_Receive.meetingTimeFromImpact - shuttle().elapsedTimeFromImpact();
    const Vec3 meeting = shuttle().PullStatus(m_Receive.meetingTimeFromImpact).position;
    const Vec3 top = CalculatePositionOnShot(meeting, BadsinShotVariation::Smash, true);
    // The climb gets what remains after the take-off and the swing: 1.1 s left, less 0.2 and 0.3,
    // gives 0.6 s. The floor of 0.05 s keeps the divisions by the climb time away from zero and
    // below.
    const float rise =
        std::max(left - (CalculateJumpSmashTimeRequired() - m_Parameter->GetJumpTimeOnMaxHeight(characterId())), 0.05f);
    const float height = std::max(top.y, 0.0f);
    m_Gravity = CalculateJumpGravity(height, rise);
    m_InitialJumpSpeed = CalculateJumpInitialSpeed(height, m_Gravity);
    const Vec3 flat = BadsinMath::ToXZ(top - transform()->position(), 0);
    // An even level speed that brings the player over the spot at the top of the climb: 1.2 m in
    // 0.6 s is 2 m/s.
    m_InitialJumpVelocity = (Length(flat) > 0 ? Normalized(flat) * (Length(flat) / rise) : Vec3(0));
    m_InitialJumpVelocity.y = m_InitialJumpSpeed;
    m_InitialJumpPosition = BadsinMath::ToXZ(transform()->position(), 0);
    ChangeAnimation(JAMP_UP);
    m_JumpWaitInterval = HitTime(characterId(), JAMP_UP, *m_Parameter);
    m_JumpMaxHeightDestinationTime = rise;
    m_JumpTime = 0;
    // Runs from now, through take-off, climb and swing, so the hit comes after the top and not at
    // it.
    m_LeftReceiveTime = left;
    m_NextReceiveType = DecideSmashType();
    // While this flag stands, OnReceiveRequest turns further requests away; StatePostSmashExit
    // lifts it.
    m_StatusBit.Set(Status::Smash);
}

void BadsinPlayer::StateJumpUpdate() {
    if (m_JumpWaitInterval > 0) {
        m_JumpWaitInterval -= GetFinalDeltaTime();
        // The player leaves the floor only when the take-off has played up to its hit time. The
        // flag is set before the common update, so the arc starts in this same frame.
        if (m_JumpWaitInterval <= 0) m_StatusBit.Set(Status::Jump);
    }
    CommonUpdateOnJumpSmash();
    if (HasJustFinishedLastPlayAnimation() && m_LastPlayAnimatorStateHash == JAMP_UP) ChangeAnimation(JAMP_UP_LOOP);
    if (m_JumpTime >= m_JumpMaxHeightDestinationTime)
        m_State.ChangeState(BadsinConstants::IsSpSmash(m_NextReceiveType) ? State::PreSmash : State::Smash);
}

// The swing starts as the climb ends. In the example of 1.1 s, 0.2 + 0.6 has passed, and the 0.3 s
// to the swing's hit are what m_LeftReceiveTime still holds.
void BadsinPlayer::StateJumpExit() {
    PlaySmashVoice();
    ChangeAnimation(JAMP_SMASH);
}

// Moves the player along the arc and makes the hit when its time comes. Jump, PreSmash, Smash and
// PostSmash each call it once per update, so the flight goes on unbroken across the state changes.
void BadsinPlayer::CommonUpdateOnJumpSmash() {
    if (m_StatusBit.Test(Status::Jump)) {
        m_JumpTime += GetFinalDeltaTime();
        Vec3 position = CalculateJumpPosition(m_Gravity, m_InitialJumpVelocity.y, m_JumpTime);
        // Below the floor the arc is over: clearing Jump stops the movement, and
        // StatePostSmashUpdate waits for that and for the end of the landing animation.
        if (position.y < 0) {
            m_StatusBit.Reset(Status::Jump);
            ChangeAnimation(JAMP_LANDING);
            position.y = 0;
        }
        // After the hit the drift stops, and the player comes straight down over the spot where
        // the shuttle was struck.
        if (m_StatusBit.Test(Status::Received)) {
            position.x = m_OnReceivedJumpPosition.x;
            position.z = m_OnReceivedJumpPosition.z;
        }
        // The clamp is meant for the level position alone, so its y is masked out and the jump's
        // own height is put back.
        transform()->SetPosition(court().ClampPositionByMovableArea(position, IsMirror()) * Vec3(1, 0, 1) +
                                 Vec3(0, position.y, 0));
    }
    if (!m_StatusBit.Test(Status::Received) && MightReceive(m_NextReceiveType, m_ReceivedRange == Range::Best, true)) {
        m_StatusBit.Set(Status::Received);
        m_OnReceivedJumpPosition = transform()->position();
    }
}

// Puts the player at the top of a jump at once, with the shuttle at the racket, for a special
// smash that has no climb. It leaves the same members that StateJumpEnter and StateJumpUpdate
// would have left, since the later states read them.
void BadsinPlayer::StateSkippedJumpEnter() {
    const bool mirror = !isPositiveOnCourt();
    const Vec3 at = shuttle().transform()->position();
    const Vec3 d = m_Receive.destination;
    const auto along = [](Vec3 from, Vec3 direction) { return from + direction * 0.5f; };
    Vec3 spot{0};
    const Vec3 flight = shuttle().transform()->up() * -1.0f;
    const Vec3 toward = Length(BadsinMath::ToXZ(flight, 0)) > 0 ? Normalized(BadsinMath::ToXZ(flight, 0)) : Vec3(0);
    // Three lines are tried against the front line: along the shuttle's flight, then straight in
    // depth from the destination's x, then from the court's origin towards the destination. If all
    // fail, the spot is the origin.
    if (!court().IsMissShotFrontLineIntersection(spot, at, along(at, toward), mirror)) {
        const Vec3 zOnly = d.z != 0 ? Vec3(0, 0, BadsinMath::Sign(d.z)) : Vec3(0);
        if (!court().IsMissShotFrontLineIntersection(spot, {d.x, d.y, 0}, along({d.x, d.y, 0}, zOnly), mirror)) {
            const Vec3 yz{0, d.y, d.z};
            if (!court().IsMissShotFrontLineIntersection(
                    spot, Vec3(0), along(Vec3(0), Length(yz) > 0 ? Normalized(yz) : Vec3(0)), mirror))
                spot = Vec3(0);
        }
    }
    const auto* range = m_Parameter->GetReceiveRangeSettings(characterId(), Range::Smash);
    // The small floor keeps gravity and speed above zero when the settings give no height.
    const float height = std::max(range ? BadsinMath::ToMeter(range->offset.y) : 0.0f, 0.01f);
    const float t = m_Parameter->GetForceJumpTimeOnMaxHeight(characterId());
    m_Gravity = CalculateJumpGravity(height, t);
    m_InitialJumpSpeed = CalculateJumpInitialSpeed(height, m_Gravity);
    m_InitialJumpVelocity = {0, m_InitialJumpSpeed, 0};
    m_InitialJumpPosition = {spot.x, 0, spot.z};
    m_JumpWaitInterval = HitTime(characterId(), JAMP_UP, *m_Parameter);
    m_JumpMaxHeightDestinationTime = t;
    // The arc's clock starts at its top, so the next common update goes on from there with the
    // fall; it would start again from the floor if this were zero.
    m_JumpTime = t;
    m_NextReceiveType = DecideSmashType();
    m_StatusBit.Set(Status::Smash);
    // Set by hand because StateJumpUpdate, which sets it after the take-off, is passed over.
    m_StatusBit.Set(Status::Jump);
    transform()->SetPosition({spot.x, height, spot.z});
    // The shuttle is placed where the racket will be and then stopped, so it waits there for the
    // hit, whose start point is read from its transform.
    shuttle().transform()->SetPosition(Vec3(spot.x, height, spot.z) +
                                       CalculateRacketHitPointLocal(BadsinShotVariation::Smash, true));
    shuttle().Stop();
}

void BadsinPlayer::StateSkippedJumpUpdate() {
    m_State.ChangeState(BadsinConstants::IsSpSmash(m_NextReceiveType) ? State::PreSmash : State::Smash);
}

void BadsinPlayer::StateSkippedJumpExit() {
    ChangeAnimation(JAMP_SMASH);
    // Just above zero, so that MightReceive first takes a countdown step and hits on a later call.
    // While the frame time is zero the value stays above zero and the shuttle is not struck; a
    // plain zero would hit on the first call.
    m_LeftReceiveTime = 0.00001f;
}

// Holds more than the head: the base animation speed drops to zero as well. Letting go restores a
// speed of 1, not whatever was set before.
void BadsinPlayer::SetFreezeHead(bool isFreeze) {
    if (neckController()) neckController()->SetEnable(!isFreeze);
    if (isFreeze && facialController()) facialController()->Rewind();
    m_BaseAnimationSpeed = isFreeze ? 0 : 1;
}

// Opens the special smash with a hit stop and a camera move of the same length. What is frozen or
// locked here is released in StatePreSmashExit, so the two have to be changed together.
void BadsinPlayer::StatePreSmashEnter() {
    PlaySEAll(ToInt(Se::SE_BADSIN_SP_START));
    PlayVoiceAll(Voice::SPACTION2);
    if (m_EffectSmash) m_EffectSmash->Play();
    if (m_EffectChargedSp) m_EffectChargedSp->StopImmediate();
    SetFreezeHead(true);
    const float time = m_Parameter->cameraSmashEnd.InterpolateTime;
    MessageSender::Broadcast(HitStopData(time));
    if (const Ref<BadsinCameraOrganizer> cameras = m_Work->cameraOrganizer()) {
        const bool user = isPositiveOnCourt();
        cameras->Change(user ? BadsinCameraType::SmashPlayerStart : BadsinCameraType::SmashRivalStart);
        cameras->ChangeUnscaledTime(user ? BadsinCameraType::SmashPlayerEnd : BadsinCameraType::SmashRivalEnd, time);
    }
    StopChargeImmediate();
    // Makes ChargeUpdate take its stopping branch for as long as the state lasts, even if the
    // button is still held; that also clears what StopChargeImmediate leaves behind.
    m_StatusBit.Set(Status::ChargeLock);
}

void BadsinPlayer::StatePreSmashUpdate() {
    // The game's time stands still during the hit stop, so the effect is moved on by hand with
    // unscaled time.
    if (m_EffectSmash) m_EffectSmash->Simulate(Fwk::TimeManager::unscaledDelta());
    if (BadsinDebugMenu::blockGameSequence()) return;
    CommonUpdateOnJumpSmash();
    // Time that runs again is the sign that the hit stop is over.
    if (Fwk::TimeManager::delta() > 0) m_State.ChangeState(State::Smash);
}

void BadsinPlayer::StatePreSmashExit() {
    if (const Ref<BadsinCameraOrganizer> cameras = m_Work->cameraOrganizer()) cameras->Change(BadsinCameraType::Play);
    SetFreezeHead(false);
    MessageSender::Broadcast(BadsinMessageId::HitStopEnd);
    if (m_EffectSmash) m_EffectSmash->Stop();
    m_StatusBit.Reset(Status::ChargeLock);
}

// The swing goes on until the common update has made the hit, and only then does the fall begin as
// a state of its own.
void BadsinPlayer::StateSmashUpdate() {
    CommonUpdateOnJumpSmash();
    if (m_StatusBit.Test(Status::Received)) m_State.ChangeState(State::PostSmash);
}

// Follows the animations down: the swing gives way to the falling loop, the common update starts
// the landing, and the end of the landing leads to Wait. The Jump flag is tested too, so the
// player cannot leave this state in the air.
void BadsinPlayer::StatePostSmashUpdate() {
    CommonUpdateOnJumpSmash();
    if (!HasJustFinishedLastPlayAnimation()) return;
    if (m_LastPlayAnimatorStateHash == JAMP_SMASH) {
        ChangeAnimation(JAMP_DOWN_LOOP);
    } else if (m_LastPlayAnimatorStateHash == JAMP_LANDING && !m_StatusBit.Test(Status::Jump)) {
        m_StatusBit.Set(Status::PlayWaitAnimationDelay);
        m_State.ChangeState(State::Wait);
    }
}

// Brings the player back to the floor and clears the flags of the jump, which also lets
// OnReceiveRequest accept hits again. The cooldown is set to zero, so a smash is not followed by
// the wait that an ordinary return has.
void BadsinPlayer::StatePostSmashExit() {
    transform()->SetPosition(BadsinMath::ToXZ(transform()->position(), 0));
    m_LeftShootCooldownTime = 0;
    m_StatusBit.Reset(Status::Received);
    m_StatusBit.Reset(Status::Jump);
    m_StatusBit.Reset(Status::Smash);
}

float BadsinPlayer::spGaugeRate() const {
    return spGaugeAmount / m_Parameter->player.SpGaugeMaxAmount;
}

bool BadsinPlayer::isSpGaugeMax() const {
    return IsUnlockSpAction(SportsAlias::Id::Badsin) && spGaugeAmount >= m_Parameter->player.SpGaugeMaxAmount;
}

bool BadsinPlayer::isChargeTimerMax() const {
    return m_ChargingTime > m_Parameter->player.ChargeTimerMax;
}

// The one place here that writes the gauge, so that its display and effect follow each change.
// Only the player on the positive side drives the layout, and its button can be pressed only while
// the gauge is full.
void BadsinPlayer::SetSpGaugeAmount(float amount) {
    if (BadsinDebugMenu::enableAlwaysFullSpGauge()) amount = m_Parameter->player.SpGaugeMaxAmount;
    spGaugeAmount = amount;
    if (isPositiveOnCourt()) {
        if (const auto layout = m_Work->uiOrganizer().layout()) {
            layout->SetSpGauge(spGaugeRate());
            if (Promised(layout->spButton(), this)) layout->spButton()->SetInteractable(isSpGaugeMax());
        }
    }
    // The playing test keeps further gains on a full gauge from starting the effect anew. Emptying
    // the gauge does not stop it; StatePreSmashEnter does.
    if (isSpGaugeMax() && m_EffectChargedSp && !m_EffectChargedSp->isPlaying()) m_EffectChargedSp->Play();
}

// Runs the charge while the button is held and the gauge is full, and stops it as soon as one
// condition fails. A charging time of zero marks the first frame, in which effect, sound and glow
// begin.
void BadsinPlayer::ChargeUpdate() {
    const bool stop = state() == State::Serve || state() == State::TakeShuttle || !isSpGaugeMax() || isCooldown() ||
                      !m_StatusBit.Test(Status::EnableControl) ||
                      !m_Control->inputStatusBit().Test(BadsinInputStatus::Charging) ||
                      m_StatusBit.Test(Status::ChargeLock);
    if (stop) {
        StopCharge();
        return;
    }
    const bool first = m_ChargingTime == 0;
    m_ChargingTime += GetFinalDeltaTime();
    if (!first) return;
    if (effectCharge) effectCharge->Play();
    // The handle and the SpEmit flag are checked because a frame of zero length leaves the
    // charging time at zero, and the next frame then counts as the first again.
    if (!m_ChargeSeHandle) m_ChargeSeHandle = PlaySEAll(ToInt(Se::SE_BADSIN_STARTCHARGE));
    if (!m_StatusBit.Test(Status::SpEmit)) {
        StartEmit(0.2f);
        m_StatusBit.Set(Status::SpEmit);
    }
}

// Called on every frame without a charge, so it has to bear repetition: the handle and the flag
// keep the sound and the glow from being ended twice.
void BadsinPlayer::StopCharge() {
    if (m_ChargeSeHandle) StopSE(m_ChargeSeHandle);
    m_ChargeSeHandle = nullptr;
    if (effectCharge) effectCharge->Stop();
    if (m_StatusBit.Test(Status::SpEmit)) {
        StopEmit(0.2f);
        m_StatusBit.Reset(Status::SpEmit);
    }
    m_ChargingTime = 0;
}

// Cuts sound and effect at once but leaves the charging time and the SpEmit glow, which StopCharge
// clears on the next ChargeUpdate under ChargeLock.
void BadsinPlayer::StopChargeImmediate() {
    if (m_ChargeSeHandle) StopSE(m_ChargeSeHandle);
    m_ChargeSeHandle = nullptr;
    if (effectCharge) effectCharge->StopImmediate();
}

// How long the gauge lasts: 0.6 at a spending of 0.3 per second gives 2 s. Without a positive
// spending the answer is 0, which NewFindReceivablePosition reads as no dash.
float BadsinPlayer::GetBoostDashExecutionTime() const {
    const float spend = m_Parameter->CalculateBoostGaugeSpendAmount(characterId());
    return spend > 0 ? boostGaugeRate / spend : 0;
}

float BadsinPlayer::GetTimeOnBoostDash(float time) const {
    return m_Parameter->player.TimeScaleOnBoostDash * time;
}

// Starts, spends, ends and refills the boost dash. A hit stop leaves gauge and flag as they are,
// though the display is still refreshed. The BoostDash flag makes the start and end messages go
// out once per dash and not on each frame.
void BadsinPlayer::DashUpdate() {
    if (!SportsInformation::hitStop()) {
        const bool may = m_StatusBit.Test(Status::EnableControl) && m_Work->gameStatus().isServed();
        const bool wants = m_Control->inputStatusBit().Test(BadsinInputStatus::Boost);
        if (!(wants && may) || boostGaugeRate <= 0) {
            if (m_StatusBit.Test(Status::BoostDash)) {
                MessageSender::Broadcast(BadsinBoostDashData(BadsinMessageId::BoostDashEnd, this));
                m_StatusBit.Reset(Status::BoostDash);
                if (m_EffectAura) m_EffectAura->Stop();
                if (trail()) trail()->StopImmediate();
                if (PostEffectOrganizer::isExistInstance()) PostEffectOrganizer::instance().StopBlur();
            }
            // The gauge refills only with the button released, so holding it on an empty gauge
            // does not make the dash flicker on and off.
            if (may && !wants)
                boostGaugeRate =
                    std::min(1.0f, boostGaugeRate + m_Parameter->CalculateBoostGaugeAddAmount(characterId()) *
                                                        Fwk::TimeManager::delta());
        } else {
            if (!m_StatusBit.Test(Status::BoostDash)) {
                MessageSender::Broadcast(BadsinBoostDashData(BadsinMessageId::BoostDashStart, this));
                m_StatusBit.Set(Status::BoostDash);
                if (PostEffectOrganizer::isExistInstance())
                    PostEffectOrganizer::instance().PlayBlur(m_Parameter->player.BoostDashBlurRatio);
                if (m_EffectAura) m_EffectAura->Play();
                if (trail()) {
                    const CharacterAlias::Id who = characterId();
                    trail()->Play(Effect::EffectParameter::GetTrailName(who), m_Parameter->GetBoostDashTrailTime(who));
                    trail()->SetMinVertexDistance(0.001f);
                    trail()->SetStartWidth(BadsinMath::ToMeter(m_Parameter->GetBoostDashTrailStartWidth(who)));
                    trail()->SetEndWidth(BadsinMath::ToMeter(m_Parameter->GetBoostDashTrailEndWidth(who)));
                }
            }
            // Spending goes by unscaled time, while the refill above goes by scaled time: the dash
            // slows the world, and scaled time would make the gauge last longer for it. At 0.5 per
            // second, a frame of 0.02 s costs 0.01.
            boostGaugeRate =
                std::max(0.0f, boostGaugeRate - m_Parameter->CalculateBoostGaugeSpendAmount(characterId()) *
                                                    Fwk::TimeManager::unscaledDelta());
        }
        if (BadsinDebugMenu::enableAlwaysFullBoostDashGauge()) boostGaugeRate = 1;
    }
    MightApplyBoostDashUI();
}

void BadsinPlayer::MightApplyBoostDashUI() {
    if (!IsUser()) return;
    const auto layout = m_Work->uiOrganizer().layout();
    if (!layout) return;
    if (const auto gauge = layout->boostDashGauge(); Promised(gauge, this)) {
        const bool shown = !m_StatusBit.Test(Status::HideBoostGauge);
        gauge->SetActive(shown);
        if (shown) {
            // Over the top of the head, hat and all: the screen offset then holds it just clear of the head whether
            // the camera stands near, as for the serve, or far.
            gauge->SetPosition(transform()->position() + Vec3(0, height(), 0),
                               m_Parameter->uiSettings.StaminaGaugeOffset);
            gauge->SetValue(boostGaugeRate);
        }
    }
    if (const auto button = layout->boostDashButton(); Promised(button, this)) {
        button->SetInteractable(boostGaugeRate > 0);
        button->SetMaxGuage(boostGaugeRate > 0);
    }
}

// Urges a player to dash when the rival's shot is a best hit or a smash and lands far away.
// m_LandingPoint has to hold the new landing point before the call. Without a hitter, or for one's
// own shot, the prompt is stopped.
void BadsinPlayer::SwitchPromptEffect(const Ref<BadsinPlayer>& shotFrom) {
    const bool rivalOfHitter = shotFrom && m_Work->GetRival(shotFrom->playerIndex()).get() == this;
    const BadsinOrbitType kind = m_Work->shuttle ? shuttle().orbitType() : BadsinOrbitType::Max;
    const bool fast = m_Work->shuttle && (shuttle().isBest() || BadsinConstants::IsSmash(kind));
    const float distance = BadsinMath::ToMeter(m_Parameter->player.PromptDistance);
    const Vec3 away = BadsinMath::ToXZ(m_LandingPoint - transform()->position(), 0);
    // Both sides are squared to save a root: with a distance of 3 m, the prompt needs more than 9.
    if (!(rivalOfHitter && fast && Dot(away, away) > distance * distance)) {
        StopPromptEffect();
        return;
    }
    if (m_EffectPrompt) m_EffectPrompt->Play();
    if (!IsUser()) return;
    if (const auto layout = m_Work->uiOrganizer().layout(); layout && Promised(layout->boostDashButton(), this)) {
        layout->boostDashButton()->SetButtonEffectColor(m_Parameter->uiSettings.PromptBoostDashButtonEffectColor);
        layout->boostDashButton()->SetButtonEffectTime(m_Parameter->uiSettings.PromptBoostDashButtonEffectTime);
    }
}

void BadsinPlayer::StopPromptEffect() {
    if (m_EffectPrompt) m_EffectPrompt->Stop();
    if (!IsUser()) return;
    if (const auto layout = m_Work->uiOrganizer().layout(); layout && Promised(layout->boostDashButton(), this)) {
        layout->boostDashButton()->SetButtonEffectColor(m_Parameter->uiSettings.DefaultBoostDashButtonEffectColor);
        layout->boostDashButton()->SetButtonEffectTime(m_Parameter->uiSettings.DefaultBoostDashButtonEffectTime);
    }
}

// Marks the fall point as a chance for a smash. The approach is ignored, so the sign speaks of the
// place where the player stands now and can change as it walks. For orbits other than Miss the
// sign is left as it was.
void BadsinPlayer::MightEffectEnvironment() {
    if (!m_Work->fallPointSign || !m_Work->shuttle || shuttle().orbitType() != BadsinOrbitType::Miss) return;
    BadsinReceiveSimulateResult smash;
    m_Work->fallPointSign->SwitchType(FindReceivablePosition(smash, true, false)
                                          ? BadsinFallPointSign::SignType::Smash
                                          : BadsinFallPointSign::SignType::Default);
}

}  // namespace App::Sports::Badsin
