// The long jump's robots over the pit: how each move type carries one from where it was placed, and that the landing
// sends it off upwards without touching the data it was placed from.

#include "app/sports/athljn/athljn_stage.h"
#include "app/sports/athljn/athljn_work.h"
#include "engine/physics/collider.h"
#include "tests/support/engine_fixture.h"

namespace App::Sports::Athljn {
namespace {

using MoveType = FlitvaneParameter::MoveType;

class AthljnStage : public Testing::EngineTest {
protected:
    // The object is placed before the robot is added and initialized, because the tests measure
    // each movement from this starting point.
    Ref<AthljnFlitvane> Robot(const FlitvaneParameter& parameter, Vec3 at = {1.8f, 0.1f, -2.7f}) {
        const Ref<GameObject> object = GameObject::Create("o_flitvane");
        object->transform()->SetPosition(at);
        const Ref<SphereCollider> sphere = object->AddComponent<SphereCollider>();
        const Ref<AthljnFlitvane> robot = object->AddComponent<AthljnFlitvane>();
        robot->Initialize(ObjectType::Flitvane, sphere, parameter);
        return robot;
    }

    static void ExpectAt(const Ref<AthljnFlitvane>& robot, Vec3 expected) {
        const Vec3 at = robot->transform()->position();
        EXPECT_NEAR(at.x, expected.x, 1e-3f);
        EXPECT_NEAR(at.y, expected.y, 1e-3f);
        EXPECT_NEAR(at.z, expected.z, 1e-3f);
    }
};

TEST_F(AthljnStage, ACirclingRobotStartsAtTheTopAndIsBesideItsCentreAQuarterTurnLater) {
    const Ref<AthljnFlitvane> robot = Robot({.moveType = MoveType::Circle, .speed = 90, .radius = 2});
    // The centre is at y 0.1 and the radius is 2, so the top is 2.1. One step at 90 degrees a
    // second turns the robot by 1.5 degrees and lowers it by less than 0.001, well inside the
    // tolerance.
    Step();
    EXPECT_NEAR(robot->transform()->position().y, 2.1f, 0.01f);
    // The step above is taken off, so both calls together make one second, a quarter turn that
    // ends at x = 1.8 + 2.
    StepSeconds(1 - 1.0f / 60);
    ExpectAt(robot, {3.8f, 0.1f, -2.7f});
}

TEST_F(AthljnStage, ASwingingRobotGoesAlongItsAxisAndOneWithoutMoveStaysUntilTheLanding) {
    // The direction is used at its full length: 2 x 0.05 raises the robot by 0.1, from 0.1 to 0.2.
    // A normalized axis would give only 0.15.
    const Ref<AthljnFlitvane> swinging =
        Robot({.moveType = MoveType::PingPong, .speed = 90, .direction = {0, 2, 0}, .distance = 0.05f});
    const Ref<AthljnFlitvane> still = Robot({.moveType = MoveType::None}, {2, 0.1f, -2.7f});
    StepSeconds(1);
    ExpectAt(swinging, {1.8f, 0.2f, -2.7f});
    ExpectAt(still, {2, 0.1f, -2.7f});

    MessageData landing(AthljnMessageId::CharacterLanding);
    still->RecieveMessage(landing);
    StepSeconds(0.5f);
    EXPECT_EQ(still->moveType(), MoveType::Escape);
    // The escape starts from the placed height of 0.1, so half a second adds half of ESCAPE_SPEED.
    EXPECT_NEAR(still->transform()->position().y, 0.1f + AthljnFlitvane::ESCAPE_SPEED * 0.5f, 0.05f);
    EXPECT_EQ(still->flitvaneParameter().moveType, MoveType::None) << "the placed data stays as it was loaded";
}

}  // namespace
}  // namespace App::Sports::Athljn
