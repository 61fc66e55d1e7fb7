#pragma once

#include <string>

#include "app/data/alias/sports_alias.h"

/// The camera flights of each sport's result and boss introduction. An unknown sport throws.
namespace App::Sports::CameraAnimationTable {

struct CameraAnimationData {
    SportsAlias::Id sportsId = SportsAlias::Id::None;
    /// The controller, and its state.
    std::string loadFilepath;
    std::string playFilename;
};

CameraAnimationData GetResultCameraAnimationData(SportsAlias::Id sportsId);
CameraAnimationData GetBossIntroductionCameraAnimationData(SportsAlias::Id sportsId);

/// Further states of the boss introduction's controller.
inline std::string GetRivalIntroductionPlayFileName() {
    return "camera_boss_das00";
}
inline std::string GetGuardianIntroductionPlayFileName() {
    return "camera_boss_gadtav00";
}

}  // namespace App::Sports::CameraAnimationTable
