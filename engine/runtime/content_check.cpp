/*
 * Checks the cooked files against the checksums in the catalog. The constructor fills a map with
 * the files still to check. Each call of Continue then reads a limited number of blocks, so that a
 * large file is spread over several calls, with the open stream and the running checksum kept in
 * between.
 */
#include "engine/runtime/content_check.h"

#include "engine/core/gzip.h"
#include "engine/platform/files.h"
#include "engine/prelude.h"

namespace Engine {
namespace {

constexpr size_t BLOCK_SIZE = 1 << 16;
constexpr int BLOCKS_PER_SLICE = 32;

}  // namespace

ContentCheck::ContentCheck(std::filesystem::path folder) : m_Folder(std::move(folder)) {
    const Value catalog = Value::ParseCbor(Files::Read(m_Folder / "catalog.cbor").bytes);
    for (const Value& entry : catalog.values()) m_Checksums[entry["file"].AsString()] = entry["checksum"].AsInteger();
}

void ContentCheck::Continue() {
    // At most 32 blocks of 64 KiB, or 2 MiB, in one call.
    for (int block = 0; block < BLOCKS_PER_SLICE && !isDone(); ++block) ReadBlock();
}

void ContentCheck::ReadBlock() {
    const auto& [file, checksum] = *m_Checksums.begin();
    const std::string path = m_Folder / file;
    if (!m_File.is_open()) m_File.open(path, std::ios::binary);
    std::array<char, BLOCK_SIZE> block;
    m_File.read(block.data(), block.size());
    // A file that cannot be opened fails without reaching its end, and so is reported here; a
    // short last block sets both flags and is no error.
    if (m_File.fail() && !m_File.eof()) {
        throw DataError(fmt::format("the content file {} is missing or unreadable", path));
    }
    m_Checksum = Crc32({block.data(), size_t(m_File.gcount())}, m_Checksum);
    if (!m_File.eof()) return;

    if (std::exchange(m_Checksum, 0) != checksum) {
        throw DataError(fmt::format("the content file {} is damaged; delete it and build again", path));
    }
    m_File.close();
    // Comes last, because `file` and `checksum` refer into the entry that is erased.
    m_Checksums.erase(m_Checksums.begin());
}

}  // namespace Engine
