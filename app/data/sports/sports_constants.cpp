/*
 * Answers questions about a sport from one constant table indexed by the sport's id. Rows must
 * therefore stay in the order of the enum's values. Variants of a sport can name a common module,
 * and names and availability are looked up through that module, while music, models and player
 * counts come from the sport's own row.
 */
#include "app/data/sports/sports_constants.h"

#include "app/data/playable.h"
#include "app/data/sports_data_utility.h"
#include "framework/prelude.h"

namespace App::Sports::SportsConstants {
namespace {

using Id = SportsAlias::Id;
using Model = CharacterConstants::ModelCategory;

// One row of the table. The initializers there are positional, so a new member belongs at the end
// or every row must change.
struct Sport {
    // The sport whose module runs this one: the 100, 200 and 400 m sprints all name `Ath10n`.
    Id moduleSportsId = Id::None;
    int playableNum = 0;
    bool useAi = false;
    Model modelCategory = Model::Normal;
    bool spActionModelUse = false;
    bool trailUse = false;
    // The two music ids may differ, as 1161 and 1160 do for the 100 m sprint, or be equal.
    int firstBgmId = 0;
    int defaultBgmId = 0;
};

// clang-format off
constexpr std::array<Sport, ToInt(Id::Max)> SPORTS{{
    {Id::None,   4, false, Model::Normal,  false, false,    0,    0},  // none
    {Id::Ath10n, 4, true,  Model::Normal,  true,  true,  1161, 1160},  // 100 m sprint
    {Id::Ath10n, 4, true,  Model::Normal,  true,  true,  1171, 1170},  // 200 m sprint
    {Id::Ath10n, 4, true,  Model::Normal,  true,  true,  1181, 1180},  // 400 m sprint
    {Id::Athhun, 4, true,  Model::Normal,  true,  true,  1200, 1190},  // hurdles
    {Id::Ath3sn, 4, true,  Model::Normal,  true,  true,  1220, 1220},  // closed
    {Id::Athljn, 1, false, Model::Normal,  false, false, 1245, 1240},  // long jump
    {Id::Athjan, 1, false, Model::Normal,  false, false, 1250, 1250},  // javelin
    {Id::Athdin, 1, false, Model::Normal,  false, false, 1230, 1230},  // hammer throw
    {Id::Arcinn, 1, false, Model::Normal,  false, false, 1270, 1270},  // archery
    {Id::Shotrn, 1, false, Model::Normal,  false, false, 1280, 1280},  // clay shooting
    {Id::Shotkn, 4, true,  Model::Normal,  false, false, 1300, 1300},  // closed
    {Id::Aqudvn, 1, false, Model::Swim,    false, true,  1260, 1260},  // high diving
    {Id::Gymtrn, 1, false, Model::Normal,  false, false, 1360, 1360},  // trampoline
    {Id::Cycbmn, 4, true,  Model::Dirt,    false, true,  1350, 1350},  // BMX
    {Id::Spocln, 1, false, Model::Normal,  false, true,  1370, 1370},  // sport climbing
    {Id::Badsin, 2, true,  Model::Normal,  false, true,  1310, 1310},  // badminton
    {Id::Tabsin, 2, true,  Model::Normal,  false, false, 1320, 1320},  // table tennis
    {Id::Fenein, 2, true,  Model::Fencing, false, true,  1340, 1340},  // fencing
    {Id::Karinn, 2, true,  Model::Normal,  false, true,  1330, 1330},  // karate
}};
// clang-format on

constexpr int VERSUS_PLAYERS = 2;
constexpr int VOICED_PLAYERS = 2;

// `at` throws for an id outside the table instead of reading past it.
const Sport& SportOf(Id sportsId) {
    return SPORTS.at(ToInt(sportsId));
}

}  // namespace

Id GetModuleSportsId(Id sportsId) {
    return SportOf(sportsId).moduleSportsId;
}

std::string GetModuleName_PascalCase(Id sportsId) {
    return SportsDataUtility::GetSportsIdName_PascalCase(GetModuleSportsId(sportsId));
}

std::string GetModuleName(Id sportsId) {
    return SportsDataUtility::GetSportsIdName(GetModuleSportsId(sportsId));
}

// The smaller of what the sport supports and how many enter: a sprint supports 4 but gives 2 in
// versus mode, and the long jump stays at 1.
int GetPlayablePlayerNum(Id sportsId, bool vsMode) {
    return std::min(SportOf(sportsId).playableNum, GetEntryPlayerNum(sportsId, vsMode));
}

// Depends on the mode alone, so even a sport with one playable slot has the full number of
// entrants outside versus mode.
int GetEntryPlayerNum(Id, bool vsMode) {
    return vsMode ? VERSUS_PLAYERS : EntryCountMax;
}
bool IsUseAi(Id sportsId) {
    return SportOf(sportsId).useAi;
}
// Asks by module name, so the three sprints are open or closed together. The remarks in the table
// have no effect here.
bool IsOpen(Id sportsId) {
    return Playable::IsPlayable(GetModuleName_PascalCase(sportsId));
}
int GetVoiceNum(Id) {
    return VOICED_PLAYERS;
}
int GetSportsFirstBgmId(Id sportsId) {
    return SportOf(sportsId).firstBgmId;
}
int GetSportsDefaultBgmId(Id sportsId) {
    return SportOf(sportsId).defaultBgmId;
}
Model GetSportsPlayerResource_ModelCategory(Id sportsId) {
    return SportOf(sportsId).modelCategory;
}
bool IsSportsPlayerResource_SpActionModelUse(Id sportsId) {
    return SportOf(sportsId).spActionModelUse;
}
bool IsSportsPlayerResource_TrailUse(Id sportsId) {
    return SportOf(sportsId).trailUse;
}
// Animations go by module too, so sports with a common module share one name.
std::string GetSportsPlayerResource_AnimationName(Id sportsId) {
    return GetModuleName_PascalCase(sportsId);
}

}  // namespace App::Sports::SportsConstants
