#pragma once

#include "debug/kit/sub_debug_menu.h"

namespace App {

/// What the controls of the page "サブ" do in the game.
SubDebugMenu::Actions MakeSubMenuActions();

}  // namespace App
