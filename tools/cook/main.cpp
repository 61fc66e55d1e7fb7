/*
 * Runs the cook from the command line: defaults go into the options, arguments overwrite them, and
 * the report becomes messages and an exit code. Wrong arguments end the run before anything is
 * cooked.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "engine/runtime/command_line.h"
#include "tools/cook/cache.h"
#include "tools/cook/cook.h"

namespace {
constexpr uint64_t MOST_JOBS = 1024;
}

int main(int argc, char** argv) {
    Cook::Options options;
    // Set before the options are declared, since capture_default_str copies the present value into
    // the help text.
    options.cacheFolder = Cook::Cache::DefaultFolder();
    // The count may come back as 0 where it is unknown, which would leave no jobs.
    options.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

    CLI::App commandLine("Cooks the content sources that changed into what the game loads.", "cook");
    commandLine.add_option("SOURCES", options.sourceFolder, "The content folder")->required();
    commandLine.add_option("OUTPUT", options.outputFolder, "The folder of cooked content")->required();
    commandLine.add_option("--cache", options.cacheFolder, "The cache that checkouts share")->capture_default_str();
    commandLine.add_option("-j,--jobs", options.jobs, "How many things to cook at once")
        ->envname("KELVARO_JOBS")
        ->check(CLI::Validator(
            [](const std::string& text) { return Engine::CommandLine::CheckWholeNumber(text, 1, MOST_JOBS); }, ""));
    try {
        Engine::CommandLine::Parse(commandLine, argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help arrives here too, and then gives exit code 0.
        return commandLine.exit(error);
    }

    try {
        const Cook::Report report = Cook::CookAll(options);
        for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
        if (!report.errors.empty()) return EXIT_FAILURE;
        if (report.cookedSources > 0) {
            fmt::print("cooked {} sources; {} addresses\n", report.cookedSources, report.addresses);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "cook: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
