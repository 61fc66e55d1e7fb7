/*
 * Holds the saved records in memory and decides when and how they reach the disk. A save request
 * only marks a record; `Flush`, run by a tick hook, hands the marked ones to the writer. Records
 * changed inside a `Batch` go out together through a journal as one unit, which `Recover`
 * completes after an interruption. Until such a unit is known to be written, its keys stay in
 * `m_Unsettled`, and any new write of one of them takes the whole unit along. Most functions are
 * static and need the singleton to exist.
 */
#include "app/data/save_data/app_save_data.h"

#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/sports/sports_constants.h"
#include "framework/save_data/save_data_file.h"
#include "framework/save_data/save_data_journal.h"
#include "framework/save_data/save_data_writer.h"

namespace App {
namespace {

/// The grade at which nothing of the game is held back.
constexpr int OFFLINE_ACCOUNT_GRADE = 2;
constexpr std::string_view JOURNAL_NAME = "SaveTogether";

void AddOnce(std::vector<std::string_view>& keys, std::string_view key) {
    if (std::ranges::find(keys, key) == keys.end()) keys.push_back(key);
}

bool HasOpenStage() {
    // An open stage is the sign that the home record has been prepared; `AdoptNewAppRecord` and
    // `SetupByMasterData` both rely on it.
    return std::ranges::count(AppSaveData::home().stageAndQuestOpen, true) > 0;
}

// Changes the record without asking for a save, which is left to the callers.
void SelectDefaultBgm() {
    for (int sport = 0; sport < SaveRecords::SPORTS_SLOTS; ++sport) {
        AppSaveData::app().selectedBgmId[sport] = SportsConstants::GetSportsDefaultBgmId(SportsAlias::Id{sport});
    }
}

void FlushRequestedSaves() {
    // The hook is a static object and can run while there is no instance.
    if (AppSaveData::isExistInstance()) AppSaveData::Flush();
}

// A result or a screen change may ask for one record many times in a tick, and each write costs milliseconds of
// syncing. The last step before drawing, so that nothing is shown that is not yet on the disk.
const TickHook s_Flush(TickStep::Sound, &FlushRequestedSaves, 1000);

}  // namespace

REGISTER(AppSaveData);

AppSaveData::AppSaveData() = default;
AppSaveData::~AppSaveData() = default;

template <class Record>
void AppSaveData::AddRecord() {
    // The maker is kept in the entry, so that `Open` can later replace the file object with a
    // fresh one of the same record type.
    const auto make = []() -> std::unique_ptr<Fwk::SaveDataFile> {
        return std::make_unique<Fwk::SaveDataFileOf<Record>>(DIR_NAME, Record::KEY);
    };
    Entry& entry = m_SaveDataDictionary.emplace_back(Entry{Record::KEY, make});
    Open(entry);
    entry.file->Load();
}

AppSaveData::Batch::Batch() {
    ++instance().m_BatchDepth;
}

AppSaveData::Batch::~Batch() {
    AppSaveData& self = instance();
    // Only the outermost batch writes: with two nested, the inner end takes the depth from 2 to 1
    // and returns.
    if (--self.m_BatchDepth > 0 || self.m_Held.empty()) return;
    // The unit writes what this tick had asked of its records.
    for (const std::string_view key : self.m_Held) self.Find(key)->isRequested = false;
    self.Store(std::exchange(self.m_Held, {}));
}

template <class Record>
Record& AppSaveData::RecordOf() {
    // The cast holds because `AddRecord` stored a file of this very type under the same `KEY`. A
    // reference obtained here dies when `Open` replaces the file, so do not keep it across
    // `CreateNewSaveData` or `ResetRecord`.
    return static_cast<Fwk::SaveDataFileOf<Record>&>(*instance().Find(Record::KEY)->file).record;
}

void AppSaveData::OnCreateSingleton() {
    // The journal comes first and `Recover` last, because recovery needs the journal and the
    // complete list of files.
    m_Journal = std::make_unique<Fwk::SaveDataJournal>(DIR_NAME, JOURNAL_NAME);
    AddRecord<SaveRecords::UserInfo>();
    AddRecord<SaveRecords::ServerInfo>();
    AddRecord<SaveRecords::AccountDetail>();
    AddRecord<SaveRecords::App>();
    AddRecord<SaveRecords::Item>();
    AddRecord<SaveRecords::Home>();
    AddRecord<SaveRecords::AliasInfo>();
    AddRecord<SaveRecords::BgmInfo>();
    Recover();
}

void AppSaveData::OnDestroySingleton() {
    Fwk::SaveDataWriter::instance().Drain();
}

SaveRecords::UserInfo& AppSaveData::userInfo() {
    return RecordOf<SaveRecords::UserInfo>();
}
SaveRecords::ServerInfo& AppSaveData::serverInfo() {
    return RecordOf<SaveRecords::ServerInfo>();
}
SaveRecords::AccountDetail& AppSaveData::accountDetail() {
    return RecordOf<SaveRecords::AccountDetail>();
}
SaveRecords::App& AppSaveData::app() {
    return RecordOf<SaveRecords::App>();
}
SaveRecords::Item& AppSaveData::item() {
    return RecordOf<SaveRecords::Item>();
}
SaveRecords::Home& AppSaveData::home() {
    return RecordOf<SaveRecords::Home>();
}
SaveRecords::AliasInfo& AppSaveData::aliasInfo() {
    return RecordOf<SaveRecords::AliasInfo>();
}
SaveRecords::BgmInfo& AppSaveData::bgmInfo() {
    return RecordOf<SaveRecords::BgmInfo>();
}

Event<>& AppSaveData::onRecreated() {
    static Event<> event;
    return event;
}

Event<Fwk::SaveFailure>& AppSaveData::onSaveFailed() {
    static Event<Fwk::SaveFailure> event;
    return event;
}

// The pointer stays valid after start-up, since the list grows only in `OnCreateSingleton`.
AppSaveData::Entry* AppSaveData::Find(std::string_view key) {
    const auto found = std::ranges::find(m_SaveDataDictionary, key, &Entry::key);
    return found == m_SaveDataDictionary.end() ? nullptr : &*found;
}

std::vector<Files::Unreadable> AppSaveData::unreadableFiles() {
    const AppSaveData& self = instance();
    std::vector<Files::Unreadable> files;
    for (const Entry& entry : self.m_SaveDataDictionary)
        std::ranges::copy(entry.file->unreadableFiles(), back_inserter(files));
    if (self.m_Journal->unreadable()) files.push_back(*self.m_Journal->unreadable());
    return files;
}

void AppSaveData::Open(Entry& entry) {
    // A record made anew is held as the one that it replaces was.
    const bool isHeld = entry.file && entry.file->isHeld();
    entry.file = entry.make();
    if (isHeld) entry.file->Hold();
    // The callback belongs to the file object, so it must be bound again for each new one.
    entry.file->onSaveFailed = Bind(this, &AppSaveData::OnSaveFailed);
}

void AppSaveData::Store(std::vector<std::string_view> keys) {
    // Settling first drops the keys of a unit that is already written. Those still open join the
    // new unit: with Item and Home open and App asked for, all three are written together.
    Settle();
    for (const std::string_view key : m_Unsettled) AddOnce(keys, key);
    std::vector<Fwk::SaveDataFile*> files;
    for (const std::string_view key : keys) {
        if (const Entry* entry = Find(key)) files.push_back(entry->file.get());
    }
    // A single record needs no journal. No unit can be open here, because an open one would have
    // added at least two keys.
    if (files.size() <= 1) return files.empty() ? void() : files.front()->SaveLater();
    // Each unit captures its own number, so a late failure of unit 3 does not mark unit 4 as
    // failed.
    m_UnitWork = m_Journal->SaveLater(files, Bind(this, [this, unit = ++m_Units](Fwk::SaveFailure failure) {
                                          // A later unit holds this one's records, and tells how that went.
                                          if (unit == m_Units) m_HasUnitFailed = true;
                                          OnSaveFailed(failure);
                                      }));
    m_Unsettled = std::move(keys);
    m_HasUnitFailed = false;
}

void AppSaveData::Settle() {
    // A work number of 0 means that no unit is open. A failed unit keeps its keys, so that the
    // next save can repeat it.
    if (m_UnitWork == 0 || m_HasUnitFailed || !Fwk::SaveDataWriter::instance().HasFinished(m_UnitWork)) return;
    m_Unsettled.clear();
    m_UnitWork = 0;
}

/// Finishes the unit that a kill cut short.
void AppSaveData::Recover() {
    std::vector<Fwk::SaveDataFile*> files;
    for (const Entry& entry : m_SaveDataDictionary) files.push_back(entry.file.get());
    std::vector<std::string_view> keys;
    for (const Fwk::SaveDataFile* file : m_Journal->Recover(files)) {
        // Finds the key by the file's address, so each file that the journal returns must be one
        // of those passed to it. The keys are then stored again as one unit.
        keys.push_back(
            std::ranges::find(m_SaveDataDictionary, file, [](const Entry& entry) { return entry.file.get(); })->key);
    }
    if (!keys.empty()) Store(std::move(keys));
}

void AppSaveData::OnSaveFailed(Fwk::SaveFailure failure) {
    // Deferred, because the first saves happen while the first scene is still being made.
    bool& hasTold = failure == Fwk::SaveFailure::AnotherGame ? m_HasToldAnotherGame : m_HasSaveFailed;
    if (!std::exchange(hasTold, true)) Tick::Defer(Unowned([failure] { onSaveFailed()(failure); }));
}

Task AppSaveData::LoadAll() {
    AppSaveData& self = instance();
    // What was asked to be saved comes before what is read.
    Flush();
    self.m_IsLoadCrash = self.m_IsLoadLost = false;
    for (const Entry& entry : self.m_SaveDataDictionary) {
        entry.file->Load();
        // Both flags gather over all records, so one bad record is enough to set them.
        self.m_IsLoadCrash |= !entry.file->IsLoadSucess();
        self.m_IsLoadLost |= entry.file->TakeWasLost();
    }
    // Runs after every record is read and before the version test, which thus sees the recovered
    // state.
    self.Recover();
    if (app().version == SaveRecords::App::NEVER_PREPARED) AdoptNewAppRecord();
    co_return;
}

void AppSaveData::AdoptNewAppRecord() {
    SaveRecords::App& record = app();
    record.version = m_NowSaveDataVersion;
    // With the flags set, `SetupByMasterData` skips `PrepareFirst` and `PrepareOffline`, which
    // would start the surviving records over. On a new installation the flags stay unset and both
    // run.
    if (HasOpenStage()) {
        // Not a new installation: only this record was lost, and the others are prepared and played already.
        record.initialize = record.isInitializeFirstOffline = record.startupSequenceEnd = true;
        SelectDefaultBgm();
    }
    SaveSingle(record.KEY);
    onRecreated()();
}

void AppSaveData::SaveAll() {
    for (Entry& entry : instance().m_SaveDataDictionary) entry.isRequested = true;
}

void AppSaveData::SaveSingle(std::string_view key) {
    AppSaveData& self = instance();
    Entry* entry = self.Find(key);
    if (!entry) return;
    // Holds the entry's own key and not the argument, whose characters may belong to the caller
    // and be gone when the batch ends.
    if (self.m_BatchDepth > 0) return AddOnce(self.m_Held, entry->key);
    entry->isRequested = true;
}

void AppSaveData::Flush() {
    AppSaveData& self = instance();
    // `Poll` and `Settle` come first, so that a unit finished by now does not draw its records
    // into another write.
    Fwk::SaveDataWriter::instance().Poll();
    self.Settle();
    if (std::ranges::none_of(self.m_SaveDataDictionary, &Entry::isRequested)) return;
    const auto isUnsettled = [&self](const Entry& entry) {
        return std::ranges::find(self.m_Unsettled, entry.key) != self.m_Unsettled.end();
    };
    // A failed unit is tried again at the next save, and one on its way is written again with what changed since.
    const auto isRequestedInUnit = [&](const Entry& entry) { return entry.isRequested && isUnsettled(entry); };
    // The empty list is enough, as `Store` adds the open unit's keys itself.
    if (self.m_HasUnitFailed || std::ranges::any_of(self.m_SaveDataDictionary, isRequestedInUnit)) self.Store({});
    for (Entry& entry : self.m_SaveDataDictionary) {
        // The request is cleared for each entry, but only records outside the unit are saved
        // singly. With Home and Item in an open unit and Item and App requested, the unit is
        // written again and App goes alone.
        if (std::exchange(entry.isRequested, false) && !isUnsettled(entry)) entry.file->SaveLater();
    }
}

void AppSaveData::FlushToDisk() {
    // `Flush` only hands the records over; `Drain` then sees the writer's queue through.
    Flush();
    Fwk::SaveDataWriter::instance().Drain();
}

void AppSaveData::CreateNewSaveData() {
    AppSaveData& self = instance();
    // The journal goes before the records, or a later `Recover` could bring the old ones back. The
    // unit's state is cleared too, so that `Store` does not join its keys to the next unit.
    self.m_Journal->Delete();
    self.m_Unsettled.clear();
    self.m_UnitWork = 0;
    self.m_HasUnitFailed = false;
    for (const Entry& entry : self.m_SaveDataDictionary) CreateNewSaveData(entry.key);
    onRecreated()();
}

void AppSaveData::CreateNewSaveData(std::string_view key) {
    Entry* entry = instance().Find(key);
    if (!entry) return;
    entry->file->Delete();
    instance().Open(*entry);
    // Without a version, the next `LoadAll` would take the record for one never prepared and adopt
    // it again.
    if (key == SaveRecords::App::KEY) app().version = m_NowSaveDataVersion;
    SaveSingle(entry->key);
}

void AppSaveData::ResetRecord(std::string_view key) {
    Entry* entry = instance().Find(key);
    if (!entry) return;
    // Unlike `CreateNewSaveData`, this does not delete the file first; the new record takes its
    // place with the save.
    instance().Open(*entry);
    if (key == SaveRecords::App::KEY) app().version = m_NowSaveDataVersion;
    SaveSingle(entry->key);
}

void AppSaveData::SetupByMasterData() {
    // There are three states: never prepared; prepared but with no stage open, where home is set
    // up again and the cleared flag makes `PrepareOffline` run as well; and in order, where both
    // steps are skipped.
    if (!app().initialize) {
        PrepareFirst();
    } else if (!HasOpenStage()) {
        AppSaveDataUtility::SetupHomeParameterByMasterData();
        app().isInitializeFirstOffline = false;
    }
    AppSaveDataUtility::SetupBgmList();
    if (!app().isInitializeFirstOffline) PrepareOffline();
    if (accountDetail().accountGrade == 0) AppSaveDataUtility::SetAccountGrade(OFFLINE_ACCOUNT_GRADE);
}

void AppSaveData::PrepareFirst() {
    app().initialize = true;
    AppSaveDataUtility::SetupHomeParameterByMasterData();
    SelectDefaultBgm();
    AppSaveDataUtility::InitializeCommonDefine();
    SaveAll();
}

void AppSaveData::PrepareOffline() {
    // These are copies, put back after `InitializeFirstOffline`, so the player's current place,
    // next stages and touch hints outlast that call.
    const int now = home().nowStageAndQuestId;
    const SaveRecords::Home::Releases next = home().nextStageAndQuestId, navi = home().touchNaviStageAndQuestId;
    AppSaveDataUtility::InitializeFirstOffline();
    home().nowStageAndQuestId = now;
    home().nextStageAndQuestId = next;
    home().touchNaviStageAndQuestId = navi;
    SaveSingle(SaveRecords::Home::KEY);

    // Set only once the work is done, and it keeps the next `SetupByMasterData` from repeating it.
    app().isInitializeFirstOffline = true;
    app().version = m_NowSaveDataVersion;
    SaveSingle(SaveRecords::App::KEY);
}

bool AppSaveData::IsExistNextStageAndQuestId() {
    return std::ranges::any_of(home().nextStageAndQuestId, [](int id) {
        // An id of 0 counts as existing without a look at the table. One match is enough, and the
        // table must have been built before.
        return id == 0 || MasterDataManager::instance().stageAndQuest().Contains(id);
    });
}

}  // namespace App
