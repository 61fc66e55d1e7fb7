#pragma once

#include <string>
#include <string_view>

/// The addresses of the game's servers and web pages. They are build settings: see settings.cmake.
namespace App::Network::NetworkConfig {

enum class Server { Production, Staging, QA, Development, Feature, IBT, PT, Local };

/// Clients read this when they are made.
Server server();
void SetServer(Server server);
/// Points a server kind elsewhere, such as at a port that a test has just opened.
void SetServerUrl(Server server, std::string url);

/// The API base address of the selected server.
std::string GetApiEndPoint();
/// Whether an address lies on the selected API server or the download site, the only ones to be sent the secret.
bool IsOwnHost(std::string_view url);

// Pages, in the player's language where there is a choice. The legal pages are declared with the consent that picks
// them, in app/legal/legal_page_urls.h.
std::string URL_Copyright();
std::string URL_Credit();
std::string URL_Official();
std::string URL_Information();
std::string URL_Inquiry();
/// Empty where the platform has no store.
std::string URL_Store();

}  // namespace App::Network::NetworkConfig
