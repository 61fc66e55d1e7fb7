/*
 * Prepares the models of three structures that react to a collision: the two bumpers play a clip,
 * the obstacle an animator state. The bumpers turn their own transform by the record's rotation,
 * and LaunchPower and JumpPoint then read its up axis, so the direction of a throw follows from
 * UpdateTransform having run.
 */
#include "app/quest/jump_hopper/structure_bumpers.h"

#include "app/quest/jump_hopper/structure_culling.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"

namespace App::Sequence::QuestJumpHopper::Structure {

REGISTER(Bumper);
REGISTER(ObstacleBumper);
REGISTER(Obstacle);

// Replaces the default Initialize, so it has to call UpdateTransform itself. The clip player is
// looked up again for each loaded model.
void Bumper::Initialize() {
    m_Animation = m_StructureModel ? m_StructureModel->GetComponent<Engine::ClipPlayer>() : Ref<Engine::ClipPlayer>();
    UpdateTransform();
}

void Bumper::UpdateOwnTransform() {
    if (record()) ApplyRotationZ(record()->rotation());
}

void Bumper::OnCollided(Ref<GameObject> /*by*/, CollisionType /*collisionType*/) {
    if (m_Animation) m_Animation->Play();
}

void Bumper::SaveToStructureData() {
    SavePosition(true);
    if (m_StructureData) m_StructureData->SetRotation(transform()->localEulerAngles().z);
}

void ObstacleBumper::Initialize() {
    // Done here rather than in OnModelArrived as Bumper does; MakeTriggers tolerates a missing
    // model.
    MakeTriggers();
    m_Animation = m_StructureModel ? m_StructureModel->GetComponent<Engine::ClipPlayer>() : Ref<Engine::ClipPlayer>();
    UpdateTransform();
}

void ObstacleBumper::UpdateOwnTransform() {
    if (record()) ApplyRotationZ(record()->rotation());
}

void ObstacleBumper::OnCollided(Ref<GameObject> /*by*/) {
    if (m_Animation) m_Animation->Play();
}

void ObstacleBumper::SaveToStructureData() {
    SavePosition(true);
    if (m_StructureData) m_StructureData->SetRotation(transform()->localEulerAngles().z);
}

// The model is not null here, since LoadModel checks it before calling.
void Obstacle::OnModelArrived() {
    m_Animator = m_StructureModel->GetComponentInChildren<Animator>(Inactive::Include);
    StructureCulling::CullCompletely(m_Animator);
    MakeTriggers();
}

void Obstacle::OnCollided(Ref<GameObject> /*by*/) {
    static const Engine::StateId SHAKE("Shake");
    // A model without the state is left as it is.
    if (m_Animator && m_Animator->HasState(SHAKE)) m_Animator->Play(SHAKE);
}

}  // namespace App::Sequence::QuestJumpHopper::Structure
