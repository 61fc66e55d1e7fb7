/*
 * Keeps what a collider carries from one physics step to the next: its placed volume, the body it
 * belongs to, its listeners and its last pose. Volume, body and listeners are worked out again
 * only when a version or revision number shows that their source has changed. A step runs through
 * StartStep, which settles the pose that the motion counts from, and then EndStepAt, which takes
 * the difference as `motion` and remembers the pose for the next step.
 */
#include "engine/physics/internal/collider_state.h"

#include "engine/physics/internal/space.h"

namespace Engine::Physics {
namespace {

/// What code sets further than this in one step has been put there, and has touched nothing on the way. A body's
/// `MovePosition` is a move however far it goes.
constexpr float LONGEST_STRIDE = 0.3f;
// Relative to the length of the scale: at (1, 1, 1), a length of about 1.73, a difference of up to
// about 0.00017 keeps the shape.
constexpr float SCALE_TOLERANCE = 1e-4f;

// The cached list holds while the component revisions of both objects stand. Listeners on the
// collider's own object come before those on the body's.
template <class Listener>
const std::vector<Hearer<Listener>>& Refreshed(ListenerList<Listener>& list, const GameObject& object,
                                               const Ref<Rigidbody>& body) {
    // Null when the body sits on the collider's own object, or its listeners would be listed
    // twice.
    const GameObject* bodyObject = body && body->gameObject() != &object ? body->gameObject().get() : nullptr;
    const uint64_t objectRevision = object.componentRevision();
    const uint64_t bodyObjectRevision = bodyObject ? bodyObject->componentRevision() : 0;
    if (list.objectRevision == objectRevision && list.bodyObjectRevision == bodyObjectRevision) return list.listeners;
    list = {objectRevision, bodyObjectRevision, {}};
    for (const GameObject* owner : {&object, bodyObject}) {
        if (!owner) continue;
        for (Ref<Listener>& listener : owner->GetComponents<Listener>()) {
            // Taken before the listener is moved from. Null for a listener that is not a
            // Trackable.
            const Trackable* const culprit = dynamic_cast<const Trackable*>(listener.get());
            list.listeners.push_back({std::move(listener), culprit});
        }
    }
    return list.listeners;
}

}  // namespace

template <>
const std::vector<Hearer<TriggerListener>>& ColliderState::Listeners() {
    return Refreshed(m_TriggerListeners, *collider.gameObject(), Body());
}

template <>
const std::vector<Hearer<CollisionListener>>& ColliderState::Listeners() {
    return Refreshed(m_CollisionListeners, *collider.gameObject(), Body());
}

const Ref<Transform>& ColliderState::OwnTransform() {
    if (!m_Transform) m_Transform = collider.transform();
    return m_Transform;
}

const Volume& ColliderState::PlaceVolume() {
    const Transform& transform = *OwnTransform();
    if (m_Volume && m_PoseVersion == transform.poseVersion()) return *m_Volume;
    m_PoseVersion = transform.poseVersion();
    m_HasMovedSinceStep = true;

    const Pose pose{transform.TransformPoint(collider.shapeOrigin()), transform.rotation()};
    const Vec3 scale = transform.worldScale();
    // m_Scale stays the scale the shape was made at, so many tiny changes add up and in the end
    // remake it.
    if (m_Volume && Distance(scale, m_Scale) <= SCALE_TOLERANCE * Length(m_Scale)) {
        m_Volume->MoveTo(pose);
    } else {
        // Only a collider that has already been through a step counts as altered; before that it
        // is simply new.
        wasAltered = wasAltered || lastPose;
        m_Scale = scale;
        m_Volume = Volume(collider.MakeShape(scale), pose);
    }
    return *m_Volume;
}

void ColliderState::ForgetShape() {
    m_Volume.reset();
    m_HasMovedSinceStep = true;
}

const Ref<Rigidbody>& ColliderState::Body() {
    const uint64_t revision = Space::instance().bodyRevision();
    // A body that has never been enabled has not changed the revision, so only a live collider may trust it.
    if (id == 0 || std::exchange(m_BodyRevision, revision) != revision)
        m_Body = collider.GetComponentInParent<Rigidbody>();
    return m_Body;
}

std::optional<RaycastHit> ColliderState::ToHit(const std::optional<Impact>& impact) const {
    if (!impact) return std::nullopt;
    return RaycastHit{&collider, impact->point, impact->normal, impact->distance};
}

Solid ColliderState::ToSolid() {
    static const PhysicsMaterial plain;
    const PhysicsMaterial& material = collider.material() ? *collider.material() : plain;
    const int layerNow = layer();
    return {id,
            stepVolume(),
            layerNow,
            Space::instance().LayersMetBy(layerNow).bits,
            {material.staticFriction, material.frictionCombine},
            {material.dynamicFriction, material.frictionCombine},
            {material.bounciness, material.bounceCombine}};
}

// StartStep has just refreshed m_Body through Body(). Without a body nothing else will move the
// collider, so its step ends at once where it stands.
void ColliderState::BeginStep() {
    StartStep();
    if (!m_Body) EndStepAt(stepVolume().pose());
}

void ColliderState::StartStep() {
    from = CurrentVolume().pose();
    const Ref<Rigidbody>& body = Body();
    // Scenery where the last step left it starts from there, which is where it is.
    if (!m_HasMovedSinceStep && !body && lastPose) {
        hasJumped = false;
        return;
    }
    // In these cases `from` stays the present pose, so the way here does not count as motion.
    if (std::exchange(hasJumped, false) || !lastPose || Space::IsSimulated(body)) return;
    if (body && body->m_MoveStart) {
        // Where the collider was on its body when the body's move began.
        const auto& [position, rotation] = *body->m_MoveStart;
        // With the body gone from x = 0 to 5 and the collider now at 6, its local place is 1, so
        // `from` becomes 1 and the whole 5 counts as motion.
        const Pose bodyNow{body->position(), body->rotation()}, bodyThen{position, rotation};
        from = {bodyThen.ToWorld(bodyNow.ToLocal(from.position)),
                bodyThen.rotation * Inverse(bodyNow.rotation) * from.rotation};
    } else if (Distance(lastPose->position, from.position) <= LONGEST_STRIDE) {
        // A move of 0.2 is swept from the last pose; one of 0.5 leaves `from` at the new place.
        from = *lastPose;
    }
}

void ColliderState::EndStepAt(const Pose& pose) {
    motion = pose.position - from.position;
    // Must be read before wasAltered is cleared and lastPose is filled in below.
    isNew = !lastPose && !wasAltered;
    const int layerNow = layer();
    const bool changedLayer = std::exchange(m_LastLayer, layerNow) != layerNow;
    hasChanged = std::exchange(wasAltered, false) || changedLayer;
    if (m_HasMovedSinceStep || !lastPose) {
        // Poses are compared exactly, so a collider moved away and put back between steps has not
        // changed.
        hasChanged =
            hasChanged || !lastPose || lastPose->position != pose.position || lastPose->rotation != pose.rotation;
        lastPose = pose;
    }
    m_HasMovedSinceStep = false;
}

}  // namespace Engine::Physics
