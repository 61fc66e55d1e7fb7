/*
 * Plays tweens built from JSON through stepped time and checks the scale, colour or text they
 * leave on their objects, then checks number patterns on their own. Most tests call Make, start
 * the tween or its group with Begin, step, and read the scale through value(). Group finishes are
 * counted in m_Finishes, which runs on across Make calls, so a test that builds twice must reset
 * it or expect the sum.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "framework/core/number_format.h"
#include "framework/core/time_manager.h"
#include "framework/ui_system/tween/graphic_tweens.h"
#include "framework/ui_system/tween/transform_tweens.h"
#include "framework/ui_system/tween/tween_group.h"
#include "tests/support/engine_fixture.h"

namespace Fwk {
namespace {

constexpr float ONE_TICK = 0.02f;

class TweenTest : public Testing::EngineTest {
protected:
    /// An object with a group and a tween of its scale from 0 to 1.
    void Make(const std::string& fields, const std::string& moreComponents = "") {
        // `fields` follows a comma and so can't be empty; `moreComponents` goes in front of the
        // group and has to bring its own trailing comma.
        m_Object = Build(fmt::format(R"({{"components": [{{"type": "TweenScale", {}}}, {} {{"type": "TweenGroup"}}]}})",
                                     fields, moreComponents));
        m_Tween = m_Object->GetComponent<TweenScale>();
        m_Group = m_Object->GetComponent<TweenGroup>();
        m_Group->onFinished = Unowned([this] { ++m_Finishes; });
    }
    float value() const { return m_Object->transform()->localScale().x; }

    Ref<GameObject> m_Object;
    Ref<TweenScale> m_Tween;
    Ref<TweenGroup> m_Group;
    int m_Finishes = 0;
};

TEST_F(TweenTest, ARoundTripEndsWhereItBegan) {
    Make(R"("m_AnimationStyle": "ROUND_TRIP", "m_AnimationTime": 2)");
    m_Tween->Begin();
    // The 2 s cover both legs, 1 s up to full scale and 1 s back. The extra 0.1 s below carries
    // the run past its end, so the last value can be compared exactly.
    StepSeconds(1);
    EXPECT_NEAR(value(), 1, ONE_TICK);
    StepSeconds(1.1f);
    EXPECT_EQ(value(), 0);
    EXPECT_FALSE(m_Tween->isPlay());
}

TEST_F(TweenTest, AGroupLastsAsLongAsItsLongestTweenWithItsDelay) {
    Make(R"("m_DelayTime": 0.5)", R"({"type": "TweenRotation", "m_AnimationTime": 0.2},)");
    int plays = 0;
    m_Tween->onPlay() += Unowned([&] { ++plays; });
    m_Group->Begin();
    StepSeconds(0.45f);
    EXPECT_EQ(value(), 0);
    // At 1.45 s the rotation, which takes 0.2 s, is long over and the scale has had 0.95 s since
    // its delay; the group must still be waiting.
    StepSeconds(1);
    EXPECT_EQ(m_Finishes, 0);
    StepSeconds(1);
    EXPECT_EQ(m_Finishes, 1);
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(value(), 1);
}

TEST_F(TweenTest, AGroupWithNothingToWaitForFinishesAsItBegins) {
    // Its only tween is on another layer, or takes no time.
    for (const std::string fields : {R"("m_Group": "Layer_1")", R"("m_AnimationTime": 0)"}) {
        Make(fields);
        m_Finishes = 0;
        m_Group->Begin();
        EXPECT_EQ(m_Finishes, 1) << fields;
        EXPECT_FALSE(m_Group->isPlay()) << fields;
        StepSeconds(1);
        EXPECT_EQ(m_Finishes, 1) << fields;
    }
}

TEST_F(TweenTest, ReverseAlternatesAndSkipAlwaysShowsTheEnd) {
    Make(R"("m_AnimationTime": 1)");
    m_Group->SetAnimationDirection(TweenGroup::Direction::Reverse);
    m_Group->Begin();
    // The first run goes backwards and so starts from 1. Skip then gives 1 too, the tween's end,
    // not the 0 this run was heading for.
    EXPECT_EQ(value(), 1);
    StepSeconds(0.5f);
    m_Group->Skip();
    EXPECT_EQ(value(), 1);
    m_Group->Begin();
    StepSeconds(0.5f);
    m_Group->Stop();
    EXPECT_EQ(value(), 0);
    EXPECT_EQ(m_Finishes, 1) << "a stop does not report";
}

TEST_F(TweenTest, AnEndlessTweenCanOutlastASkip) {
    Make(R"("m_IsRepeat": true, "m_IsInfinity": true, "m_AnimationTime": 5)");
    m_Group->Begin();
    StepSeconds(2.5f);
    EXPECT_NEAR(value(), 0.5f, 3 * ONE_TICK);
    m_Group->Skip(false);
    EXPECT_TRUE(m_Tween->isPlay() && m_Group->isPlay());
}

TEST_F(TweenTest, ANewLengthKeepsTheProgressInEitherDirection) {
    for (const bool reverse : {false, true}) {
        Make(R"("m_AnimationTime": 2)");
        m_Tween->Begin(reverse);
        StepSeconds(1);
        // Half of the 2 s is done, so progress is 0.5 and stays so; another second out of 4 adds
        // 0.25, giving 0.75, or 0.25 in reverse. Keeping the elapsed second instead would give 2 /
        // 4 = 0.5.
        m_Tween->SetAnimationTime(4);
        StepSeconds(1);
        EXPECT_NEAR(value(), reverse ? 0.25f : 0.75f, ONE_TICK);
    }
}

TEST_F(TweenTest, OnlyATweenThatAsksForItStandsStillInAPause) {
    GameObject::Create()->AddComponent<TimeManager>()->Pause();
    for (const bool pauses : {true, false}) {
        Make(fmt::format(R"("m_IsEnablePause": {})", pauses));
        m_Group->Begin();
        StepSeconds(1.1f);
        EXPECT_EQ(value(), pauses ? 0 : 1);
    }
    // Sums both rounds: none from the paused tween, one from the other.
    EXPECT_EQ(m_Finishes, 1);
}

TEST_F(TweenTest, ANumberIsTruncatedAndFormatted) {
    // The curve holds 0.49999, so the number is 4999.9: truncating gives 4,999 where rounding
    // would give 5,000.
    const auto object = Build(R"({"components": [{"type": "RectTransform"}, {"type": "Label"},
        {"type": "TweenNumber", "m_End": 10000, "m_Format": "#,0", "m_Prefix": "+", "m_Suffix": " TP",
         "m_AnimationCurve": [[0, 0.49999]]}]})");
    Step();
    EXPECT_EQ(object->GetComponent<Label>()->text(), "+4,999 TP");
}

TEST_F(TweenTest, AColourJumpReachesTheGraphicsBelowItsTargetOnlyWhenAsked) {
    for (const bool includeChildren : {true, false}) {
        const auto object = Build(fmt::format(R"({{"components": [{{"type": "RectTransform"}}, {{"type": "Image"}},
            {{"type": "TweenColor", "m_End": "#FF0000", "m_IncludeChildren": {}}}],
            "children": [{{"name": "Child", "components": [{{"type": "RectTransform"}}, {{"type": "Image"}}]}}]}})",
                                              includeChildren));
        Step();
        // One that arrives after the tween gathered its graphics is reached too.
        const auto late =
            Build(R"({"components": [{"type": "RectTransform"}, {"type": "Image"}]})", object->transform());
        object->GetComponent<TweenColor>()->ReflectEnd();
        EXPECT_EQ(object->GetComponent<Image>()->color(), COLOR_RED);
        const Color expected = includeChildren ? COLOR_RED : COLOR_WHITE;
        EXPECT_EQ(object->transform()->Find("Child")->GetComponent<Image>()->color(), expected) << includeChildren;
        EXPECT_EQ(late->GetComponent<Image>()->color(), expected) << includeChildren;
    }
}

TEST_F(TweenTest, TweensOfOneScaleShowTheOneThatPlaysFirstAndEndOnTheOneThatPlaysLast) {
    // A pop: down from 1.6 past the full size, then up to it once the first is over, in either order on the node.
    const std::string first = R"({"type": "TweenScale", "m_Start": [1.6, 1.6, 1], "m_End": [0.88, 0.88, 1],
        "m_AnimationTime": 0.2, "m_DelayTime": 0.3, "m_AnimationCurve": [[0, 0, 1, 1], [1, 1, 1, 1]]})";
    const std::string second = R"({"type": "TweenScale", "m_Start": [0.88, 0.88, 1], "m_End": [1, 1, 1],
        "m_AnimationTime": 0.1, "m_DelayTime": 0.5, "m_AnimationCurve": [[0, 0, 1, 1], [1, 1, 1, 1]]})";
    // The first tween's start holds through its delay, the scale falls until 0.5 s, then the
    // second tween raises it until 0.6 s: 1.24 at 0.4 s, 0.94 at 0.55 s. Beyond that the ratio
    // passes 1, so the result stays at 1 only with a Lerp that clamps.
    const auto expected = [](float t) {
        if (t < 0.3f) return 1.6f;
        if (t < 0.5f) return Lerp(1.6f, 0.88f, (t - 0.3f) / 0.2f);
        return Lerp(0.88f, 1.0f, (t - 0.5f) / 0.1f);
    };
    for (const bool inOrder : {true, false}) {
        const auto object = Build(fmt::format(R"({{"components": [{}, {}, {{"type": "TweenGroup"}}]}})",
                                              inOrder ? first : second, inOrder ? second : first));
        const auto scale = [&] { return object->transform()->localScale().x; };
        const Ref<TweenGroup> group = object->GetComponent<TweenGroup>();
        group->Begin();
        // A tween's first moving tick is the one in which its delay ends: it may run a tick ahead.
        for (int tick = 0; tick <= 45; ++tick) {
            const float t = float(tick) / Time::TICKS_PER_SECOND;
            // 3.6 is the steepest slope here, 0.72 over 0.2 s, so the tolerance is what the scale
            // moves in one tick, plus a little for float rounding.
            EXPECT_NEAR(scale(), expected(t), 3.6f / Time::TICKS_PER_SECOND + 1e-4f) << inOrder << " at " << t;
            Step();
        }
        group->Begin();
        // 0.4 s falls within the first tween, and Stop goes back to where that one starts; Skip
        // goes to the end of the last, in both node orders.
        StepSeconds(0.4f);
        group->Stop();
        EXPECT_FLOAT_EQ(scale(), 1.6f) << inOrder;
        group->Begin();
        group->Skip();
        EXPECT_FLOAT_EQ(scale(), 1) << inOrder;
    }
}

TEST(NumberFormat, FollowsItsPattern) {
    // Among the edge cases, 99.96 carries into a new digit, -0.01 rounds to zero and loses its
    // minus sign, and 2.5 without a pattern goes up to 3, where rounding half to even would give
    // 2.
    const std::tuple<double, const char*, const char*> cases[] = {
        {0, "#,0", "0"},
        {1234567, "#,0", "1,234,567"},
        {-123456, "#,0", "-123,456"},
        {12.34, "0.0", "12.3"},
        {99.96, "0.0", "100.0"},
        {-0.01, "0.0", "0.0"},
        {7, "00", "07"},
        {7, "D3", "007"},
        {1.5, "0.##", "1.5"},
        {2.5, "", "3"},
        {1234.5, "N2", "1,234.50"},
    };
    for (const auto& [value, format, text] : cases) EXPECT_EQ(FormatNumber(value, format), text);
}

}  // namespace
}  // namespace Fwk
