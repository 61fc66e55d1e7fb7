#include "app/quest/crane_game/crane_mechanics.h"

#include "app/sound/cri_sound_manager.h"
#include "engine/physics/physics.h"
#include "framework/core/time_manager.h"
#include "framework/physics/collider_relays.h"

namespace App::Sequence::QuestCraneGame::Stage {

REGISTER(CraneTranslationController);
REGISTER(CraneBarController);

namespace {

/// Starts the sound while the part moves and stops it when it rests.
void KeepSound(AudioHandlePtr& handle, bool moving, int id) {
    if (moving) {
        if (!handle) handle = Sound::CRISoundManager::instance().Play(id);
    } else if (handle) {
        handle->Stop();
        handle.reset();
    }
}

void StopSound(AudioHandlePtr& handle) {
    if (handle) handle->Stop();
    handle.reset();
}

}  // namespace

// The carriage
// ---------------------------------------------------------------------------------------------------------

void CraneTranslationController::Initialize(std::shared_ptr<const DataModels::CraneData> craneData) {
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
            const Vec2 way = max - position;
            const float length = glm::length(way);
            position = length <= distance ? max : position + way / length * distance;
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
    const bool moved = next != m_Position;
    m_Position = next;
    isPlaying = moved;
    if (moved) Place();
    KeepSound(m_AudioHandle, moved, SE_TRAVEL);
}

void CraneTranslationController::Place() {
    if (!m_Transform) return;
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
        if (!trigger) trigger = body->gameObject()->AddComponent<Fwk::ColliderTrigger>();
        trigger->onTriggerEnterEvent = Bind(this, [this](Ref<GameObject>, Ref<Collider>) {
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
    m_Scale = 0;
    Place();
}

bool CraneBarController::ProbeHits() const {
    if (!m_SphereCollider) return false;
    const Vec3 lowest =
        m_SphereCollider->transform()->position() + m_SphereCollider->center() - Vec3{0, m_SphereCollider->radius(), 0};
    return Physics::Raycast({lowest, {0, -1, 0}}, MaxDistance, {m_LayerMask, Physics::Triggers::Ignore}).has_value();
}

void CraneBarController::OnFixedUpdate() {
    if (!m_CraneData) return;
    const float distance = m_CraneData->barSpeed() * Fwk::TimeManager::fixedDelta();
    const DataModels::CraneData::BarRangeSetting& range = m_CraneData->barRangeSetting();
    float next = m_Scale;
    if (m_State == State::Contracting) {
        next = std::min(m_Scale + distance, range.max());
    } else if (m_State == State::Expanding && !m_IsStopped) {
        if (ProbeHits())
            m_IsStopped = true;
        else
            next = std::max(m_Scale - distance, range.min());
    }
    const bool moved = next != m_Scale;
    m_Scale = next;
    isPlaying = moved;
    if (moved) Place();
    KeepSound(m_AudioHandle, moved, SE_BAR);
}

void CraneBarController::Place() {
    for (const Ref<Transform>& part : m_Transforms)
        if (part) part->SetLocalPosition({0, m_Scale, 0});
}

void CraneBarController::OnDestroy() {
    StopSound(m_AudioHandle);
}

}  // namespace App::Sequence::QuestCraneGame::Stage
