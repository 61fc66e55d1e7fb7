#pragma once

#include "engine/core/value.h"
#include "framework/prelude.h"

namespace Engine {
class Texture;
}

namespace App::Network {

/// The platform's login kit of the social network: sign-in with read permissions, the access token, and reads of
/// the network's graph. The game ships no such kit: its own form never initialises and nobody is ever logged in.
class FacebookLoginKit {
public:
    struct AccessToken {
        std::string userId;
        std::vector<std::string> permissions;
        /// The token as the kit writes it out, for the debug pages.
        std::string json;
    };

    /// One read of the graph: an error text, or else a dictionary or a picture.
    struct GraphResult {
        std::string error;
        Value dictionary;
        std::shared_ptr<Texture> texture;
    };

    virtual ~FacebookLoginKit() = default;

    virtual bool isInitialized() const = 0;
    /// Calls back once the kit has tried; `isInitialized` tells how it went.
    virtual void Init(Callback<> onInitComplete) = 0;
    /// Tells the network that the application has come to the front.
    virtual void ActivateApp() = 0;
    virtual bool isLoggedIn() const = 0;
    /// Calls back with whatever the login ends in, refused and cancelled included.
    virtual void LogInWithReadPermissions(std::vector<std::string> permissions, Callback<> onResult) = 0;
    virtual void LogOut() = 0;
    virtual std::optional<AccessToken> currentAccessToken() const = 0;
    virtual void GraphGet(std::string query, Callback<GraphResult> onResult) = 0;

    /// The game's own, which answers at once.
    static std::shared_ptr<FacebookLoginKit> CreateShipped();
    /// For tests: a kit that logs in when asked, as the user `userId` with both read permissions, and whose graph
    /// holds `friends`, an array of objects with `id` and `name`; it has no pictures.
    static std::shared_ptr<FacebookLoginKit> CreateStandIn(const Value& account);
};

/// The platform's login kit of the short-message service: its stored session and the interactive login. The game
/// ships no such kit: its own form holds no session and refuses every login.
class TwitterLoginKit {
public:
    struct Session {
        /// 0 for a session without a user.
        int64_t userId = 0;
        std::string accessToken;
        std::string accessTokenSecret;
        /// The session as the kit writes it out, for the debug pages.
        std::string text;
    };

    virtual ~TwitterLoginKit() = default;

    virtual void EarlyInitialize() = 0;
    virtual void Initialize() = 0;
    virtual std::optional<Session> session() const = 0;
    /// Calls back with true and a session kept, or false.
    virtual void LogIn(Callback<bool> onResult) = 0;
    virtual void LogOut() = 0;

    /// The game's own, which answers at once.
    static std::shared_ptr<TwitterLoginKit> CreateShipped();
};

}  // namespace App::Network
