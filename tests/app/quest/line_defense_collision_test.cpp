/*
 * Checks the collision manager's overlap rule, the order in which a pass calls its handlers, and
 * the lifetime of handles. Plain boxes in world coordinates stand in for actors, and a target on a
 * scene object covers the conversion from an owner's space. Most tests call Collide themselves to
 * get exactly one pass, while the last one steps the engine to see when passes run on their own.
 * Rectangles lie on the ground plane, with their y running along world z.
 */
#include "app/quest/line_defense/collision_manager.h"
#include "framework/core/time_manager.h"
#include "tests/support/engine_fixture.h"

namespace App::Sequence::QuestLineDefense {
namespace {

using HitInfo = CollisionManager::HitInfo;
using BoxType = CollisionManager::BoxType;

/// A box placed straight in world coordinates.
struct Box : CollisionManager::IRectangle {
    // The rectangle's x and y are its lowest corner and not its centre, so {1, 0, 1, 1} begins
    // exactly where {0, 0, 1, 1} ends.
    Box(Rect r, bool on = true) : box(r), on(on) {}
    bool active() const override { return on; }
    Vec3 position() const override { return {box.center().x, 0, box.center().y}; }
    Vec3 scale() const override { return {box.width, 1, box.height}; }
    Rect rect() const override { return box; }
    Rect box;
    // Handlers change this flag in the middle of a pass, which is how the tests find out when the
    // manager reads it.
    mutable bool on;
};

/// A target on a scene object, as the actors make them.
struct Target : HitBox::ITarget {
    Target(Ref<GameObject> object, Rect local) : object(std::move(object)), local(local) {}
    bool active() const override { return true; }
    Rect rect() const override { return local; }
    // The transform is read through the object on each call, so a target follows its object when
    // that moves.
    const Transform& transform() const override { return *object->transform(); }
    Ref<GameObject> object;
    Rect local;
};

class LineDefenseCollisionTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        Testing::EngineTest::SetUp();
        // Boxes are registered with the manager's single instance, so it must exist before a test
        // first calls manager().
        CollisionManager::Create(GameObject::Create("Quest")->transform());
    }
    CollisionManager& manager() { return CollisionManager::instance(); }
};

TEST_F(LineDefenseCollisionTest, BoxesThatOnlyShareAnEdgeDoNotTouch) {
    struct Case {
        Rect a, b;
        bool overlaps;
    };
    // The cases are a shared side, a shared edge along y, a corner overlap of 0.01, a box fully
    // inside another and a clear gap. Each pair is tested both ways round, because the result must
    // not depend on the order.
    for (const Case& c : {Case{{0, 0, 1, 1}, {1, 0, 1, 1}, false}, Case{{0, 0, 1, 1}, {0, 1, 1, 1}, false},
                          Case{{0, 0, 1, 1}, {0.99f, 0.99f, 1, 1}, true}, Case{{0, 0, 4, 4}, {1, 1, 1, 1}, true},
                          Case{{0, 0, 1, 1}, {2, 0, 1, 1}, false}}) {
        EXPECT_EQ(CollisionManager::Overlaps(c.a, c.b), c.overlaps) << c.b.x << "," << c.b.y;
        EXPECT_EQ(CollisionManager::Overlaps(c.b, c.a), c.overlaps);
    }
}

TEST_F(LineDefenseCollisionTest, ABoxFollowsItsOwnerAndStaysAlignedWithTheWorld) {
    const Ref<GameObject> owner = GameObject::Create("Enemy");
    owner->transform()->SetPosition({10, 0, 5});
    owner->transform()->SetEulerAngles({0, 90, 0});
    const Target target(owner, {0, 1, 2, 4});  // centre (1, 3) in the owner's plane
    const HitBox box(target);
    const Vec3 p = box.position();
    // A quarter turn about y takes local +x to world -z and local +z to world +x.
    EXPECT_NEAR(p.x, 13, 1e-4);
    // The centre (1, 3) becomes the offset (3, -1), so the owner at (10, 5) puts it at (13, 4).
    EXPECT_NEAR(p.z, 4, 1e-4);
    const Rect world = box.rect();
    EXPECT_NEAR(world.width, 2, 1e-5) << "the width stays along world x";
    EXPECT_NEAR(world.height, 4, 1e-5);
    // The lowest corner is the world centre less half the unturned size: 13 - 1 = 12 and 4 - 2 =
    // 2. Had the size turned with the owner, the box would be 4 wide and 2 high.
    EXPECT_NEAR(world.x, 12, 1e-4);
    EXPECT_NEAR(world.y, 2, 1e-4);
    EXPECT_EQ(box.scale(), Vec3(2, 1, 4));
}

TEST_F(LineDefenseCollisionTest, BodiesExchangeSpeedsAndAnInactiveBodySkipsItsRow) {
    // Three overlapping bodies; each turns inactive once told, as an enemy does when its speed has changed.
    std::vector<std::shared_ptr<Box>> boxes;
    std::vector<std::vector<float>> told(3);
    std::vector<std::unique_ptr<CollisionManager::Handle>> handles;
    for (int i = 0; i < 3; ++i) {
        // The boxes start at 0, 0.1 and 0.2 and are one unit wide, so all three overlap. Their
        // speeds are 1, 2 and 3, which identifies the sender in the lists of what was told.
        boxes.push_back(std::make_shared<Box>(Rect{float(i) * 0.1f, 0, 1, 1}));
        handles.push_back(
            manager().AddBody(boxes.back(), std::make_shared<HitInfo>(float(i + 1)), [&, i](const HitInfo* other) {
                told[size_t(i)].push_back(other->movingSpeed);
                boxes[size_t(i)]->on = false;
            }));
    }
    // In A's row, A and B tell each other first, then A and C, although A is switched off after
    // the first pair. B is inactive when its own row comes up, so B and C never meet.
    manager().Collide();
    EXPECT_EQ(told[0], (std::vector<float>{2, 3})) << "A's activity was read before its row";
    EXPECT_EQ(told[1], (std::vector<float>{1}));
    EXPECT_EQ(told[2], (std::vector<float>{1}));

    // A removed body takes no part from the next pass on, and its handle is emptied.
    for (auto& box : boxes) box->on = true;
    for (auto& list : told) list.clear();
    manager().RemoveBody(handles[0]);
    EXPECT_EQ(handles[0], nullptr);
    manager().RemoveBody(handles[0]);  // an emptied handle does nothing
    // Only B and C are left, and both are active again, so B now hears C's speed of 3, which the
    // first pass had skipped.
    manager().Collide();
    EXPECT_TRUE(told[0].empty());
    EXPECT_EQ(told[1], (std::vector<float>{3}));
}

TEST_F(LineDefenseCollisionTest, TheTypedPassesTellTheSidesThatEachPassNames) {
    std::vector<std::string> calls;
    const auto note = [&](std::string name) {
        // The name is copied into the returned handler because the parameter is gone once note
        // returns; the list of calls outlives the handlers' use and is held by reference.
        return [&calls, name](const HitInfo* other) {
            calls.push_back(other ? fmt::format("{}:{}", name, other->hitPointDamage) : name);
        };
    };
    // The enemy's hurt box covers 4 to 5 along z and the player's boxes 4.5 to 5.5. The line break
    // pair further down meets at 0.5 to 1, too far away to mix with them.
    const auto enemyHurt = std::make_shared<Box>(Rect{0, 4, 1, 1});
    const auto here = Rect{0, 4.5f, 1, 1};
    auto space = manager().AddHitBox(BoxType::PlayerSpace, std::make_shared<Box>(here), nullptr, note("space"));
    auto attack = manager().AddHitBox(BoxType::PlayerHit, std::make_shared<Box>(here),
                                      std::make_shared<HitInfo>(2, 0.5f), note("attack"));
    auto hurt = manager().AddHitBox(BoxType::EnemyHurt, enemyHurt, nullptr, note("enemy hurt"));
    auto enemyHit =
        manager().AddHitBox(BoxType::EnemyHit, std::make_shared<Box>(Rect{0, 0, 1, 1}), nullptr, note("enemy hit"));
    auto playerHurt =
        manager().AddHitBox(BoxType::PlayerHurt, std::make_shared<Box>(Rect{0, 0.5f, 1, 1}), nullptr, note("line"));
    for (int frame = 0; frame < 3; ++frame) manager().Collide();
    // Reach tells only the player; an attack box open for three frames hurts three times; the line break both.
    const std::vector<std::string> frame = {"space", "attack", "enemy hurt:2", "enemy hit", "line"};
    std::vector<std::string> expected;
    for (int i = 0; i < 3; ++i) expected.insert(expected.end(), frame.begin(), frame.end());
    EXPECT_EQ(calls, expected);

    calls.clear();
    // Switching off the hurt box silences both reach and attack, and removing the enemy's hit box
    // silences the line break, so one pass covers both ways of leaving.
    enemyHurt->on = false;
    manager().RemoveHitBox(enemyHit);
    manager().Collide();
    EXPECT_TRUE(calls.empty()) << "an inactive or removed box is never told";
    EXPECT_EQ(enemyHit, nullptr);
}

TEST_F(LineDefenseCollisionTest, IdsKeepCountingAndAHandleOutlivingItsManagerDoesNothing) {
    const auto box = std::make_shared<Box>(Rect{0, 0, 1, 1});
    auto first = manager().AddHitBox(BoxType::PlayerHurt, box, nullptr, {});
    const int id = first->id();
    manager().RemoveHitBox(first);
    auto second = manager().AddHitBox(BoxType::PlayerHurt, box, nullptr, {});
    EXPECT_GT(second->id(), id) << "a removed id is not given out again";
    CollisionManager::Destroy();
    // The instance is checked only after a step, which lets the destruction of the manager's
    // object take effect.
    Step();
    EXPECT_FALSE(CollisionManager::isExistInstance());
    // The handle still exists but its manager does not, so disposing of it must do nothing. Its id
    // stays readable and is compared below.
    second->Dispose();
    CollisionManager::Create(GameObject::Create("Again")->transform());
    EXPECT_GT(manager().AddBody(box, nullptr, {})->id(), second->id()) << "ids count on across runs";
}

TEST_F(LineDefenseCollisionTest, ThePassRunsEachFrameButNotWhileTheGameIsPaused) {
    const Ref<Fwk::TimeManager> time = GameObject::Create("Time")->AddComponent<Fwk::TimeManager>();
    int breaks = 0;
    // This side has an empty handler. A line break tells both sides, so the manager has to skip an
    // empty handler and not call it.
    auto enemyHit = manager().AddHitBox(BoxType::EnemyHit, std::make_shared<Box>(Rect{0, 0, 1, 1}), nullptr, {});
    auto line = manager().AddHitBox(BoxType::PlayerHurt, std::make_shared<Box>(Rect{0, 0.5f, 1, 1}), nullptr,
                                    [&](const HitInfo*) { ++breaks; });
    // Nothing calls Collide here: the engine's own frames run the pass once each, and the boxes
    // overlap throughout.
    Step(2);
    EXPECT_EQ(breaks, 2);
    // A contact held through a pause would otherwise count a line break in every paused frame.
    time->Pause();
    Step(5);
    EXPECT_EQ(breaks, 2);
    time->PauseBreak();
    Step();
    EXPECT_EQ(breaks, 3);
}

}  // namespace
}  // namespace App::Sequence::QuestLineDefense
