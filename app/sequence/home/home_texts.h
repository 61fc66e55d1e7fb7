/*
 * Gives names to the numbers of the texts that the map's popups and buttons show. A Message joins
 * a popup's title and main text, so both travel as one argument to the popup methods, which turn
 * the numbers into words with GetText when the window opens. The numbers must therefore agree with
 * the text data.
 */
#pragma once

namespace App::Home {

/// The two texts of a popup.
struct Message {
    int titleTextId = 0;
    int mainTextId = 0;
};

inline constexpr Message MESSAGE_BACK_TO_TITLE{2650, 4860};
inline constexpr Message MESSAGE_FIRST_CLEAR{1685, 1689};
inline constexpr Message MESSAGE_FIRST_FAIL{1681, 1682};
inline constexpr Message MESSAGE_ENDING{5837, 5838};
inline constexpr Message MESSAGE_BADGES_AND_TITLES{5802, 5803};
inline constexpr Message MESSAGE_SP_ACTIONS{5804, 5805};
inline constexpr Message MESSAGE_CHARACTER_SELECT{5806, 5807};
inline constexpr Message MESSAGE_CHALLENGE{1687, 1688};
inline constexpr Message MESSAGE_DAILY_CHALLENGE{5806, 1401};
inline constexpr Message MESSAGE_TP_BOOST{5811, 5812};
inline constexpr Message MESSAGE_NEXT_STAGE{2132, 2133};
// The main text is the one in which StateUnlockTpStageUpdate puts the price in place of
// "<unlocktp>".
inline constexpr Message MESSAGE_UNLOCK_QUESTION{2121, 2122};
// Shares its title with MESSAGE_UNLOCK_DONE, so the two outcomes of a purchase differ only in the
// main text.
inline constexpr Message MESSAGE_UNLOCK_TOO_DEAR{2126, 2125};
inline constexpr Message MESSAGE_UNLOCK_DONE{2126, 2131};

inline constexpr int TEXT_CANCEL = 1050;
inline constexpr int TEXT_OK = 1060;
inline constexpr int TEXT_SP_ACTION_LEARNED = 1680;
inline constexpr int TEXT_NEWS = 2030;
inline constexpr int TEXT_UNLOCK_NO = 2123;
inline constexpr int TEXT_UNLOCK_YES = 2124;
inline constexpr int TEXT_GOLD_MEDAL_TITLE = 5860;
inline constexpr int TEXT_BOSS_JOINS_TITLE = 5900;

}  // namespace App::Home
