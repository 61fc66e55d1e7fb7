#pragma once

#include "app/data/timer.h"
#include "app/sports/common/character/character_spring_bone_setting.h"

namespace App::Sports {

class CharacterSpringBoneManager;

/// A bone whose tip lags behind the body. The tip is kept as a world direction from the bone's local position.
class CharacterSpringBone : public Component {
    REFLECT(CharacterSpringBone, Component,
            FIELDS(child, boneAxis, isUseEachBoneForceSettings, stiffnessForce, dragForce, springForce))

public:
    /// Takes the present pose as the one to swing about.
    void Setup(Ref<CharacterSpringBoneManager> springManagerRef);
    void Reset();
    /// Holds the rotation of the last step.
    void Freeze();
    /// One verlet step. When not enabled the bone is shown at rest, while the tip goes on swinging.
    void UpdateSpring(bool enable);

    Ref<Transform> child;
    Vec3 boneAxis{0, 0, 1};
    bool isUseEachBoneForceSettings = false;
    float stiffnessForce = 0.01f;
    float dragForce = 0.4f;
    Vec3 springForce{0, -0.0001f, 0};

private:
    void OnStart() override;

    float springLength = 0.0f;
    Quat localRotation = QUAT_IDENTITY;
    Vec3 currTipPos{0};
    Vec3 prevTipPos{0};
    Ref<CharacterSpringBoneManager> managerRef;
    Quat destinationRotation = QUAT_IDENTITY;
    std::optional<Quat> lastRotation;
};

/// Steps the spring bones of one model, and eases them in after each reset.
class CharacterSpringBoneManager : public Component {
    REFLECT(CharacterSpringBoneManager, Component,
            FIELDS(m_DynamicRatio, rotSpeed, stiffnessForce, dragForce, velocityAttenuationRate))

public:
    /// How much of the swing is shown: it rises from 0 to the set ratio after a reset.
    float dynamicRatio() const { return m_DynamicRatio * m_InitialTimer.GetAddTimeRate(); }
    void SetDynamicRatio(float ratio) { m_DynamicRatio = ratio; }

    /// Gives the manager's forces to the bones that have none of their own.
    void UpdateParameters();
    void ResetSpringBones();
    void UpdateSpringBones(bool enable);

    float rotSpeed = 100.0f;
    float stiffnessForce = 0.0f;
    float dragForce = 0.0f;
    /// Parents before their children.
    std::vector<Ref<CharacterSpringBone>> springBones;
    float velocityAttenuationRate = 0.01f;
    Vec3 velocity{0};

private:
    void OnStart() override;
    void OnUpdate() override { m_InitialTimer.Update(); }

    float m_DynamicRatio = 1.0f;
    Vec3 prevPos{0};
    Timer m_InitialTimer;
};

/// Blows spring bones sideways in gusts.
class RandomWind : public Component {
    REFLECT(RandomWind, Component, FIELDS(springBones, isWindActive))

public:
    void Setup(std::vector<Ref<CharacterSpringBone>> bones) { springBones = std::move(bones); }
    void UpdateRandomWind();

    std::vector<Ref<CharacterSpringBone>> springBones;
    bool isWindActive = true;
};

}  // namespace App::Sports
