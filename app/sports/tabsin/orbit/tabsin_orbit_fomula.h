#pragma once

#include "app/sports/common/shuttle/badsin_orbit.h"
#include "app/sports/tabsin/tabsin_shot.h"

namespace App::Sports::Tabsin {

class TabsinMetaDataManager;

/// What the ball and the players ask of the formula that flies the current plan. Times count from the impact.
class ITabsinOrbitFomula {
public:
    virtual ~ITabsinOrbitFomula() = default;
    virtual float CalcTimeFromPos(Vec3 pos) = 0;
    /// The point of the plan's last arc nearest in height to `targetPos`.
    virtual Vec3 GetNearestPosOnProjection(Vec3 targetPos) = 0;
    /// One frame: writes `v` and moves the clock by `delta`.
    virtual void Update(BadsinTraceData& v, float delta) = 0;
    virtual float GetElapsedTime() = 0;
    virtual Vec3 GetLandingPos() = 0;
    virtual float GetLandingTime() = 0;
    virtual float GetLandingRatio() = 0;
};

/// A plan that bounces on the table.
class ITabsinLandingOnTable {
public:
    virtual ~ITabsinLandingOnTable() = default;
    virtual std::vector<float> GetLandingTimesOnTable() = 0;
    virtual Vec3 GetLandingPosOnTable(float time) = 0;
};

/// The toss: straight up from the hand and back down. Its clock moves before each sample.
class TabsinServeTossOrbitFomula : public IBadsinOrbitFomula, public ITabsinOrbitFomula {
public:
    struct InitialParameter {
        Vec3 from{0};
        float time = 0;
        float gravity = 0;
        Vec3 initialVelocity{0};
    };

    void Prepare(const TabsinServeTossOrbitParameter& parameter, const std::array<Vec3, 3>& froms);
    void Prepare(const InitialParameter& param) { m_Initial = param; }

    void Calculate(BadsinTraceData& v, float currentTime) override;
    void GetInitialTransform(Vec3& position, Vec3& velocity) override;
    void PostProcess(BadsinTraceData&, BadsinTraceData&, float, float) override {}
    bool IsEnableHide() override { return false; }
    float GetProgressRate(float time) override { return m_Initial.time == 0 ? 0.0f : time / m_Initial.time; }

    float CalcTimeFromPos(Vec3 pos) override;
    Vec3 GetNearestPosOnProjection(Vec3) override { return Vec3(0); }
    void Update(BadsinTraceData& v, float delta) override;
    float GetElapsedTime() override { return m_ElapsedTime; }
    Vec3 GetLandingPos() override { return Vec3(0); }
    float GetLandingTime() override { return 0; }
    float GetLandingRatio() override { return GetProgressRate(m_ElapsedTime); }

private:
    InitialParameter m_Initial;
    float m_ElapsedTime = 0;
    std::array<float, 2> m_FallTimeBuffer{};
};

/// The arcs of a serve or a return, laid end to end. Each sample is taken before the clock moves.
class TabsinArcsOrbitFomula : public IBadsinOrbitFomula, public ITabsinOrbitFomula, public ITabsinLandingOnTable {
public:
    struct InitialParameter {
        int id = 0;
        Vec3 from{0}, to{0};
        /// From `to` back to `from`, height included.
        Vec3 direction{0};
        float startRealTime = 0, endRealTime = 0, endLocalTime = 0;
        float v0 = 0;
        float initialVerticalAngle = 0;
        float gravity = 0;
        float curveAmount = 0;
        Curve curveAnimationCurve;
    };

    void Calculate(BadsinTraceData& v, float currentTime) override;
    void GetInitialTransform(Vec3& position, Vec3& velocity) override;
    void PostProcess(BadsinTraceData&, BadsinTraceData&, float, float) override {}
    bool IsEnableHide() override { return false; }
    float GetProgressRate(float time) override { return m_EndTime == 0 ? 0.0f : time / m_EndTime; }

    float CalcTimeFromPos(Vec3 targetPos) override;
    void Update(BadsinTraceData& v, float delta) override;
    float GetElapsedTime() override { return m_ElapsedTime; }
    Vec3 GetLandingPos() override { return CalcPos(m_EndTime); }
    float GetLandingTime() override { return m_EndTime; }
    float GetLandingRatio() override { return m_EndTime == 0 ? 0.0f : m_ElapsedTime / m_EndTime; }
    Vec3 GetLandingPosOnTable(float time) override { return CalcPos(time); }

    Vec3 CalcPos(float t) const;
    const std::vector<InitialParameter>& arcs() const { return m_Initials; }

protected:
    void Begin(int count);
    void AddArc(Vec3 from, Vec3 to, float gravity, float verticalAngle, float curveAmount, const Curve* curve);
    const InitialParameter& GetInitialParameter(float t) const;
    float GetLastProjectionStartTime() const { return m_Initials.empty() ? 0.0f : m_Initials.back().startRealTime; }

    std::vector<InitialParameter> m_Initials;
    float m_EndTime = 0;
    float m_ElapsedTime = 0;
    bool m_EnableCurve = false;
    bool m_IsClockwiseCurve = false;
};

/// A serve: from the hand to the server's half, over to the other half, and on to the floor.
class TabsinServeOrbitFomula : public TabsinArcsOrbitFomula {
public:
    void Initialize(const ShotMessage& shotMessage);
    Vec3 GetNearestPosOnProjection(Vec3 targetPos) override;
    std::vector<float> GetLandingTimesOnTable() override;
};

/// A return: from the racket to the other half and on to the floor, bending sideways when its kind curves.
class TabsinRecieveOrbitFomula : public TabsinArcsOrbitFomula {
public:
    void Initialize(const TabsinRecieveOrbitParameter& parameter, const ShotMessage& shotMessage);
    Vec3 GetNearestPosOnProjection(Vec3 targetPos) override;
    std::vector<float> GetLandingTimesOnTable() override;
};

/// One formula of each kind, prepared afresh for each plan.
class TabsinOrbitFomulaBundle {
public:
    ITabsinOrbitFomula& Prepare(const ShotMessage& shotData, const TabsinOrbitParameter& parameter);
    /// The bounce times of the formula, or none when it does not bounce.
    ITabsinLandingOnTable* LandingOf(ITabsinOrbitFomula& formula);

private:
    TabsinServeTossOrbitFomula m_ServeTossOrbitFomula;
    TabsinServeOrbitFomula m_ServeOrbitFomula;
    TabsinRecieveOrbitFomula m_RecieveOrbitFomula;
};

}  // namespace App::Sports::Tabsin
