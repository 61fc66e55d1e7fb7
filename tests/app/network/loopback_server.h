#pragma once

#include "app/network/api_request.h"
#include "app/network/network_config.h"
#include "tests/support/http_server.h"

namespace App::Network {

/// While it exists the clients really send, and to it.
class LoopbackServer : public Testing::HttpServer {
public:
    LoopbackServer() {
        NetworkConfig::SetServerUrl(NetworkConfig::Server::Local, Url(""));
        NetworkConfig::SetServer(NetworkConfig::Server::Local);
        SetSending(true);
    }

    ~LoopbackServer() {
        SetSending(false);
        NetworkConfig::SetServer(NetworkConfig::Server::Production);
    }

    static void SetSending(bool sending) { ApiRequest::s_IsSending = sending; }
};

}  // namespace App::Network
