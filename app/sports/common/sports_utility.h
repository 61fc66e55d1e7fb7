#pragma once

#include "app/data/alias/character_alias.h"
#include "app/data/alias/sports_alias.h"

namespace App::Sports::SportsUtility {

/// A tuning value at an AI level, from its values at levels 0 and 99. `curve` maps 0..1 to the share of the way.
float GetComParameter(int aiLevel, float param0, float param99);
float GetComParameter(int aiLevel, float param0, float param99, const Curve& curve);
/// A draw, whose chance in percent is found in the same way.
bool IsComRateRandom(int aiLevel, float param0, float param99);
bool IsComRateRandom(int aiLevel, float param0, float param99, const Curve& curve);

/// Offers a row of the tutorial table, which shows if it belongs to the stage.
void SendTutorialEvent(int eventId);

/// 0 for a character who is no boss, and for no sport.
int GetBossBgmId(CharacterAlias::Id characterId);
int GetRivalBgmId(SportsAlias::Id sportsId);
/// A match's music: as it comes, and with the player's choice.
int GetSportsDefaultBgmId(SportsAlias::Id sportsId, bool isBoss, bool isRival);
int GetSportsSelectedBgmId(SportsAlias::Id sportsId, bool isBoss, bool isRival);

/// A character's main special action in a sport, or with `sub` the second; 0 for none.
int GetUnlockSpActionId(SportsAlias::Id sportsId, CharacterAlias::Id characterId, bool sub);

/// Switch to the running sport's graphics preset, and back. A play phase also gets the sport's colour grading.
void PerformanceSettingChangeStart(bool playPhase);
void PerformanceSettingChangeEnd(bool playPhase);

}  // namespace App::Sports::SportsUtility

namespace App {
namespace SportsUtility = Sports::SportsUtility;
}
