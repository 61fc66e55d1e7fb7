#include "engine/physics/internal/contact_tracker.h"

#include "engine/core/ordered_float.h"
#include "engine/physics/internal/space.h"
#include "engine/physics/physics.h"

namespace Engine {

Ref<GameObject> Collision::gameObject() const {
    const Ref<Rigidbody> body = collider->attachedRigidbody();
    return body ? body->gameObject() : collider->gameObject();
}

namespace Physics {
namespace {

enum Phase { ENTER, STAY, EXIT };

Collision FromOtherSide(Collision collision) {
    std::swap(collision.collider, collision.thisCollider);
    for (ContactPoint& contact : collision.contacts) contact.normal = -contact.normal;
    collision.impulse = -collision.impulse;
    collision.relativeVelocity = -collision.relativeVelocity;
    return collision;
}

/// Calls the listeners of one side, for as long as both colliders exist.
template <class Listener, class Call>
void TellListeners(const Collision& collision, Call call) {
    if (!collision.thisCollider) return;
    // The copy that runs is made in room kept from call to call, and taken out of it meanwhile.
    static std::vector<Hearer<Listener>> s_Room;
    std::vector<Hearer<Listener>> listeners = std::move(s_Room);
    const std::vector<Hearer<Listener>>& own = collision.thisCollider->state().template Listeners<Listener>();
    listeners.assign(own.begin(), own.end());
    for (const auto& [listener, culprit] : listeners) {
        if (!listener || !collision.collider || !collision.thisCollider) continue;
        RunGuarded(culprit, [&] { call(*listener); });
    }
    listeners.clear();
    s_Room = std::move(listeners);
}

void TellTrigger(Phase phase, const Collision& collision) {
    constexpr std::array HOOKS = {&TriggerListener::OnTriggerEnter, &TriggerListener::OnTriggerStay,
                                  &TriggerListener::OnTriggerExit};
    TellListeners<TriggerListener>(collision,
                                   [&](TriggerListener& listener) { (listener.*HOOKS[phase])(collision.collider); });
}

void TellCollision(Phase phase, const Collision& collision) {
    constexpr std::array HOOKS = {&CollisionListener::OnCollisionEnter, &CollisionListener::OnCollisionStay,
                                  &CollisionListener::OnCollisionExit};
    TellListeners<CollisionListener>(collision,
                                     [&](CollisionListener& listener) { (listener.*HOOKS[phase])(collision); });
}

/// Where on the way of this step `mover` first touched `target`, as a share of the way; none when they touched from
/// its start, or not at all.
std::optional<float> FirstTouch(ColliderState& mover, ColliderState& target) {
    const Vec3 motion = mover.motion - target.motion;
    const float distance = Length(motion);
    if (distance <= 0) return std::nullopt;
    const std::optional<Impact> impact =
        target.stepVolume().Sweep(mover.stepVolume().Shifted(-motion), motion / distance, distance);
    return impact ? std::optional(impact->distance / distance) : std::nullopt;
}

bool IsFiniteAlong(const Bounds& bounds, int axis) {
    return std::isfinite(bounds.min()[axis]) && std::isfinite(bounds.max()[axis]);
}

/// A move shorter than the mover's thickness ends in whatever it has touched.
bool MayHavePassed(ColliderState& mover, ColliderState& target) {
    return Length(mover.motion - target.motion) > mover.stepVolume().shape().innerRadius();
}

}  // namespace

void ContactTracker::Report(const std::vector<ColliderState*>& colliders, std::span<const SolverContact> contacts) {
    // The lists of the last step are kept as locals: the game code that the listeners run may reset the tracker.
    Pairs overlapsBefore = std::exchange(m_Overlaps, std::move(m_SpareOverlaps));
    Pairs collisionsBefore = std::exchange(m_Collisions, std::move(m_SpareCollisions));
    FindOverlaps(colliders, overlapsBefore);
    GroupContacts(colliders, contacts, m_Collisions);
    ReportChanges(overlapsBefore, m_Overlaps, TellTrigger);
    ReportChanges(collisionsBefore, m_Collisions, TellCollision);
    overlapsBefore.clear();
    collisionsBefore.clear();
    m_SpareOverlaps = std::move(overlapsBefore);
    m_SpareCollisions = std::move(collisionsBefore);
}

const ContactTracker::Pair* ContactTracker::Find(const Pairs& pairs, Key key) {
    const auto found = std::ranges::lower_bound(pairs, key, {}, &Entry::first);
    return found != pairs.end() && found->first == key ? &found->second : nullptr;
}

void ContactTracker::FindOverlaps(const std::vector<ColliderState*>& colliders, const Pairs& before) {
    const Space& space = Space::instance();
    m_Overlapped.clear();
    for (const auto& [key, pair] : before) m_Overlapped.insert(m_Overlapped.end(), {key.first, key.second});
    std::ranges::sort(m_Overlapped);
    m_Lively.clear();
    m_IdleNow.clear();
    // A pair that did not overlap needs one side that may begin to, below: so a collider that may not begin and
    // overlapped nothing, as most still scenery, meets only those that are not so. Such idle colliders are filed
    // apart, and their file is kept while they stay the same.
    bool isIdleKept = m_IdleLayerRevision == space.layerRevision();
    // The colliders come in the order of their ids, as the ids that overlapped are sorted: one walk along both
    // finds which did.
    auto overlapped = m_Overlapped.cbegin();
    for (ColliderState* state : colliders) {
        while (overlapped != m_Overlapped.cend() && *overlapped < state->id) ++overlapped;
        const bool hasOverlapped = overlapped != m_Overlapped.cend() && *overlapped == state->id;
        const Rigidbody* const body = state->stepBody().get();
        // Scenery that was built overlapping is not news: it takes a body, a move or a change.
        const bool mayBegin = body || (state->hasChanged && !state->isNew);
        if (!mayBegin && !hasOverlapped) {
            // What its span holds changes only with a change of the collider, or of the layers that meet.
            const size_t index = m_IdleNow.size();
            isIdleKept = isIdleKept && !state->hasChanged && index < m_IdleIds.size() && m_IdleIds[index] == state->id;
            m_IdleNow.push_back(state);
            continue;
        }
        const Bounds bounds = Swept(state->stepVolume().bounds(), -state->motion);
        if (!std::isfinite(bounds.min().x)) continue;
        const int layer = state->stepLayer();
        m_Lively.push_back({0, bounds, state, state->collider.isTrigger(), layer, space.LayersMetBy(layer), body,
                            mayBegin, hasOverlapped});
    }
    isIdleKept = isIdleKept && m_IdleNow.size() == m_IdleIds.size() &&
                 std::ranges::all_of(m_Lively, [&](const Span& span) { return IsFiniteAlong(span.bounds, m_Axis); });
    if (!isIdleKept) FileIdle();
    // Their spans stay in the order of the ids, and are put in order along the axis by reference, which moves less.
    m_LivelyOrder.clear();
    for (Span& span : m_Lively) {
        span.min = span.bounds.min()[m_Axis];
        m_LivelyOrder.push_back(&span);
    }
    std::ranges::sort(m_LivelyOrder, {}, [](const Span* span) { return span->min; });

    m_Overlaps.clear();
    // Both lists are walked in the order along the axis as one: each span meets those after it that begin before it
    // ends, an idle span only the lively ones.
    const int axis = m_Axis;
    const Span* idle = m_Idle.data();
    const Span* const idleEnd = idle + m_Idle.size();
    const Span* const* lively = m_LivelyOrder.data();
    const Span* const* const livelyEnd = lively + m_LivelyOrder.size();
    while (lively != livelyEnd) {
        if (idle != idleEnd && idle->min < (*lively)->min) {
            const float max = idle->bounds.max()[axis];
            for (const Span* const* other = lively; other != livelyEnd && (*other)->min <= max; ++other)
                Consider(*idle, **other, before);
            ++idle;
            continue;
        }
        const float max = (*lively)->bounds.max()[axis];
        for (const Span* const* other = lively + 1; other != livelyEnd && (*other)->min <= max; ++other)
            Consider(**lively, **other, before);
        for (const Span* other = idle; other != idleEnd && other->min <= max; ++other)
            Consider(**lively, *other, before);
        ++lively;
    }
    // No two spans are of one collider, so no key comes twice.
    std::ranges::sort(m_Overlaps, {}, &Entry::first);
}

// The spans are sorted along the axis on which the colliders lie furthest apart, so that few share a stretch of it: a
// tall level would otherwise have every collider meet every other along x. Any doubt keeps x. The axis changes no pair
// that the search meets, and the pairs are told by their keys.
void ContactTracker::FileIdle() {
    const Space& space = Space::instance();
    m_Idle.clear();
    m_IdleIds.clear();
    for (ColliderState* state : m_IdleNow) {
        m_IdleIds.push_back(state->id);
        const Bounds bounds = Swept(state->stepVolume().bounds(), -state->motion);
        if (!std::isfinite(bounds.min().x)) continue;
        const int layer = state->stepLayer();
        m_Idle.push_back({0, bounds, state, state->collider.isTrigger(), layer, space.LayersMetBy(layer)});
    }
    m_IdleLayerRevision = space.layerRevision();

    Vec3 sum{0}, squares{0};
    for (const std::vector<Span>* spans : {&m_Idle, &m_Lively}) {
        for (const Span& span : *spans) {
            sum += span.bounds.center;
            squares += span.bounds.center * span.bounds.center;
        }
    }
    const Vec3 spread = squares - sum * sum / std::max(1.0f, static_cast<float>(m_Idle.size() + m_Lively.size()));
    m_Axis = 0;
    for (int other : {1, 2}) {
        if (std::isfinite(spread[other]) && spread[other] > spread[m_Axis]) m_Axis = other;
    }
    const auto isFinite = [&](const Span& span) { return IsFiniteAlong(span.bounds, m_Axis); };
    if (m_Axis != 0 && !(std::ranges::all_of(m_Idle, isFinite) && std::ranges::all_of(m_Lively, isFinite))) m_Axis = 0;
    for (Span& span : m_Idle) span.min = span.bounds.min()[m_Axis];
    std::ranges::sort(m_Idle, {}, &Span::min);
}

void ContactTracker::Consider(const Span& first, const Span& second, const Pairs& before) {
    // Only a trigger overlaps: two solids touch by contacts.
    if (!first.isTrigger && !second.isTrigger) return;
    const bool mayBegin = first.mayBegin || second.mayBegin;
    if ((!mayBegin && !(first.overlapped && second.overlapped)) || !first.bounds.Intersects(second.bounds)) return;
    if (!first.meets.Contains(second.layer) || (first.body && first.body == second.body)) return;
    const auto [a, b] = std::ranges::minmax({first.state, second.state}, {}, &ColliderState::id);
    const Key key(a->id, b->id);
    const Pair* const known = Find(before, key);
    if (!known && !mayBegin) return;
    if (std::optional<Pair> pair = TestOverlap(*a, *b, known)) m_Overlaps.emplace_back(key, std::move(*pair));
}

std::optional<ContactTracker::Pair> ContactTracker::TestOverlap(ColliderState& a, ColliderState& b,
                                                                const Pair* before) {
    const bool isKnown = before != nullptr;
    const Collision collision{&b.collider, &a.collider};
    const bool cannotHaveParted = isKnown && !before->wasPassing && !a.hasChanged && !b.hasChanged;
    if (cannotHaveParted) return Pair{collision};
    // A mesh cannot be swept, so the other one moves.
    const bool isAMesh = a.stepVolume().shape().isMesh();
    ColliderState &mover = isAMesh ? b : a, &target = isAMesh ? a : b;
    if (a.stepVolume().Overlaps(b.stepVolume())) {
        return Pair{collision, false, isKnown ? 0.0f : FirstTouch(mover, target).value_or(0.0f)};
    }
    if (isKnown || !MayHavePassed(mover, target)) return std::nullopt;
    const std::optional<float> met = FirstTouch(mover, target);
    return met ? std::optional(Pair{collision, true, *met}) : std::nullopt;
}

void ContactTracker::GroupContacts(const std::vector<ColliderState*>& colliders,
                                   std::span<const SolverContact> contacts, Pairs& pairs) {
    const auto colliderOf = [&](uint64_t id) {
        return &(*std::ranges::lower_bound(colliders, id, {}, &ColliderState::id))->collider;
    };
    pairs.clear();
    for (const SolverContact& contact : contacts) {
        const Key key = std::minmax(contact.first, contact.second);
        const float side = key.first == contact.first ? 1.0f : -1.0f;
        auto place = std::ranges::lower_bound(pairs, key, {}, &Entry::first);
        // The colliders are looked up once for each pair, where the solver lists several points for most.
        if (place == pairs.end() || place->first != key) {
            place = pairs.emplace(place, key, Pair{});
            place->second.collision.thisCollider = colliderOf(key.first);
            place->second.collision.collider = colliderOf(key.second);
        }
        Collision& collision = place->second.collision;
        collision.contacts.push_back({contact.point, contact.normal * side, contact.separation});
        collision.impulse += contact.impulse * side;
        collision.relativeVelocity = contact.relativeVelocity * side;
    }
}

// A pair is told to both sides or to neither: one side that switches itself off does not cheat the other of the news.
template <class Tell>
void ContactTracker::ReportChanges(const Pairs& before, const Pairs& now, Tell tell) {
    const auto tellBoth = [&](Phase phase, Key key, const Collision& collision) {
        if (!collision.thisCollider || !collision.collider) return;
        if (key != Key(collision.thisCollider->state().id, collision.collider->state().id)) return;
        tell(phase, collision);
        tell(phase, FromOtherSide(collision));
    };
    for (const auto& [key, pair] : before) {
        if (!Find(now, key)) tellBoth(EXIT, key, {pair.collision.collider, pair.collision.thisCollider});
    }
    // A local while the listeners run, for the same reason as the lists of pairs.
    std::vector<const Entry*> inOrderMet = std::move(m_InOrderMet);
    inOrderMet.clear();
    for (const Entry& entry : now) inOrderMet.push_back(&entry);
    std::ranges::sort(inOrderMet, {},
                      [](const Entry* entry) { return std::pair(OrderedFloat{entry->second.met}, entry->first); });
    for (const Entry* const entry : inOrderMet) {
        tellBoth(Find(before, entry->first) ? STAY : ENTER, entry->first, entry->second.collision);
    }
    m_InOrderMet = std::move(inOrderMet);
}

}  // namespace Physics
}  // namespace Engine
