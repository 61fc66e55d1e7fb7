#pragma once

#include "engine/physics/internal/contact_tracker.h"
#include "engine/physics/physics.h"

namespace Engine::Physics {

/// The enabled colliders and bodies, and their step.
class Space {
public:
    static Space& instance() {
        static auto& space = *new Space;
        return space;
    }
    static bool IsSimulated(const Ref<Rigidbody>& body);

    void Add(ColliderState& state);
    void Remove(ColliderState& state);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    /// In the order of their ids.
    const std::vector<ColliderState*>& colliders() const { return m_Colliders; }
    /// Those of `colliders` that are not triggers, in the same order: most of a course's colliders are triggers, and a
    /// query that ignores them need not pass over them.
    const std::vector<ColliderState*>& solids();
    /// Whenever a collider may have become a trigger or stopped being one.
    void ForgetSolids() { m_HasSolids = false; }
    /// Changes whenever a body comes or goes.
    uint64_t bodyRevision() const { return m_BodyRevision; }

    void SetCollidingLayers(int layer, LayerMask others);
    /// Changes whenever the layers that meet may have.
    uint64_t layerRevision() const { return m_LayerRevision; }
    LayerMask LayersMetBy(int layer) const { return ~m_Unmet.at(layer); }
    LayerMask CollidingLayers(int layer) const { return ~m_Refused.at(layer); }

    void Step();
    /// Back to the default settings and layers.
    void Reset();

    Settings settings;

private:
    std::vector<SolverContact> MoveBodies();
    /// Into `m_Simulated`.
    void ListSimulatedParentsFirst();

    uint64_t m_LastId = 0;
    uint64_t m_BodyRevision = 1;
    uint64_t m_LayerRevision = 1;
    std::vector<ColliderState*> m_Colliders;
    /// Listed again from `m_Colliders` when asked for after a collider has come, gone or been told to forget them.
    std::vector<ColliderState*> m_Solids;
    bool m_HasSolids = false;
    std::vector<Rigidbody*> m_Bodies;
    /// For each layer: those that it has refused, and those that it does not meet because either has refused the other.
    std::array<LayerMask, Layers::COUNT> m_Refused, m_Unmet;
    /// Only while there are simulated bodies.
    std::unique_ptr<Solver> m_Solver;
    /// The step's lists of the bodies and of what they meet, kept so that their room is made once.
    std::vector<std::pair<int, size_t>> m_Depths;
    std::vector<Rigidbody*> m_Simulated;
    std::vector<Body> m_StepBodies;
    std::vector<Obstacle> m_Obstacles;
    ContactTracker m_Tracker;
};

}  // namespace Engine::Physics
