#pragma once

#include "app/sports/badsin/badsin_parameter.h"
#include "app/sports/common/shuttle/badsin_math.h"

namespace App::Sports::Badsin {

/// What every flight starts from: its ends and time, its tangents and its progress over time.
struct BadsinInitialParameter {
    Vec3 from{0};
    Vec3 to{0};
    float time = 0;
    Vec3 initialVelocity{0};
    Vec3 endVelocity{0};
    Curve progress;
};

/// The plain flight: a cubic from `from` to `to` whose tangents grow with the level distance.
class BadsinHermiteFomula : public IBadsinOrbitFomula {
public:
    virtual void Prepare(Vec3 from, Vec3 to, float time, const BadsinParameter& parameter,
                         const BadsinParameter::OrbitSettings& settings, float velocityScale);
    void Prepare(const BadsinInitialParameter& initial) { m_Initial = initial; }

    void Calculate(BadsinTraceData& state, float currentTime) override;
    void GetInitialTransform(Vec3& position, Vec3& velocity) override;
    void PostProcess(BadsinTraceData&, BadsinTraceData&, float, float) override {}
    bool IsEnableHide() override { return false; }
    float GetProgressRate(float time) override;

    /// The curve at parameter `u`, without the progress curve. It leaves `from` level and ends at `to`.
    Vec3 Evaluate(float u) const;
    const BadsinInitialParameter& initial() const { return m_Initial; }

protected:
    /// The sum of nine chords of the curve from 0 to 0.9.
    float EstimateLength() const;
    /// Level and across the line from `from` to `to`, never pointing to +z.
    Vec3 SideDirection() const;

    BadsinInitialParameter m_Initial;
};

/// A flight that swings from side to side in whole periods over all but its first stretch.
class BadsinZigzagFomula : public BadsinHermiteFomula {
public:
    void Prepare(Vec3 from, Vec3 to, float time, const BadsinParameter& parameter,
                 const BadsinParameter::OrbitSettings& settings, float velocityScale) override;
    void PostProcess(BadsinTraceData& state, BadsinTraceData& prev, float currentTime, float endTime) override;
    int CalculateTurnBackCount(float mileage) const;

private:
    BadsinParameter::ZigzagOrbitSettings m_Settings;
};

/// A flight that vanishes and reappears on the other side, twice each cycle, between a plain start and end.
class BadsinTeleportFomula : public BadsinHermiteFomula {
public:
    void Prepare(Vec3 from, Vec3 to, float time, const BadsinParameter& parameter,
                 const BadsinParameter::OrbitSettings& settings, float velocityScale) override;
    void PostProcess(BadsinTraceData& state, BadsinTraceData& prev, float currentTime, float endTime) override;
    bool IsEnableHide() override { return true; }
    int CalculateTurnBackCount(float mileage) const;
    float SumTeleportedLength() const;
    float GetHideRate() const;

private:
    BadsinParameter::TeleportOrbitSettings m_Settings;
};

/// A flight along a spline through points, at an even pace along its length.
class BadsinSplineFomula : public IBadsinOrbitFomula {
public:
    void Calculate(BadsinTraceData& state, float currentTime) override;
    void GetInitialTransform(Vec3& position, Vec3& velocity) override;
    void PostProcess(BadsinTraceData&, BadsinTraceData&, float, float) override {}
    bool IsEnableHide() override { return false; }
    float GetProgressRate(float time) override;

    const CatmullRom& spline() const { return m_Spline; }

protected:
    void Build(Vec3 from, Vec3 to, float time, const Curve& progress, std::vector<Vec3> points);

    BadsinInitialParameter m_Initial;
    CatmullRom m_Spline;
};

/// Rises through the settings' points, placed by shares of the way and heights by the level distance.
class BadsinRisingFomula : public BadsinSplineFomula {
public:
    void Prepare(Vec3 from, Vec3 to, float time, const BadsinParameter& parameter);
};

/// Swings out through the through-point on the striker's nearer side and comes back to its destination.
class BadsinBoomerangFomula : public BadsinSplineFomula {
public:
    void Prepare(Vec3 from, Vec3 to, float time, const BadsinParameter& parameter);
    static bool IsThroughToLeft(Vec3 from, const BadsinParameter::BoomerangOrbitSettings& settings);
};

/// One formula of each kind, reused for every shot of its owner.
class BadsinFomulaBundle {
public:
    /// The formula of `kind`, prepared for one flight.
    IBadsinOrbitFomula& Prepare(BadsinOrbitType kind, Vec3 from, Vec3 to, float time, const BadsinParameter& parameter,
                                float velocityScale);

private:
    BadsinHermiteFomula m_Fomula;
    BadsinRisingFomula m_RisingFomula;
    BadsinBoomerangFomula m_Boomerangfomula;
    BadsinZigzagFomula m_ZigzagFomula;
    BadsinTeleportFomula m_TeleportFomula;
};

/// Samples a flight 30 times a second for at most 25 seconds, and reads it back by time.
struct BadsinComputer {
    static constexpr int TraceSecond = 25;
    static constexpr int TraceStepOnSecond = 30;
    static constexpr float TraceIntervalSecond = 1.0f / 30;
    static constexpr int TraceBufferCount = TraceSecond * TraceStepOnSecond;

    using Trace = std::vector<BadsinTraceData>;

    static Trace CreateTraceArray() { return Trace(TraceBufferCount); }
    /// Samples from the formula's start until the flight comes down to `baseHeight`. A flight that stays up for the
    /// whole trace gives an empty result.
    static BadsinOrbitComputeResult ComputeFromTo(Trace& trace, IBadsinOrbitFomula& formula, float baseHeight);
    static BadsinOrbitComputeResult ComputeOrbit(Trace& trace, IBadsinOrbitFomula& formula, Vec3 position,
                                                 Vec3 velocity, float baseHeight);
    /// The state at `time`, between samples; held at the first and at the landing sample. Needs `count` >= 1.
    static BadsinTraceData PullStatusFromTime(const Trace& trace, int count, float time);
    /// The states from `time` on, 1/30 s apart, without the landing sample; how many were written.
    static int PullStatusFromTimeBetweenAlive(const Trace& trace, int count, float time, Trace& buffer);
};

}  // namespace App::Sports::Badsin
