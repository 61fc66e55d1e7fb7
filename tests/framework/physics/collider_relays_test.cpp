/*
 * Drops a ball through a hoop onto a floor and checks what the two relays pass on: the hoop's
 * relay reports the ball leaving, the floor's relay reports the hit, both into one log so that
 * their order counts.
 */
#include "framework/physics/collider_relays.h"

#include "tests/support/engine_fixture.h"

namespace Fwk {
namespace {

using ColliderRelaysTest = Testing::EngineTest;

TEST_F(ColliderRelaysTest, SetTheirCollidersModeAndPassOnContacts) {
    // The hoop is not marked as a trigger and the floor is, so the expected log needs each relay
    // to set the opposite mode on its collider. The ball leaves the hoop with its centre near 0.07
    // (0.1 - 0.02 - 0.01) and meets the floor near 0.02, hence the order.
    const Ref<GameObject> root = Build(R"({"children": [
        {"name": "Ball", "position": [0, 0.2, 0], "components": [{"type": "SphereCollider", "m_Radius": 0.01}, {"type": "Rigidbody"}]},
        {"name": "Hoop", "position": [0, 0.1, 0], "components": [{"type": "SphereCollider", "m_Radius": 0.02}, {"type": "ColliderTrigger"}]},
        {"name": "Floor", "components": [{"type": "BoxCollider", "m_Size": [1, 0.02, 1], "m_IsTrigger": true}, {"type": "ColliderCollision"}]}]})");
    std::vector<std::string> log;
    root->GetComponentInChildren<ColliderTrigger>()->onTriggerExitEvent = Unowned(
        [&](Ref<GameObject> own, Ref<Collider> other) { log.push_back(other->name() + " left " + own->name()); });
    root->GetComponentInChildren<ColliderCollision>()->onCollisionEnterEvent =
        Unowned([&](Ref<GameObject> own, const Collision& hit) {
            log.push_back(hit.gameObject()->name() + " hit " + own->name());
        });
    StepSeconds(1);
    EXPECT_THAT(log, testing::ElementsAre("Ball left Hoop", "Ball hit Floor"));
}

}  // namespace
}  // namespace Fwk
