#pragma once

#include "app/data/sports/play_result_work.h"
#include "app/sports/common/sports_boot_parameter.h"

namespace App::Sports {

/// Judges a finished play, and stores its record, medal, rewards and clear. Debug boots, the first-run match, challenge
/// letters and all but the last battle of a chain are only judged.
void CalcResult(const SportsBootParameter& boot, PlayResultWork& result);

}  // namespace App::Sports
