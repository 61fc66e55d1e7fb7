// The karate HUD's visibility set and its routing by player.

#include <gtest/gtest.h>

#include "app/sports/karinn/karinn_ui_organizer.h"

namespace App::Sports::Karinn {
namespace {

using Part = KarinnUIOrganizer::Part;

TEST(KarinnHud, VisibilityAddsAndRemovesPartsAsASet) {
    KarinnUIOrganizer::Visibility visibility;
    // A new set starts with every part visible.
    EXPECT_TRUE(visibility.HasAND(Part::All));
    visibility.Unset(Part::ChallengeScore);
    visibility.Set(Part::GaugeP1, false);
    EXPECT_FALSE(visibility.HasOR(Part::ChallengeScore));
    // GaugeP1 is now off and Controller still on. HasAND needs both and fails, while HasOR needs
    // just one and passes. The flags are joined as ints and cast back to Part.
    EXPECT_FALSE(visibility.HasAND(Part(int(Part::GaugeP1) | int(Part::Controller))));
    EXPECT_TRUE(visibility.HasOR(Part(int(Part::GaugeP1) | int(Part::Controller))));
    visibility.Set(Part::GaugeP1, true);
    EXPECT_TRUE(visibility.HasAND(Part::GaugeP1));
}

TEST(KarinnHud, TheResultKeepsOnlyTheScores) {
    KarinnUIOrganizer hud;
    hud.SetChallengeScore(1500);
    EXPECT_TRUE(hud.visibility().HasAND(Part::ChallengeScore));
    hud.SetOnlyScoreVisibility();
    // 15 covers the four lowest flag bits. HasOR makes the check fail if even one of them is still
    // set.
    EXPECT_FALSE(hud.visibility().HasOR(Part(15)));
    EXPECT_TRUE(hud.visibility().HasAND(Part(int(Part::Scoreboard) | int(Part::ScoreGauge) | int(Part::RankingScore))));
}

TEST(KarinnHud, NoticesShowTheirTextsAndNothingForAnUnknownKind) {
    EXPECT_EQ(KarinnUIOrganizer::NoticeTextOf(KarinnUIOrganizer::PlayNoticeType::FirstAttack), 2811);
    EXPECT_EQ(KarinnUIOrganizer::NoticeTextOf(KarinnUIOrganizer::PlayNoticeType::Parry), 2812);
    EXPECT_EQ(KarinnUIOrganizer::NoticeTextOf(KarinnUIOrganizer::PlayNoticeType::CounterBreak), 1923);
    // The cast makes a value outside the three kinds above, and text id 0 stands for no text.
    EXPECT_EQ(KarinnUIOrganizer::NoticeTextOf(KarinnUIOrganizer::PlayNoticeType(7)), 0);
}

}  // namespace
}  // namespace App::Sports::Karinn
