#pragma once

#include "app/data/save_data/save_records.h"
#include "engine/platform/files.h"
#include "framework/core/singleton.h"
#include "framework/save_data/save_failure.h"

namespace Fwk {
class SaveDataFile;
class SaveDataJournal;
}  // namespace Fwk

namespace App {

/// Owns the save records. The game reads and writes them through AppSaveDataUtility; a record must be fetched anew
/// after `CreateNewSaveData`.
class AppSaveData : public Fwk::SingletonBehaviour<AppSaveData> {
    REFLECT(AppSaveData, Component)

public:
    static constexpr std::string_view DIR_NAME = "Mhfso7LnxT";
    static constexpr int SoundDataVersion = 4;

    AppSaveData();
    ~AppSaveData() override;

    static SaveRecords::UserInfo& userInfo();
    static SaveRecords::ServerInfo& serverInfo();
    static SaveRecords::AccountDetail& accountDetail();
    static SaveRecords::App& app();
    static SaveRecords::Item& item();
    static SaveRecords::Home& home();
    static SaveRecords::AliasInfo& aliasInfo();
    static SaveRecords::BgmInfo& bgmInfo();

    /// Whether the last `LoadAll` took a record from its backup.
    static bool isLoadCrash() { return instance().m_IsLoadCrash; }
    /// Whether it found a record of which no file could be decoded.
    static bool isLoadLost() { return instance().m_IsLoadLost; }
    /// The save files that it found and could not read. Their records are held for the run: played on from what
    /// could be read, and never saved over what the files hold.
    static std::vector<Files::Unreadable> unreadableFiles();

    /// While one lives, saves of records wait; at its end the records that were saved are stored as one unit, so that
    /// a kill keeps all their changes or none. A match's result, for one, is its TP and its clear together.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    /// Ends within its first step.
    static Task LoadAll();
    /// Has every record written before this tick is drawn.
    static void SaveAll();
    /// Has the record written before this tick is drawn, once however often the tick asks. `key` is a record's `KEY`;
    /// any other does nothing.
    static void SaveSingle(std::string_view key);
    /// Takes at once, in registry order, what has been asked to be saved, for `Fwk::SaveDataWriter` to write.
    static void Flush();
    /// `Flush`, and returns once the disk holds every save: before the game may be stopped.
    static void FlushToDisk();
    static void CreateNewSaveData();
    static void CreateNewSaveData(std::string_view key);
    /// Starts a record afresh in memory and asks for it to be saved, leaving its files for that save to replace:
    /// within a `Batch`, together with the rest of the unit.
    static void ResetRecord(std::string_view key);
    /// Prepares new save data, and repairs what a lost record took with it. Needs the master tables.
    static void SetupByMasterData();
    static bool IsExistNextStageAndQuestId();

    /// Raised after all records have been replaced by new ones.
    static Event<>& onRecreated();
    /// Raised when a save fails for the first time in this run, with why.
    static Event<Fwk::SaveFailure>& onSaveFailed();

private:
    static constexpr int m_NowSaveDataVersion = 53;

    struct Entry {
        std::string_view key;
        std::unique_ptr<Fwk::SaveDataFile> (*make)() = nullptr;
        std::unique_ptr<Fwk::SaveDataFile> file;
        bool isRequested = false;
    };

    void OnCreateSingleton() override;
    /// Waits for the writer, so that nothing writes to the save folder once the game's saves are gone.
    void OnDestroySingleton() override;
    template <class Record>
    void AddRecord();
    template <class Record>
    static Record& RecordOf();
    Entry* Find(std::string_view key);
    void Open(Entry& entry);
    void OnSaveFailed(Fwk::SaveFailure failure);
    /// Saves these records, with those of a unit that may not be on the disk yet, as one unit.
    void Store(std::vector<std::string_view> keys);
    /// Forgets the unit whose save has ended well.
    void Settle();
    void Recover();
    static void AdoptNewAppRecord();
    static void PrepareFirst();
    static void PrepareOffline();

    std::vector<Entry> m_SaveDataDictionary;
    std::unique_ptr<Fwk::SaveDataJournal> m_Journal;
    int m_BatchDepth = 0;
    std::vector<std::string_view> m_Held;
    /// The records of the last unit, until the writer has stored it: they are saved only together till then, and
    /// again until it succeeds when it failed.
    std::vector<std::string_view> m_Unsettled;
    /// How many units have been posted, and the writer's number of the last one's work.
    int m_Units = 0;
    uint64_t m_UnitWork = 0;
    bool m_HasUnitFailed = false;
    bool m_IsLoadCrash = false;
    bool m_IsLoadLost = false;
    /// A failure is told once a run; that another game has taken the folder is told too, even after another failure.
    bool m_HasSaveFailed = false;
    bool m_HasToldAnotherGame = false;
};

}  // namespace App
