/*
 * Exercises a record that is kept encrypted in a primary and a backup file. The helpers save, load
 * and damage those files, while a hook in Files makes chosen steps fail, so that the tests can
 * look at what a load gives and what remains on disk. Damaged files are restored or set aside, but
 * files that exist and cannot be read block writing. Saves made for later go through the shared
 * SaveDataWriter, which has to be drained before the disk or the failure callback is checked.
 */
#include "framework/save_data/save_data_file.h"

#include <fstream>

#include "engine/core/encoding.h"
#include "framework/save_data/save_data_writer.h"
#include "tests/support/engine_fixture.h"

namespace Fwk {
namespace {

// Its defaults are what a load gives when neither file yields a record, so a test can tell 0 coins
// from any number it stored.
struct Purse {
    REFLECT_RECORD(FIELDS(coins, owner))
    int coins = 0;
    std::string owner = "nobody";
};

class SaveFileTest : public Testing::EngineTest {
protected:
    using File = SaveDataFileOf<Purse>;

    static File Loaded() {
        File file("saves", "UserInfo");
        file.Load();
        return file;
    }
    /// True when no failure was announced.
    static bool Store(int coins) {
        // A fresh file object for every save, so nothing carries over from an earlier one but what
        // is on disk.
        File file("saves", "UserInfo");
        bool failed = false;
        // Save announces a failure before it returns, which lets the local flag be read straight
        // afterwards.
        file.onSaveFailed = Unowned([&](SaveFailure) { failed = true; });
        // The star lies outside ASCII, so the text encoding is tested along with the record.
        file.record = {coins, "Tavrin ★"};
        file.Save();
        return !failed;
    }
    // Writes past the Files layer, so an injected failure does not touch it. The temporary stream
    // closes at the end of the statement, and the bytes are on file before the next read.
    static void Overwrite(const std::string& path, std::string_view bytes) { std::ofstream(path) << bytes; }
    // The hook is shared by all tests and may refer to locals of the one that set it, so it must
    // be gone even when an assertion ends a test early.
    ~SaveFileTest() override { Files::InjectFailure({}); }

    // The paths are spelled out and not asked of the file object, so a change in how names are
    // formed, which would lose existing saves, makes these tests fail.
    const std::string primary = userFolder() / "saves/-1306918605";
    const std::string backup = userFolder() / "saves/816144632";
};

TEST_F(SaveFileTest, OpensslReadsTheFile) {
    Store(7);
    const std::string plain = userFolder() / "plain";
    // The flags state the format from outside: AES-128 in CBC mode, as Base64 on a single line (-a
    // -A). Key and IV go in as hex because -K and -iv expect that. What comes out is UTF-16 text,
    // decoded below.
    const std::string command =
        fmt::format("openssl enc -d -aes-128-cbc -a -A -K {} -iv {} -in '{}' -out '{}'",
                    EncodeHex(SaveDataEncryption::AesKey()), EncodeHex(SaveDataEncryption::AesIV()), primary, plain);
    // Stops here on failure, since without the decrypted file the comparisons below mean nothing.
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(DecodeUtf16Bytes(Files::Read(plain).bytes), "{\n    \"coins\": 7,\n    \"owner\": \"Tavrin ★\"\n}");
    EXPECT_TRUE(Files::Read(primary).bytes.ends_with('\n'));
    EXPECT_EQ(Files::Read(primary).bytes, Files::Read(backup).bytes);
}

TEST_F(SaveFileTest, FailureAtAnyStepIsAnnouncedAndLeavesTheOldOrTheNewRecord) {
    // Moves the failure one step further on every pass until a save gets through. A save of 9
    // steps would fail for 0 to 8 and succeed at 9.
    int failingStep = 0;
    for (bool saved = false; !saved; ++failingStep) {
        // Puts the old record back without a failure. If 2 coins were still on disk from the last
        // pass, the next save could find nothing to change and skip the steps under test.
        Store(1);
        int step = 0;
        // Reads are sorted out before the counter moves, so step numbers count just the steps that
        // change the disk.
        Files::InjectFailure(
            [&](Files::Step kind, const Files::Path&) { return kind != Files::Step::Read && step++ == failingStep; });
        saved = Store(2);
        Files::InjectFailure({});
        // The counter passes failingStep exactly when the failing step was reached, so the save
        // must report success if and only if no failure was injected.
        EXPECT_EQ(saved, step <= failingStep);
        EXPECT_THAT(Loaded().record.coins, testing::AnyOf(1, 2)) << "step " << failingStep;
        // The load before this one may have had to restore the primary from the backup; a second
        // load must then find nothing left to repair.
        EXPECT_TRUE(Loaded().IsLoadSucess());
    }
    // The loop counts once more after the pass that succeeds, so more than 8 means that a save has
    // at least 8 steps. It guards against a hook that is no longer called, which would end the
    // loop at once.
    EXPECT_GT(failingStep, 8);

    // The loop ended with 2 coins stored, so saving 2 again must succeed although any writing step
    // would now fail.
    Files::InjectFailure([](Files::Step kind, const Files::Path&) { return kind != Files::Step::Read; });
    EXPECT_TRUE(Store(2)) << "an unchanged record is not written";
}

TEST_F(SaveFileTest, EitherFileMayBeDamaged) {
    Store(5);
    const std::string sound = Files::Read(primary).bytes;
    std::string garbled = sound;
    // Replaces four characters by four others of the Base64 alphabet, so neither length nor
    // alphabet gives the damage away.
    garbled.replace(30, 4, "AAAA");
    // No value stands for a missing file, and the next three for an empty, a cut off and a garbled
    // one. The last two decrypt well but hold no proper record; the 9 coins would show if a record
    // were taken over in part.
    const std::optional<std::string> damages[] = {
        std::nullopt,
        "",
        sound.substr(0, 64),
        garbled,
        SaveDataEncryption::Encrypt("null"),
        SaveDataEncryption::Encrypt(R"({"coins": 9, "owner": 3})"),
    };
    for (const auto& damage : damages) {
        for (const std::string& path : {primary, backup}) {
            // Makes both files sound again, so that only one of them is damaged at a time.
            Store(5);
            damage ? Overwrite(path, *damage) : Files::Remove(path);
            File file = Loaded();
            EXPECT_EQ(file.record.coins, 5);
            // Reports success only if the primary could be used itself; with the primary damaged,
            // the coins come from the backup.
            EXPECT_EQ(file.IsLoadSucess(), path == backup);
            EXPECT_FALSE(file.TakeWasLost());
            // Holds for either path: a damaged backup has been written anew by the load.
            EXPECT_EQ(Files::Read(backup).bytes, sound);
        }
    }
}

TEST_F(SaveFileTest, NoSingleWrongCharacterChangesTheRecord) {
    File file("saves", "UserInfo");
    file.record = {5, "A name that fills whole blocks"};
    file.Save();
    const std::string sound = Files::Read(primary).bytes;
    // Goes through every character, the final newline included. In CBC mode a changed character
    // may still decrypt to some text, so a load has to notice the change and turn to the backup,
    // which stays sound throughout.
    for (size_t at = 0; at < sound.size(); ++at) {
        std::string garbled = sound;
        // Picks B where an A already stands, so the character really changes each time.
        garbled[at] = sound[at] == 'A' ? 'B' : 'A';
        Overwrite(primary, garbled);
        EXPECT_EQ(ToJson(Loaded().record), ToJson(file.record)) << "at " << at;
    }
}

TEST_F(SaveFileTest, TwoDamagedFilesAreSetAsideAndLeaveNoValuesBehind) {
    EXPECT_FALSE(Loaded().TakeWasLost()) << "a first start loses nothing";
    // Decrypts and parses, but the owner has the wrong type. Its 9 coins must not stay in the
    // record, which falls back to 0.
    Overwrite(primary, SaveDataEncryption::Encrypt(R"({"coins": 9, "owner": 3})"));
    Overwrite(backup, "scribble");
    File file = Loaded();
    EXPECT_EQ(file.record.coins, 0);
    EXPECT_TRUE(file.TakeWasLost());
    EXPECT_EQ(Files::Read(backup + ".damaged").bytes, "scribble");
    // The first load moved the damaged files out of the way, so this one finds none, as on a first
    // start, and the loss is told once.
    EXPECT_FALSE(Loaded().TakeWasLost());
}

TEST_F(SaveFileTest, AFileThatIsThereAndCannotBeReadHoldsTheRecordAndIsNeverWrittenOverNorSetAside) {
    // The field otherCopy prepares the second file: no value leaves it alone, an empty text
    // removes the primary, and other text replaces the backup. The coins are what the load should
    // give: 5 if a sound copy can still be read, otherwise the default 0.
    const struct {
        const char* name;
        std::vector<std::string> unreadable;
        std::optional<std::string> otherCopy;
        int coins;
    } cases[] = {
        {"the primary", {primary}, std::nullopt, 5},
        {"the backup", {backup}, std::nullopt, 5},
        {"both", {primary, backup}, std::nullopt, 0},
        {"the primary, and the backup damaged", {primary}, "scribble", 0},
        {"the backup, and the primary missing", {backup}, "", 0},
    };
    for (const auto& [name, unreadable, otherCopy, coins] : cases) {
        SCOPED_TRACE(name);
        Store(5);
        if (otherCopy) otherCopy->empty() ? Files::Remove(primary) : Overwrite(backup, *otherCopy);
        // Taken after the files are prepared and before reads fail, as the state that must still
        // be there at the end.
        const std::string before[] = {Files::Read(primary).bytes, Files::Read(backup).bytes};
        // Refers to the list of this pass, so the hook has to be cleared before the pass ends.
        Files::InjectFailure([&unreadable](Files::Step step, const Files::Path& path) {
            return step == Files::Step::Read && std::ranges::find(unreadable, path.string()) != unreadable.end();
        });
        File file = Loaded();
        EXPECT_EQ(file.record.coins, coins);
        EXPECT_TRUE(file.IsLoadSucess()) << "nothing was restored";
        EXPECT_FALSE(file.TakeWasLost());
        EXPECT_TRUE(file.isHeld());
        // An assertion and not an expectation, because front() on an empty list is undefined.
        ASSERT_EQ(file.unreadableFiles().size(), unreadable.size());
        EXPECT_EQ(file.unreadableFiles().front().path, unreadable.front());
        EXPECT_EQ(file.unreadableFiles().front().error, std::errc::io_error);

        // Tries each way to change the files: saving at once, saving later and deleting. Draining
        // makes sure that a queued write would have happened before the comparison.
        file.record.coins = 8;
        file.Save();
        file.SaveLater();
        file.Delete();
        SaveDataWriter::instance().Drain();
        Files::InjectFailure({});
        EXPECT_EQ(Files::Read(primary).bytes, before[0]);
        EXPECT_EQ(Files::Read(backup).bytes, before[1]);
        // The damaged backup of one case must stay in place too: while one copy cannot be read,
        // the other is not judged.
        for (const auto& entry : std::filesystem::directory_iterator(userFolder() / "saves")) {
            EXPECT_EQ(entry.path().string().find(".damaged"), std::string::npos) << entry.path();
        }
        EXPECT_FALSE(Loaded().isHeld()) << "a file that reads again is saved again";
    }
}

TEST_F(SaveFileTest, SavesForLaterReachTheDiskInTheirOrderBeforeAnythingReadsIt) {
    for (int coins = 1; coins <= 30; ++coins) {
        // Each from a file that is gone before the writer gets to it.
        File file("saves", "UserInfo");
        file.record.coins = coins;
        file.SaveLater();
    }
    EXPECT_EQ(Loaded().record.coins, 30) << "a load waits for what was saved before it";
    // A direct save after queued ones; the save for later that follows has to win over it.
    Store(31);
    File later("saves", "UserInfo");
    later.record.coins = 32;
    later.SaveLater();
    // The files are read directly below, without a load that would wait for the writer, so the
    // queue has to be emptied first.
    SaveDataWriter::instance().Drain();
    for (const std::string& path : {primary, backup}) {
        EXPECT_EQ(Files::Read(path).bytes, later.Bytes()) << "what a kill after the drain leaves: " << path;
    }
}

TEST_F(SaveFileTest, AFailedSaveForLaterIsAnnouncedOnTheGameThreadAndKeepsTheOldRecord) {
    Store(3);
    // Fails at renaming alone, so the new bytes can be written but do not take the place of the
    // old file.
    Files::InjectFailure([](Files::Step kind, const Files::Path&) { return kind == Files::Step::Rename; });
    File file("saves", "UserInfo");
    bool failed = false;
    file.onSaveFailed = Unowned([&](SaveFailure) { failed = true; });
    file.record.coins = 4;
    file.SaveLater();
    EXPECT_FALSE(failed) << "never from the writer's thread";
    // Draining also delivers the announcement on the calling thread, which is why a plain bool is
    // enough here.
    SaveDataWriter::instance().Drain();
    EXPECT_TRUE(failed);
    Files::InjectFailure({});
    EXPECT_EQ(Loaded().record.coins, 3);
}

TEST(SaveFailureTest, TellsAFullDiskFromAFolderThatMayNotBeWritten) {
    // Exception pointers keep the thrown type, so system errors and a plain runtime_error fit one
    // table. A used up quota (EDQUOT) counts as a full disk, and a read-only file system (EROFS)
    // as not allowed.
    const struct {
        std::exception_ptr error;
        SaveFailure failure;
    } cases[] = {
        {std::make_exception_ptr(std::system_error(ENOSPC, std::generic_category())), SaveFailure::DiskFull},
        {std::make_exception_ptr(std::system_error(EDQUOT, std::generic_category())), SaveFailure::DiskFull},
        {std::make_exception_ptr(std::system_error(EACCES, std::generic_category())), SaveFailure::NotAllowed},
        {std::make_exception_ptr(std::system_error(EROFS, std::generic_category())), SaveFailure::NotAllowed},
        {std::make_exception_ptr(std::system_error(EIO, std::generic_category())), SaveFailure::Other},
        {std::make_exception_ptr(std::runtime_error("no disk at all")), SaveFailure::Other},
    };
    for (const auto& [error, failure] : cases) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& thrown) {
            // Receives the base class, so the function has to find out by itself whether an error
            // code is there.
            EXPECT_EQ(SaveFailureOf(thrown), failure) << thrown.what();
        }
    }
}

}  // namespace
}  // namespace Fwk
