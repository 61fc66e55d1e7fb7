#pragma once

#include "app/sports/badsin/orbit/badsin_fomula.h"

namespace App::Sports::Badsin {

class BadsinWork;

/// One computed test flight, for tuning the shot curves by hand.
class BadsinOrbitGraph {
public:
    void ClearComputeData();
    void Compute(IBadsinOrbitFomula& formula);
    bool IsOver(float time) const { return time >= m_CalculateResult.landingTime; }
    /// Reads the flight at tenths of its time; a tool that draws would draw between them.
    void DebugDrawOrbit(float time) const;
    const BadsinOrbitComputeResult& result() const { return m_CalculateResult; }
    const BadsinComputer::Trace& orbits() const { return m_Orbits; }

private:
    BadsinComputer::Trace m_Orbits;
    BadsinOrbitComputeResult m_CalculateResult;
};

/// Put on any object of a badminton match: computes, every frame, a test flight of a kind from the first player's
/// place to a point ahead of it, and plays its clock. `m_OrbitType` Max switches it off.
class BadsinOrbitPreview : public Component {
    REFLECT(BadsinOrbitPreview, Component, FIELDS(m_OrbitType, m_Distance, m_StartPositionOffset))

public:
    Vec3 startOffset() const { return m_StartPositionOffset; }
    const BadsinOrbitGraph& graph() const { return m_Graph; }

private:
    void OnCreate() override { m_Graph.ClearComputeData(); }
    void OnUpdate() override;

    BadsinOrbitGraph m_Graph;
    BadsinFomulaBundle m_FomulaBundle;
    float m_ElapsedTimeFromImpact = 0;
    BadsinOrbitType m_OrbitType = BadsinOrbitType::Max;
    /// Tenths of a unit.
    float m_Distance = 5;
    Vec3 m_StartPositionOffset{0};
};

/// As the preview, with a flight for each of several lengths, recomputed once the longest has landed.
class BadsinOrbitSimulator : public Component {
    REFLECT(BadsinOrbitSimulator, Component, FIELDS(m_OrbitType, m_Distance, m_StartPositionOffset))

public:
    Vec3 startOffset() const { return m_StartPositionOffset; }
    const std::vector<BadsinOrbitGraph>& graphers() const { return m_Graphers; }

private:
    void OnUpdate() override;
    void Recompute();

    std::vector<BadsinOrbitGraph> m_Graphers;
    BadsinFomulaBundle m_FomulaBundle;
    float m_ElapsedTimeFromImpact = 0;
    BadsinOrbitType m_OrbitType = BadsinOrbitType::Max;
    /// Tenths of a unit.
    std::vector<float> m_Distance{10, 15, 20};
    Vec3 m_StartPositionOffset{0};
};

/// Only holds a place, for a tuner to point at.
class BadsinPickOffPointer : public Component {
    REFLECT(BadsinPickOffPointer, Component, FIELDS(m_Position))

public:
    Vec3 position() const { return m_Position; }

private:
    Vec3 m_Position{0};
};

}  // namespace App::Sports::Badsin
