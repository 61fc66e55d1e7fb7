#include "engine/physics/internal/contact_tracker.h"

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
    std::vector<Span>& spans = m_Spans;
    spans.clear();
    spans.reserve(colliders.size());
    Vec3 sum{0}, squares{0};
    // The colliders come in the order of their ids, as the ids that overlapped are sorted: one walk along both
    // finds which did.
    auto overlapped = m_Overlapped.cbegin();
    for (ColliderState* state : colliders) {
        while (overlapped != m_Overlapped.cend() && *overlapped < state->id) ++overlapped;
        const bool hasOverlapped = overlapped != m_Overlapped.cend() && *overlapped == state->id;
        const Bounds bounds = Swept(state->stepVolume().bounds(), -state->motion);
        if (!std::isfinite(bounds.min().x)) continue;
        const int layer = state->stepLayer();
        const Rigidbody* const body = state->stepBody().get();
        // Scenery that was built overlapping is not news: it takes a body, a move or a change.
        const bool mayBegin = body || (state->hasChanged && !state->isNew);
        spans.push_back({0, bounds, state, state->collider.isTrigger(), layer, space.LayersMetBy(layer), body, mayBegin,
                         hasOverlapped});
        sum += bounds.center;
        squares += bounds.center * bounds.center;
    }
    // Sorted along the axis on which the colliders lie furthest apart, so that few spans share a stretch of it: a
    // tall level would otherwise have every collider meet every other along x. Any doubt keeps x.
    const Vec3 spread = squares - sum * sum / std::max(1.0f, static_cast<float>(spans.size()));
    int axis = 0;
    for (int other : {1, 2}) {
        if (std::isfinite(spread[other]) && spread[other] > spread[axis]) axis = other;
    }
    if (axis != 0 && !std::ranges::all_of(spans, [&](const Span& span) {
            return std::isfinite(span.bounds.min()[axis]) && std::isfinite(span.bounds.max()[axis]);
        }))
        axis = 0;
    for (Span& span : spans) span.min = span.bounds.min()[axis];
    PutInOrder(axis);
    const std::vector<const Span*>& order = m_Order;

    Pairs& overlaps = m_Overlaps;
    overlaps.clear();
    // A pair that did not overlap needs one side that may begin to, below: so a span that may not begin and
    // overlapped nothing, as most still scenery, meets only those that are not so. It looks along their list alone, in
    // the same order, and skips the rest unread.
    const auto isIdle = [](const Span* span) { return !span->mayBegin && !span->overlapped; };
    std::vector<const Span*>& lively = m_Lively;
    lively.clear();
    std::ranges::copy_if(order, std::back_inserter(lively), std::not_fn(isIdle));
    const Span* const* livelyAfter = lively.data();
    const Span* const* const livelyEnd = lively.data() + lively.size();
    const Span* const* const end = order.data() + order.size();
    for (const Span* const* one = order.data(); one != end; ++one) {
        const Span* const first = *one;
        const float max = first->bounds.max()[axis];
        const bool isFirstIdle = isIdle(first);
        if (!isFirstIdle) ++livelyAfter;
        const Span* const* const stop = isFirstIdle ? livelyEnd : end;
        for (const Span* const* other = isFirstIdle ? livelyAfter : one + 1; other != stop && (*other)->min <= max;
             ++other) {
            const Span* const second = *other;
            // Only a trigger overlaps: two solids touch by contacts.
            if (!first->isTrigger && !second->isTrigger) continue;
            const bool mayBegin = first->mayBegin || second->mayBegin;
            if ((!mayBegin && !(first->overlapped && second->overlapped)) || !first->bounds.Intersects(second->bounds))
                continue;
            if (!first->meets.Contains(second->layer) || (first->body && first->body == second->body)) continue;
            const auto [a, b] = std::ranges::minmax({first->state, second->state}, {}, &ColliderState::id);
            const Key key(a->id, b->id);
            const Pair* const known = Find(before, key);
            if (!known && !mayBegin) continue;
            if (std::optional<Pair> pair = TestOverlap(*a, *b, known)) overlaps.emplace_back(key, std::move(*pair));
        }
    }
    // No two spans are of one collider, so no key comes twice.
    std::ranges::sort(overlaps, {}, &Entry::first);
}

// The colliders mostly keep the order of the last step along the same axis, which is sorted again with few moves;
// those new to it are sorted apart and merged in. How spans that begin together are ordered changes no pair that the
// search meets, and the pairs are told by their keys.
void ContactTracker::PutInOrder(int axis) {
    std::vector<const Span*>& order = m_Order;
    std::vector<const Span*>& newcomers = m_Newcomers;
    // The walks below go over the list's own pointers, where each index would be checked against its size again.
    const size_t lastCount = axis == m_LastAxis ? m_LastCount : 0;
    order.assign(lastCount, nullptr);
    newcomers.clear();
    const Span** const slots = order.data();
    for (Span& span : m_Spans) {
        const uint32_t rank = span.state->searchRank;
        if (rank < lastCount && !slots[rank]) {
            slots[rank] = &span;
        } else {
            newcomers.push_back(&span);
        }
    }
    std::erase(order, nullptr);
    const Span** const kept = order.data();
    const size_t keptCount = order.size();
    for (size_t i = 1; i < keptCount; ++i) {
        const Span* const span = kept[i];
        size_t j = i;
        for (; j > 0 && kept[j - 1]->min > span->min; --j) kept[j] = kept[j - 1];
        kept[j] = span;
    }
    if (!newcomers.empty()) {
        std::ranges::sort(newcomers, {}, &Span::min);
        m_Merged.clear();
        std::ranges::merge(order, newcomers, std::back_inserter(m_Merged), {}, &Span::min, &Span::min);
        std::swap(order, m_Merged);
    }
    const Span* const* const ranked = order.data();
    for (size_t i = 0; i < order.size(); ++i) ranked[i]->state->searchRank = uint32_t(i);
    m_LastAxis = axis;
    m_LastCount = order.size();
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
    std::ranges::sort(inOrderMet, {}, [](const Entry* entry) { return std::pair(entry->second.met, entry->first); });
    for (const Entry* const entry : inOrderMet) {
        tellBoth(Find(before, entry->first) ? STAY : ENTER, entry->first, entry->second.collision);
    }
    m_InOrderMet = std::move(inOrderMet);
}

}  // namespace Physics
}  // namespace Engine
