/*
 * Checks clip playback tick by tick on a small figure whose arm's local x tells which pose was
 * reached. Clips, states, layers and controllers are put together as JSON strings by nested
 * helpers and read with Load(); the animator is then given the controller and run one tick to show
 * its default state at time 0. A tick is a sixtieth of a second, so 60 ticks play a one-second
 * clip. The later tests leave out the animator and compare sampling, laying and writing with
 * plainly computed results bit by bit.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include "engine/animation/clip_player.h"
#include "engine/core/codec.h"

namespace Engine {

// Gives clips something to reach by name: the animated field glow and the event method OnChime,
// both listed for reflection.
class ChimeListener : public Component {
    REFLECT(ChimeListener, Component, FIELDS(glow), METHODS(OnChime))

public:
    void OnChime(int note) { notes.push_back(note); }
    void OnLateUpdate() override { timeInLateUpdate = GetComponent<Animator>()->GetCurrentState().normalizedTime; }

    float glow = 0.0f;
    float timeInLateUpdate = 0.0f;
    std::vector<int> notes;
};
REGISTER(ChimeListener);

/// Reads where a path clip puts the arm at several times, all in one update, as a flight path is walked.
class PathReader : public Component {
    REFLECT(PathReader, Component)

public:
    void OnUpdate() override {
        const Ref<Animator> animator = GetComponent<Animator>();
        if (!animator->enabled()) animator->SetEnabled(true);
        for (const float time : times) {
            // The first Advance() after Play() shows the asked time without adding its own step:
            // at 0.25 the arm would otherwise read 3.525, not 3.5.
            animator->Play("Path", time);
            animator->Advance(0.0025f);
            const Ref<Transform> arm = transform()->Find("Arm");
            seen.emplace_back(arm->position().x, arm->eulerAngles().y);
        }
    }

    std::vector<float> times;
    std::vector<Vec2> seen;
};
REGISTER(PathReader);

namespace {

/// A second-long clip that slides a node from one x to another.
std::string Slide(float from, float to, std::string_view more = "", std::string_view node = "Arm") {
    // Doubled braces are literal ones to the formatter. The extra text is pasted in after the
    // tracks, so it has to begin with a comma.
    return fmt::format(R"({{ "m_Tracks": [{{ "m_Path": "{}", "m_Times": [0, 1], "m_Values": [{}, {}] }}] {} }})", node,
                       from, to, more);
}

std::string State(std::string_view name, std::string_view clip, std::string_view more = "") {
    // The state's pace follows the Speed float, which Controller() supplies as 1, so a test can
    // halt a state by setting it to 0.
    return fmt::format(R"({{ "m_Name": "{}", "m_SpeedParameter": "Speed", "m_Motions": [{{ "m_Clip": {} }}] {} }})",
                       name, clip, more);
}

std::string Layer(std::initializer_list<std::string> states, std::string_view more = "") {
    // A is the default in each layer, so a layer has to hold a state of that name.
    return fmt::format(R"({{ "m_DefaultState": "A", "m_States": [{}] {} }})", fmt::join(states, ","), more);
}

template <class T>
std::shared_ptr<T> Parse(std::string_view json) {
    auto asset = std::make_shared<T>();
    ReadContext context;
    asset->Load(Value::ParseJson(json), context);
    return asset;
}

std::shared_ptr<AnimatorController> Controller(std::initializer_list<std::string> layers) {
    return Parse<AnimatorController>(fmt::format(
        R"({{ "m_Floats": [{{ "m_Name": "Speed", "m_Value": 1 }}], "m_Layers": [{}] }})", fmt::join(layers, ",")));
}

class AnimatorTest : public testing::Test {
protected:
    void TearDown() override {
        Tick::Reset();
        // A fault left over fails the test; one that provokes a fault on purpose has to take it
        // first.
        EXPECT_EQ(Faults::Take(), std::vector<std::string>());
    }
    void Run(int ticks) {
        while (ticks-- > 0) Tick::Run();
    }
    /// Runs the tick in which the default state shows its first pose.
    void Start(std::initializer_list<std::string> layers) {
        // The first tick adds no time, so the tick counts in the tests start from 0 seconds.
        animator->SetController(Controller(layers));
        Run(1);
    }
    float armX() const { return arm->localPosition().x; }

    Ref<GameObject> figure = GameObject::Create("Figure");
    Ref<Transform> arm = GameObject::Create("Arm", figure->transform())->transform();
    Ref<Transform> leg = GameObject::Create("Leg", figure->transform())->transform();
    Ref<Animator> animator = figure->AddComponent<Animator>();
    Ref<ChimeListener> listener = figure->AddComponent<ChimeListener>();
};

TEST_F(AnimatorTest, TimeGrowsPastOneLoopingOrNot) {
    Start({Layer({State("A", Slide(0, 1)), State("B", Slide(0, 1, R"(, "m_Loop": true)"))})});
    for (const auto& [state, x] : {std::pair("A", 1.0f), {"B", 0.5f}}) {
        animator->Play(state, 0.25f);
        Run(1);
        EXPECT_EQ(listener->timeInLateUpdate, 0.25f);
        // 135 ticks are 2.25 s; with the 0.25 that makes 2.5 lengths. A holds its last pose, x 1,
        // while the looping B wraps to 0.5.
        Run(135);
        EXPECT_NEAR(animator->GetCurrentState().normalizedTime, 2.5f, 1e-5f);
        EXPECT_NEAR(armX(), x, 1e-5f);
    }
}

TEST_F(AnimatorTest, TheSourceStaysCurrentDuringAFade) {
    Start(
        {Layer({State("A", Slide(0, 0)), State("B", Slide(4, 4), R"(, "m_Tag": "Jump")"), State("C", Slide(10, 10))})});
    // Half a second of fade, with B entered at 0.25. After 15 ticks, 0.25 s, the fade is half
    // done: x lies midway from 0 to 4 and B's time is 0.5.
    animator->CrossFade("B", 0.5f, 0.25f);
    Run(15);
    EXPECT_EQ(animator->GetCurrentState().name, "A");
    EXPECT_EQ(animator->GetCurrentState().tagHash, StateHash(""));
    EXPECT_EQ(animator->GetNextState().hash, StateHash("B"));
    EXPECT_EQ(animator->GetNextState().tag, "Jump");
    EXPECT_EQ(animator->GetNextState().tagHash, StateHash("Jump"));
    EXPECT_NEAR(animator->GetNextState().normalizedTime, 0.5f, 1e-5f);
    EXPECT_NEAR(armX(), 2, 1e-4f);

    // The 0.5 is a share of a state's one-second length, so again half a second. Midway from 2,
    // the pose reached, to 10 is 6; starting over from A would give 5.
    animator->CrossFadeNormalized("C", 0.5f);
    Run(15);
    EXPECT_NEAR(armX(), 6, 1e-4f) << "an interrupted fade goes on from the pose it had reached";
    Run(15);
    EXPECT_EQ(animator->GetCurrentState().name, "C");
    EXPECT_FALSE(animator->IsInTransition());

    // A state may fade into itself: the new C starts from 0 and stands at 0.1 after 6 ticks.
    animator->CrossFade("C", 0.1f);
    Run(6);
    EXPECT_NEAR(animator->GetCurrentState().normalizedTime, 0.1f, 1e-5f);
}

TEST_F(AnimatorTest, ZeroSpeedHoldsTimeButStillWritesThePose) {
    Start({Layer({State("A", Slide(0, 1))})});
    // 15 ticks at double speed give 0.5 s. The float then stops the state, and the arm moved to 9
    // has to be put back to 0.5 regardless.
    animator->SetSpeed(2);
    Run(15);
    animator->SetFloat("Speed", 0);
    arm->SetLocalPosition({9, 9, 9});
    Run(10);
    EXPECT_NEAR(armX(), 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, ExitTimesAndTriggersLeadOn) {
    Start({Layer({State("A", Slide(0, 1), R"(, "m_Transitions": [{ "m_Target": "B" }])"), State("B", Slide(0, 1))},
                 R"(, "m_AnyStateTransitions": [{ "m_Target": "A", "m_Trigger": "Again" }])")});
    // Tick 60 brings the time to 1 with A still current; the transition without a trigger is taken
    // on the next tick.
    Run(60);
    EXPECT_EQ(animator->GetCurrentState().name, "A");
    EXPECT_GE(animator->GetCurrentState().normalizedTime, 1.0f);
    Run(1);
    EXPECT_EQ(animator->GetCurrentState().name, "B");
    animator->SetTrigger("Again");
    // The first tick takes the trigger and shows A at 0, and the other 30 bring x to 0.5. A
    // trigger still set would restart A and hold x near 0.
    Run(31);
    EXPECT_EQ(animator->GetCurrentState().name, "A");
    EXPECT_NEAR(armX(), 0.5f, 1e-5f) << "a trigger is taken once";
}

TEST_F(AnimatorTest, RootMotionCarriesOnThroughLoopsInTheObjectsOwnAxes) {
    // A root key has four values: an offset x, y, z and a yaw in degrees, so A goes 2 along z per
    // loop.
    Start({Layer(
        {State("A", R"({ "m_Loop": true, "m_RootMotion": { "m_Times": [0, 1], "m_Values": [0,0,0,0, 0,0,2,0] } })"),
         State("Turn", R"({ "m_RootMotion": { "m_Times": [0, 1], "m_Values": [0,0,0,0, 0,0,1,90] } })")})});
    // Turned by 90 degrees, the figure's own z points along world x.
    figure->transform()->SetEulerAngles({0, 90, 0});
    Run(30);
    EXPECT_EQ(figure->transform()->position(), VEC3_ZERO);
    animator->SetApplyRootMotion(true);
    // 2.5 loops of 2 units make 5. The 30 ticks before, with root motion off, moved nothing and
    // are not made up for.
    Run(150);
    EXPECT_LT(Distance(figure->transform()->position(), {5, 0, 0}), 1e-3f);
    animator->Play("Turn");
    // 100 ticks run past the clip's end, which adds nothing more. The path ends straight ahead at
    // 6 although the yaw goes from 90 to 180 on the way.
    Run(100);
    EXPECT_LT(Distance(figure->transform()->position(), {6, 0, 0}), 1e-3f);
    EXPECT_NEAR(figure->transform()->eulerAngles().y, 180, 0.01f);
}

TEST_F(AnimatorTest, AMaskedLayerIsWeightedOverTheBase) {
    const std::string both = R"({ "m_Tracks": [{ "m_Path": "Arm", "m_Times": [0], "m_Values": [6] },
                                               { "m_Path": "Leg", "m_Times": [0], "m_Values": [6] }] })";
    Start({Layer({State("A", Slide(2, 2))}),
           Layer({State("A", both)}, R"(, "m_Name": "Hand", "m_Weight": 0, "m_Mask": ["Arm"])")});
    EXPECT_EQ(armX(), 2);
    // 2 + (6 - 2) * 0.25 = 3. The leg has a track in this layer but is outside its mask, so it
    // stays at 0. Advance(0) writes the pose with no time added.
    animator->SetLayerWeight(animator->GetLayerIndex("Hand"), 0.25f);
    animator->Advance(0);
    EXPECT_EQ(armX(), 3);
    EXPECT_EQ(leg->localPosition().x, 0);
}

TEST_F(AnimatorTest, AnAnimatorSampledManyTimesInOneTickPosesEachTime) {
    // The rotation keys are quaternions x, y, z, w for yaws of 0, 45 and 90 degrees. With the
    // figure at x 1, time t should read x = 1 + 10 t and yaw 90 t.
    const std::string path = R"({ "m_Tracks": [{ "m_Path": "Arm", "m_Times": [0, 1], "m_Values": [0, 10] },
        { "m_Path": "Arm", "m_Channel": "Rotation", "m_Times": [0, 0.5, 1],
          "m_Values": [0, 0, 0, 1,  0, 0.38268343, 0, 0.92387953,  0, 0.70710678, 0, 0.70710678] }] })";
    Start({Layer({State("A", Slide(0, 0)), State("Path", path)})});
    figure->transform()->SetPosition({1, 0, 0});
    animator->SetEnabled(false);
    const auto reader = figure->AddComponent<PathReader>();
    reader->times = {0.25f, 1, 0, 0.5f};
    Run(1);
    ASSERT_EQ(reader->seen.size(), 4u);
    const Vec2 expected[] = {{3.5f, 22.5f}, {11, 90}, {1, 0}, {6, 45}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(reader->seen[i].x, expected[i].x, 1e-4f) << "at " << reader->times[i];
        EXPECT_NEAR(reader->seen[i].y, expected[i].y, 0.5f) << "at " << reader->times[i];
    }
    EXPECT_TRUE(animator->enabled());
}

TEST_F(AnimatorTest, BlendsFollowTheirFloats) {
    const auto at = [](float x, float y, float value) {
        return fmt::format(R"({{ "m_Position": [{}, {}], "m_Clip": {} }})", x, y, Slide(value, value));
    };
    const auto blend = [](std::string_view name, std::string_view floats, std::initializer_list<std::string> motions) {
        return fmt::format(R"({{ "m_Name": "{}", "m_BlendParameters": [{}], "m_Motions": [{}] }})", name, floats,
                           fmt::join(motions, ","));
    };
    Start({Layer({blend("A", R"("X")", {at(-1, 0, 10), at(0, 0, 20), at(1, 0, 40)}),
                  blend("B", R"("X", "Y")", {at(1, 0, 1), at(0, 1, 3), at(-1, 0, 50), at(0, -1, 70)})})});
    // Beyond the outermost motion, X -3 keeps its 10; X 0.25 gives 20 + 0.25 * 20 = 25. In two
    // dimensions (1, 1) lies evenly between the motions of 1 and 3, and those of 50 and 70, on the
    // far sides, get no weight.
    const struct {
        const char* state;
        float x, y, expected;
    } cases[] = {{"A", -3, 0, 10}, {"A", 0.25f, 0, 25}, {"B", 0, 1, 3}, {"B", 1, 1, 2}};
    for (const auto& each : cases) {
        animator->Play(each.state);
        animator->SetFloat("X", each.x);
        animator->SetFloat("Y", each.y);
        animator->Advance(0);
        EXPECT_NEAR(armX(), each.expected, 1e-4f) << each.state << " at " << each.x;
    }
}

TEST_F(AnimatorTest, EventsFireOnceAsTheyArePassedAndNotOnAJump) {
    Start({Layer({State("A", Slide(0, 1, R"(, "m_Events": [{ "time": 0, "method": "OnChime", "argument": 1 },
        { "time": 0.3, "method": "OnChime", "argument": 2 }, { "time": 1, "method": "OnChime", "argument": 3 }])"))})});
    Run(90);
    EXPECT_EQ(listener->notes, std::vector({1, 2, 3}));
    // Landing on 0.3 does not fire the event there, and 20 ticks reach about 0.62, short of the
    // one at 1.
    animator->Play("A", 0.3f);
    Run(20);
    EXPECT_EQ(listener->notes.size(), 3u);
}

TEST_F(AnimatorTest, FieldsAndActiveFlagsAreAnimatedAndReturnToRest) {
    Start({Layer({State("A", R"({ "m_Tracks": [
        { "m_Channel": "Field", "m_Component": "ChimeListener", "m_Field": "glow", "m_Times": [0, 1], "m_Values": [0, 8] },
        { "m_Channel": "Active", "m_Path": "Leg", "m_Times": [0, 0.4], "m_Values": [1, 0] }] })"),
                  State("B", Slide(0, 1))})});
    // Half a second in, glow is half of 8, and the leg's flag, which steps instead of blending,
    // went to 0 at 0.4.
    Run(30);
    EXPECT_NEAR(listener->glow, 4, 1e-4f);
    EXPECT_FALSE(leg->gameObject()->activeSelf());
    // B has no track for the leg's flag, so it goes back to what it was before the animation.
    animator->Play("B");
    Run(1);
    EXPECT_TRUE(leg->gameObject()->activeSelf());
}

TEST_F(AnimatorTest, WhatIsMissingIsNamed) {
    Start({Layer({State("A", Slide(0, 1))})});
    animator->Play("Pirouette");
    const auto faults = Faults::Take();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("Pirouette"), std::string::npos);
    EXPECT_EQ(animator->GetCurrentState().name, "A");
    // A state whose clip is null is refused while the controller loads, before an animator is
    // given it.
    EXPECT_THROW(Controller({Layer({State("A", "null")})}), DataError);
}

TEST_F(AnimatorTest, AnOverrideKeepsTheStatesAndSwapsAClip) {
    Assets::Provide("Test/Base", Controller({Layer({State("A", Slide(1, 1)), State("B", Slide(2, 2))})}));
    animator->SetController(Parse<AnimatorController>(fmt::format(
        R"({{ "m_Base": "Test/Base", "m_Overrides": [{{ "m_State": "A", "m_Clip": {} }}] }})", Slide(7, 7))));
    animator->Advance(0);
    EXPECT_EQ(armX(), 7);
    EXPECT_TRUE(animator->HasState("B"));
}

TEST_F(AnimatorTest, AClipPlayerStopsOnItsLastPoseAndCanBeRewound) {
    const auto player = figure->AddComponent<ClipPlayer>();
    player->SetClip(Parse<AnimationClip>(Slide(1, 3)));
    player->Play();
    Run(70);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(armX(), 3);
    // After the stop, Sample() poses the clip from its beginning.
    player->Sample();
    EXPECT_EQ(armX(), 1);
}

TEST(AnimationClipTest, ASampleFromWhereTheLastOneStoppedFindsTheSameKeys) {
    // The first track has two keys at 0.25, a jump from 1 to 2, where both ways of sampling must
    // choose the same side.
    const auto clip = Parse<AnimationClip>(R"({ "m_Tracks": [
        { "m_Path": "A", "m_Times": [0, 0.25, 0.25, 0.5, 1], "m_Values": [0, 0, 1, 1, 2, 2, 3, 3, 4, 4] },
        { "m_Path": "A", "m_Channel": "Rotation", "m_Times": [0, 0.5, 1], "m_Values": [0, -0, 0, 1, -0, 0, 0, 1, 0, 0, 0, 1] },
        { "m_Path": "A", "m_Channel": "Active", "m_Times": [0, 0.5, 0.75], "m_Values": [1, 0, 1] },
        { "m_Path": "A", "m_Times": [0, 1], "m_Values": [-0, 5, -0, 5] },
        { "m_Path": "A", "m_Times": [0.5], "m_Values": [7, 8, 9] }] })");
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    // On, back, onto keys, past both ends and off the numbers, then on again; a still track among them keeps one key.
    const float times[] = {0,    0.1f, 0.25f, 0.3f, 0.5f, 0.74f, 0.75f, 1,    1.5f, 0.2f, -1, 0.25f,
                           0.9f, inf,  -inf,  nan,  0.6f, -0.0f, 0.5f,  0.4f, 0.8f, 1,    0};
    for (size_t track = 0; track < clip->tracks().size(); ++track) {
        // The cursor is kept by the caller, one for each track, and carried from one time to the
        // next; wherever the last sample left it, the same keys must be found.
        uint32_t cursor = 0;
        for (const float seconds : times) {
            const Vec4 found = clip->Sample(clip->packedTracks()[track], seconds, cursor);
            const Vec4 searched = clip->tracks()[track].Sample(seconds);
            // Bits are compared because == takes -0 for 0 and finds NaN unequal to itself.
            EXPECT_EQ(std::memcmp(&found, &searched, sizeof(Vec4)), 0) << "track " << track << " at " << seconds;
        }
    }
}

TEST(AnimatedValuesTest, LayingAClipPosesWhatTheMixOfItAloneWouldToTheBit) {
    const Ref<GameObject> root = GameObject::Create("Root");
    for (const char* name : {"A", "B"}) GameObject::Create(name, root->transform());
    // Negative zeros, a scaled track, a rotation past the rest's side, a value beyond the numbers, and two tracks of
    // one value, which the laying leaves to the mix.
    const auto clip = Parse<AnimationClip>(R"({ "m_Tracks": [
        { "m_Path": "A", "m_Times": [0, 1], "m_Values": [-0, 1, -0, -0, -2, 0] },
        { "m_Path": "A", "m_Channel": "Rotation", "m_Times": [0, 1], "m_Values": [0, 0, 0, -1, 0, 1, 0, 0] },
        { "m_Path": "B", "m_Scaled": true, "m_Times": [0, 0.5], "m_Values": [1, 2, 3, 1e38, 2, 3] },
        { "m_Path": "B", "m_Channel": "Scale", "m_Times": [0], "m_Values": [-0, 2, -0] }] })");
    // Two tracks on one rotation, the second with its signs turned over, which as quaternions
    // stand for the same turns.
    const auto repeated = Parse<AnimationClip>(R"({ "m_Tracks": [
        { "m_Path": "A", "m_Channel": "Rotation", "m_Times": [0, 1], "m_Values": [0, 0, 0, 1, 0, 1, 0, 0] },
        { "m_Path": "A", "m_Channel": "Rotation", "m_Times": [0, 1], "m_Values": [0, 0, 0, -1, 0, -1, 0, 0] }] })");
    for (const auto& source : {clip, repeated}) {
        AnimatedValues laid, mixed;
        const AnimatedValues::Binding laidBinding = laid.Bind(*root->transform(), *source);
        const AnimatedValues::Binding mixedBinding = mixed.Bind(*root->transform(), *source);
        EXPECT_EQ(laidBinding.isOneToOne, source == clip);
        std::vector<int> moved;
        for (const auto& track : mixedBinding.tracks) moved.push_back(track.value);
        // unique() removes neighbouring equals, hence the sort. EndLayer() is thus given a value
        // once, even where two tracks share it.
        std::ranges::sort(moved);
        moved.erase(std::unique(moved.begin(), moved.end()), moved.end());
        for (const float seconds : {0.0f, 0.3f, 0.5f, 0.75f, 1.0f}) {
            laid.BeginPose();
            laid.Lay(*source, laidBinding, seconds, 1.5f);
            mixed.BeginPose();
            mixed.Accumulate(*source, mixedBinding, seconds, 1.0f, 1.5f);
            mixed.EndLayer(moved);
            ASSERT_EQ(laid.pose().size(), mixed.pose().size());
            EXPECT_EQ(std::memcmp(laid.pose().data(), mixed.pose().data(), laid.pose().size() * sizeof(Vec4)), 0)
                << "at " << seconds;
        }
    }
}

TEST(AnimatedValuesTest, StillTracksPoseTheirOneKeyAtEveryTimeAndMotionScale) {
    const Ref<GameObject> root = GameObject::Create("Root");
    for (const char* name : {"A", "B", "C"}) GameObject::Create(name, root->transform());
    // Still tracks of negative zeros, scaled and not, between moving ones, and one outside the mask.
    const auto clip = Parse<AnimationClip>(R"({ "m_Tracks": [
        { "m_Path": "A", "m_Scaled": true, "m_Times": [0, 1], "m_Values": [-0, 2, 3, -0, 2, 3] },
        { "m_Path": "A", "m_Channel": "Rotation", "m_Times": [0, 1], "m_Values": [0, 0, 0, 1, 0, 1, 0, 0] },
        { "m_Path": "B", "m_Channel": "Scale", "m_Times": [0, 0.5, 1], "m_Values": [1, -0, 4, 1, -0, 4, 1, -0, 4] },
        { "m_Path": "B", "m_Scaled": true, "m_Times": [0, 1], "m_Values": [0, 1, 2, 4, 5, 6] },
        { "m_Path": "C", "m_Channel": "Rotation", "m_Times": [0.5], "m_Values": [0, 0.6, 0, 0.8] }] })");
    const std::vector<std::string> mask = {"A", "B"};
    AnimatedValues values;
    const AnimatedValues::Binding binding = values.Bind(*root->transform(), *clip, mask);
    ASSERT_TRUE(binding.isOneToOne);
    for (const auto [seconds, motionScale] : {std::pair{0.0f, 1.0f}, {0.3f, 1.5f}, {1.0f, -1.0f}, {0.7f, 1.5f}}) {
        values.BeginPose();
        values.Lay(*clip, binding, seconds, motionScale);
        for (size_t i = 0; i < clip->tracks().size(); ++i) {
            const AnimationTrack& track = clip->tracks()[i];
            const int value = binding.tracks[i].value;
            if (value == AnimatedValues::UNBOUND) continue;
            // Adding to zero turns a -0 into 0, a difference the bit comparison would notice. The
            // motion scale touches scaled tracks alone.
            const Vec4 expected = Vec4(0) + track.Sample(seconds) * (track.m_Scaled ? motionScale : 1.0f);
            EXPECT_EQ(std::memcmp(&values.pose()[value], &expected, sizeof(Vec4)), 0)
                << "track " << i << " at " << seconds << " scaled by " << motionScale;
        }
    }
}

TEST(AnimatedValuesTest, APoseWrittenAgainPutsBackWhatOthersMoved) {
    const Ref<GameObject> root = GameObject::Create("Root");
    const Ref<Transform> bone = GameObject::Create("A", root->transform())->transform();
    const auto clip = Parse<AnimationClip>(R"({ "m_Tracks": [
        { "m_Path": "A", "m_Channel": "Rotation", "m_Times": [0, 1], "m_Values": [0, 0, 0, 1, 0, 2, 0, 0] }] })");
    AnimatedValues values;
    const AnimatedValues::Binding binding = values.Bind(*root->transform(), *clip);
    const auto write = [&](float seconds) {
        values.BeginPose();
        values.Lay(*clip, binding, seconds, 1.0f);
        values.Write();
    };
    const auto expect = [&](float seconds) {
        const Vec4 key = clip->tracks()[0].Sample(seconds);
        // Tracks store x, y, z, w while the constructor takes w first. The second key has length
        // 2, so a sample has to be normalised before it can match the bone.
        const Quat rotation = glm::normalize(Quat(key.w, key.x, key.y, key.z));
        const Quat written = bone->localRotation();
        EXPECT_EQ(std::memcmp(&rotation, &written, sizeof(Quat)), 0) << "at " << seconds;
    };
    // The rest's own pose, which nothing has written yet, after a controller has turned the bone.
    bone->SetLocalRotation(Euler(0, 30, 0));
    // Time 0 is the rest's own rotation, so a writer that skipped poses equal to the rest would
    // leave the bone turned by 30 degrees.
    write(0.0f);
    expect(0.0f);
    write(0.25f);
    expect(0.25f);
    // The same pose again, after the bone was turned, and after it was left alone.
    bone->SetLocalRotation(Euler(0, 30, 0));
    // Comparing with the last written pose alone would find nothing new here and leave the bone
    // turned.
    write(0.25f);
    expect(0.25f);
    write(0.25f);
    expect(0.25f);
    write(0.5f);
    expect(0.5f);
}

}  // namespace
}  // namespace Engine
