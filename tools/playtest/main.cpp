#include <execinfo.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <nlohmann/json.hpp>
#include <regex>

#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "engine/runtime/command_line.h"
#include "engine/runtime/runtime.h"
#include "framework/save_data/save_data_writer.h"
#include "tools/playtest/file_functions.h"
#include "tools/playtest/script.h"

namespace Playtest {
namespace {

using namespace Engine;

struct Launch {
    Runtime::Options runtime{.seed = 1};
    DeviceFacts device;
    bool development = false;
    bool releasePlus = false;
    bool empty = false;
    bool window = false;
    std::string diskTrouble;
    std::string script;
    std::vector<std::string> arguments;
};

/// Whether the iso-codes list `file` has an entry of that two-letter code; true when the list cannot be read.
bool IsListed(const std::string& file, const std::string& list, const std::string& code) {
    const Files::ReadResult read = Files::Read("/usr/share/iso-codes/json/" + file);
    if (!read) return true;
    const nlohmann::json entries = nlohmann::json::parse(read.bytes, nullptr, false);
    if (!entries.contains(list)) return true;
    return std::ranges::any_of(entries.at(list), [&](const nlohmann::json& entry) {
        return entry.is_object() && entry.value("alpha_2", "") == code;
    });
}

/// A locale as a device reports one: a language, perhaps with a country ("sv", "pt_BR"), both as ISO lists them.
std::string CheckLocale(const std::string& text) {
    static const std::regex FORM("([a-z]{2})(_([A-Z]{2}))?");
    std::smatch parts;
    if (!std::regex_match(text, parts, FORM)) return fmt::format("\"{}\" is not a locale such as en_US or sv", text);
    if (!IsListed("iso_639-2.json", "639-2", parts[1]))
        return fmt::format("\"{}\" is no language's code", parts[1].str());
    if (parts[3].matched && !IsListed("iso_3166-1.json", "3166-1", parts[3])) {
        return fmt::format("\"{}\" is no country's code", parts[3].str());
    }
    return {};
}

void DescribeOptions(CLI::App& commandLine, Launch& launch) {
    // A validator's description would follow the type's name in the help, as in "N:N".
    commandLine.add_option("--user-dir", launch.runtime.userFolder, "Where saves are kept (a new temporary folder)")
        ->type_name("DIR")
        ->check(CLI::Validator(CommandLine::CheckFolder, ""));
    commandLine.add_option("--content", launch.runtime.contentFolder, "The cooked content")->type_name("DIR");
    commandLine.add_option("--seed", launch.runtime.seed, "A whole number that seeds the game and math.random (1)")
        ->type_name("N")
        ->check(CLI::Validator([](const std::string& text) { return CommandLine::CheckWholeNumber(text); }, ""));
    commandLine
        .add_option("--locale", launch.device.locale, "The device's locale: a language, perhaps with a country (en_US)")
        ->type_name("ll_CC")
        ->check(CLI::Validator(CheckLocale, ""));
    commandLine.add_flag("--development", launch.development, "Runs as kelvaro-dev does");
    commandLine.add_flag("--release-plus", launch.releasePlus, "Runs as kelvaro-dev --release-plus does");
    commandLine.add_flag("--empty", launch.empty, "Starts with an empty world in place of the first scene");
    commandLine.add_flag("--window", launch.window, "Opens a window, in which drawing(true) plays at the real pace");
    commandLine
        .add_option("--disk", launch.diskTrouble,
                    "Gives the disk a trouble from the start, until disk_full(false): full, no-inodes or no-locks")
        ->type_name("TROUBLE")
        ->check(CLI::IsMember(DISK_TROUBLES).description(""));
}

/// The options on a line "-- playtest: ..." of the script, which is how a test case asks for any.
std::string OptionsOfScript(const std::string& path) {
    constexpr std::string_view MARK = "\n-- playtest:";
    const Files::ReadResult file = Files::Read(path);
    if (!file) throw std::runtime_error("cannot read the script " + path);
    const std::string source = "\n" + file.bytes;
    const size_t mark = source.find(MARK);
    if (mark == std::string::npos) return {};
    const size_t start = mark + MARK.size();
    return source.substr(start, source.find('\n', start) - start);
}

/// The game ends as if it were killed: no hook runs, so nothing is saved that had not been. What the save writer has
/// been given it finishes, as it would a moment later, before the user folder goes.
void FinishWrites() {
    Fwk::SaveDataWriter::instance().Drain();
}

[[noreturn]] void End(int status) {
    FinishWrites();
    std::cout.flush();
    std::fflush(nullptr);
    std::_Exit(status);
}

// The sanitizers' own reports of a crash say more, so a build with them keeps theirs.
#if defined(__SANITIZE_ADDRESS__) || (defined(__has_feature) && __has_feature(address_sanitizer))
void ReportFatalSignals() {}
#else
void WriteRaw(std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(STDERR_FILENO, text.data(), text.size());
        if (written <= 0) return;
        text.remove_prefix(static_cast<size_t>(written));
    }
}

/// Told when the game dies of a signal, with only what a signal handler may do: the signal, the tick and the
/// return addresses of the stack, which `addr2line -f -C -e build/bin/playtest` names.
void OnFatalSignal(int signal) {
    char number[24];
    const auto decimal = [&](int64_t value) {
        char* end = number + sizeof number;
        char* digit = end;
        const bool negative = value < 0;
        uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        do {
            *--digit = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (negative) *--digit = '-';
        return std::string_view(digit, static_cast<size_t>(end - digit));
    };
    WriteRaw("playtest: died of signal ");
    WriteRaw(decimal(signal));
    WriteRaw(" at tick ");
    WriteRaw(decimal(Time::tick()));
    WriteRaw("; the stack:\n");
    void* frames[64];
    backtrace_symbols_fd(frames, backtrace(frames, 64), STDERR_FILENO);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

/// A crash in a test run leaves its stack in the log.
void ReportFatalSignals() {
    // The first call loads what backtrace needs, which a signal handler must not do.
    void* frame = nullptr;
    backtrace(&frame, 1);
    for (const int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT}) std::signal(signal, OnFatalSignal);
}
#endif

int Fail(Script& script, std::string_view why, int status = EXIT_FAILURE) {
    std::fflush(stdout);
    fmt::print(stderr, "playtest: {}\nscreen: {}, tick: {}\n", why, script.CurrentScreen(), Time::tick());
    return status;
}

/// The exit status of a script that has come to its end, or to `os.exit`, with this one.
int Judge(Script& script, int status) {
    if (status != EXIT_SUCCESS) return Fail(script, fmt::format("the script exited with {}", status), status);
    if (!Platform::quitError().empty()) return Fail(script, "the game quit: " + Platform::quitError());
    const std::vector<std::string> faults = Faults::Take();
    if (faults.empty()) return EXIT_SUCCESS;
    return Fail(script, fmt::format("{} fault(s), the first: {}", faults.size(), faults.front()));
}

int Play(Launch launch) {
    std::optional<Files::TempFolder> temporary;
    if (launch.runtime.userFolder.empty()) launch.runtime.userFolder = temporary.emplace().path();
    SetDiskTrouble(launch.diskTrouble);
    Runtime::Start(launch.runtime);
    if (launch.window) Platform::OpenWindow("playtest", false);
    Device::SetFacts(launch.window ? Device::Probe() : launch.device);
    if (launch.development) Platform::SetFlavor(Platform::Flavor::Development);
    if (launch.releasePlus) Platform::SetFlavor(Platform::Flavor::ReleasePlus);
    if (!launch.empty) Runtime::LoadFirstScene();

    Script script(launch.script, launch.arguments, *launch.runtime.seed);
    try {
        script.Run([&](int status) {
            FinishWrites();
            temporary.reset();
            End(Judge(script, status));
        });
    } catch (const std::runtime_error& error) {
        FinishWrites();
        return Fail(script, error.what());
    }
    FinishWrites();
    return Judge(script, EXIT_SUCCESS);
}

int Main(int argc, char** argv) {
    ReportFatalSignals();
    CLI::App commandLine("Plays the game headless, stepped by a Lua script: see docs/testing.md.", "playtest");
    try {
        Launch launch;
        DescribeOptions(commandLine, launch);
        commandLine.add_option("SCRIPT", launch.script, "The Lua script")->required();
        commandLine.add_option("ARG", launch.arguments, "Given to the script as arg[1] and on");
        commandLine.positionals_at_end();
        CommandLine::Parse(commandLine, argc, argv);
        // What the command line says holds over what the script says.
        CLI::App scriptOptions;
        DescribeOptions(scriptOptions, launch);
        CommandLine::Parse(scriptOptions, OptionsOfScript(launch.script));
        CommandLine::Parse(commandLine, argc, argv);
        return Play(launch);
    } catch (const CLI::Success& request) {
        return commandLine.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace
}  // namespace Playtest

int main(int argc, char** argv) {
    Playtest::End(Playtest::Main(argc, argv));
}
