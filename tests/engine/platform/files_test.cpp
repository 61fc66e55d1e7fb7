/*
 * Checks how files are replaced, read, set aside and removed, how the user folder is held through
 * a locked file in it, and how preferences behave on top of that. Most tests work in a temporary
 * folder, plant something awkward at a name the code is about to use, and then look at what stands
 * there without following links. Injected failures and the chosen user folder are state of the
 * whole process: an injection stays until it is emptied, so each test clears its own before it
 * ends, and tests that depend on the hold set their own folder first.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/platform/preferences.h"
#include "tests/support/lock_mishaps.h"

namespace Engine {
namespace {

using Files::Step;

TEST(Files, AReplacementThatFailsAtAnyStepThrowsAndLeavesTheOldFileAlone) {
    const Files::TempFolder folder;
    const Files::Path file = folder.path() / "saves/record";
    Files::Replace(file, "old");
    for (const Step failing : {Step::Create, Step::Write, Step::Sync, Step::Rename}) {
        // Each injection takes the place of the one before. It fails only the named step, so the
        // Read below still works while it is in force.
        Files::InjectFailure([failing](Step step, const Files::Path&) { return step == failing; });
        EXPECT_THROW(Files::Replace(file, "new"), std::system_error);
        EXPECT_EQ(Files::Read(file).bytes, "old");
        // One entry means that only the record itself is left: the failed attempt took its
        // temporary away again.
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
    // No error number is given here, and the failure then shows as io_error. The file exists and
    // has content, so answering Missing would make a caller take it for a fresh start.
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
    // Both names belong to the file: the temporary used now and the plain ".tmp" of earlier
    // builds. The others differ by file name or by folder, and have to survive.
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
    // Checked before anything is cleared for a single file, so that setting the user folder is
    // shown to sweep away nothing by itself.
    for (const Files::Path& path : others) EXPECT_EQ(Files::Read(path).bytes, "the player's") << path;
    Files::RemoveStaleTemporaries(file);
    Files::RemoveStaleTemporaries(linked);
    EXPECT_EQ(Files::Read(file).bytes, "sound");
    for (const Files::Path& path : stale) EXPECT_EQ(Files::Read(path).status, Files::ReadResult::Status::Missing);
    for (const Files::Path& path : others) EXPECT_EQ(Files::Read(path).bytes, "the player's") << path;
    // symlink_status looks at the link and not at its target. The target still exists, so a plain
    // exists would say true as long as the link stood.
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
    // Each round puts the outside file and the record back as they were, so no case leans on what
    // the one before it left.
    for (const auto& [what, plant] : standing) {
        SCOPED_TRACE(what);
        Files::Replace(outside, "the player's");
        Files::Replace(file, "old");
        // Planted only after the old record is written, since that write goes through the same
        // temporary name and would have cleared the obstacle away.
        plant(Files::TemporaryOf(file));
        Files::Replace(file, "new");
        EXPECT_EQ(Files::Read(file).bytes, "new");
        // Had a planted link been written through and then renamed into place, reading the record
        // would still give "new". Only the kind of the entry tells the difference.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
        EXPECT_EQ(Files::Read(outside).bytes, "the player's");
        // Opening the dangling link for writing would have created its target, so nothing may
        // stand at that name.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(nowhere)));
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(Files::TemporaryOf(file))));
    }
    // A folder at the temporary's name is moved aside with its content and not deleted, unlike the
    // links and the longer file.
    EXPECT_EQ(Files::Read(Files::TemporaryOf(file).string() + ".damaged/inside").bytes, "kept");
}

// Run in a forked process, before the other tests (as death tests are), so that no user folder has been set and no
// fallback folder made yet. Forked without a new start of the program, which an emulator could not make.
TEST(FilesDeathTest, SettingTheUserFolderLeavesNoTemporaryFolderBehind) {
    GTEST_FLAG_SET(death_test_style, "fast");
    // The exit code is the number of entries left in the folder that TMPDIR names, so 0 means
    // none. TMPDIR is changed after both folders are made and only in the forked child, which
    // leaves the parent's environment alone. _Exit runs no destructors, so the child removes its
    // folders by hand.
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
    // Writing a file below the record's name turns that name into a folder, which the next write
    // has to move out of its way.
    Files::Replace(file / "inside", "kept");
    Files::Replace(file, "new");
    EXPECT_EQ(Files::Read(file).bytes, "new");
    EXPECT_EQ(Files::Read(file.string() + ".damaged/inside").bytes, "kept");

    // Clears the first half away, the set-aside folder included, so that a plain file can take the
    // place of "saves" itself. The write below then has to move a parent, not the file's own name.
    std::filesystem::remove_all(file.parent_path());
    Files::Replace(file.parent_path(), "a file where a folder belongs");
    Files::Replace(file, "newer");
    EXPECT_EQ(Files::Read(file).bytes, "newer");
    EXPECT_EQ(Files::Read(folder.path() / "saves.damaged").bytes, "a file where a folder belongs");
}

/// Whether some process holds the folder by the lock file at its name, as a second game would find it.
bool IsHeldAtItsName(const Files::Path& folder) {
    // A lock made by flock belongs to the open file, not to the process, so this second opening
    // collides even with a lock held by the test's own process. Without O_NONBLOCK, opening a pipe
    // for reading would hang until someone wrote to it.
    const int file = open((folder / ".kelvaro-lock").c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return false;
    // Only EWOULDBLOCK counts as held, not some other failure of flock. If the lock is obtained
    // instead, closing the file gives it up again.
    const bool isHeld = flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(file);
    return isHeld;
}

/// What else may come to stand at the name of the lock file.
void PlantSocket(const Files::Path& at) {
    // The path starts out as zeros and at most its size less one is copied, so it stays
    // terminated. A longer path is cut short.
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    at.string().copy(address.sun_path, sizeof address.sun_path - 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << at;
    // Closing does not remove the name that bind made, so the socket file goes on standing in the
    // way.
    close(socket);
}

// Two tests use these: one plants them before the folder is first taken, the other while it is
// held. The link leads to a file that does not exist yet in a folder beside the user folder, so
// creating a lock through it would leave a trace there.
const std::pair<const char*, void (*)(const Files::Path&)> STANDING_AT_THE_LOCK[] = {
    {"a link",
     [](const Files::Path& at) { std::filesystem::create_symlink(at.parent_path() / "../outside/held", at); }},
    {"a folder", [](const Files::Path& at) { Files::Replace(at / "inside", "kept"); }},
    {"a pipe", [](const Files::Path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
    {"a socket", PlantSocket},
};

TEST(Files, TheUserFolderIsHeldByAFileOfItsOwnWhateverStandsAtItsName) {
    for (const auto& [what, plant] : STANDING_AT_THE_LOCK) {
        SCOPED_TRACE(what);
        const Files::TempFolder folder;
        const Files::Path user = folder.path() / "user", lock = user / ".kelvaro-lock";
        // Has to exist for the emptiness check to mean anything: without it, nothing could be
        // created through the link in any case.
        std::filesystem::create_directories(folder.path() / "outside");
        std::filesystem::create_directories(user);
        plant(lock);
        Files::SetUserFolder(user);
        EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "outside"));
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(lock)));
        EXPECT_TRUE(IsHeldAtItsName(user));
        // Nothing of the player's is lost: what is no link is kept beside.
        EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(lock.string() + ".damaged")),
                  std::string_view(what) != "a link");
    }
}

TEST(Files, AWriteTakesTheFolderBackWhereItsLockFileWentOrWasReplaced) {
    for (const auto& [what, befall] : Testing::LOCK_MISHAPS) {
        SCOPED_TRACE(what);
        const Files::TempFolder folder;
        const Files::Path user = folder.path() / "user";
        Files::SetUserFolder(user);
        befall(user);
        // Makes sure that the mishap really left the name unheld, since otherwise the check after
        // the write would prove nothing.
        ASSERT_FALSE(IsHeldAtItsName(user));
        Files::Replace(user / "saves/record", "saved");
        EXPECT_TRUE(IsHeldAtItsName(user));
        EXPECT_EQ(Files::Read(user / "saves/record").bytes, "saved");
    }
    for (const auto& [what, plant] : STANDING_AT_THE_LOCK) {
        SCOPED_TRACE(what);
        const Files::TempFolder folder;
        const Files::Path user = folder.path() / "user";
        std::filesystem::create_directories(folder.path() / "outside");
        Files::SetUserFolder(user);
        // Removing the name does not release the lock on the file that is still open, but a second
        // game looking at the name would no longer meet it.
        std::filesystem::remove(user / ".kelvaro-lock");
        plant(user / ".kelvaro-lock");
        // There is nothing to delete here, and yet the call takes the folder back: the hold is
        // renewed even where the change itself comes to nothing.
        Files::Remove(user / "nothing");
        EXPECT_TRUE(IsHeldAtItsName(user));
        EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "outside"));
    }
}

TEST(Files, AFolderThatAnotherGameTookIsNeverChangedAgain) {
    const Files::TempFolder folder;
    const Files::Path user = folder.path() / "user", record = user / "saves/record";
    Files::SetUserFolder(user);
    Files::Replace(record, "mine");
    // Another game starts on the folder once its lock file is gone, and is halfway through a write.
    std::filesystem::remove(user / ".kelvaro-lock");
    // The name is free, so this makes a new file, and its lock does not collide with the one on
    // the removed file. A second open file in the same process is enough to play the other game.
    const int other = open((user / ".kelvaro-lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    // Written directly, because a write through Files would take the folder back before the other
    // game could be seen to have it.
    std::ofstream(Files::TemporaryOf(record)) << "the other's, half written";
    const auto before = Files::Read(record).bytes;
    const std::string refusal =
        "the game is already playing on the user folder " + std::filesystem::canonical(user).string();
    // The order matters, as closing the file in the second round frees the lock for good. The
    // refusals must go on even then, when the lock could be had, because the other game may have
    // changed the files in the meantime.
    for (const bool hasTheOtherEnded : {false, true}) {
        SCOPED_TRACE(hasTheOtherEnded ? "after the other game" : "while the other game plays");
        if (hasTheOtherEnded) close(other);
        try {
            Files::Replace(record, "mine again");
            ADD_FAILURE() << "written";
        } catch (const Files::HeldElsewhere& error) {
            EXPECT_EQ(error.what(), refusal);
        }
        EXPECT_THROW(Files::Remove(record), Files::HeldElsewhere);
        EXPECT_THROW(Files::SetAside(record), Files::HeldElsewhere);
        // Unlike the three calls above it does not throw, but it has to leave the other game's
        // temporary alone all the same.
        Files::RemoveStaleTemporaries(record);
        EXPECT_EQ(Files::Read(record).bytes, before);
        EXPECT_EQ(Files::Read(Files::TemporaryOf(record)).bytes, "the other's, half written");
    }
    Files::Replace(folder.path() / "outside", "a file elsewhere is no change to the folder");
}

TEST(Files, ADiskWithoutRoomOrLocksIsPlayedUnheldAndHeldAsSoonAsItCan) {
    const std::tuple<const char*, Step, int> troubles[] = {
        {"no room for a file", Step::Create, ENOSPC},
        {"over the quota", Step::Create, EDQUOT},
        {"no lock service", Step::Lock, ENOLCK},
        {"a file system that refuses flock", Step::Lock, EOPNOTSUPP},
        {"a file system without flock", Step::Lock, ENOSYS},
    };
    for (const auto& [what, failing, error] : troubles) {
        SCOPED_TRACE(what);
        const Files::TempFolder folder;
        // In force before the folder is set, so that the first attempt to hold it already meets
        // the trouble.
        Files::InjectFailure([failing](Step step, const Files::Path&) { return step == failing; }, error);
        testing::internal::CaptureStderr();
        Files::SetUserFolder(folder.path());
        const bool isFull = failing == Step::Create;
        // With Create failing, no file can be written at all, so an unheld save is tried only in
        // the three cases where locking is what fails.
        if (!isFull) Files::Replace(folder.path() / "record", "saved unheld");
        Files::InjectFailure({});
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(IsHeldAtItsName(folder.path()));
        if (isFull) {
            // A full disk is passed over in silence here. The lock troubles print a single line,
            // although both setting the folder and the save ran into them.
            EXPECT_EQ(said, "");
        } else {
            // Said once a run, at the start, and not at each write.
            EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
            EXPECT_NE(said.find(folder.path().string() + " cannot be held"), std::string::npos) << said;
            EXPECT_EQ(Files::Read(folder.path() / "record").bytes, "saved unheld");
        }
        // The failure is gone by now, so an ordinary write is enough to take the hold that could
        // not be had at the start, without setting the folder again.
        Files::Replace(folder.path() / "record", "saved held");
        EXPECT_TRUE(IsHeldAtItsName(folder.path()));
    }
}

TEST(Files, WhatKeepsTheLockFromBeingMadeIsToldByItsName) {
    const Files::TempFolder folder;
    // The same step as for a full disk in the test before, but with an error that is not put up
    // with: ENOSPC lets the game go on unheld, EACCES throws.
    Files::InjectFailure([](Step step, const Files::Path&) { return step == Step::Create; }, EACCES);
    try {
        Files::SetUserFolder(folder.path());
        ADD_FAILURE() << "held";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), std::errc::permission_denied);
        EXPECT_NE(std::string_view(error.what()).find(".kelvaro-lock"), std::string::npos) << error.what();
    }
    Files::InjectFailure({});
}

TEST(Preferences, KeepWhatWasSavedAndSurviveADamagedFile) {
    const Files::TempFolder folder;
    Files::SetUserFolder(folder.path());
    Preferences::SetInt("quality", 2);
    Preferences::SetFloat("volume", 0.7f);
    Preferences::Save();
    // Set after the save, so it exists only in memory and Reload has to drop it.
    Preferences::SetInt("unsaved", 1);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("quality"), 2);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.7f);
    // The key exists but holds a number, and asking for text gives the fallback, not the number
    // turned into text.
    EXPECT_EQ(Preferences::GetString("quality", "fallback"), "fallback");
    EXPECT_FALSE(Preferences::HasKey("unsaved"));

    // JSON cut off in the middle of a value. Reading it must not throw, and the earlier 2 must not
    // linger, which is why the default asked for below is -1.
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
    // Injected after Reload and still met by GetInt, which shows that the file is read at the
    // first question and not by Reload itself.
    Files::InjectFailure([](Step step, const Files::Path&) { return step == Step::Read; });
    EXPECT_EQ(Preferences::GetInt("quality", -1), -1);
    Files::InjectFailure({});
    EXPECT_FALSE(Preferences::TakeWasDamaged());
    ASSERT_TRUE(Preferences::unreadable());
    EXPECT_EQ(Preferences::unreadable()->path, file);
    Preferences::SetInt("quality", 1);
    // Reading works again by now, but the last attempt failed, so the save is held back: memory
    // says 1 and the file keeps its 2. Writing here would replace settings that were never seen.
    Preferences::Save();
    EXPECT_EQ(Files::Read(file).bytes, R"({"quality": 2})");
    // Has the file read anew, which drops the unsaved 1, brings back the 2 and ends the unreadable
    // state.
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("quality"), 2);
    EXPECT_FALSE(Preferences::unreadable());
}

}  // namespace
}  // namespace Engine
