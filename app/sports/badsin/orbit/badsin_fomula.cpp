/*
 * Turns the ends, time and settings of a shot into a path and samples that path into a trace.
 * `BadsinFomulaBundle::Prepare` picks and fills a formula, which must happen before
 * `BadsinComputer` runs it. `ComputeOrbit` then steps `Calculate` until the flight is down, and
 * makes a second pass with `PostProcess`, where the zigzag and teleport formulas shift the plain
 * curve sideways. The two pull methods read the finished trace back by time, given the count of
 * its valid samples.
 */
#include "app/sports/badsin/orbit/badsin_fomula.h"

namespace App::Sports::Badsin {

namespace {

Vec3 Level(Vec3 v) {
    return {v.x, 0, v.z};
}

/// The share of the flight at `time`, through the progress curve; 0 for a flight of no time.
float ProgressAt(const Curve& progress, float time, float total) {
    return std::abs(total) < BadsinMath::Epsilon ? 0.0f : progress.Evaluate(time / total);
}

}  // namespace

// Both tangents scale with the level distance, so one setting gives flights of similar shape at
// different lengths. With a `StartVelocity` of (1, 0.5), a level way of 6 along +z and a scale of
// 1, the initial tangent is (0, 3, 6). Ends that lie straight above each other have no level
// direction; `n` and both tangents are then zero instead of a division by zero.
void BadsinHermiteFomula::Prepare(Vec3 from, Vec3 to, float time, const BadsinParameter& /*parameter*/,
                                  const BadsinParameter::OrbitSettings& settings, float velocityScale) {
    const Vec3 d = Level(to - from);
    const float m = Length(d);
    const Vec3 n = m > 0 ? d / m : Vec3(0);
    const Vec2 s = settings.StartVelocity, e = settings.EndVelocity;
    m_Initial = {from,
                 to,
                 time,
                 Vec3(n.x * s.x, s.y, n.z * s.x) * m * velocityScale,
                 Vec3(n.x * e.y, e.y, n.z * e.y) * m * velocityScale,
                 settings.ProgressCurve};
}

Vec3 BadsinHermiteFomula::Evaluate(float u) const {
    const Vec3 f = m_Initial.from, d = m_Initial.to, m0 = m_Initial.initialVelocity, m1 = m_Initial.endVelocity;
    const float u2 = u * u, u3 = u2 * u;
    return (2.0f * f - 2.0f * d + m0 + m1) * u3 + (-3.0f * f + 3.0f * d - 2.0f * m0 - m1) * u2 + m0 * u2 + f;
}

float BadsinHermiteFomula::GetProgressRate(float time) {
    return ProgressAt(m_Initial.progress, time, m_Initial.time);
}

void BadsinHermiteFomula::Calculate(BadsinTraceData& state, float currentTime) {
    const Vec3 point = Evaluate(GetProgressRate(currentTime));
    // Velocity is the move since the previous sample, not a speed per second. It has to be taken
    // before `position` is overwritten, and `state` must still hold the previous sample.
    state.velocity = point - state.position;
    state.position = point;
}

void BadsinHermiteFomula::GetInitialTransform(Vec3& position, Vec3& velocity) {
    position = m_Initial.from;
    velocity = m_Initial.initialVelocity;
}

float BadsinHermiteFomula::EstimateLength() const {
    float length = 0;
    Vec3 last = Evaluate(0);
    for (int step = 1; step < 10; ++step) {
        const Vec3 point = Evaluate(0.1f * float(step));
        length += Distance(point, last);
        last = point;
    }
    return length;
}

// The sign is chosen so that z is not positive: a flight along (0.6, 0, 0.8) gives (0.8, 0, -0.6),
// and one along (-0.6, 0, 0.8) gives (-0.8, 0, -0.6). A flight straight along z, or one without
// level distance, takes +x.
Vec3 BadsinHermiteFomula::SideDirection() const {
    const Vec3 d = Level(m_Initial.to - m_Initial.from);
    const float m = Length(d);
    const Vec3 n = m > 0 ? d / m : Vec3(0);
    if (n.x > BadsinMath::Epsilon) return {n.z, 0, -n.x};
    if (n.x < -BadsinMath::Epsilon) return {-n.z, 0, n.x};
    return {1, 0, 0};
}

void BadsinZigzagFomula::Prepare(Vec3 from, Vec3 to, float time, const BadsinParameter& parameter,
                                 const BadsinParameter::OrbitSettings& settings, float velocityScale) {
    BadsinHermiteFomula::Prepare(from, to, time, parameter, settings, velocityScale);
    m_Settings = parameter.zigzagOrbitSettings;
}

int BadsinZigzagFomula::CalculateTurnBackCount(float mileage) const {
    // The cast drops a started interval: a mileage of 7 with intervals of 3 counts 2.
    return int(mileage / BadsinMath::ToMeter(m_Settings.TurnBackIntervalLength));
}

// The part of the length that fills no whole interval becomes a plain start, so the sine begins
// and ends at zero. With a length of 10 and an interval of 3, `rest` is 1 and `c` is 0.1. At
// progress 0.325 the mileage is 9 * 0.225 / 0.9 = 2.25, three quarters of a period, and the offset
// is minus the full width.
void BadsinZigzagFomula::PostProcess(BadsinTraceData& state, BadsinTraceData& prev, float currentTime, float endTime) {
    const float p = ProgressAt(m_Initial.progress, currentTime, endTime);
    const float interval = BadsinMath::ToMeter(m_Settings.TurnBackIntervalLength);
    const float width = BadsinMath::ToMeter(m_Settings.ShakeWidth);
    const float length = EstimateLength();
    if (interval <= 0 || length <= 0) return;
    const float rest = std::fmod(length, interval);
    const float c = rest / length;
    // A curve shorter than one interval has `c` = 1. It gets no swing, and the division by `1 - c`
    // below is not reached.
    if (p < c || c >= 1) return;
    const float mileage = (length - rest) * (p - c) / (1 - c);
    const float offset = width * std::sin(2 * PI * std::fmod(mileage, interval) / interval);
    state.position += offset * SideDirection();
    // `prev` has already been shifted by its own pass, so the velocity has to be measured again to
    // match the displaced path.
    state.velocity = state.position - prev.position;
}

void BadsinTeleportFomula::Prepare(Vec3 from, Vec3 to, float time, const BadsinParameter& parameter,
                                   const BadsinParameter::OrbitSettings& settings, float velocityScale) {
    BadsinHermiteFomula::Prepare(from, to, time, parameter, settings, velocityScale);
    m_Settings = parameter.teleportOrbitSettings;
}

float BadsinTeleportFomula::SumTeleportedLength() const {
    return BadsinMath::ToMeter(m_Settings.HideTriggerLength + m_Settings.ShowTriggerLength);
}

float BadsinTeleportFomula::GetHideRate() const {
    // The share of a cycle spent hidden. It divides by the cycle length, so `PostProcess` asks for
    // it only after checking that the cycle is positive.
    return BadsinMath::ToMeter(m_Settings.HideTriggerLength) / SumTeleportedLength();
}

int BadsinTeleportFomula::CalculateTurnBackCount(float mileage) const {
    return int(mileage / SumTeleportedLength());
}

void BadsinTeleportFomula::PostProcess(BadsinTraceData& state, BadsinTraceData& prev, float currentTime,
                                       float endTime) {
    const float length = EstimateLength();
    const float mileage = length * ProgressAt(m_Initial.progress, currentTime, endTime);
    const float first = BadsinMath::ToMeter(m_Settings.FirstLength);
    const float last = BadsinMath::ToMeter(m_Settings.LastLength);
    const float cycle = SumTeleportedLength();
    if (cycle <= 0) return;
    const float hideShare = GetHideRate();
    const float width = BadsinMath::ToMeter(m_Settings.ShakeWidth);
    // The cycles end `last` before the end; whatever does not fill one shifts their start.
    const float e = std::fmod(length - (first + last) - cycle, cycle);
    bool hidden = false;
    Vec3 offset{0};
    // With a length of 12, a first stretch of 2, a last one of 1 and a cycle of 4, `e` is 1. The
    // window then runs from 3 to 11 and holds exactly two cycles.
    if (mileage >= first + e && mileage <= length - last) {
        const float phase = std::fmod(mileage - (first + e), cycle) / cycle;
        // Each half cycle opens hidden. With a hide share of 0.25 the shuttle is hidden for phases
        // from 0 to 0.125 and from 0.5 to 0.625. The offset changes sign at the start of each
        // half, so the jump across falls where the shuttle vanishes.
        hidden = std::fmod(phase, 0.5f) < hideShare / 2;
        offset = width * (std::sin(2 * PI * phase) >= 0 ? 1.0f : -1.0f) * SideDirection();
    }
    state.position += offset;
    state.isHide = hidden;
    state.velocity = state.position - prev.position;
}

void BadsinSplineFomula::Build(Vec3 from, Vec3 to, float time, const Curve& progress, std::vector<Vec3> points) {
    // The spline must hold its points before the tangents below can be sampled from it. Those are
    // differences over a tiny step of the parameter, so they give a direction and are very short.
    m_Spline.Initialize(std::move(points));
    m_Initial = {from,
                 to,
                 time,
                 m_Spline.Evaluate(0.00001f) - m_Spline.Evaluate(0),
                 m_Spline.Evaluate(1) - m_Spline.Evaluate(0.99999f),
                 progress};
}

float BadsinSplineFomula::GetProgressRate(float time) {
    if (std::abs(m_Initial.time) < BadsinMath::Epsilon) return 0;
    // The progress curve's result goes through the spline's own conversion before it serves as a
    // parameter for `Evaluate`.
    return m_Spline.ToNormalizedRate(m_Initial.progress.Evaluate(time / m_Initial.time));
}

void BadsinSplineFomula::Calculate(BadsinTraceData& state, float currentTime) {
    const Vec3 point = m_Spline.Evaluate(GetProgressRate(currentTime));
    state.velocity = point - state.position;
    state.position = point;
}

void BadsinSplineFomula::GetInitialTransform(Vec3& position, Vec3& velocity) {
    position = m_Initial.from;
    velocity = m_Initial.initialVelocity;
}

void BadsinRisingFomula::Prepare(Vec3 from, Vec3 to, float time, const BadsinParameter& parameter) {
    const auto& settings = parameter.risingOrbitSettings;
    const Vec3 d = Level(to - from);
    const float m = Length(d);
    std::vector<Vec3> points{from};
    // A point's z is a share of the level way and its y a height in units of the level distance,
    // counted from the start's height. From (0, 1, -3) to (0, 0, 3), a point with y 0.5 and z 0.25
    // lands at (0, 4, -1.5).
    for (const Vec3& through : settings.ThroughPoints)
        points.push_back(from + d * through.z + Vec3(0, m * through.y, 0));
    points.push_back(to);
    Build(from, to, time, settings.ProgressCurve, std::move(points));
}

// Compares squared distances, which order the same way as the distances themselves. On a tie the
// right point is taken.
bool BadsinBoomerangFomula::IsThroughToLeft(Vec3 from, const BadsinParameter::BoomerangOrbitSettings& settings) {
    const Vec3 left = settings.LeftThroughPoint - from, right = settings.RightThroughPoint - from;
    return Dot(left, left) < Dot(right, right);
}

void BadsinBoomerangFomula::Prepare(Vec3 from, Vec3 to, float time, const BadsinParameter& parameter) {
    const auto& settings = parameter.boomerangOrbitSettings;
    const Vec3 through = IsThroughToLeft(from, settings) ? settings.LeftThroughPoint : settings.RightThroughPoint;
    // The through-point is used as a position in the same space as `from` and `to`, not as an
    // offset from the striker.
    Build(from, to, time, settings.ProgressCurve, {from, through, to});
}

// The result refers to a member of this bundle, so preparing the same kind again overwrites the
// flight that an earlier reference describes. The rising and boomerang formulas read their own
// settings and ignore `velocityScale`; a kind without a case flies the plain curve.
IBadsinOrbitFomula& BadsinFomulaBundle::Prepare(BadsinOrbitType kind, Vec3 from, Vec3 to, float time,
                                                const BadsinParameter& parameter, float velocityScale) {
    const BadsinParameter::OrbitSettings& settings = parameter.FindOrbitSettings(kind);
    switch (kind) {
        case BadsinOrbitType::SpBoomerang:
            m_Boomerangfomula.Prepare(from, to, time, parameter);
            return m_Boomerangfomula;
        case BadsinOrbitType::SpRising: m_RisingFomula.Prepare(from, to, time, parameter); return m_RisingFomula;
        case BadsinOrbitType::SpTeleport:
            m_TeleportFomula.Prepare(from, to, time, parameter, settings, velocityScale);
            return m_TeleportFomula;
        case BadsinOrbitType::SpZigZag:
            m_ZigzagFomula.Prepare(from, to, time, parameter, settings, velocityScale);
            return m_ZigzagFomula;
        default: m_Fomula.Prepare(from, to, time, parameter, settings, velocityScale); return m_Fomula;
    }
}

BadsinOrbitComputeResult BadsinComputer::ComputeFromTo(Trace& trace, IBadsinOrbitFomula& formula, float baseHeight) {
    Vec3 position{0}, velocity{0};
    formula.GetInitialTransform(position, velocity);
    return ComputeOrbit(trace, formula, position, velocity, baseHeight);
}

BadsinOrbitComputeResult BadsinComputer::ComputeOrbit(Trace& trace, IBadsinOrbitFomula& formula, Vec3 position,
                                                      Vec3 velocity, float baseHeight) {
    BadsinOrbitComputeResult result;
    result.enableHide = formula.IsEnableHide();
    if (trace.empty()) return result;
    BadsinTraceData state{position, velocity, false};
    trace[0] = state;
    int landing = 0;
    // The start sample is not tested for landing, so a flight may begin at or below `baseHeight`.
    // It does not count towards the peak either.
    for (int i = 1; i < int(trace.size()); ++i) {
        const float t = float(i) / TraceStepOnSecond;
        formula.Calculate(state, t);
        trace[size_t(i)] = state;
        if (state.position.y > result.maxHeight) {
            result.maxHeight = state.position.y;
            result.maxHeightTime = t;
        }
        if (baseHeight + BadsinMath::Epsilon >= state.position.y) {
            landing = i;
            break;
        }
    }
    // Zero can stand for "never came down" because the earliest landing index is 1, which also
    // guarantees that a sample before the landing exists.
    if (landing == 0) return result;

    const BadsinTraceData& before = trace[size_t(landing - 1)];
    const float r = BadsinMath::Rate(before.position.y, state.position.y - before.position.y);
    state.position = before.position + (state.position - before.position) * r;
    trace[size_t(landing)] = state;
    result.landingPosition = state.position;
    result.landingTime = (float(landing) + r) / TraceStepOnSecond;
    result.validTraceDataCount = landing + 1;
    // This is a second pass because `PostProcess` needs the landing time. It runs forward so that
    // `prev` is already displaced, and leaves out the first and the landing sample, so the ends
    // stay put: a landing at 40 gives a count of 41 and handles 1 to 39.
    for (int j = 1; j <= result.validTraceDataCount - 2; ++j) {
        BadsinTraceData prev = trace[size_t(j - 1)];
        formula.PostProcess(trace[size_t(j)], prev, std::min(float(j) / TraceStepOnSecond, result.landingTime),
                            result.landingTime);
    }
    return result;
}

BadsinTraceData BadsinComputer::PullStatusFromTime(const Trace& trace, int count, float time) {
    const float s = TraceStepOnSecond * time;
    int i = int(s);
    float f = std::fmod(s, 1.0f);
    if (i < 0 || i >= count - 1) {
        i = std::clamp(i, 0, count - 1);
        f = 0;
    }
    if (std::abs(f) < BadsinMath::Epsilon) return trace.at(size_t(i));
    return BadsinTraceDataExtensions::Lerp(trace.at(size_t(i)), trace.at(size_t(i + 1)), f);
}

int BadsinComputer::PullStatusFromTimeBetweenAlive(const Trace& trace, int count, float time, Trace& buffer) {
    const float s = TraceStepOnSecond * time;
    const int i = int(s);
    const float f = std::fmod(s, 1.0f);
    const bool exact = std::abs(f) < BadsinMath::Epsilon;
    if (i < 0 || (exact && i >= count) || (!exact && i >= count - 1)) return 0;
    // Blending needs one sample more, so its limit lies one lower. With a count of 41 and a large
    // buffer, starting at exactly 30 copies samples 30 to 39, while 30.5 writes nine blends, the
    // last from 38 and 39. Neither touches the landing sample, 40.
    const int end = std::min(i + int(buffer.size()), exact ? count - 1 : count - 2);
    const int n = std::max(0, end - i);
    for (int k = 0; k < n; ++k) {
        const size_t at = size_t(i + k);
        // The outputs are one sample apart, so the same fraction holds for the whole run.
        buffer[size_t(k)] = exact ? trace.at(at) : BadsinTraceDataExtensions::Lerp(trace.at(at), trace.at(at + 1), f);
    }
    return n;
}

}  // namespace App::Sports::Badsin
