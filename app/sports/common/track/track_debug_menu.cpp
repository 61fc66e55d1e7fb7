/*
 * Lists the track switches on the debug page; the labels mean "start always succeeds" and "forced
 * race loop".
 */
#include "app/sports/common/track/track_debug_menu.h"

namespace App::Sports {

void TrackDebugSwitches::Build(DebugMenu::SwitchPage& page) {
    page.Toggle("必ずスタート成功", perfectStart);
    page.Toggle("強制レースループ", forceRaceLoop);
}

}  // namespace App::Sports
