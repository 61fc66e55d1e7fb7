/*
 * Keeps each table as one file made of the table's bytes and a four-byte checksum. Both folder and
 * file names pass through the same hash, so a path can be rebuilt from a name but not read back.
 * `Load` splits the file again and hands out the table only when the checksum fits.
 */
#include "app/data/master_data_file.h"

#include "engine/core/encoding.h"
#include "engine/core/gzip.h"
#include "engine/platform/files.h"
#include "engine/prelude.h"

namespace App::Data::MasterDataFile {
namespace {

constexpr std::string_view DIRECTORY_NAME = "MasterData";
constexpr size_t CHECKSUM_SIZE = 4;

/// The CRC-32 of a file's table, little-endian, which ends the file.
std::string Checksum(std::string_view bytes) {
    const uint32_t crc = Engine::Crc32(bytes);
    return {char(crc), char(crc >> 8), char(crc >> 16), char(crc >> 24)};
}

std::string CreateFileName(std::string_view name) {
    uint32_t lanes[2] = {5381, 5381};
    const std::u16string units = Engine::ToUtf16(name);
    // Even UTF-16 units feed lane 0 and odd ones lane 1, up to the first NUL. Changing any step
    // renames every file, so tables already cached would no longer be found.
    for (size_t i = 0; i < units.size() && units[i] != 0; ++i) lanes[i % 2] = (lanes[i % 2] * 33) ^ units[i];
    return std::to_string(static_cast<int32_t>(lanes[0] + lanes[1] * 1566083941u));
}

}  // namespace

std::filesystem::path directoryPath() {
    return Engine::Files::userFolder() / CreateFileName(DIRECTORY_NAME);
}

std::filesystem::path filepath(std::string_view filename) {
    return directoryPath() / CreateFileName(filename);
}

void Save(std::string_view filename, std::string_view bytes) {
    Engine::Files::Replace(filepath(filename), std::string(bytes) + Checksum(bytes));
}

std::optional<std::string> Load(std::string_view filename) {
    Engine::Files::RemoveStaleTemporaries(filepath(filename));
    Engine::Files::ReadResult file = Engine::Files::Read(filepath(filename));
    if (!file) return std::nullopt;
    // A 10-byte file gives a 6-byte table. A 3-byte file gives an empty one, as `min` keeps the
    // subtraction from wrapping, and the size test below rejects it.
    const std::string_view table =
        std::string_view(file.bytes).substr(0, file.bytes.size() - std::min(file.bytes.size(), CHECKSUM_SIZE));
    if (file.bytes.size() < CHECKSUM_SIZE || !std::string_view(file.bytes).ends_with(Checksum(table))) {
        throw Engine::DataError(fmt::format("the downloaded table {} is damaged", filepath(filename).string()));
    }
    file.bytes.resize(table.size());
    return std::move(file.bytes);
}

void Delete(std::string_view filename) {
    Engine::Files::Remove(filepath(filename));
}

void DeleteDirectory() {
    std::filesystem::remove_all(directoryPath());
}

}  // namespace App::Data::MasterDataFile
