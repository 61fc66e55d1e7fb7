#include "app/network/sns/sns_login_kits.h"

namespace App::Network {
namespace {

/// No kit of the social network ships: it never initialises, so no login is tried.
class ShippedFacebookKit final : public FacebookLoginKit {
public:
    bool isInitialized() const override { return false; }
    // Calls back although the kit stays uninitialised, so that `FacebookController::Initialize`
    // still reaches its end.
    void Init(Callback<> onInitComplete) override { onInitComplete(); }
    void ActivateApp() override {}
    bool isLoggedIn() const override { return false; }
    // The result comes without a login; the caller learns of the refusal from `isLoggedIn`.
    void LogInWithReadPermissions(std::vector<std::string>, Callback<> onResult) override { onResult(); }
    void LogOut() override {}
    std::optional<AccessToken> currentAccessToken() const override { return std::nullopt; }
    void GraphGet(std::string, Callback<GraphResult> onResult) override {
        // The text in `error` is what makes `IGraphResultExtention::IsSuccess` false, so a request
        // for a picture ends with null.
        onResult({.error = "no login kit", .dictionary = {}, .texture = nullptr});
    }
};

/// No kit of the short-message service ships: there is no session, and a login is refused at once.
class ShippedTwitterKit final : public TwitterLoginKit {
public:
    void EarlyInitialize() override {}
    void Initialize() override {}
    std::optional<Session> session() const override { return std::nullopt; }
    void LogIn(Callback<bool> onResult) override { onResult(false); }
    void LogOut() override {}
};

/// Answers as a kit would for one account, at once.
class StandInFacebookKit final : public FacebookLoginKit {
public:
    explicit StandInFacebookKit(const Value& account) : m_Account(account) {}

    bool isInitialized() const override { return m_Initialized; }
    void Init(Callback<> onInitComplete) override {
        // Set before the callback, because the controller asks `isInitialized` inside it to decide
        // on the activation.
        m_Initialized = true;
        onInitComplete();
    }
    void ActivateApp() override {}
    bool isLoggedIn() const override { return m_LoggedIn; }
    void LogInWithReadPermissions(std::vector<std::string> permissions, Callback<> onResult) override {
        // Whatever is asked for counts as granted: the list comes back in the access token, where
        // `GetPermissions` looks it up.
        m_Permissions = std::move(permissions);
        m_LoggedIn = true;
        onResult();
    }
    void LogOut() override { m_LoggedIn = false; }
    std::optional<AccessToken> currentAccessToken() const override {
        if (!m_LoggedIn) return std::nullopt;
        const Value& userId = m_Account["userId"];
        return AccessToken{userId.IsString() ? userId.AsString() : std::string{}, m_Permissions, m_Account.ToJson()};
    }
    void GraphGet(std::string query, Callback<GraphResult> onResult) override {
        // Must match the query of `FacebookController::GetFriends` letter for letter. Other
        // queries, such as one for a picture, succeed with an empty dictionary and no texture.
        if (query != "/me?fields=friends") return onResult({.error = {}, .dictionary = {}, .texture = nullptr});
        Value friends;
        // An account without a friends array gets an empty one, since `GetFriends` would take a
        // missing array for a failed read and not for a player without friends.
        friends.Set("data", m_Account["friends"].IsArray() ? m_Account["friends"] : Value::ParseJson("[]"));
        Value me;
        me.Set("friends", std::move(friends));
        onResult({.error = {}, .dictionary = std::move(me), .texture = nullptr});
    }

private:
    Value m_Account;
    std::vector<std::string> m_Permissions;
    bool m_Initialized = false, m_LoggedIn = false;
};

}  // namespace

std::shared_ptr<FacebookLoginKit> FacebookLoginKit::CreateStandIn(const Value& account) {
    return std::make_shared<StandInFacebookKit>(account);
}

std::shared_ptr<FacebookLoginKit> FacebookLoginKit::CreateShipped() {
    return std::make_shared<ShippedFacebookKit>();
}

std::shared_ptr<TwitterLoginKit> TwitterLoginKit::CreateShipped() {
    return std::make_shared<ShippedTwitterKit>();
}

}  // namespace App::Network
