/*
 * Names places in the code and reports promised objects that are missing. Promised calls
 * ReportBroken, which lets the first report from a place through to Faults::Report and drops later
 * ones.
 */
#include "engine/core/promised.h"

#include <filesystem>

#include "engine/core/ref.h"

namespace Engine {

std::string CodePlace(const std::source_location& where) {
    static const std::set<std::string> ROOMS = {"app", "debug", "engine", "framework", "tests", "tools"};
    const std::filesystem::path file = std::filesystem::path(where.file_name()).lexically_normal();
    std::filesystem::path relative;
    for (const auto& part : file) {
        // Skips leading parts up to the first one in ROOMS: "/home/game/engine/core/ref.cpp"
        // becomes "engine/core/ref.cpp". With no match, the whole path is used.
        if (relative.empty() && !ROOMS.contains(part.string())) continue;
        relative /= part;
    }
    return fmt::format("{}:{}", relative.empty() ? file.string() : relative.string(), where.line());
}

namespace Faults {

void ReportBroken(const Trackable* owner, const std::source_location& where) {
    static auto& told = *new std::set<std::pair<std::string_view, uint_least32_t>>;
    // The owner is not part of the key, so a second owner failing at the same line stays silent,
    // even after Faults::Take.
    if (!told.emplace(where.file_name(), where.line()).second) return;
    const std::string place = CodePlace(where);
    if (!owner) return Report(fmt::format("{}: an object that the content promised is missing", place));
    Report(fmt::format("{}: {} lacks an object that the content promised", place, owner->DebugName()));
}

}  // namespace Faults
}  // namespace Engine
