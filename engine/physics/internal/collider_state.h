#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/internal/solver.h"

namespace Engine::Physics {

/// A component that hears of a collider's triggers or contacts, with the object that answers for what it does. That
/// is found once, when the list is made: the cast from the interface walks the type's bases on every call.
template <class Listener>
struct Hearer {
    Ref<Listener> listener;
    const Trackable* culprit = nullptr;
};

/// A search of the components that hear of a collider's triggers or contacts, kept until either object that it
/// looked at gains or loses a component, or the collider moves to another body.
template <class Listener>
struct ListenerList {
    uint64_t objectRevision = 0;
    uint64_t bodyObjectRevision = 0;
    std::vector<Hearer<Listener>> listeners;
};

/// What the physics module keeps for one collider.
struct ColliderState {
    explicit ColliderState(Collider& owner) : collider(owner) {}

    /// The collider's shape where its transform is now. Asked of every collider several times a tick, mostly of one
    /// that has not moved since: that check is inline, and the rest apart.
    const Volume& CurrentVolume() {
        const Transform* const transform = m_Transform.get();
        if (transform && m_Volume && m_PoseVersion == transform->poseVersion()) return *m_Volume;
        return PlaceVolume();
    }
    /// The shape as `BeginStep` or `EndStep` last found it. From the start of a step to its report nothing moves a
    /// transform but the solver, after which `EndStep` looks again, and no game code runs: the step's own work reads
    /// this rather than asking the transform each time.
    const Volume& stepVolume() const { return *m_Volume; }
    void ForgetShape();
    const Ref<Rigidbody>& Body();
    /// The body as `BeginStep` found it, for the rest of the step: no body comes or goes in it.
    const Ref<Rigidbody>& stepBody() const { return m_Body; }
    void ForgetBody() { m_BodyRevision = 0; }
    int layer() const { return collider.gameObject()->layer(); }
    /// The layer as the end of the last step found it: what the step's own work after that reads.
    int stepLayer() const { return m_LastLayer; }

    /// Those of its own object, and then those of its body's object when that is another. The game code that they run
    /// may destroy the collider, and so the list: whoever runs them runs a copy.
    template <class Listener>
    const std::vector<Hearer<Listener>>& Listeners();

    std::optional<RaycastHit> ToHit(const std::optional<Impact>& impact) const;
    /// For the step, after `BeginStep`.
    Solid ToSolid();

    /// These two enclose the solver's part of a step, and work out `from`, `motion` and `hasChanged`. Only bodies move
    /// in that part, so a collider without one ends its step as it begins it, and is not ended again.
    void BeginStep();
    void EndStep() { EndStepAt(CurrentVolume().pose()); }

    // What every step reads and writes of every collider comes first, together, and the step touches few cache
    // lines of each.
    Collider& collider;
    /// New each time that it is enabled, and 0 while it is not.
    uint64_t id = 0;
    /// Where it starts this step, and how far it goes in it. A jump is no motion.
    Pose from;
    Vec3 motion{0};
    /// Empty until the first step after it was enabled.
    std::optional<Pose> lastPose;
    /// Since the last step.
    bool wasAltered = false;
    bool hasJumped = false;
    /// Whether it may overlap something else than it did in the last step.
    bool hasChanged = false;
    /// Whether that is only because it has just been made.
    bool isNew = false;
    int64_t createdTick = 0;

private:
    /// The collider's transform, looked up once: the physics step reads it for every collider several times a step.
    const Ref<Transform>& OwnTransform();
    /// What `CurrentVolume` does when the transform has moved, or is not known yet.
    const Volume& PlaceVolume();
    void StartStep();
    void EndStepAt(const Pose& pose);

    uint32_t m_PoseVersion = 0;
    /// Whether the shape has been placed anew or forgotten since the end of the last step. While it has not, it lies
    /// at `lastPose` to the bit, and the step need not measure how far it has come: most colliders lie still.
    bool m_HasMovedSinceStep = true;
    int m_LastLayer = 0;
    uint64_t m_BodyRevision = 0;
    Ref<Transform> m_Transform;
    Ref<Rigidbody> m_Body;
    std::optional<Volume> m_Volume;
    Vec3 m_Scale{0};
    ListenerList<TriggerListener> m_TriggerListeners;
    ListenerList<CollisionListener> m_CollisionListeners;
};

}  // namespace Engine::Physics
