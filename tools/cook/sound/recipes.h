#pragma once

#include "tools/cook/job.h"
#include "tools/cook/sound/samples.h"

// The three ways to make a wave; docs/sound.md describes their recipes.
namespace Cook {

inline constexpr char SOUNDFONT[] = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

Samples SynthesizeStrokes(const Json& recipe);
Samples PerformScore(const Json& recipe);
Samples SpeakLine(const Json& recipe);

}  // namespace Cook
