/*
 * Keeps the results of slow work as files named by their key, each one a digest followed by the
 * bytes. Store writes that form and Find verifies it. Find also renews the file's write time,
 * which Trim reads as the time of last use.
 */
#include "tools/cook/cache.h"

#include <algorithm>
#include <vector>

#include "tools/cook/support.h"

namespace Cook {

namespace fs = std::filesystem;

fs::path Cache::DefaultFolder() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return fs::path(cache) / "kelvaro/cook";
    // Reached when XDG_CACHE_HOME is unset or empty; without HOME too, the cache lands in the
    // temporary folder.
    const char* home = std::getenv("HOME");
    return (home ? fs::path(home) : fs::temp_directory_path()) / ".cache/kelvaro/cook";
}

// An entry starts with the digest of the rest, so that a damaged one is a miss.
std::optional<std::string> Cache::Find(const std::string& key) const {
    std::optional<std::string> entry = TryReadFile(m_Folder / key);
    // The key's length doubles as the length of the leading digest, so keys must be as long as
    // what Hash returns.
    if (!entry || entry->size() < key.size()) return std::nullopt;
    std::string bytes = entry->substr(key.size());
    if (!entry->starts_with(Hash({bytes}))) return std::nullopt;
    std::error_code ignored;
    fs::last_write_time(m_Folder / key, fs::file_time_type::clock::now(), ignored);
    return bytes;
}

void Cache::Store(const std::string& key, std::string_view bytes) const {
    try {
        WriteFile(m_Folder / key, Hash({bytes}).append(bytes));
    } catch (const std::runtime_error&) {
        // The work is simply done again next time.
    }
}

void Cache::Trim() const {
    constexpr uintmax_t SIZE_LIMIT = uintmax_t{2} << 30;
    struct Entry {
        fs::file_time_type used;
        uintmax_t size = 0;
        fs::path path;
    };
    std::vector<Entry> entries;
    std::error_code error;
    for (const fs::directory_entry& file : fs::directory_iterator(m_Folder, error)) {
        Entry entry{file.last_write_time(error), file.file_size(error), file.path()};
        if (!error) entries.push_back(std::move(entry));
    }
    // Newest first. Once the total passes 2 GiB, all older entries go: sizes of 1.5, 1 and 0.2 GiB
    // keep only the first.
    std::ranges::sort(entries, std::greater{}, &Entry::used);
    uintmax_t total = 0;
    for (const Entry& entry : entries) {
        total += entry.size;
        if (total > SIZE_LIMIT) fs::remove(entry.path, error);
    }
}

}  // namespace Cook
