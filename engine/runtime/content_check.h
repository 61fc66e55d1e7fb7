#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace Engine {

/// Compares every cooked file with its checksum, a slice at a time. Much of the game would wait for ever on an asset
/// that does not load, so damage is looked for at once; but reading everything would hold up the first frame.
class ContentCheck {
public:
    explicit ContentCheck(std::filesystem::path folder);

    bool isDone() const { return m_Checksums.empty(); }
    /// Reads on for about two milliseconds. Throws a DataError that names a missing or damaged file.
    void Continue();

private:
    /// Reads on in the first file, and strikes it off at its end.
    void ReadBlock();

    std::filesystem::path m_Folder;
    /// Of the files that are left.
    std::map<std::string, int64_t> m_Checksums;
    std::ifstream m_File;
    uint32_t m_Checksum = 0;
};

}  // namespace Engine
