/*
 * Builds the swinging bones from a setting and steps them in every late update. Initialize sorts
 * the parameters, puts a spring bone on each node they name, and regroups the bones into chains
 * for the manager. Until then there is no manager, and CalmDown and the late update do nothing.
 */
#include "app/sports/common/character/character_spring_bone_controller.h"

#include "app/sports/common/character/character_spring_bone.h"
#include "framework/core/utilities.h"

namespace App::Sports {
namespace {

using Bones = std::vector<Ref<CharacterSpringBone>>;

/// Each chain whole, from its root to its tip.
Bones InChainOrder(Bones remaining) {
    // If A's tip node carries B, then A, C, B becomes A, B, C. The input must have roots before
    // their descendants, or a chain would be started from its middle.
    Bones ordered;
    while (!remaining.empty()) {
        // The erase count ends the chain: it is 0 for a tip without a spring bone and for a bone
        // already taken. It also removes duplicates, so a bone is listed once.
        for (auto bone = remaining.front(); std::erase(remaining, bone) > 0;
             bone = bone->child->GetComponent<CharacterSpringBone>()) {
            ordered.push_back(bone);
        }
    }
    return ordered;
}

}  // namespace

REGISTER(CharacterSpringBoneController);

void CharacterSpringBoneController::Initialize(std::shared_ptr<CharacterSpringBoneSetting> setting) {
    m_Setting = std::move(setting);
    BuildSpringBone();
}

int CharacterSpringBoneController::Compare(const CharacterSpringBoneParameter& a,
                                           const CharacterSpringBoneParameter& b) {
    // Depth decides first: depth 1, sibling 5 comes before depth 2, sibling 0.
    return std::tie(a.depthIndex, a.siblingIndex) > std::tie(b.depthIndex, b.siblingIndex) ? 1 : -1;
}

void CharacterSpringBoneController::BuildSpringBone() {
    const CharacterSpringBoneManagerParameter& shared = m_Setting->managerParameter;
    m_SpringManager = gameObject()->GetOrAddComponent<CharacterSpringBoneManager>();
    m_SpringManager->velocityAttenuationRate = shared.velocityAttenuationRate;
    m_SpringManager->stiffnessForce = shared.stiffnessForce;
    m_SpringManager->dragForce = shared.dragForce;
    m_SpringManager->SetDynamicRatio(shared.dynamicRatio);

    // The arguments are swapped because Compare gives -1 for equal entries. Testing Compare(a, b)
    // < 0 would put each of two equals before the other, which sort does not allow. The setting's
    // own list is reordered.
    std::ranges::sort(m_Setting->parameters, [](const auto& a, const auto& b) { return Compare(b, a) > 0; });
    Bones bones;
    for (const CharacterSpringBoneParameter& parameter : m_Setting->parameters) {
        if (const auto bone = AddBone(parameter)) bones.push_back(bone);
    }
    m_SpringManager->springBones = InChainOrder(std::move(bones));
    m_Enabled = true;
}

Ref<CharacterSpringBone> CharacterSpringBoneController::AddBone(const CharacterSpringBoneParameter& parameter) {
    using Fwk::TransformExtensions::FindRecursively;
    const Ref<Transform> node = FindRecursively(transform(), parameter.attachObjectName);
    const Ref<Transform> tip = node ? FindRecursively(node, parameter.childName) : nullptr;
    if (!tip) {
        ReportFault("{}: no spring bone \"{}\" with the tip \"{}\"", DebugName(), parameter.attachObjectName,
                    parameter.childName);
        return nullptr;
    }
    // Two parameters for the same node share one component, and the later one's values stand.
    const auto bone = node->gameObject()->GetOrAddComponent<CharacterSpringBone>();
    bone->child = tip;
    bone->boneAxis = parameter.boneAxis;
    bone->springForce = parameter.springForce;
    bone->isUseEachBoneForceSettings = parameter.isUseEachBoneForceSettings;
    bone->stiffnessForce = parameter.stiffnessForce;
    bone->dragForce = parameter.dragForce;
    // The node's rotation at this moment becomes its rest pose.
    bone->Setup(m_SpringManager);
    return bone;
}

void CharacterSpringBoneController::CalmDown() {
    if (m_SpringManager) m_SpringManager->ResetSpringBones();
}

void CharacterSpringBoneController::OnLateUpdate() {
    if (m_SpringManager) m_SpringManager->UpdateSpringBones(m_Enabled);
}

}  // namespace App::Sports
