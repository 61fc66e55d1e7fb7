#pragma once

#include "app/network/sns/sns_login_kits.h"
#include "app/network/sns/sns_login_watch.h"
#include "app/network/sns/twitter_rest_api_client.h"

namespace App::Network {

/// The friend list's side of the short-message service, over its login kit: the login, which reuses a stored session
/// that still holds, and the accounts that follow the player and that the player follows, read page by page through
/// the signed client. A listing that fails or is cut short is reported as failed (nothing), never as a shorter whole.
/// Made on first use and kept for the whole run.
class TwitterController : public SnsLoginWatch<TwitterController> {
    REFLECT(TwitterController, Component)

public:
    static constexpr int MAX_CALL_LIMIT = 15;
    static constexpr int DEFAULT_MAX_COUNT_PER_PAGE = 5000;
    static constexpr int MAX_IDS_PER_LOOKUP = 100;
    /// Seconds after the player has come back to the game before a login without a result is given up.
    static constexpr float LOGIN_TIMEOUT_SECONDS = 1.0f;

    struct AccountData {
        std::string id;
        std::string name;
        std::string profileIconUrl;
    };
    using Ids = std::optional<std::vector<std::string>>;
    using Accounts = std::optional<std::vector<AccountData>>;

    /// An instance ended by `Dispose` takes the login state with it: the next starts uninitialised and logged out.
    static constexpr const char* OBJECT_NAME = "TwitterController";

    /// The kit and the service's address the wrapper uses: the game's own unless a test gives others. The kit takes
    /// effect at once, the address for the next instance.
    static void SetLoginKit(std::shared_ptr<TwitterLoginKit> kit);
    static void SetSettings(std::optional<TwitterDefine::Settings> settings);

    /// Initialises the kit once a run.
    void Initialize(Callback<> onFinish);
    bool isInitialized() const { return s_IsInitialized; }
    bool isLoggedIn() const { return s_IsLoggedIn; }
    /// Ends with `onFinish` however the login goes; `isLoggedIn` tells the outcome.
    void LogIn(Callback<> onFinish);
    void LogOut();
    /// The logged-in user, in decimal; empty before a login.
    const std::string& userId() const { return m_UserId; }
    /// Of the stored session; empty before the kit is initialised or without a session.
    std::string accessToken() const;
    std::string accessTokenSecret() const;
    std::string debugAccessToken() const;

    void VerifyCredentials(Callback<bool> onFinish);
    void GetFollowerIds(int requestCount, Callback<Ids> onFinish);
    void GetFollowIds(int requestCount, Callback<Ids> onFinish);
    /// The accounts of the ids, up to a hundred a request.
    void GetAccountData(std::vector<std::string> accountIds, Callback<Accounts> onFinish);
    /// The accounts that follow the user and that the user follows, each listing up to `limitCount` ids.
    void GetMutualFollowers(int limitCount, Callback<Accounts> onFinish);

    /// The picture at the address, or none when it cannot be downloaded or read.
    void GetProfileIcon(const std::string& profileIconUrl, Callback<std::shared_ptr<Texture>> onFinish);

    int maxCountPerPage() const { return m_MaxCountPerPage; }
    void SetMaxCountPerPage(int count) { m_MaxCountPerPage = std::clamp(count, 1, DEFAULT_MAX_COUNT_PER_PAGE); }
    /// For tests: where the signing client takes its nonce and time.
    std::function<void(TwitterRestApiClient&)> prepareClient;

private:
    void OnCreateSingleton() override;
    void OnDestroySingleton() override;
    Task CheckTransitionLogin() override;
    bool CheckLoginBeforeTimer() override;
    void KitLogIn(Callback<> finish);
    Task Download(std::string url, Callback<std::shared_ptr<Texture>> onFinish);

    struct Response {
        std::string text;
        bool ok = false;
    };

    Task Send(std::shared_ptr<const TwitterDefine::BaseParams> parameters, std::shared_ptr<Response> response);
    Task ListIds(std::shared_ptr<TwitterDefine::FollowIdsParams> parameters, int requestCount, Callback<Ids> onFinish);
    Task LookUp(std::vector<std::string> accountIds, Callback<Accounts> onFinish);
    Task Mutual(int limitCount, Callback<Accounts> onFinish);
    Task Verify(Callback<bool> onFinish);

    static inline bool s_IsInitialized = false;
    static inline bool s_IsLoggedIn = false;

    std::shared_ptr<TwitterLoginKit> m_Kit;
    TwitterDefine::Settings m_Settings;
    std::string m_UserId;
    int m_MaxCountPerPage = DEFAULT_MAX_COUNT_PER_PAGE;
};

}  // namespace App::Network
