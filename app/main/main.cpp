#include "app/main/main.h"

#include <CLI/CLI.hpp>

#include "engine/platform/device.h"
#include "engine/runtime/runtime.h"
#include "framework/prelude.h"

namespace App {
namespace {

constexpr char TITLE[] = "Kelvaro Games";

struct Launch {
    Runtime::Options runtime;
    bool fullscreen = false;
    bool releasePlus = false;
};

void DescribeOptions(CLI::App& commandLine, Launch& launch, Platform::Flavor flavor) {
    commandLine.set_version_flag("--version", fmt::format("{} {}", TITLE, KELVARO_VERSION));
    commandLine.add_option("--user-dir", launch.runtime.userFolder, "Where saves are kept ($XDG_DATA_HOME/kelvaro)")
        ->type_name("DIR");
    commandLine
        .add_option("--content", launch.runtime.contentFolder, "The cooked content (beside the program's folder)")
        ->type_name("DIR");
    commandLine.add_option("--seed", launch.runtime.seed, "Makes chance repeat from run to run")->type_name("N");
    commandLine.add_flag("--fullscreen", launch.fullscreen, "Fills the screen");
    if (flavor == Platform::Flavor::Development) {
        commandLine.add_flag("--release-plus", launch.releasePlus, "Offers only the reduced debug menu");
    }
    commandLine.footer("The mouse is a finger, the wheel pinches, and Escape goes back.");
}

void Play(const Launch& launch, Platform::Flavor flavor) {
    Runtime::Start(launch.runtime);
    Platform::SetFlavor(launch.releasePlus ? Platform::Flavor::ReleasePlus : flavor);
    Platform::OpenWindow(TITLE, launch.fullscreen);
    Device::SetFacts(Device::Probe());
    Runtime::LoadFirstScene();
    Runtime::RunUntilQuit();
    Tick::Reset();
}

}  // namespace

int Main(int argc, char** argv, Platform::Flavor flavor) {
    const std::string program = flavor == Platform::Flavor::Release ? "kelvaro" : "kelvaro-dev";
    CLI::App commandLine(TITLE, program);
    try {
        Launch launch;
        DescribeOptions(commandLine, launch, flavor);
        commandLine.parse(argc, argv);
        Play(launch, flavor);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        return commandLine.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace App
