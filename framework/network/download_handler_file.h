#pragma once

#include <filesystem>

namespace Fwk::Network {

/// Lands a download. The bytes go to a temporary file beside the target, which is replaced only by a whole download.
class DownloadHandlerFile {
public:
    /// Makes the target's folder if need be.
    explicit DownloadHandlerFile(std::filesystem::path path);

    const std::filesystem::path& tempFilePath() const { return m_TempFilePath; }
    /// Moves the temporary file over the target; false if that fails.
    bool CompleteContent();

private:
    std::filesystem::path m_FilePath;
    std::filesystem::path m_TempFilePath;
};

}  // namespace Fwk::Network
