#pragma once

#include "app/network/sns/sns_login_kits.h"
#include "app/network/sns/sns_login_watch.h"

namespace App::Network {

/// The friend list's side of the social network, over its login kit: sign-in with the read permissions the list
/// needs, the player's friends there and their pictures. Made on first use and kept for the whole run.
class FacebookController : public SnsLoginWatch<FacebookController> {
    REFLECT(FacebookController, Component)

public:
    struct Permissions {
        static constexpr const char* PUBLIC_PROFILE = "public_profile";
        static constexpr const char* FRIENDS = "user_friends";
    };

    struct AccountData {
        std::string id;
        std::string name;
    };

    /// Seconds after the player has come back from the network's application before a login without a result is
    /// given up.
    static constexpr float LOGIN_TIMEOUT_SECONDS = 3.0f;

    static constexpr const char* OBJECT_NAME = "FacebookController";

    /// The kit the wrapper talks to; the game's own unless a test gives another. Takes effect at once.
    static void SetLoginKit(std::shared_ptr<FacebookLoginKit> kit);

    void Initialize(Callback<> onInitialized);
    /// Ends with `onFinish` however the login goes; `isLoggedIn` tells the outcome.
    void LogIn(Callback<> onFinish);
    void LogOut();
    using Accounts = std::optional<std::vector<AccountData>>;
    /// An empty list without the friends permission; nothing when the graph cannot be read, which is no empty list.
    void GetFriends(Callback<Accounts> onFinish);
    bool GetPermissions(const std::string& permission) const;
    /// A square picture of 128 pixels, or none.
    void GetProfileIcon(const std::string& accountId, Callback<std::shared_ptr<Texture>> onFinish);

    bool isInitialized() const { return m_Kit->isInitialized(); }
    bool isLoggedIn() const { return m_Kit->isLoggedIn(); }
    /// Empty without an access token.
    std::string userId() const;
    std::string debugAccessTokenJson() const;

private:
    void OnCreateSingleton() override;
    Task CheckTransitionLogin() override;

    std::shared_ptr<FacebookLoginKit> m_Kit;
};

/// Whether a read of the graph worked.
struct IGraphResultExtention {
    static bool IsSuccess(const FacebookLoginKit::GraphResult* result) { return result && result->error.empty(); }
};

}  // namespace App::Network
