#pragma once

#include "engine/physics/contact.h"
#include "engine/physics/internal/collider_state.h"

namespace Engine::Physics {

/// Remembers which colliders touched in the last step, and so tells enter from stay from exit.
class ContactTracker {
public:
    /// Runs the listeners, and so game code. `colliders` are in the order of their ids, and have ended the step.
    void Report(const std::vector<ColliderState*>& colliders, std::span<const SolverContact> contacts);

private:
    /// The two ids, the lesser first.
    using Key = std::pair<uint64_t, uint64_t>;
    struct Pair {
        /// As the first sees it. For a trigger only the two colliders are set.
        Collision collision;
        /// Whether a trigger's pair only passed through each other, and is apart again.
        bool wasPassing = false;
        /// How far along the step's way a new pair first touched, as a share of it; enters are told in this order.
        float met = 0;
    };
    /// In the order of their keys, each key once: lists that keep their room from step to step.
    using Pairs = std::vector<std::pair<Key, Pair>>;
    using Entry = Pairs::value_type;

    /// What the pairs of a collider ask of it, found once a step rather than once for each pair.
    struct Span {
        float min = 0;
        Bounds bounds;
        ColliderState* state = nullptr;
        bool isTrigger = false;
        int layer = 0;
        LayerMask meets;
        const Rigidbody* body = nullptr;
        bool mayBegin = false;
        /// Whether it overlapped something in the last step.
        bool overlapped = false;
    };

    static const Pair* Find(const Pairs& pairs, Key key);
    /// Into `m_Overlaps`, given those of the last step.
    void FindOverlaps(const std::vector<ColliderState*>& colliders, const Pairs& before);
    /// Into `m_Idle`, the spans of `m_IdleNow`, in the order along an axis chosen for them and `m_Lively`.
    void FileIdle();
    /// Into `m_Overlaps`, the pair of two spans that the search along the axis has met, if they overlap.
    void Consider(const Span& first, const Span& second, const Pairs& before);
    static std::optional<Pair> TestOverlap(ColliderState& a, ColliderState& b, const Pair* before);
    static void GroupContacts(const std::vector<ColliderState*>& colliders, std::span<const SolverContact> contacts,
                              Pairs& pairs);
    template <class Tell>
    void ReportChanges(const Pairs& before, const Pairs& now, Tell tell);

    Pairs m_Overlaps;
    Pairs m_Collisions;
    /// Last step's lists once they are told, emptied for the next.
    Pairs m_SpareOverlaps;
    Pairs m_SpareCollisions;
    std::vector<const Entry*> m_InOrderMet;
    /// The search's lists, kept from step to step so that their room is made once.
    std::vector<uint64_t> m_Overlapped;
    std::vector<ColliderState*> m_IdleNow;
    /// Of those that may begin to overlap or overlapped in the last step, in the order of their ids, and in the order
    /// along `m_Axis`.
    std::vector<Span> m_Lively;
    std::vector<const Span*> m_LivelyOrder;
    /// The spans of the others, most still scenery, in the order along `m_Axis`, and the ids of all of them in the
    /// order of the ids. These stay as they are while the same colliders stay so, none of them changes and no layers'
    /// meeting does, and are kept from step to step until then.
    std::vector<Span> m_Idle;
    std::vector<uint64_t> m_IdleIds;
    uint64_t m_IdleLayerRevision = 0;
    int m_Axis = 0;
};

}  // namespace Engine::Physics
