/*
 * Keeps at most one debug page alive between AddDebugMenu and RemoveDebugMenu. The page's toggle
 * writes a flag on the private object, and enableDebugView reads it back, giving false while that
 * object does not exist.
 */
#include "app/quest/jump_hopper/jump_hopper_debug_menu.h"

#include "debug/kit/debug_menu.h"

namespace App::Sequence::QuestJumpHopper {

namespace DebugMenu = Fwk::DebugMenu;

class JumpHopperDebugMenu::Implement : public Trackable {
public:
    void AddPage() {
        if (!DebugMenu::Manager::isExistInstance()) return;
        DebugMenu::Manager::instance().AddToggle(
            PAGE, "デバッグ表示", Bind(this, [this](bool on) { enableDebugView = on; }), enableDebugView, false);
    }

    bool enableDebugView = false;
};

std::unique_ptr<JumpHopperDebugMenu::Implement> JumpHopperDebugMenu::s_Implement;

void JumpHopperDebugMenu::AddDebugMenu() {
    if (s_Implement) return;
    s_Implement = std::make_unique<Implement>();
    s_Implement->AddPage();
}

void JumpHopperDebugMenu::RemoveDebugMenu() {
    if (!s_Implement) return;
    // The page goes before the object, because its toggle's callback writes to that object's flag.
    if (DebugMenu::Manager::isExistInstance()) DebugMenu::Manager::instance().Remove(PAGE);
    s_Implement.reset();
}

bool JumpHopperDebugMenu::enableDebugView() {
    return s_Implement && s_Implement->enableDebugView;
}

}  // namespace App::Sequence::QuestJumpHopper
