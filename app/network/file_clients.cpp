/*
 * Builds the request for one master data file from the end point and version held in the save
 * data, and lends the master data code a coroutine that downloads through it.
 */
#include "app/network/file_clients.h"

#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"

namespace App::Network {

ApiGetMasterData::ApiGetMasterData(const std::string& filename) {
    SetBaseUri(AppSaveDataUtility::GetEndPointMasterData());
    SetVersion(AppSaveDataUtility::GetMasterDataVersionServer());
    SetPath("/" + filename);
}

namespace {

// Both parameters are taken by value, because the coroutine can be suspended after the caller's
// own arguments are gone.
Task DownloadMasterData(std::string fileName, Callback<const std::string&> onBytes) {
    const auto request = std::make_shared<ApiGetMasterData>(fileName);
    request->Request(onBytes);
    co_await Until([&] { return request->done(); });
}

// The master data, a floor below, fetches the server's set through this.
const struct Hook {
    Hook() { Data::MasterDataManager::s_DownloadFile = &DownloadMasterData; }
} s_Hook;

}  // namespace

}  // namespace App::Network
