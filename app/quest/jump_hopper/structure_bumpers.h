#pragma once

// What pushes or hinders a climber: the spring that throws the jumper along its up axis, its counterpart on the flyer's
// stages that pushes and slows, and the cloud that slows the flyer.

#include "app/quest/jump_hopper/structure_base.h"

namespace App::Sequence::QuestJumpHopper::Structure {

/// The up axis, times the template's power and the record's factor.
template <class TStructure>
Vec3 LaunchPower(const TStructure& structure) {
    if (!structure.templateObject() || !structure.record()) return Vec3(0);
    return structure.transform()->up() * (structure.templateObject()->power() * structure.record()->powerFactor());
}

/// The own position plus the up axis times the template's offset.
template <class TStructure>
Vec3 JumpPoint(const TStructure& structure) {
    const float offset = structure.templateObject() ? structure.templateObject()->offsetJumpPoint() : 0;
    return structure.transform()->position() + structure.transform()->up() * offset;
}

class Bumper : public StructureOf<DataModels::BumperData, DataModels::TemplateBumperData> {
    REFLECT(Bumper, StructureOf)

public:
    Vec3 GetPower() const { return LaunchPower(*this); }
    Vec3 GetJumpPoint() const { return JumpPoint(*this); }
    /// Plays the model's spring clip; a model without one springs without it.
    void OnCollided(Ref<GameObject> by, CollisionType collisionType);
    void SaveToStructureData() override;

private:
    void OnModelArrived() override { MakeTriggers(); }
    void Initialize() override;
    void UpdateOwnTransform() override;

    Ref<Engine::ClipPlayer> m_Animation;
};

class ObstacleBumper : public StructureOf<DataModels::ObstacleBumperData, DataModels::TemplateObstacleBumperData> {
    REFLECT(ObstacleBumper, StructureOf)

public:
    Vec3 GetPower() const { return LaunchPower(*this); }
    Vec3 GetJumpPoint() const { return JumpPoint(*this); }
    /// The record's speed loss; the template has none of its own.
    float GetDecreaseSpeed() const { return record() ? record()->decreaseSpeed() : 0; }
    void OnCollided(Ref<GameObject> by);
    void SaveToStructureData() override;

private:
    void Initialize() override;
    void UpdateOwnTransform() override;

    Ref<Engine::ClipPlayer> m_Animation;
};

class Obstacle : public StructureOf<DataModels::ObstacleData, DataModels::TemplateObstacleData> {
    REFLECT(Obstacle, StructureOf)

public:
    /// Shakes, where the model can.
    void OnCollided(Ref<GameObject> by);
    void SaveToStructureData() override { SavePosition(false); }

private:
    void OnModelArrived() override;

    Ref<Animator> m_Animator;
};

}  // namespace App::Sequence::QuestJumpHopper::Structure
