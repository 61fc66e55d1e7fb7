/*
 * Reads the command line, runs the game until the player quits and turns the outcome into an exit
 * code. Main has DescribeOptions tie the options to a Launch, and parsing fills it before Play
 * starts the runtime, so a bad option or a call for help ends the program before a window opens.
 * Play depends on its order: runtime, flavour, window, icon, device facts and then the first
 * scene.
 */
#include "app/main/main.h"

#include <CLI/CLI.hpp>

#include "app/general/app_info.h"
#include "engine/platform/device.h"
#include "engine/render/texture.h"
#include "engine/runtime/command_line.h"
#include "engine/runtime/runtime.h"
#include "framework/prelude.h"

namespace App {
namespace {

constexpr char TITLE[] = "Kelvaro Games";
static_assert(std::string_view(KELVARO_VERSION) == AppInfo::version, "the project's version and AppInfo differ");

constexpr char ICON[] = "Textures/AppIcon";

// CLI11 keeps references to these fields and writes to them during the parse, so the Launch has to
// live until that is over.
struct Launch {
    Runtime::Options runtime;
    bool fullscreen = false;
    bool releasePlus = false;
};

void DescribeOptions(CLI::App& commandLine, Launch& launch, Platform::Flavor flavor) {
    // The options screen shows the full version; both name the build alike.
    commandLine.set_version_flag("--version", fmt::format("{} {} ({})", TITLE, AppInfo::version, AppInfo::fullVersion));
    // A validator's description would follow the type's name in the help, as in "N:N".
    commandLine.add_option("--user-dir", launch.runtime.userFolder, "Where saves are kept ($XDG_DATA_HOME/kelvaro)")
        ->type_name("DIR")
        ->check(CLI::Validator(CommandLine::CheckFolder, ""));
    commandLine
        .add_option("--content", launch.runtime.contentFolder, "The cooked content (beside the program's folder)")
        ->type_name("DIR");
    commandLine.add_option("--seed", launch.runtime.seed, "A whole number that makes chance repeat from run to run")
        ->type_name("N")
        ->check(CLI::Validator([](const std::string& text) { return CommandLine::CheckWholeNumber(text); }, ""));
    commandLine.add_flag("--fullscreen", launch.fullscreen, "Fills the screen");
    // Other flavours do not get this flag, so releasePlus stays false there and Play uses the
    // flavour it was given.
    if (flavor == Platform::Flavor::Development) {
        commandLine.add_flag("--release-plus", launch.releasePlus, "Offers only the reduced debug menu");
    }
    commandLine.footer("The mouse is a finger, the wheel pinches, and Escape goes back.");
}

/// The window's icon comes from the content, so that it is the one drawing that the desktop entry shows too.
void ShowIcon() {
    const std::shared_ptr<Texture> icon = Assets::Load<Texture>(ICON);
    // A missing icon is no reason to stop; the window goes without it.
    if (!icon) return;
    const std::vector<uint8_t> bottomUp = icon->GetPixels();
    const size_t row = size_t(icon->width()) * 4;
    std::vector<uint8_t> topDown(bottomUp.size());
    // The texture's rows run from the bottom up and the window wants them from the top down. At 2
    // by 3 pixels a row has 8 bytes: the first goes to bytes 16 to 23, the last to 0 to 7.
    for (size_t y = 0; y < size_t(icon->height()); ++y) {
        std::copy_n(bottomUp.begin() + std::ptrdiff_t(y * row), row, topDown.end() - std::ptrdiff_t((y + 1) * row));
    }
    Platform::SetWindowIcon(icon->width(), icon->height(), topDown);
}

void Play(const Launch& launch, Platform::Flavor flavor) {
    Runtime::Start(launch.runtime);
    // Set before the window opens and the first scene loads, so that both see the final flavour.
    Platform::SetFlavor(launch.releasePlus ? Platform::Flavor::ReleasePlus : flavor);
    Platform::OpenWindow(TITLE, launch.fullscreen);
    ShowIcon();
    Device::SetFacts(Device::Probe());
    Runtime::LoadFirstScene();
    Runtime::RunUntilQuit();
    Tick::Reset();
}

}  // namespace

int Main(int argc, char** argv, Platform::Flavor flavor) {
    const std::string program = flavor == Platform::Flavor::Release ? "kelvaro" : "kelvaro-dev";
    // Stands outside the try block because the handler for CLI::Success still uses it.
    CLI::App commandLine(TITLE, program);
    try {
        Launch launch;
        DescribeOptions(commandLine, launch, flavor);
        CommandLine::Parse(commandLine, argc, argv);
        Play(launch, flavor);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as this exception; exit prints their text and gives the
        // code for success. CLI::Success derives from CLI::Error, and that from std::exception, so
        // the handlers must keep this order.
        return commandLine.exit(request);
    } catch (const CLI::Error& error) {
        // A bad option is reported on standard error alone, without the dialog that other failures
        // open.
        fmt::print(stderr, "{}: {}\n", program, error.what());
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        // Someone who started the game from a menu sees no standard error.
        fmt::print(stderr, "{}: {}\n", program, error.what());
        Platform::ShowError(TITLE, fmt::format("{} cannot go on:\n\n{}", TITLE, error.what()));
        return EXIT_FAILURE;
    }
}

}  // namespace App
