#pragma once

#include "app/data/sports/sports_constants.h"
#include "app/sports/common/sports_boot_parameter.h"

/// Starts matches. Each boot settles what is fixed for the match, and requests the screen "SportsSequence".
namespace App::Sports::SportsBoot {

/// For each entrant, one of the sport's character slots, or `RANDOM_CHARACTER`.
using CharacterSelection = std::array<int, SportsConstants::EntryCountMax>;
using AiLevels = std::array<int, SportsConstants::EntryCountMax>;
inline constexpr int RANDOM_CHARACTER = -1;

struct NormalBootInfo {
    int stageId = 0;
    int medalId = -1;
    bool isStartup = false;
};

struct DebugTitleBootInfo {
    SportsAlias::Id sportsId = SportsAlias::Id::None;
    /// Choosing the second entrant makes the match head to head.
    CharacterSelection characterIndex{0, RANDOM_CHARACTER, RANDOM_CHARACTER, RANDOM_CHARACTER};
    int variationIndex = 0;
    AiLevels comAiLevel{};
    bool isExtra = false;
    /// A `SportsConstants::BossType`.
    int bossTypeIndex = 0;
    bool isChallengeLetter = false;
    bool isBinaryOutput = false;
    bool isTutorial = false;
    int tutorialTypeId = 0;
    bool unlockSpAction = false;
};

struct DebugStageSelectBootInfo {
    int stageId = 0;
    int characterIndex = 0;
    bool enable = false;
    bool isTutorial = false;
    int tutorialTypeId = 0;
    bool unlockSpAction = false;
};

/// The user plays the character last chosen for the sport. An unknown stage throws.
void NormalBoot(const NormalBootInfo& normalBootInfo);
void ChallengeLetterBoot(int stageId, const ChallengeLetterBootParameter& challengeLetter);
/// These two store nothing.
void DebugTitleBoot(const DebugTitleBootInfo& debugTitleBootInfo);
void DebugStageSelectBoot(const DebugStageSelectBootInfo& debugStageSelectBootInfo);

/// The two halves of a boot: making its record, and requesting the screen.
SportsBootParameter MakeRecord(const NormalBootInfo& info);
SportsBootParameter MakeRecord(int stageId, const ChallengeLetterBootParameter& challengeLetter);
SportsBootParameter MakeRecord(const DebugTitleBootInfo& info);
SportsBootParameter MakeRecord(const DebugStageSelectBootInfo& info);
void BootCore(const SportsBootParameter& record);
/// Logs the players of an automatic test match; nothing outside a run.
void TestAutoLog(const SportsBootParameter& bootParameter);

}  // namespace App::Sports::SportsBoot

namespace App {
namespace SportsBoot = Sports::SportsBoot;
}
