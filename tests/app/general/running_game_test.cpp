/*
 * Runs the whole game and checks what a player is told when saved records are damaged, unreadable
 * or lost, and how pausing, going to the background, changing language, loading prefabs and
 * marking special actions behave. The tests about files share one path: change a record, end the
 * tick, flush, harm the files or inject a failure, then relaunch and look at the windows and the
 * record. An injected failure stays in force until an empty one replaces it.
 */
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/text.h"
#include "app/general/app_manager.h"
#include "app/general/notification/notification_organizer.h"
#include "app/sound/cri_sound_manager.h"
#include "app/ui/common/common_ui_organizer.h"
#include "app/ui/error/error_window_organizer.h"
#include "app/ui/text/text_setting.h"
#include "engine/platform/platform.h"
#include "framework/core/time_manager.h"
#include "framework/save_data/save_data_file.h"
#include "framework/save_data/save_data_writer.h"
#include "schema/master_data/sp_action.pb.h"
#include "tests/app/game_fixture.h"

namespace App {
namespace {

namespace Save = AppSaveDataUtility;

class RunningGame : public GameTest {
protected:
    static constexpr int TEXT_RESTORED = 5700, TEXT_LOST = 940001, TEXT_FULL = 940002, TEXT_FAILED = 940005,
                         TEXT_DISK_FAILED_TO_READ = 940008;

    void SetUp() override { Settle(); }

    template <class Record>
    static Fwk::SaveDataFileOf<Record> FileOf() {
        return {AppSaveData::DIR_NAME, Record::KEY};
    }

    // Compares whole texts in the language now loaded, so a label with anything added round the
    // text does not match. Labels in an inactive hierarchy do not count.
    static bool Shows(int textId) {
        return std::ranges::any_of(GameObject::FindComponents<Label>(), [&](const Ref<Label>& label) {
            return label->gameObject()->activeInHierarchy() && label->text() == GetText(textId);
        });
    }

    // Waits for the window, gives it a second to open before looking and tapping, then another to
    // close. A failed ASSERT leaves only this helper, so the calling test still goes on.
    static void Acknowledge(int textId) {
        ASSERT_TRUE(StepUntil([] { return bool(GameObject::Find("UIWindowHomeYesNoPopup")); }));
        StepSeconds(1);
        EXPECT_TRUE(Shows(textId)) << textId;
        TapOn("UIWindowHomeYesNoPopup/Window/Buttons/Ok");
        StepSeconds(1);
    }
};

TEST_F(RunningGame, ARestoredRecordIsToldOnce) {
    Save::SetToken(77);
    // What a tick saved is written at its end, so the step has to come before the flush for 77 to
    // be in the files.
    Step();
    AppSaveData::FlushToDisk();
    // Only the primary file is spoilt; the second one still holds 77 and is what the record is
    // restored from.
    Files::Replace(FileOf<SaveRecords::Item>().filepath(), "damaged");
    Relaunch();
    Acknowledge(TEXT_RESTORED);
    WaitFor("Title");
    // This start must reach the title with no window acknowledged, which shows that the restored
    // record was put right on disk the first time.
    Relaunch();
    WaitFor("Title");
    EXPECT_EQ(Save::GetToken(), 77);
}

TEST_F(RunningGame, ASaveFileThatCannotBeReadIsToldByNameAndNeverSavedOver) {
    Save::SetToken(77);
    Step();
    AppSaveData::FlushToDisk();
    const std::string paths[] = {FileOf<SaveRecords::Item>().filepath(), FileOf<SaveRecords::Item>().filepath2()};
    const std::string bytes[] = {Files::Read(paths[0]).bytes, Files::Read(paths[1]).bytes};
    // Both copies fail to read, so neither can stand in for the other. Their bytes were taken
    // beforehand to compare with later.
    Files::InjectFailure([&paths](Files::Step step, const Files::Path& path) {
        return step == Files::Step::Read && std::ranges::find(paths, path.string()) != std::end(paths);
    });
    Relaunch();
    ASSERT_TRUE(StepUntil([] { return bool(GameObject::Find("UIWindowHomeYesNoPopup")); }));
    StepSeconds(1);
    // Searches for the path and the reason inside a longer text, so Shows, which wants the whole
    // text, would not do here.
    EXPECT_TRUE(std::ranges::any_of(GameObject::FindComponents<Label>(), [&](const Ref<Label>& label) {
        return label->text().find(fmt::format("{} ({})", paths[1], GetText(TEXT_DISK_FAILED_TO_READ))) !=
               std::string::npos;
    })) << "which file, and why";
    TapOn("UIWindowHomeYesNoPopup/Window/Buttons/Ok");
    WaitFor("Title");
    EXPECT_FALSE(Shows(TEXT_LOST));
    // The failure is still in force. A new value, a flush and a move to the background each give
    // the game a chance to save over the files it could not read.
    Save::SetToken(5);
    Step();
    AppSaveData::FlushToDisk();
    Platform::SetInBackground(true);
    // Lifted before the comparison, which reads the very files whose reads were made to fail.
    Files::InjectFailure({});
    for (size_t i = 0; i < std::size(paths); ++i) EXPECT_EQ(Files::Read(paths[i]).bytes, bytes[i]) << paths[i];
    EXPECT_FALSE(std::filesystem::exists(paths[0] + ".damaged"));

    // With the files readable again, the old 77 comes back and the 5 set in between is gone.
    Relaunch();
    WaitFor("Title");
    EXPECT_EQ(Save::GetToken(), 77);
}

TEST_F(RunningGame, ALossThatTookTheLanguageIsToldInTheDevicesOwn) {
    AppSaveData::FlushToDisk();
    for (const auto& file : std::filesystem::directory_iterator(userFolder() / AppSaveData::DIR_NAME)) {
        // Ten bytes are too few for a whole record, and primaries and backups are cut alike, so
        // the saved language is lost with the rest.
        std::filesystem::resize_file(file, 10);
    }
    Relaunch("de_DE");
    ASSERT_TRUE(StepUntil([] { return bool(GameObject::Find("UIWindowHomeYesNoPopup")); }));
    // The language is already German while the window is up; Acknowledge then looks for the German
    // text.
    EXPECT_EQ(Save::GetLanguageId(), ToInt(LanguageCodeAlias::Id::DEU));
    Acknowledge(TEXT_LOST);
    WaitFor("Title");
}

TEST_F(RunningGame, ASaveThatFailsInPlayIsToldWithoutStoppingIt) {
    // Gets earlier writes out of the way, so that the failure meets only the token's save.
    AppSaveData::FlushToDisk();
    Files::InjectFailure([](Files::Step step, const Files::Path&) { return step == Files::Step::Write; });
    Save::SetToken(77);
    Step();
    // The writer's thread may be slow to run on a busy machine; what is tested is what the game does once it has.
    Fwk::SaveDataWriter::instance().Drain();
    Files::InjectFailure({});
    EXPECT_TRUE(StepUntil([] { return Shows(TEXT_FAILED); }, 1));
    EXPECT_FALSE(Shows(TEXT_FULL)) << "a failing disk is no full disk";
    // The message has to go away by itself, as nothing taps it.
    EXPECT_TRUE(StepUntil([] { return !Shows(TEXT_FAILED); }));
}

TEST_F(RunningGame, TheLastingWindowsFollowAChangeOfLanguage) {
    // Both windows are up before the language changes, so their labels have to be changed in
    // place.
    UI::Error::ErrorWindowOrganizer::instance().Open({.status = 503});
    CommonUIOrganizer::instance().SetActiveLoading(true);
    Settle();
    const auto words = [] { return std::array{TextOf("RetryButton/Label"), TextOf("UICommonLoading/Plate/Label")}; };
    const std::array english = words();

    Save::SetLanguageId(ToInt(LanguageCodeAlias::Id::FRA));
    // The order matters: the language is chosen, then its texts are loaded, and only then can the
    // labels take them.
    Run(MasterDataManager::instance().SetupText());
    TextSetting::LocalizeAll();
    const std::array french = words();
    // Being different from the English is not enough, since an empty label would be different too.
    for (size_t i = 0; i < french.size(); ++i) EXPECT_THAT(french[i], testing::Not(testing::AnyOf("", english[i])));

    Relaunch();
    WaitFor("Title");
    CommonUIOrganizer::instance().SetActiveLoading(true);
    Settle();
    EXPECT_EQ(TextOf("UICommonLoading/Plate/Label"), french.back()) << "it is first shown before there are texts";
}

TEST_F(RunningGame, GoingToTheBackgroundSavesBeforeItIsAnnounced) {
    // The value is set straight in the record with no step or flush after it, so it is the move to
    // the background that has to write it.
    AppSaveData::item().token = 77;
    // Reads the file and not the record in memory: "true 77" can only come out if the write was
    // over before the handler ran.
    AppManager::instance().onApplicationPause += Unowned([&](bool paused) {
        auto file = FileOf<SaveRecords::Item>();
        file.Load();
        m_Calls.push_back(fmt::format("{} {}", paused, file.record.token));
    });
    for (const bool inBackground : {true, false}) Platform::SetInBackground(inBackground);
    EXPECT_THAT(m_Calls, testing::ElementsAre("true 77", "false 77"));
}

TEST_F(RunningGame, APauseHoldsTimeAndTheChosenSoundsAndDoesNotNest) {
    CRISoundManager::instance().LoadCueSheet("se_ath10n");
    for (const bool holdsEffects : {true, false}) {
        const AudioHandlePtr bell = CRISoundManager::instance().Play(SeAlias::Id::SE_ATH10N_TRACKRACE_GOAL);
        AppManager::instance().Pause(AppManager::PauseOption{.targetSe = holdsEffects});
        // The second pause, with default options, must neither change the choice made by the first
        // nor need a second Resume.
        AppManager::instance().Pause();
        StepSeconds(4);
        EXPECT_EQ(Fwk::TimeManager::delta(), 0);
        // The bell lasts less than four seconds: held, it still counts as playing after that time;
        // not held, it has run out. After the resume, four seconds are enough for it to end either
        // way.
        EXPECT_EQ(bell->isPlaying(), holdsEffects);

        AppManager::instance().Resume();
        StepSeconds(4);
        EXPECT_GT(Fwk::TimeManager::delta(), 0);
        EXPECT_FALSE(bell->isPlaying());
    }
}

TEST_F(RunningGame, APrefabLoaderKeepsItsQualitysTemplateForAsLongAsItLives) {
    for (const char* name : {"Plain", "Middling", "Fine"}) {
        const auto prop = std::make_shared<Template>();
        prop->root = Value::ParseJson(fmt::format(R"({{"name": "{}"}})", name));
        Assets::Provide(name, prop);
    }
    // The loader's names stand in order of quality level, so the level is the index; at() throws
    // if it is outside 0 to 2.
    const char* expected =
        std::array{"Plain", "Middling", "Fine"}.at(ToInt(UserSettings::SharedInstance().graphicsQualityLevel()));
    // Five ticks are enough for the instance to appear. With none, the loader dies straight after
    // it was built, and the five ticks that follow must not bring up a late instance.
    for (const int lifeTicks : {5, 0}) {
        const auto loader =
            Build(R"({"components": [{"type": "PrefabLoader", "m_PrefabNames": ["Plain", "Middling", "Fine"]}]})");
        Step(lifeTicks);
        EXPECT_EQ(bool(GameObject::Find(expected)), lifeTicks > 0);
        DestroyImmediate(loader);
        Step(5);
        EXPECT_FALSE(GameObject::Find(expected));
    }
}

TEST_F(RunningGame, ASpecialActionIsMarkedNewWhileOneCanBePaidFor) {
    Save::SetPlayableBossCharacterIds(SportsAlias::Id::Ath10n, true);
    const auto isMarked = [](int tp, int materials) {
        Save::SetToken(tp);
        // Sets the six materials alike, so the result does not depend on which of them the price
        // asks for.
        for (int type = 1; type <= 6; ++type) Save::SetMaterialCount(type, materials);
        return NotificationOrganizer::instance().IsCollectionTopSpActionsNew();
    };
    const int price = NotificationOrganizer::GetCostTp(0);
    // The token is tried at the price and one below it, then the materials at none: lacking either
    // is enough to take the mark away.
    EXPECT_TRUE(isMarked(price, 99));
    EXPECT_FALSE(isMarked(price - 1, 99));
    EXPECT_FALSE(isMarked(price, 0));

    // Once unlocked, nothing is left to buy, so even 9999 tokens and 99 of each material give no
    // mark.
    for (const auto& action : MasterDataManager::instance().spAction().records()) Save::SetUnlockSpAction(action.id());
    EXPECT_FALSE(isMarked(9999, 99));
    EXPECT_GT(NotificationOrganizer::instance().collectionTopSpActionCount(), 0);
}

}  // namespace
}  // namespace App
