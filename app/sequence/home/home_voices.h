#pragma once

// The map's lines. They are among the map's utilities, whose rules sit with the campaign below the sound, but they play
// voices, so they sit with the map screen.
namespace App::Home::HomeUtility {

/// Each plays one of a few of Tavrin's lines.
void PlayMoveStartVoice();
void PlayMoveEndVoice();
void PlaySpWindowVoice();

}  // namespace App::Home::HomeUtility
