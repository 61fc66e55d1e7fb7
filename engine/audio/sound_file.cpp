/*
 * Reads stretches of files, the indexed layout of sheets and packs, and the members of bound
 * packs. Ranges are narrowed from a whole file to its data and then to one member, with offsets
 * still counted from the file's start, and bytes are loaded only by `Read`.
 */
#include "engine/audio/sound_file.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace Engine::Audio {

FileRange FileRange::Whole(const std::filesystem::path& path) {
    std::error_code error;
    const uint64_t size = std::filesystem::file_size(path, error);
    return {path, 0, error ? 0 : size};
}

FileRange FileRange::Slice(uint64_t from, uint64_t count) const {
    // Subtracting avoids a sum that could wrap, and the first test keeps the subtraction from
    // wrapping. Of 100 bytes, 20 from 90 fail, as 20 > 10.
    if (from > size || count > size - from) throw std::runtime_error(path.string() + " is missing or cut short");
    return {path, offset + from, count};
}

std::string FileRange::Read() const {
    std::ifstream file(path, std::ios::binary);
    std::string bytes(size, '\0');
    file.seekg(static_cast<std::streamoff>(offset));
    if (!file.read(bytes.data(), std::ssize(bytes))) throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

IndexedFile IndexedFile::Open(const FileRange& file, std::string_view magic) {
    constexpr uint64_t HEADER_SIZE = 8;
    const std::string header = file.Slice(0, HEADER_SIZE).Read();
    if (!header.starts_with(magic)) throw std::runtime_error(file.path.string() + " is of another format");
    uint64_t indexSize = 0;
    // Goes from the last byte down to the one after the magic: 10 02 00 00 in hex gives 0x210, or
    // 528.
    for (size_t i = HEADER_SIZE; i-- > magic.size();) indexSize = indexSize << 8 | static_cast<uint8_t>(header[i]);
    const uint64_t dataStart = HEADER_SIZE + indexSize;
    return {file.Slice(HEADER_SIZE, indexSize).Read(), file.Slice(dataStart, file.size - dataStart)};
}

std::optional<uint32_t> PackBinder::Bind(const std::filesystem::path& pack) {
    // Filled apart from the bound packs, so a bad member halfway leaves the binder unchanged.
    std::map<std::string, FileRange> members;
    try {
        const IndexedFile file = IndexedFile::Open(FileRange::Whole(pack), "KPAK");
        const nlohmann::json index = nlohmann::json::from_cbor(file.index);
        for (const auto& [name, place] : index.items()) members[name] = file.data.Slice(place.at(0), place.at(1));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    m_Packs[++m_LastId] = std::move(members);
    return m_LastId;
}

FileRange PackBinder::Find(const std::string& name) const {
    // Ids only grow and the map is sorted by them, so earlier packs come first.
    for (const auto& [id, members] : m_Packs) {
        if (const auto found = members.find(name); found != members.end()) return found->second;
    }
    return {.path = name};
}

}  // namespace Engine::Audio
