/*
 * Checks that two records saved through one journal change together or not at all. StoreBoth
 * queues the pair and lets the disk fail from a chosen step on; Relaunch loads both files afresh
 * and lets the journal bring them up to date. Between the two, the tests look at, damage or block
 * the journal file. A recovery removes the journal or sets it aside, so its presence has to be
 * checked before a relaunch.
 */
#include "framework/save_data/save_data_journal.h"

#include "framework/save_data/save_data_writer.h"
#include "tests/support/engine_fixture.h"

namespace Fwk {
namespace {

struct Purse {
    REFLECT_RECORD(FIELDS(coins))
    int coins = 0;
};

/// Two records that are saved together, and a disk that dies at a chosen write.
class SaveJournalTest : public Testing::EngineTest {
protected:
    using File = SaveDataFileOf<Purse>;

    // Clears the shared hook even if an assertion ends a test early.
    ~SaveJournalTest() override { Files::InjectFailure({}); }

    /// Saves both with these coins, while the disk takes only the first `writes` steps; true when all went well.
    bool StoreBoth(int coins, int writes = 1000) const {
        File first("saves", "First"), second("saves", "Second");
        first.record.coins = second.record.coins = coins;
        SaveDataFile* files[] = {&first, &second};
        int step = 0;
        // From the chosen step on, all later ones fail too, as after a kill, and not just a single
        // one. Reads neither count nor fail.
        Files::InjectFailure(
            [&](Files::Step kind, const Files::Path&) { return kind != Files::Step::Read && step++ >= writes; });
        bool stored = true;
        // Has to outlive the drain, because the failure callback is bound to it.
        const Trackable listener;
        m_Journal.SaveLater(files, Bind(&listener, [&stored](SaveFailure) { stored = false; }));
        // The save must have taken its bytes when it was queued. If the writer looked at the
        // records later, -1 would reach the disk and the tests would notice.
        first.record.coins = second.record.coins = -1;
        // Must run before the locals go out of scope and before the hook is cleared, otherwise the
        // writes could escape the failure.
        SaveDataWriter::instance().Drain();
        Files::InjectFailure({});
        return stored;
    }

    /// What a new run finds: the coins of both, after what the journal held.
    std::pair<int, int> Relaunch(size_t expectedRecovered) {
        File first("saves", "First"), second("saves", "Second");
        // Loading comes first, so that the journal's newer bytes replace what the files held and
        // not the other way round.
        first.Load();
        second.Load();
        SaveDataFile* files[] = {&first, &second};
        EXPECT_EQ(m_Journal.Recover(files).size(), expectedRecovered);
        return {first.record.coins, second.record.coins};
    }

    SaveDataJournal m_Journal{"saves", "Journal"};
};

TEST_F(SaveJournalTest, AKillAtAnyWriteLeavesBothOldOrBothNew) {
    int kill = 0;
    for (bool stored = false; !stored; ++kill) {
        // Every pass starts from both records at 1, without a journal left by the pass before.
        ASSERT_TRUE(StoreBoth(1));
        stored = StoreBoth(2, kill);
        // Asked before the relaunch, which uses the journal up.
        const bool journalStands = std::filesystem::exists(m_Journal.filepath());
        const auto [first, second] = Relaunch(journalStands ? 2 : 0);
        EXPECT_EQ(first, second) << "kill at write " << kill;
        // The new value is due if the save finished or the journal was complete; before that, both
        // are still 1. The condition reads as (stored or journalStands), then 2 or 1.
        EXPECT_EQ(first, stored || journalStands ? 2 : 1) << "kill at write " << kill;
    }
    // The successful pass is counted too, so this asks for at least 8 steps and shows that kills
    // were really tried.
    EXPECT_GT(kill, 8);
    EXPECT_FALSE(std::filesystem::exists(m_Journal.filepath()));
}

TEST_F(SaveJournalTest, ADamagedJournalIsSetAsideAndChangesNothing) {
    ASSERT_TRUE(StoreBoth(1));
    ASSERT_FALSE(StoreBoth(2, 8)) << "the journal and the first record's primary file are written";
    const std::string journal = Files::Read(m_Journal.filepath()).bytes;
    // In turn: the end missing, little more than the start left, nothing at all, one character
    // changed, and four zero bytes. The length is given for the last, as a string literal would
    // otherwise end at its first zero.
    for (const std::string& damage : {journal.substr(0, journal.size() - 30), journal.substr(0, 41), std::string(),
                                      std::string(journal).replace(90, 1, "A"), std::string("\0\0\0\0", 4)}) {
        // Put back on every pass, because the relaunch before has set the journal aside.
        Files::Replace(m_Journal.filepath(), damage);
        // The pair stays torn: the first file already held 2, the second still 1, and only a sound
        // journal could have evened them out.
        EXPECT_EQ(Relaunch(0), std::pair(2, 1)) << "a damaged journal changes nothing";
        EXPECT_FALSE(std::filesystem::exists(m_Journal.filepath()));
        EXPECT_EQ(Files::Read(m_Journal.filepath() + ".damaged").bytes, damage);
    }
}

TEST_F(SaveJournalTest, AJournalThatCannotBeReadHoldsEveryRecordAndIsKept) {
    ASSERT_TRUE(StoreBoth(1));
    ASSERT_FALSE(StoreBoth(2, 8)) << "the journal and the first record's primary file are written";
    const std::string journal = Files::Read(m_Journal.filepath()).bytes;
    File first("saves", "First"), second("saves", "Second");
    first.Load();
    second.Load();
    SaveDataFile* files[] = {&first, &second};
    // Blocks reading of the journal alone; both records can still be read.
    Files::InjectFailure([this](Files::Step step, const Files::Path& path) {
        return step == Files::Step::Read && path == m_Journal.filepath();
    });
    EXPECT_TRUE(m_Journal.Recover(files).empty());
    ASSERT_TRUE(m_Journal.unreadable());
    EXPECT_EQ(m_Journal.unreadable()->path, m_Journal.filepath());
    EXPECT_TRUE(first.isHeld() && second.isHeld()) << "the journal may hold newer bytes of either";
    // Shows the state to be kept, in which the records differ.
    const std::string before[] = {Files::Read(first.filepath()).bytes, Files::Read(second.filepath()).bytes};
    first.record.coins = second.record.coins = 3;
    const Trackable listener;
    // Tries both routes to the disk, through the journal and through a file of its own; neither
    // may write while the journal is unreadable.
    m_Journal.SaveLater(files, Bind(&listener, [](SaveFailure) {}));
    first.SaveLater();
    SaveDataWriter::instance().Drain();
    Files::InjectFailure({});
    EXPECT_EQ(Files::Read(m_Journal.filepath()).bytes, journal);
    EXPECT_EQ(Files::Read(first.filepath()).bytes, before[0]);
    EXPECT_EQ(Files::Read(second.filepath()).bytes, before[1]);
    // The intact journal holds both records at 2, so the second file now catches up with the
    // first.
    EXPECT_EQ(Relaunch(2), std::pair(2, 2)) << "once it reads, it is taken up";
}

}  // namespace
}  // namespace Fwk
