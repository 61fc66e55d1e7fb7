#pragma once

#include "app/general/message_sender.h"
#include "framework/prelude.h"

/// What the running match asks of the tables and of the settings. The answers that need no match, a match's music
/// among them, are in `app/data/sports/sports_table_utility.h`.
namespace App::Sports::SportsUtility {

/// A tuning value at an AI level, from its values at levels 0 and 99. `curve` maps 0..1 to the share of the way.
float GetComParameter(int aiLevel, float param0, float param99);
float GetComParameter(int aiLevel, float param0, float param99, const Curve& curve);
/// A draw, whose chance in percent is found in the same way.
bool IsComRateRandom(int aiLevel, float param0, float param99);
bool IsComRateRandom(int aiLevel, float param0, float param99, const Curve& curve);

/// Offers a row of the tutorial table, which shows if it belongs to the stage, its window clear of `subjects`.
void SendTutorialEvent(int eventId, LessonSubjects subjects = {});

/// Switch to the running sport's graphics preset, and back. A play phase also gets the sport's colour grading.
void PerformanceSettingChangeStart(bool playPhase);
void PerformanceSettingChangeEnd(bool playPhase);

}  // namespace App::Sports::SportsUtility

namespace App {
namespace SportsUtility = Sports::SportsUtility;
}
