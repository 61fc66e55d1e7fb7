// The flight arithmetic and the two visuals that the racket events share.
#include "app/sports/common/shuttle/badsin_math.h"
#include "app/sports/common/shuttle/badsin_orbit.h"
#include "app/sports/common/shuttle/badsin_receive_sign.h"
#include "app/sports/common/shuttle/badsin_trail_shaker.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "framework/effect/effect_component.h"
#include "tests/support/engine_fixture.h"

namespace App::Sports {
namespace {

// Compares by distance, so one tolerance covers all three axes, and prints the actual point on
// failure.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-5f) {
    EXPECT_LT(Distance(actual, expected), tolerance) << actual.x << " " << actual.y << " " << actual.z;
}

TEST(BadsinMath, RatesSignsAndContainment) {
    // A tiny value gives exactly 0, and a negative one counts by its size: -1 of 4 is 0.25.
    EXPECT_EQ(BadsinMath::Rate(0.000005f, 2), 0);
    EXPECT_EQ(BadsinMath::Rate(-1, 4), 0.25f);
    EXPECT_EQ(BadsinMath::Rate(1, 3, 5), 1);
    EXPECT_EQ(BadsinMath::Sign(-3), -1);
    EXPECT_EQ(BadsinMath::Sign(0.5f), 1);
    EXPECT_EQ(BadsinMath::Sign(0), 0);
    EXPECT_FLOAT_EQ(BadsinMath::AnimationFrameToTime(30), 0.5f);
    // Ten units make a metre, so 3 units are 0.3 metres and the square is 0.09.
    EXPECT_FLOAT_EQ(BadsinMath::ToSqrMeter(3), 0.09f);
    ExpectNear(BadsinMath::ToMeter(Vec3(10, -20, 5)), {1, -2, 0.5f});
    // Only x and z are scaled; the height stays 2.
    ExpectNear(BadsinMath::MultiplyXZ({1, 2, 3}, 2), {2, 2, 6});

    const Vec3 center{1, 0, 1};
    // The circle ignores height, and a point exactly on its edge is inside. The sphere counts the
    // 50 units of height and rejects the same point.
    EXPECT_TRUE(BadsinMath::ContainCircle(center, 1, {1, 50, 2}));
    EXPECT_FALSE(BadsinMath::ContainSphere(center, 1, {1, 50, 2}));
    EXPECT_TRUE(BadsinMath::ContainSphere(center, 1, {1, 1, 1}));
    // Both ends of the height range, 0 and 2, belong to the cylinder.
    EXPECT_TRUE(BadsinMath::ContainCylinder(center, 1, 0, 2, {1, 2, 1}));
    EXPECT_TRUE(BadsinMath::ContainCylinder(center, 1, 0, 2, {1, 0, 1}));
    EXPECT_FALSE(BadsinMath::ContainCylinder(center, 1, 0, 2, {1, 2.01f, 1}));

    // The Hermite cubic meets its ends with its tangents.
    const auto at = [](float t) {
        // The arguments are start, start tangent, end, end tangent, then the rate.
        return BadsinMath::Hermite(Vec3(0), Vec3(3, 0, 0), Vec3(1, 1, 0), Vec3(0, 3, 0), t);
    };
    ExpectNear(at(0), Vec3(0));
    ExpectNear(at(1), {1, 1, 0});
    // The slope is taken over a step of 0.001, which only approximates the tangent, hence the
    // wider tolerance.
    ExpectNear((at(0.001f) - at(0)) / 0.001f, {3, 0, 0}, 0.01f);
    ExpectNear((at(1) - at(0.999f)) / 0.001f, {0, 3, 0}, 0.01f);
    EXPECT_FLOAT_EQ(BadsinMath::Hermite(2.0f, 0.0f, 4.0f, 0.0f, 0.5f), 3);
}

TEST(CatmullRom, RunsThroughItsPointsWithItsLengthAndAnEvenRate) {
    CatmullRom curve;
    // Four points make three segments of equal parameter length, so the inner points lie at 1/3
    // and 2/3.
    curve.Initialize({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}});
    ExpectNear(curve.Evaluate(0), {0, 0, 0});
    ExpectNear(curve.Evaluate(1.0f / 3), {1, 1, 0});
    ExpectNear(curve.Evaluate(2.0f / 3), {2, 0, 0});
    ExpectNear(curve.Evaluate(1), {3, 1, 0});
    // The middle segment is the uniform one, with the tangent (c - a) / 2 at each inner point.
    ExpectNear(curve.Evaluate(0.5f), CatmullRom::CutmullRom({0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, 0.5f));
    // At its middle the segment weighs the four points by -1, 9, 9 and -1 sixteenths: x = (9 + 18
    // - 3) / 16 = 1.5 and y = (9 - 1) / 16 = 0.5.
    ExpectNear(CatmullRom::CutmullRom({0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, 0.5f), {1.5f, 0.5f, 0});
    // An end segment has only three points to go by. Its middle is that of the parabola through
    // them, with weights 3/8, 3/4 and -1/8: y = 0.75. The tail mirrors this.
    ExpectNear(CatmullRom::CutmullRomHead({0, 0, 0}, {1, 1, 0}, {2, 0, 0}, 0.5f), {0.5f, 0.75f, 0});
    ExpectNear(CatmullRom::CutmullRomTail({1, 1, 0}, {2, 0, 0}, {3, 1, 0}, 0.5f), {2.5f, 0.25f, 0});

    // The three chords add up to about 4.24. The lower bound leaves 5 percent for a length that is
    // summed from samples.
    EXPECT_GT(curve.length(), 3 * std::sqrt(2.0f) * 0.95f);
    EXPECT_LT(curve.length(), 3 * std::sqrt(2.0f) * 1.2f);
    EXPECT_EQ(curve.ToNormalizedRate(0), 0);
    EXPECT_EQ(curve.ToNormalizedRate(1), 1);
    EXPECT_EQ(curve.ToNormalizedRate(1.2f), 1);
    // A rate below 0 goes to the end of the curve, not to its start, and so does NaN.
    EXPECT_EQ(curve.ToNormalizedRate(-0.1f), 1);
    EXPECT_EQ(curve.ToNormalizedRate(std::nanf("")), 1);
    // By symmetry half the length lies at the middle.
    EXPECT_NEAR(curve.ToNormalizedRate(0.5f), 0.5f, 1e-4f);
}

TEST(CatmullRom, AStraightLineIsWalkedEvenlyAndDegenerateCurvesStayDefined) {
    CatmullRom line;
    line.Initialize({{0, 0, 0}, {1, 0, 0}, {4, 0, 0}});
    EXPECT_NEAR(line.length(), 4, 0.01f);
    // The segments are 1 and 3 long, so the plain parameter 0.5 would lie at x = 1. The normalized
    // rate corrects this, and half the way comes out near x = 2.
    for (const float r : {0.1f, 0.25f, 0.6f, 0.9f})
        EXPECT_NEAR(line.Evaluate(line.ToNormalizedRate(r)).x, 4 * r, 0.05f);

    CatmullRom two;
    two.Initialize({{0, 0, 0}, {2, 2, 0}});
    ExpectNear(two.Evaluate(0.25f), {0.5f, 0.5f, 0});

    CatmullRom still;
    still.Initialize({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
    EXPECT_EQ(still.length(), 0);
    // With no length to divide by, the rate is passed through unchanged.
    EXPECT_FLOAT_EQ(still.ToNormalizedRate(0.5f), 0.5f);
    EXPECT_THROW(still.Initialize({{0, 0, 0}}), std::invalid_argument);
}

TEST(BadsinOrbit, TraceRecordsHideLerpAndMove) {
    const BadsinTraceData a{{0, 0, 0}, {1, 0, 0}, false};
    const BadsinTraceData b{{2, 2, 0}, {0, 1, 0}, true};
    // The hide flag is not blended. At rate 0 the first record's flag holds, while halfway the
    // hidden second record already hides the result.
    EXPECT_FALSE(BadsinTraceDataExtensions::Lerp(a, b, 0).isHide);
    const BadsinTraceData mid = BadsinTraceDataExtensions::Lerp(a, b, 0.5f);
    EXPECT_TRUE(mid.isHide);
    ExpectNear(mid.position, {1, 1, 0});
    ExpectNear(mid.velocity, {0.5f, 0.5f, 0});
    ExpectNear(BadsinTraceDataExtensions::ToVelocityXZ({{}, {1, 2, 3}, false}), {1, 0, 3});

    const Vec3 forward{0, 0, 1};
    // Only the horizontal part of the velocity is compared with the forward direction, so the
    // climb of 5 does not matter. A sideways 0.5 against 2 ahead, about 14 degrees, hides the
    // trace. Without any velocity there is no direction to compare, and the record's own flag
    // decides.
    EXPECT_FALSE(BadsinTraceDataExtensions::IsHide({{}, {0, 5, 2}, false}, forward));
    EXPECT_TRUE(BadsinTraceDataExtensions::IsHide({{}, {0.5f, 0, 2}, false}, forward));
    EXPECT_FALSE(BadsinTraceDataExtensions::IsHide({{}, {0, 0, 0}, false}, forward));
    EXPECT_TRUE(BadsinTraceDataExtensions::IsHide({{}, {0, 0, 0}, true}, forward));

    // An empty result has no flight to follow; one with a landing time and valid records can move.
    EXPECT_FALSE(BadsinOrbitComputeResultExtensions::CanMove({}));
    BadsinOrbitComputeResult landed;
    landed.landingTime = 1.2f;
    landed.validTraceDataCount = 36;
    EXPECT_TRUE(BadsinOrbitComputeResultExtensions::CanMove(landed));
    EXPECT_EQ(EnumName(BadsinOrbitType::SpZigZag), "SpZigZag");
    EXPECT_EQ(int(BadsinOrbitType::Max), 11);
}

/// A camera that looks along +z at a ball one unit away, on sky blue.
class ShuttleVisuals : public Testing::EngineTest {
protected:
    ShuttleVisuals() {
        m_Camera->SetClearMode(ClearMode::Color);
        m_Camera->SetBackgroundColor(Color::Hex(0x7CD4F7));
        // At one unit away this angle shows only about 0.35 units of height, so the sign fills
        // enough pixels to be counted.
        m_Camera->SetFieldOfView(20);
        m_Ball->transform()->SetPosition({0, 0, 1});
        m_Effect = Instantiate("Prefabs/Effects/ef_field_cmn_timingshot00", m_Ball->transform())
                       ->AddComponent<Fwk::EffectComponent>();
        m_Effect->Initialize(false, {});
    }

    /// How many pixels of the frame are near this colour.
    static int Count(Color color) {
        // The pixels come as four bytes each. The fourth is skipped, and the other three are
        // scaled to 0..1 before the comparison.
        const std::vector<uint8_t> pixels = Texture::FromImage(Rendering::CaptureScreenshot())->GetPixels();
        int count = 0;
        for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
            const Vec3 seen = Vec3(pixels[i], pixels[i + 1], pixels[i + 2]) / 255.0f;
            count += Distance(seen, {color.r, color.g, color.b}) < 0.08f;
        }
        return count;
    }

    // These initializers run after the engine fixture's constructor and before the body of this
    // one, which already uses the camera and the ball.
    Ref<Camera> m_Camera = GameObject::Create("Eye")->AddComponent<Camera>();
    Ref<GameObject> m_Ball = GameObject::Create("Ball");
    Ref<Fwk::EffectComponent> m_Effect;
};

TEST_F(ShuttleVisuals, TheReceiveSignShowsItsColourAndSizeAndKeepsTheSizeWhileHidden) {
    const Color perfect = Color::Hex(0xFF5A4E);
    BadsinReceiveSign sign;
    sign.Initialize(m_Effect);
    sign.Play();
    EXPECT_TRUE(sign.isPlaying());
    sign.OverrideColor(perfect);
    sign.SetScale(Vec3(1.5f));
    StepSeconds(0.5f);
    const int large = Count(perfect);
    // The picture is saved only when the environment variable names a folder; the checks do not
    // depend on it.
    if (const char* folder = std::getenv("KELVARO_SHOTS"))
        Rendering::SaveScreenshot(std::filesystem::path(folder) / "receive_sign.png");
    EXPECT_GT(large, 2000);

    sign.SetVisible(false);
    StepSeconds(0.1f);
    EXPECT_EQ(Count(perfect), 0);
    // Hiding must not overwrite the stored scale, or showing the sign again would lose its size.
    EXPECT_EQ(sign.scale(), Vec3(1.5f));
    sign.SetVisible(true);
    sign.SetScale(Vec3(0.5f));
    StepSeconds(0.5f);
    const int small = Count(perfect);
    EXPECT_GT(small, 100);
    // Going from scale 1.5 to 0.5 cuts the area to about a ninth, so a third leaves ample room.
    EXPECT_LT(small, large / 3);

    // Playing again goes on; the default colour comes back.
    const float time = m_Effect->maxTime();
    sign.Play();
    EXPECT_EQ(m_Effect->maxTime(), time);
    sign.ResetColor();
    StepSeconds(0.5f);
    EXPECT_EQ(Count(perfect), 0);
    sign.Release();
    EXPECT_FALSE(sign.isPlaying());
    // After Release the sign no longer holds the effect, so these calls leave it stopped.
    sign.Play();
    sign.SetScale(Vec3(1));
    EXPECT_FALSE(m_Effect->isPlaying());
}

TEST_F(ShuttleVisuals, AReceiveSignNeedsAnEffectOfTwoSystems) {
    BadsinReceiveSign sign;
    // A bare effect component has no systems for the sign to drive. The sign stays unset after the
    // throw, which the calls below make use of.
    EXPECT_THROW(sign.Initialize(GameObject::Create()->AddComponent<Fwk::EffectComponent>()), std::invalid_argument);
    // Unset, it does nothing.
    sign.Play();
    sign.SetVisible(false);
    EXPECT_FALSE(sign.isPlaying());
}

TEST_F(ShuttleVisuals, TheTrailShakerWavesAlongItsRightAxisAndReturnsWhenDisabled) {
    const Ref<GameObject> trail = GameObject::Create("Trail", m_Ball->transform());
    // With the ball turned by 90 degrees the trail's right axis points along world -z. The shaker
    // writes this world direction into the local position, so the wave shows on z with a minus
    // sign and x stays 0.
    m_Ball->transform()->SetEulerAngles({0, 90, 0});
    const auto shaker = trail->AddComponent<BadsinTrailShaker>();
    shaker->Width = 0.02f;
    float widest = 0;
    for (int i = 0; i < 30; ++i) {
        Step();
        const Vec3 offset = trail->transform()->localPosition();
        EXPECT_NEAR(offset.x, 0, 1e-6f);
        EXPECT_NEAR(offset.z, -0.02f * std::sin(30 * Time::time()), 1e-5f);
        widest = std::max(widest, std::abs(offset.z));
    }
    EXPECT_GT(widest, 0.015f);

    shaker->RandomRangeRadius = 1;
    // The second argument is the random sample. It scales the wave together with
    // RandomNumberScale, so a sample of 0 gives no movement.
    EXPECT_EQ(shaker->Amplitude(0.1f, 0), 0);
    EXPECT_FLOAT_EQ(shaker->Amplitude(0.1f, -1), -0.02f * 0.03f * std::sin(3.0f));
    shaker->RandomNumberScale = 0;
    // A random scale of 0 switches the random factor off instead of flattening the wave, so the
    // full width of 0.02 returns and the sample's sign no longer counts.
    EXPECT_FLOAT_EQ(shaker->Amplitude(0.1f, -1), 0.02f * std::sin(3.0f));

    trail->SetActive(false);
    // Disabling puts the trail back on the ball, so no offset is left over from the last wave.
    EXPECT_EQ(trail->transform()->localPosition(), Vec3(0));
}

}  // namespace
}  // namespace App::Sports
