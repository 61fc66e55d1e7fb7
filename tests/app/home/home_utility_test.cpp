/*
 * Checks how saved guide states, cleared quests and the current area decide whether an area is
 * occupied, what a restored stage leaves to show, and when an arrival story is chosen. The tests
 * write to the save through AppSaveDataUtility and then query HomeUtility or StoryManager, so the
 * order of those steps matters.
 */
#include "app/data/campaign/home_utility.h"

#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/sequence/home/story_manager.h"
#include "tests/app/ui/ui_fixture.h"

namespace App::Home {
namespace {

namespace Save = AppSaveDataUtility;
namespace Stages = StageAndQuestDataUtility;

using HomeUtilityTest = UITest;

TEST_F(HomeUtilityTest, AnAreaIsOccupiedFromTheAttackUntilItsBossFalls) {
    Save::SetEventGuideId(EventGuideId::MordaxAttack, HomeConstants::GUIDE_DUE);
    EXPECT_FALSE(HomeUtility::IsOccupation());
    Save::SetEventGuideId(EventGuideId::MordaxAttack, HomeConstants::GUIDE_SHOWN);
    EXPECT_TRUE(HomeUtility::IsOccupation());
    Save::QuestClear(Stages::GetAreaBossStageAndQuestId(1));
    EXPECT_FALSE(HomeUtility::IsOccupation());

    // Area 6 counts as occupied although the boss of area 1 has fallen, so that clear does not end
    // occupation everywhere.
    Save::SetNowAreaId(6);
    EXPECT_TRUE(HomeUtility::IsOccupation());
    EXPECT_EQ(HomeUtility::GetOccupationCharacterId(false), ToInt(CharacterAlias::Id::Tessaly));
    EXPECT_EQ(HomeUtility::GetOccupationCharacterId(true), ToInt(CharacterAlias::Id::Mordax));
}

TEST_F(HomeUtilityTest, RestoringAStageLeavesNothingOfItToShow) {
    const int attack = HomeUtility::GetEventGuideStageId(EventGuideId::MordaxAttack, false);
    const int boss = Stages::GetAreaBossStageAndQuestId(1);
    StoryManager stories;
    // Asserted first, so that the false result further down is due to RestoreFlag and not to a
    // boss that had no story.
    ASSERT_TRUE(stories.CheckStageAndQuestAfter(boss, true));

    HomeUtility::RestoreFlag(attack);
    HomeUtility::RestoreFlag(boss);
    HomeUtility::CheckEventGuideId(attack);

    EXPECT_EQ(Save::GetEventGuideId(EventGuideId::MordaxAttack), HomeConstants::GUIDE_SHOWN);
    EXPECT_FALSE(stories.CheckStageAndQuestAfter(boss, true));
    EXPECT_TRUE(Save::IsAreaClear(1));
    EXPECT_TRUE(Save::IsAreaOpen(2));
}

TEST_F(HomeUtilityTest, AnArrivalStoryIsArmedOnRequestAndLapsesWithTheClear) {
    const int arrival = Stages::ConvertStageAndQuestId(1, 2);
    StoryManager stories;
    // With true the call only reports that a story is due and leaves the type at None; with false
    // it also arms it. The query must come first, while nothing is armed.
    EXPECT_TRUE(stories.CheckChangeArea(arrival, true));
    EXPECT_EQ(stories.storyType(), StoryManager::StoryType::None);
    EXPECT_TRUE(stories.CheckChangeArea(arrival, false));
    EXPECT_EQ(stories.storyType(), StoryManager::StoryType::ChangeArea);

    Save::QuestClear(arrival);
    EXPECT_FALSE(stories.CheckChangeArea(arrival, false));
}

}  // namespace
}  // namespace App::Home
