#include "app/sports/gymtrn/gymtrn_debug_menu.h"

namespace App::Sports::Gymtrn {
namespace {

constinit GymtrnDebugMenu s_Page("Gymtrn");

}  // namespace

GymtrnDebugMenu& GymtrnDebugMenu::instance() {
    return s_Page;
}

void GymtrnDebugSwitches::Build(DebugMenu::SwitchPage& page) {
    page.Toggle("Start表示後待機", startWait);
    page.Toggle("演技カメラ固定", isEnableFixCamera);
    // Adding the page starts the group on its first shot.
    playCameraType = 0;
    page.Choice("演技カメラ固定", playCameraType, {" Rising", " PlayAction01", " PlayAction02", " PlayAction03"});
}

}  // namespace App::Sports::Gymtrn
