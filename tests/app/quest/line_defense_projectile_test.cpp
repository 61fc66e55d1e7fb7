/*
 * Follows a fireball from launch through flight and hits to its return to State::None.
 * PlaceEnemies registers hurt boxes that add up the damage they receive, and Launch activates the
 * projectile at the origin, from where it flies along +z. Stepping the engine then moves it and
 * runs the collision pass, so the hit counts show in which frames its box was active. Enemies have
 * to be placed before the first step if that frame's pass is to find them.
 */
#include "app/quest/line_defense/projectile.h"
#include "engine/core/codec.h"
#include "framework/core/time_manager.h"
#include "tests/support/engine_fixture.h"

namespace App::Sequence::QuestLineDefense {
namespace {

using HitInfo = CollisionManager::HitInfo;

/// An enemy's hurt box at a fixed place, counting the damage it takes.
struct EnemyHurt : CollisionManager::IRectangle {
    explicit EnemyHurt(Rect r) : box(r) {}
    bool active() const override { return true; }
    Vec3 position() const override { return {box.center().x, 0, box.center().y}; }
    Vec3 scale() const override { return {box.width, 1, box.height}; }
    Rect rect() const override { return box; }
    Rect box;
};

class LineDefenseProjectileTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        Testing::EngineTest::SetUp();
        m_Time = GameObject::Create("Time")->AddComponent<Fwk::TimeManager>();
        CollisionManager::Create(GameObject::Create("Quest")->transform());
        m_Projectile = GameObject::Create("Fireball")->AddComponent<ChargeFireball>();
    }

    /// A projectile of half a unit square with the given hit count, range and speed.
    static std::shared_ptr<DataModels::ProjectileData> Data(int attackCount, float range, float speed) {
        auto data = std::make_shared<DataModels::ProjectileData>();
        ReadContext context;
        // The doubled braces are fmt's escape for single ones in the JSON. The square is centred
        // on the projectile and so reaches 0.25 ahead of its position.
        ReadFields(*data,
                   Value::ParseJson(fmt::format(R"({{"m_Rect": [-0.25, -0.25, 0.5, 0.5], "m_AttackCount": {},
                                                "m_EffectiveRange": {}, "m_MovingSpeed": {}}})",
                                                attackCount, range, speed)),
                   context);
        return data;
    }
    /// Enemies whose hurt boxes lie across the lane at these distances ahead, and their hit counts.
    void PlaceEnemies(std::vector<float> distances) {
        // The counters are sized before any handler exists, since a handler writes to its own
        // index. A second call would clear the counts gathered so far.
        hits.assign(distances.size(), 0);
        for (size_t i = 0; i < distances.size(); ++i) {
            m_Handles.push_back(CollisionManager::instance().AddHitBox(
                CollisionManager::BoxType::EnemyHurt,
                std::make_shared<EnemyHurt>(Rect{-1, distances[i] - 0.25f, 2, 0.5f}), nullptr,
                [this, i](const HitInfo* attack) { hits[i] += attack ? attack->hitPointDamage : 0; }));
        }
    }
    void Launch(std::shared_ptr<DataModels::ProjectileData> data) {
        // Each hit costs one point. The quaternion takes w first, so this is no rotation and the
        // flight goes along +z.
        m_Projectile->Activate(std::move(data), std::make_shared<HitInfo>(1, 0.2f), Vec3(0), Quat(1, 0, 0, 0));
    }

    Ref<Fwk::TimeManager> m_Time;
    Ref<ProjectileBase> m_Projectile;
    std::vector<std::unique_ptr<CollisionManager::Handle>> m_Handles;
    std::vector<int> hits;
};

TEST_F(LineDefenseProjectileTest, AProjectileThatUsesUpItsHitsDamagesEverythingItOverlapsThenEnds) {
    PlaceEnemies({0, 0, 0.1f});
    // Two hits are allowed but three enemies overlap. The limit does not cut the pass short, so
    // the count reaches 3 before the state changes to Hit.
    Launch(Data(2, 10, 1));
    EXPECT_EQ(m_Projectile->state(), ProjectileBase::State::Alive);
    Step();
    EXPECT_EQ(hits, (std::vector<int>{1, 1, 1})) << "its own activity is read once in the pass";
    EXPECT_EQ(m_Projectile->attackCount(), 3);
    EXPECT_EQ(m_Projectile->state(), ProjectileBase::State::Hit);
    // The ending takes two further steps: Dead, still shown but no longer hitting, then None with
    // the object switched off.
    Step();
    EXPECT_EQ(m_Projectile->state(), ProjectileBase::State::Dead);
    EXPECT_TRUE(m_Projectile->gameObject()->activeSelf()) << "shown for one more frame";
    EXPECT_EQ(hits, (std::vector<int>{1, 1, 1}));
    Step();
    EXPECT_EQ(m_Projectile->state(), ProjectileBase::State::None);
    EXPECT_FALSE(m_Projectile->gameObject()->activeSelf());
}

TEST_F(LineDefenseProjectileTest, APiercingProjectileHitsInEveryPassUntilItsRangeEndsItsFlight) {
    // An eighth of a unit per tick: the range ends at the eighth tick, where the box first reaches the second enemy.
    PlaceEnemies({0.5f, 1.4f});
    // A hit count of 0 means no limit, so only the range of 1 ends this flight.
    Launch(Data(0, 1, 7.5f));
    int ticks = 0;
    // The cap on ticks keeps a projectile that never ends from hanging the test.
    while (m_Projectile->state() == ProjectileBase::State::Alive && ticks < 100) {
        Step();
        ++ticks;
    }
    EXPECT_EQ(ticks, 8);
    EXPECT_GE(m_Projectile->distance(), 1);
    EXPECT_NEAR(m_Projectile->transform().position().z, m_Projectile->distance(), 1e-4);
    EXPECT_EQ(m_Projectile->state(), ProjectileBase::State::Dead);
    EXPECT_GT(hits[0], 1) << "pierced and hit again in each pass";
    // The second enemy begins at 1.15. After seven ticks the projectile's front is at 0.875 + 0.25
    // = 1.125, just short of it; the eighth would bring it to 1.25, but by then the box has been
    // withdrawn.
    EXPECT_EQ(hits[1], 0) << "the box is gone before the pass of the frame in which the range ends";
}

TEST_F(LineDefenseProjectileTest, APausedProjectileStandsStill) {
    // The enemy is far beyond the 0.2 units flown in this test, so nothing but the pause can hold
    // the projectile still.
    PlaceEnemies({5});
    Launch(Data(1, 10, 6));
    Step();
    const float flown = m_Projectile->distance();
    EXPECT_GT(flown, 0);
    m_Time->Pause();
    Step(10);
    EXPECT_EQ(m_Projectile->distance(), flown);
    m_Time->PauseBreak();
    Step();
    EXPECT_GT(m_Projectile->distance(), flown);
}

}  // namespace
}  // namespace App::Sequence::QuestLineDefense
