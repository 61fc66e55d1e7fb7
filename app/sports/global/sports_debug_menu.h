#pragma once

#include "app/data/character_constants.h"

namespace App::Sports {

/// The switches that the events consult. No page sets them, so each but `comAll` is a constant, to be changed here
/// for a try.
struct SportsDebugMenu {
    /// The computer plays the user too, through `PlayerBase::IsDrivenByCom`. The automatic test switches it on.
    static bool comAll() { return s_ComAll; }
    /// The computer players stand still.
    static bool comDisable() { return false; }
    /// The play ends at once, as a win.
    static bool forceWin() { return false; }
    /// The result always offers to clear the stage for TP.
    static bool debugForceHelp() { return false; }
    /// The result's Next opens the rankings and the sending of a challenge letter, which the game's server would
    /// offer. Playtests switch it on.
    static bool resultRanking() { return s_ResultRanking; }
    /// A recording counts as too long to send.
    static bool isDataSizeLimit() { return s_IsDataSizeLimit; }
    static CharacterConstants::ModelType characterModelType() { return CharacterConstants::ModelType::None; }
    /// Follow cameras take the two planes below.
    static bool forceNearFarChangeEnable() { return false; }
    static float forceNearClip() { return 0.0f; }
    static float forceFarClip() { return 1000.0f; }

    static void SetComAll(bool comAll) { s_ComAll = comAll; }
    static void SetIsDataSizeLimit(bool limit) { s_IsDataSizeLimit = limit; }
    static void SetResultRanking(bool on) { s_ResultRanking = on; }
    static void AddDebugMenu() {}
    static void RemoveDebugMenu() {}
    static void UpdateSportsInfo(int /*variation*/, int /*aiLevel*/) {}
    static void ResetSportsInfo() {}

private:
    static bool s_ComAll;
    static inline bool s_ResultRanking = false;
    static inline bool s_IsDataSizeLimit = false;
};

}  // namespace App::Sports
