#pragma once

#include "app/network/sns/twitter_rest_api_client.h"
#include "framework/prelude.h"

namespace App::Network {

/// The friend list's side of the short-message service: whether the user's access token holds, and the accounts
/// that follow the user and that the user follows, read page by page. A listing that fails or is cut short is
/// reported as failed (nothing), never as a shorter whole.
class TwitterController : public Trackable {
public:
    static constexpr int MAX_CALL_LIMIT = 15;
    static constexpr int DEFAULT_MAX_COUNT_PER_PAGE = 1000;
    static constexpr int MAX_IDS_PER_LOOKUP = 100;

    struct AccountData {
        std::string id;
        std::string name;
        std::string profileIconUrl;
    };
    using Ids = std::optional<std::vector<std::string>>;
    using Accounts = std::optional<std::vector<AccountData>>;

    explicit TwitterController(TwitterDefine::Settings settings = TwitterDefine::Settings::FromEnvironment());

    /// The login kit's session. The game ships no kit, so nobody is logged in until something sets one.
    void SetAccessToken(std::string accessToken, std::string accessTokenSecret);
    bool isLoggedIn() const { return !m_AccessToken.empty(); }
    void LogOut() { SetAccessToken({}, {}); }

    void VerifyCredentials(Callback<bool> onFinish);
    void GetFollowerIds(int requestCount, Callback<Ids> onFinish);
    void GetFollowIds(int requestCount, Callback<Ids> onFinish);
    /// The accounts of the ids, up to a hundred a request.
    void GetAccountData(std::vector<std::string> accountIds, Callback<Accounts> onFinish);
    /// The accounts that follow the user and that the user follows, each listing up to `limitCount` ids.
    void GetMutualFollowers(int limitCount, Callback<Accounts> onFinish);

    int maxCountPerPage() const { return m_MaxCountPerPage; }
    void SetMaxCountPerPage(int count) { m_MaxCountPerPage = std::max(count, 1); }
    /// For tests: where the signing client takes its nonce and time.
    std::function<void(TwitterRestApiClient&)> prepareClient;

private:
    struct Response {
        std::string text;
        bool ok = false;
    };

    Task Send(std::shared_ptr<const TwitterDefine::BaseParams> parameters, std::shared_ptr<Response> response);
    Task ListIds(std::shared_ptr<TwitterDefine::FollowIdsParams> parameters, int requestCount, Callback<Ids> onFinish);
    Task LookUp(std::vector<std::string> accountIds, Callback<Accounts> onFinish);
    Task Mutual(int limitCount, Callback<Accounts> onFinish);
    Task Verify(Callback<bool> onFinish);

    TwitterDefine::Settings m_Settings;
    std::string m_AccessToken, m_AccessTokenSecret;
    int m_MaxCountPerPage = DEFAULT_MAX_COUNT_PER_PAGE;
};

}  // namespace App::Network
