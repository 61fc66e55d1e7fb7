#pragma once

#include "app/data/master_tables.h"
#include "app/data/text_table.h"
#include "app/data/version_check.h"
#include "framework/core/singleton.h"
#include "framework/prelude.h"

namespace App::Data {

/// Owns the master tables and loads them: from the set shipped with the game, or from the cache of downloaded files
/// when that is newer. `LoadAll` reads the files and `DataSetup` builds the tables from them.
class MasterDataManager : public Fwk::Singleton<MasterDataManager> {
public:
    /// The version of the shipped set.
    static constexpr std::string_view LocalVersion = "32.2.22-development";

#define MASTER_TABLE_KIND(Class, accessor, message) Class,
    enum class PbfType { Text, MASTER_TABLES(MASTER_TABLE_KIND) Max };
#undef MASTER_TABLE_KIND

    struct Entry {
        std::string fileName;
        std::unique_ptr<IMasterDataBase> table;
    };

    /// Fetches a file of the server's set, hands `onBytes` its bytes if they come, and ends with the request. The
    /// server's file clients set this (app/network/file_clients.cpp).
    static inline Task (*s_DownloadFile)(std::string fileName, Callback<const std::string&> onBytes) = nullptr;

    MasterDataManager();

    const MasterPbf::Text& text() const { return table<MasterPbf::Text>(PbfType::Text); }
    /// `stage()`, `character()` and so on: see master_tables.h.
#define MASTER_TABLE_ACCESSOR(Class, accessor, message) \
    const MasterPbf::Class& accessor() const { return table<MasterPbf::Class>(PbfType::Class); }
    MASTER_TABLES(MASTER_TABLE_ACCESSOR)
#undef MASTER_TABLE_ACCESSOR

    /// In the order of `PbfType`.
    const std::vector<Entry>& pbfList() const { return m_PbfList; }
    /// Whether every file has been read, which is before the tables are built.
    bool isLoaded() const { return m_IsLoaded; }

    /// Reads the cached downloads where they are newer, else the shipped files. A damaged download clears the cache,
    /// and the whole shipped set is read.
    Task LoadAll();
    /// Downloads every file into the cache.
    Task LoadAllServer();
    Task DataSetup();
    /// Rebuilds the text table for the saved language.
    Task SetupText();
    /// Reads and builds the shipped set within the call, for tools and tests. Needs no save data.
    void LoadImmediately();

    Task LoadPbfDictionary_Local(std::string filepath, Callback<std::string> onLoaded);
    Task LoadPbfDictionary_Server(std::string filepath, Callback<std::string> onLoaded);
    void UpdateDataDic(const std::string& key, std::string value);

    /// Whether the shipped set is to be used; if so, its version is saved as the installed one.
    bool IsUpLocalVersion();
    /// Whether the server has a newer set than the installed one.
    bool IsUpServerVersion() const;
    static bool CheckVersion(const VersionCheck& a, const VersionCheck& b) { return a > b; }
    static bool CheckVersionEqual(const VersionCheck& a, const VersionCheck& b) { return a >= b; }

    void CacheClearAll();
    void CacheClear(PbfType type);

    /// The share of the files read and of the tables built, from 0 to 1.
    Callback<float> onProgressDownload;
    Callback<float> onProgressSetup;

private:
    template <class Table>
    const Table& table(PbfType type) const {
        return static_cast<const Table&>(*m_PbfList[static_cast<size_t>(type)].table);
    }

    std::optional<std::string> ReadCached(const std::string& fileName);
    void Build(const Entry& entry, std::string_view bytes);
    void BuildOrFallBack(const Entry& entry, const std::optional<std::string>& bytes);
    Task LoadEach(Task (MasterDataManager::*load)(std::string, Callback<std::string>));
    void OnProgressDownload();
    void OnProgressSetup();
    float CountFile();

    std::vector<Entry> m_PbfList;
    /// Files that have been read and wait for `DataSetup`.
    std::map<std::string, std::string> m_DataDic;
    bool m_IsLoaded = false;
    /// A cached download was found damaged in this load.
    bool m_IsCacheDamaged = false;
    int m_FileCount = 0;
};

}  // namespace App::Data

namespace App {
using Data::MasterDataManager;
}
