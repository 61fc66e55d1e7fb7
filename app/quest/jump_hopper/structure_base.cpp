/*
 * Carries a structure from its record to a placed model: Load fetches the template's model,
 * OnModelArrived prepares it, Initialize places it, and then the structure counts as ready.
 * UpdateTransform can be run again at will, because its helpers write only values that differ
 * noticeably. The record's position goes to the structure's own transform, while the template's
 * scale and rotation go to the model below it.
 */
#include "app/quest/jump_hopper/structure_base.h"

#include "app/quest/jump_hopper/stage_editor.h"
#include "engine/physics/collider.h"
#include "framework/core/time_manager.h"
#include "framework/resource/resource_organizer.h"

namespace App::Sequence::QuestJumpHopper::Structure {

REGISTER(BaseStructure);

namespace {
constexpr float EPSILON = 1e-5f;
bool Differs(Vec3 a, Vec3 b) {
    return glm::any(glm::greaterThan(glm::abs(a - b), Vec3(EPSILON)));
}
}  // namespace

void SetLocalPositionIfChanged(Transform& transform, Vec3 value) {
    if (Differs(transform.localPosition(), value)) transform.SetLocalPosition(value);
}

void SetLocalScaleIfChanged(Transform& transform, Vec3 value) {
    if (Differs(transform.localScale(), value)) transform.SetLocalScale(value);
}

void SetLocalEulerIfChanged(Transform& transform, Vec3 degrees) {
    const Quat wanted = Euler(degrees);
    // The absolute value is needed because a quaternion and its negative are the same rotation.
    // The dot product is the cosine of half the angle between them, so turns of less than about
    // half a degree are not written.
    if (std::abs(glm::dot(transform.localRotation(), wanted)) < 1 - EPSILON) transform.SetLocalRotation(wanted);
}

const DataModels::BaseTemplate* BaseStructure::structureTemplate() const {
    const DataModels::BaseStructureData* record = structureData();
    return record ? record->structureTemplate() : nullptr;
}

StructureType BaseStructure::structureType() const {
    const DataModels::BaseTemplate* found = structureTemplate();
    return found ? found->structureType() : StructureType::Foothold;
}

void BaseStructure::Load(Callback<> onFinish) {
    LoadModel(Bind(this, [this, onFinish] {
        Initialize();
        // Set after Initialize, so enableUpdate holds moving kinds still until the model has been
        // placed.
        m_Ready = true;
        onFinish();
    }));
}

// Also serves reloading, which is why the earlier handle is released first. Without a template it
// stops there and `onArrived` is not called.
void BaseStructure::LoadModel(Callback<> onArrived, Ref<Transform> parent) {
    Fwk::ResourceOrganizer::Unload(m_ModelHandle);
    const DataModels::BaseTemplate* found = structureTemplate();
    if (!found) return;
    m_ModelHandle = Fwk::ResourceOrganizer::Load<GameObject>(found->filePath(), parent ? parent : transform(),
                                                             Bind(this,
                                                                  [this, onArrived](Ref<GameObject> model) {
                                                                      if (m_StructureModel && m_StructureModel != model)
                                                                          DestroyImmediate(m_StructureModel);
                                                                      // Stored before OnModelArrived, which reads this
                                                                      // field. A null model skips that preparation but
                                                                      // still reaches `onArrived`, so Initialize must cope
                                                                      // with having no model.
                                                                      m_StructureModel = model;
                                                                      if (model) OnModelArrived();
                                                                      onArrived();
                                                                  }),
                                                             Fwk::ResourceOrganizer::MANAGED_LEVEL_SEQUENCE);
}

void BaseStructure::UpdateTransform() {
    // The cast gives null for a missing record or one without a position, and the position then
    // stays as it is.
    const auto* record = dynamic_cast<const DataModels::IHasPosition*>(structureData());
    if (record) SetLocalPositionIfChanged(*transform(), record->position());
    UpdateOwnTransform();
    const DataModels::BaseTemplate* found = structureTemplate();
    if (!m_StructureModel || !found) return;
    SetLocalScaleIfChanged(*m_StructureModel->transform(), Vec3(found->scale()));
    SetLocalEulerIfChanged(*m_StructureModel->transform(), found->rotation());
}

// A missing time manager counts as not paused.
bool BaseStructure::enableUpdate() const {
    const bool paused = Fwk::TimeManager::isExistInstance() && Fwk::TimeManager::instance().IsPause();
    return m_Ready && !paused && !Edit::StageEditor::isActive();
}

void BaseStructure::ApplyRotationZ(float degrees) {
    const Vec3 euler = transform()->eulerAngles();
    // Compares angles modulo a full turn, so 350 and -10 are equal and nothing is written.
    if (std::abs(std::remainder(euler.z - degrees, 360.0f)) > EPSILON)
        transform()->SetEulerAngles({euler.x, euler.y, degrees});
}

void BaseStructure::MakeTriggers() const {
    if (!m_StructureModel) return;
    for (const Ref<Collider>& collider : m_StructureModel->GetComponentsInChildren<Collider>())
        collider->SetIsTrigger(true);
}

void BaseStructure::OnDestroy() {
    Fwk::ResourceOrganizer::Unload(m_ModelHandle);
}

}  // namespace App::Sequence::QuestJumpHopper::Structure
