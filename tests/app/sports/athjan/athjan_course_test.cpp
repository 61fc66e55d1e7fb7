/*
 * Checks how the objects on a javelin course move, how they are pooled between ends and when a
 * javelin may take them. The movement tests build a placement record, initialise an object from
 * it, reset its movement and then step the engine's clock to compare positions. The pool tests
 * cover both the number of objects to prepare and the handing out and return of single ones. The
 * last tests cover the collider check and the resource paths.
 */
#include <gmock/gmock.h>

#include "app/sports/athjan/athjan_javelin.h"
#include "app/sports/athjan/athjan_position_parameter.h"
#include "app/sports/athjan/athjan_stage_object.h"
#include "engine/physics/collider.h"
#include "tests/support/engine_fixture.h"

namespace App::Sports::Athjan {
namespace {

using Testing::EngineTest;

// Distance and speed are in tenths, so 10 means 1.0 unit and 1.0 unit a second. The ratio is the
// share of the way already covered at the start, and the wait is in seconds.
PlacementData Moving(ObjectMoveMode mode, Vec3 direction, float distance, float speed, float ratio, float wait = 0) {
    PlacementData record;
    record.scale = 1;
    record.moveMode = mode;
    record.direction = direction;
    record.distance = distance;
    record.speed = speed;
    record.defaultMoveRatio = ratio;
    record.waitTimeOnArrived = wait;
    return record;
}

class AthjanCourseTest : public EngineTest {
protected:
    Ref<AthjanStageObject> Placed(const PlacementData& record) {
        const Ref<AthjanStageObject> object = GameObject::Create("Ring")->AddComponent<AthjanStageObject>();
        object->Initialize(record);
        object->ResetMoveParameter();
        return object;
    }
    static float X(const Ref<AthjanStageObject>& object) { return object->transform()->position().x; }
};

TEST_F(AthjanCourseTest, ALineStartsAtItsRatioAndThenRunsWholeLegsBothWays) {
    // 1.0 long at 1.0 a second, from the middle.
    const Ref<AthjanStageObject> ring = Placed(Moving(ObjectMoveMode::PingPong, {1, 0, 0}, 10, 10, 0.5f));
    // Only the rest of the first leg is counted: from the middle, half a unit at 1.0 a second
    // takes 0.5 s.
    EXPECT_FLOAT_EQ(ring->CalculateMoveTime(), 0.5f);
    StepSeconds(0.25f);
    EXPECT_NEAR(X(ring), 0.75f, 0.02f);
    StepSeconds(0.25f);
    EXPECT_NEAR(X(ring), 1.0f, 0.02f);
    // A leg back covers the whole length and takes 1 s, so half a second from the far end leads to
    // 0.5 and another half to 0.
    StepSeconds(0.5f);
    EXPECT_NEAR(X(ring), 0.5f, 0.03f);
    StepSeconds(0.5f);
    EXPECT_NEAR(X(ring), 0.0f, 0.03f);
    // A reset in the backward leg starts forward again from the starting ratio.
    StepSeconds(0.7f);
    ring->ResetMoveParameter();
    Step();
    StepSeconds(0.1f);
    EXPECT_GT(X(ring), 0.5f);
}

TEST_F(AthjanCourseTest, APauseHoldsTheObjectAtEachEnd) {
    const Ref<AthjanStageObject> ring = Placed(Moving(ObjectMoveMode::PingPong, {1, 0, 0}, 10, 10, 0, 0.5f));
    // The leg takes 1 s and the pause lasts until about 1.5 s, so both checks, at 1.05 s and 1.35
    // s, fall within it. The slight excess over 1 s makes sure that the end has been reached.
    StepSeconds(1.05f);
    EXPECT_EQ(ring->state(), AthjanStageObject::State::Wait);
    EXPECT_NEAR(X(ring), 1.0f, 0.02f);
    StepSeconds(0.3f);
    EXPECT_NEAR(X(ring), 1.0f, 0.02f);
}

TEST_F(AthjanCourseTest, ACircleGoesRoundOnceALapFromAboveItsCentre) {
    const Ref<AthjanStageObject> robot = Placed(Moving(ObjectMoveMode::Circle, {1, 0, 0}, 10, 10, 0));
    // Here the distance is the radius: a circle of radius 1.0 is 2 pi long, which takes 2 pi
    // seconds at 1.0 a second. GetPosition takes the share of a lap, with the top at 0 and the
    // bottom at 0.5.
    EXPECT_NEAR(robot->CalculateMoveTime(), 2 * std::numbers::pi_v<float>, 1e-4f);
    EXPECT_NEAR(robot->GetPosition(0).y, 1.0f, 1e-5f);
    EXPECT_NEAR(robot->GetPosition(0.5f).y, -1.0f, 1e-5f);
    EXPECT_NEAR(Length(robot->GetPosition(0.25f)), 1.0f, 1e-5f);
}

TEST_F(AthjanCourseTest, AnObjectWithoutSpeedOrWayRests) {
    // The records lack speed, direction and distance in turn. Each one alone must leave the object
    // at its start.
    for (const PlacementData& record :
         {Moving(ObjectMoveMode::PingPong, {1, 0, 0}, 10, 0, 0), Moving(ObjectMoveMode::PingPong, {0, 0, 0}, 10, 10, 0),
          Moving(ObjectMoveMode::PingPong, {1, 0, 0}, 0, 10, 0)}) {
        const Ref<AthjanStageObject> ring = Placed(record);
        StepSeconds(0.5f);
        EXPECT_EQ(X(ring), 0.0f);
    }
}

TEST_F(AthjanCourseTest, ThePoolHoldsWhatTwoEndsInARowNeed) {
    const auto end = [](int rings, int robots) {
        auto asset = std::make_shared<AthjanEndDataModel>();
        asset->Rings.resize(rings);
        asset->Enemies.resize(robots);
        return asset;
    };
    AthjanVariationDataModel variation;
    variation.EndList = {end(3, 1), end(5, 0), end(2, 2)};
    // Each size is the largest sum over two neighbouring ends. For rings 3 + 5 = 8 beats 5 + 2 =
    // 7, and for enemies 0 + 2 = 2 beats 1 + 0 = 1. A single end needs just its own objects, and
    // an empty list needs none.
    const std::array<int, 5> sizes = AthjanPositionParameter::PoolSizes(variation);
    EXPECT_EQ(sizes[int(ObjectType::Ring)], 8);
    EXPECT_EQ(sizes[int(ObjectType::Enemy)], 2);
    EXPECT_EQ(sizes[int(ObjectType::AirDashRing)], 0);
    variation.EndList = {end(4, 1)};
    EXPECT_EQ(AthjanPositionParameter::PoolSizes(variation)[int(ObjectType::Ring)], 4);
    variation.EndList.clear();
    EXPECT_EQ(AthjanPositionParameter::PoolSizes(variation)[int(ObjectType::Ring)], 0);
}

TEST_F(AthjanCourseTest, ThePoolGivesBackOnlyWhatIsIdleUnderItsRoot) {
    AthjanStageObjectPool pool;
    pool.Initialize(GameObject::Create("PoolRoot"));
    // An empty pool returns null instead of creating an object, so the caller has to be ready for
    // that.
    EXPECT_FALSE(pool.Take(ObjectType::Ring));
    const Ref<AthjanStageObject> ring = GameObject::Create("Ring")->AddComponent<AthjanAirDashRing>();
    pool.Release(ring);
    EXPECT_FALSE(ring->gameObject()->activeSelf());
    EXPECT_FALSE(pool.Take(ObjectType::Enemy));
    // Taking an object detaches it from the root, which is why the second request for a ring finds
    // nothing. A request for another type leaves it in place.
    EXPECT_EQ(pool.Take(ObjectType::Ring), ring);
    EXPECT_FALSE(ring->transform()->parent());
    EXPECT_FALSE(pool.Take(ObjectType::Ring));
    const Ref<GameObject> group = GameObject::Create("Group");
    pool.ReleaseParent(group);
    // A group is reused whatever it was called before, and takes the name asked for.
    EXPECT_EQ(pool.TakeParent("Gate"), group);
    EXPECT_EQ(group->name(), "Gate");
}

TEST_F(AthjanCourseTest, OnlyTheFlyingJavelinTakesAnObject) {
    const Ref<GameObject> spear = GameObject::Create("Spear");
    const Ref<AthjanJavelin> javelin = spear->AddComponent<AthjanJavelin>();
    const Ref<Collider> shaft = spear->AddComponent<CapsuleCollider>();
    const Ref<Collider> other = GameObject::Create("Ball")->AddComponent<SphereCollider>();
    // The javelin has to be thrown and not yet landed, so the flags are set one after the other to
    // check both limits. A collider without a javelin on its object, or a null one, gives false.
    EXPECT_FALSE(AthjanStageObject::IsFlyingJavelin(shaft));
    javelin->IsThrow = true;
    EXPECT_TRUE(AthjanStageObject::IsFlyingJavelin(shaft));
    EXPECT_FALSE(AthjanStageObject::IsFlyingJavelin(other));
    javelin->IsLanded = true;
    EXPECT_FALSE(AthjanStageObject::IsFlyingJavelin(shaft));
    EXPECT_FALSE(AthjanStageObject::IsFlyingJavelin(nullptr));
}

TEST_F(AthjanCourseTest, TheAddressesOfVariationsAndEnds) {
    EXPECT_EQ(AthjanPositionParameter::MakeVariationPath(AthjanPositionParameter::MakeVariationFileName(2)),
              "Parameter/Athjan/VariationData/AthjanVariation2");
    // The variation's number comes before the end's, so 2_1 is end 1 of variation 2.
    EXPECT_EQ(AthjanPositionParameter::MakeEndPath(AthjanPositionParameter::MakeEndFileName(2, 1)),
              "Parameter/Athjan/EndData/AthjanEnd2_1");
    EXPECT_EQ(AthjanPositionParameter::TemplatePath(ObjectType::Enemy), "Prefabs/Objects/o_flitvane");
}

}  // namespace
}  // namespace App::Sports::Athjan
