// Defined beside the clients that fetch the tables, which sit a floor above the master data.
#include "app/data/master_data_file.h"
#include "app/data/master_data_manager.h"
#include "app/network/file_clients.h"
#include "engine/core/encoding.h"

namespace App::Data {

Task MasterDataManager::LoadAllServer() {
    co_await LoadEach(&MasterDataManager::LoadPbfDictionary_Server);
}

Task MasterDataManager::LoadPbfDictionary_Server(std::string filepath, Callback<std::string> onLoaded) {
    const auto request = std::make_shared<Network::ApiGetMasterData>(filepath);
    request->Request(Unowned([filepath, onLoaded](const std::string& bytes) {
        MasterDataFile::Save(ToLower(filepath), bytes);
        onLoaded(bytes);
    }));
    co_await Until([&] { return request->done(); });
    OnProgressDownload();
}

}  // namespace App::Data
