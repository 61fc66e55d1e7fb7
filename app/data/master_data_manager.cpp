/*
 * Brings the master tables from disk or server into memory in two stages. The load functions fill
 * `m_DataDic` with raw bytes by file name, and `DataSetup` takes them out again and parses them.
 * The saved version decides whether the cache is read at all, and the shipped file stands in
 * wherever a cached one is absent or cannot be parsed. Loading and building share one file
 * counter, so the two stages must not overlap.
 */
#include "app/data/master_data_manager.h"

#include <cstdio>

#include "app/data/data_utility.h"
#include "app/data/master_data_file.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "engine/core/encoding.h"
#include "schema/master_data/protoDefineFile.pb.h"

namespace App::Data {
namespace {

constexpr char TEXT_FILE[] = "text.pbf";

std::string ShippedPath(const std::string& fileName) {
    return "MasterData/" + fileName;
}

}  // namespace

// Text goes first and the rest follow `MASTER_TABLES`, as in `PbfType`, because a type's number is
// used as the index into this list.
MasterDataManager::MasterDataManager() {
    m_PbfList.push_back({TEXT_FILE, std::make_unique<MasterPbf::Text>()});
#define MASTER_TABLE_ENTRY(Class, accessor, message) \
    m_PbfList.push_back({#message ".pbf", std::make_unique<MasterPbf::Class>()});
    MASTER_TABLES(MASTER_TABLE_ENTRY)
#undef MASTER_TABLE_ENTRY
}

Task MasterDataManager::LoadAll() {
    m_DataDic.clear();
    co_await LoadEach(&MasterDataManager::LoadPbfDictionary_Local);
    // `exchange` resets the flag for the second pass. That pass reads shipped files only, since
    // saving `LocalVersion` makes `IsUpLocalVersion` true.
    if (!std::exchange(m_IsCacheDamaged, false)) co_return;
    // One damaged download would be mixed with the rest of its set: the shipped set stands in until the next one.
    CacheClearAll();
    AppSaveDataUtility::SetMasterDataVersionLocal(std::string(LocalVersion));
    m_DataDic.clear();
    co_await LoadEach(&MasterDataManager::LoadPbfDictionary_Local);
}

Task MasterDataManager::LoadAllServer() {
    co_await LoadEach(&MasterDataManager::LoadPbfDictionary_Server);
}

Task MasterDataManager::LoadEach(Task (MasterDataManager::*load)(std::string, Callback<std::string>)) {
    m_FileCount = 0;
    m_IsLoaded = false;
    for (const Entry& entry : m_PbfList) {
        // The callback refers to `keep` and `entry`; both outlast the awaited load, as `m_PbfList`
        // does not change after the constructor.
        const auto keep = [this, &entry](std::string bytes) { UpdateDataDic(entry.fileName, std::move(bytes)); };
        co_await (this->*load)(entry.fileName, Unowned(keep));
    }
    m_IsLoaded = true;
}

Task MasterDataManager::LoadPbfDictionary_Local(std::string filepath, Callback<std::string> onLoaded) {
    if (std::optional<std::string> cached = ReadCached(filepath)) {
        onLoaded(std::move(*cached));
        co_await NextTick();
    } else {
        co_await DataUtility::LoadFromStreamingAssets(ShippedPath(filepath), onLoaded);
    }
    OnProgressDownload();
}

Task MasterDataManager::LoadPbfDictionary_Server(std::string filepath, Callback<std::string> onLoaded) {
    co_await s_DownloadFile(filepath, Unowned([filepath, onLoaded](const std::string& bytes) {
                                // Saved under the lower-case name, which `ReadCached` and
                                // `CacheClear` also use. The hash tells case apart, so another
                                // spelling would miss the file.
                                MasterDataFile::Save(ToLower(filepath), bytes);
                                onLoaded(bytes);
                            }));
    OnProgressDownload();
}

Task MasterDataManager::DataSetup() {
    m_FileCount = 0;
    for (const Entry& entry : m_PbfList) {
        // `extract` moves the bytes out, so each file's memory is given up as its table is built.
        // A second `DataSetup` without a new load therefore builds the shipped set.
        auto read = m_DataDic.extract(entry.fileName);
        BuildOrFallBack(entry, read ? std::optional(std::move(read.mapped())) : std::nullopt);
        OnProgressSetup();
        co_await NextTick();
    }
}

Task MasterDataManager::SetupText() {
    co_await NextTick();
    // Reads the file anew, because `DataSetup` has already taken the text bytes out of
    // `m_DataDic`.
    BuildOrFallBack(m_PbfList[ToInt(PbfType::Text)], ReadCached(TEXT_FILE));
}

void MasterDataManager::LoadImmediately() {
    for (const Entry& entry : m_PbfList) BuildOrFallBack(entry, std::nullopt);
    m_IsLoaded = true;
}

void MasterDataManager::UpdateDataDic(const std::string& key, std::string value) {
    m_DataDic[key] = std::move(value);
}

/// Nothing when the shipped set is the newer one, or the cache lacks the file.
std::optional<std::string> MasterDataManager::ReadCached(const std::string& fileName) {
    if (IsUpLocalVersion()) return std::nullopt;
    try {
        return MasterDataFile::Load(ToLower(fileName));
    } catch (const DataError& error) {
        std::fprintf(stderr, "%s; the shipped tables are used\n", error.what());
        m_IsCacheDamaged = true;
        return std::nullopt;
    }
}

void MasterDataManager::Build(const Entry& entry, std::string_view bytes) {
    // The cast holds because the constructor pairs `TEXT_FILE` with a `MasterPbf::Text`. Language
    // 0 takes the common `Setup` path.
    if (entry.fileName == TEXT_FILE && AppSaveDataUtility::GetLanguageId() != 0) {
        static_cast<MasterPbf::Text&>(*entry.table).SetData(bytes);
    } else {
        entry.table->Setup(bytes);
    }
}

/// A missing or damaged download must not stop the game for good, so the shipped file stands in for it.
void MasterDataManager::BuildOrFallBack(const Entry& entry, const std::optional<std::string>& bytes) {
    try {
        if (bytes) return Build(entry, *bytes);
    } catch (const DataError&) {
    }
    // Reached when there were no bytes or they did not parse. An error in the shipped file is
    // passed on with its path, as nothing is left to fall back on.
    const std::string shipped = DataUtility::ReadShippedFile(ShippedPath(entry.fileName));
    try {
        Build(entry, shipped);
    } catch (const DataError& error) {
        throw DataError(fmt::format("{}: {}", ShippedPath(entry.fileName), error.what()));
    }
}

bool MasterDataManager::IsUpLocalVersion() {
    const std::string saved = AppSaveDataUtility::GetMasterDataVersionLocal();
    // An equal version counts as up to date, so the cache is read only when the saved version is
    // higher than the shipped one.
    if (!CheckVersionEqual(VersionCheck(LocalVersion), VersionCheck(saved))) return false;
    if (saved != LocalVersion) AppSaveDataUtility::SetMasterDataVersionLocal(std::string(LocalVersion));
    return true;
}

bool MasterDataManager::IsUpServerVersion() const {
    return CheckVersion(VersionCheck(AppSaveDataUtility::GetMasterDataVersionServer()),
                        VersionCheck(AppSaveDataUtility::GetMasterDataVersionLocal()));
}

void MasterDataManager::CacheClearAll() {
    MasterDataFile::DeleteDirectory();
    m_IsLoaded = false;
}

void MasterDataManager::CacheClear(PbfType type) {
    // `at` throws for `PbfType::Max`, whose number equals the size of the list.
    MasterDataFile::Delete(ToLower(m_PbfList.at(ToInt(type)).fileName));
}

void MasterDataManager::OnProgressDownload() {
    onProgressDownload(CountFile());
}

void MasterDataManager::OnProgressSetup() {
    onProgressSetup(CountFile());
}

float MasterDataManager::CountFile() {
    // Counts before dividing, so with 4 files the calls report 0.25, 0.5, 0.75 and 1. Each stage
    // sets the counter to 0 first.
    return static_cast<float>(++m_FileCount) / static_cast<float>(m_PbfList.size());
}

}  // namespace App::Data
