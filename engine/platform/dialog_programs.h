#pragma once

#include <string>

namespace Engine {

/// Tells of an error through a dialog program of the desktop, for a desktop on which the window library cannot draw
/// its own box (it needs a program of its own on some desktops, and fonts that a bare X server lacks). Tries each
/// program found on the PATH in turn and waits for the one that shows the box; returns whether one did.
bool ShowErrorThroughDialogProgram(const std::string& title, const std::string& message);

}  // namespace Engine
