#include "engine/runtime/command_line.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Engine::CommandLine {

std::string CheckWholeNumber(const std::string& text, uint64_t lowest, uint64_t highest) {
    const std::string range = fmt::format("a whole number from {} to {}", lowest, highest);
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
        return fmt::format("\"{}\" is not {}", text, range);
    }
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest) {
        return fmt::format("{} is not {}", text, range);
    }
    return {};
}

std::string CheckFolder(const std::string& text) {
    return text.empty() ? "an empty name is no folder; leave the option out for the default one" : "";
}

}  // namespace Engine::CommandLine
