// Archery: the arrow's real flight into a face, the points of a strike, the standings, the ghost and the aim.

#include "app/sports/arcinn/arcinn_arrow.h"
#include "app/sports/arcinn/arcinn_player.h"
#include "app/sports/arcinn/arcinn_records.h"
#include "app/sports/arcinn/arcinn_target.h"
#include "app/sports/arcinn/arcinn_work.h"
#include "app/sports/common/phase/phase_control.h"
#include "app/sports/common/sports_boot.h"
#include "app/sports/common/sports_information.h"
#include "engine/platform/input.h"
#include "tests/app/game_fixture.h"

namespace App::Sports::Arcinn {
namespace {

using Status = ArcinnPlayerStatus::Bit;

TEST(ArcinnAim, TheAverageDividesByTheSamplesThatCount) {
    // Three samples after a jump emptied the history aim where the finger is, not at three tenths of it.
    ArcinnPlayerControl::InputWork work;
    for (const Vec2& sample : {Vec2(30, -12), Vec2(30, -12), Vec2(30, -12)}) work.Add(sample);
    EXPECT_EQ(work.GetAveragePos(), Vec2(30, -12));
    work.Add(Vec2(0));
    EXPECT_EQ(work.GetAveragePos(), Vec2(30, -12)) << "a drag back at the start point is left out";
    for (int sample = 0; sample < 12; ++sample) work.Add(Vec2(static_cast<float>(sample), 0));
    EXPECT_EQ(work.count(), ArcinnPlayerControl::InputWork::Capacity);
    EXPECT_EQ(work.GetAveragePos(), Vec2(6.5f, 0)) << "the mean of 2 to 11";
    ArcinnPlayerControl::InputWork empty;
    EXPECT_EQ(empty.GetAveragePos(), Vec2(0));
}

TEST(ArcinnAim, ASwingIsHalfASineAndNoneWithoutLength) {
    EXPECT_FLOAT_EQ(ArcinnPlayer::SwayAt(0.5f, 1, 0.4f), 0.4f);
    EXPECT_NEAR(ArcinnPlayer::SwayAt(1, 1, 0.4f), 0, 1e-6f);
    EXPECT_EQ(ArcinnPlayer::SwayAt(0.3f, 0, 0.4f), 0);
}

TEST(ArcinnGhost, AnEndIsFourIntsAndAPartialOneIsIgnored) {
    ArcinnGhostManager ghost;
    ghost.AddWork(0.12345678f, -0.5f, 0.011f, 10'970);
    ghost.AddWork(0, 0, 0, -1);
    const std::vector<int> data = ArcinnGhostManager::Encode(ghost.workEndDatas());
    EXPECT_EQ(data, (std::vector<int>{1234567, -5'000'000, 110000, 10'970, 0, 0, 0, -1}));
    std::vector<int> longer = data;
    longer.push_back(77);
    EXPECT_EQ(ArcinnGhostManager::Decode(longer).size(), 2u);
    EXPECT_TRUE(ArcinnGhostManager::Decode({1, 2, 3}).empty());
}

TEST(ArcinnGhost, EndsThatTheLetterLacksScoreNothingAndShowNoMark) {
    ArcinnGhostManager ghost;
    ghost.SetEndDatas(ArcinnGhostManager::Decode({5'000'000, 0, 0, 9'500}));
    EXPECT_EQ(ghost.GetPoint(0), 9'500);
    EXPECT_EQ(ghost.GetPos(0), Vec3(0.5f, 0, 0));
    for (const int end : {1, 4, -1}) {
        EXPECT_EQ(ghost.GetPoint(end), 0);
        EXPECT_EQ(ghost.GetPos(end), Vec3(0));
    }
}

TEST(ArcinnStandings, AnOpponentsRowRunsOneEndAhead) {
    const std::vector<int> shares = ArcinnRecordManager::Shares(47'003, 5);
    EXPECT_EQ(shares, std::vector<int>(5, 9'400));
    const std::vector<std::pair<int, int>> cases{{0, 9'400}, {1, 18'800}, {3, 37'600}, {4, 47'000}, {9, 47'000}};
    for (const auto& [end, shown] : cases) EXPECT_EQ(ArcinnRecordManager::ShownShares(shares, end, 5), shown) << end;
    EXPECT_TRUE(ArcinnRecordManager::Shares(10'000, 0).empty());
}

TEST(ArcinnStandings, AChallengersHitOutsideTheRingsAddsNothing) {
    ArcinnGhostManager ghost;
    ghost.SetEndDatas(ArcinnGhostManager::Decode({0, 0, 0, 10'000, 0, 0, 0, 9'500, 0, 0, 0, -1}));
    EXPECT_EQ(ArcinnRecordManager::ShownGhostPoints(ghost, 0, 3), 10'000);
    EXPECT_EQ(ArcinnRecordManager::ShownGhostPoints(ghost, 1, 3), 19'500);
    EXPECT_EQ(ArcinnRecordManager::ShownGhostPoints(ghost, 2, 3), 19'500);
    EXPECT_EQ(ArcinnRecordManager::ShownGhostPoints(ghost, 5, 5), 19'500) << "ends the letter lacks score 0";
}

/// A match on the range, stopped before the first draw, with the end's face at its mark.
class ArcinnMatch : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SportsBoot::DebugTitleBoot({.sportsId = SportsAlias::Id::Arcinn});
        WaitFor("SportsSequence");
        ASSERT_TRUE(StepUntil(
            [] {
                return ArcinnWork::isInstance() && !ArcinnWork::instance().phaseState.empty() &&
                       ArcinnWork::instance().firstPlayer().state() == ArcinnPlayer::State::InputWaitStart;
            },
            60));
    }

    static ArcinnWork& work() { return ArcinnWork::instance(); }
    static ArcinnPlayer& archer() { return work().firstPlayer(); }
    static ArcinnArrow& arrow() { return *work().arrowScript; }

    /// Sets up the end's target with `info`, and returns it.
    static ArcinnTargetBase& Target(ArcinnStageParameter::EndInfo info) {
        const ArcinnGhostManager ghost;
        work().targetRootScript->Setup(info, ghost);
        Step();
        return *work().targetRootScript->activeTarget()->GetComponent<ArcinnTargetBase>();
    }

    static ArcinnStageParameter::EndInfo Info(TargetType type, MoveType move = MoveType::None) {
        ArcinnStageParameter::EndInfo info;
        info.Target = type;
        info.Move = move;
        info.Distance = 10;
        info.MoveTime = 2;
        info.StopTime = 1;
        return info;
    }

    /// Fires the arrow from `distance` units before `aim` along `direction`, at the speed of a shot, straight (the
    /// special arrow feels no gravity or wind), and steps until it strikes or flies past. Returns where the tip's way,
    /// as launched, meets the plane through `aim` across the range.
    static Vec3 Fire(Vec3 aim, Vec3 direction, float distance) {
        archer().playerStatusBit().Initialize();
        archer().playerStatusBit().Set(Status::SpecialShot);
        MessageSender::Broadcast(MessageId::Start);
        arrow().SetRightHand();
        arrow().SetWorld();
        const Vec3 unit = Normalized(direction);
        const Ref<Transform> model = arrow().arrowOrigin()->transform();
        const Vec3 tipOffset = arrow().arrowHead()->transform()->position() - model->position();
        model->SetPosition(aim - unit * (distance + Length(tipOffset)));
        const Vec3 euler = ToEuler(LookRotation(unit));
        // SetVelocity turns the arrow to 360 - rot.x and 180 + rot.y: undo both.
        arrow().SetVelocity(work().GetArrowVelocity(), Vec2(360 - euler.x, euler.y - 180), Vec3(0), Vec3(0));
        MessageSender::Broadcast(ArcinnMessageId::Shooting);
        const Vec3 tip = arrow().arrowHead()->transform()->position();
        const Vec3 way = model->forward();
        EXPECT_TRUE(StepUntil(
            [] {
                return arrow().state() != ArcinnArrow::State::Shooting || archer().playerStatusBit().Test(Status::Foul);
            },
            distance / 2 + 2));
        return tip + way * ((aim.z - tip.z) / way.z);
    }

    /// The strike's distance from the face's centre, in the target's frame.
    static float StruckDistance(const ArcinnTargetBase& target) {
        const Vec3 centre = target.setting()->RangeCenterPosition()->transform()->localPosition();
        return Distance(archer().ghostArrowPos(), centre);
    }

    /// The ring's points, and those for closeness, of a strike `offset` from the centre: -1 outside the rings.
    static std::pair<int, int> ExpectedPoints(float offset) {
        constexpr float RING = 0.008f;
        int ring = 0;
        while (ring < 10 &&
               std::max(offset - ArcinnTargetBase::ArrowThickness, 0.0f) > RING * static_cast<float>(ring + 1))
            ++ring;
        if (ring == 10) return {-1, 0};
        return {(10 - ring) * 1000, static_cast<int>((1 - offset / (RING * 10)) * 1000)};
    }
};

constexpr float TENTH_OF_TOLERANCE = ArcinnTargetBase::ArrowThickness / 10;

TEST_F(ArcinnMatch, TheRealArrowScoresWhereItsTipStrikes) {
    struct Case {
        float offset;
        float angle;
    };
    // Away from the rings' edges by more than the tolerance, so that a tenth of it cannot change the ring.
    for (const Case shot : {Case{0, 0}, Case{0.0031f, 0}, Case{0.0203f, 35}, Case{0.0455f, 0}, Case{0.0602f, -25},
                            Case{0.0789f, 0}, Case{0.0832f, 10}}) {
        ArcinnTargetBase& target = Target(Info(TargetType::Normal));
        const Vec3 centre = target.setting()->RangeCenterPosition()->transform()->position();
        const Vec3 aim = centre + Vec3(shot.offset, 0, 0);
        const Vec3 direction = Euler(0, 180 + shot.angle, 0) * VEC3_FORWARD;
        const Vec3 way = Fire(aim, direction, 1.5f);
        const float offset = Distance(way, centre);
        EXPECT_NEAR(offset, shot.offset, 0.0005f) << "the arrow left as aimed";
        // Square on, the strike is where the tip's way meets the face. An oblique arrow drifts by up to a fifth of
        // the tolerance in flight.
        const float tolerance = shot.angle == 0 ? TENTH_OF_TOLERANCE : 2 * TENTH_OF_TOLERANCE;
        EXPECT_NEAR(StruckDistance(target), offset, tolerance) << shot.offset << " at " << shot.angle;
        const auto [ring, detail] = ExpectedPoints(offset);
        if (ring < 0) {
            EXPECT_EQ(archer().pointEnd(), -1) << shot.offset;
        } else {
            EXPECT_EQ(archer().pointBase(), ring) << shot.offset << " at " << shot.angle;
            EXPECT_NEAR(archer().pointDetail(), detail, shot.angle == 0 ? 2 : 3) << shot.offset << " at " << shot.angle;
            EXPECT_EQ(archer().pointEnd(), archer().pointBase() + archer().pointDetail());
        }
        Step(2);
    }
}

TEST_F(ArcinnMatch, AStrikeOnTheRingsEdgeCountsForTheInnerRingByTheArrowsThickness) {
    ArcinnTargetBase& target = Target(Info(TargetType::Normal));
    const Vec3 centre = target.setting()->RangeCenterPosition()->transform()->position();
    Fire(centre + Vec3(0, 0.008f + 0.0009f, 0), Euler(0, 180, 0) * VEC3_FORWARD, 1);
    EXPECT_EQ(archer().pointBase(), 10'000) << "0.9 thousandths past the ten's edge is still a ten";
}

TEST_F(ArcinnMatch, AnArrowFromBehindIsAFoulWithoutPoints) {
    ArcinnTargetBase& target = Target(Info(TargetType::Normal));
    const Vec3 back = target.transform()->position() + Vec3(0, 0.12f, -0.011f);
    Fire(back, Euler(0, 0, 0) * VEC3_FORWARD, 1);
    EXPECT_EQ(archer().pointEnd(), 0);
    EXPECT_EQ(arrow().arrowOrigin()->transform()->parent()->parent(), target.transform()) << "it sticks in the boss";
}

TEST_F(ArcinnMatch, AMovingTargetIsScoredWhereItIsStruck) {
    ArcinnTargetBase& target = Target(Info(TargetType::Move, MoveType::LeftRight));
    Step(30);
    const auto& move = static_cast<ArcinnTargetMove&>(target);
    ASSERT_EQ(move.state(), ArcinnTargetMove::State::MoveLeft);
    // It goes 0.5 units a second along +x: aim where its centre will be after the 0.5 s that a flight of 1.5 takes.
    const Vec3 centre = target.setting()->RangeCenterPosition()->transform()->position();
    const float flight = 1.5f / work().GetArrowVelocity();
    const Vec3 aim = centre + Vec3(0.5f * flight + 0.0203f, 0, 0);
    Fire(aim, Euler(0, 180, 0) * VEC3_FORWARD, 1.5f);
    EXPECT_NEAR(StruckDistance(target), 0.0203f, TENTH_OF_TOLERANCE)
        << "where the face had gone when the tip reached it";
    EXPECT_EQ(archer().pointBase(), 8'000);
    EXPECT_EQ(move.state(), ArcinnTargetMove::State::None) << "a strike stops it";
}

TEST_F(ArcinnMatch, AMouseInASmallWindowAimsByItsOwnStepsAndAFingerByTheScreensPixels) {
    struct Case {
        float pixelSize;
        float drag;
        float steps;
    };
    InputFeed::Press(0, {375, 250});
    ASSERT_TRUE(StepUntil([] { return archer().state() == ArcinnPlayer::State::InputWaitShoot; }, 10));
    // A window 450 pixels wide makes each of the mouse's steps 5/3 of the screen's pixels.
    for (const Case held : {Case{1, 30, 30}, Case{5.0f / 3, 30, 18}, Case{2.5f, -31, -12.4f}, Case{0.5f, 20, 20}}) {
        InputFeed::Press(0, {375 + held.drag, 250}, held.pixelSize);
        Step(2);
        EXPECT_FLOAT_EQ(archer().control().InputPos().x, held.steps) << held.pixelSize;
    }
    InputFeed::Release(0);
    Step(2);
    EXPECT_EQ(archer().state(), ArcinnPlayer::State::Shoot);
}

TEST_F(ArcinnMatch, AStartThatIsCutShortAnywhereLeavesNothingBehind) {
    const auto restart = [](int ticks) {
        SportsInformation::phaseControl()->RequestSportsPhase();
        Step(ticks);
        return GameObject::FindComponents<Transform>(Inactive::Include).size();
    };
    const size_t objects = restart(300);
    for (int ticks = 1; ticks < 15; ++ticks) restart(ticks);
    EXPECT_EQ(restart(300), objects);
}

TEST_F(ArcinnMatch, AWindOutsideItsRangeIsHeldToNineAndSeven) {
    work().windInfo().CreateWindSetting(12, 15, 9);
    EXPECT_EQ(work().windInfo().windSpeed(), 9);
    EXPECT_EQ(work().windInfo().windDirection(), 7);
    work().windInfo().CreateWindSetting(0, 0, 3);
    EXPECT_EQ(work().windInfo().windSpeed(), 0);
    EXPECT_EQ(work().windInfo().windDirection(), 3);
    EXPECT_EQ(work().windInfo().windDirectionPower(), Vec3(0));
}

}  // namespace
}  // namespace App::Sports::Arcinn
