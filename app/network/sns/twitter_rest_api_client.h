#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/http.h"

namespace App::Network {

/// The calls of the short-message service's REST interface that the friend list makes, and where they go.
namespace TwitterDefine {

/// The service's address and the application's identity there. None ships: they come from the environment at run
/// time, and without them every request is signed with empty ones, which the service refuses.
struct Settings {
    /// Ends in "/1.1/".
    std::string apiBaseUrl = "https://api.sns.kelvaro.invalid/1.1/";
    std::string consumerKey;
    std::string consumerSecret;

    /// From `KELVARO_SNS_API`, `KELVARO_SNS_CONSUMER_KEY` and `KELVARO_SNS_CONSUMER_SECRET`; unset ones keep their
    /// defaults.
    static Settings FromEnvironment();
};

/// A call: its path below the version, and its parameters by name.
class BaseParams {
public:
    virtual ~BaseParams() = default;
    virtual std::string path() const = 0;
    /// A new map on each call; none for a call without parameters.
    virtual std::optional<std::map<std::string, std::string>> parameters() const = 0;
};

/// Whom the user follows.
class FollowIdsParams : public BaseParams {
public:
    std::string path() const override { return "friends/ids"; }
    std::optional<std::map<std::string, std::string>> parameters() const override;

    std::optional<int> count;
    std::optional<int64_t> cursor;
    bool stringify_ids = true;
};

/// Who follows the user.
class FollowerIdsParams : public FollowIdsParams {
public:
    std::string path() const override { return "followers/ids"; }
};

/// The accounts of some ids.
class UserAccountParams : public BaseParams {
public:
    std::string path() const override { return "users/lookup"; }
    std::optional<std::map<std::string, std::string>> parameters() const override;

    std::optional<std::vector<std::string>> userIds;
    bool include_entities = false;
};

/// The user's own account, which tells whether the access token holds.
class VerifyCredentialsParams : public BaseParams {
public:
    std::string path() const override { return "account/verify_credentials"; }
    std::optional<std::map<std::string, std::string>> parameters() const override { return std::nullopt; }
};

}  // namespace TwitterDefine

/// Signs requests with the user's access token as the service's protocol asks (HMAC-SHA1 over the method, the
/// address and every parameter), each with a nonce of its own.
class TwitterRestApiClient {
public:
    using NonceSource = std::function<std::string()>;
    using Clock = std::function<int64_t()>;

    TwitterRestApiClient(std::string accessToken, std::string accessTokenSecret,
                         TwitterDefine::Settings settings = TwitterDefine::Settings::FromEnvironment());

    /// A GET request with its query and its authorisation header, and a time-out of 10 s.
    Engine::HttpRequest CreateRequest(const TwitterDefine::BaseParams& parameter) const;
    /// The encoded "name=value" list, in name order.
    static std::string CreateParamString(const std::map<std::string, std::string>& parameters);
    /// The value of the authorisation header; adds the protocol's parameters to `parameters`.
    std::string CreateHeaderData(std::map<std::string, std::string>& parameters, const std::string& requestURL) const;
    /// Adds the protocol's parameters to `parameters`, and signs them with the method and the address.
    std::string CreateSignature(std::map<std::string, std::string>& parameters, const std::string& requestMethod,
                                const std::string& requestURL) const;
    /// Percent-encoding that keeps only the unreserved characters.
    static std::string Encode(std::string_view text);

    /// For tests: where the nonce and the Unix seconds come from.
    void SetNonceSource(NonceSource source) { m_NonceSource = std::move(source); }
    void SetClock(Clock clock) { m_Clock = std::move(clock); }

private:
    std::string m_AccessToken;
    std::string m_AccessTokenSecret;
    TwitterDefine::Settings m_Settings;
    NonceSource m_NonceSource;
    Clock m_Clock;
};

}  // namespace App::Network
