#pragma once

#include <cstdint>
#include <string>

namespace CLI {
class App;
}

/// What the programs take on their command lines. The checks are in the form their option parsers call: an empty
/// answer accepts the text, any other says in one line why it is refused.
namespace Engine::CommandLine {

/// Decimal digits alone, from `lowest` to `highest`: no sign, exponent, fraction or wrapping round.
std::string CheckWholeNumber(const std::string& text, uint64_t lowest = 0, uint64_t highest = UINT64_MAX);
/// The name of a folder. An empty one names none, and is refused rather than taken for the option left out, which
/// would choose the default folder.
std::string CheckFolder(const std::string& text);

/// Reads the arguments after the program's name as `commandLine` describes them, throwing what the parser throws.
/// "--NAME=" gives the option an empty value, as "--NAME ''" does, where the parser alone would read it as a bare
/// "--NAME" and take the next argument for its value; an option that takes none refuses it.
void Parse(CLI::App& commandLine, int argc, const char* const* argv);
/// The same of options written on one line, split at spaces, where quotes keep a word whole, even an empty one.
void Parse(CLI::App& commandLine, const std::string& line);

}  // namespace Engine::CommandLine
