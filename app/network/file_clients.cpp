#include "app/network/file_clients.h"

#include "app/data/save_data/app_save_data_utility.h"

namespace App::Network {

ApiGetMasterData::ApiGetMasterData(const std::string& filename) {
    SetBaseUri(AppSaveDataUtility::GetEndPointMasterData());
    SetVersion(AppSaveDataUtility::GetMasterDataVersionServer());
    SetPath("/" + filename);
}

}  // namespace App::Network
