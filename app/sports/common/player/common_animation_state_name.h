#pragma once

#include <string_view>

namespace App::Sports {

/// The animator states that several events' controllers share. An event's own table derives from this one.
struct CommonAnimationStateName {
    /// Standing at ease.
    static constexpr std::string_view WAIT_LOOP = "tav_allcmn_khn_00_00_loop";
    /// Thrown down by a blow, and lying where it fell.
    static constexpr std::string_view KNOCK_DOWN = "tav_fenein_dmg_03_00";
    static constexpr std::string_view KNOCK_DOWN_LOOP = "tav_fenein_dmg_03_01_loop";
    /// The duels' result poses, which an event of one attempt takes for its own.
    static constexpr std::string_view WIN = "tav_badsin_win_00_00";
    static constexpr std::string_view WIN_LOOP = "tav_badsin_win_00_01_loop";
    static constexpr std::string_view LOSE = "tav_badsin_los_00_00";
    static constexpr std::string_view LOSE_LOOP = "tav_badsin_los_00_01_loop";
};

}  // namespace App::Sports
