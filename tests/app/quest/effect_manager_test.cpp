/*
 * Checks how pooled particle effects are loaded, handed out, played and taken back. Templates are
 * requested with a pool size, and once loading completes GetEffect gives an inactive handle that
 * the caller plays and later releases. A released instance counts as pooled straight away but is
 * handed out again only after it has stopped. The tests also cover timed and one-shot plays that
 * release themselves, and what happens when a parent object or the manager dies before the handles
 * do.
 */
#include "app/quest/common/effect_manager.h"
#include "framework/core/time_manager.h"
#include "framework/resource/resource_loader.h"
#include "tests/support/engine_fixture.h"

namespace App::Quest {
namespace {

using ID = EffectTable::ID;
/// A burst that plays out in under a second, and a dust that loops.
constexpr ID BURST = ID::QST_LD_EXPLOSION;
constexpr ID DUST = ID::QST_LD_ENEMY_MOVE_TRUNDLOR;

class EffectManagerTest : public Testing::EngineTest {
protected:
    EffectManagerTest() {
        Build(R"({"components": [{"type": "ResourceLoader"}]})");
        EffectManager::Create(m_Quest->transform());
    }

    static EffectManager& Effects() { return EffectManager::instance(); }

    // Requests the templates, registers the completion callback and steps until loading is done.
    // The assertion sits in a helper, so a failed wait leaves this method but does not end the
    // calling test.
    void Load(std::vector<EffectManager::Parameter> parameters) {
        Effects().Initialize(parameters);
        Effects().SetLoadCompleted(Unowned([this] { ++m_Completions; }));
        ASSERT_TRUE(StepUntil([] { return Effects().isLoadCompleted(); }));
        Step();
    }

    // Initialised before the constructor body runs, which already uses it as the manager's parent.
    Ref<GameObject> m_Quest = GameObject::Create("QuestSequence");
    int m_Completions = 0;
};

TEST_F(EffectManagerTest, LoadsEachTemplateOnceFillsItsPoolAndReportsOnce) {
    EXPECT_EQ(Effects().gameObject()->transform()->parent(), m_Quest->transform());
    Effects().SetLoadCompleted(Unowned([this] { ++m_Completions; }));
    Step(3);
    EXPECT_EQ(m_Completions, 1) << "nothing was asked for, so nothing is awaited";

    // BURST is listed twice, with 6 and 2, and its pool ends at 6: the counts are not added up,
    // and the later, smaller one does not shrink it.
    Effects().Initialize(std::vector<EffectManager::Parameter>{{BURST, 6}, {DUST, 0}, {BURST, 2}});
    EXPECT_FALSE(Effects().isLoadCompleted());
    // The empty start above has already counted one completion, so the counter restarts before the
    // real load.
    m_Completions = 0;
    // An empty request while a load is running must not cancel it; the BURST pool is still filled
    // to 6 afterwards.
    Load({});
    Step(5);
    EXPECT_EQ(m_Completions, 1);
    EXPECT_EQ(Effects().pooledCount(BURST), 6);

    std::set<const GameObject*> taken;
    for (int i = 0; i < 6; ++i) {
        const Ref<EffectHandle> handle = Effects().GetEffect(BURST);
        ASSERT_TRUE(handle);
        EXPECT_FALSE(handle->gameObject()->activeSelf());
        taken.insert(handle->gameObject().get());
    }
    // A set of addresses holds a repeated instance once, so a size of 6 proves that the six
    // handles had different objects.
    EXPECT_EQ(taken.size(), 6u);
    EXPECT_EQ(Effects().pooledCount(BURST), 0);
    // The pool is empty here, so a loaded template has to yield a further instance beyond its
    // requested size.
    EXPECT_TRUE(Effects().GetEffect(BURST));
    EXPECT_FALSE(Effects().GetEffect(ID::QST_LD_HIT)) << "not loaded";
}

TEST_F(EffectManagerTest, AReleasedInstanceIsReusedOnceItHasStopped) {
    Load({{BURST, 0}, {DUST, 0}});
    Ref<EffectHandle> burst = Effects().GetEffect(BURST);
    const GameObject* burstObject = burst->gameObject().get();
    burst->Play();
    EXPECT_TRUE(burst->isPlaying());
    Effects().ReleaseEffect(burst, false);
    EXPECT_FALSE(burst);
    // The first release cleared the caller's handle. Releasing the empty handle again must change
    // nothing, so the count stays at 1 instead of reaching 2.
    Effects().ReleaseEffect(burst, false);
    EXPECT_EQ(Effects().pooledCount(BURST), 1);

    // Still playing out: a play meanwhile makes a new one.
    Ref<EffectHandle> other = Effects().GetEffect(BURST);
    EXPECT_NE(other->gameObject().get(), burstObject);
    // Long enough for the burst, which lasts under a second, to play out and become reusable.
    StepSeconds(1.5f);
    EXPECT_EQ(Effects().GetEffect(BURST)->gameObject().get(), burstObject);

    // A loop released at once is reusable in the same tick; a one-shot play of it stops its emission.
    Ref<EffectHandle> dust = Effects().GetEffect(DUST);
    const GameObject* dustObject = dust->gameObject().get();
    dust->Play();
    Step(10);
    // With true the effect is stopped at once, which is why the next line can get the same object
    // without a step between.
    Effects().ReleaseEffect(dust, true);
    EXPECT_EQ(Effects().GetEffect(DUST)->gameObject().get(), dustObject);

    Effects().PlayEffectOneShot(DUST, {1, 0, 2}, 0.5f);
    // The one-shot instance is counted as pooled as soon as the call returns, although it is still
    // playing out.
    EXPECT_EQ(Effects().pooledCount(DUST), 1);
    StepSeconds(2);
    const Ref<EffectHandle> played = Effects().GetEffect(DUST);
    EXPECT_TRUE(played->isStopped());
    // The position is the one given to the one-shot, which shows that this handle holds the
    // instance it played.
    EXPECT_EQ(played->transform()->position(), Vec3(1, 0, 2));
    // The one-shot had stopped the loop's emission, so a reused instance must be able to start
    // emitting again.
    played->Play();
    Step();
    EXPECT_TRUE(played->isPlaying());
}

TEST_F(EffectManagerTest, ATimedPlayReleasesItselfAfterScaledSeconds) {
    Load({{DUST, 1}});
    Effects().PlayEffect(DUST, 0.5f, {0, 0, 1}, true);
    EXPECT_EQ(Effects().pooledCount(DUST), 0);
    // A whole second passes at scale 0 and must not use up the half second of play. At scale 1,
    // 0.6 seconds are then enough to bring the instance back.
    Fwk::TimeManager::SetScale(0);
    StepSeconds(1);
    EXPECT_EQ(Effects().pooledCount(DUST), 0);
    Fwk::TimeManager::SetScale(1);
    StepSeconds(0.6f);
    EXPECT_EQ(Effects().pooledCount(DUST), 1);
    EXPECT_TRUE(Effects().GetEffect(DUST)->isStopped());
}

TEST_F(EffectManagerTest, HandlesFollowTheLifeOfWhatTheyAreParentedTo) {
    Load({{BURST, 2}, {DUST, 0}});
    const Ref<GameObject> enemy = GameObject::Create("Enemy");
    Ref<EffectHandle> smoke = Effects().GetEffect(DUST);
    smoke->SetParent(enemy->transform());
    smoke->ResetPositionAndRotation();
    smoke->Play();
    Ref<EffectHandle> pooledWithEnemy = Effects().GetEffect(BURST);
    pooledWithEnemy->SetParent(enemy->transform());
    Effects().ReleaseEffect(pooledWithEnemy, true);
    // The released instance counts as pooled while it still hangs under the enemy, so it dies with
    // the enemy and the count falls from 2 to 1 below.
    EXPECT_EQ(Effects().pooledCount(BURST), 2);

    Destroy(enemy);
    Step();
    EXPECT_FALSE(smoke);
    // The handle went empty when its object died with the enemy. Releasing it must not put a dead
    // instance into the pool.
    Effects().ReleaseEffect(smoke, false);
    EXPECT_EQ(Effects().pooledCount(DUST), 0);
    EXPECT_EQ(Effects().pooledCount(BURST), 1);
    EXPECT_TRUE(Effects().GetEffect(BURST));
    EXPECT_TRUE(Effects().GetEffect(BURST)) << "a new one replaces the instance that died";

    // The manager takes its pooled instances with it, and leaves the held ones to their holders.
    Ref<EffectHandle> held = Effects().GetEffect(DUST);
    Ref<EffectHandle> returned = Effects().GetEffect(DUST);
    // ReleaseEffect empties the handle it is given, so a second reference is kept to see whether
    // the pooled instance dies with the manager.
    const Ref<EffectHandle> pooled = returned;
    Effects().ReleaseEffect(returned, true);
    EffectManager::Destroy();
    Step();
    EXPECT_FALSE(EffectManager::isExistInstance());
    EXPECT_FALSE(pooled);
    ASSERT_TRUE(held);
    held->Play();
    Step();
    EXPECT_TRUE(held->isPlaying());
    held->StopImmediate();
    EXPECT_TRUE(held->isStopped());
    // Destroy is called once more with no manager left, which must be harmless.
    EffectManager::Destroy();
}

TEST_F(EffectManagerTest, AnInstanceWithoutParticlesIsAlwaysIdle) {
    // With no particles to ask, the stopped, playing and paused queries are true together, so code
    // waiting for one of these states does not hang on such an effect.
    const Ref<EffectHandle> empty = EffectHandle::Create(ID::SHINE, GameObject::Create("Empty"));
    EXPECT_FALSE(empty->gameObject()->activeSelf());
    EXPECT_TRUE(empty->isStopped());
    EXPECT_TRUE(empty->isPlaying());
    EXPECT_TRUE(empty->isPaused());
    empty->Play();
    EXPECT_TRUE(empty->gameObject()->activeSelf());
}

}  // namespace
}  // namespace App::Quest
