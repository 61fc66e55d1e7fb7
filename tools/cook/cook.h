#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Cook {

struct Options {
    std::filesystem::path sourceFolder;
    std::filesystem::path outputFolder;
    std::filesystem::path cacheFolder;
    int jobs = 1;
};

struct Report {
    size_t cookedSources = 0;
    size_t addresses = 0;
    std::vector<std::string> errors;
};

/// Brings the output folder up to date. Sources with mistakes are left out of the catalogue; the rest is cooked.
Report CookAll(const Options& options);

}  // namespace Cook
