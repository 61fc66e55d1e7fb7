#pragma once

#include <string>

namespace App::Sequence::CollectionInterchangeMarkParts {

/// One mark held: a `friendshipMark` row, which is a `zorCode` row.
struct InteractionMarkInfo {
    int zorId = 0;
    /// How it came: 1, 2 or 3, or 0 for no telling.
    int reasonType = 0;
    std::string fromName;
    bool isNew = false;
};

/// How far the player is from the next gift for collecting marks.
struct BonusGiftInfo {
    BonusGiftInfo() = default;
    /// Gift 0 is every gift received.
    BonusGiftInfo(int giftId, int remainingCount);

    bool alreadyReceivedAll = true;
    bool isReceivable = false;
    int bonusGiftId = 0;
    int targetCountryCount = 0;
    int remainingCountryCount = 0;
};

}  // namespace App::Sequence::CollectionInterchangeMarkParts
