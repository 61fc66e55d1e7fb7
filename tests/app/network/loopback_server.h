#pragma once

#include <gtest/gtest.h>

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

    /// Both ends run on this thread, so the ticks need not wait for the wall clock as `Step` makes them.
    void ServeUntil(const std::function<bool()>& condition) {
        for (int ticks = 0; !condition(); ++ticks) {
            ASSERT_LT(ticks, 3600);
            Serve();
            Tick::Run();
        }
    }
};

}  // namespace App::Network
