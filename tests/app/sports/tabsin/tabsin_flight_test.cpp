// Table tennis's flights and tuning: the closed-form arcs and their solvers, the serve's and the return's plans
// with their bounces and height searches, the toss's timing windows, the landing rules, and a character without
// entries of its own.

#include "app/sports/tabsin/orbit/tabsin_math.h"
#include "app/sports/tabsin/orbit/tabsin_orbit_fomula.h"
#include "app/sports/tabsin/tabsin_parameter.h"
#include "tests/app/game_fixture.h"

namespace App::Sports::Tabsin {
namespace {

constexpr float NEAR = 1e-4f;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = NEAR) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(TabsinMath, AnArcIsFixedByItsEndsAndAngleAndGravityOnlySetsItsPace) {
    const Vec3 from{0, 1, 0}, to{0, 1, 2};
    const float v0 = TabsinMath::CalcOPV0(from, to, 45, 1);
    EXPECT_NEAR(v0, std::sqrt(2.0f), NEAR);
    EXPECT_NEAR(TabsinMath::CalcOPTimeWhenDropped(from, to, v0, 45), 2, NEAR);
    ExpectNear(TabsinMath::CalcOPPos(from, to, v0, 45, 1, 1), {0, 1.5f, 1});
    // Twice the gravity: the same path, flown faster by the square root of two.
    const float fast = TabsinMath::CalcOPV0(from, to, 45, 2);
    const float time = TabsinMath::CalcOPTimeWhenDropped(from, to, fast, 45);
    EXPECT_NEAR(time, 2 / std::sqrt(2.0f), NEAR);
    ExpectNear(TabsinMath::CalcOPPos(from, to, fast, 45, 2, time / 2), {0, 1.5f, 1});
    // An end above the line of the angle cannot be reached.
    EXPECT_EQ(TabsinMath::CalcOPV0(from, {0, 5, 1}, 45, 1), 0);
    EXPECT_TRUE(std::isinf(TabsinMath::CalcOPTimeWhenDropped(from, {0, 5, 1}, 0, 45)));
}

TEST(TabsinMath, TheSolversFindTheRealRootsAndTheFallTimeTakesTheWayDown) {
    std::array<float, 2> two{};
    ASSERT_EQ(TabsinMath::SolveEquatation2(two, 1, 0, -4), 2);
    EXPECT_NEAR(two[0], 2, NEAR);
    EXPECT_NEAR(two[1], -2, NEAR);
    ASSERT_EQ(TabsinMath::SolveEquatation2(two, 1, -3, 2), 2);
    EXPECT_NEAR(std::max(two[0], two[1]), 2, NEAR);
    EXPECT_NEAR(std::min(two[0], two[1]), 1, NEAR);
    EXPECT_EQ(TabsinMath::SolveEquatation2(two, 1, 0, 4), 0);
    std::array<float, 3> three{};
    ASSERT_EQ(TabsinMath::SolveEquatation3(three, 1, -6, 11, -6), 3);
    std::ranges::sort(three);
    EXPECT_NEAR(three[0], 1, 1e-3f);
    EXPECT_NEAR(three[1], 2, 1e-3f);
    EXPECT_NEAR(three[2], 3, 1e-3f);
    // Thrown up at 1 with gravity 1 from height 0: at height 0.375 at 0.5 s rising and at 1.5 s falling.
    EXPECT_NEAR(TabsinMath::CalcVTFallTime(0, 0.375f, 1, 1, two), 1.5f, NEAR);
    EXPECT_EQ(TabsinMath::CalcVTFallTime(0, 3, 1, 1, two), 0);
}

TEST(TabsinMath, ADoubleRootIsOneRootThoughTheFloatCoefficientsRoundIt) {
    // a·(x - r)², its coefficients rounded to floats as a caller computes them: the discriminant is then zero only
    // within that rounding, and the larger the coefficients, the larger the rounding.
    const std::pair<float, float> cases[] = {{1, 1},       {1, 0.1f},      {1, -2.5f},     {3, 7.3f},
                                             {0.5f, 1.4f}, {1e-3f, 12.5f}, {1e3f, -0.37f}, {2, 1e4f}};
    std::array<float, 2> root{};
    for (const auto& [a, r] : cases) {
        EXPECT_EQ(TabsinMath::SolveEquatation2(root, a, -2 * a * r, a * r * r), 1) << a << ", " << r;
        EXPECT_NEAR(root[0], r, std::abs(r) * 1e-3f) << a << ", " << r;
    }
    // Double roots of every size and sign that a throw's timing meets, and roots that lie close but apart.
    int failed = 0;
    for (int i = 1; i <= 1000; ++i) {
        const float r = (i % 2 ? 1.0f : -1.0f) * float(i) * 0.0137f, a = 0.25f + float(i % 7);
        failed += TabsinMath::SolveEquatation2(root, a, -2 * a * r, a * r * r) != 1;
    }
    EXPECT_EQ(failed, 0);
    ASSERT_EQ(TabsinMath::SolveEquatation2(root, 1, -2.01f, 1.01f), 2);
    EXPECT_NEAR(std::max(root[0], root[1]), 1.01f, NEAR);
    EXPECT_NEAR(std::min(root[0], root[1]), 1, NEAR);
    // A throw that only just reaches the height is there once, at its peak.
    EXPECT_NEAR(TabsinMath::CalcVTFallTime(0, 0.405f, 0.9f, 1, root), 0.9f, 1e-3f);
}

/// A serve from the hand over a table whose top is at 1, the server's half at z > 0.
ShotMessage Serve() {
    ShotMessage serve;
    serve.orbitType = TabsinOrbitType::Serve;
    serve.lineCount = 3;
    serve.froms = {Vec3{0, 1.1f, 2}, Vec3{0, 1, 1}, Vec3{0, 1, -1}};
    serve.tos = {Vec3{0, 1, 1}, Vec3{0, 1, -1}, Vec3{0, 0, -2.5f}};
    serve.verticalAngles = {10, 30, 30};
    serve.speed = 1;
    return serve;
}

TEST(TabsinServeOrbitFomula, AServeBouncesOnEachHalfAndRunsOnToTheFloor) {
    TabsinOrbitParameter tuning;
    TabsinOrbitFomulaBundle bundle;
    const ShotMessage serve = Serve();
    ITabsinOrbitFomula& formula = bundle.Prepare(serve, tuning);
    ITabsinLandingOnTable* landing = bundle.LandingOf(formula);
    ASSERT_NE(landing, nullptr);
    const std::vector<float> bounces = landing->GetLandingTimesOnTable();
    ASSERT_EQ(bounces.size(), 2u);
    ExpectNear(landing->GetLandingPosOnTable(bounces[0]), {0, 1, 1}, 1e-3f);
    ExpectNear(landing->GetLandingPosOnTable(bounces[1]), {0, 1, -1}, 1e-3f);
    ExpectNear(formula.GetLandingPos(), {0, 0, -2.5f}, 1e-3f);
    // The first step shows the start; the clock moves after it.
    BadsinTraceData trace;
    formula.Update(trace, 1 / 60.0f);
    ExpectNear(trace.position, {0, 1.1f, 2});
    EXPECT_NEAR(formula.GetLandingRatio(), (1 / 60.0f) / formula.GetLandingTime(), NEAR);
    // Where the last arc passes a height, and when it gets there along the ground.
    const Vec3 low = formula.GetNearestPosOnProjection({0, 0.5f, 0});
    EXPECT_NEAR(low.y, 0.5f, 0.02f);
    EXPECT_LT(low.z, -1);
    EXPECT_GT(formula.CalcTimeFromPos({0, 0, -2}), bounces[1]);
}

TEST(TabsinRecieveOrbitFomula, AReturnBouncesOnceAndACurveBendsItBetweenItsEnds) {
    TabsinOrbitParameter tuning;
    tuning.spinShotOrbitParameter.enableCurve = true;
    tuning.spinShotOrbitParameter.curveAmounts = {0.2f, 0};
    Curve bow;
    bow.keys = {{0, 0, 4, 4, 0, 0}, {0.5f, 1, 0, 0, 0, 0}, {1, 0, -4, -4, 0, 0}};
    tuning.spinShotOrbitParameter.curveAnimationCruves = {bow, Curve::Linear(0, 0, 1, 0)};
    ShotMessage spin;
    spin.orbitType = TabsinOrbitType::Recieve;
    spin.shotType = TabsinShotType::Spin;
    spin.froms = {Vec3{0, 1, 2}, Vec3{0, 1, -1}, Vec3{0}};
    spin.tos = {Vec3{0, 1, -1}, Vec3{0, 0, -2}, Vec3{0}};
    spin.verticalAngles = {20, 40, 0};
    spin.speed = 1;
    TabsinOrbitFomulaBundle bundle;
    ITabsinOrbitFomula& formula = bundle.Prepare(spin, tuning);
    ITabsinLandingOnTable* landing = bundle.LandingOf(formula);
    ASSERT_EQ(landing->GetLandingTimesOnTable().size(), 1u);
    const float bounce = landing->GetLandingTimesOnTable()[0];
    ExpectNear(landing->GetLandingPosOnTable(bounce), {0, 1, -1}, 1e-3f);
    const float bent = static_cast<TabsinArcsOrbitFomula&>(formula).CalcPos(bounce / 2).x;
    EXPECT_GT(std::abs(bent), 0.1f);
    // A flick the other way bends it to the other side; the bundle's one return formula takes the new plan.
    spin.isClockwiseCurve = true;
    ITabsinOrbitFomula& other = bundle.Prepare(spin, tuning);
    EXPECT_NEAR(static_cast<TabsinArcsOrbitFomula&>(other).CalcPos(bounce / 2).x, -bent, NEAR);
}

TEST(TabsinOrbitParameter, TheTossIsGradedByItsWindowsAndTheSignShrinksAcrossThem) {
    const TabsinServeTossOrbitParameter toss;
    const std::pair<float, EvaluationType> table[] = {{0.3f, EvaluationType::Miss},     {0.35f, EvaluationType::Good},
                                                      {0.4f, EvaluationType::Good},     {0.5f, EvaluationType::Great},
                                                      {0.69f, EvaluationType::Perfect}, {0.7f, EvaluationType::Miss}};
    for (const auto& [ratio, grade] : table) EXPECT_EQ(toss.GetReceiveSignEvaluation(ratio), grade) << ratio;
    EXPECT_EQ(toss.CalcRecieveSignRatio(0.1f), 1);
    EXPECT_EQ(toss.CalcRecieveSignRatio(0.3f), 0);
    EXPECT_NEAR(toss.CalcRecieveSignRatio(0.5f), 0.5f, NEAR);
    const TabsinStageParameter stage;
    EXPECT_NEAR(stage.CalcReceiveSignScale(0), 1.5f, NEAR);
    EXPECT_NEAR(stage.CalcReceiveSignScale(1), 0.25f, NEAR);
}

TEST(TabsinOrbitParameter, ReturnsLandBySideAndPowerAndACutByItsPowerAlone) {
    TabsinOrbitParameter tuning;
    tuning.powerShotOrbitParameter.dropPointFluctuationRate = 0;
    const TabsinRecieveOrbitParameter& power = tuning.powerShotOrbitParameter;
    EXPECT_NEAR(power.GetDropPosOnTable(1, TabsinShotDirection::LeftSide).x, 0, NEAR);
    EXPECT_NEAR(power.GetDropPosOnTable(0, TabsinShotDirection::LeftSide).x, 0.5f, NEAR);
    EXPECT_NEAR(power.GetDropPosOnTable(1, TabsinShotDirection::RightSide).x, 1, NEAR);
    EXPECT_EQ(power.GetDropPosOnTable(0.3f, TabsinShotDirection::None),
              power.GetDropPosOnTable(0.3f, TabsinShotDirection::RightSide));
    tuning.cutShotOrbitParameter.dropPointFluctuationRate = 0;
    const Vec2 cut = tuning.cutShotOrbitParameter.GetDropPosOnTable(1, TabsinShotDirection::LeftSide);
    EXPECT_NEAR(cut.x, 0.5f, NEAR);
    EXPECT_NEAR(cut.y, 1, NEAR);
    EXPECT_NEAR(tuning.serveTossOrbitParameter.GetDropPosOnTable(1, TabsinShotDirection::LeftSide).x, 0.5f, NEAR);
    EXPECT_NEAR(power.GetSpeed(2), power.maxGravity, NEAR);
}

TEST(TabsinParameter, ARosterCharacterWithoutEntriesPlaysOnTheDefaults) {
    TabsinParameter tuning;
    tuning.characterParameters.front().moveScale = 3;
    tuning.Initialize();
    EXPECT_EQ(tuning.GetCharacterParameter(CharacterAlias::Id::Tavrin).moveScale, 3);
    // Ostrel plays table tennis but has no entry among the defaults.
    const TabsinCharacterParameter& ostrel = tuning.GetCharacterParameter(CharacterAlias::Id::Ostrel);
    EXPECT_EQ(ostrel.moveScale, TabsinCharacterParameter{}.moveScale);
    EXPECT_EQ(ostrel.TryGetMotionSpeed(AnimationStateName::BACK_STEP), 1);
    EXPECT_EQ(tuning.GetAIParameter(CharacterAlias::Id::Ostrel).GetPowerRange(EvaluationType::Perfect).max, 100);
    EXPECT_NEAR(tuning.characterGeneralParameter.GetRallyBonusSpeed(7), 1, NEAR);
    EXPECT_NEAR(tuning.characterGeneralParameter.GetRallyBonusSpeed(8), 1.1f, NEAR);
    EXPECT_NEAR(tuning.characterGeneralParameter.GetRallyBonusSpeed(80), 2, NEAR);
}

}  // namespace
}  // namespace App::Sports::Tabsin
