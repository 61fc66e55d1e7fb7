/*
 * Runs a foothold from loading to breaking and coming back. Setup() has to precede Load(), which
 * reads the record; Load() then waits for model and rider before it places the foothold, attaches
 * the rider and reports. Foot landings wear the durability down, and a broken foothold hides its
 * renderers while OnUpdate() counts the time until it returns at full durability. The rider shares
 * the box that limits its walk with the foothold.
 */
#include "app/quest/jump_hopper/structure_foothold.h"

#include "app/quest/jump_hopper/structure_culling.h"

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "framework/core/time_manager.h"

namespace App::Sequence::QuestJumpHopper::Structure {

REGISTER(Foothold);

namespace {
const Engine::StateId SHAKE("Shake");
constexpr const char* RIDER_NODE = "root";

/// The node called `name`: the model's root first, then its children depth first.
Ref<Transform> FindNode(const Ref<Transform>& node, std::string_view name) {
    if (node->gameObject()->name() == name) return node;
    for (const Ref<Transform>& child : node->Children()) {
        if (Ref<Transform> found = FindNode(child, name)) return found;
    }
    return {};
}
}  // namespace

void Foothold::Setup(const DataModels::BaseStructureData& record) {
    StructureOf::Setup(record);
    // Load() and the transform code use the foothold's record without checking it, so a missing
    // one is refused here.
    if (!m_StructureData) throw std::invalid_argument("a foothold needs a foothold's record");
    m_CurrentDurability = durability();
}

void Foothold::Load(Callback<> onFinish) {
    // The counter is shared by the copies of the callback, so the model and the rider may arrive
    // in either order and the second arrival does the work. A foothold without a rider reports the
    // second arrival itself.
    auto arrived = std::make_shared<int>(0);
    const Callback<> oneArrived = Bind(this, [this, arrived, onFinish] {
        if (++*arrived < 2) return;
        // Goes before SetupEnemy(), because the rider's space is computed from the foothold's
        // position and scale.
        UpdateTransform();
        SetupEnemy();
        m_Ready = true;
        onFinish();
    });
    LoadModel(oneArrived);
    if (m_StructureData->enableEnemy())
        LoadEnemy(oneArrived);
    else
        oneArrived();
}

void Foothold::OnModelArrived() {
    m_Animator = m_StructureModel->GetComponentInChildren<Animator>(Inactive::Include);
    StructureCulling::CullCompletely(m_Animator);
}

void Foothold::LoadEnemy(Callback<> onArrived) {
    const DataModels::EnemyData& enemyData = m_StructureData->enemyData();
    const DataModels::TemplateEnemyData* enemyTemplate = enemyData.templateObject();
    // Still counts as an arrival; otherwise Load() would wait for a rider that never comes.
    if (!enemyTemplate) return onArrived();
    enemyTemplate->Load({}, enemyData, [self = Ref<Foothold>(this), onArrived](Ref<BaseStructure> structure) {
        // The foothold may be gone by the time its rider has loaded.
        if (!self) return;
        // After a repeated load the earlier rider is destroyed, so the foothold does not carry
        // two.
        if (self->m_Enemy && self->m_Enemy != structure) DestroyImmediate(self->m_Enemy->gameObject());
        self->m_Enemy = structure.As<Enemy>();
        onArrived();
    });
}

void Foothold::UpdateOwnTransform() {
    SetLocalScaleIfChanged(*transform(), m_StructureData->scale());
}

void Foothold::SetupEnemy() {
    if (!m_Enemy) return;
    Ref<Transform> node = m_StructureModel ? FindNode(m_StructureModel->transform(), RIDER_NODE) : Ref<Transform>();
    // A model without the rider's node, or no model at all, leaves the rider directly on the
    // foothold.
    if (!node) node = transform();
    m_Enemy->transform()->SetParent(node, Keep::LocalPose);
    if (!m_EnemySpaceData) m_EnemySpaceData = std::make_shared<Enemy::SpaceData>();
    // The box must be filled before ApplyStructureData(), which clamps the rider's start to it. It
    // is updated in place, so a rider that already holds the pointer sees the new limits.
    UpdateEnemySpace();
    m_Enemy->SetSpaceData(m_EnemySpaceData);
    m_Enemy->ApplyStructureData();
}

void Foothold::UpdateEnemySpace() {
    const Rect space = templateObject() ? templateObject()->spaceRect() : Rect{};
    const float scale = templateObject() ? templateObject()->scale() : 1;
    const Vec3 localScale = transform()->localScale();
    // Half the size, scaled by both the foothold and the template: a width of 4 with local scale 1
    // and template scale 0.5 gives 1, so the rider walks from 1 left of the centre to 1 right of
    // it. The box has no depth.
    const Vec3 half = Vec3(space.width * localScale.x, space.height * localScale.y, 0) * scale * 0.5f;
    // The rectangle's x and y place the space's centre, not a corner.
    const Vec3 center = transform()->position() + Vec3(space.x, space.y, 0);
    m_EnemySpaceData->max = center + half;
    m_EnemySpaceData->min = center - half;
}

void Foothold::OnCollided(Ref<GameObject> /*by*/, CollisionType collisionType) {
    if (collisionType != CollisionType::Foot || isBroken()) return;
    if (m_Animator && m_Animator->HasState(SHAKE)) m_Animator->Play(SHAKE);
    // The count also falls on a foothold that cannot break, where isBroken() ignores it. With a
    // durability of 2, the second landing reaches 0 and hides the foothold.
    --m_CurrentDurability;
    if (isBroken()) SetVisibility(false);
}

void Foothold::OnUpdate() {
    // Being broken implies a template, so the respawn time below can be read without a check.
    if (!isBroken()) return;
    m_ElapsedBrokenTime += Fwk::TimeManager::delta();
    if (m_ElapsedBrokenTime < templateObject()->breakSetting().m_RespawnTime) return;
    m_CurrentDurability = durability();
    m_ElapsedBrokenTime = 0;
    SetVisibility(true);
}

void Foothold::SetVisibility(bool visible) {
    if (visible == m_Visible) return;
    m_Visible = visible;
    // Only renderers are switched, so the objects stay active and OnUpdate() can go on timing the
    // return. The rider hangs below this object and is hidden and shown with it.
    for (const Ref<Renderer>& renderer : gameObject()->GetComponentsInChildren<Renderer>(Inactive::Include))
        renderer->SetEnabled(visible);
}

void Foothold::SaveToStructureData() {
    SavePosition(true);
    m_StructureData->SetScale(transform()->localScale());
}

}  // namespace App::Sequence::QuestJumpHopper::Structure
