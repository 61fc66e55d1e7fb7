#include "app/sports/common/track/track_debug_menu.h"

#include "debug/kit/debug_menu.h"

namespace App::Sports {

void TrackDebugMenu::AddDebugMenu() {
    if (!DebugMenu::Manager::isExistInstance()) return;
    const auto addToggle = [this](const char* label, bool& value) {
        DebugMenu::Manager::instance().AddToggle(m_Group, label, Unowned([&value](bool on) { value = on; }), value);
    };
    addToggle("必ずスタート成功", m_PerfectStart);
    addToggle("強制レースループ", m_ForceRaceLoop);
}

void TrackDebugMenu::RemoveDebugMenu() const {
    if (DebugMenu::Manager::isExistInstance()) DebugMenu::Manager::instance().Remove(m_Group);
}

}  // namespace App::Sports
