/*
 * Turns a shot plan into ball positions over time. TabsinOrbitFomulaBundle::Prepare picks one of
 * its three formulas by the orbit type, fills it and returns a reference to it; Update then
 * samples it frame by frame. The toss is a single vertical throw, while serves and returns chain
 * arcs in m_Initials, each starting at the time the one before it ends. Queries by time look up
 * the arc first and then work in that arc's local time. The arcs must be built with Begin followed
 * by AddArc in flight order.
 */
#include "app/sports/tabsin/orbit/tabsin_orbit_fomula.h"

#include "app/sports/tabsin/orbit/tabsin_math.h"

namespace App::Sports::Tabsin {

void TabsinServeTossOrbitFomula::Prepare(const TabsinServeTossOrbitParameter& parameter,
                                         const std::array<Vec3, 3>& froms) {
    m_ElapsedTime = 0;
    m_Initial.from = froms[0];
    const float v0 = TabsinMath::CalcVTV0ByHeight(parameter.height, parameter.gravity);
    m_Initial.initialVelocity = {0, v0, 0};
    m_Initial.time = TabsinMath::CalcVTReturnTime(v0, parameter.gravity);
    m_Initial.gravity = parameter.gravity;
}

void TabsinServeTossOrbitFomula::Calculate(BadsinTraceData& v, float currentTime) {
    const Vec3 position =
        TabsinMath::CalcVTPos(m_Initial.from, m_Initial.initialVelocity.y, m_Initial.gravity, currentTime);
    // The velocity is the distance moved since the last sample, not a speed per second, so it must
    // be taken before v.position is overwritten.
    v.velocity = position - v.position;
    v.position = position;
}

void TabsinServeTossOrbitFomula::GetInitialTransform(Vec3& position, Vec3& velocity) {
    position = m_Initial.from;
    velocity = m_Initial.initialVelocity;
}

float TabsinServeTossOrbitFomula::CalcTimeFromPos(Vec3 pos) {
    return TabsinMath::CalcVTFallTime(m_Initial.from.y, pos.y, m_Initial.initialVelocity.y, m_Initial.gravity,
                                      m_FallTimeBuffer);
}

void TabsinServeTossOrbitFomula::Update(BadsinTraceData& v, float delta) {
    m_ElapsedTime += delta;
    Calculate(v, m_ElapsedTime);
}

void TabsinArcsOrbitFomula::Begin(int count) {
    m_Initials.clear();
    m_Initials.reserve(size_t(count));
    m_EndTime = 0;
    m_ElapsedTime = 0;
}

// Appends an arc at m_EndTime and moves m_EndTime to its end. Arcs lasting 0.3 and 0.5 cover 0 to
// 0.3 and 0.3 to 0.8. An arc whose launch speed comes out as 0 has an infinite duration, and then
// m_EndTime is infinite too.
void TabsinArcsOrbitFomula::AddArc(Vec3 from, Vec3 to, float gravity, float verticalAngle, float curveAmount,
                                   const Curve* curve) {
    InitialParameter& arc = m_Initials.emplace_back();
    arc.id = int(m_Initials.size()) - 1;
    arc.from = from;
    arc.to = to;
    arc.direction = Normalized(from - to);
    arc.v0 = TabsinMath::CalcOPV0(from, to, verticalAngle, gravity);
    arc.endLocalTime = TabsinMath::CalcOPTimeWhenDropped(from, to, arc.v0, verticalAngle);
    arc.startRealTime = m_EndTime;
    arc.endRealTime = m_EndTime + arc.endLocalTime;
    arc.initialVerticalAngle = verticalAngle;
    arc.gravity = gravity;
    arc.curveAmount = curveAmount;
    if (curve) arc.curveAnimationCurve = *curve;
    m_EndTime += arc.endLocalTime;
}

const TabsinArcsOrbitFomula::InitialParameter& TabsinArcsOrbitFomula::GetInitialParameter(float t) const {
    // The spans are half open, so a time exactly on a bounce belongs to the arc that leaves it. A
    // time outside all spans falls to the last arc, which lets CalcPos carry the flight on past
    // its end point. The list must not be empty, which CalcPos checks beforehand.
    for (const InitialParameter& arc : m_Initials) {
        if (arc.startRealTime <= t && t < arc.endRealTime) return arc;
    }
    return m_Initials.back();
}

Vec3 TabsinArcsOrbitFomula::CalcPos(float t) const {
    if (m_Initials.empty()) return Vec3(0);
    const InitialParameter& arc = GetInitialParameter(t);
    const float local = t - arc.startRealTime;
    Vec3 pos = TabsinMath::CalcOPPos(arc.from, arc.to, arc.v0, arc.initialVerticalAngle, arc.gravity, local);
    // The curve is sampled by the fraction of the arc flown, so it needs a finite duration above 0
    // to divide by.
    if (m_EnableCurve && std::isfinite(arc.endLocalTime) && arc.endLocalTime > 0) {
        const float amount = m_IsClockwiseCurve ? -arc.curveAmount : arc.curveAmount;
        pos += TabsinMath::AddOPCurve(arc.direction, arc.curveAnimationCurve, amount, local / arc.endLocalTime);
    }
    return pos;
}

void TabsinArcsOrbitFomula::Calculate(BadsinTraceData& v, float currentTime) {
    const Vec3 position = CalcPos(currentTime);
    v.velocity = position - v.position;
    v.position = position;
}

void TabsinArcsOrbitFomula::GetInitialTransform(Vec3& position, Vec3& velocity) {
    if (m_Initials.empty()) return;
    position = m_Initials.front().from;
    velocity = Normalized(m_Initials.front().to - m_Initials.front().from) * m_Initials.front().v0;
}

// Measures the ground distance from the start of the last arc, ignoring height, and divides it by
// that arc's constant horizontal speed. The result counts from the start of the plan, not of the
// arc.
float TabsinArcsOrbitFomula::CalcTimeFromPos(Vec3 targetPos) {
    if (m_Initials.empty()) return 0;
    const InitialParameter& last = m_Initials.back();
    const float ground = Length(TabsinMath::ToXZ2D(targetPos - last.from));
    return last.startRealTime + TabsinMath::CalcOPTime(last.v0, last.initialVerticalAngle, ground);
}

void TabsinArcsOrbitFomula::Update(BadsinTraceData& v, float delta) {
    Calculate(v, m_ElapsedTime);
    m_ElapsedTime += delta;
}

void TabsinServeOrbitFomula::Initialize(const ShotMessage& shotMessage) {
    m_EnableCurve = false;
    m_IsClockwiseCurve = false;
    Begin(shotMessage.lineCount);
    // The message's speed is passed as the arc's gravity. End points and angle fix the path, so a
    // value four times as large doubles the launch speed and halves the flight time without
    // changing the shape.
    for (int i = 0; i < std::min(shotMessage.lineCount, 3); ++i)
        AddArc(shotMessage.froms[size_t(i)], shotMessage.tos[size_t(i)], shotMessage.speed,
               shotMessage.verticalAngles[size_t(i)], 0, nullptr);
}

Vec3 TabsinServeOrbitFomula::GetNearestPosOnProjection(Vec3 targetPos) {
    if (m_Initials.empty()) return Vec3(0);
    const InitialParameter& last = m_Initials.back();
    const float duration = std::isfinite(last.endLocalTime) ? last.endLocalTime : 2.0f;
    const float middle = last.startRealTime + duration / 2;
    Vec3 best{0};
    float bestDiff = std::numeric_limits<float>::max();
    // Scans in steps of 0.01 from the middle of the last arc for one whole duration, so half of
    // the scan lies beyond the end point. An arc from 0.8 to 1.2 is scanned from 1.0 to 1.4. On a
    // tie the earlier sample stays.
    for (float t = middle; t < middle + duration; t += 0.01f) {
        const Vec3 pos = CalcPos(t);
        const float diff = std::abs(pos.y - targetPos.y);
        if (diff < bestDiff) {
            bestDiff = diff;
            best = pos;
        }
    }
    return best;
}

// The first two arcs end on the table and the third on the floor. Durations 0.3 and 0.5 give the
// times 0.3 and 0.8.
std::vector<float> TabsinServeOrbitFomula::GetLandingTimesOnTable() {
    if (m_Initials.size() < 2) return {};
    return {m_Initials[0].endLocalTime, m_Initials[0].endLocalTime + m_Initials[1].endLocalTime};
}

void TabsinRecieveOrbitFomula::Initialize(const TabsinRecieveOrbitParameter& parameter,
                                          const ShotMessage& shotMessage) {
    m_EnableCurve = parameter.enableCurve;
    m_IsClockwiseCurve = shotMessage.isClockwiseCurve;
    Begin(2);
    for (size_t i = 0; i < 2; ++i) {
        // A section with fewer than two entries leaves the remaining arcs straight: amount 0 and
        // no curve.
        const float amount = i < parameter.curveAmounts.size() ? parameter.curveAmounts[i] : 0.0f;
        const Curve* curve = i < parameter.curveAnimationCruves.size() ? &parameter.curveAnimationCruves[i] : nullptr;
        AddArc(shotMessage.froms[i], shotMessage.tos[i], shotMessage.speed, shotMessage.verticalAngles[i], amount,
               curve);
    }
}

Vec3 TabsinRecieveOrbitFomula::GetNearestPosOnProjection(Vec3 targetPos) {
    if (m_Initials.empty()) return Vec3(0);
    const InitialParameter& last = m_Initials.back();
    const float local = std::isfinite(last.endLocalTime) ? last.endLocalTime : 2.0f;
    const float end = std::isfinite(last.endRealTime) ? last.endRealTime : last.startRealTime + local;
    const float middle = last.startRealTime + local / 2;
    Vec3 best{0};
    float bestDiff = std::numeric_limits<float>::max();
    for (float t = middle + end; t > middle; t -= 0.01f) {
        const Vec3 pos = CalcPos(t);
        const float diff = std::abs(pos.y - targetPos.y);
        // The scan runs backwards in time, so <= lets the earlier of two equally near samples win,
        // as in the serve's forward scan.
        if (diff <= bestDiff) {
            bestDiff = diff;
            best = pos;
        }
    }
    return best;
}

std::vector<float> TabsinRecieveOrbitFomula::GetLandingTimesOnTable() {
    if (m_Initials.empty()) return {};
    return {m_Initials[0].endRealTime};
}

ITabsinOrbitFomula& TabsinOrbitFomulaBundle::Prepare(const ShotMessage& shotData,
                                                     const TabsinOrbitParameter& parameter) {
    switch (shotData.orbitType) {
        case TabsinOrbitType::Toss:
            m_ServeTossOrbitFomula.Prepare(parameter.serveTossOrbitParameter, shotData.froms);
            return m_ServeTossOrbitFomula;
        case TabsinOrbitType::Recieve:
            m_RecieveOrbitFomula.Initialize(parameter.GetReceiveParameter(shotData.shotType), shotData);
            return m_RecieveOrbitFomula;
        default: m_ServeOrbitFomula.Initialize(shotData); return m_ServeOrbitFomula;
    }
}

// A cross cast between two unrelated interfaces. The toss does not implement the landing one, so
// it yields null and the caller must check for that.
ITabsinLandingOnTable* TabsinOrbitFomulaBundle::LandingOf(ITabsinOrbitFomula& formula) {
    return dynamic_cast<ITabsinLandingOnTable*>(&formula);
}

}  // namespace App::Sports::Tabsin
