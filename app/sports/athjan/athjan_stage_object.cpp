/*
 * Runs the objects on the course and the pool that lends them out. A placement record gives an
 * object its pose and path; a machine of two states, Move and Wait, then carries it along, with
 * one timer serving both. In edit mode the path stands still and the transform is read back as the
 * new default pose. A javelin in flight that touches an object sends a hit to the first player and
 * hides the object until `ResetMoveParameter` shows it again. The pool counts an object as free
 * only while it is listed and hangs under the pool's root.
 */
#include "app/sports/athjan/athjan_stage_object.h"

#include "app/sports/athjan/athjan_debug_menu.h"
#include "app/sports/athjan/athjan_javelin.h"
#include "app/sports/athjan/athjan_math.h"
#include "app/sports/athjan/athjan_message.h"
#include "app/sports/athjan/athjan_parameter.h"
#include "app/sports/athjan/athjan_player.h"
#include "app/sports/athjan/athjan_work.h"
#include "debug/kit/primitive_render_organizer.h"
#include "engine/physics/collider.h"
#include "engine/scene/layer.h"
#include "framework/core/time_manager.h"
#include "framework/effect/game_object_geometry.h"

namespace App::Sports::Athjan {
namespace {

constexpr float TWO_PI = 6.2831855f;

}  // namespace

REGISTER(AthjanStageObject);
REGISTER(AthjanAirDashRing);
REGISTER(AthjanRing);
REGISTER(AthjanFlitvane);

AthjanHit::AthjanHit(Ref<Collider> collider, Ref<AthjanStageObject> object)
    : MessageData(AthjanMessageId::HitObject), hit(std::move(collider)), who(std::move(object)) {}

AthjanStageObject::AthjanStageObject() = default;

void AthjanStageObject::OnCreate() {
    OnAwake();
    m_State.Add(State::Move, Bind(this, &AthjanStageObject::MoveEnter), Bind(this, &AthjanStageObject::MoveUpdate),
                Bind(this, &AthjanStageObject::MoveEnd));
    m_State.Add(State::Wait, Bind(this, &AthjanStageObject::WaitEnter), Bind(this, &AthjanStageObject::WaitUpdate), {});
    m_State.ChangeState(State::Move);
}

Ref<AthjanWork> AthjanStageObject::work() const {
    return AthjanWork::current();
}

bool AthjanStageObject::isEditMode() const {
    const Ref<AthjanWork> hub = work();
    // Without a work there is no editing, so the object behaves as in play.
    return hub && hub->isEditMode;
}

void AthjanStageObject::Initialize(const PlacementData& record) {
    m_ObjectType = record.objectType;
    m_IsOverride = record.isOverride;
    m_DefaultPosition = record.position;
    m_DefaultRotation = record.rotation;
    m_DefaultScale = record.scale;
    m_MoveMode = record.moveMode;
    m_Direction = record.direction;
    m_Distance = record.distance;
    m_DefaultMoveRatio = record.defaultMoveRatio;
    m_Speed = record.speed;
    m_WaitTimeOnArrived = record.waitTimeOnArrived;
    moveRatio = GetDefaultMoveRatio();
    // The record must be copied before this, because the pose is taken from the default fields.
    ApplyDefaultPose();
    m_IsInitialized = true;
}

void AthjanStageObject::ApplyDefaultPose() {
    transform()->SetRotation(m_DefaultRotation);
    transform()->SetLocalPosition(m_DefaultPosition);
    transform()->SetLocalScale(Vec3(m_DefaultScale));
    gameObject()->SetLayer(Layers::Index("Object"));
    // The subclass hook comes last, when pose, scale and layer are already set.
    OnInitialize();
}

void AthjanStageObject::OnUpdate() {
    // An object that never went through `Initialize` takes its pose from its own fields on the
    // first update.
    if (!m_IsInitialized) {
        ApplyDefaultPose();
        m_IsInitialized = true;
    }
    const bool edit = isEditMode();
    const bool changed = edit != m_IsEditModeOld;
    if (edit) {
        // The object goes back to its default pose before `OnEditUpdate` reads the transform;
        // otherwise a point halfway along its path would become the new default.
        if (changed) ResetMoveParameter();
        OnEditUpdate();
    } else {
        // On leaving the editor, the path starts from where the object was left.
        if (changed) m_DefaultPosition = transform()->position();
        OnStageUpdate();
        // The timer advances only in play, so a leg does not run on during editing.
        m_Timer.Update();
    }
    m_IsEditModeOld = edit;
    if (AthjanDebugMenu::switches().debugDraw) DebugDraw();
}

void AthjanStageObject::OnStageUpdate() {
    m_State.Update();
}

void AthjanStageObject::OnEditUpdate() {
    m_DefaultPosition = transform()->position();
    m_DefaultRotation = transform()->rotation();
    // Scale is uniform, so x stands for all three axes.
    m_DefaultScale = transform()->localScale().x;
}

float AthjanStageObject::CalculateMoveTime() const {
    // This avoids a division by zero; `MoveUpdate` leaves such an object where it is.
    if (AthjanMath::IsZero(m_Speed)) return 0;
    const float length = AthjanMath::ToMeter(m_Distance) * (m_MoveMode == ObjectMoveMode::Circle ? TWO_PI : 1.0f);
    // Only the rest of the leg is timed. With a ratio of 0.25, a distance of 40 and a speed of 10,
    // a straight leg takes 0.75 * 4 = 3 seconds; on a circle the distance is the radius, so it
    // takes 2 pi times as long.
    return (1 - moveRatio) * length / AthjanMath::ToMeter(m_Speed);
}

Vec3 AthjanStageObject::GetPosition(float t) const {
    const float length = AthjanMath::ToMeter(m_Distance);
    // The direction is used as it is, so its length scales the distance too.
    if (m_MoveMode == ObjectMoveMode::PingPong) return m_DefaultPosition + m_Direction * length * t;
    // The default position is the circle's centre and the direction its axis. At `t` 0 the object
    // is straight above the centre, and at 1 it is back there, so a circle needs no reverse leg.
    return m_DefaultPosition + AngleAxis(t * 360, m_Direction) * VEC3_UP * length;
}

void AthjanStageObject::MoveEnter() {
    // Only the first leg starts at the placed ratio; `MoveEnd` has cleared it for the later ones.
    // It must be set before the time is calculated from it.
    if (m_IsFirst) {
        moveRatio = GetDefaultMoveRatio();
        m_IsFirst = false;
    }
    m_Timer.SetStartTime(CalculateMoveTime());
}

void AthjanStageObject::MoveUpdate() {
    // An object without speed, distance or direction stays put. Returning before the time-out
    // check also keeps it from changing state every tick.
    if (AthjanMath::IsZero(m_Speed) || m_Distance <= 0 || m_Direction == Vec3(0)) return;
    const float r = m_IsReverse ? m_Timer.GetDecTimeRate() : m_Timer.GetAddTimeRate();
    // The rate is spread over what is left of the leg: from a ratio of 0.25, half the time gives
    // 0.25 + 0.5 * 0.75 = 0.625. A reverse leg reads the falling rate and so runs back to the
    // start.
    transform()->SetPosition(GetPosition(moveRatio + r * (1 - moveRatio)));
    if (!m_Timer.IsTimeOut()) return;
    // Without a wait, Move changes to itself, relying on `MoveEnd` to turn the leg and `MoveEnter`
    // to restart the timer.
    m_State.ChangeState(m_WaitTimeOnArrived > 0 ? State::Wait : State::Move);
}

void AthjanStageObject::MoveEnd() {
    // The turn is made on leaving Move, so it is already done when a wait begins. A circle keeps
    // its sense.
    if (m_MoveMode == ObjectMoveMode::PingPong) m_IsReverse = !m_IsReverse;
    moveRatio = 0;
}

void AthjanStageObject::WaitEnter() {
    m_Timer.SetStartTime(m_WaitTimeOnArrived);
}

void AthjanStageObject::WaitUpdate() {
    if (m_Timer.IsTimeOut()) m_State.ChangeState(State::Move);
}

void AthjanStageObject::ResetMoveParameter() {
    m_IsReverse = false;
    m_IsFirst = true;
    transform()->SetPosition(m_DefaultPosition);
    transform()->SetRotation(m_DefaultRotation);
    transform()->SetLocalScale(Vec3(m_DefaultScale));
    m_State.ChangeState(State::Move);
    // The move's exit flipped the leg; the first leg after a reset always runs forward.
    m_IsReverse = false;
    // `MoveEnd` may also have cleared the ratio, so the placed one is restored.
    moveRatio = GetDefaultMoveRatio();
    // A hidden object takes one step before it is shown, so that it appears on its path and not at
    // the default position, which on a circle is the centre.
    if (!gameObject()->activeSelf()) OnStageUpdate();
    gameObject()->SetActive(true);
}

bool AthjanStageObject::IsFlyingJavelin(const Ref<Collider>& collider) {
    // The parents are searched too, so a collider on a child of the javelin counts.
    const Ref<AthjanJavelin> javelin = collider ? collider->GetComponentInParent<AthjanJavelin>() : nullptr;
    return javelin && javelin->IsThrow && !javelin->IsLanded;
}

void AthjanStageObject::OnTriggerEnter(Ref<Collider> other) {
    if (!IsFlyingJavelin(other)) return;
    const Ref<AthjanWork> hub = work();
    // With no player to receive the hit, the object stays visible and nothing is sent.
    if (!hub || hub->player.empty() || !hub->player.front()) return;
    if (!m_Collider) m_Collider = GetComponent<Collider>();
    AthjanHit hit(m_Collider, this);
    MessageSender::Send(hub->player.front()->gameObject(), hit);
    // Hiding comes after the message, so the receiver still finds the object active.
    gameObject()->SetActive(false);
}

void AthjanStageObject::DebugDraw() const {
    if (!Fwk::PrimitiveRenderOrganizer::isExistInstance()) return;
    Fwk::PrimitiveRenderOrganizer& draw = Fwk::PrimitiveRenderOrganizer::instance();
    draw.Sphere(m_DefaultPosition, Vec3(AthjanMath::ToMeter(1)));
    if (m_DefaultMoveRatio > 0) draw.Sphere(GetPosition(m_DefaultMoveRatio), Vec3(0.05f));
    if (m_MoveMode == ObjectMoveMode::Circle) {
        // This mark circles once in 30 ticks whatever the object's speed: tick 45 gives 15 / 30,
        // half a turn.
        draw.Sphere(GetPosition(float(Time::tick() % 30) / 30), Vec3(0.05f));
    } else {
        draw.Sphere(GetPosition(1), Vec3(AthjanMath::ToMeter(1)));
    }
}

// The rings -------------------------------------------------------------------------------------------------------

void AthjanAirDashRing::OnInitialize() {
    // The component may be absent, so each later use checks for it.
    m_Rotator = GetComponent<Fwk::GameObjectGeometryAddRotation>();
}

float AthjanAirDashRing::RotationSpeed() const {
    const Ref<AthjanWork> hub = work();
    return hub && hub->parameter() ? hub->parameter()->stageObject.ringRotationSpeed : 0.0f;
}

void AthjanAirDashRing::ResetMoveParameter() {
    if (m_Rotator) {
        m_Rotator->Init();
        // The spin is off in edit mode, where `OnEditUpdate` would store the turning rotation as
        // the default.
        m_Rotator->SetEnabled(!isEditMode());
    }
    AthjanStageObject::ResetMoveParameter();
    // The speed is read again at each reset, so a changed parameter takes effect then.
    if (m_Rotator) m_Rotator->addYRotationPerSecound = RotationSpeed();
}

// The robot -------------------------------------------------------------------------------------------------------

void AthjanFlitvane::OnAwake() {
    m_Capsule = gameObject()->GetOrAddComponent<CapsuleCollider>();
    // The capsule must be a trigger for `OnTriggerEnter` to see the javelin.
    m_Capsule->SetIsTrigger(true);
    const Ref<AthjanWork> hub = work();
    // Without parameters the capsule keeps the size it has.
    if (!hub || !hub->parameter()) return;
    const AthjanParameter::StageObject& tuning = hub->parameter()->stageObject;
    m_Capsule->SetCenter(tuning.flitvaneCenter);
    m_Capsule->SetRadius(AthjanMath::ToMeter(tuning.flitvaneRadius));
    m_Capsule->SetHeight(AthjanMath::ToMeter(tuning.flitvaneHeight));
}

// The pool --------------------------------------------------------------------------------------------------------

void AthjanStageObjectPool::Initialize(Ref<GameObject> root) {
    m_Root = std::move(root);
    m_Pool.clear();
    // Indexing creates an empty list for each of these kinds. `FindList` returns null for any
    // other, so other kinds are never lent.
    for (const ObjectType type : {ObjectType::Ring, ObjectType::AirDashRing, ObjectType::MiniAirDashRing,
                                  ObjectType::Enemy, ObjectType::RedRing})
        m_Pool[type];
    m_ParentPool.clear();
}

std::vector<Ref<AthjanStageObject>>* AthjanStageObjectPool::FindList(ObjectType type) {
    const auto found = m_Pool.find(type);
    return found == m_Pool.end() ? nullptr : &found->second;
}

Ref<AthjanStageObject> AthjanStageObjectPool::Take(ObjectType type) {
    std::vector<Ref<AthjanStageObject>>* list = FindList(type);
    if (!list || !m_Root) return nullptr;
    for (auto it = list->begin(); it != list->end(); ++it) {
        const Ref<AthjanStageObject> object = *it;
        // An entry that is gone or hangs elsewhere is passed over but stays listed;
        // `ResetTakableAll` can bring the latter back under the root.
        if (!object || object->transform()->parent() != m_Root->transform()) continue;
        list->erase(it);
        object->transform()->SetParent(nullptr);
        // The loop ends right after the erase, which has invalidated the iterator. The object
        // comes back without a parent, and showing it is left to the caller.
        return object;
    }
    return nullptr;
}

void AthjanStageObjectPool::Release(Ref<AthjanStageObject> object) {
    if (!object) return;
    // An object of an unlisted kind is still hidden and moved under the root, but `Take` will not
    // find it.
    if (std::vector<Ref<AthjanStageObject>>* list = FindList(object->objectType())) list->push_back(object);
    if (m_Root) object->transform()->SetParent(m_Root->transform());
    object->gameObject()->SetActive(false);
}

Ref<GameObject> AthjanStageObjectPool::TakeParent(std::string_view name) {
    if (!m_Root) return nullptr;
    for (auto it = m_ParentPool.begin(); it != m_ParentPool.end(); ++it) {
        const Ref<GameObject> group = *it;
        if (!group || group->transform()->parent() != m_Root->transform()) continue;
        m_ParentPool.erase(it);
        group->transform()->SetParent(nullptr);
        // A group is reused under a new name, because the old one belongs to its last use.
        group->SetName(std::string(name));
        return group;
    }
    return nullptr;
}

void AthjanStageObjectPool::ReleaseParent(Ref<GameObject> group) {
    if (!group) return;
    m_ParentPool.push_back(group);
    if (m_Root) group->transform()->SetParent(m_Root->transform());
    group->SetActive(false);
}

void AthjanStageObjectPool::RemoveParent(Ref<GameObject> group) {
    // The entry leaves the list before the group is destroyed, so `TakeParent` cannot come upon
    // it.
    std::erase(m_ParentPool, group);
    if (group) Destroy(group);
}

void AthjanStageObjectPool::Remove(Ref<AthjanStageObject> object) {
    // Every list is searched, so the removal does not depend on the object's present type.
    for (auto& [type, list] : m_Pool) std::erase(list, object);
    if (object) Destroy(object);
}

void AthjanStageObjectPool::ResetTakableAll() {
    const Ref<Transform> root = m_Root ? m_Root->transform() : nullptr;
    for (auto& [type, list] : m_Pool) {
        for (const Ref<AthjanStageObject>& object : list) {
            if (!object) continue;
            object->gameObject()->SetActive(false);
            // The root as parent is what `Take` tests for, so this makes each listed object free
            // again. Objects on loan are not in the lists and are left alone.
            object->transform()->SetParent(root);
        }
    }
    for (const Ref<GameObject>& group : m_ParentPool) {
        if (!group) continue;
        group->SetActive(false);
        group->transform()->SetParent(root);
    }
}

void AthjanStageObjectPool::Clear() {
    for (auto& [type, list] : m_Pool) {
        for (const Ref<AthjanStageObject>& object : list)
            if (object) Destroy(object);
        // The emptied lists keep their keys, so objects can be released into the pool again
        // without `Initialize`. Objects on loan are not destroyed here.
        list.clear();
    }
    for (const Ref<GameObject>& group : m_ParentPool)
        if (group) Destroy(group);
    m_ParentPool.clear();
}

}  // namespace App::Sports::Athjan
