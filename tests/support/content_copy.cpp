/*
 * Mirrors the cooked content as a tree of links, in which a test can replace single files while
 * the originals stay as they are.
 */
#include "tests/support/content_copy.h"

#include <nlohmann/json.hpp>

#include "engine/core/gzip.h"
#include "engine/runtime/runtime.h"

namespace Testing {

namespace Files = Engine::Files;

void LinkContent(const Files::Path& to) {
    // Absolute, since a link with a relative target would be resolved from its own folder.
    const Files::Path cooked = std::filesystem::absolute(Engine::Runtime::DefaultContentFolder());
    std::filesystem::create_directories(to);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(cooked)) {
        const Files::Path copy = to / entry.path().lexically_relative(cooked);
        if (entry.is_directory()) {
            std::filesystem::create_directories(copy);
        } else {
            std::filesystem::create_symlink(entry.path(), copy);
        }
    }
}

void ReplaceCookedFile(const Files::Path& content, const std::string& file, const std::string& bytes, bool recorded) {
    // Removes the link first, so that the new bytes can't reach the shared original through it.
    Files::Remove(content / file);
    Files::Replace(content / file, bytes);
    // Unrecorded, the catalog keeps the old size and checksum, which then describe the former
    // bytes.
    if (!recorded) return;
    nlohmann::json catalog = nlohmann::json::from_cbor(Files::Read(content / "catalog.cbor").bytes);
    for (auto& entry : catalog) {
        if (entry["file"] != file) continue;
        entry["size"] = bytes.size();
        entry["checksum"] = Engine::Crc32(bytes);
    }
    const std::vector<uint8_t> written = nlohmann::json::to_cbor(catalog);
    Files::Remove(content / "catalog.cbor");
    Files::Replace(content / "catalog.cbor", std::string(written.begin(), written.end()));
}

}  // namespace Testing
