/*
 * Checks the fencing rules that need no running match: the attack gauge, the input bits, the rank
 * score and the judging of contacts. For contacts, a test describes both fencers as plain facts
 * and passes them to CheckHit, CheckGuard or CheckClash. The organizer keeps one event of each
 * kind and points to the one that counts, so results build up over a frame until
 * ClearColliderEvents is called.
 */
#include "app/sports/fenein/fenein_meta_data.h"
#include "app/sports/fenein/physics/fenein_collider_organizer.h"
#include "app/sports/fenein/player/fenein_active_time_battle_gauge.h"
#include "app/sports/fenein/player/fenein_status.h"
#include "tests/support/engine_fixture.h"

namespace App::Sports::Fenein {
namespace {

using Player::FeneinActiveTimeBattleGauge;

TEST(FeneinGauge, CostsScaleByTheRateAndTheAmountStaysOnTheGauge) {
    struct Case {
        int rate;
        float cost;
        float scaled;
    };
    // The scaled cost is cost * 100 / rate: at rate 50 a cost of 40 becomes 80 and leaves 20 of
    // the full 100. DecrementAmount takes the cost as a negative number.
    for (const Case& c : {Case{100, 40, 40}, Case{50, 40, 80}, Case{200, 40, 20}}) {
        FeneinActiveTimeBattleGauge gauge;
        gauge.SetDecrementRateAmount(c.rate);
        EXPECT_FLOAT_EQ(gauge.GetDecrementAmount(c.cost), c.scaled) << c.rate;
        gauge.DecrementAmount(-c.cost);
        EXPECT_FLOAT_EQ(gauge.CurrentAmount(), 100 - c.scaled) << c.rate;
    }
    FeneinActiveTimeBattleGauge gauge;
    std::vector<float> seen;
    gauge.RegisterReactiveCallBack(Unowned([&seen](float ratio) { seen.push_back(ratio); }));
    // 100 - 150 would be -50; the gauge stops at 0.
    gauge.IncrementAmount(-150);
    EXPECT_FLOAT_EQ(gauge.CurrentAmount(), 0);
    EXPECT_FALSE(gauge.CanDecrement(0.5f));
    // The sum falls just short of 100 and is rounded up to full, which is why the callback below
    // receives exactly 1.
    gauge.IncrementAmount(99.99995f);
    EXPECT_FLOAT_EQ(gauge.CurrentAmount(), 100) << "within a hair of full is full";
    // The first 1 arrives on registration, before any change; the other two follow the two
    // increments.
    EXPECT_EQ(seen, (std::vector<float>{1, 0, 1}));
}

TEST(FeneinGauge, AtExactlyTheCostAnAttackIsAffordable) {
    FeneinActiveTimeBattleGauge gauge;
    gauge.IncrementAmount(-60);
    // 100 - 60 leaves 40, and a cost equal to the amount can still be paid.
    EXPECT_TRUE(gauge.CanDecrement(40));
    EXPECT_FALSE(gauge.CanDecrement(40.01f));
}

TEST(FeneinBits, MembersAreBitsTakenModulo32) {
    Player::FeneinInputStatus input;
    input.Set(Player::FeneinInputStatusBit::AttackHigh);
    input.SetFlag(Player::FeneinInputStatusBit::Guard, true);
    EXPECT_EQ(input.bits(), (1 << 4) | (1 << 8));
    input.Reset(Player::FeneinInputStatusBit::AttackHigh);
    EXPECT_FALSE(input.Test(Player::FeneinInputStatusBit::AttackHigh));
    // 33 modulo 32 is 1, and 1 << 1 is 2. Without the reduction, shifting a 32-bit value by 33
    // would be undefined.
    EXPECT_EQ(Player::FeneinInputStatus::LeftShift(Player::FeneinInputStatusBit(33)), 2);
}

TEST(FeneinRankScore, LeadAndPaceMultiplyTheFinalScore) {
    EXPECT_EQ(FeneinMetaData::FinalRankScore(100, 5, 25), 400) << "5-0 within 30 s is four times";
    EXPECT_EQ(FeneinMetaData::FinalRankScore(100, 1, 200), 120);
    EXPECT_EQ(FeneinMetaData::FinalRankScore(100, 0, 75), 150);
    // A push-out becomes LineOut with a first argument of 1 and nothing with 0, while a riposte
    // counts with 0 as well.
    EXPECT_EQ(FeneinRankScoreOrganizer::Convert(0, ActionEfficacyType::SuccessPushOut), RankScoreActionType::None);
    EXPECT_EQ(FeneinRankScoreOrganizer::Convert(1, ActionEfficacyType::SuccessPushOut), RankScoreActionType::LineOut);
    EXPECT_EQ(FeneinRankScoreOrganizer::Convert(0, ActionEfficacyType::SuccessRepost), RankScoreActionType::Repost);
    for (const int score : {3, 4, 5, 6})
        EXPECT_EQ(FeneinMetaDataManager::isMatchPointScore(score), score == 4 || score == 6);
}

// At 5 to 2 the user wins an ordinary bout, but with a challenge letter the rank scores decide,
// and 400 does not beat 500.
TEST(FeneinRankScore, AgainstALetterTheUserMustBeatItsScore) {
    FeneinMetaData data;
    data.score = {5, 2};
    EXPECT_TRUE(data.isWinPlayer());
    data.isChallengeLetter = true;
    data.comRankScore.SetValue(500);
    data.userFinalRankScore = 400;
    EXPECT_FALSE(data.isWinPlayer());
}

/// The facts of a fencer in a frame of contacts.
FeneinContactFacts Fencer(int index, std::initializer_list<std::string_view> facts, int power = 10,
                          float attackStartTime = 0) {
    FeneinContactFacts f;
    f.playerIndex = index;
    f.power = power;
    f.attackStartTime = attackStartTime;
    // Each name sets its flags independently, so names combine freely; a misspelled one sets
    // nothing and raises no error. "window" opens the hit and the clash window together.
    for (const std::string_view fact : facts) {
        if (fact == "repost") f.isRepost = f.isAttack = true;
        if (fact == "high") f.isAttack = f.isHigh = f.isHighOrStep = true;
        if (fact == "jump") f.isAttack = f.isJump = true;
        if (fact == "guard") f.isGuard = true;
        if (fact == "window") f.inHitFrame = f.inClashFrame = true;
    }
    return f;
}

// Priorities decide which event counts: -1 for none, 1 for the riposte, 2 for the touch, and the
// guard above both. Each call here adds a stronger event, and the chosen one moves with it.
TEST(FeneinContacts, AGuardBeatsATouchAndATouchARiposte) {
    FeneinColliderOrganizer contacts;
    contacts.CheckHit(Fencer(0, {"repost"}), Fencer(1, {}), 3);
    EXPECT_EQ(contacts.chosenEvent()->priority, 1);
    contacts.CheckHit(Fencer(0, {"high", "window"}), Fencer(1, {}), 4);
    // Compares addresses: the chosen event is the organizer's own hit event, not a copy.
    EXPECT_EQ(contacts.chosenEvent(), &contacts.hitEvent());
    EXPECT_EQ(contacts.hitEvent().pointType, ActionEfficacyType::SuccessAttack);
    EXPECT_TRUE(contacts.hitEvent().isHighAttack);
    contacts.CheckGuard(Fencer(0, {"high"}), Fencer(1, {"guard"}));
    EXPECT_EQ(contacts.chosenEvent(), &contacts.guardEvent());
    // The guarding fencer, index 1, wins the exchange.
    EXPECT_EQ(contacts.guardEvent().winPlayerIndex, 1);
    contacts.ClearColliderEvents();
    EXPECT_EQ(contacts.chosenEvent()->priority, -1);
}

TEST(FeneinContacts, AContactOutsideTheWindowAfterATouchLeavesTheTouch) {
    FeneinColliderOrganizer contacts;
    contacts.CheckHit(Fencer(0, {"high", "window"}), Fencer(1, {}), 4);
    // This contact lacks the window, so it must not overwrite the touch before it: the collider
    // stays 4 and does not become 5.
    contacts.CheckHit(Fencer(0, {"high"}), Fencer(1, {}), 5);
    EXPECT_EQ(contacts.chosenEvent()->priority, 2);
    EXPECT_EQ(contacts.hitEvent().colliderId, 4);
}

// The attack started at 1.0 scores over the one at 1.1, for either fencer and in either order of
// reporting, so all four combinations are run.
TEST(FeneinContacts, OfTwoTouchesInAFrameTheAttackBegunFirstScoresWhicheverIsReportedLast) {
    for (const auto& [userStart, comStart, scorer] : {std::tuple{1.0f, 1.1f, 0}, {1.1f, 1.0f, 1}}) {
        for (const bool userFirst : {true, false}) {
            FeneinColliderOrganizer contacts;
            const FeneinContactFacts user = Fencer(0, {"high", "window"}, 10, userStart);
            const FeneinContactFacts com = Fencer(1, {"high", "window"}, 10, comStart);
            if (userFirst) {
                contacts.CheckHit(user, com, 1);
                contacts.CheckHit(com, user, 2);
            } else {
                contacts.CheckHit(com, user, 2);
                contacts.CheckHit(user, com, 1);
            }
            EXPECT_EQ(contacts.hitEvent().getPointPlayerIndex, scorer) << "reported first: " << (userFirst ? 0 : 1);
        }
    }
}

TEST(FeneinContacts, TouchesOfAttacksBegunInOneFrameAreDrawnFor) {
    // A fixed seed makes the count repeatable. An even draw expects 200 of 400 with a standard
    // deviation of 10, so the limits of 160 and 240 lie four deviations away.
    Random::Seed(7);
    int user = 0;
    constexpr int FRAMES = 400;
    for (int frame = 0; frame < FRAMES; ++frame) {
        FeneinColliderOrganizer contacts;
        contacts.CheckHit(Fencer(0, {"high", "window"}, 10, 2.0f), Fencer(1, {}), 1);
        contacts.CheckHit(Fencer(1, {"high", "window"}, 10, 2.0f), Fencer(0, {}), 2);
        if (contacts.hitEvent().getPointPlayerIndex == 0) ++user;
    }
    EXPECT_GT(user, FRAMES * 2 / 5);
    EXPECT_LT(user, FRAMES * 3 / 5);
}

// A jump attack on a guard is left to CheckHit, which marks it as a guard break, while a high
// attack on a guard gives no hit event.
TEST(FeneinContacts, AJumpBreaksAGuardAndAClashGoesToTheStronger) {
    FeneinColliderOrganizer contacts;
    contacts.CheckGuard(Fencer(0, {"jump", "window"}), Fencer(1, {"guard"}));
    EXPECT_EQ(contacts.chosenEvent()->priority, -1) << "a jump attack on a guard is no guard event";
    contacts.CheckHit(Fencer(0, {"jump", "window"}), Fencer(1, {"guard"}), 2);
    EXPECT_TRUE(contacts.hitEvent().isGuardBreak);
    // Without clearing, the guard break would still be the chosen event and hide that the next
    // contact produced none.
    contacts.ClearColliderEvents();
    contacts.CheckHit(Fencer(0, {"high", "window"}), Fencer(1, {"guard"}), 2);
    EXPECT_EQ(contacts.chosenEvent()->priority, -1) << "a high attack on a guard does not touch";
    // The last number is the power, 12 against 10, so fencer 0 wins.
    contacts.CheckClash(Fencer(0, {"high", "window"}, 12), Fencer(1, {"high", "window"}, 10), false);
    EXPECT_EQ(contacts.clashEvent().winPlayerIndex, 0);
    // Both have the default power of 10. Nothing is cleared in between, so the draw replaces the
    // win before it.
    contacts.CheckClash(Fencer(0, {"high", "window"}), Fencer(1, {"high", "window"}), false);
    EXPECT_TRUE(contacts.clashEvent().isDraw);
    contacts.ClearColliderEvents();
    contacts.CheckClash(Fencer(0, {"high", "window"}), Fencer(1, {"high"}), false);
    EXPECT_EQ(contacts.chosenEvent()->priority, -1) << "both must be in their clash windows";
}

}  // namespace
}  // namespace App::Sports::Fenein
