#include "engine/runtime/command_line.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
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

namespace {

/// The arguments, last first as the parser reads them, with each "--NAME=" of an option that takes a value made
/// "--NAME" and an empty argument: the parser takes the empty text after "=" for none, and the next argument for the
/// value. What the parser reads as no option stays as it is: the value of the option before, and what follows "--" or
/// the positional that ends the options where they must come first.
std::vector<std::string> ForParser(const CLI::App& commandLine, std::vector<std::string> arguments) {
    std::vector<std::string> read;
    bool optionsEnded = false;
    // The arguments ahead that the option before takes for its values, whatever they look like.
    int values = 0;
    for (std::string& argument : arguments) {
        std::string name;
        std::string value;
        const bool isLong = CLI::detail::split_long(argument, name, value);
        const bool isShort = !isLong && CLI::detail::split_short(argument, name, value);
        const CLI::Option* option =
            isLong || isShort ? commandLine.get_option_no_throw((isLong ? "--" : "-") + name) : nullptr;
        // As the parser does, a dash and a digit that name no option are a negative number.
        const bool isOption = isLong || (isShort && (option != nullptr || name[0] < '0' || name[0] > '9'));
        if (optionsEnded || values > 0) {
            values = std::max(values - 1, 0);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (option != nullptr) {
            const int least = std::min(option->get_type_size_min(), option->get_items_expected_min());
            if (isLong && argument == "--" + name + "=") {
                if (option->get_items_expected_max() == 0) {
                    throw CLI::ArgumentMismatch(fmt::format("--{}: takes no empty value; give the option alone", name));
                }
                read.push_back("--" + name);
                read.emplace_back();
                values = std::max(least - 1, 0);
                continue;
            }
            values = std::max(value.empty() ? least : least - 1, 0);
        } else if (!isOption && commandLine.get_positionals_at_end()) {
            optionsEnded = true;
        }
        read.push_back(std::move(argument));
    }
    std::ranges::reverse(read);
    return read;
}

}  // namespace

void Parse(CLI::App& commandLine, int argc, const char* const* argv) {
    commandLine.parse(ForParser(commandLine, std::vector<std::string>(argv + std::min(argc, 1), argv + argc)));
}

void Parse(CLI::App& commandLine, const std::string& line) {
    // As the parser splits a line, less its dropping of empty words: "--NAME ''" and "--NAME=''" give an empty value.
    const std::vector<std::string> words =
        CLI::detail::split_up(CLI::detail::find_and_modify(line, "=", CLI::detail::escape_detect));
    commandLine.parse(ForParser(commandLine, words));
}

}  // namespace Engine::CommandLine
