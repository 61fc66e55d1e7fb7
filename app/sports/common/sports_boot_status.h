#pragma once

#include "framework/prelude.h"

namespace App::Sports {

enum class SportsBootStatusBit {
    None,
    /// The event's Extra rule.
    Extra,
    Boss,
    Rival,
    Guardian,
    /// Two entrants instead of four.
    Versus,
    BossIntroduction,
    ChallengeLetter,
    Tutorial,
    TutorialTypeSpAction,
    ConsecutiveBattle,
    /// The match of the first run.
    Startup,
    DebugBoot,
    DebugTitleBoot,
    DebugStageSelectBoot,
    DebugCaptureMode,
    DebugAutoTestMode,
    DebugChallengeLetterBinaryOutput,
};

/// How a match was booted.
struct SportsBootStatus : Flags<SportsBootStatusBit> {
    using Bit = SportsBootStatusBit;

    void Initialize() { Clear(); }
};

}  // namespace App::Sports
