/*
 * Turns addresses into assets: the catalog maps an address to a cooked file, which is checked
 * against its recorded size and checksum and then loaded. Mount must come first, as it fills the
 * catalog. Require answers with a provided asset or one in `loaded`, and reads the file only when
 * there is neither. Prefetch requests wait in a queue that RunPrefetches works off in the loads
 * step, loading references before the assets that need them, within a share per tick. The
 * functions in `Assets` are the way in to the one AssetStore behind them.
 */
#include "engine/core/asset.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "engine/core/codec.h"
#include "engine/core/fault.h"
#include "engine/core/gzip.h"
#include "engine/core/tick.h"
#include "engine/core/time.h"

namespace Engine {

REGISTER(Asset);
REGISTER(DataAsset);
REGISTER(TextAsset);

void Asset::Load(const Value& document, ReadContext& context) {
    ReadFields(*this, document, context);
    OnLoaded();
}

// The default for classes that exist only as documents; a class with another kind of file
// overrides it, as TextAsset does.
void Asset::LoadBytes(std::string) {
    throw DataError(fmt::format("a {} is made from a document", classInfo().name()));
}

/// The catalog, and the shared assets in memory.
class AssetStore {
public:
    static AssetStore& instance() {
        // Never destroyed, so code that runs while statics are torn down can still reach it.
        static auto& store = *new AssetStore;
        return store;
    }

    void Mount(const std::string& contentFolder) {
        folder = contentFolder;
        // This also drops the entries that Provide made, so assets made in code must be provided
        // after mounting.
        catalog.clear();
        loaded.clear();
        try {
            const Value entries = Value::ParseCbor(ReadFile(CATALOG_FILE));
            for (size_t i = 0; i < entries.keys().size(); ++i) {
                const Value& entry = entries.values()[i];
                const std::string& address = entries.keys()[i];
                catalog[address] = {address,
                                    entry["type"].AsString(),
                                    entry["file"].AsString(),
                                    entry["source"].IsNull() ? "" : entry["source"].AsString(),
                                    uint64_t(entry["size"].AsInteger()),
                                    uint32_t(entry["checksum"].AsInteger())};
            }
        } catch (const DataError& error) {
            throw DataError(fmt::format("{}/{}: {}", folder, CATALOG_FILE, error.what()));
        }
        byFile.clear();
        checkedFiles.clear();
        isDamageTold = false;
        // The pointers stay valid when Provide adds entries, since map nodes do not move. Among
        // aliases of a file, the first by address stands for it.
        for (const auto& [address, entry] : catalog) byFile.try_emplace(entry.file, &entry);
    }

    void CheckFile(const std::string& file) {
        const auto found = byFile.find(file);
        if (found == byFile.end() || checkedFiles.contains(file)) return;
        // A block at a time: the file's reader needs none of it in memory.
        const Assets::Entry& entry = *found->second;
        std::ifstream stream(folder + '/' + file, std::ios::binary);
        std::vector<char> block(CHECK_BLOCK_SIZE);
        uint64_t size = 0;
        uint32_t checksum = 0;
        // The last read usually falls short and fails, yet its bytes count: a file of 100,000
        // bytes comes as 65,536 and 34,464, and the next read gives 0 and ends the loop.
        while (stream.read(block.data(), std::streamsize(block.size())) || stream.gcount() > 0) {
            size += uint64_t(stream.gcount());
            checksum = Crc32({block.data(), size_t(stream.gcount())}, checksum);
        }
        // A file that did not open, or failed midway, stops without reaching its end.
        if (!stream.eof()) Damaged(Missing(entry));
        if (size != entry.size || checksum != entry.checksum) Damaged(Altered(entry));
        checkedFiles.insert(file);
    }

    void Provide(const std::string& address, std::shared_ptr<Asset> asset) {
        asset->m_Address = address;
        // The entry has no file, and that is how Require and IsInMemory recognize a provided
        // asset.
        catalog[address] = {address, std::string(asset->classInfo().name())};
        provided[address] = std::move(asset);
    }

    /// `document`, when given, is the asset's file already parsed.
    std::shared_ptr<Asset> Require(std::string_view address, const Value* document = nullptr) {
        const Assets::Entry* entry = Assets::Find(address);
        if (!entry) throw DataError(fmt::format("there is no asset \"{}\"", address));
        if (entry->file.empty()) return provided.at(entry->address);
        if (const auto found = loaded.find(entry->file); found != loaded.end()) return found->second;

        // Loading an asset may require others in turn. If A refers to B and B to A, the inner
        // request for A finds its file still in the set and throws, where it would otherwise
        // recurse without end.
        if (!m_Loading.insert(entry->file).second) throw DataError(fmt::format("\"{}\" refers to itself", address));
        try {
            std::shared_ptr<Asset> asset = Read(*entry, document);
            m_Loading.erase(entry->file);
            // A DataAsset is left out, so the next request reads its file again and makes a new
            // object.
            if (!dynamic_cast<DataAsset*>(asset.get())) loaded[entry->file] = asset;
            return asset;
        } catch (const std::exception& error) {
            // Removed on failure too, or a later attempt would be taken for a cycle. Whatever was
            // thrown becomes a DataError, the type that callers catch, and each level of nesting
            // adds its own address.
            m_Loading.erase(entry->file);
            throw DataError(fmt::format("\"{}\" ({}, from {}): {}", address, entry->file, entry->source, error.what()));
        }
    }

    /// What one tick may read ahead, which is more than a screen usually needs: a template that refers to hundreds
    /// of pictures spreads over several ticks.
    struct Share {
        int files = 32;
        uintmax_t bytes = 4 << 20;

        bool isSpent() const { return files <= 0 || bytes == 0; }
        void Take(uintmax_t size) {
            --files;
            // Stops at 0, because the unsigned count would wrap. A file larger than what is left
            // is still read whole: 3 MiB against a remaining 1 MiB just spends the share.
            bytes -= std::min(bytes, size);
        }
    };

    /// An asset on the way down from a request, whose references are loaded before it.
    struct Visit {
        std::string address;
        bool isRead = false;
        std::vector<std::string> references;
        size_t next = 0;
        /// The file as parsed to find the references, so that loading it does not parse it again.
        std::optional<Value> document;
    };

    struct Prefetch {
        std::string address;
        Callback<> then;
        int64_t requestTick = 0;
        bool isStarted = false;
        // The stack of the depth-first walk, kept in the request so that the walk can stop between
        // steps and go on in a later tick.
        std::vector<Visit> path;
        // Each address is entered at most once per request, which also ends the walk on references
        // that form a cycle.
        std::set<std::string, std::less<>> seen;
        /// Kept from being unloaded until the request ends.
        std::vector<std::shared_ptr<Asset>> held;
    };

    bool IsInMemory(std::string_view address) const {
        const Assets::Entry* entry = Assets::Find(address);
        return !entry || entry->file.empty() || loaded.contains(entry->file);
    }

    void RunPrefetches() {
        Share share;
        while (!prefetches.empty()) {
            Prefetch& request = prefetches.front();
            // Requests stand in the order they were made, so those behind this one are no older.
            // One that `then` adds below waits for the next tick, which lets the loop end.
            if (request.requestTick >= Time::tick()) return;
            if (!request.then.orphaned() && !Advance(request, share)) return;
            // Moved out before the request that owns it is destroyed. Popping also lets go of
            // `held`, but `loaded` still has those assets, so `then` finds them in memory.
            const Callback<> then = std::move(request.then);
            prefetches.pop_front();
            then();
        }
    }

    std::string folder;
    std::map<std::string, Assets::Entry, std::less<>> catalog;
    std::deque<Prefetch> prefetches;
    std::map<std::string, std::shared_ptr<Asset>> provided;
    /// By file, so that aliases share.
    std::map<std::string, std::shared_ptr<Asset>> loaded;
    void (*tellDamage)(const std::string& message) = nullptr;

private:
    static constexpr const char* CATALOG_FILE = "catalog.cbor";
    static constexpr size_t CHECK_BLOCK_SIZE = 1 << 16;

    struct StrictContext : ReadContext {
        bool RejectsUnknownMembers() const override { return true; }
    };

    std::string ReadFile(const std::string& file) const {
        const std::string path = folder + '/' + file;
        std::error_code error;
        const uintmax_t size = std::filesystem::file_size(path, error);
        std::string bytes(error ? 0 : size, '\0');
        // Reading fewer bytes than the size asked for fails as well. The message names no path,
        // because Mount and ReadChecked supply it.
        if (error || !std::ifstream(path, std::ios::binary).read(bytes.data(), std::streamsize(size))) {
            throw DataError("the file cannot be read");
        }
        return bytes;
    }

    /// A cooked file, whole as the cook wrote it. What is cut short or altered would often still parse, as a table
    /// that lacks its last rows does, and be played with things missing.
    std::string ReadChecked(const Assets::Entry& entry) const {
        std::string bytes;
        try {
            bytes = ReadFile(entry.file);
        } catch (const DataError&) {
            Damaged(Missing(entry));
        }
        if (bytes.size() != entry.size || Crc32(bytes) != entry.checksum) Damaged(Altered(entry));
        return bytes;
    }

    std::string Missing(const Assets::Entry& entry) const {
        return fmt::format("the content file {}/{} is missing or unreadable", folder, entry.file);
    }
    std::string Altered(const Assets::Entry& entry) const {
        return fmt::format("the content file {}/{} is damaged; delete it and build again", folder, entry.file);
    }

    [[noreturn]] void Damaged(const std::string& message) const {
        // Told once per mount. Without a listener the flag stays clear, so one that is set later
        // still hears of the next damage.
        if (tellDamage && !std::exchange(isDamageTold, true)) tellDamage(message);
        throw DataError(message);
    }

    /// Nothing, once the file is known to be whole.
    std::string Check(const Assets::Entry& entry) {
        CheckFile(entry.file);
        return {};
    }

    std::shared_ptr<Asset> Read(const Assets::Entry& entry, const Value* document) {
        std::shared_ptr<Asset> asset = ClassInfo::Get(entry.type).Create<Asset>();
        // Set before loading, so that OnLoaded can already use the address.
        asset->m_Address = entry.address;
        if (entry.file.ends_with(".cbor")) {
            StrictContext context;
            // A document handed in was checked by ReadDocument when the prefetch parsed it, so it
            // is not read again.
            asset->Load(document ? *document : Value::ParseCbor(ReadChecked(entry)), context);
        } else {
            asset->LoadBytes(asset->NeedsBytes() ? ReadChecked(entry) : Check(entry));
            // Asset::Load calls OnLoaded itself, while LoadBytes does not.
            asset->OnLoaded();
        }
        return asset;
    }

    /// Goes down the references depth first, loading each asset after those it refers to. False when the share ran
    /// out first. A fault is left for the request's own load to report.
    bool Advance(Prefetch& request, Share& share) {
        if (!std::exchange(request.isStarted, true)) Enter(request, request.address);
        while (!request.path.empty()) {
            if (share.isSpent()) return false;
            Visit& visit = request.path.back();
            if (!visit.isRead) {
                visit.isRead = true;
                visit.document = ReadDocument(*Assets::Find(visit.address), share);
                if (visit.document) CollectAddresses(*visit.document, visit.address, visit.references);
            } else if (visit.next < visit.references.size()) {
                // Entering may grow `path` and move its visits, so `visit` must not be used after
                // this call.
                Enter(request, visit.references[visit.next++]);
            } else {
                // The request's own asset is held too, so that its load finds it read; one that fails is left to
                // that load to report.
                Hold(request, visit, share);
                request.path.pop_back();
            }
        }
        return true;
    }

    void Enter(Prefetch& request, const std::string& address) {
        // IsInMemory is true for missing and provided addresses, so what is pushed has an entry
        // with a file. Advance and Hold rely on that when they dereference what Find returns.
        if (request.seen.insert(address).second && !IsInMemory(address)) request.path.push_back({address});
    }

    /// The parsed file of a document, which may name other addresses. Pictures, sounds and other files are none.
    std::optional<Value> ReadDocument(const Assets::Entry& entry, Share& share) const {
        if (!entry.file.ends_with(".cbor")) return std::nullopt;
        try {
            const std::string bytes = ReadChecked(entry);
            share.Take(bytes.size());
            return Value::ParseCbor(bytes);
        } catch (const DataError&) {
            // With no document there are no references to follow, and the visit goes straight on
            // to Hold.
            return std::nullopt;
        }
    }

    void CollectAddresses(const Value& value, const std::string& self, std::vector<std::string>& found) const {
        // A string counts as a reference when it equals an address in the catalog, whatever field
        // it stands in. A chance match costs only an extra read.
        if (value.IsString() && value.AsString() != self && catalog.contains(value.AsString())) {
            found.push_back(value.AsString());
        }
        for (const Value& item : value.values()) CollectAddresses(item, self, found);
    }

    void Hold(Prefetch& request, const Visit& visit, Share& share) {
        std::error_code error;
        // A document counts twice against the share, once when parsed and once here; other files
        // count only here. If the size cannot be had, file_size gives the largest value, which
        // spends the rest of the share.
        share.Take(std::filesystem::file_size(folder + '/' + Assets::Find(visit.address)->file, error));
        try {
            const Value* document = visit.document ? &*visit.document : nullptr;
            // A DataAsset is not held, since the next load makes another object anyway; what it
            // refers to has been loaded by now.
            if (std::shared_ptr<Asset> asset = Require(visit.address, document);
                !dynamic_cast<DataAsset*>(asset.get())) {
                request.held.push_back(std::move(asset));
            }
        } catch (const DataError&) {
        }
    }

    std::set<std::string> m_Loading;
    std::map<std::string, const Assets::Entry*, std::less<>> byFile;
    /// The files that `CheckFile` has found whole since the content was mounted.
    std::set<std::string> checkedFiles;
    mutable bool isDamageTold = false;
};

const TickHook s_Prefetches(TickStep::Loads, [] { AssetStore::instance().RunPrefetches(); }, -1);
// Waiting requests are dropped without calling their callbacks.
const ResetHook s_ResetPrefetches([] { AssetStore::instance().prefetches.clear(); });

namespace Assets {

void Mount(const std::string& folder) {
    AssetStore::instance().Mount(folder);
}

const std::string& folder() {
    return AssetStore::instance().folder;
}

void OnDamage(void (*tell)(const std::string& message)) {
    AssetStore::instance().tellDamage = tell;
}

void CheckFile(const std::string& file) {
    AssetStore::instance().CheckFile(file);
}

std::vector<Entry> Catalog() {
    std::vector<Entry> entries;
    for (const auto& [address, entry] : AssetStore::instance().catalog) entries.push_back(entry);
    return entries;
}

// The pointer leads into the catalog and is valid only until the next Mount.
const Entry* Find(std::string_view address) {
    const auto& catalog = AssetStore::instance().catalog;
    const auto found = catalog.find(address);
    return found == catalog.end() ? nullptr : &found->second;
}

void Provide(std::string address, std::shared_ptr<Asset> asset) {
    AssetStore::instance().Provide(address, std::move(asset));
}

std::shared_ptr<Asset> Require(std::string_view address) {
    return AssetStore::instance().Require(address);
}

// Does the untyped part of the `Load` template, which passes its cast as `fits`. This is where a
// DataError turns into a reported fault and null.
std::shared_ptr<Asset> LoadChecked(std::string_view address, bool (*fits)(Asset&), const std::type_info& wanted) {
    try {
        std::shared_ptr<Asset> asset = Require(address);
        if (fits(*asset)) return asset;
        ReportFault("\"{}\" is a {}, not a {}", address, asset->classInfo().name(), TypeName(wanted));
    } catch (const DataError& error) {
        Faults::Report(error.what());
    }
    return nullptr;
}

void LoadAsync(std::string address, Callback<std::shared_ptr<Asset>> onLoaded) {
    Prefetch(address, Unowned([address, onLoaded] {
                 // Asks the inner callback about its owner just before loading, so that Load does
                 // not run for an owner that has died.
                 if (!onLoaded.orphaned()) onLoaded(Load(address));
             }));
}

void Prefetch(std::string address, Callback<> then) {
    AssetStore::instance().prefetches.push_back(
        {.address = std::move(address), .then = std::move(then), .requestTick = Time::tick()});
}

bool IsInMemory(std::string_view address) {
    return AssetStore::instance().IsInMemory(address);
}

void UnloadUnused() {
    // Freeing a material can leave its textures unused in turn.
    const auto unused = [](const auto& entry) { return entry.second.use_count() == 1; };
    // A count of 1 is the map's own reference. If a material alone uses a texture, one pass frees
    // the material, the texture goes in the same pass or the next depending on file order, and a
    // last pass finds nothing.
    while (std::erase_if(AssetStore::instance().loaded, unused) > 0) {
    }
}

// Each pointer in the result counts as a use, so UnloadUnused frees none of these assets while the
// list is kept.
std::vector<std::shared_ptr<Asset>> Loaded() {
    std::vector<std::shared_ptr<Asset>> assets;
    for (const auto& [file, asset] : AssetStore::instance().loaded) assets.push_back(asset);
    return assets;
}

}  // namespace Assets
}  // namespace Engine
