/*
 * Logs the player in through the kit and reads accounts over signed HTTP requests, as tasks that
 * wait for each transfer. A login goes from the stored session, checked with the service, to the
 * kit's own login, and its ways out share the one finish step that `BeginLogin` made. A listing
 * fills a parameter object, has `Send` sign and await it, then parses the JSON answer.
 * `Initialize` must come first: until then the tokens read as empty and `LogIn` ends without
 * trying. The login flags are static, while the kit, the address and the user id belong to the
 * instance.
 */
#include "app/network/sns/twitter_controller.h"

#include "app/general/native_ui.h"
#include "engine/core/value.h"
#include "engine/render/texture.h"
#include "framework/core/time_manager.h"

namespace App::Network {
namespace {

// At 100 ids a request this allows 90,000 accounts. Two full listings of 15 pages of 5000 ids
// share at most 75,000, which takes 750 requests, so `Mutual` stays below the cap.
constexpr int MAX_LOOKUPS = 900;

// Rounds up, then clamps: 12,000 ids at 5000 a page give 16,999 / 5000 = 3 pages, and 100,000 give
// 20, cut to a limit of 15. A count of zero still gives 1, so callers need their own check for
// nothing to fetch. `perPage` must not be zero.
int Pages(int count, int perPage, int limit) {
    return std::clamp((count + perPage - 1) / perPage, 1, limit);
}

// Counted only in frames with the game view in front, and before the login timer starts.
constexpr float WEB_RETURN_SECONDS = 1.0f;

// Held outside the instance so that a kit can be given before the instance exists. A null pointer
// means the shipped kit.
std::shared_ptr<TwitterLoginKit>& Kit() {
    static std::shared_ptr<TwitterLoginKit> kit;
    return kit;
}

std::optional<TwitterDefine::Settings>& GivenSettings() {
    static std::optional<TwitterDefine::Settings> settings;
    return settings;
}

bool IsGameViewInFront() {
    return NativeUtil::ViewUtilities::IsGameViewInFront();
}

}  // namespace

REGISTER(TwitterController);

void TwitterController::SetLoginKit(std::shared_ptr<TwitterLoginKit> kit) {
    Kit() = std::move(kit);
    // A live instance switches at once, and null puts it back on the shipped kit. Settings have no
    // such step, because they are read only in `OnCreateSingleton`.
    if (isExistInstance()) instance().m_Kit = Kit() ? Kit() : TwitterLoginKit::CreateShipped();
}

void TwitterController::SetSettings(std::optional<TwitterDefine::Settings> settings) {
    GivenSettings() = std::move(settings);
}

void TwitterController::OnDestroySingleton() {
    // The flags are static and would outlive the instance; left set, they would make the next one
    // skip the kit's initialisation.
    s_IsInitialized = s_IsLoggedIn = false;
}

void TwitterController::OnCreateSingleton() {
    m_Kit = Kit() ? Kit() : TwitterLoginKit::CreateShipped();
    m_Settings = GivenSettings() ? *GivenSettings() : TwitterDefine::Settings::FromEnvironment();
}

void TwitterController::Initialize(Callback<> onFinish) {
    // The flag is set before the kit is called, so a repeated call skips the kit but still gets
    // its callback.
    if (!std::exchange(s_IsInitialized, true)) {
        m_Kit->EarlyInitialize();
        m_Kit->Initialize();
    }
    onFinish();
}

void TwitterController::LogIn(Callback<> onFinish) {
    // Wrapped before the first exit, so that even a login refused for lack of initialisation
    // clears the login-under-way mark. The kit's answer and the timer may both call `finish`; the
    // first one wins.
    const Callback<> finish = BeginLogin(std::move(onFinish));
    if (!s_IsInitialized) return finish();
    const auto session = m_Kit->session();
    if (!session || session->userId == 0) return KitLogIn(finish);
    // A stored session that the service still takes logs in without asking the player.
    VerifyCredentials(Bind(this, [this, finish, userId = session->userId](bool holds) {
        // A request that fails for any reason, a lost connection included, counts as a session
        // that does not hold and leads to the interactive login.
        if (!holds) return KitLogIn(finish);
        m_UserId = std::to_string(userId);
        s_IsLoggedIn = true;
        finish();
    }));
}

void TwitterController::KitLogIn(Callback<> finish) {
    // The watch has to start before the kit is asked. A kit may answer inside `LogIn`, and
    // `finish` would then have stopped the watch already; started afterwards, it would run on for
    // a login that is over.
    BeginCheckLogin(finish);
    m_Kit->LogIn(Bind(this, [this, finish](bool success) {
        const auto session = m_Kit->session();
        // Success without a session counts as failure, since there would be no user id or token to
        // work with.
        if (success && session) {
            s_IsLoggedIn = true;
            m_UserId = std::to_string(session->userId);
        } else {
            m_Kit->LogOut();
        }
        finish();
    }));
}

Task TwitterController::CheckTransitionLogin() {
    // An empty timer keeps `CheckLogin` idle while the player is away, so the time spent in the
    // service's own pages does not count against the login.
    m_LoginTimer.reset();
    WatchFocusForAppLogin();
    while (m_LoginTransition == LoginTransition::None && IsGameViewInFront()) co_await NextTick();
    // Still `None` here means that the loop ended because the game view lost the front, with no
    // loss of focus reported: that is the browser case.
    if (m_LoginTransition == LoginTransition::None) m_LoginTransition = LoginTransition::LoginWithWeb;
    m_OnApplicationFocus = {};
    if (m_LoginTransition == LoginTransition::LoginWithWeb) {
        // The browser has been left: give the service's answer a second of the game in front to arrive.
        co_await Until([] { return IsGameViewInFront(); });
        // With the timer that follows, a browser login gets about two seconds in all after the
        // return: one counted here and one from `LOGIN_TIMEOUT_SECONDS`. Frames with the view
        // covered add nothing.
        for (float counted = 0; counted < WEB_RETURN_SECONDS;) {
            co_await NextTick();
            if (IsGameViewInFront()) counted += Fwk::TimeManager::delta();
        }
    }
    StartLoginTimer(LOGIN_TIMEOUT_SECONDS);
}

// Runs from the per-frame step while a timer exists. It matters only for an application login
// whose game view is covered again after the timer has started.
bool TwitterController::CheckLoginBeforeTimer() {
    if (m_LoginTransition != LoginTransition::LoginWithApp || IsGameViewInFront()) return false;
    // The application handed the login on to a browser.
    m_LoginTransition = LoginTransition::LoginWithWeb;
    m_LoginTimer.reset();
    // The restarted watch finds `LoginWithWeb` set, so it skips its first loop and waits for the
    // view to return.
    StartTask(CheckTransitionLogin());
    // True is required here: the timer was just emptied, and `CheckLogin` would otherwise go on to
    // use it.
    return true;
}

void TwitterController::LogOut() {
    m_Kit->LogOut();
    s_IsLoggedIn = false;
}

std::string TwitterController::accessToken() const {
    const auto session = s_IsInitialized ? m_Kit->session() : std::nullopt;
    return session ? session->accessToken : std::string{};
}

std::string TwitterController::accessTokenSecret() const {
    const auto session = s_IsInitialized ? m_Kit->session() : std::nullopt;
    return session ? session->accessTokenSecret : std::string{};
}

std::string TwitterController::debugAccessToken() const {
    const auto session = s_IsInitialized ? m_Kit->session() : std::nullopt;
    return session ? session->text : std::string{};
}

void TwitterController::GetProfileIcon(const std::string& profileIconUrl, Callback<std::shared_ptr<Texture>> onFinish) {
    StartTask(Download(profileIconUrl, std::move(onFinish)));
}

// The request is unsigned. Only status 200 is accepted, and any other outcome hands over a null
// texture, so `onFinish` runs once the transfer is done either way.
Task TwitterController::Download(std::string url, Callback<std::shared_ptr<Texture>> onFinish) {
    auto transfer = std::make_shared<Engine::HttpTransfer>(Engine::HttpRequest{.url = std::move(url)});
    co_await Until([transfer] { return transfer->isDone(); });
    const bool ok = transfer->error() == Engine::HttpTransfer::Error::None && transfer->status() == 200;
    const std::string& body = transfer->body();
    onFinish(ok ? Texture::FromImage({reinterpret_cast<const uint8_t*>(body.data()), body.size()}) : nullptr);
}

Task TwitterController::Send(std::shared_ptr<const TwitterDefine::BaseParams> parameters,
                             std::shared_ptr<Response> response) {
    // A client is made for each request, so it signs with the tokens the session has at that
    // moment.
    TwitterRestApiClient client(accessToken(), accessTokenSecret(), m_Settings);
    // Has to run before `CreateRequest`, which draws the nonce and the time while signing.
    if (prepareClient) prepareClient(client);
    auto transfer = std::make_shared<Engine::HttpTransfer>(client.CreateRequest(*parameters));
    co_await Until([transfer] { return transfer->isDone(); });
    const int status = transfer->status();
    response->ok = transfer->error() == Engine::HttpTransfer::Error::None && (status == 200 || status == 201);
    // On failure the text stays empty; callers check `ok` before parsing.
    if (response->ok) response->text = transfer->body();
}

void TwitterController::VerifyCredentials(Callback<bool> onFinish) {
    StartTask(Verify(std::move(onFinish)));
}

Task TwitterController::Verify(Callback<bool> onFinish) {
    auto response = std::make_shared<Response>();
    co_await Send(std::make_shared<TwitterDefine::VerifyCredentialsParams>(), response);
    onFinish(response->ok);
}

void TwitterController::GetFollowerIds(int requestCount, Callback<Ids> onFinish) {
    StartTask(ListIds(std::make_shared<TwitterDefine::FollowerIdsParams>(), requestCount, std::move(onFinish)));
}

void TwitterController::GetFollowIds(int requestCount, Callback<Ids> onFinish) {
    StartTask(ListIds(std::make_shared<TwitterDefine::FollowIdsParams>(), requestCount, std::move(onFinish)));
}

// Serves both directions, as the type behind `parameters` picks the path. A `requestCount` of
// 12,000 asks for 5000, 5000 and 2000 ids, ending sooner if the service runs out. Zero or less
// sends nothing and reports an empty list, not a failure.
Task TwitterController::ListIds(std::shared_ptr<TwitterDefine::FollowIdsParams> parameters, int requestCount,
                                Callback<Ids> onFinish) {
    const int pages = Pages(requestCount, m_MaxCountPerPage, MAX_CALL_LIMIT);
    std::vector<std::string> ids;
    // Unset for the first page, so that the request carries no cursor; 0 afterwards means that no
    // page is left.
    std::optional<int64_t> cursor;
    for (int page = 0; page < pages && requestCount > 0 && (!cursor || *cursor != 0); ++page) {
        parameters->count = std::min(requestCount, m_MaxCountPerPage);
        parameters->cursor = cursor;
        parameters->stringify_ids = true;
        requestCount -= m_MaxCountPerPage;
        auto response = std::make_shared<Response>();
        co_await Send(parameters, response);
        std::optional<Value> answer;
        if (response->ok) {
            try {
                answer = Value::ParseJson(response->text);
            } catch (const DataError&) {
            }
        }
        // A listing cut short is no list: the caller keeps what it had.
        if (!answer || !answer->IsObject() || !(*answer)["ids"].IsArray()) co_return onFinish(std::nullopt);
        for (const Value& id : (*answer)["ids"].items())
            if (id.IsString()) ids.push_back(id.AsString());
        // A missing or non-numeric cursor is read as the last page, which ends the loop instead of
        // asking for the same page again.
        cursor = (*answer)["next_cursor"].IsNumber() ? (*answer)["next_cursor"].AsInteger() : 0;
    }
    onFinish(std::move(ids));
}

void TwitterController::GetAccountData(std::vector<std::string> accountIds, Callback<Accounts> onFinish) {
    StartTask(LookUp(std::move(accountIds), std::move(onFinish)));
}

// Sends the ids in slices: 250 ids go out as 100, 100 and 50. One failed slice fails the whole
// lookup. Accounts come in the order of the answers, so match them by `id`, not by position.
Task TwitterController::LookUp(std::vector<std::string> accountIds, Callback<Accounts> onFinish) {
    std::vector<AccountData> accounts;
    if (accountIds.empty()) co_return onFinish(std::move(accounts));
    const int requests = Pages(static_cast<int>(accountIds.size()), MAX_IDS_PER_LOOKUP, MAX_LOOKUPS);
    size_t offset = 0;
    for (int request = 0; request < requests && offset < accountIds.size(); ++request) {
        const size_t count = std::min<size_t>(MAX_IDS_PER_LOOKUP, accountIds.size() - offset);
        auto parameters = std::make_shared<TwitterDefine::UserAccountParams>();
        parameters->userIds =
            std::vector<std::string>(accountIds.begin() + offset, accountIds.begin() + offset + count);
        offset += count;
        auto response = std::make_shared<Response>();
        co_await Send(parameters, response);
        std::optional<Value> answer;
        if (response->ok) {
            try {
                answer = Value::ParseJson(response->text);
            } catch (const DataError&) {
            }
        }
        if (!answer || !answer->IsArray()) co_return onFinish(std::nullopt);
        // A field that is missing or not a string becomes an empty string, and the account is
        // kept.
        for (const Value& account : answer->items())
            accounts.push_back({account["id_str"].IsString() ? account["id_str"].AsString() : std::string{},
                                account["name"].IsString() ? account["name"].AsString() : std::string{},
                                account["profile_image_url_https"].IsString()
                                    ? account["profile_image_url_https"].AsString()
                                    : std::string{}});
    }
    onFinish(std::move(accounts));
}

void TwitterController::GetMutualFollowers(int limitCount, Callback<Accounts> onFinish) {
    StartTask(Mutual(limitCount, std::move(onFinish)));
}

Task TwitterController::Mutual(int limitCount, Callback<Accounts> onFinish) {
    Ids followers, follows;
    // The callback writes to a local of this coroutine, which stays alive because the listing is
    // awaited here.
    co_await ListIds(std::make_shared<TwitterDefine::FollowerIdsParams>(), limitCount,
                     Bind(this, [&followers](Ids ids) { followers = std::move(ids); }));
    if (!followers) co_return onFinish(std::nullopt);
    // Without followers there can be no mutual ones, so the second listing is spared.
    if (followers->empty()) co_return onFinish(std::vector<AccountData>{});
    co_await ListIds(std::make_shared<TwitterDefine::FollowIdsParams>(), limitCount,
                     Bind(this, [&follows](Ids ids) { follows = std::move(ids); }));
    if (!follows) co_return onFinish(std::nullopt);
    const std::set<std::string> followed(follows->begin(), follows->end());
    std::vector<std::string> mutual;
    // The set drops repeated ids and sorts them as text, so "10" comes before "9". With no id in
    // common, `LookUp` reports an empty list without a request.
    for (const auto& id : std::set<std::string>(followers->begin(), followers->end()))
        if (followed.contains(id)) mutual.push_back(id);
    co_await LookUp(std::move(mutual), std::move(onFinish));
}

}  // namespace App::Network
