#pragma once

// A development page with one switch, the climb's "debug display". Nothing in the game adds the page or reads the
// switch, so in play it stays off.

#include <memory>

namespace App::Sequence::QuestJumpHopper {

class JumpHopperDebugMenu {
public:
    static constexpr const char* PAGE = "JumpHopper";

    /// Adds the page once, where the debug menu exists.
    static void AddDebugMenu();
    static void RemoveDebugMenu();
    static bool enableDebugView();

private:
    class Implement;
    static std::unique_ptr<Implement> s_Implement;
};

}  // namespace App::Sequence::QuestJumpHopper
