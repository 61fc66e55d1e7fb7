#pragma once

#include <cstdint>
#include <string>

/// Checks of what the programs take on their command lines, in the form their option parsers call: an empty answer
/// accepts the text, any other says in one line why it is refused.
namespace Engine::CommandLine {

/// Decimal digits alone, from `lowest` to `highest`: no sign, exponent, fraction or wrapping round.
std::string CheckWholeNumber(const std::string& text, uint64_t lowest = 0, uint64_t highest = UINT64_MAX);
/// The name of a folder. An empty one names none, and is refused rather than taken for the option left out, which
/// would choose the default folder.
std::string CheckFolder(const std::string& text);

}  // namespace Engine::CommandLine
