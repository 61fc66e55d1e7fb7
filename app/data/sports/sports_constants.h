#pragma once

#include <string>

#include "app/data/alias/sports_alias.h"
#include "app/data/character_constants.h"

/// What is fixed about each sport, whatever the master data says.
namespace App::Sports::SportsConstants {

/// A sport's character slots: four athletes, the boss, the guardian.
inline constexpr int RegisterCharacterCountMax = 6;
inline constexpr int RegisterCharacterCountMaxByIgnoreBoss = 4;
inline constexpr int RegisterCharacterCountMaxByIgnoreGuardian = 5;
/// AI levels run from 0 to 99.
inline constexpr int AiLevelMax = 100;
inline constexpr int EntryCountMax = 4;
/// One frame of the events' clips, which are made at 60 a second, in seconds.
inline constexpr float AnimationBaseTime = 1.0f / 60.0f;
constexpr float AnimationFrameToTime(float frame) {
    return frame * AnimationBaseTime;
}

enum class BossType { None, Boss, Rival, Guardian };

/// The sport whose classes play this one: the 200 m and 400 m run in the 100 m's.
SportsAlias::Id GetModuleSportsId(SportsAlias::Id sportsId);
/// "Ath10n" and "ath10n".
std::string GetModuleName_PascalCase(SportsAlias::Id sportsId);
std::string GetModuleName(SportsAlias::Id sportsId);
int GetPlayablePlayerNum(SportsAlias::Id sportsId, bool vsMode);
int GetEntryPlayerNum(SportsAlias::Id sportsId, bool vsMode);
bool IsUseAi(SportsAlias::Id sportsId);
/// Whether this version plays it: the row of its module in `Playable`.
bool IsOpen(SportsAlias::Id sportsId);
/// How many players, from the first, have their voices loaded.
int GetVoiceNum(SportsAlias::Id sportsId);
int GetSportsFirstBgmId(SportsAlias::Id sportsId);
int GetSportsDefaultBgmId(SportsAlias::Id sportsId);
CharacterConstants::ModelCategory GetSportsPlayerResource_ModelCategory(SportsAlias::Id sportsId);
bool IsSportsPlayerResource_SpActionModelUse(SportsAlias::Id sportsId);
bool IsSportsPlayerResource_TrailUse(SportsAlias::Id sportsId);
std::string GetSportsPlayerResource_AnimationName(SportsAlias::Id sportsId);

}  // namespace App::Sports::SportsConstants

namespace App {
namespace SportsConstants = Sports::SportsConstants;
}
