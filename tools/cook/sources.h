#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Cook {

/// What a result was made from: the digest of each file, and of each folder's listing (a name ending in "/").
using Inputs = std::map<std::string, std::string>;

/// The content folder, and digests of what is in it or installed on the machine. Safe to use from any thread.
class Sources {
public:
    explicit Sources(std::filesystem::path root);

    /// `path` is relative to the content folder, or absolute.
    std::filesystem::path Locate(const std::string& path) const { return m_Root / path; }
    /// Every file below `folder` (empty, or ending in "/"), sorted.
    std::vector<std::string> List(const std::string& folder) const;
    /// Empty for a file that does not exist.
    std::string Digest(const std::string& input);
    bool AreCurrent(const Inputs& inputs);

    /// Digests with the size and time that their files had, kept between runs so that unchanged files are not read.
    using Stamps = std::map<std::string, std::pair<std::string, std::string>>;
    const Stamps& stamps() const { return m_Stamps; }
    void SetEarlierStamps(Stamps stamps) { m_EarlierStamps = std::move(stamps); }

private:
    std::filesystem::path m_Root;
    std::vector<std::string> m_Files;
    std::mutex m_Mutex;
    Stamps m_Stamps;
    Stamps m_EarlierStamps;
};

}  // namespace Cook
