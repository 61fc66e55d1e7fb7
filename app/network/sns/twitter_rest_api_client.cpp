/*
 * Turns a parameter object into a GET request signed with OAuth 1.0. `CreateRequest` builds the
 * query, then `CreateHeaderData` calls `CreateSignature`, which adds the protocol's parameters to
 * the shared map and signs the lot. Query, signature and header all go through `Encode`, so the
 * text that is signed matches the text that is sent.
 */
#include "app/network/sns/twitter_rest_api_client.h"

#include <chrono>
#include <cstdlib>

#include "engine/core/crypto.h"
#include "engine/core/encoding.h"

namespace App::Network {
namespace {

constexpr float TIMEOUT_SECONDS = 10.0f;
constexpr size_t NONCE_BYTES = 16;

// A variable that is set but empty counts as unset, so it cannot blank out a default.
void Override(std::string& value, const char* variable) {
    if (const char* set = std::getenv(variable); set && *set) value = set;
}

/// Unpredictable, so that no two requests share one.
std::string RandomNonce() {
    std::string nonce;
    // Two digits a byte, with a leading zero where needed (5 becomes "05"), so 16 bytes always
    // give 32 characters.
    for (const unsigned char byte : Engine::SecureRandomBytes(NONCE_BYTES)) nonce += fmt::format("{:02x}", byte);
    return nonce;
}

int64_t UnixSeconds() {
    using namespace std::chrono;
    // Wall-clock time, as the timestamp is compared with the service's clock; a steady clock has
    // no fixed epoch.
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

namespace TwitterDefine {

Settings Settings::FromEnvironment() {
    Settings settings;
    Override(settings.apiBaseUrl, "KELVARO_SNS_API");
    Override(settings.consumerKey, "KELVARO_SNS_CONSUMER_KEY");
    Override(settings.consumerSecret, "KELVARO_SNS_CONSUMER_SECRET");
    return settings;
}

// An unset `count` or `cursor` is left out, not sent as zero. A first page of 5000 becomes
// "count=5000&stringify_ids=true".
std::optional<std::map<std::string, std::string>> FollowIdsParams::parameters() const {
    std::map<std::string, std::string> values;
    if (count) values.emplace("count", std::to_string(*count));
    if (cursor) values.emplace("cursor", std::to_string(*cursor));
    values.emplace("stringify_ids", stringify_ids ? "true" : "false");
    return values;
}

std::optional<std::map<std::string, std::string>> UserAccountParams::parameters() const {
    std::map<std::string, std::string> values;
    if (userIds) {
        std::string joined;
        // Ids "12" and "34" join to "12,34"; the comma is percent-encoded later and travels as
        // "12%2C34".
        for (const auto& id : *userIds) joined += (joined.empty() ? "" : ",") + id;
        values.emplace("user_id", joined);
    }
    values.emplace("include_entities", include_entities ? "true" : "false");
    return values;
}

}  // namespace TwitterDefine

TwitterRestApiClient::TwitterRestApiClient(std::string accessToken, std::string accessTokenSecret,
                                           TwitterDefine::Settings settings)
    : m_AccessToken(std::move(accessToken)),
      m_AccessTokenSecret(std::move(accessTokenSecret)),
      m_Settings(std::move(settings)),
      m_NonceSource(&RandomNonce),
      m_Clock(&UnixSeconds) {}

std::string TwitterRestApiClient::Encode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // `std::isalnum` is undefined for negative values, which bytes above 127 may be in a plain
        // `char`. Hex digits are upper case as OAuth requires, and a space becomes "%20", not "+".
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~')
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", byte);
    }
    return encoded;
}

std::string TwitterRestApiClient::CreateParamString(const std::map<std::string, std::string>& parameters) {
    std::string text;
    // The map's order by name is part of the signature: the service sorts the parameters before it
    // checks.
    for (const auto& [name, value] : parameters) text += (text.empty() ? "" : "&") + Encode(name) + "=" + Encode(value);
    return text;
}

std::string TwitterRestApiClient::CreateSignature(std::map<std::string, std::string>& parameters,
                                                  const std::string& requestMethod,
                                                  const std::string& requestURL) const {
    const std::string timestamp = std::to_string(m_Clock());
    // These must be in the map before the base text is built, or they would go out unsigned.
    // `emplace` keeps an entry that is already there, so pass a map without them.
    parameters.emplace("oauth_consumer_key", m_Settings.consumerKey);
    parameters.emplace("oauth_signature_method", "HMAC-SHA1");
    parameters.emplace("oauth_timestamp", timestamp);
    parameters.emplace("oauth_nonce", m_NonceSource());
    parameters.emplace("oauth_version", "1.0");
    parameters.emplace("oauth_token", m_AccessToken);
    const std::string base =
        Encode(requestMethod) + "&" + Encode(requestURL) + "&" + Encode(CreateParamString(parameters));
    // The "&" stays even when a secret is empty.
    const std::string key = Encode(m_Settings.consumerSecret) + "&" + Encode(m_AccessTokenSecret);
    return Engine::EncodeBase64(Engine::HmacSha1(key, base));
}

std::string TwitterRestApiClient::CreateHeaderData(std::map<std::string, std::string>& parameters,
                                                   const std::string& requestURL) const {
    // Comes first because it fills `parameters` with the values the header lists. The signature
    // itself is appended last and encoded, since Base64 may hold "+", "/" and "=".
    const std::string signature = CreateSignature(parameters, "GET", requestURL);
    std::string header = R"(OAuth realm="Twitter API",)";
    for (const auto& [name, value] : parameters) header += Encode(name) + "=\"" + Encode(value) + "\",";
    return header + "oauth_signature=\"" + Encode(signature) + "\"";
}

Engine::HttpRequest TwitterRestApiClient::CreateRequest(const TwitterDefine::BaseParams& parameter) const {
    const std::string resource = m_Settings.apiBaseUrl + parameter.path() + ".json";
    std::map<std::string, std::string> parameters =
        parameter.parameters().value_or(std::map<std::string, std::string>{});
    // Built before signing: `CreateHeaderData` adds the protocol's parameters to the same map, and
    // they would otherwise end up in the query.
    const std::string url = parameters.empty() ? resource : resource + "?" + CreateParamString(parameters);
    // Takes the address without its query, whose values are signed through `parameters` instead.
    const std::string authorization = CreateHeaderData(parameters, resource);
    return {.method = "GET",
            .url = url,
            .headers = {{"ContentType", "application/x-www-form-urlencoded"}, {"Authorization", authorization}},
            .timeoutSeconds = TIMEOUT_SECONDS};
}

}  // namespace App::Network
