/*
 * Tells user, computer and ghost players apart and maps a player index to a lane.
 */
#pragma once

#include "framework/prelude.h"

namespace App::Sports {

enum class PlayerType { None, User, Com1, Com2, Com3, Ghost };

struct PlayerUtility {
    static constexpr std::array m_LaneTbl{2, 1, 0, 3};

    static constexpr bool IsUser(PlayerType type) { return type == PlayerType::User; }
    // Needs Com1 to Com3 to stay adjacent and in order in the enumeration.
    static constexpr bool IsCom(PlayerType type) { return type >= PlayerType::Com1 && type <= PlayerType::Com3; }
    static constexpr bool IsGhost(PlayerType type) { return type == PlayerType::Ghost; }
    static constexpr bool IsUser(int playerIndex) { return playerIndex == 0; }
    static constexpr bool IsCom(int playerIndex) { return playerIndex != 0; }
    // Index 0 gives lane 2; `at` rejects an index outside 0 .. 3.
    static constexpr int GetLane(int playerIndex) { return m_LaneTbl.at(playerIndex); }
};

}  // namespace App::Sports
