// Linking the tools is what gives the boot screen its debug steps; the configuration then decides which of them act.

#include "app/sequence/startup/boot.h"
#include "debug/tools/debug_system_initializer.h"
#include "debug/tools/menus/debug_menu_initializer.h"
#include "engine/platform/platform.h"

namespace App {
namespace {

Task CreateDebugMenu() {
    if (Platform::isDevelopment()) co_await Fwk::SharedComponent<DebugMenuInitializer>("DebugMenuInitializer").Setup();
}

Task CreateReleasePlusMenu() {
    if (!Platform::isReleasePlus()) co_return;
    co_await Fwk::SharedComponent<ReleasePlusMenuInitializer>("ReleasePlusMenuInitializer").Setup();
}

Task CreateDebugSystem() {
    if (Platform::isDevelopment()) DebugSystemInitializer::Setup();
    co_return;
}

const struct BootSteps {
    BootSteps() {
        Sequence::Boot::CreateDebugMenu = &CreateDebugMenu;
        Sequence::Boot::CreateReleasePlusMenu = &CreateReleasePlusMenu;
        Sequence::Boot::CreateDebugSystem = &CreateDebugSystem;
    }
} s_BootSteps;

}  // namespace
}  // namespace App
