/*
 * Works out, from the next gift's id and the count still missing, whether that gift can be
 * claimed, and looks up its target in the master data.
 */
#include "app/ui/collection_interchange_mark/interchange_mark_info.h"

#include "app/data/master_data_manager.h"
#include "schema/master_data/account.pb.h"

namespace App::Sequence::CollectionInterchangeMarkParts {

BonusGiftInfo::BonusGiftInfo(int giftId, int remainingCount)
    : alreadyReceivedAll(giftId == 0),
      isReceivable(giftId != 0 && remainingCount < 1),
      bonusGiftId(giftId),
      remainingCountryCount(remainingCount) {
    if (giftId == 0) return;
    // Without a row for the gift the target stays 0.
    if (const auto* gift = MasterDataManager::instance().bonusGiftReward()[giftId])
        targetCountryCount = gift->friendshipmarknum();
}

}  // namespace App::Sequence::CollectionInterchangeMarkParts
