#include "engine/platform/files.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/preferences.h"

namespace Engine {
namespace {

using Files::Step;

TEST(Files, AReplacementThatFailsAtAnyStepThrowsAndLeavesTheOldFileAlone) {
    const Files::TempFolder folder;
    const Files::Path file = folder.path() / "saves/record";
    Files::Replace(file, "old");
    for (const Step failing : {Step::Create, Step::Write, Step::Sync, Step::Rename}) {
        Files::InjectFailure([failing](Step step, const Files::Path&) { return step == failing; });
        EXPECT_THROW(Files::Replace(file, "new"), std::system_error);
        EXPECT_EQ(Files::Read(file).bytes, "old");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
    }
    Files::InjectFailure({});
    Files::Replace(file, "new");
    EXPECT_EQ(Files::Read(file).bytes, "new");
}

TEST(Files, MissingAndUnreadableAreDifferentAnswers) {
    const Files::TempFolder folder;
    EXPECT_EQ(Files::Read(folder.path() / "absent").status, Files::ReadResult::Status::Missing);
    EXPECT_EQ(Files::Read(folder.path()).status, Files::ReadResult::Status::Unreadable);
}

TEST(Files, TheUserFolderLosesWhatAKilledReplaceLeftAndKeepsTheRest) {
    const Files::TempFolder folder;
    Files::Replace(folder.path() / "saves/UserInfo", "sound");
    Files::Replace(folder.path() / "saves/UserInfo.tmp", "half");
    Files::Replace(folder.path() / "preferences.json.tmp", "half");
    Files::SetUserFolder(folder.path());
    EXPECT_EQ(Files::Read(folder.path() / "saves/UserInfo").bytes, "sound");
    EXPECT_EQ(Files::Read(folder.path() / "saves/UserInfo.tmp").status, Files::ReadResult::Status::Missing);
    EXPECT_EQ(Files::Read(folder.path() / "preferences.json.tmp").status, Files::ReadResult::Status::Missing);
}

// Run in a forked process, before the other tests (as death tests are), so that no user folder has been set and no
// fallback folder made yet. Forked without a new start of the program, which an emulator could not make.
TEST(FilesDeathTest, SettingTheUserFolderLeavesNoTemporaryFolderBehind) {
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            const Files::TempFolder temporaries;
            const Files::TempFolder user;
            setenv("TMPDIR", temporaries.path().c_str(), 1);
            Files::SetUserFolder(user.path());
            const long left = std::distance(std::filesystem::directory_iterator(temporaries.path()), {});
            std::filesystem::remove_all(temporaries.path());
            std::filesystem::remove_all(user.path());
            std::_Exit(int(left));
        },
        testing::ExitedWithCode(0), "");
}

TEST(Files, AReplacementSetsAsideAFolderInTheFilesPlaceAndAFileInItsFoldersPlace) {
    const Files::TempFolder folder;
    Files::SetUserFolder(folder.path());
    const Files::Path file = folder.path() / "saves/record";
    Files::Replace(file / "inside", "kept");
    Files::Replace(file, "new");
    EXPECT_EQ(Files::Read(file).bytes, "new");
    EXPECT_EQ(Files::Read(file.string() + ".damaged/inside").bytes, "kept");

    std::filesystem::remove_all(file.parent_path());
    Files::Replace(file.parent_path(), "a file where a folder belongs");
    Files::Replace(file, "newer");
    EXPECT_EQ(Files::Read(file).bytes, "newer");
    EXPECT_EQ(Files::Read(folder.path() / "saves.damaged").bytes, "a file where a folder belongs");
}

TEST(Preferences, KeepWhatWasSavedAndSurviveADamagedFile) {
    const Files::TempFolder folder;
    Files::SetUserFolder(folder.path());
    Preferences::SetInt("quality", 2);
    Preferences::SetFloat("volume", 0.7f);
    Preferences::Save();
    Preferences::SetInt("unsaved", 1);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("quality"), 2);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.7f);
    EXPECT_EQ(Preferences::GetString("quality", "fallback"), "fallback");
    EXPECT_FALSE(Preferences::HasKey("unsaved"));

    Files::Replace(folder.path() / "preferences.json", "{\"quality\": ");
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("quality", -1), -1);
}

}  // namespace
}  // namespace Engine
