#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Cook {

/// Results of slow work by the digest of its inputs, shared by all checkouts of one user.
/// A cache that cannot be written to only makes the cook slower.
class Cache {
public:
    /// `$XDG_CACHE_HOME/kelvaro/cook`.
    static std::filesystem::path DefaultFolder();

    explicit Cache(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    std::optional<std::string> Find(const std::string& key) const;
    void Store(const std::string& key, std::string_view bytes) const;
    /// Drops the entries that were used longest ago until the rest fit the size limit.
    void Trim() const;

private:
    std::filesystem::path m_Folder;
};

}  // namespace Cook
