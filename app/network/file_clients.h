#pragma once

#include "app/network/api_request.h"

// The clients that move single files. Like the endpoint clients they are held by `shared_ptr`, and as the game runs
// without its servers their requests go nowhere.
namespace App::Network {

/// One file of the server's master data.
class ApiGetMasterData final : public ApiRequest {
public:
    explicit ApiGetMasterData(const std::string& filename);

    void Request(BytesCallback onSuccess) { DownloadFile(onSuccess); }
};

/// The ghost of a received challenge letter.
class ApiDownloadChallengeLetter final : public ApiRequest {
public:
    explicit ApiDownloadChallengeLetter(std::string url) { SetBaseUri(std::move(url)); }

    void Request(BytesCallback onSuccess) { DownloadFile(onSuccess); }
};

/// Sends a ghost to the address that `ApiCreateChallengeLetter` was given.
class ApiUploadChallengeLetterData final : public ApiRequest {
public:
    explicit ApiUploadChallengeLetterData(std::string url) { SetBaseUri(std::move(url)); }

    void Request(const RequestAwsS3& param, BytesCallback onSuccess, FailureCallback onFailure = {},
                 Callback<> onRetry = {}) {
        AwsUpload(param, onSuccess, onFailure, onRetry);
    }
};

}  // namespace App::Network
