#pragma once

#include "engine/net/http.h"

namespace App::Network::RequestHeader {

/// The headers of a request to `url`: the content type and, for the game's own servers only, the application secret.
Engine::HttpHeaders CreateApiHeader(std::string_view url);

}  // namespace App::Network::RequestHeader
