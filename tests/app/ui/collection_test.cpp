/*
 * Covers the collection screens from their calculations up to their windows. The plain tests feed
 * models and static helpers with small tables of cases. The UITest ones build real prefabs or load
 * through the master data and save data, which are shared, so a test that replaces a master table
 * puts the shipped one back. Windows and backgrounds arrive some steps after the request, so those
 * tests step until they appear before reading or tapping them.
 */
#include "app/sequence/collection/collection.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/sports/sports_table_utility.h"
#include "app/data/sports_data_utility.h"
#include "app/sequence/collection_item/collection_item.h"
#include "app/sequence/collection_story/background_manager.h"
#include "app/sequence/collection_story/story_controller.h"
#include "app/ui/collection/sp_action/ui_window_master_sp_action.h"
#include "app/ui/collection/ui_collection.h"
#include "app/ui/collection_badge/ui_collection_badge_window_new.h"
#include "app/ui/collection_bgm/ui_collection_bgm.h"
#include "app/ui/collection_interchange_mark/interchange_mark_info.h"
#include "app/ui/collection_interchange_mark/ui_collection_interchange_mark.h"
#include "app/ui/collection_title/ui_collection_title_window_new.h"
#include "schema/master_data/account.pb.h"
#include "schema/master_data/item.pb.h"
#include "schema/master_data/sound.pb.h"
#include "schema/master_data/story.pb.h"
#include "tests/app/ui/ui_fixture.h"

#include <google/protobuf/text_format.h>

namespace App::UI::Collection {
namespace {

using Sequence::CollectionProgress;

// The ratio is owned over total, 12 / 40 = 0.3, and a total of 0 gives 0 instead of a division by
// zero.
TEST(CollectionProgress, ReadsOwnedOverTotalAndAnEmptyTableAsAnEmptyGauge) {
    struct Case {
        int owned, total;
        const char* text;
        float ratio;
    };
    for (const Case& c :
         {Case{12, 40, "12/40", 0.3f}, Case{0, 75, "0/75", 0}, Case{24, 24, "24/24", 1}, Case{0, 0, "0/0", 0}}) {
        const CollectionProgress progress = CollectionProgress::Of(c.owned, c.total);
        EXPECT_EQ(progress.text, c.text);
        EXPECT_FLOAT_EQ(progress.ratio, c.ratio) << c.text;
    }
}

TEST(UICollectionModel, TellsTheViewOnlyOfChanges) {
    UICollectionModel model;
    // Static so that the lambdas can reach it without a capture, and cleared because it outlives a
    // single run of the test.
    static std::vector<int> changed;
    changed.clear();
    model.onChangeTextButton = [](int index) { changed.push_back(index); };
    // The added 10 keeps progress reports apart from text reports in the one list.
    model.onChangeProgress = [](int index) { changed.push_back(10 + index); };
    model.SetTextButton(2, "Titles");
    model.SetTextButton(2, "Titles");
    model.SetProgress(3, 0.5f);
    model.SetProgress(3, 0.5f);
    // Reported although the value is 0, so a gauge that was not set yet differs from one set to 0.
    model.SetProgress(4, 0);
    EXPECT_EQ(changed, (std::vector<int>{2, 13, 14}));
}

// Goes through each button type; Story, BGM and Item are the ones without a gauge or a mark.
TEST(UICollectionController, OnlyTheFourCountedCollectionsHaveAGaugeAndAMark) {
    for (int i = 0; i < COLLECTION_BUTTON_COUNT; ++i) {
        const auto type = static_cast<CollectionButtonType>(i);
        const bool counted = type != CollectionButtonType::Story && type != CollectionButtonType::BGM &&
                             type != CollectionButtonType::Item;
        EXPECT_EQ(UICollectionController::HasProgress(type), counted) << i;
        EXPECT_EQ(UICollectionController::HasNewMark(type), counted) << i;
    }
}

// Items are sorted by rising priority. Rows 2 and 4 share priority 1, and rows 1 and 3 share 5, so
// each pair must keep its table order. Row 2 has type 6, for which the save holds no count, and it
// reads as 0 just like the unknown items 9 and 0.
TEST_F(UITest, TheItemListKeepsTableOrderAmongEqualsAndReadsAKindTheSaveLacksAsNone) {
    auto& master = MasterDataManager::instance();
    Data::IMasterDataBase& items = *master.pbfList().at(ToInt(MasterDataManager::PbfType::ItemList)).table;
    // Kept as bytes, because Setup below replaces the contents of the shared table.
    const std::string shipped = master.itemList().message().SerializeAsString();
    masterData::itemList table;
    // Parsed before the shared table is touched, so stopping here leaves the shipped data in
    // place.
    ASSERT_TRUE(
        google::protobuf::TextFormat::ParseFromString("records { id: 1 type: 1 itemId: 2 priority: 5 }"
                                                      "records { id: 2 type: 6 itemId: 1 priority: 1 }"
                                                      "records { id: 3 type: 1 itemId: 9 priority: 5 }"
                                                      "records { id: 4 type: 1 itemId: 1 priority: 1 }"
                                                      "records { id: 5 type: 1 itemId: 0 priority: 9 }",
                                                      &table));
    items.Setup(table.SerializeAsString());
    AppSaveDataUtility::SetMaterialCount(1, 3);
    AppSaveDataUtility::SetMaterialCount(2, 12);

    std::vector<std::pair<int, int>> listed;
    for (const auto& info : Sequence::CollectionItem::GetItemInfos()) listed.emplace_back(info.id, info.count);
    // Restored before the check, since other tests read the same table.
    items.Setup(shipped);
    EXPECT_EQ(listed, (std::vector<std::pair<int, int>>{{2, 0}, {4, 3}, {1, 12}, {3, 0}, {5, 0}}));
}

// With n slots shown, slot i stands at i - (n - 1) / 2 spacings from the middle: for three that is
// -1, 0 and 1, for two -0.5 and 0.5.
TEST_F(UITest, TheMaterialsInUseAreCentredAndEvenlySpaced) {
    const auto window = Create<UIWindowMasterSpActionConfirmationController>(
        "Prefabs/UI/Collection/SpAction/UIWindowMasterSpActionConfirmation");
    ASSERT_TRUE(window);
    std::vector<Ref<GameObject>> slots;
    for (int i = 1; i <= 6; ++i) {
        // Slots may be hidden in the prefab, so inactive objects are included in the search.
        const Ref<GameObject> slot = GameObject::Find(
            "UIWindowMasterSpActionConfirmation/Window/Materials/Material" + std::to_string(i), Inactive::Include);
        ASSERT_TRUE(slot) << i;
        slots.push_back(slot);
    }
    // Measured before the first SetMaterialCount, because that call moves the slots. Six slots
    // have five gaps between them.
    const float spacing = (slots[5]->transform()->localPosition().x - slots[0]->transform()->localPosition().x) / 5;
    ASSERT_GT(spacing, 0);
    struct Case {
        int count;
        std::vector<float> offsets;  // in spacings, of the slots shown
    };
    // Going from three to six checks that hidden slots come back, and the final 0 that none stays
    // visible.
    for (const Case& c : {Case{1, {0}}, Case{2, {-0.5f, 0.5f}}, Case{3, {-1, 0, 1}},
                          Case{6, {-2.5f, -1.5f, -0.5f, 0.5f, 1.5f, 2.5f}}, Case{0, {}}}) {
        window->SetMaterialCount(c.count);
        for (int i = 0; i < 6; ++i) {
            const bool shown = i < std::ssize(c.offsets);
            EXPECT_EQ(slots[i]->activeSelf(), shown) << c.count << " " << i;
            if (shown) EXPECT_NEAR(slots[i]->transform()->localPosition().x, c.offsets[i] * spacing, 1e-3f) << c.count;
        }
    }
}

// From 0 to 3 among 5 is three steps forwards or two back, so the move is -2. From 0 to 2 among 4
// is two either way, and the forward one is taken. A single tune does not move at all.
TEST(UICollectionBGMModel, ResetTurnsTheCarouselTheShorterWayAndForwardsOnATie) {
    struct Case {
        int count, from, to, move;
    };
    for (const Case& c : {Case{5, 0, 3, -2}, Case{5, 0, 2, 2}, Case{5, 3, 0, 2}, Case{4, 0, 2, 2}, Case{4, 2, 2, 0},
                          Case{1, 0, 0, 0}, Case{4, 3, 0, 1}})
        EXPECT_EQ(CollectionBGM::UICollectionBGMModel::ShorterMove(c.count, c.from, c.to), c.move)
            << c.count << ": " << c.from << " to " << c.to;
}

// Compares the two ways the model is set up. Browsing lists the whole table, while choosing for a
// boss stage lists opened tunes that are either meant for sports or the boss's own.
TEST_F(UITest, BrowsingListsEveryTuneAndABossStageOnlyWhatItMayPlay) {
    using CollectionBGM::UICollectionBGMModel;
    const auto& rows = MasterDataManager::instance().bgmList().records();
    ASSERT_FALSE(std::ranges::empty(rows));
    const auto model = GameObject::Create("Model")->AddComponent<UICollectionBGMModel>();
    model->Initialize(0, false, false);
    const auto& browse = model->topViewItemData();
    int listed = 0;
    for (int i = 0; i < browse.count(); ++i) {
        listed += browse.GetDataByIndex(i)->count();
        // Strictly rising ids mean that no category appears twice.
        if (i > 0) EXPECT_LT(browse.GetDataByIndex(i - 1)->id(), browse.GetDataByIndex(i)->id());
    }
    EXPECT_EQ(listed, std::ranges::distance(rows)) << "browsing lists locked tunes too";
    EXPECT_EQ(model->currentCategoryId, rows.front().category()) << "and opens on the first row's category";
    EXPECT_FALSE(model->isSelectionMode());

    const auto sport = SportsAlias::Id::Ath10n;
    const int boss = SportsUtility::GetBossBgmId(SportsDataUtility::GetSportsBossCharacterId(sport));
    ASSERT_NE(boss, 0);
    // The boss's tune is the one the save owns, and the saved choice is the sport's ordinary
    // default. On a boss stage that default has to give way to the boss's tune.
    AppSaveDataUtility::SetBgmList({boss});
    AppSaveDataUtility::SetSelectedBgmId(sport, SportsUtility::GetSportsDefaultBgmId(sport, false, false));
    const auto choosing = GameObject::Create("Choosing")->AddComponent<UICollectionBGMModel>();
    choosing->Initialize(ToInt(sport), true, false);
    EXPECT_EQ(choosing->currentBgmId(), boss) << "the sport's own tune on a boss stage is the boss's";
    EXPECT_EQ(choosing->defaultBgmId, boss);
    const auto& choices = choosing->topViewItemData();
    bool bossListed = false;
    for (int i = 0; i < choices.count(); ++i) {
        for (int j = 0; j < choices.GetDataByIndex(i)->count(); ++j) {
            const auto& tune = *choices.GetDataByIndex(i)->GetDataByIndex(j);
            // The row is looked up by tune.id, the table's key, while the boss is recognized by
            // bgmId; the two are not interchangeable.
            const auto& row = *MasterDataManager::instance().bgmList()[tune.id];
            EXPECT_TRUE(tune.opened) << tune.id;
            EXPECT_TRUE(row.issports() != 0 || tune.bgmId == boss) << tune.id;
            bossListed |= tune.bgmId == boss;
        }
    }
    EXPECT_TRUE(bossListed);
}

// A background that cannot be loaded still gets an answer, with its path filled in and a null
// texture, so a caller waiting for the callback is not left hanging.
TEST_F(UITest, AReplaysBackgroundThatCannotBeHadAnswersWithoutAPicture) {
    using Sequence::CollectionStoryParts::BackgroundManager;
    struct Case {
        int storyId, stageId;
        const char* path;
        bool picture;
    };
    // Stage 1001 lies in the area of the later battles, which has no map.
    for (const Case& c :
         {Case{1010, 0, "Texture/gui_talk_bg00", true}, Case{1020, 0, "Prefabs/UI/Home/Map/areamap_dunmarrow01", true},
          Case{1160, 201, "Prefabs/UI/Home/Map/areamap_halvessa01", true},
          Case{1999, 1001, "Prefabs/UI/Home/Map/areamap_exception01", false}}) {
        BackgroundManager manager;
        masterData::storyRecord story;
        story.set_id(c.storyId);
        story.set_stageid(c.stageId);
        std::optional<BackgroundManager::BGInfo> answer;
        int answers = 0;
        manager.Load(story, Unowned([&](BackgroundManager::BGInfo info) {
                         answer = std::move(info);
                         ++answers;
                     }));
        EXPECT_FALSE(answer) << "a load never answers inside the call";
        ASSERT_TRUE(StepUntil([&] { return answer.has_value(); })) << c.path;
        // Some further steps, in which a second answer would show up.
        Step(3);
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(answer->assetPath, c.path);
        EXPECT_EQ(answer->texture != nullptr, c.picture) << c.path;
    }
}

// Goes through the marks screen in order: the region pages, the gift states, then the two windows
// opened directly. Ten marks are held, but the first page lists the whole table and flags just
// those ten as acquired.
TEST_F(UITest, TheMarksPageAllRegionsRoundAndTheirWindowsOpen) {
    using namespace CollectionInterchangeMark;
    const auto marks = Create<UICollectionInterchangeMarkController>(
        "Prefabs/UI/CollectionInterchangeMark/UICollectionInterchangeMark", UILayerOrganizer::Default);
    ASSERT_TRUE(marks);
    std::vector<InteractionMarkInfo> held;
    for (const auto& row : MasterDataManager::instance().friendshipMark().records())
        if (held.size() < 10) held.push_back({.zorId = row.id()});
    marks->Setup(held);
    const auto& regions = marks->regions();
    ASSERT_GE(regions.size(), 2u);
    EXPECT_EQ(regions.front().id, RegionCode::ALL);
    EXPECT_EQ(std::ssize(marks->currentIcons()), MasterDataManager::instance().friendshipMark().count());
    EXPECT_EQ(std::ranges::count_if(marks->currentIcons(), &ListViewItemData::acquired), 10);
    EXPECT_TRUE(std::ranges::is_sorted(marks->currentIcons(), {}, &ListViewItemData::code));
    // Index 0 is the page of all regions, so stepping back wraps to the last one and stepping
    // forward returns to 0.
    marks->PrevRegion();
    EXPECT_EQ(marks->currentRegionIndex(), std::ssize(regions) - 1) << "back from all of them is the last region";
    marks->NextRegion();
    EXPECT_EQ(marks->currentRegionIndex(), 0);

    // Gift states, as the panel reads them.
    EXPECT_TRUE(BonusGiftInfo(0, 0).alreadyReceivedAll);
    EXPECT_FALSE(BonusGiftInfo(0, 0).isReceivable);
    // With a gift left, the second number must be down to 0 before it can be received: (1, 0) is
    // ready and (1, 3) is not.
    EXPECT_TRUE(BonusGiftInfo(1, 0).isReceivable);
    EXPECT_FALSE(BonusGiftInfo(1, 3).isReceivable);

    // The windows that no visit opens: the gift's and that of marks that arrived.
    marks->OpenReceiveInfo({1010}, "for ten marks", {});
    // One badge is given, so the first slot is shown and the second must not be found.
    Settle();
    EXPECT_TRUE(GameObject::Find("UICollectionInterchangeMarkReceiveInfo/Window/Badges/Badge1"));
    EXPECT_FALSE(GameObject::Find("UICollectionInterchangeMarkReceiveInfo/Window/Badges/Badge2"));
    bool closed = false;
    UICollectionInterchangeMarkController::ShowNewItems(
        {{.zorId = held.front().zorId, .reasonType = 1, .fromName = "Pim"}}, Unowned([&closed] { closed = true; }));
    ASSERT_TRUE(
        StepUntil([] { return bool(GameObject::Find("UICollectionInterchangeMarkWindowNewScroll/Window/Message")); }));
    Settle();
    // Looks for the count alone, so the wording of the message may change.
    EXPECT_NE(TextOf("UICollectionInterchangeMarkWindowNewScroll/Window/Message").find('1'), std::string::npos);
    EXPECT_NE(TextOf("UICollectionInterchangeMarkWindowNewScroll/Window/Rows/List/Viewport/Content/00/Card/Description")
                  .find("Pim"),
              std::string::npos);
    TapOn("UICollectionInterchangeMarkWindowNewScroll/Window/Buttons/Ok");
    ASSERT_TRUE(StepUntil([&closed] { return closed; }));
}

// The helper shows a window, waits for it, reads its message, closes it with one tap and checks
// that it is gone. It uses EXPECT throughout, because ASSERT cannot be used in a function that
// returns a value.
TEST_F(UITest, TheWindowsOfNewTitlesAndBadgesCountThemAndCloseOnOneTap) {
    const auto open = [](const std::string& window, auto show) {
        bool closed = false;
        show(Unowned([&closed] { closed = true; }));
        EXPECT_TRUE(StepUntil([&] { return bool(GameObject::Find(window + "/Window/Message")); })) << window;
        Settle();
        const std::string message = TextOf(window + "/Window/Message");
        TapOn(window + "/Window/Buttons/Ok");
        EXPECT_TRUE(StepUntil([&closed] { return closed; })) << window;
        Settle();
        EXPECT_FALSE(GameObject::Find(window)) << window << " is gone once closed";
        return message;
    };
    EXPECT_NE(open("UICollectionTitleWindowNew",
                   [](Callback<> onClosed) {
                       CollectionTitle::UICollectionTitleWindowNew::Show(
                           {.titles = {"Harbour Rookie", "Kite Flyer"}, .onClosed = onClosed});
                   })
                  .find('2'),
              std::string::npos);
    // Returns a function that keeps its own copy of count, since it runs after this call has
    // ended. The same badge id is repeated, so the number in the message counts entries and not
    // different badges.
    const auto badges = [](int count) {
        return [count](Callback<> onClosed) {
            std::vector<CollectionBadge::NewItemData> earned;
            for (int i = 0; i < count; ++i) earned.push_back({.id = 1010});
            CollectionBadge::ShowNewBadges(earned, onClosed);
        };
    };
    EXPECT_NE(open("UICollectionBadgeWindowNew", badges(3)).find('3'), std::string::npos) << "a few fit its slots";
    // Six badges go to a different window, the scrolling one, so its name changes with the count.
    EXPECT_NE(open("UICollectionBadgeWindowNewScroll", badges(6)).find('6'), std::string::npos) << "more scroll";
}

// Story 1010 has its background switched off when a picture is supplied and on when there is none,
// while 1100 keeps it on with a picture. The automatic advance comes from the save and not from
// the story.
TEST_F(UITest, AReplayFadesInBlackAsItsStorySaysAndKeepsTheSavedAutoAdvance) {
    using Sequence::CollectionStoryParts::StoryController;
    struct Case {
        int id, fadeIn, fadeOut;
        bool picture, background;
    };
    AppSaveDataUtility::SetAutoStory(true);
    for (const Case& c :
         {Case{1100, 500, 250, true, true}, Case{1010, 600, 400, true, false}, Case{1010, 600, 400, false, true}}) {
        masterData::storyRecord story;
        story.set_id(c.id);
        story.set_fadein(c.fadeIn);
        story.set_fadeout(c.fadeOut);
        const auto parameter = StoryController::MakeParameter(story, c.picture);
        EXPECT_EQ(parameter.background, c.background) << c.id << (c.picture ? " with" : " without") << " a picture";
        EXPECT_TRUE(parameter.isAuto);
        // The opening and closing fades both get the story's two times, turned from milliseconds
        // into seconds: 500 becomes 0.5.
        for (const auto& fade : {parameter.startFadeSetting, parameter.endFadeSetting}) {
            ASSERT_TRUE(fade);
            EXPECT_EQ(fade->fadeType, AppFade::FadeType::Black);
            EXPECT_FLOAT_EQ(fade->inTime, c.fadeIn / 1000.0f);
            EXPECT_FLOAT_EQ(fade->outTime, c.fadeOut / 1000.0f);
        }
    }
}

}  // namespace
}  // namespace App::UI::Collection
