/*
 * Builds small stages out of bare transforms and checks lane picking, lane rotations and the
 * follower component on them. Stage() makes a new StageRoot with three lanes at each call, so one
 * test can hold two stages with different layouts. The follower test is the one that steps the
 * engine, since its movement happens in the frame update.
 */
#include "app/quest/line_defense/stage_root.h"
#include "tests/support/engine_fixture.h"

namespace App::Sequence::QuestLineDefense {
namespace {

class LineDefenseStageTest : public Testing::EngineTest {
protected:
    static Ref<Transform> Point(Vec3 position) {
        const Ref<GameObject> object = GameObject::Create("Point");
        object->transform()->SetPosition(position);
        return object->transform();
    }
    /// Lanes 2 apart along x, from z = 10 down to the line at z = 0.
    StageRoot& Stage() {
        StageRoot& stage = *GameObject::Create("StageRoot")->AddComponent<StageRoot>();
        // Each lane gets two transforms of its own, the far end first and the line end second; the
        // rotations and the touch test depend on that order.
        const auto lane = [](float x) { return StageRoot::LaneSetting{Point({x, 0, 10}), Point({x, 0, 0})}; };
        stage.SetLanes(lane(-2), lane(0), lane(2));
        return stage;
    }
};

TEST_F(LineDefenseStageTest, ATouchPicksTheLaneWhoseLineEndIsNearestAndTiesGoRightOrToTheCentre) {
    const StageRoot& stage = Stage();
    struct Case {
        Vec3 point;
        LaneId lane;
    };
    // Depth along the lane must not matter: z = 50 still gives the centre. The points at x = -1
    // and x = 1 are 1 away from two line ends, and the centre wins both ties.
    for (const Case& c :
         {Case{{-2.5f, 0, 3}, LaneId::Left}, Case{{0.2f, 0, 8}, LaneId::Center}, Case{{1.9f, 0, 0}, LaneId::Right},
          Case{{-1, 0, 0}, LaneId::Center}, Case{{1, 0, 0}, LaneId::Center}, Case{{0, 0, 50}, LaneId::Center},
          Case{{-9, 0, 0}, LaneId::Left}}) {
        EXPECT_EQ(stage.GetLaneId(c.point), c.lane) << c.point.x << "," << c.point.z;
    }
    StageRoot& apart = Stage();
    // With the centre far away, a point just between the sides goes right.
    apart.SetLanes(stage.GetLane(LaneId::Left), {Point({0, 0, 10}), Point({0, 0, 100})}, stage.GetLane(LaneId::Right));
    // Both sides are 2 away here and the centre's line end is 100 away, so the tie is between left
    // and right alone.
    EXPECT_EQ(apart.GetLaneId({0, 0, 0}), LaneId::Right);
    EXPECT_EQ(stage.GetLane(LaneId(7)).to()->position().x, 0) << "any other value is the centre";
}

TEST_F(LineDefenseStageTest, ALaneFacesTheLineForwardAndTheEnemiesBackward) {
    const StageRoot::LaneSetting& lane = Stage().GetLane(LaneId::Left);
    EXPECT_EQ(lane.GetCenterPosition(), Vec3(-2, 0, 5));
    const Vec3 forward = lane.GetForwardRotation() * VEC3_FORWARD;
    const Vec3 backward = lane.GetBackwardRotation() * VEC3_FORWARD;
    // The lane runs from z = 10 to z = 0, so looking towards the line means looking along negative
    // z.
    EXPECT_NEAR(forward.z, -1, 1e-5);
    EXPECT_NEAR(backward.z, 1, 1e-5);
}

TEST_F(LineDefenseStageTest, AFollowerMovesAShareOfTheWayEachFrame) {
    const Ref<GameObject> effect = GameObject::Create("Effect");
    const Ref<TransformFollower> follower = effect->AddComponent<TransformFollower>();
    Step();
    EXPECT_EQ(effect->transform()->position(), Vec3(0)) << "no target, no move";
    follower->SetTargetTransform(Point({4, 0, 8}));
    follower->SetFollowRatio(0.5f);
    Step();
    // Each frame covers half of what remains: x goes from 0 to 2, then from 2 to 3, with 1 still
    // left.
    EXPECT_EQ(effect->transform()->position(), Vec3(2, 0, 4));
    Step();
    EXPECT_EQ(effect->transform()->position(), Vec3(3, 0, 6));
}

}  // namespace
}  // namespace App::Sequence::QuestLineDefense
