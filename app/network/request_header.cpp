#include "app/network/request_header.h"

#include "app/network/network_config.h"
#include "app/network/settings.h"
#include "app/sound/cri_file_manager.h"

namespace App::Network::RequestHeader {

HttpHeaders CreateApiHeader(std::string_view url) {
    HttpHeaders headers = {{"Content-Type", "application/octet-stream"}};
    if (NetworkConfig::IsOwnHost(url)) headers.emplace_back("X-APP-SECRET", Settings::APP_SECRET);
    return headers;
}

namespace {

// The sound packs, a floor below, come from the download site too.
const struct Hook {
    Hook() { Sound::CRIFileManager::s_RequestHeaders = &CreateApiHeader; }
} s_Hook;

}  // namespace

}  // namespace App::Network::RequestHeader
