#pragma once

#include "framework/prelude.h"

namespace App::Network {

/// The newest versions on the server.
struct ServerVersions {
    std::string masterData;
    int sound = 0;
    int assetBundle = 0;
    std::string privacyPolicy;
    std::string termsOfService;
};

/// The base addresses of downloads.
struct ServerEndPoints {
    std::string masterData;
    std::string sound;
    std::string assetBundle;
};

/// A failed request, as failure callbacks and the error window get it.
struct ErrorInfo {
    std::string playerId = {};
    std::string url = {};
    /// "Post", "GetPbf" or "AwsUpload".
    std::string method = {};
    /// The HTTP status, or a `BaseRequest::Error`; 0 when there is neither.
    int status = 0;
    /// A `NetworkErrorCode::Code`; 0 when the server gave none.
    int code = 0;
    std::string message = {};
    std::string friendlyMessage = {};
    int64_t serverTime = 0;
    /// Dealt with without the error window.
    bool isIgnoredError = false;
    /// Present, like `serverTime`, only when the answer had a complete meta.
    std::optional<ServerVersions> versions = {};
    std::optional<ServerEndPoints> endPoints = {};
    /// Sends the request again.
    Callback<> onRetry = {};
    std::string debugMessage = {};
};

}  // namespace App::Network
