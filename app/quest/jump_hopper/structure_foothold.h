#pragma once

// The cloud that the bouncing jumper lands on: it shakes under each landing, may break for a while, and may carry a
// walking enemy on its "root" node.

#include "app/quest/jump_hopper/structure_enemies.h"

namespace App::Sequence::QuestJumpHopper::Structure {

class Foothold : public StructureOf<DataModels::FootholdData, DataModels::TemplateFootholdData> {
    REFLECT(Foothold, StructureOf)

public:
    /// Takes the durability of the template's break setting.
    void Setup(const DataModels::BaseStructureData& record) override;
    /// Waits for the model and the rider, then places both.
    void Load(Callback<> onFinish) override;
    void SaveToStructureData() override;

    /// Breaks at all.
    bool breakble() const { return templateObject() && templateObject()->breakSetting().m_Enable; }
    /// Broken for now: the jumper passes through it.
    bool isBroken() const { return breakble() && m_CurrentDurability < 1; }
    Vec3 GetPower() const { return templateObject() ? templateObject()->GetPower() : Vec3(0); }
    /// A landing: shakes, and counts down the durability of a foothold that breaks.
    void OnCollided(Ref<GameObject> by, CollisionType collisionType);

    const Ref<Enemy>& enemy() const { return m_Enemy; }
    int currentDurability() const { return m_CurrentDurability; }
    bool visible() const { return m_Visible; }
    /// The rider's walking space, from the template's rectangle around the foothold.
    const Enemy::SpaceData* enemySpaceData() const { return m_EnemySpaceData.get(); }

private:
    void OnModelArrived() override;
    void UpdateOwnTransform() override;
    void OnUpdate() override;
    void LoadEnemy(Callback<> onArrived);
    void SetupEnemy();
    void UpdateEnemySpace();
    void SetVisibility(bool visible);
    int durability() const { return templateObject() ? templateObject()->breakSetting().m_Durability : 1; }

    int m_CurrentDurability = 1;
    float m_ElapsedBrokenTime = 0;
    bool m_Visible = true;
    std::shared_ptr<Enemy::SpaceData> m_EnemySpaceData;
    Ref<Enemy> m_Enemy;
    Ref<Animator> m_Animator;
};

}  // namespace App::Sequence::QuestJumpHopper::Structure
