/*
 * Runs camera shots inside a small engine world and reads back where the main camera or the shot
 * itself ends up. The fixture builds the world root with its camera prefab and then starts
 * TwoShots, whose OnInitialize creates the shots and selects the fixed one. A test picks a shot
 * with Change, Blend or CrossFadeChange, moves a target, edits the record or stops time, and then
 * steps the engine, because a shot's transform follows such a change only in a later step. The
 * blend of two records is pure arithmetic and needs no world.
 */
#include "app/sports/common/camera/camera_follow_record.h"
#include "app/sports/common/camera/camera_kinds.h"
#include "app/sports/common/camera/camera_organizer.h"
#include "engine/animation/animator_controller.h"
#include "framework/camera/world_root.h"
#include "framework/core/time_manager.h"
#include "tests/support/engine_fixture.h"

namespace App::Sports {
namespace {

// Unused gets no camera in OnInitialize, so that changing to it can be tested to throw.
enum class Shot { Fixed, Follow, Unused, Record };

class TurnedCamera : public CameraFollowObject {
    // Turning the framing by 90 degrees about y puts the look-at point at (2, 0, 0) and the eye at
    // (-0.55, 0.3, 0), along x instead of z.
    void PreSetupParameter() override { m_BasePositionAngle.y = 90; }
};

/// Follows an object that the test moves.
class RecordCamera : public CameraFollowRecord {
public:
    using CameraFollowRecord::CameraFollowRecord;
    void Follow(Ref<GameObject> target) { m_BaseTargetObject = target; }
};

/// Moves with the physics, and keeps its target's height at 0.
class CourseCamera : public CameraFollowObject {
public:
    void Follow(Ref<GameObject> target) { m_BaseTargetObject = target; }

private:
    // Moves the update into the physics step, which does not run while the time scale is 0.
    bool updatesInPhysicsStep() const override { return true; }
    void PostUpdateBaseTransform() override { m_BaseTargetPosition.y = 0; }
};

class TwoShots : public CameraOrganizer<Shot> {
public:
    // Must live as long as the shot that frames with it: a test edits this record after the shot
    // exists and expects the next step to show the new values.
    CameraRecord record{.FrontDistance = 1, .BackDistance = 0.5f, .Fovy = 60, .InterpolateTime = 0.75f};
    Ref<GameObject> target = GameObject::Create();

private:
    Task OnInitialize() override {
        CreateCamera<CameraNormal>(Shot::Fixed);
        CreateCamera<TurnedCamera>(Shot::Follow);
        AddNamedShot<RecordCamera>(Shot::Record, "RecordCamera", record)->Follow(target);
        // Comes after the CreateCamera calls, since changing to a kind without a camera throws
        // std::out_of_range.
        Change(Shot::Fixed);
        co_return;
    }
};

class SportsCameras : public Testing::EngineTest {
protected:
    SportsCameras() {
        GameObject::Create()->AddComponent<Fwk::GameObjectOrganizer>();
        Fwk::GameObjectOrganizer::SetManagedLevel(Fwk::GameObjectOrganizer::MANAGED_LEVEL::SEQUENCE);
        Build(R"({"components": [{"type": "WorldRoot", "m_MainCamera": "MainCamera"}],
                  "children": [{"template": "Prefabs/World/Cameras"}]})");
        m_Shots = GameObject::Create()->AddComponent<TwoShots>();
        // Tests call GetCamera without stepping first, so the task has to create the shots as soon
        // as it starts. OnInitialize therefore must not wait for anything.
        m_Shots->StartTask(m_Shots->Initialize());
    }

    static Vec3 Eye() { return Fwk::WorldRoot::instance().mainCamera()->transform()->position(); }

    Ref<TwoShots> m_Shots;
};

TEST_F(SportsCameras, AFollowCameraTurnsRoundItsTargetAndShakesInRealTime) {
    const Vec3 rest{-0.55f, 0.3f, 0};
    const auto follow = m_Shots->GetCamera<TurnedCamera>(Shot::Follow);
    m_Shots->Change(Shot::Follow);
    Step();
    EXPECT_LT(Distance(Eye(), rest), 1e-5f);
    EXPECT_LT(Distance(follow->at(), Vec3(2, 0, 0)), 1e-5f);

    // With scaled time standing still, only a shake that counts real time can move and end.
    Fwk::TimeManager::SetScale(0);
    follow->NoRandomShakeEnable(0.2f, 0.1f, {0, 1, 0});
    Step();
    // The first shaken step shows the full swing against the given axis: 0.3 - 1 = -0.7 in height.
    EXPECT_NEAR(Eye().y, rest.y - 1, 1e-5f);
    // Fifteen steps outlast the 0.2 second shake, and the eye is back without drift.
    Step(15);
    EXPECT_LT(Distance(Eye(), rest), 1e-5f);
}

TEST_F(SportsCameras, ARecordFramesItsShotInEveryTickAndGivesTheBlendTime) {
    m_Shots->target->transform()->SetPosition({1, 0, 0});
    m_Shots->target->transform()->SetRotation(Euler(0, 90, 0));
    m_Shots->Blend(Shot::Record);
    EXPECT_FLOAT_EQ(m_Shots->GetInterpolateTime(Shot::Record), 0.75f);
    // This shot was made without a record, so it has no blend time to give.
    EXPECT_THROW(m_Shots->GetInterpolateTime(Shot::Follow), std::out_of_range);
    Step();
    const auto shot = m_Shots->GetCamera<RecordCamera>(Shot::Record);
    EXPECT_EQ(shot->gameObject()->name(), "RecordCamera");
    // Turned to +x, it looks one unit ahead and stands half a unit behind, 0.3 up.
    EXPECT_LT(Distance(shot->at(), Vec3(2, 0, 0)), 1e-5f);
    EXPECT_LT(Distance(shot->transform()->position(), Vec3(0.5f, 0.3f, 0)), 1e-5f);

    m_Shots->record.PositionAngle = {0, 90, 0};
    m_Shots->record.PositionOffset = {0.1f, 0.2f, 0};
    Step();
    // The record's 90 degrees add to the target's 90, so the shot faces -z. One unit ahead of (1,
    // 0, 0) is (1, 0, -1). The eye stands half a unit behind at z = 0.5, and the offset (0.1, 0.2,
    // 0), turned by 180 degrees, gives x = 0.9 and height 0.2.
    const auto framing = CameraFollowObject::Frame({1, 0, 0}, Euler(0, 90, 0), m_Shots->record);
    EXPECT_LT(Distance(shot->at(), framing.at), 1e-5f);
    EXPECT_LT(Distance(framing.at, Vec3(1, 0, -1)), 1e-5f);
    EXPECT_LT(Distance(shot->transform()->position(), Vec3(0.9f, 0.2f, 0.5f)), 1e-5f);
    EXPECT_FLOAT_EQ(shot->current().Fovy, 60);
}

TEST_F(SportsCameras, AShotOfThePhysicsStepHoldsWhileTimeStands) {
    const Ref<GameObject> target = GameObject::Create();
    const auto course = GameObject::Create()->AddComponent<CourseCamera>();
    course->Follow(target);
    target->transform()->SetPosition({1, 2, 0});
    Fwk::TimeManager::SetScale(0);
    Step(2);
    // The target has already moved to x = 1, yet the look-at point still belongs to a target at
    // the origin.
    EXPECT_LT(Distance(course->at(), Vec3(0, 0, 2)), 1e-5f);
    Fwk::TimeManager::SetScale(1);
    Step(2);
    // Now x follows, while the target's height of 2 is dropped to 0.
    EXPECT_LT(Distance(course->at(), Vec3(1, 0, 2)), 1e-5f);
}

TEST(CameraRecordTest, ABlendMovesEveryValueButTheBlendTime) {
    const CameraRecord from{.FrontDistance = 1, .AtOffset = {0, 0, 0}, .Fovy = 60, .InterpolateTime = 3};
    const CameraRecord to{.FrontDistance = 3, .AtOffset = {2, 0, 0}, .Fovy = 100, .InterpolateTime = 1};
    const CameraRecord half = CameraRecord::Lerp(from, to, 0.5f);
    EXPECT_FLOAT_EQ(half.FrontDistance, 2);
    EXPECT_FLOAT_EQ(half.AtOffset.x, 1);
    EXPECT_FLOAT_EQ(half.Fovy, 80);
    // The blend time comes from the record being blended to: 1, not the mean 2.
    EXPECT_FLOAT_EQ(half.InterpolateTime, 1);
    // A rate above 1 is clamped, otherwise the angle would run on to 140.
    EXPECT_FLOAT_EQ(CameraRecord::Lerp(from, to, 2).Fovy, 100);
}

TEST_F(SportsCameras, ACrossFadeSwitchesInTheSecondUpdateUnlessOverruled) {
    m_Shots->CrossFadeChange(Shot::Follow, 0.5f);
    Step();
    EXPECT_TRUE(m_Shots->IsCurrentSubCamera(Shot::Fixed));
    Step();
    EXPECT_TRUE(m_Shots->IsCurrentSubCamera(Shot::Follow));

    m_Shots->CrossFadeChange(Shot::Follow, 0.5f);
    // A direct change cancels the waiting cross-fade. Three steps are more than the two it would
    // have needed to switch.
    m_Shots->Change(Shot::Fixed);
    Step(3);
    EXPECT_TRUE(m_Shots->IsCurrentSubCamera(Shot::Fixed));
    EXPECT_THROW(m_Shots->Change(Shot::Unused), std::out_of_range);
}

TEST_F(SportsCameras, AnAnimatedShotHasTheCameraFromItsPlayUntilItIsGone) {
    const auto flight = GameObject::Create()->AddComponent<CameraUseAnimator>();
    flight->Play("camera_result_qza001");
    // Without a controller the play has no effect on the picture, so this is still the fixed
    // shot's eye and serves as the reference.
    Step();
    const Vec3 fixed = Eye();

    flight->SetController(Assets::Load<AnimatorController>("Prefabs/Cameras/camera_result_qza"));
    flight->Play("camera_result_qza001");
    Step();
    const Vec3 start = Eye();
    Step(60);
    EXPECT_GT(Distance(start, fixed), 1);
    EXPECT_GT(Distance(Eye(), start), 0.1f);

    Destroy(flight->gameObject());
    Step(2);
    // Once the animated object is destroyed, the fixed shot has the camera again at exactly its
    // old place.
    EXPECT_EQ(Eye(), fixed);
}

}  // namespace
}  // namespace App::Sports
