/*
 * Moves the crane's carriage, bar and arms in fixed physics steps. The controller hands one shared
 * set of crane data to its parts and passes states on to them; until a part has that data its step
 * does nothing. Each step works out the next value from speed and state, limits it to the range,
 * and reports motion by comparing it with the old value. Contact relays hooked onto the rigid
 * bodies feed back into this by setting a stop flag that blocks lowering or closing, but not
 * lifting or opening. Parameters have to be reset before the next play, or an old stop would still
 * hold.
 */
#include "app/quest/crane_game/crane_mechanics.h"

#include "app/data/alias/se_alias.h"
#include "app/general/user_settings.h"
#include "app/quest/crane_game/layoutables.h"
#include "app/sound/cri_sound_manager.h"
#include "engine/core/promised.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "framework/core/time_manager.h"
#include "framework/physics/collider_relays.h"

namespace App::Sequence::QuestCraneGame::Stage {

REGISTER(CraneTranslationController);
REGISTER(CraneBarController);
REGISTER(CraneArmController);
REGISTER(CraneController);
REGISTER(CraneMaterialChanger);
REGISTER(CraneGameObjectDestroyer);

namespace {

/// Starts the sound while the part moves and stops it when it rests.
void KeepSound(AudioHandlePtr& handle, bool moving, Data::RowId id) {
    if (moving) {
        // This runs every step, so the handle also serves as the mark that the sound is already
        // on; without the check a new sound would start with each step of travel.
        if (!handle) handle = Sound::CRISoundManager::instance().Play(id);
    } else if (handle) {
        handle->Stop();
        handle.reset();
    }
}

// Used on destruction, when a part may vanish in mid-travel and no further step would come to end
// its sound.
void StopSound(AudioHandlePtr& handle) {
    if (handle) handle->Stop();
    handle.reset();
}

}  // namespace

// The carriage
// ---------------------------------------------------------------------------------------------------------

void CraneTranslationController::Initialize(std::shared_ptr<const DataModels::CraneData> craneData) {
    // The data is read right away, so it must not be null. The state is left alone.
    m_CraneData = std::move(craneData);
    m_Position = m_CraneData->movementRangeSetting().max();
    Place();
}

Vec2 CraneTranslationController::Step(float distance) const {
    const Vec2 min = m_CraneData->movementRangeSetting().min();
    const Vec2 max = m_CraneData->movementRangeSetting().max();
    Vec2 position = m_Position;
    switch (m_State) {
        case State::Right: position.x = std::max(position.x - distance, min.x); break;
        case State::Forward: position.y = std::max(position.y - distance, min.y); break;
        case State::Return: {
            // Return takes the straight line home on both axes at once. From (-3, -4) to a home of
            // (0, 0) the length is 5, so a distance of 1 leads to (-2.4, -3.2).
            const Vec2 way = max - position;
            const float length = glm::length(way);
            // Snapping to the end when it is within reach also avoids a division by zero when the
            // carriage is already home.
            position = length <= distance ? max : position + way / length * distance;
            // Guards against rounding that would carry either axis past the range.
            position = glm::min(position, max);
            break;
        }
        case State::None: break;
    }
    return position;
}

void CraneTranslationController::OnFixedUpdate() {
    if (!m_CraneData) return;
    const Vec2 next = Step(m_CraneData->movementSpeed() * Fwk::TimeManager::fixedDelta());
    // Exact comparison works because the limits are returned unchanged once reached. The step that
    // arrives still counts as movement; the one after it finds no change and clears isPlaying.
    const bool moved = next != m_Position;
    m_Position = next;
    isPlaying = moved;
    if (moved) Place();
    KeepSound(m_AudioHandle, moved, SeAlias::Id::SE_QUEST_CRANEGAME_CRANE);
}

void CraneTranslationController::Place() {
    if (!Promised(m_Transform, this)) return;
    // The height is constant, so the carriage travels in a horizontal plane.
    const Vec3 world{m_Position.x, m_CraneData->height(), m_Position.y};
    // A kinematic carriage is swept, so what it carries and what it meets are moved with it.
    if (const Ref<Rigidbody> body = m_Transform->gameObject()->GetComponent<Rigidbody>(); body && body->isKinematic())
        body->MovePosition(world);
    else
        m_Transform->SetPosition(world);
}

void CraneTranslationController::OnDestroy() {
    StopSound(m_AudioHandle);
}

// The bar
// --------------------------------------------------------------------------------------------------------------

void CraneBarController::OnCreate() {
    m_LayerMask = LayerMask::Of({"Object"});
    for (const Ref<Rigidbody>& body : GetComponentsInChildren<Rigidbody>(Inactive::Include)) {
        Ref<Fwk::ColliderTrigger> trigger = body->gameObject()->GetComponent<Fwk::ColliderTrigger>();
        // An existing relay is reused, so an object never gets a second one here.
        if (!trigger) trigger = body->gameObject()->AddComponent<Fwk::ColliderTrigger>();
        trigger->onTriggerEnterEvent = Bind(this, [this](Ref<GameObject>, Ref<Collider>) {
            // Contacts made while lifting or idle are ignored. Once set, the flag holds until
            // ResetParameters, so asking for Expanding again without a reset does not lower the
            // bar.
            if (m_State == State::Expanding) m_IsStopped = true;
        });
    }
}

void CraneBarController::SetParts(Ref<SphereCollider> probe, std::vector<Ref<Transform>> transforms) {
    m_SphereCollider = std::move(probe);
    m_Transforms = std::move(transforms);
}

void CraneBarController::Initialize(std::shared_ptr<const DataModels::CraneData> craneData) {
    m_CraneData = std::move(craneData);
    // Only the offset is reset here; the stop flag is left to ResetParameters.
    m_Scale = 0;
    Place();
}

bool CraneBarController::ProbeHits() const {
    if (!Promised(m_SphereCollider, this)) return false;
    // The ray starts at the bottom of the probe sphere, so MaxDistance is the gap below the claw.
    // With the centre at height 1 and a radius of 0.05 it starts at 0.95 and reaches down to 0.88.
    // Trigger colliders do not count as ground.
    const Vec3 lowest =
        m_SphereCollider->transform()->position() + m_SphereCollider->center() - Vec3{0, m_SphereCollider->radius(), 0};
    return Physics::Raycast({lowest, {0, -1, 0}}, MaxDistance, {m_LayerMask, Physics::Triggers::Ignore}).has_value();
}

void CraneBarController::OnFixedUpdate() {
    if (!m_CraneData) return;
    const float distance = m_CraneData->barSpeed() * Fwk::TimeManager::fixedDelta();
    const DataModels::CraneData::BarRangeSetting& range = m_CraneData->barRangeSetting();
    float next = m_Scale;
    // The offset falls while lowering and rises while lifting. Lifting does not look at the stop
    // flag, so a bar that touched something can still come up.
    if (m_State == State::Contracting) {
        next = std::min(m_Scale + distance, range.max());
    } else if (m_State == State::Expanding && !m_IsStopped) {
        // The probe is asked before moving. On a hit the offset stays as it was, so this same step
        // already reports the bar as resting and ends its sound. Otherwise a speed of 0.5 and a
        // step of 0.02 lower it by 0.01.
        if (ProbeHits())
            m_IsStopped = true;
        else
            next = std::max(m_Scale - distance, range.min());
    }
    const bool moved = next != m_Scale;
    m_Scale = next;
    isPlaying = moved;
    if (moved) Place();
    KeepSound(m_AudioHandle, moved, SeAlias::Id::SE_QUEST_CRANEGAME_UPDOWN);
}

void CraneBarController::Place() {
    // The parts share one local offset, and their local x and z are set to 0.
    for (const Ref<Transform>& part : m_Transforms)
        if (part) part->SetLocalPosition({0, m_Scale, 0});
}

void CraneBarController::OnDestroy() {
    StopSound(m_AudioHandle);
}

// The arms
// -------------------------------------------------------------------------------------------------------------

void CraneArmController::OnCreate() {
    // Does nothing while no pivot is set; SetPivot hooks the arm later in that case.
    Hook();
}

void CraneArmController::SetPivot(Ref<Transform> pivot, Direction direction) {
    m_Transform = std::move(pivot);
    m_Direction = direction;
    Hook();
}

void CraneArmController::Hook() {
    if (!m_Transform) return;
    // The pivot's present rotation becomes the rest pose that every later angle is applied to, so
    // the pivot must not already be swung when this runs.
    m_DefaultRotation = m_Transform->localRotation();
    for (const Ref<Rigidbody>& body : m_Transform->GetComponentsInChildren<Rigidbody>(Inactive::Include)) {
        const Ref<GameObject> part = body->gameObject();
        Ref<Fwk::ColliderCollision> collision = part->GetComponent<Fwk::ColliderCollision>();
        if (!collision) collision = part->AddComponent<Fwk::ColliderCollision>();
        // Handlers are assigned, not added, so hooking the same pivot again does not count
        // contacts twice.
        collision->onCollisionEnterEvent = Bind(this, [this](Ref<GameObject>, const Collision& c) { OnHit(c); });
        collision->onCollisionStayEvent = Bind(this, [this](Ref<GameObject>, const Collision& c) { OnHit(c); });
        collision->onCollisionExitEvent = Bind(this, [this](Ref<GameObject>, const Collision& c) { OnLeave(c); });
        Ref<Fwk::ColliderTrigger> trigger = part->GetComponent<Fwk::ColliderTrigger>();
        if (!trigger) trigger = part->AddComponent<Fwk::ColliderTrigger>();
        trigger->onTriggerEnterEvent =
            Bind(this, [this](Ref<GameObject>, Ref<Collider> other) { OnEnterTrigger(other); });
    }
}

void CraneArmController::OnStart() {
    // The trigger relay made the parts triggers; they push prizes, and still hear the triggers they enter.
    if (!m_Transform) return;
    // This pass is not repeated, so a pivot set after the start would not have its colliders
    // switched back.
    for (const Ref<Rigidbody>& body : m_Transform->GetComponentsInChildren<Rigidbody>(Inactive::Include))
        for (const Ref<Collider>& collider : body->GetComponentsInChildren<Collider>(Inactive::Include))
            collider->SetIsTrigger(false);
}

void CraneArmController::Initialize(std::shared_ptr<const DataModels::CraneData> craneData) {
    m_CraneData = std::move(craneData);
    // The lower end of the range is the open position. The data is read at once and must not be
    // null.
    m_Angle = m_CraneData->armRangeSetting().min();
    UpdateRotation();
}

void CraneArmController::ResetParameters() {
    // A contact left in the set would keep OnLeave from ever finding it empty, and the next stop
    // could then not be released.
    m_Hits.clear();
    m_HitCount = 0;
    m_IsStopped = false;
}

void CraneArmController::OnFixedUpdate() {
    if (!m_CraneData) return;
    const DataModels::CraneData::ArmRangeSetting& range = m_CraneData->armRangeSetting();
    const float distance = m_CraneData->armSpeed() * Fwk::TimeManager::fixedDelta();
    float next = m_Angle;
    // A stopped arm holds its angle but stays in Closing. If OnLeave clears the flag, it closes on
    // from the same angle and isPlaying turns true again. With a speed of 50 and a step of 0.02 it
    // turns one degree per step, and 29.5 ends at a limit of 30.
    if (m_State == State::Closing && !m_IsStopped)
        next = std::min(m_Angle + distance, range.max());
    else if (m_State == State::Opening)
        next = std::max(m_Angle - distance, range.min());
    isPlaying = next != m_Angle;
    m_Angle = next;
    if (isPlaying) UpdateRotation();
}

void CraneArmController::UpdateRotation() {
    if (!Promised(m_Transform, this)) return;
    const float radians = glm::radians(m_Angle);
    Quat turn = QUAT_IDENTITY;
    // Facing arms turn in opposite senses about the same axis, so one angle moves them as mirror
    // images: at 30 degrees, Back turns by -30 and Forward by 30 about x.
    switch (m_Direction) {
        case Direction::Back: turn = glm::angleAxis(-radians, Vec3{1, 0, 0}); break;
        case Direction::Forward: turn = glm::angleAxis(radians, Vec3{1, 0, 0}); break;
        case Direction::Left: turn = glm::angleAxis(radians, Vec3{0, 0, 1}); break;
        case Direction::Right: turn = glm::angleAxis(-radians, Vec3{0, 0, 1}); break;
    }
    // Built from the saved rest pose each time and not from the current rotation, so rounding does
    // not add up over many steps. The turn is applied after the rest pose, about the parent's
    // axes.
    m_Transform->SetLocalRotation(turn * m_DefaultRotation);
}

void CraneArmController::OnHit(const Collision& collision) {
    if (m_State != State::Closing || !m_CraneData) return;
    const Ref<GameObject> other = collision.gameObject();
    // The prize is looked up through the parents, since the object that was hit may be a child of
    // it. Contacts with anything else do not count towards the grip.
    if (!other || !other->GetComponentInParent<Layoutables::Prize>()) return;
    m_Hits.insert(&*other);
    // Enter and stay events both arrive here, so the count measures reports and not separate
    // prizes. With an arm power of 3, a single prize stops the arm on its enter event and two stay
    // events.
    if (++m_HitCount >= m_CraneData->armPower()) m_IsStopped = true;
}

void CraneArmController::OnLeave(const Collision& collision) {
    const Ref<GameObject> other = collision.gameObject();
    if (other) m_Hits.erase(&*other);
    // The grip is released only when the last recorded object is gone; while one prize remains,
    // the count and the stop are kept. The objects are compared by address and not read through
    // the set.
    if (m_Hits.empty()) {
        m_HitCount = 0;
        m_IsStopped = false;
    }
}

void CraneArmController::OnEnterTrigger(Ref<Collider> other) {
    if (m_State != State::Closing || !other) return;
    if (const Ref<Layoutables::Prop> prop = other->gameObject()->GetComponentInParent<Layoutables::Prop>()) {
        // A prop stops the arm at once, whatever the arm power. No trigger exit is hooked, so its
        // entry stays until a reset or a collision exit naming the same object, and prizes that
        // leave meanwhile do not set the arm closing again.
        m_Hits.insert(&*prop->gameObject());
        m_IsStopped = true;
    }
}

// The crane
// ------------------------------------------------------------------------------------------------------------

void CraneController::SetParts(std::vector<Ref<CraneArmController>> arms, Ref<CraneBarController> bar,
                               Ref<CraneTranslationController> translation,
                               std::shared_ptr<DataModels::CraneData> data) {
    // Only stores the parts. Initialize has to follow, because that is what gives them the data.
    m_CraneArmController = std::move(arms);
    m_CraneBarController = std::move(bar);
    m_CraneTranslationController = std::move(translation);
    m_CraneData = std::move(data);
}

void CraneController::Initialize() {
    // Opens the arms, sets the bar's offset to 0 and brings the carriage home. Bar and carriage
    // are used without a check and must be set by now.
    for (const Ref<CraneArmController>& arm : m_CraneArmController) arm->Initialize(m_CraneData);
    m_CraneBarController->Initialize(m_CraneData);
    m_CraneTranslationController->Initialize(m_CraneData);
}

void CraneController::ResetParameters() {
    for (const Ref<CraneArmController>& arm : m_CraneArmController) arm->ResetParameters();
    m_CraneBarController->ResetParameters();
    m_CraneTranslationController->ResetParameters();
}

void CraneController::SetArmState(CraneArmController::State state) {
    for (const Ref<CraneArmController>& arm : m_CraneArmController) arm->SetState(state);
}

bool CraneController::isArmPlaying() const {
    // One moving arm is enough, so the claw counts as busy until the slowest arm rests. With no
    // arms the answer is false.
    return std::ranges::any_of(m_CraneArmController, [](const auto& arm) { return arm->isPlaying; });
}

// The template's helpers
// -------------------------------------------------------------------------------------------------

void CraneMaterialChanger::OnCreate() {
    // The empty check protects front() below, which has no valid result on an empty list. On
    // higher quality levels the renderer keeps its material.
    if (UserSettings::SharedInstance().graphicsQualityLevel() != GraphicsQualityLevel::Low || m_Materials.empty())
        return;
    if (const Ref<Renderer> renderer = GetComponent<Renderer>()) renderer->SetSharedMaterial(m_Materials.front());
}

}  // namespace App::Sequence::QuestCraneGame::Stage
