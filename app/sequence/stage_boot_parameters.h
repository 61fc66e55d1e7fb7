#pragma once

// What the screens that lead into a sports stage are told.

#include "app/sports/common/sports_boot.h"

namespace App::Sequence {

struct SportsBeforeBootParameter {
    static constexpr const char* KEY = "BootParameterSportsBefore";

    int stageId = 0;
    /// Filled by the debug stage select.
    SportsBoot::DebugStageSelectBootInfo debugStageSelectBootInfo = {};
};

struct ConsecutiveBattleParameter {
    static constexpr const char* KEY = "BootConsecutiveBattle";

    int stageId = 0;
    /// Goes straight into the first battle, with `resumeRank` as its medal.
    bool isResume = false;
    int resumeRank = 0;
};

struct StageSkipBootParameter {
    static constexpr const char* KEY = "BootParameterStageSkip";

    int stageAndQuestId = 0;
};

}  // namespace App::Sequence

namespace App {
using Sequence::ConsecutiveBattleParameter;
using Sequence::SportsBeforeBootParameter;
using Sequence::StageSkipBootParameter;
}  // namespace App
