/*
 * Keeps the enabled colliders and bodies and moves them once per physics tick. A step first lets
 * each collider begin, then hands bodies and obstacles to the solver, writes the results back,
 * ends the step of colliders that have a body, and last gives the contacts to the tracker.
 * Colliders have to begin first, because the solver's lists are built from what they hold for the
 * step.
 */
#include "engine/physics/internal/space.h"

namespace Engine::Physics {
namespace {

const TickHook s_StepHook(TickStep::Physics, [] { Space::instance().Step(); });
const ResetHook s_ResetHook([] { Space::instance().Reset(); });

// The sleep threshold is taken as energy per unit of mass, so v = sqrt(2e): 0.005 gives a speed of
// 0.1. A negative threshold counts as zero, which keeps the root from being NaN.
SolverSettings ToSolverSettings(const Settings& settings) {
    // What gravity adds in a step must not make a body bounce where it lies.
    const float restingSpeed = 2 * Length(settings.gravity) * Time::TICK_SECONDS;
    return {.seconds = Time::TICK_SECONDS,
            .bounceSpeed = std::max(settings.bounceThreshold, restingSpeed),
            .sleepSpeed = std::sqrt(2 * std::max(settings.sleepThreshold, 0.0f)),
            .contactOffset = settings.contactOffset};
}

}  // namespace

bool Space::IsSimulated(const Ref<Rigidbody>& body) {
    return body && body->activeAndEnabled() && !body->isKinematic();
}

void Space::Add(ColliderState& state) {
    // Colliders and bodies draw on one counter, so they never share an id, and appending keeps the
    // list in id order. Counting starts at 1, which leaves 0 to mark a collider that has been
    // removed.
    state.id = ++m_LastId;
    state.lastPose.reset();
    state.wasAltered = Time::tick() > state.createdTick;
    state.ForgetBody();
    m_Colliders.push_back(&state);
    ForgetSolids();
}

void Space::Remove(ColliderState& state) {
    state.id = 0;
    std::erase(m_Colliders, &state);
    ForgetSolids();
}

const std::vector<ColliderState*>& Space::solids() {
    if (m_HasSolids) return m_Solids;
    m_Solids.clear();
    for (ColliderState* state : m_Colliders) {
        if (!state->collider.isTrigger()) m_Solids.push_back(state);
    }
    m_HasSolids = true;
    return m_Solids;
}

void Space::Add(Rigidbody& body) {
    body.m_Id = ++m_LastId;
    ++m_BodyRevision;
    m_Bodies.push_back(&body);
}

void Space::Remove(Rigidbody& body) {
    ++m_BodyRevision;
    std::erase(m_Bodies, &body);
}

void Space::SetCollidingLayers(int layer, LayerMask others) {
    m_Refused.at(layer) = ~others;
    ++m_LayerRevision;
    m_Unmet = m_Refused;
    for (int a = 0; a < Layers::COUNT; ++a) {
        // If layer 2 refuses 5, the copy above has already put bit 5 in entry 2, and this puts bit
        // 2 in entry 5. Starting again from the refusals lets a pair meet once neither refuses the
        // other.
        for (int b = 0; b < Layers::COUNT; ++b) m_Unmet[b].bits |= uint32_t{m_Refused[a].Contains(b)} << a;
    }
}

void Space::Step() {
    if (!settings.autoSimulation) return;
    for (ColliderState* state : m_Colliders) state->BeginStep();
    const std::vector<SolverContact> contacts = MoveBodies();
    for (ColliderState* state : m_Colliders) {
        if (state->stepBody()) state->EndStep();
    }
    for (Rigidbody* body : m_Bodies) body->m_MoveStart.reset();
    m_Tracker.Report(m_Colliders, contacts);
}

void Space::Reset() {
    settings = {};
    m_Refused = m_Unmet = {};
    // Counted on, not set back to 1, so that a revision noted before the reset cannot match by
    // chance.
    ++m_LayerRevision;
    m_Solver.reset();
    m_Tracker = {};
}

std::vector<SolverContact> Space::MoveBodies() {
    ListSimulatedParentsFirst();
    const std::vector<Rigidbody*>& simulated = m_Simulated;
    if (simulated.empty()) {
        m_Solver.reset();
        return {};
    }
    if (!m_Solver) m_Solver = std::make_unique<Solver>();

    // Each body's list of solids keeps its room from step to step, where it grew anew for each body on every step.
    std::vector<Body>& bodies = m_StepBodies;
    bodies.resize(simulated.size());
    for (size_t i = 0; i < simulated.size(); ++i) {
        // The assignment below replaces the whole body, so its emptied list is taken out first and
        // put back after.
        std::vector<Solid> solids = std::move(bodies[i].solids);
        bodies[i] = simulated[i]->BeginStep(settings.gravity, Time::TICK_SECONDS);
        bodies[i].solids = std::move(solids);
    }
    std::vector<Obstacle>& obstacles = m_Obstacles;
    obstacles.clear();
    for (ColliderState* state : m_Colliders) {
        if (state->collider.isTrigger()) continue;
        const Ref<Rigidbody>& owner = state->stepBody();
        // A collider with no body, or with a kinematic one, becomes an obstacle.
        if (!IsSimulated(owner)) {
            obstacles.push_back({state->ToSolid(), state->from});
        } else if (state->stepVolume().shape().isMesh()) {
            ReportFault("{}: a simulated body cannot have a mesh collider", state->collider.DebugName());
        } else {
            std::ranges::find(bodies, owner->m_Id, &Body::id)->solids.push_back(state->ToSolid());
        }
    }

    std::vector<SolverContact> contacts = m_Solver->Step(obstacles, bodies, ToSolverSettings(settings));
    // What they hold keeps the colliders' shapes alive.
    obstacles.clear();
    for (size_t i = 0; i < bodies.size(); ++i) {
        // Both lists share one order, so index i is the same body in each.
        simulated[i]->EndStep(bodies[i]);
        bodies[i].solids.clear();
    }
    return contacts;
}

/// In this order, moving one body's transform does not displace another that has been moved already.
void Space::ListSimulatedParentsFirst() {
    // By depth, and at one depth in the order in which they came.
    std::vector<std::pair<int, size_t>>& order = m_Depths;
    order.clear();
    for (size_t i = 0; i < m_Bodies.size(); ++i) {
        if (m_Bodies[i]->isKinematic()) continue;
        int depth = 0;
        for (const Transform* above = m_Bodies[i]->transform()->parent().get(); above; above = above->parent().get())
            ++depth;
        // Pairs sort by depth, then index: depths 2, 0, 0 give the order 1, 2, 0.
        order.emplace_back(depth, i);
    }
    std::ranges::sort(order);
    m_Simulated.clear();
    for (const auto& [depth, i] : order) m_Simulated.push_back(m_Bodies[i]);
}

}  // namespace Engine::Physics
