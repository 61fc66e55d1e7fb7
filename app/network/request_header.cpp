#include "app/network/request_header.h"

#include "app/network/network_config.h"
#include "app/network/settings.h"

namespace App::Network::RequestHeader {

HttpHeaders CreateApiHeader(std::string_view url) {
    HttpHeaders headers = {{"Content-Type", "application/octet-stream"}};
    if (NetworkConfig::IsOwnHost(url)) headers.emplace_back("X-APP-SECRET", Settings::APP_SECRET);
    return headers;
}

}  // namespace App::Network::RequestHeader
