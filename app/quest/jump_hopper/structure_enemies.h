#pragma once

// The climb's enemies: the walking enemy that rides a foothold, hurts a jumper that lands on it and falls to one that
// hits it from below, and the flying enemy that patrols a line on the flyer's stages.

#include "app/quest/jump_hopper/structure_base.h"

namespace App::Sequence::QuestJumpHopper::Structure {

class Enemy : public StructureOf<DataModels::EnemyData, DataModels::TemplateEnemyData> {
    REFLECT(Enemy, StructureOf)

public:
    /// A box in world space; the enemy walks along its bottom.
    struct SpaceData {
        Vec3 min{0, 0, 0}, max{0, 0, 0};
    };
    using Direction = DataModels::EnemyData::Direction;

    bool isDead() const { return m_IsDead; }
    /// The jumper hit it from below: it rises, turns over, stays there dizzy and walks no more.
    void OnCollide(Ref<GameObject> by);
    void SetSpaceData(std::shared_ptr<const SpaceData> floorData) { m_FloorData = std::move(floorData); }
    /// Stands the model at its start inside the space, on the space's bottom.
    void ApplyStructureData();
    void SetDirection(Direction direction);
    Direction direction() const { return m_Direction; }
    /// The rider is saved with its foothold.
    void SaveToStructureData() override {}
    /// Placed by its foothold, not by itself.
    void UpdateTransform() override {}

private:
    void OnModelArrived() override;
    void Initialize() override {}
    void OnUpdate() override;
    Task DamageMotion();

    bool m_IsDead = false;
    Vec3 m_DeadPosition{0, 0, 0};
    std::shared_ptr<const SpaceData> m_FloorData;
    Direction m_Direction = Direction::Right;
};

class FlyingEnemy : public StructureOf<DataModels::FlyingEnemyData, DataModels::TemplateFlyingEnemyData> {
    REFLECT(FlyingEnemy, StructureOf)

public:
    enum class Direction { Forward = 0, Right = 1, Left = 2 };

    /// Nothing kills it.
    bool isDead() const { return false; }
    void SetDirection(Direction direction);
    Direction direction() const { return m_Direction; }
    void SaveToStructureData() override { SavePosition(false); }

private:
    void OnModelArrived() override;
    void Initialize() override;
    void OnUpdate() override;
    /// Turns the model towards its travel along x.
    void Turn(bool outward);

    float m_CurrentSpeed = 0;
    float m_ElapsedDistance = 0;
    Direction m_Direction = Direction::Forward;
};

}  // namespace App::Sequence::QuestJumpHopper::Structure
