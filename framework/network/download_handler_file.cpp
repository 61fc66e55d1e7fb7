/*
 * Stages a download next to its target and renames it into place, so "maps/a.bin" is first written
 * as "maps/download_a.bin". Sharing the folder lets the rename replace the target without copying
 * between file systems.
 */
#include "framework/network/download_handler_file.h"

namespace Fwk::Network {

DownloadHandlerFile::DownloadHandlerFile(std::filesystem::path path)
    : m_FilePath(std::move(path)),
      m_TempFilePath(m_FilePath.parent_path() / ("download_" + m_FilePath.filename().string())) {
    // Should this fail, so does the transfer, which reports it.
    std::error_code ignored;
    std::filesystem::create_directories(m_FilePath.parent_path(), ignored);
}

bool DownloadHandlerFile::CompleteContent() {
    std::error_code error;
    std::filesystem::rename(m_TempFilePath, m_FilePath, error);
    if (!error) return true;
    // The result is already settled, so an error from this removal is ignored.
    std::filesystem::remove(m_TempFilePath, error);
    return false;
}

}  // namespace Fwk::Network
