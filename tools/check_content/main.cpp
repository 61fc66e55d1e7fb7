/*
 * Starts the engine on the cooked content, runs the registered checks and prints each problem to
 * stderr. The exit code is a success only when there are no problems, so a script can rely on it.
 * The command line is parsed before the runtime starts, because it may set the content folder.
 */
#include <CLI/CLI.hpp>

#include "engine/core/asset.h"
#include "engine/core/fault_printing.h"
#include "engine/platform/files.h"
#include "engine/runtime/command_line.h"
#include "engine/runtime/runtime.h"
#include "tools/check_content/check.h"

using namespace Engine;

int main(int argc, char** argv) {
    Runtime::Options options{.userFolder = Files::userFolder(), .seed = 1};
    std::string prefix;
    CLI::App commandLine("Loads every asset, builds every template and reports what is wrong with them.",
                         "check_content");
    commandLine.add_option("--content", options.contentFolder, "The cooked content")->type_name("DIR");
    commandLine.add_option("PREFIX", prefix, "Checks only the addresses or source files that start so");
    try {
        CommandLine::Parse(commandLine, argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help; exit() prints the fitting text and returns 0 for that
        // case.
        return commandLine.exit(error);
    }

    try {
        Runtime::Start(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "check_content: {}\n", error.what());
        return EXIT_FAILURE;
    }
    const auto isChosen = [&](const Assets::Entry& entry) {
        return entry.address.starts_with(prefix) || entry.source.starts_with(prefix);
    };
    Faults::SetPrinted(false);
    // A prefix that matches nothing is an error, since a mistyped one would otherwise check
    // nothing and pass.
    if (!prefix.empty() && std::ranges::none_of(Assets::Catalog(), isChosen) && !CheckContent::IsAskedFor(prefix)) {
        fmt::print(stderr, "check_content: no address or source file starts with \"{}\"\n", prefix);
        return EXIT_FAILURE;
    }
    const std::vector<std::string> problems = CheckContent::RunChecks(prefix);
    for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
    Tick::Reset();
    return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
