#include "app/sports/common/camera/camera_animation_table.h"

#include "framework/prelude.h"

namespace App::Sports::CameraAnimationTable {
namespace {

struct Codes {
    const char* venue = "";
    const char* boss = "";
};

/// By sports id.
constexpr std::array<Codes, 20> CODES{{
    {"qza", "mor"},    // None
    {"qza", "ste"},    // Ath10n
    {"qza", "ste"},    // Ath20n
    {"qza", "ste"},    // Ath40n
    {"qza", "harlo"},  // Athhun
    {"qza", "mor"},    // Ath3sn
    {"qza", "mor"},    // Athljn
    {"qza", "vor"},    // Athjan
    {"qza", "que"},    // Athdin
    {"qzb", "vor"},    // Arcinn
    {"qzc", "mor"},    // Shotrn
    {"qzc", "mor"},    // Shotkn
    {"qze", "mor"},    // Aqudvn
    {"qzf", "tes"},    // Gymtrn
    {"qzg", "ste"},    // Cycbmn
    {"qzh", "tes"},    // Spocln
    {"qzi", "vor"},    // Badsin
    {"qzj", "pim"},    // Tabsin
    {"qzk", "taz"},    // Fenein
    {"qzl", "mor"},    // Karinn
}};

}  // namespace

CameraAnimationData GetResultCameraAnimationData(SportsAlias::Id sportsId) {
    const std::string name = fmt::format("camera_result_{}", CODES.at(ToInt(sportsId)).venue);
    return {sportsId, "Prefabs/Cameras/" + name, name + "001"};
}

CameraAnimationData GetBossIntroductionCameraAnimationData(SportsAlias::Id sportsId) {
    return {sportsId, "Prefabs/Cameras/camera_boss", fmt::format("camera_boss_{}00", CODES.at(ToInt(sportsId)).boss)};
}

}  // namespace App::Sports::CameraAnimationTable
