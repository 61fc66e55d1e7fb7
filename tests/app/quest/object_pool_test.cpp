/*
 * Exercises a pool that copies a template object per key and lends the copies through shared
 * handles. An instance goes back when its handle is disposed, released or dropped, and later
 * requests take from the returned ones first. The tests follow instances through handles that are
 * used twice, objects destroyed while lent, and handles that outlive their pool. The last test
 * covers the lending variant, which also holds on to each handle it gives out.
 */
#include "app/quest/common/object_pool.h"
#include "tests/support/engine_fixture.h"

namespace App::Quest {

/// A prize of a claw machine, as the pool sees it.
class PoolPrize : public Component {
    REFLECT(PoolPrize, Component, FIELDS(points))

public:
    int points = 0;
};

REGISTER(PoolPrize);

namespace {

// Missing is never added to a pool, so it stands for a key without a template.
enum class PrizeId { Bear = 1, Robot = 2, Missing = 3 };
using PrizePool = ObjectPool<PrizeId, PoolPrize>;

class ObjectPoolTest : public Testing::EngineTest {
protected:
    ObjectPoolTest() {
        const Ref<GameObject> bear = GameObject::Create("Bear");
        m_Template = bear->AddComponent<PoolPrize>();
        m_Template->points = 5;
        // The template is switched off before it is added, and its copies come out inactive too;
        // whoever takes one has to activate it.
        bear->SetActive(false);
        m_Pool.AddInstance(PrizeId::Bear, m_Template);
    }

    PrizePool m_Pool;
    Ref<PoolPrize> m_Template;
};

TEST_F(ObjectPoolTest, CopiesTheTemplateAndReusesTheLastReturnedFirst) {
    const auto first = m_Pool.GetInstance(PrizeId::Bear);
    const auto second = m_Pool.GetInstance(PrizeId::Bear);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->key(), PrizeId::Bear);
    // The template itself is never lent, so changing an instance does not alter later copies.
    EXPECT_NE(first->value(), m_Template);
    EXPECT_NE(first->value(), second->value());
    EXPECT_EQ(first->value()->points, 5);
    EXPECT_FALSE(first->value()->gameObject()->activeSelf());
    EXPECT_FALSE(first->value()->transform()->parent());

    // The instances are noted first, because a handle gives up its value once it is returned.
    const Ref<PoolPrize> a = first->value(), b = second->value();
    first->Dispose();
    m_Pool.ReleaseInstance(second);
    EXPECT_EQ(m_Pool.FreeCount(PrizeId::Bear), 2);
    const auto again = m_Pool.GetInstance(PrizeId::Bear);
    // `a` went back first and `b` second, so `b` is on top. `again` has to stay alive, or `b`
    // would return and be handed out again in the next line.
    EXPECT_EQ(again->value(), b);
    EXPECT_EQ(m_Pool.GetInstance(PrizeId::Bear)->value(), a);

    EXPECT_FALSE(m_Pool.GetInstance(PrizeId::Missing));
    // A key takes one template; adding a second throws and does not replace the first.
    EXPECT_THROW(m_Pool.AddInstance(PrizeId::Bear, m_Template), std::invalid_argument);
}

TEST_F(ObjectPoolTest, AHandleReturnsItsInstanceOnceAndThenHoldsNothing) {
    auto handle = m_Pool.GetInstance(PrizeId::Bear);
    const Ref<PoolPrize> instance = handle->value();
    handle->Dispose();
    handle->Dispose();
    // The third return of the same handle. Were it to count, the instance would be free more than
    // once and could be lent to two users.
    m_Pool.ReleaseInstance(handle);
    EXPECT_FALSE(handle->isValid());
    EXPECT_FALSE(handle->value());
    EXPECT_EQ(m_Pool.FreeCount(PrizeId::Bear), 1);

    // Dropping the last pointer to a handle returns its instance too.
    auto kept = m_Pool.GetInstance(PrizeId::Bear);
    EXPECT_EQ(kept->value(), instance);
    EXPECT_EQ(m_Pool.FreeCount(PrizeId::Bear), 0);
    kept.reset();
    EXPECT_EQ(m_Pool.FreeCount(PrizeId::Bear), 1);
}

TEST_F(ObjectPoolTest, DeletingDestroysOnlyTheFreeInstancesAndSkipsTheDead) {
    const auto out = m_Pool.GetInstance(PrizeId::Bear);
    auto back = m_Pool.GetInstance(PrizeId::Bear);
    auto lost = m_Pool.GetInstance(PrizeId::Bear);
    const Ref<PoolPrize> returned = back->value(), destroyed = lost->value();
    back.reset();
    // The object dies while its handle is still out, so dropping that handle brings back a dead
    // instance, which must not count as free.
    Destroy(destroyed->gameObject());
    lost.reset();
    Step();
    EXPECT_EQ(m_Pool.FreeCount(PrizeId::Bear), 1);
    // A free instance that died is never handed out.
    EXPECT_EQ(m_Pool.GetInstance(PrizeId::Bear)->value(), returned);

    // Takes the one free instance and returns it by hand, so there is something to delete while
    // `out` is still lent.
    m_Pool.ReleaseInstance(m_Pool.GetInstance(PrizeId::Bear));
    m_Pool.DeleteInstances();
    Step();
    // Deleting leaves lent instances and the template alone, so the pool can go on making copies.
    EXPECT_TRUE(out->value());
    EXPECT_TRUE(m_Template);
    EXPECT_EQ(m_Pool.FreeCount(PrizeId::Bear), 0);
}

TEST_F(ObjectPoolTest, AHandleOutlivingItsPoolDoesNothing) {
    std::shared_ptr<PrizePool::Handle> handle;
    {
        PrizePool pool;
        pool.AddInstance(PrizeId::Robot, m_Template);
        handle = pool.GetInstance(PrizeId::Robot);
    }
    // The pool is gone by now. The handle has to notice this, as both the dispose and the drop
    // below would otherwise reach into a destroyed pool.
    EXPECT_FALSE(handle->isValid());
    handle->Dispose();
    handle.reset();
}

TEST_F(ObjectPoolTest, ALendingPoolKeepsWhatItLendsUntilTakenBackAndTakesBackAllAtTheEnd) {
    LendingPool<PrizeId, PoolPrize> pool;
    pool.AddInstance(PrizeId::Bear, m_Template);

    auto first = pool.Lend(PrizeId::Bear);
    const auto second = pool.Lend(PrizeId::Bear);
    // A failed loan gives null and is not recorded, so the count below stays at 2.
    EXPECT_FALSE(pool.Lend(PrizeId::Missing));
    EXPECT_EQ(pool.lent().size(), 2u);
    // Takes the caller's pointer by reference and clears it, so the caller cannot go on using a
    // returned handle by mistake.
    pool.TakeBack(first);
    EXPECT_FALSE(first);
    EXPECT_EQ(pool.lent(), std::vector{second});
    EXPECT_EQ(pool.FreeCount(PrizeId::Bear), 1);

    // What is still lent comes back at the end, and every free instance goes.
    const Ref<PoolPrize> out = second->value();
    pool.TakeBackAll();
    Step();
    EXPECT_TRUE(pool.lent().empty());
    EXPECT_FALSE(second->isValid());
    // `second` still points to its handle, but the instance was first taken back and then
    // destroyed as a free one.
    EXPECT_FALSE(out);
    EXPECT_TRUE(m_Template);
    EXPECT_EQ(pool.FreeCount(PrizeId::Bear), 0);
}

}  // namespace
}  // namespace App::Quest
