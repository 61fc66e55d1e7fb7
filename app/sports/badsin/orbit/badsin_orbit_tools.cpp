/*
 * Computes test shuttle flights from the first player and replays them on a clock, so that shot
 * curves can be tuned. Both tools take a start and landing point from Shooter, ask the parameters
 * for the flight time, prepare a formula and hand it to a BadsinOrbitGraph, which keeps the trace
 * and its result. The preview does this on every update, the simulator only when every flight's
 * time is over.
 */
#include "app/sports/badsin/orbit/badsin_orbit_tools.h"

#include "app/sports/badsin/badsin_work.h"
#include "app/sports/badsin/player/badsin_player.h"
#include "framework/core/time_manager.h"

namespace App::Sports::Badsin {

REGISTER(BadsinOrbitPreview);
REGISTER(BadsinOrbitSimulator);
REGISTER(BadsinPickOffPointer);

namespace {

/// The first player, and where a test flight of `distance` tenths starts and lands from it.
Ref<BadsinPlayer> Shooter(Vec3 offset, float distance, Vec3& from, Vec3& to) {
    const Ref<BadsinWork> work = BadsinWork::instance();
    // On an empty return `from` and `to` keep the values the caller gave them.
    if (!work || work->player.empty() || !work->player.front()) return {};
    const Ref<BadsinPlayer> player = work->player.front();
    // The offset is added along the world axes and does not turn with the player; only the landing
    // point follows the player's facing.
    from = player->transform()->position() + offset;
    to = BadsinMath::ToXZ(from, 0) + player->transform()->forward() * BadsinMath::ToMeter(distance);
    return player;
}

}  // namespace

void BadsinOrbitGraph::ClearComputeData() {
    m_CalculateResult = {};
    if (m_Orbits.empty()) m_Orbits = BadsinComputer::CreateTraceArray();
    std::ranges::fill(m_Orbits, BadsinTraceData{});
}

void BadsinOrbitGraph::Compute(IBadsinOrbitFomula& formula) {
    // The simulator's graphs never pass through ClearComputeData, so the trace array has to be
    // created here on first use.
    if (m_Orbits.empty()) m_Orbits = BadsinComputer::CreateTraceArray();
    m_CalculateResult = BadsinComputer::ComputeFromTo(m_Orbits, formula, 0);
}

void BadsinOrbitGraph::DebugDrawOrbit(float /*time*/) const {
    if (m_CalculateResult.validTraceDataCount < 1) return;
    // Samples run from 0 to 0.9 of the landing time: for a flight of 2 seconds, 0, 0.2 and so on
    // up to 1.8.
    for (int step = 0; step < 10; ++step)
        BadsinComputer::PullStatusFromTime(m_Orbits, m_CalculateResult.validTraceDataCount,
                                           m_CalculateResult.landingTime * 0.1f * float(step));
}

void BadsinOrbitPreview::OnUpdate() {
    if (m_OrbitType == BadsinOrbitType::Max) return;
    Vec3 from{0}, to{0};
    const Ref<BadsinPlayer> player = Shooter(m_StartPositionOffset, m_Distance, from, to);
    const Ref<BadsinWork> work = BadsinWork::instance();
    // Shooter returns a player only when the work object exists, so `work` needs no test of its
    // own.
    if (!player || !work->parameter) return;
    const BadsinParameter& tuning = *work->parameter;
    const float time =
        tuning.DistanceToTimeOnShot(player->characterId(), m_OrbitType, Distance(BadsinMath::ToXZ(from, 0), to), false);
    m_Graph.Compute(m_FomulaBundle.Prepare(m_OrbitType, from, to, time, tuning, 1));
    m_ElapsedTimeFromImpact += Fwk::TimeManager::delta();
    if (m_Graph.IsOver(m_ElapsedTimeFromImpact)) m_ElapsedTimeFromImpact = 0;
    m_Graph.DebugDrawOrbit(m_ElapsedTimeFromImpact);
}

void BadsinOrbitSimulator::Recompute() {
    m_Graphers.resize(m_Distance.size());
    const Ref<BadsinWork> work = BadsinWork::instance();
    for (size_t index = 0; index < m_Graphers.size(); ++index) {
        Vec3 from{0}, to{0};
        const Ref<BadsinPlayer> player = Shooter(m_StartPositionOffset, m_Distance[index], from, to);
        if (!player || !work->parameter) return;
        const BadsinParameter& tuning = *work->parameter;
        const float time = tuning.DistanceToTimeOnShot(player->characterId(), m_OrbitType,
                                                       Distance(BadsinMath::ToXZ(from, 0), to), false);
        m_Graphers[index].Compute(m_FomulaBundle.Prepare(m_OrbitType, from, to, time, tuning, 1));
    }
}

void BadsinOrbitSimulator::OnUpdate() {
    if (m_OrbitType == BadsinOrbitType::Max) return;
    // An empty list counts as over, which is what triggers the first computation.
    const bool over = std::ranges::all_of(
        m_Graphers, [this](const BadsinOrbitGraph& graph) { return graph.IsOver(m_ElapsedTimeFromImpact); });
    if (over) {
        Recompute();
        m_ElapsedTimeFromImpact = 0;
    }
    m_ElapsedTimeFromImpact += Fwk::TimeManager::delta();
    // While the clock stands at zero, as with a zero delta after a restart, nothing is read.
    if (m_ElapsedTimeFromImpact > 0) {
        for (const BadsinOrbitGraph& graph : m_Graphers) graph.DebugDrawOrbit(m_ElapsedTimeFromImpact);
    }
}

}  // namespace App::Sports::Badsin
