#pragma once

#include <string>

namespace App {

/// The master text of an id in the player's language, with its tags expanded; "▽▽▽▽▽" for an unknown id.
std::string GetText(int textId);

}  // namespace App
