/*
 * Keeps the selected server kind and one base address per kind, and derives from them the API
 * address, the test for the game's own hosts and the web page addresses. The selection and the
 * addresses are shared by the whole process and read anew on each call, so a change through
 * `SetServer` or `SetServerUrl` shows in the next answer. No lock guards them.
 */
#include "app/network/network_config.h"

#include "app/data/alias/language_code_alias.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/general/utility.h"
#include "app/network/settings.h"

namespace App::Network::NetworkConfig {
namespace {

Server s_Server = Server::Production;

std::string& ServerUrl(Server server) {
    using namespace Settings;
    // The order must follow `Server`, whose value is the index: Production is 0 and Local is 7.
    // `at` throws for a value outside the eight.
    static std::array<std::string, 8> s_Urls = {API_PRODUCTION, API_STAGING, API_QA, API_DEVELOPMENT,
                                                API_FEATURE,    API_IBT,     API_PT, API_LOCAL};
    return s_Urls.at(static_cast<size_t>(server));
}

/// The scheme, host and port, as they are written.
std::string_view Origin(std::string_view url) {
    const size_t scheme = url.find("://");
    return scheme == url.npos ? url : url.substr(0, url.find('/', scheme + 3));
}

LanguageCodeAlias::Id language() {
    return static_cast<LanguageCodeAlias::Id>(AppSaveDataUtility::GetLanguageId());
}

/// The player's language as the official site spells it.
std::string_view LanguageSegment() {
    constexpr std::array SEGMENTS = {"jp", "jp", "en", "fr", "it", "de", "es", "br", "zh", "cn", "kr", "ru", "nl"};
    const auto index = static_cast<size_t>(language());
    // Ids 0 and 1 both give "jp", and 2 gives "en". Ids from 13 up have no entry and fall back to
    // "en", so a new language needs its segment at the place of its id.
    return index < SEGMENTS.size() ? SEGMENTS[index] : "en";
}

}  // namespace

Server server() {
    return s_Server;
}

void SetServer(Server server) {
    s_Server = server;
}

void SetServerUrl(Server server, std::string url) {
    ServerUrl(server) = std::move(url);
}

std::string GetApiEndPoint() {
    return ServerUrl(s_Server);
}

bool IsOwnHost(std::string_view url) {
    return Origin(url) == Origin(ServerUrl(s_Server)) || Origin(url) == Origin(Settings::DOWNLOAD_SITE);
}

std::string URL_Copyright() {
    return fmt::format("{}/tavrin/webview/copyright/", Settings::OFFICIAL_SITE);
}

std::string URL_Credit() {
    return fmt::format("{}/tavrin/webview/credit/", Settings::OFFICIAL_SITE);
}

std::string URL_Official() {
    return fmt::format("{}/tavrin/{}/", Settings::OFFICIAL_SITE, LanguageSegment());
}

std::string URL_Information() {
    return fmt::format("{}/tavrin/webview/{}/index.html", Settings::OFFICIAL_SITE, LanguageSegment());
}

std::string URL_Inquiry() {
    return language() == LanguageCodeAlias::Id::JPN ? Settings::SUPPORT_PAGE_JAPAN : Settings::SUPPORT_PAGE;
}

std::string URL_Store() {
    return Utility::GetCompanyName() == Utility::DravikJapan ? Settings::STORE_PAGE_JAPAN : Settings::STORE_PAGE;
}

}  // namespace App::Network::NetworkConfig
