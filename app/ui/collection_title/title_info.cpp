/*
 * Looks a title up in the master data by its id; without a row, the condition, tier and group keep
 * their zero defaults.
 */
#include "app/ui/collection_title/title_info.h"

#include "app/data/master_data_manager.h"
#include "schema/master_data/account.pb.h"

namespace App::Sequence::CollectionTitleData {

TitleInfo::TitleInfo(int aliasId, bool isNew) : aliasId(aliasId), isNew(isNew) {
    if (const auto* row = MasterDataManager::instance().alias()[aliasId]) {
        conditionType = row->conditionstype();
        progress = row->conditionsprogress();
        groupId = row->aliasgroupid();
    }
}

}  // namespace App::Sequence::CollectionTitleData
