#pragma once

#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data.h"
#include "app/data/save_data/app_save_data_utility.h"

// What the files that implement AppSaveDataUtility share.
namespace App::AppSaveDataUtility {

inline SaveRecords::Home& home() {
    return AppSaveData::home();
}
inline const MasterDataManager& master() {
    return MasterDataManager::instance();
}

inline bool Holds(const std::vector<int>& list, int id) {
    return std::ranges::find(list, id) != list.end();
}

/// False when the list held it already.
inline bool AddOnce(std::vector<int>& list, int id) {
    if (Holds(list, id)) return false;
    list.push_back(id);
    return true;
}

}  // namespace App::AppSaveDataUtility
