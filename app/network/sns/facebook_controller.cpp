/*
 * Puts callbacks and fallback results over a `FacebookLoginKit`. A caller initialises, logs in and
 * then reads friends or pictures; the kit holds the login state, and the base class supplies the
 * watch over a login that is under way. A kit set before the controller exists waits in a static
 * and is picked up on creation.
 */
#include "app/network/sns/facebook_controller.h"

namespace App::Network {
namespace {

std::shared_ptr<FacebookLoginKit>& Kit() {
    static std::shared_ptr<FacebookLoginKit> kit;
    return kit;
}

}  // namespace

REGISTER(FacebookController);

void FacebookController::SetLoginKit(std::shared_ptr<FacebookLoginKit> kit) {
    Kit() = std::move(kit);
    // An empty pointer brings the shipped kit back, so `m_Kit` is not left null.
    if (isExistInstance()) instance().m_Kit = Kit() ? Kit() : FacebookLoginKit::CreateShipped();
}

void FacebookController::OnCreateSingleton() {
    m_Kit = Kit() ? Kit() : FacebookLoginKit::CreateShipped();
}

void FacebookController::Initialize(Callback<> onInitialized) {
    if (m_Kit->isInitialized()) {
        m_Kit->ActivateApp();
        return onInitialized();
    }
    m_Kit->Init(Bind(this, [this, onInitialized] {
        // The callback runs even when the kit failed to initialise; only the activation depends on
        // success.
        if (m_Kit->isInitialized()) m_Kit->ActivateApp();
        onInitialized();
    }));
}

void FacebookController::LogIn(Callback<> onFinish) {
    // Each way out below goes through `finish`, the callback that `BeginLogin` returns, and not
    // through the caller's own.
    const Callback<> finish = BeginLogin(std::move(onFinish));
    if (m_Kit->isLoggedIn()) return finish();
    // Begun before the kit is asked, because a kit may call `finish` inside the login call, as
    // those in sns_login_kits.cpp do.
    BeginCheckLogin(finish);
    m_Kit->LogInWithReadPermissions({Permissions::PUBLIC_PROFILE, Permissions::FRIENDS}, finish);
}

Task FacebookController::CheckTransitionLogin() {
    m_LoginTimer.reset();
    WatchFocusForAppLogin();
    co_await Until([this] { return m_LoginTransition != LoginTransition::None; });
    m_OnApplicationFocus = {};
    // The old timer was dropped at the start and the new one begins only after the transition, so
    // time spent before it does not count towards the limit.
    StartLoginTimer(LOGIN_TIMEOUT_SECONDS);
}

void FacebookController::LogOut() {
    if (m_Kit->isLoggedIn()) m_Kit->LogOut();
}

bool FacebookController::GetPermissions(const std::string& permission) const {
    if (!m_Kit->isInitialized() || !m_Kit->isLoggedIn()) return false;
    const auto token = m_Kit->currentAccessToken();
    return token && std::ranges::find(token->permissions, permission) != token->permissions.end();
}

void FacebookController::GetFriends(Callback<Accounts> onFinish) {
    // `GetPermissions` is also false before initialisation or login, so these cases give the empty
    // list too, without a query.
    if (!GetPermissions(Permissions::FRIENDS)) return onFinish(std::vector<AccountData>{});
    m_Kit->GraphGet(
        "/me?fields=friends", Bind(this, [onFinish](FacebookLoginKit::GraphResult result) {
            const Value& friends = result.dictionary["friends"];
            if (!IGraphResultExtention::IsSuccess(&result) || !friends.IsObject() || !friends["data"].IsArray())
                return onFinish(std::nullopt);
            std::vector<AccountData> accounts;
            for (const Value& account : friends["data"].items()) {
                // Entries that are no objects are skipped, but a missing or non-text field only
                // becomes empty: `[{"id":"7"}, 3]` gives one account with id "7" and no name.
                if (!account.IsObject()) continue;
                const auto text = [&account](std::string_view key) {
                    return account[key].IsString() ? account[key].AsString() : std::string{};
                };
                accounts.push_back({text("id"), text("name")});
            }
            onFinish(std::move(accounts));
        }));
}

void FacebookController::GetProfileIcon(const std::string& accountId, Callback<std::shared_ptr<Texture>> onFinish) {
    m_Kit->GraphGet("/" + accountId + "/picture?type=square&height=128&width=128",
                    Bind(this, [onFinish](FacebookLoginKit::GraphResult result) {
                        // A successful result can carry no texture either, so null does not tell a
                        // failure from a missing picture.
                        onFinish(IGraphResultExtention::IsSuccess(&result) ? result.texture : nullptr);
                    }));
}

std::string FacebookController::userId() const {
    const auto token = m_Kit->currentAccessToken();
    return token ? token->userId : std::string{};
}

std::string FacebookController::debugAccessTokenJson() const {
    const auto token = m_Kit->currentAccessToken();
    return token ? token->json : std::string{};
}

}  // namespace App::Network
