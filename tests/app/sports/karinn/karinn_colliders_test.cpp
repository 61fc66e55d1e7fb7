// The pool of karate's hit and hurt boxes, and the ids of a hit box's armings.

#include <gtest/gtest.h>

#include "app/sports/karinn/physics/karinn_collider_manager.h"
#include "engine/physics/collider.h"
#include "tests/support/engine_fixture.h"

namespace App::Sports::Karinn::Physics {
namespace {

// Gives each test its manager and a bone to hang colliders on. The manager is a singleton, so
// Create has to run before instance is asked for.
class KarinnColliders : public Testing::EngineTest {
protected:
    KarinnColliders() {
        KarinnColliderManager::Create();
        manager = &KarinnColliderManager::instance();
        bone = GameObject::Create("bone_root");
    }

    // A sphere on the bone with an option of its own. That option is what ActivateCollider hands
    // back, so a test can tell by it whose box it was given.
    KarinnColliderParameter Sphere(float radius) const {
        KarinnColliderParameter parameter("", 0, bone->transform(), ColliderType::Sphere, {0, 0.1f, 0.05f},
                                          {1, 0, 0, 0}, Vec3(0), {radius, 0, 0});
        parameter.option = std::make_shared<KarinnPlayerHurtBox>(KarinnPlayerHurtBox::Type::None);
        return parameter;
    }

    KarinnColliderManager* manager = nullptr;
    Ref<GameObject> bone;
};

TEST_F(KarinnColliders, IdsCountFromOneAndThePoolLendsAndTakesBack) {
    // One sphere is made beforehand, so the first activation takes it from the pool and leaves the
    // pool empty.
    manager->AddCache(ColliderType::Sphere, 1);
    // Not const, because RemoveCollider sets the caller's id to 0.
    int first = manager->AddCollider(Sphere(0.02f));
    const int second = manager->AddCollider(Sphere(0.03f));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    const auto option = manager->ActivateCollider(first);
    ASSERT_TRUE(option);
    EXPECT_EQ(manager->pooledCount(ColliderType::Sphere), 0u);
    // A second activation must not take another sphere; the pool is already empty here.
    EXPECT_EQ(manager->ActivateCollider(first), option) << "an active id keeps its collider";
    // The lent sphere is found under the bone because the parameter named the bone's transform as
    // its parent.
    const Ref<SphereCollider> lent = bone->GetComponentInChildren<SphereCollider>();
    ASSERT_TRUE(lent);
    EXPECT_FLOAT_EQ(lent->radius(), 0.02f);
    EXPECT_TRUE(lent->enabled());
    manager->DeactivateCollider(first);
    EXPECT_EQ(manager->pooledCount(ColliderType::Sphere), 1u);
    // The reference outlives the return to the pool: the collider is switched off and kept, not
    // destroyed.
    EXPECT_FALSE(lent->enabled());
    EXPECT_FALSE(KarinnColliderManager::GetColliderSettingOption(lent->gameObject())) << "a pooled box is nothing";
    manager->RemoveCollider(first);
    EXPECT_EQ(first, 0);
    // Asks with the literal 1, since first itself has been set to 0 by the removal.
    EXPECT_FALSE(manager->ActivateCollider(1)) << "a removed id lends nothing";
    EXPECT_GT(manager->AddCollider(Sphere(0.02f)), second) << "no id still registered is given again";
}

TEST_F(KarinnColliders, AnEmptyPoolIsReportedAndMadeGood) {
    // No AddCache comes first, so the pool is empty: the activation still has to succeed, at the
    // price of one reported fault.
    const int id = manager->AddCollider(Sphere(0.02f));
    EXPECT_TRUE(manager->ActivateCollider(id));
    EXPECT_EQ(Faults::Take().size(), 1u);
}

TEST(KarinnHitBox, EachArmingHasANewIdAndCarriesItsBlow) {
    KarinnPlayerHitBox box(nullptr, KarinnPlayerHitBox::Type::None);
    // Arms the same box again with a different number of points and returns the id that the arming
    // gave it.
    const auto arm = [&box](int point) {
        box.Initialize(Parameters::Attack::Kick2, 1, 0, 0.2f, 0.3f, point, 90, 12, true, {}, {}, {}, {});
        return box.id;
    };
    const int first = arm(8);
    const int second = arm(9);
    // The ids must differ even though the box is the same object, so that a second blow is not
    // taken for the first.
    EXPECT_GT(second, first);
    EXPECT_NE(first, KarinnPlayerHitBox::InvalidId);
    EXPECT_EQ(box.point, 9);
    EXPECT_EQ(box.stunValue, 12);
    EXPECT_TRUE(box.stunCheck);
    // The listener has to be there although the last four arguments of Initialize were empty.
    ASSERT_TRUE(box.attackSuccessEventListener);
}

}  // namespace
}  // namespace App::Sports::Karinn::Physics
