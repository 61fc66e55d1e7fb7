/*
 * Exercises the jumper's side of the climb game in small isolated pieces: steering by a sliding
 * finger, timed status effects, the physics of a bounce, the reading of player data, and the
 * dispatcher that feeds touches to gestures. The gesture and motion tests drive the objects
 * directly with hand-made positions and time steps, so each expected number can be worked out on
 * paper. The dispatcher tests go through the engine instead: a touch is fed in, a frame is
 * stepped, and only then is the dispatcher updated. Many expectations lean on default tuning
 * values, so changing those defaults changes the numbers here.
 */
#include "app/quest/jump_hopper/jump_hopper_jumper.h"
#include "engine/core/codec.h"
#include "engine/platform/input.h"
#include "framework/input/input_organizer.h"
#include "tests/support/engine_fixture.h"

namespace App::Sequence::QuestJumpHopper {
namespace {

using Flag = EffectStatus::Flag;

// The dead zone is taken off the distance rather than merely ignored, so steering starts from 0 at
// its edge instead of jumping. A finger 55 to the right gives 55 - 10 = 45, and 45 of the usable
// 100 - 10 = 90 is 0.5. Beyond 100 the slide stays at 90, with the sign of the side the finger is
// on.
TEST(JumpHopperSlideTest, TheSlideSteersPastTheDeadZoneUpToItsMaximum) {
    struct Case {
        float dx, slide, normalized;
    };
    // The default tuning: a dead zone of 10 and full steering at 100.
    for (const Case c : {Case{0, 0, 0}, Case{10, 0, 0}, Case{-10, 0, 0}, Case{55, 45, 0.5f}, Case{-55, -45, -0.5f},
                         Case{100, 90, 1}, Case{250, 90, 1}, Case{-250, -90, -1}}) {
        SCOPED_TRACE(c.dx);
        SlideGesture slide(10, 100);
        // The first flag marks a new touch, which sets the centre; the second says the finger is
        // held.
        slide.Track(true, true, {200, 300});
        // The finger also moves 40 in y, which must not count: the case with a dx of 0 still
        // expects no slide.
        slide.Track(false, true, {200 + c.dx, 340});
        EXPECT_FLOAT_EQ(slide.slideDistance(), c.slide);
        EXPECT_FLOAT_EQ(slide.normalizedSlideDistance(), c.normalized);
    }
}

// The centre is dragged so that it is never further than the maximum from the finger: at 180 it
// moves to 180 - 100 = 80. Coming back to 135 leaves 55 from that centre, so 45 / 90 = 0.5 at
// once. With a centre fixed at 0 the finger would still be at full steering there.
TEST(JumpHopperSlideTest, BeyondTheMaximumTheCentreTrailsTheFingerAndComingBackSteersLessAtOnce) {
    SlideGesture slide(10, 100);
    slide.Track(true, true, {0, 0});
    slide.Track(false, true, {180, 0});
    EXPECT_FLOAT_EQ(slide.center().x, 80);
    EXPECT_FLOAT_EQ(slide.normalizedSlideDistance(), 1);
    slide.Track(false, true, {135, 0});
    EXPECT_FLOAT_EQ(slide.normalizedSlideDistance(), 0.5f) << "55 from the dragged centre";
    slide.Track(false, false, {135, 0});
    EXPECT_EQ(slide.normalizedSlideDistance(), 0) << "a lifted finger steers no more";
    // The centre is still 80 after the lift, since only a new touch resets it; 400 is 320 away and
    // so steers fully.
    slide.Track(false, true, {400, 0});
    EXPECT_EQ(slide.normalizedSlideDistance(), 1) << "a hold without a new touch measures from the old centre";
}

// The normalized value divides by the maximum less the dead zone, which is 0 or negative here. The
// result has to be a plain 0, neither a NaN from 0 / 0 nor steering with the wrong sign.
TEST(JumpHopperSlideTest, AMaximumNoWiderThanTheDeadZoneNeverSteers) {
    for (const auto [deadZone, maximum] : {std::pair{10.0f, 10.0f}, std::pair{0.0f, 0.0f}, std::pair{50.0f, 20.0f}}) {
        SCOPED_TRACE(fmt::format("{} {}", deadZone, maximum));
        SlideGesture slide(deadZone, maximum);
        slide.Track(true, true, {0, 0});
        for (const float x : {5.0f, 30.0f, -300.0f}) {
            slide.Track(false, true, {x, 0});
            EXPECT_EQ(slide.normalizedSlideDistance(), 0);
            EXPECT_FALSE(std::isnan(slide.slideDistance()));
        }
    }
}

// The status holds the flags as bits and the times hold the seconds left for each; UpdateEffects
// counts the times down and clears a flag when its time runs out. Two updates of 0.6 pass the 1
// second of damage but leave 3 - 1.2 = 1.8 of invincibility, which four updates of 0.5 then use
// up.
TEST(JumpHopperEffectsTest, DamageAndInvincibilityEndByTheirOwnTimers) {
    EffectStatus status;
    EffectTimes times;
    status.Set(Flag::Damage);
    times.SetTime(Flag::Damage, 1);
    status.Set(Flag::Invincible);
    times.SetTime(Flag::Invincible, 3);
    EXPECT_EQ(status.value(), 3) << "damage is bit 0 and invincibility bit 1";
    UpdateEffects(status, times, 0.6f);
    EXPECT_TRUE(status.Has(Flag::Damage));
    UpdateEffects(status, times, 0.6f);
    EXPECT_FALSE(status.Has(Flag::Damage));
    EXPECT_EQ(times.GetTime(Flag::Damage), 0) << "an ended timer rests at 0";
    EXPECT_TRUE(status.Has(Flag::Invincible));
    for (int frame = 0; frame < 4; ++frame) UpdateEffects(status, times, 0.5f);
    EXPECT_FALSE(status.Has(Flag::Invincible));
    // Setting one flag must not bring back another that has already ended.
    status.Set(Flag::Damage);
    EXPECT_FALSE(status.Has(Flag::Invincible));
    status.Clear();
    EXPECT_FALSE(status.Has(Flag::Damage));
}

class JumpHopperMotionTest : public ::testing::Test {
protected:
    static constexpr float DT = 1.0f / 60;
    // Left at its defaults unless a test changes it; the expected values below rely on a down
    // speed of 15 and a drag of 0.4.
    JumpHopperPlayerData::MovementSetting setting;
    JumperMotion motion;
};

// Even the weakest gravity, 9.81 * 1, passes a speed of 4 in under half a second, so all three
// cases reach the limit within the 120 steps. The body starts at 40 and can lose at most 8, so the
// floor at 0 never interferes.
TEST_F(JumpHopperMotionTest, TheFallIsCappedWhateverTheGravity) {
    for (const float downSpeed : {1.0f, 15.0f, 400.0f}) {
        SCOPED_TRACE(downSpeed);
        setting.m_DownSpeed = downSpeed;
        motion = {};
        Vec2 at{0, 40};
        for (int step = 0; step < 120; ++step) at = motion.Step(at, DT, setting, true, 50, 10);
        EXPECT_FLOAT_EQ(motion.m_Vel.y, JumperMotion::LIMIT_DOWN_SPEED);
        EXPECT_GE(at.y, 40 - 2 * 4 - 1e-3f) << "two seconds at no more than 4 a second";
    }
}

// The last two arguments of Step are the height of the goal and the width of the stage. Both clamp
// the position only: with a width of 8 the body stops at x = 4 while its sideways speed lives on.
TEST_F(JumpHopperMotionTest, TheStageHoldsTheBodyButNotItsVelocity) {
    motion.m_Vel = {30, 0};
    Vec2 at{0, 10};
    for (int step = 0; step < 60; ++step) {
        motion.Move(1, setting);
        at = motion.Step(at, DT, setting, true, 50, 8);
    }
    EXPECT_FLOAT_EQ(at.x, 4) << "half the narrowest width";
    EXPECT_GT(motion.m_Vel.x, 0) << "still pushing against the edge";
    motion.AddImpulse({0, 500});
    const float before = at.y;
    at = motion.Step(at, DT, setting, true, 50, 8);
    // The position advances by the velocity as it is after this step's impulse and gravity, not as
    // it was before them.
    EXPECT_FLOAT_EQ(at.y, before + motion.m_Vel.y * DT);
    for (int step = 0; step < 10; ++step) at = motion.Step(at, DT, setting, true, 50, 8);
    EXPECT_FLOAT_EQ(at.y, 50) << "held at the goal";
    // The motion still carries its speed to the right, so the 0 comes from the clamp to half of a
    // width of 0.
    EXPECT_EQ(motion.Step({0, 0.01f}, DT, setting, true, 50, 0).x, 0) << "no walls pin the middle";
    // A fresh motion has only gravity acting on it, which would take the body below 0 without the
    // clamp.
    motion = {};
    EXPECT_EQ(motion.Step({0, 0}, DT, setting, true, 50, 8).y, 0) << "never below the floor";
}

TEST_F(JumpHopperMotionTest, AnImpulseActsOnceAndDragSlowsOnlyTheRiseAndWhereAllowedTheSideways) {
    motion.AddImpulse({0, setting.m_JumpPower * 20});
    motion.Step({0, 0}, DT, setting, true, 50, 10);
    EXPECT_NEAR(motion.m_Vel.y, 20 - 9.81f * 15 * DT, 1e-4f);
    // Step uses up both the impulse and the acceleration; if either stayed, the next step would
    // apply the same push again.
    EXPECT_EQ(motion.m_Impulse, Vec2(0, 0));
    EXPECT_EQ(motion.m_Acc, Vec2(0, 0));
    const float vy = motion.m_Vel.y;
    motion.Step({0, 5}, DT, setting, true, 50, 10);
    // Now the rise is slowed by drag as well: 17.5475 - (147.15 + 7.019) / 60 is about 14.978.
    EXPECT_NEAR(motion.m_Vel.y, vy + (-9.81f * 15 - 0.4f * vy) * DT, 1e-4f);

    motion = {};
    motion.m_Vel = {10, 0};
    // The fourth argument switches the sideways drag. Off, the 10 is kept exactly; on, one step
    // takes 0.4 * 10 / 60, which leaves about 9.933.
    motion.Step({0, 5}, DT, setting, false, 50, 10);
    EXPECT_FLOAT_EQ(motion.m_Vel.x, 10) << "no sideways drag after a spring";
    motion.Step({0, 5}, DT, setting, true, 50, 10);
    EXPECT_FLOAT_EQ(motion.m_Vel.x, 10 - 0.4f * 10 * DT);
}

class JumpHopperPlayerDataTest : public Testing::EngineTest {};

// Reading keeps the values as written, and the separate call to Validate raises negative ones to 0
// while leaving positive ones alone. The rectangle is read from four numbers, the last of them its
// height.
TEST_F(JumpHopperPlayerDataTest, ReadsAsTheJumpersKindAndValidationFloorsNegatives) {
    JumpHopperPlayerData data;
    ReadContext context;
    ReadFields(data, Value::ParseJson(R"({"m_Id": "Tavrin", "m_MovementSetting": {"m_DownSpeed": -3, "m_JumpPower": 2},
        "m_InputSetting": {"m_DeadZone": -1, "m_MaxSlideDistance": 80}, "m_ViewSetting": {"m_TrailTime": -0.5},
        "m_CollisionSetting": {"m_FootCollision": [0, -0.5, 0.6, 0.2]}})"),
               context);
    data.Validate();
    EXPECT_EQ(data.movementSetting().m_DownSpeed, 0);
    EXPECT_EQ(data.movementSetting().m_JumpPower, 2);
    EXPECT_EQ(data.inputSetting().m_DeadZone, 0);
    EXPECT_EQ(data.inputSetting().m_MaxSlideDistance, 80);
    EXPECT_EQ(data.viewSetting().m_TrailTime, 0);
    EXPECT_FLOAT_EQ(data.collisionSetting().m_FootCollision.height, 0.2f);
    // Code that holds only the base type must still be able to reach the jumper's own settings by
    // a cast, and the id must have been read from its name.
    const DataModels::BasePlayerData& base = data;
    EXPECT_NE(dynamic_cast<const JumpHopperPlayerData*>(&base), nullptr);
    EXPECT_EQ(base.id(), PlayerCharacterId::Tavrin);
}

}  // namespace
}  // namespace App::Sequence::QuestJumpHopper

namespace App::Sequence::QuestJumpHopper {
namespace {

/// Counts what the dispatcher tells it.
class CountingGesture : public BaseGesture {
public:
    explicit CountingGesture(std::string name) : m_Name(std::move(name)) {}
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
    void Update() override { ++updates; }
    std::string name() const override { return m_Name; }
    int enables = 0, disables = 0, updates = 0;

private:
    std::string m_Name;
};

class JumpHopperDispatcherTest : public Testing::EngineTest {
protected:
    JumpHopperDispatcherTest() {
        // Built only when there is none yet, so that a test never adds a second organizer beside
        // one that already exists.
        if (!Fwk::InputOrganizer::isExistInstance()) Build(R"({"components": [{"type": "InputOrganizer"}]})");
    }
};

// Registering tells a gesture the present state of the switch at once, by OnEnable or OnDisable;
// after that it hears only real changes. Without that first call a gesture added to a dispatcher
// that is off would not know it.
TEST_F(JumpHopperDispatcherTest, GesturesHearOnlyChangesOfTheSwitchAndUpdateWhileItIsOn) {
    BasePlayerCharacterController::BaseController dispatcher;
    dispatcher.Register(std::make_unique<CountingGesture>("a"));
    // The dispatcher owns the gesture after Register, so this pointer is good only while the
    // dispatcher lives.
    auto* a = dispatcher.GetGesture<CountingGesture>("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->enables, 1) << "told at once that the dispatcher is on";
    dispatcher.setEnable(true);
    EXPECT_EQ(a->enables, 1) << "the same value tells nothing";
    dispatcher.setEnable(false);
    EXPECT_EQ(a->disables, 1);
    dispatcher.Register(std::make_unique<CountingGesture>("b"));
    EXPECT_EQ(dispatcher.GetGesture<CountingGesture>("b")->disables, 1);
    dispatcher.Update();
    EXPECT_EQ(a->updates, 0) << "an idle dispatcher reads nothing";
    dispatcher.setEnable(true);
    dispatcher.Update();
    EXPECT_EQ(a->updates, 1);
    // A gesture's name must be unique. Looking one up has two ways to miss: a known name of
    // another type gives null, while an unknown name throws.
    EXPECT_THROW(dispatcher.Register(std::make_unique<CountingGesture>("a")), std::logic_error);
    EXPECT_EQ(dispatcher.GetGesture<SlideGesture>("a"), nullptr) << "a gesture of another kind";
    EXPECT_ANY_THROW((void)dispatcher.GetGesture<CountingGesture>("never"));
}

TEST_F(JumpHopperDispatcherTest, TheSlideReadsTheFingerInTheHudsCoordinates) {
    BasePlayerCharacterController::BaseController dispatcher;
    // The converter turns screen positions into the units in which the dead zone and maximum are
    // given. Here it halves them, so a move from 100 to 210 is 55 units and steers (55 - 10) / 90
    // = 0.5.
    dispatcher.Register(std::make_unique<SlideGesture>(10, 100, [](Vec2 screen) { return screen * 0.5f; }));
    const auto* slide = dispatcher.GetGesture<SlideGesture>(SlideGesture::NAME);
    ASSERT_NE(slide, nullptr);
    dispatcher.Update();
    EXPECT_EQ(slide->normalizedSlideDistance(), 0) << "no finger, no steering";
    InputFeed::Press(0, {100, 400});
    // The step lets the fed touch reach the input that the dispatcher reads. The update after it
    // must also come before the finger moves, because that update sets the centre of the slide.
    Step();
    dispatcher.Update();
    InputFeed::Press(0, {210, 400});
    Step();
    dispatcher.Update();
    EXPECT_FLOAT_EQ(slide->normalizedSlideDistance(), 0.5f) << "110 screen pixels are 55 of the HUD's";
    InputFeed::Release(0);
    Step();
    dispatcher.Update();
    EXPECT_EQ(slide->normalizedSlideDistance(), 0);
}

TEST_F(JumpHopperDispatcherTest, AScreenActionFiresOnItsPhaseOfTouchSlotZero) {
    BasePlayerCharacterController::BaseController dispatcher;
    int downs = 0, ups = 0, never = 0;
    using TouchState = BasePlayerCharacterController::BaseController::TouchState;
    dispatcher.Register({.name = "down", .touchState = TouchState::Down, .onAction = [&downs] { ++downs; }});
    dispatcher.Register({.name = "up", .touchState = TouchState::Up, .onAction = [&ups] { ++ups; }});
    dispatcher.Register({.name = "none", .touchState = TouchState::None, .onAction = [&never] { ++never; }});
    // Unlike gestures, a screen action with a name already in use replaces the old one without an
    // error. Adding 10 tells the outcomes apart: 10 is the later alone, 1 the earlier alone and 11
    // both.
    dispatcher.Register({.name = "down", .touchState = TouchState::Down, .onAction = [&downs] { downs += 10; }});
    dispatcher.Update();
    EXPECT_EQ(downs + ups, 0);
    InputFeed::Press(0, {100, 100});
    Step();
    dispatcher.Update();
    InputFeed::Release(0);
    Step();
    dispatcher.Update();
    EXPECT_EQ(downs, 10) << "the later action of a name replaces the earlier";
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(never, 0);
}

}  // namespace
}  // namespace App::Sequence::QuestJumpHopper
