/*
 * Places, shows and saves the flyer's rings and lasers and the scenery. A ring's collision only
 * clears a flag, and its next enabled update switches the model off to match. The laser loads one
 * emitter under a holder, clones it for the far end, and stretches and aims the pair whenever its
 * transform is updated. Poses flow from the record to the structure's object, and the save methods
 * carry them back.
 */
#include "app/quest/jump_hopper/structure_rings.h"

#include "engine/physics/collider.h"
#include "framework/resource/resource_organizer.h"

namespace App::Sequence::QuestJumpHopper::Structure {

REGISTER(Ring);
REGISTER(AirDashRing);
REGISTER(Laser);
REGISTER(Ornament);

void Ring::UpdateTransform() {
    if (record()) SetLocalPositionIfChanged(*transform(), record()->position());
    if (m_StructureModel && templateObject())
        SetLocalScaleIfChanged(*m_StructureModel->transform(), Vec3(templateObject()->scale()));
}

void Ring::OnUpdate() {
    if (!enableUpdate() || !m_StructureModel) return;
    // The model is switched, not this object, so the structure itself stays active. The comparison
    // avoids setting the same state on each tick.
    if (m_StructureModel->activeSelf() != m_IsAvailable) m_StructureModel->SetActive(m_IsAvailable);
}

void AirDashRing::Initialize() {
    if (m_StructureModel && m_StructureModel->GetComponentsInChildren<Collider>().empty())
        m_StructureModel->AddComponent<BoxCollider>();
    // Comes after the box is added, so that there is a collider to work on even when the model
    // brought none.
    MakeTriggers();
    UpdateTransform();
}

void AirDashRing::UpdateOwnTransform() {
    if (record()) ApplyRotationZ(record()->rotation());
}

void AirDashRing::OnUpdate() {
    if (!enableUpdate() || !m_StructureModel) return;
    if (m_StructureModel->activeSelf() != m_IsAvailable) m_StructureModel->SetActive(m_IsAvailable);
}

void AirDashRing::SaveToStructureData() {
    SavePosition(true);
    if (m_StructureData) m_StructureData->SetRotation(transform()->localEulerAngles().z);
}

void Laser::Load(Callback<> onFinish) {
    Fwk::ResourceOrganizer::Unload(m_ModelHandle);
    // Destroying the holder also removes both emitters of an earlier load, since they are its
    // children. The new holder must exist before LoadModel(), which takes it as the model's
    // parent.
    if (m_Holder) DestroyImmediate(m_Holder);
    m_Holder = GameObject::Create("StructureModel");
    m_Holder->transform()->SetParent(transform(), Keep::LocalPose);
    LoadModel(Bind(this,
                   [this, onFinish] {
                       // Runs before the ready flag and the callback, so whoever is told finds the
                       // second emitter made and the pair aimed.
                       Initialize();
                       m_Ready = true;
                       onFinish();
                   }),
              m_Holder->transform());
}

void Laser::Initialize() {
    if (!m_StructureModel) return;
    // Cloned before the muzzle and beam are switched on below, so the clone keeps them as they
    // were loaded and only the first emitter's beam is turned on here.
    m_OtherSideLaser = m_StructureModel->Clone(m_Holder->transform());
    m_OtherSideLaser->transform()->SetEulerAngles({0, 180, 0});
    const Ref<Transform> muzzle = m_StructureModel->transform()->Find(MUZZLE_NAME);
    if (muzzle) {
        muzzle->gameObject()->SetActive(true);
        m_LaserObject = muzzle->Find(BEAM_NAME);
        if (m_LaserObject) m_LaserObject->gameObject()->SetActive(true);
    }
    UpdateTransform();
}

void Laser::UpdateTransform() {
    if (!record() || !templateObject()) return;
    SetLocalPositionIfChanged(*transform(), record()->position());
    if (!m_Holder) return;
    SetLocalScaleIfChanged(*m_Holder->transform(), Vec3(templateObject()->scale()));
    SetLocalEulerIfChanged(*m_Holder->transform(), templateObject()->rotation());
    const Vec3 target = record()->targetPosition();
    // The beam is stretched along z alone. With the default factor of 1 / 0.14, a target 7 units
    // away gives a z scale of 50.
    if (m_LaserObject)
        SetLocalScaleIfChanged(*m_LaserObject, {1, 1, glm::length(target) * templateObject()->inverseLaserScale()});
    if (!m_OtherSideLaser || !m_StructureModel) return;
    Transform& other = *m_OtherSideLaser->transform();
    Transform& root = *m_StructureModel->transform();
    // The far emitter has to be moved before either one is aimed, because both LookAt() calls read
    // world positions. The target is local to the holder, so the holder's scale and turn, set
    // above, apply to it as well.
    SetLocalPositionIfChanged(other, target);
    other.LookAt(root.position());
    root.LookAt(other.position());
}

void Ornament::UpdateOwnTransform() {
    if (record()) SetLocalEulerIfChanged(*transform(), record()->rotation());
}

void Ornament::SaveToStructureData() {
    SavePosition(false);
    if (m_StructureData) m_StructureData->SetRotation(transform()->localEulerAngles());
}

}  // namespace App::Sequence::QuestJumpHopper::Structure
