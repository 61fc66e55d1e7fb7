// How a badminton player meets the shuttle: the racket's points, the receive zones, the search along the predicted
// flight, the request that grades a return, the glide of the `Receive` state and the hit itself.

#include "app/sports/badsin/badsin_parameter.h"
#include "app/sports/badsin/camera/badsin_camera.h"
#include "app/sports/badsin/object/badsin_signs.h"
#include "app/sports/badsin/player/badsin_player.h"

#include "app/sports/badsin/badsin_debug_menu.h"
#include "engine/render/camera.h"
#include "framework/camera/main_camera.h"
#include "framework/camera/world_root.h"

namespace App::Sports::Badsin {

using Status = BadsinPlayerStatus;
using Range = BadsinReceiveRange;
using Voice = VoiceAlias::Id;

// The point is left in the player's own frame, without the configured offset. ContainReceiveRange
// and DebugDrawReceiveRange add the zone's offset to it and hand the sum to
// CalculateOffsetedPosition, which does the turning, so rotating here would turn it twice.
Vec3 BadsinPlayer::GetLocalRacketHitPoint(BadsinShotVariation variation) const {
    return BadsinPlayerAnimationPresetData::GetTiming(characterId(), BadsinConstants::ToAnimationStateHash(variation),
                                                      *m_Parameter, true)
        .localPosition;
}

// The offset from the player's position to the racket at the moment of the hit, in court axes. It
// is turned by the transform for the player on the positive side and used as it is for the other,
// the same rule that CalculateOffsetedPosition follows; the two have to stay in step.
Vec3 BadsinPlayer::CalculateRacketHitPointLocal(BadsinShotVariation variation, bool ignoreOffset) const {
    const Vec3 local = BadsinPlayerAnimationPresetData::GetTiming(
                           characterId(), BadsinConstants::ToAnimationStateHash(variation), *m_Parameter, ignoreOffset)
                           .localPosition;
    return isPositiveOnCourt() ? transform()->rotation() * local : local;
}

// Solves for the spot to stand on so that the racket meets the given point. The height stays in
// the result: a point 2.5 high with the racket at 1.5 gives y = 1.0, which StateJumpEnter takes as
// the height of the jump, while callers that want a place on the floor flatten it with ToXZ.
Vec3 BadsinPlayer::CalculatePositionOnShot(Vec3 receivePoint, BadsinShotVariation variation, bool ignoreOffset) const {
    return receivePoint - CalculateRacketHitPointLocal(variation, ignoreOffset);
}

// With ignoreOriginY the result is measured from the floor under the player, so the receive zones
// do not rise with a jump.
Vec3 BadsinPlayer::CalculateOffsetedPosition(Vec3 offset, bool ignoreOriginY) const {
    Vec3 origin = transform()->position();
    if (ignoreOriginY) origin.y = 0;
    return origin + (isPositiveOnCourt() ? transform()->rotation() * offset : offset);
}

float BadsinPlayer::GetShotHeight(BadsinShotVariation variation) const {
    return BadsinPlayerAnimationPresetData::GetTiming(characterId(), BadsinConstants::ToAnimationStateHash(variation),
                                                      *m_Parameter)
        .localPosition.y;
}

// Outside and a range without settings contain nothing. The smash zone is centred on the smash's
// racket point plus its offset and takes only points strictly above that centre; the other zones
// are cylinders that stand on their offset's height and reach up by the set height. Settings are
// converted to metres before use.
bool BadsinPlayer::ContainReceiveRange(Range range, Vec3 testPoint) const {
    if (range == Range::Outside) return false;
    const auto* settings = m_Parameter->GetReceiveRangeSettings(characterId(), range);
    if (!settings) return false;
    const float radius = BadsinMath::ToMeter(settings->radius);
    if (range == Range::Smash) {
        const Vec3 c = CalculateOffsetedPosition(
            GetLocalRacketHitPoint(BadsinShotVariation::Smash) + BadsinMath::ToMeter(settings->offset), true);
        return testPoint.y > c.y && BadsinMath::ContainCircle(c, radius, testPoint);
    }
    const Vec3 c = CalculateOffsetedPosition(BadsinMath::ToMeter(settings->offset), true);
    return BadsinMath::ContainCylinder(c, radius, c.y, c.y + BadsinMath::ToMeter(settings->height), testPoint);
}

// Draws the zones from the same settings as ContainReceiveRange, so a change to the shape there
// has to be repeated here. The smash zone shows as a whole sphere, though only points above its
// centre count.
void BadsinPlayer::DebugDrawReceiveRange() const {
    for (int index = 0; index < RECEIVE_RANGE_COUNT; ++index) {
        const auto range = Range(index);
        const auto* settings = m_Parameter->GetReceiveRangeSettings(characterId(), range);
        if (!settings) continue;
        const float radius = BadsinMath::ToMeter(settings->radius);
        if (range == Range::Smash) {
            BadsinDebug::Sphere(
                CalculateOffsetedPosition(
                    GetLocalRacketHitPoint(BadsinShotVariation::Smash) + BadsinMath::ToMeter(settings->offset), true),
                Vec3(radius));
            continue;
        }
        const Vec3 c = CalculateOffsetedPosition(BadsinMath::ToMeter(settings->offset), true);
        const float height = BadsinMath::ToMeter(settings->height);
        // The cylinder is placed by its middle, hence the lift by half its height: one 2 m high
        // with its foot at 0 is drawn around y = 1.
        BadsinDebug::Cylinder(c + Vec3(0, height / 2, 0), Vec3(radius, height, radius));
    }
}

Range BadsinPlayer::CheckReceiveRange(bool isIgnoreSmash) const {
    const Vec3 point = shuttle().transform()->position();
    if (!isIgnoreSmash && ContainReceiveRange(Range::Smash, point)) return Range::Smash;
    // A mishit zone wins over a good one.
    if (ContainReceiveRange(Range::Miss, point)) return Range::Miss;
    if (ContainReceiveRange(Range::Miss2, point)) return Range::Miss2;
    // Best is asked before Default because a point lying in both would otherwise be graded as
    // Default, and the first match is what counts.
    if (ContainReceiveRange(Range::Best, point)) return Range::Best;
    if (ContainReceiveRange(Range::Default, point)) return Range::Default;
    return Range::Outside;
}

// Picks the stroke whose racket point lies nearest to the shuttle, or Max when none fits. Unless
// the height is ignored, a stroke fits only if the shuttle sinks through its height between the
// two points: with the racket at 1.2, a step from 1.3 to 1.1 fits and a step from 1.1 to 1.3 does
// not.
BadsinShotVariation BadsinPlayer::FindReceivableShotVariation(Vec3 lastPoint, Vec3 currentPoint,
                                                              bool ignoreHeight) const {
    BadsinShotVariation best = BadsinShotVariation::Max;
    float nearest = std::numeric_limits<float>::max();
    for (int index = 0; index < RECEIVE_STROKE_COUNT; ++index) {
        const auto variation = BadsinShotVariation(index);
        const Vec3 h = transform()->position() + CalculateRacketHitPointLocal(variation, true);
        if (!ignoreHeight && !(lastPoint.y >= h.y && currentPoint.y <= h.y)) continue;
        // Squared distances are enough for a comparison, so no root is taken.
        const float distance = Dot(currentPoint - h, currentPoint - h);
        if (distance < nearest) {
            nearest = distance;
            best = variation;
        }
    }
    return best;
}

// Adds the walking time to requiredTime instead of setting it, so the caller has to start it at a
// value of its own, zero in NewFindReceivablePosition. On false, when the spot lies outside the
// player's movable area, the value is left alone.
bool BadsinPlayer::CalculateApproachRequiredTime(float& requiredTime, Vec3 receivePosition) const {
    const Vec3 position = transform()->position();
    const Vec3 w = receivePosition - position;
    const auto* range = m_Parameter->GetReceiveRangeSettings(characterId(), Range::Default);
    const float reach = range ? BadsinMath::ToMeter(range->radius) : 0;
    // The player need only bring the shuttle within the default zone's radius: 3 m away with a
    // reach of 1 m leaves 2 m to walk, and a shuttle already in reach leaves 0.
    const float m = std::max(0.0f, Length(w) - reach);
    const Vec3 q = position + (Length(w) > 0 ? Normalized(w) : Vec3(0)) * m;
    if (!court().InboundsMovableArea(q, IsMirror())) return false;
    requiredTime += CalculateMoveTimeRequired(position, q);
    return true;
}

// Searches the predicted flight for the earliest point the player can meet, trying the smash first
// when the shuttle flies as a Miss orbit. If no sample qualifies it still answers true, with the
// last sample of the flight and its nearest stroke, so true does not promise that the player gets
// there in time. False means there is no shuttle or no prediction.
bool BadsinPlayer::NewFindReceivablePosition(BadsinReceiveSimulateResult& result, bool ignoreApproach, bool ignoreSmash,
                                             bool ignoreBoostDash) {
    result = {};
    if (!m_Work->shuttle) return false;
    float rootTime = 0;
    int count = 0;
    const BadsinComputer::Trace& samples = shuttle().Predict(rootTime, count);
    if (count <= 0) return false;
    if (shuttle().orbitType() == BadsinOrbitType::Miss && !ignoreSmash &&
        TryGetSmashTiming(result, rootTime, samples, count, ignoreApproach))
        return true;
    const float step = 1.0f / BadsinComputer::TraceStepOnSecond;
    // Starts at 1 because the stroke search compares each sample with the one before it.
    for (int i = 1; i < count; ++i) {
        const Vec3 p = samples[size_t(i)].position;
        // Sample times count from the start of the prediction, as the walking time does; rootTime
        // is added only for the result, which counts from the impact.
        const float a = float(i) * step;
        float dash = 0;
        bool needsDash = false;
        if (!ignoreApproach) {
            float required = 0;
            if (!CalculateApproachRequiredTime(required, p)) continue;
            if (a <= required) {
                if (ignoreBoostDash || GetBoostDashExecutionTime() <= 0) continue;
                dash = std::min(a, GetBoostDashExecutionTime());
                // A dash replaces part of the walk by its scaled time. With a = 0.9, required =
                // 1.0, a dash of 0.5 and a time scale of 0.5, the need falls to 1.0 - 0.5 + 0.25 =
                // 0.75, so the point can be reached.
                if (!(a > required - dash + GetTimeOnBoostDash(dash))) continue;
                needsDash = true;
            }
        }
        const BadsinShotVariation variation = FindReceivableShotVariation(samples[size_t(i - 1)].position, p, false);
        if (variation == BadsinShotVariation::Max) continue;
        // The last value is the time from impact at which the dash has to begin, or -1 for no
        // dash. In the example above it is rootTime + 0.9 - 0.5, so the dash ends just at the
        // meeting.
        result = {rootTime + a, variation, p, needsDash ? rootTime + a - dash : -1.0f};
        return true;
    }
    const Vec3 last = samples[size_t(count - 1)].position;
    const float a = count > 1 ? float(count - 1) * step : 0;
    // Both points are the same here, so no crossing could be found; the height test is switched
    // off to get the nearest stroke.
    result = {rootTime + a, FindReceivableShotVariation(last, last, true), last, -1};
    return true;
}

// Looks for a sample inside the given zone around the player's present position; no walking is
// considered. Destination and time are zeroed first, so they hold zero whenever false comes back.
bool BadsinPlayer::FindReceivableRange(Vec3& destination, float& meetingTime, Range range, bool fromEnd) {
    destination = Vec3(0);
    meetingTime = 0;
    if (!m_Work->shuttle) return false;
    float rootTime = 0;
    int count = 0;
    const BadsinComputer::Trace& samples = shuttle().Predict(rootTime, count);
    // Keeps the zones apart where they overlap. A point in a mishit zone is refused for the other
    // ranges, and a point in both Miss and Miss2 is accepted for neither of them.
    const auto accepts = [&](Vec3 t) {
        if (!ContainReceiveRange(range, t)) return false;
        if (range != Range::Miss && ContainReceiveRange(Range::Miss, t)) return false;
        if (range == Range::Miss2) return true;
        return !ContainReceiveRange(Range::Miss2, t);
    };
    for (int k = 0; k < count; ++k) {
        // Counting from the end, k = 0 of 5 samples reads index 4. The meeting time is built from
        // i, not k, so it is right in both directions.
        const int i = fromEnd ? count - 1 - k : k;
        const Vec3 t = samples[size_t(i)].position;
        if (!accepts(t)) continue;
        destination = t;
        meetingTime = rootTime + float(i) / BadsinComputer::TraceStepOnSecond;
        return true;
    }
    return false;
}

bool BadsinPlayer::FindReceivablePositionOnEnter(Vec3& destination, float& meetingTimeFromImpact, Range range) {
    return FindReceivableRange(destination, meetingTimeFromImpact, range, false);
}

// The latest sample in the zone, even if the flight left the zone and came back to it in between.
bool BadsinPlayer::FindReceivablePositionOnExit(Vec3& destination, float& meetingTimeFromImpact, Range range) {
    return FindReceivableRange(destination, meetingTimeFromImpact, range, true);
}

// A downward input gives Near whatever its flick level; the level matters only for the rest. A
// zero direction with level 0 therefore gives Middle.
BadsinShotDistance BadsinPlayer::GetShotDistance(Vec2 inputDirection, int flickLevel) {
    if (inputDirection.y < 0) return BadsinShotDistance::Near;
    return flickLevel != 0 ? BadsinShotDistance::Far : BadsinShotDistance::Middle;
}

BadsinOrbitType BadsinPlayer::DecideReceiveType(BadsinShotDistance distance) {
    switch (distance) {
        case BadsinShotDistance::Far: return BadsinOrbitType::Clear;
        case BadsinShotDistance::Middle: return BadsinOrbitType::Drive;
        default: return BadsinOrbitType::Lob;
    }
}

// Tells whether a computer player, standing in one of the side areas, aims far enough sideways to
// send the shuttle out. The left area compares with 180 degrees, the right with 0, and half the
// limit is allowed to either side: with a limit of 40, an angle of 165 on the left is 15 off and
// passes.
bool BadsinPlayer::CanReceiveToOutCourse(Vec2 direction) const {
    if (IsUser()) return false;
    const Vec3 position = transform()->position();
    float reference = 0;
    if (court().InboundsLeftOutReceivableArea(position, IsMirror())) {
        reference = 180;
    } else if (!court().InboundsRightOutReceivableArea(position, IsMirror())) {
        return false;
    }
    const float angle = std::atan2(direction.y, direction.x) * RAD_TO_DEG;
    // atan2 gives angles from -180 to 180, so -175 has to count as 5 degrees from 180 and not as
    // 355; a plain subtraction would not do.
    return std::abs(DeltaAngle(reference, angle)) <= m_Parameter->input.LimitAngleOnOutReceive / 2;
}

// Draws a random direction within the same angle limit that CanReceiveToOutCourse tests, and turns
// it round for the player on the positive side. The direction is zero when the player stands in
// neither side area.
bool BadsinPlayer::MightGetOutCourseDirection(Vec2& direction) const {
    direction = Vec2(0);
    const Vec3 position = transform()->position();
    const float half = m_Parameter->input.LimitAngleOnOutReceive / 2;
    float reference = 0;
    if (court().InboundsLeftOutReceivableArea(position, IsMirror())) {
        reference = 180;
    } else if (!court().InboundsRightOutReceivableArea(position, IsMirror())) {
        return false;
    }
    // Adding 360 keeps the value positive for fmod, whose result takes the sign of its first
    // argument: -20 around 0 becomes 340.
    const float angle = std::fmod(Random::Range(-half, half) + reference + 360, 360.0f) * DEG_TO_RAD;
    direction = {std::cos(angle), std::sin(angle)};
    if (isPositiveOnCourt()) direction = -direction;
    return direction != Vec2(0);
}

// Counts the cooldown down by one frame per call. The call that brings it to zero or below still
// answers false, and the next one answers true.
bool BadsinPlayer::MightRewarm() {
    if (m_LeftShootCooldownTime > 0) {
        m_LeftShootCooldownTime -= GetFinalDeltaTime();
        return false;
    }
    return true;
}

void BadsinPlayer::StandbyCooldown() {
    m_LeftShootCooldownTime = m_Parameter->CalculateShootCooldownTime(characterId());
}

// Turns a request to hit into a grade, an aim and a state. It checks that a hit is allowed, grades
// it by zone, chooses the landing point, then goes to Receive, Jump or SkippedJump, whose enter
// methods read the members set here; hence the state changes come last.
void BadsinPlayer::OnReceiveRequest(const BadsinReceiveData& data) {
    if (!m_Work->shuttle) return;
    // Only the player whom the shuttle is flying to may hit it: a second tap would hit one's own shot again.
    if (m_Work->gameStatus().receiver().get() != this) return;
    if (shuttle().elapsedTimeFromImpact() >= shuttle().calculateResult().landingTime || state() == State::Swing ||
        isCooldown() || !m_StatusBit.Test(Status::EnableControl) || m_StatusBit.Test(Status::Smash))
        return;
    const bool plannedSmash = data.result.shotVariation == BadsinShotVariation::Smash;
    // A smash asked for outside its time window is dropped without a swing, so the player stays
    // free to ask again.
    if (plannedSmash && !CanSmashOnTime(data.result.meetingTimeFromImpact)) return;
    // Outside as the forced range means that the caller leaves the grade open; it is then taken
    // from where the shuttle is now. Any other value is used unchecked. The smash zone counts only
    // for a planned smash, and a request out of every zone becomes a swing at the air.
    if (data.forceRange == Range::Outside) {
        m_ReceivedRange = CheckReceiveRange(!plannedSmash);
        if (m_ReceivedRange == Range::Outside) {
            m_SwingDirection = m_MoveForce;
            m_State.ChangeState(State::Swing);
            return;
        }
    } else {
        m_ReceivedRange = data.forceRange;
    }
    const Ref<BadsinPlayer> rival = m_Work->GetRival(playerIndex());
    if (!rival) return;
    const Vec2 pad{data.x, data.y};
    m_StatusBit.SetFlag(Status::FlickShot, data.isFlick);
    BadsinShotDirection direction = BadsinShotDirection::Center;
    m_Parameter->TryGetShotDirection(direction, pad);
    m_Receive = data.result;
    // A ready special smash turns an ordinary return into a smash without the time check above. A
    // planned smash keeps its own jump, even if DecideSmashType then makes it a special one.
    const bool special = canUseSpSmash() && !plannedSmash && shuttle().isVisible();
    if (special) m_Receive.shotVariation = BadsinShotVariation::Smash;
    const bool smash = m_Receive.shotVariation == BadsinShotVariation::Smash;
    const BadsinCourt::Area area = smash && !canUseSpSmash() ? BadsinCourt::Area::Smash : BadsinCourt::Area::Court;
    const BadsinShotDistance distance = GetShotDistance(pad, data.flickLevel);
    // The aim is laid on the rival's half, so the mirroring follows the rival's side and not the
    // player's own.
    const bool mirror = !rival->isPositiveOnCourt();
    m_RequestShuttleDestination = court().CalculateReceivePoint(area, mirror, characterId(), transform()->position(),
                                                                pad, direction, distance, IsUser());
    // The length is checked first because a zero pad has no direction to normalise.
    if (data.isFlick && Length(pad) > 0) {
        const Vec2 n = Normalized(pad);
        if (CanReceiveToOutCourse(n)) {
            m_RequestShuttleDestination = court().CalculatePositionOnOutShot(
                {BadsinMath::Sign(n.x) * m_Parameter->court.OutShotLandingXRate, n.y}, mirror);
            m_StatusBit.Set(Status::ShotToOut);
        }
    }
    m_NextReceiveType = m_ReceivedRange == Range::Miss || m_ReceivedRange == Range::Miss2 ? BadsinOrbitType::Miss
                                                                                          : DecideReceiveType(distance);
    if (!smash) {
        m_State.ChangeState(State::Receive);
        return;
    }
    // The boomerang takes its landing x from the side on which its orbit passes; the depth chosen
    // above is kept.
    if (DecideSmashType() == BadsinOrbitType::SpBoomerang) {
        const auto& settings = m_Parameter->boomerangOrbitSettings;
        m_RequestShuttleDestination.x = court().GetBoomerangXOffset(
            BadsinBoomerangFomula::IsThroughToLeft(shuttle().transform()->position(), settings));
    }
    m_State.ChangeState(special ? State::SkippedJump : State::Jump);
}

// Fits the stroke and the glide into the time left until the meeting, so that the racket's hit
// frame, the end of the glide and the zero of m_LeftReceiveTime fall together. The cooldown is
// loaded here, but StateReceiveUpdate runs it down only after the hit.
void BadsinPlayer::StateReceiveEnter() {
    StandbyCooldown();
    const float left = m_Receive.meetingTimeFromImpact - shuttle().elapsedTimeFromImpact();
    const int hash = BadsinConstants::ToAnimationStateHash(m_Receive.shotVariation);
    const float hit = BadsinPlayerAnimationPresetData::GetTiming(characterId(), hash, *m_Parameter).ToHitTime();
    const float total = m_Animator.animator() ? m_Animator.GetStateTotalSec(hash) : 0;
    // With too little time left, or none, the speed below would grow without bound or turn
    // negative. The animation then starts at its hit frame at normal speed: a hit at 0.3 s of 1.2
    // s starts at 0.25.
    if (left < 0.05f) {
        ChangeAnimation(hash, 1, total > 0 ? hit / total : 0);
    } else {
        // The speed brings the hit frame to the meeting time: a hit at 0.3 s with 0.6 s left plays
        // at half speed.
        ChangeAnimation(hash, hit / left, 0);
    }
    m_LeftReceiveTime = m_ReceiveInterval = left;
    m_StartReceivePosition = transform()->position();
    m_EndReceivePosition = BadsinMath::ToXZ(CalculatePositionOnShot(m_Receive.destination, m_Receive.shotVariation), 0);
    m_LastShotAnimatorStateHash = hash;
    // A shot meant to go out flies as a Miss orbit too but keeps its aim outside the court; the
    // ordinary mishit below has its aim clamped.
    if (m_StatusBit.Test(Status::ShotToOut)) {
        m_NextReceiveType = BadsinOrbitType::Miss;
        PlayVoiceAll(Voice::MISS01);
    } else if (m_NextReceiveType != BadsinOrbitType::Miss) {
        PlayShotVoice();
    } else {
        m_RequestShuttleDestination = court().ClampPositionByMissShot(m_RequestShuttleDestination, RivalIsMirror());
        PlayVoiceAll(Voice::MISS01);
    }
}

void BadsinPlayer::StateReceiveUpdate() {
    if (!m_StatusBit.Test(Status::Received)) {
        if (MightReceive(m_NextReceiveType, m_ReceivedRange == Range::Best)) {
            if (effectCharge) effectCharge->StopImmediate();
            m_StatusBit.Set(Status::Received);
        }
        // The share of the glide done: an interval of 0.4 s with 0.1 s left gives 0.75. The timer
        // may run below zero in its last step, so the value is clamped, and an interval of zero or
        // less jumps straight to the end.
        const float k = m_ReceiveInterval > 0 ? 1 - m_LeftReceiveTime / m_ReceiveInterval : 1.0f;
        transform()->SetPosition(Lerp(m_StartReceivePosition, m_EndReceivePosition, std::clamp(k, 0.0f, 1.0f)));
        return;
    }
    if (!MightRewarm()) return;
    m_StatusBit.Set(Status::PlayWaitAnimationDelay);
    m_State.ChangeState(State::Wait);
}

// Both flags have to go before the next return: a leftover Received would skip its hit, and a
// leftover ShotToOut would make it a mishit.
void BadsinPlayer::StateReceiveExit() {
    m_StatusBit.Reset(Status::Received);
    m_StatusBit.Reset(Status::ShotToOut);
}

void BadsinPlayer::AddSpGauge(BadsinOrbitType orbitType) {
    SetSpGaugeAmount(std::min(spGaugeAmount + m_Parameter->CalculateSpGaugeAddAmount(characterId(), orbitType),
                              m_Parameter->player.SpGaugeMaxAmount));
}

// Counts down to the hit and strikes on the first call that finds no time left. A true result
// means that the moment has passed and the stroke is over, not that an impact succeeded, so the
// calling state goes on either way.
bool BadsinPlayer::MightReceive(BadsinOrbitType orbitType, bool isBest, bool isIgnoreVisible) {
    if (m_LeftReceiveTime > 0) {
        m_LeftReceiveTime -= GetFinalDeltaTime();
        return false;
    }
    m_LeftReceiveTime = 0;
    const Vec3 from = shuttle().transform()->position();
    BadsinOrbitType kind = orbitType;
    // The first try respects the net, except for smashes. If it is refused, a second one ignores
    // the net, with the aim clamped and the stroke turned into a Lob; a shot meant to go out keeps
    // both its aim and its kind.
    if (!Impact(kind, isBest, from, m_RequestShuttleDestination, BadsinConstants::IsSmash(kind), isIgnoreVisible)) {
        if (!m_StatusBit.Test(Status::ShotToOut)) {
            m_RequestShuttleDestination = court().ClampPositionByMissShot(m_RequestShuttleDestination, RivalIsMirror());
            kind = BadsinOrbitType::Lob;
        }
        Impact(kind, isBest, from, m_RequestShuttleDestination, true, isIgnoreVisible);
    }
    if (BadsinConstants::IsSpSmash(kind)) {
        // Emptied before AddSpGauge, so what the special smash itself earns remains in the gauge.
        SetSpGaugeAmount(0);
        m_StatusBit.Set(Status::Discharge);
    }
    AddSpGauge(kind);
    return true;
}

// Launches the shuttle and, only if that succeeds, hands the turn to the rival. On false the
// receiver and the FlickShot flag are untouched, which lets MightReceive try again with the same
// flick.
bool BadsinPlayer::Impact(BadsinOrbitType orbitType, bool isBest, Vec3 from, Vec3 to, bool isIgnoreNet,
                          bool isIgnoreVisible) {
    if (!shuttle().isVisible() && !isIgnoreVisible) return false;
    const Ref<BadsinPlayer> rival = m_Work->GetRival(playerIndex());
    BadsinShuttle::ImpactSettings settings;
    settings.who = this;
    settings.from = from;
    settings.to = to;
    // The flight time rests on the level distance from the player to m_RequestShuttleDestination,
    // not on the two points passed in, so that member has to hold the aim before the call.
    const Vec3 level = BadsinMath::ToXZ(m_RequestShuttleDestination - transform()->position(), 0);
    settings.time = m_Parameter->DistanceToTimeOnShot(characterId(), orbitType, Length(level), isBest);
    settings.orbitType = orbitType;
    const bool vorlune = rival && rival->characterId() == CharacterAlias::Id::Vorlune;
    settings.velocityScale =
        orbitType == BadsinOrbitType::Miss && vorlune ? m_Parameter->shuttleVisual.VelocityScaleForVor : 1.0f;
    settings.fallPointScale = rival ? m_Parameter->GetFallPointScale(rival->characterId()) : 1.0f;
    settings.isFlick = m_StatusBit.Test(Status::FlickShot);
    settings.isBest = isBest;
    settings.isIgnoreNet = isIgnoreNet;
    // Read before the impact, which gives the shuttle its new orbit; the score below needs the
    // kind of shot that was returned.
    const BadsinOrbitType returned = shuttle().orbitType();
    if (!shuttle().Impact(settings)) return false;
    m_Work->gameStatus().SetReceiver(rival);
    m_StatusBit.Reset(Status::FlickShot);
    MightSwitchPlayCameraOption(to);
    if (playerIndex() != 0) return true;
    MightRequestCameraBlur(orbitType, isBest);
    using Condition = BadsinRankingScore::Condition;
    if (BadsinConstants::IsSpSmash(returned)) {
        MessageSender::Broadcast(BadsinRankingScoreData(Condition::ReceivedSpSmash, 0));
    } else if (BadsinConstants::IsSmash(returned)) {
        MessageSender::Broadcast(BadsinRankingScoreData(Condition::ReceivedSmash, 0));
    }
    if (BadsinConstants::IsSpSmash(orbitType)) MessageSender::Broadcast(BadsinRankingScoreData(Condition::SpSmash, 0));
    return true;
}

// For a shot by any player but the first, the camera follows the shuttle if the aim lies outside a
// window around the middle of the view. With a rate of 0.4 the window runs from 0.1 to 0.9 on that
// axis.
void BadsinPlayer::MightSwitchPlayCameraOption(Vec3 aimPoint) {
    const BadsinParameter::CameraPlay& tuning = m_Parameter->cameraPlay;
    const Ref<BadsinCameraOrganizer> cameras = m_Work->cameraOrganizer();
    if (tuning.FollowShuttle || !cameras) return;
    if (playerIndex() == 0) {
        cameras->SetFollowShuttleOnPlay(false);
        return;
    }
    const Ref<Fwk::MainCamera> main = Fwk::WorldRoot::instance().mainCamera();
    if (!main || !main->camera()) return;
    const Vec3 v = main->camera()->WorldToViewportPoint(aimPoint);
    const float rx = tuning.FollowShuttleThresholdRateX, ry = tuning.FollowShuttleThresholdRateY;
    cameras->SetFollowShuttleOnPlay(v.x < 0.5f - rx || v.x > 0.5f + rx || v.y < 0.5f - ry || v.y > 0.5f + ry);
}

void BadsinPlayer::MightRequestCameraBlur(BadsinOrbitType orbitType, bool isBest) {
    const BadsinParameter::CameraPlay& tuning = m_Parameter->cameraPlay;
    bool blur = false;
    if (BadsinConstants::IsSpSmash(orbitType)) {
        blur = tuning.BlurOnSpSmash;
    } else if (orbitType == BadsinOrbitType::Smash) {
        blur = tuning.BlurOnSmash;
    } else if (orbitType != BadsinOrbitType::Serve && orbitType != BadsinOrbitType::Miss &&
               orbitType != BadsinOrbitType::Max) {
        blur = isBest ? tuning.BlurOnBest : tuning.BlurOnDefault;
    }
    if (blur) MessageSender::Broadcast(BadsinMessageId::Blur);
}

}  // namespace App::Sports::Badsin
