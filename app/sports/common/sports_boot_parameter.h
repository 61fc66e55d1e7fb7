#pragma once

#include <set>

#include "app/data/alias/sports_alias.h"
#include "app/general/app_work.h"
#include "app/sports/common/character/character_base.h"
#include "app/sports/common/ghost/ghost_controller.h"
#include "app/sports/common/player/player_utility.h"
#include "app/sports/common/sports_boot_status.h"

namespace App::Sports {

/// One entrant of a match. Slot 0 is the user.
struct PlayerSetupParameter {
    int playerIndex = 0;
    PlayerType playerType = PlayerType::None;
    int comAiLevel = 0;
    CharacterBase::SetupParameter characterSetupParameter;
    /// Ids of the special actions that this player may use.
    std::set<int> unlockSpAction;
    GhostController::SetupParameter ghostSetupParameter;
};

/// The challenge letter that a match answers.
struct ChallengeLetterBootParameter {
    struct PlayerData {
        int profileIconId = 0;
        int zorCodeId = 0;
        std::string zorCode;
        std::string playerName;
        std::string titleName;
    };

    int stageId = 0;
    std::string accountId;
    std::string matchId;
    std::string createdAt;
    PlayerData playerData;
    /// The challenger's recording; empty for the shipped one.
    std::string byteData;
};

/// What is fixed for a whole match.
struct SportsBootParameter {
    static constexpr const char* KEY = "BootParameterSportsSequence";

    SportsAlias::Id sportsId = SportsAlias::Id::None;
    int stageId = 0;
    int variationIndex = 0;
    /// From 0 to 99, for each entrant.
    std::vector<int> comAiLevel;
    /// The entrants that have a figure in the stadium, and all of them.
    int playableCount = 0;
    int entryCount = 0;
    int tutorialTypeId = 0;
    /// The medal that the pause window shows; -1 for none.
    int medalId = -1;
    SportsBootStatus bootStatusBit;
    std::vector<PlayerSetupParameter> playerSetupParameter;
    int currentBgmId = 0;
    /// The music is the player's choice, or a boss's or rival's, and plays throughout.
    bool isChangeBgm = false;
    AppWork::DebugCaptureType debugCaptureType = AppWork::DebugCaptureType::Normal;
    std::optional<ChallengeLetterBootParameter> challengeLetter;
};

}  // namespace App::Sports
