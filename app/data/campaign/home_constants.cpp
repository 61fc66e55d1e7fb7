#include "app/data/campaign/home_constants.h"

#include <array>

namespace App::Home::HomeConstants {
namespace {

// clang-format off
constexpr std::array<int, 49> STATUS_MAX{
    0, 2, 2, 1, 2, 1, 2, 2, 1, 2,  // from None
    2, 2, 2, 0, 2, 1, 2, 0, 1, 2,  // from CharacterSelectExplain
    2, 2, 0, 3, 1, 1, 2, 2, 1, 1,  // from BossGet
    2, 1, 2, 2, 2, 2, 2, 1, 2, 1,  // from FriendExplain
    1, 1, 1, 1, 1, 1, 2, 1, 1,     // from BgmChangeExplain
};
// clang-format on

}  // namespace

int GetEventGuideStatusMax(EventGuideId eventGuideId) {
    return STATUS_MAX.at(static_cast<size_t>(eventGuideId));
}

}  // namespace App::Home::HomeConstants
