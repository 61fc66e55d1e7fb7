#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Engine::Audio {

/// A file, or the stretch of one that a pack or a sheet gives to one of its members.
struct FileRange {
    std::filesystem::path path;
    uint64_t offset = 0;
    uint64_t size = 0;

    /// Empty if there is no such file.
    static FileRange Whole(const std::filesystem::path& path);
    /// Throws unless the stretch lies inside this one.
    FileRange Slice(uint64_t from, uint64_t count) const;
    /// Throws if the file is shorter or unreadable.
    std::string Read() const;
};

/// Sheets and packs share one layout: four letters, the size of the index (32 bits, little-endian), the index in CBOR,
/// and the data that the index points into.
struct IndexedFile {
    std::string index;
    FileRange data;

    /// Throws unless the file starts with `magic`.
    static IndexedFile Open(const FileRange& file, std::string_view magic);
};

/// A set of bound packs (".cpk", magic "KPAK"), whose index maps file names to `[offset, size]`.
class PackBinder {
public:
    /// The id of the new binding; none if the file is no pack, or is cut short.
    std::optional<uint32_t> Bind(const std::filesystem::path& pack);
    void Unbind(uint32_t id) { m_Packs.erase(id); }
    /// A member of the earliest bound pack that has it; empty if none has.
    FileRange Find(const std::string& name) const;

private:
    std::map<uint32_t, std::map<std::string, FileRange>> m_Packs;
    uint32_t m_LastId = 0;
};

}  // namespace Engine::Audio
