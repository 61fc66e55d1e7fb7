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
    const Files::Path file = folder.path() / "record";
    Files::Replace(file, "there");
    EXPECT_EQ(Files::Read(folder.path() / "absent").status, Files::ReadResult::Status::Missing);
    EXPECT_EQ(Files::Read(folder.path()).status, Files::ReadResult::Status::Missing) << "a folder is no file";
    Files::InjectFailure([](Step step, const Files::Path&) { return step == Step::Read; });
    const Files::ReadResult unreadable = Files::Read(file);
    Files::InjectFailure({});
    EXPECT_EQ(unreadable.status, Files::ReadResult::Status::Unreadable);
    EXPECT_EQ(unreadable.error, std::errc::io_error);
}

TEST(Files, AFileLosesWhatAKilledReplaceLeftBesideItAndNothingElse) {
    const Files::TempFolder folder;
    const Files::Path file = folder.path() / "saves/UserInfo";
    Files::Replace(file, "sound");
    const Files::Path stale[] = {Files::TemporaryOf(file), file.string() + ".tmp"};
    const Files::Path others[] = {folder.path() / "saves/Other.tmp", Files::TemporaryOf(folder.path() / "saves/Other"),
                                  folder.path() / "notes.tmp"};
    for (const Files::Path& path : stale) Files::Replace(path, "half");
    for (const Files::Path& path : others) Files::Replace(path, "the player's");
    // A link goes from the game's own name, and what it points to stays; at the name of earlier builds it stays.
    const Files::Path linked = folder.path() / "saves/Linked";
    Files::Replace(folder.path() / "precious", "the player's");
    std::filesystem::create_symlink(folder.path() / "precious", Files::TemporaryOf(linked));
    std::filesystem::create_symlink(folder.path() / "precious", linked.string() + ".tmp");
    Files::SetUserFolder(folder.path());
    for (const Files::Path& path : others) EXPECT_EQ(Files::Read(path).bytes, "the player's") << path;
    Files::RemoveStaleTemporaries(file);
    Files::RemoveStaleTemporaries(linked);
    EXPECT_EQ(Files::Read(file).bytes, "sound");
    for (const Files::Path& path : stale) EXPECT_EQ(Files::Read(path).status, Files::ReadResult::Status::Missing);
    for (const Files::Path& path : others) EXPECT_EQ(Files::Read(path).bytes, "the player's") << path;
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(Files::TemporaryOf(linked))));
    EXPECT_TRUE(std::filesystem::is_symlink(linked.string() + ".tmp"));
    EXPECT_EQ(Files::Read(folder.path() / "precious").bytes, "the player's");
}

TEST(Files, AReplacementMakesItsTemporaryAfreshAndWritesNothingThroughALink) {
    const Files::TempFolder folder;
    const Files::Path outside = folder.path() / "precious";
    const Files::Path nowhere = folder.path() / "nowhere";
    const Files::Path file = folder.path() / "user/saves/record";
    Files::SetUserFolder(folder.path() / "user");
    const std::pair<const char*, std::function<void(const Files::Path&)>> standing[] = {
        {"a link to a file outside", [&](const Files::Path& at) { std::filesystem::create_symlink(outside, at); }},
        {"a link to nothing", [&](const Files::Path& at) { std::filesystem::create_symlink(nowhere, at); }},
        {"a longer file", [](const Files::Path& at) { Files::Replace(at, "a longer file left by a kill"); }},
        {"a folder", [](const Files::Path& at) { Files::Replace(at / "inside", "kept"); }},
    };
    for (const auto& [what, plant] : standing) {
        SCOPED_TRACE(what);
        Files::Replace(outside, "the player's");
        Files::Replace(file, "old");
        plant(Files::TemporaryOf(file));
        Files::Replace(file, "new");
        EXPECT_EQ(Files::Read(file).bytes, "new");
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
        EXPECT_EQ(Files::Read(outside).bytes, "the player's");
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(nowhere)));
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(Files::TemporaryOf(file))));
    }
    EXPECT_EQ(Files::Read(Files::TemporaryOf(file).string() + ".damaged/inside").bytes, "kept");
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

TEST(Files, TheUserFolderIsHeldByAFileOfItsOwnAndNeverThroughALinkAtItsName) {
    const Files::TempFolder folder, outside;
    const Files::Path lock = folder.path() / ".kelvaro-lock";
    std::filesystem::create_symlink(outside.path() / "held", lock);
    Files::SetUserFolder(folder.path());
    EXPECT_TRUE(std::filesystem::is_empty(outside.path()));
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(lock)));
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

TEST(Preferences, AFileThatCannotBeReadIsNeitherDamagedNorSavedOver) {
    const Files::TempFolder folder;
    const Files::Path file = folder.path() / "preferences.json";
    Files::SetUserFolder(folder.path());
    Files::Replace(file, R"({"quality": 2})");
    Preferences::Reload();
    Files::InjectFailure([](Step step, const Files::Path&) { return step == Step::Read; });
    EXPECT_EQ(Preferences::GetInt("quality", -1), -1);
    Files::InjectFailure({});
    EXPECT_FALSE(Preferences::TakeWasDamaged());
    ASSERT_TRUE(Preferences::unreadable());
    EXPECT_EQ(Preferences::unreadable()->path, file);
    Preferences::SetInt("quality", 1);
    Preferences::Save();
    EXPECT_EQ(Files::Read(file).bytes, R"({"quality": 2})");
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("quality"), 2);
    EXPECT_FALSE(Preferences::unreadable());
}

}  // namespace
}  // namespace Engine
