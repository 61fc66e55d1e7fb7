/*
 * Lists the content folder once, on construction, and gives digests of its files and listings,
 * which AreCurrent compares with recorded ones. The list does not change afterwards, so List takes
 * no lock, while the mutex guards the stamps that Digest collects. SetEarlierStamps takes no lock
 * either and must be called before threads ask for digests.
 */
#include "tools/cook/sources.h"

#include <fmt/format.h>

#include <algorithm>

#include "tools/cook/support.h"

namespace Cook {

namespace fs = std::filesystem;

Sources::Sources(fs::path root) : m_Root(std::move(root)) {
    if (!fs::is_directory(m_Root)) throw Error(m_Root, 0, "no such content folder");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_Root)) {
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
        m_Files.push_back(entry.path().lexically_relative(m_Root));
    }
    // Directories are read in no fixed order, and the digest of a listing depends on the order.
    std::ranges::sort(m_Files);
}

std::vector<std::string> Sources::List(const std::string& folder) const {
    std::vector<std::string> files;
    std::ranges::copy_if(m_Files, std::back_inserter(files),
                         [&](const auto& file) { return file.starts_with(folder); });
    return files;
}

std::string Sources::Digest(const std::string& input) {
    if (input.ends_with('/')) return Hash({fmt::to_string(fmt::join(List(input), "\n"))});

    const std::lock_guard lock(m_Mutex);
    if (const auto known = m_Stamps.find(input); known != m_Stamps.end()) return known->second.second;

    const fs::path path = Locate(input);
    // A missing file leaves no stamp, so the next call looks for it again.
    if (std::error_code error; !fs::is_regular_file(path, error)) return {};
    const std::string stamp =
        fmt::format("{} {}", fs::file_size(path), fs::last_write_time(path).time_since_epoch().count());
    const auto earlier = m_EarlierStamps.find(input);
    const bool unchanged = earlier != m_EarlierStamps.end() && earlier->second.first == stamp;
    const std::string digest = unchanged ? earlier->second.second : Hash({ReadFile(path)});
    m_Stamps[input] = {stamp, digest};
    return digest;
}

bool Sources::AreCurrent(const Inputs& inputs) {
    // An input recorded with an empty digest stays current for as long as the file is missing.
    return std::ranges::all_of(inputs, [this](const auto& input) { return Digest(input.first) == input.second; });
}

}  // namespace Cook
