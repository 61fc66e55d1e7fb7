/*
 * Links the player's Facebook and Twitter accounts to the game account, lists the friends there
 * and asks the server which of them play. A login goes through the service's controller, registers
 * the user id if it is not yet linked, lists the friends and ends with one search, whose accounts
 * are then filled in by a details request. Coroutines turn the callbacks into waits by polling a
 * shared `Answer`. The linked ids and the accounts found belong to the model, while the login
 * state and friends of each service are static. `GetSnsState` should come before a login, since a
 * link not yet known is registered again.
 */
#include "app/sequence/friend_list/sns_model.h"

#include <charconv>

namespace App::Sequence {
namespace {

/// Set once a callback has run; lives in its own block, so that a late callback never writes into a finished task.
template <class T = bool>
using Answer = std::shared_ptr<std::optional<T>>;

// Starts empty, and that is what the waits look at: `has_value` turns true once the callback has
// written, even if it wrote false.
template <class T = bool>
Answer<T> NewAnswer() {
    return std::make_shared<std::optional<T>>();
}

}  // namespace

std::vector<SnsAccountInfo> SnsData::friendSnsAccountInfos() const {
    std::vector<SnsAccountInfo> infos;
    for (const auto& [id, info] : m_FriendAccountInfoDictionary) infos.push_back(info);
    return infos;
}

// The pointer leads into the dictionary, so it must not be kept across a change of the friends.
const SnsAccountInfo* SnsData::TryGetSnsAccountInfo(const std::string& id) const {
    const auto found = m_FriendAccountInfoDictionary.find(id);
    return found == m_FriendAccountInfoDictionary.end() ? nullptr : &found->second;
}

std::vector<ConnectType> GameAccountInfo::connectTypes() const {
    std::vector<ConnectType> types;
    for (const auto& info : snsInfos) types.push_back(info.connectType);
    return types;
}

// Takes out the first entry of the type, and does nothing when there is none.
void GameAccountInfo::RemoveConnection(ConnectType connectType) {
    const auto found = std::ranges::find(snsInfos, connectType, &SnsInfo::connectType);
    if (found != snsInfos.end()) snsInfos.erase(found);
}

void GameAccountInfo::SetupAccountDetail(const SnsAccountDetail& detail) {
    name = detail.name;
    int64_t played = 0;
    const char* const end = detail.lastPlayDate.data() + detail.lastPlayDate.size();
    const auto [stop, error] = std::from_chars(detail.lastPlayDate.data(), end, played);
    // The whole text must be a number: "1700000000000" is taken, while "17x" stops before its end
    // and leaves `lastLoginDate` as it was.
    if (error == std::errc{} && stop == end && !detail.lastPlayDate.empty()) lastLoginDate = played;
    profileIconId = detail.profileIconId;
    aliasId = detail.aliasId;
    zorCodeId = detail.zorCodeId;
}

SnsModel::SnsModel(std::unique_ptr<SnsAccountService> service) : m_Service(std::move(service)) {}

// One object for the whole process, shared by all models, so the login and the friends outlast the
// model that fetched them.
SnsData& SnsModel::facebookSnsData() {
    static SnsData data;
    return data;
}

SnsData& SnsModel::twitterSnsData() {
    static SnsData data;
    return data;
}

std::string SnsModel::Convert(ConnectType connectType) {
    switch (connectType) {
        case ConnectType::Facebook: return STR_FACEBOOK;
        case ConnectType::Twitter: return STR_TWITTER;
        default: return {};
    }
}

// A type unknown here becomes `None`, so `GetSnsState` keeps such a link under `None`.
ConnectType SnsModel::Convert(const std::string& snsType) {
    if (snsType == STR_FACEBOOK) return ConnectType::Facebook;
    if (snsType == STR_TWITTER) return ConnectType::Twitter;
    return ConnectType::None;
}

void SnsModel::GetSnsState(Callback<> onFinish) {
    m_Service->GetSnsAccountState(Bind(this, [this, onFinish](std::vector<SnsLink> links) {
        // A link without a user id is passed over, so it cannot overwrite an id already held.
        for (auto& link : links)
            if (!link.snsUserId.empty()) m_ConnectIdDictionary[Convert(link.snsType)] = std::move(link.snsUserId);
        onFinish();
    }));
}

// Tells whether the server has a link, which is not the same as `SnsData::connected`, the mark of
// a finished login in this process.
bool SnsModel::IsConnected(ConnectType connectType) const {
    const auto found = m_ConnectIdDictionary.find(connectType);
    return found != m_ConnectIdDictionary.end() && !found->second.empty();
}

std::vector<ConnectType> SnsModel::connectTypes() const {
    std::vector<ConnectType> types;
    // `None` is asked too, because a link of an unknown type is held under it.
    for (const ConnectType type : {ConnectType::None, ConnectType::Facebook, ConnectType::Twitter})
        if (IsConnected(type)) types.push_back(type);
    return types;
}

Task SnsModel::LoginAndConnectSnsCoroutine(std::vector<ConnectType> connectTypes, Callback<bool> onFinish) {
    // With nothing to connect the result is a failure, and no search is made.
    if (connectTypes.empty()) co_return onFinish(false);
    std::vector<ConnectType> types;
    // Drops repeated services but keeps the order: Twitter, Facebook, Twitter becomes Twitter,
    // Facebook.
    for (const ConnectType type : connectTypes)
        if (std::ranges::count(types, type) == 0) types.push_back(type);
    bool allSuccess = true;
    for (const ConnectType type : types) {
        const auto linked = NewAnswer();
        const auto record = Bind(this, [linked](bool success) { *linked = success; });
        if (type == ConnectType::Twitter) {
            co_await TwitterLoginAndSearchFriends(record);
        } else if (type == ConnectType::Facebook) {
            co_await FacebookLoginAndSearchFriends(record);
        } else {
            *linked = false;
        }
        // A service that fails does not stop the ones after it; it only turns the overall result
        // false. A login that ended without an answer counts as failed.
        allSuccess = allSuccess && linked->value_or(false);
    }
    const auto searched = NewAnswer();
    // The search runs even after a failed login, since friends of the other service may be held.
    // The result is reported only once the search has ended, so the caller can show the accounts
    // found.
    SearchSnsAccounts(Bind(this, [searched] { *searched = true; }));
    co_await Until([searched] { return searched->has_value(); });
    onFinish(allSuccess);
}

Task SnsModel::FacebookLoginAndSearchFriends(Callback<bool> onFinish) {
    return LoginAndSearchFriends(Ref(&facebookController()), ConnectType::Facebook, &facebookSnsData,
                                 std::move(onFinish));
}

Task SnsModel::TwitterLoginAndSearchFriends(Callback<bool> onFinish) {
    return LoginAndSearchFriends(Ref(&twitterController()), ConnectType::Twitter, &twitterSnsData, std::move(onFinish));
}

// The steps shared by both services: initialize, log in, link, list the friends. `snsData` is the
// function that gives the service's static data.
template <class Controller>
Task SnsModel::LoginAndSearchFriends(Ref<Controller> controller, ConnectType connectType, SnsData& (*snsData)(),
                                     Callback<bool> onFinish) {
    SnsData& data = snsData();
    // A finished login is not repeated, and the friends are not listed again here;
    // `UpdateSnsFriendsCoroutine` does that.
    if (data.connected) co_return onFinish(true);
    const auto initialized = NewAnswer();
    controller->Initialize(Bind(this, [initialized] { *initialized = true; }));
    co_await Until([initialized] { return initialized->has_value(); });
    // Shared, because `LinkAndSearchFriends` turns it false when the link cannot be registered.
    const auto result = std::make_shared<bool>(controller->isInitialized());
    if (*result) {
        const auto loggedIn = NewAnswer();
        controller->LogIn(Bind(this, [loggedIn] { *loggedIn = true; }));
        co_await Until([loggedIn] { return loggedIn->has_value(); });
        *result = controller->isLoggedIn();
    }
    if (*result) co_await LinkAndSearchFriends(connectType, controller->userId(), result);
    // Set only after the linking, so a login whose link was refused is not taken for connected and
    // the next attempt runs all steps again.
    data.connected = *result;
    onFinish(*result);
}

// Leaves `result` alone unless a registration was needed, so it must come in as true.
Task SnsModel::LinkAndSearchFriends(ConnectType connectType, std::string userId, std::shared_ptr<bool> result) {
    const auto linked = m_ConnectIdDictionary.find(connectType);
    // Registers only when no link is known or the player logged in with another account than the
    // linked one.
    if (linked == m_ConnectIdDictionary.end() || linked->second != userId) {
        const auto registered = NewAnswer();
        RegisterSns(connectType, userId, Bind(this, [registered](bool success) { *registered = success; }));
        co_await Until([registered] { return registered->has_value(); });
        *result = **registered;
        // Without a link the friends are not listed.
        if (!*result) co_return;
    }
    // A listing that fails keeps the friends held; the link stands.
    const auto ignore = Bind(this, [](bool) {});
    if (connectType == ConnectType::Facebook) {
        co_await SearchFacebookFriends(ignore);
    } else {
        co_await SearchTwitterFriends(ignore);
    }
}

Task SnsModel::SearchFacebookFriends(Callback<bool> onFinish) {
    const auto found = NewAnswer<Network::FacebookController::Accounts>();
    facebookController().GetFriends(
        Bind(this, [found](Network::FacebookController::Accounts accounts) { *found = std::move(accounts); }));
    co_await Until([found] { return found->has_value(); });
    const auto& accounts = **found;
    // The held friends are cleared only below this check, so a failed listing leaves them as they
    // are.
    if (!accounts) co_return onFinish(false);
    SnsData& data = facebookSnsData();
    data.ClearFriends();
    // No picture address is kept, since Facebook pictures are asked for by user id.
    for (const auto& account : *accounts) data.AddFriend({account.id, account.name, {}});
    onFinish(true);
}

Task SnsModel::SearchTwitterFriends(Callback<bool> onFinish) {
    // Both services share one limit, so Twitter gets what the Facebook friends leave: were the
    // limit 100 with 70 Facebook friends held, 30 could be asked for.
    const int limit = MAX_SEACHABLE_SNS_FRIENDS - facebookSnsData().friendCount();
    // No room left is not a failure, so it reports success without a request.
    if (limit < 1) co_return onFinish(true);
    const auto found = NewAnswer<Network::TwitterController::Accounts>();
    twitterController().GetMutualFollowers(
        limit, Bind(this, [found](Network::TwitterController::Accounts accounts) { *found = std::move(accounts); }));
    co_await Until([found] { return found->has_value(); });
    const auto& accounts = **found;
    if (!accounts) co_return onFinish(false);
    SnsData& data = twitterSnsData();
    data.ClearFriends();
    for (const auto& account : *accounts) data.AddFriend({account.id, account.name, account.profileIconUrl});
    onFinish(true);
}

Task SnsModel::UpdateSnsFriendsCoroutine(Callback<bool> onFinish) {
    bool allListed = true;
    // One answer serves both listings, because they run one after the other and each writes it
    // before it is read.
    const auto listed = NewAnswer();
    const auto record = Bind(this, [listed](bool success) { *listed = success; });
    // Facebook goes first, so that the limit for Twitter is worked out from the new number of
    // Facebook friends.
    if (facebookSnsData().connected) {
        co_await SearchFacebookFriends(record);
        allListed = allListed && listed->value_or(false);
    }
    if (twitterSnsData().connected) {
        co_await SearchTwitterFriends(record);
        allListed = allListed && listed->value_or(false);
    }
    // With neither service connected nothing had to be listed, and the result is true.
    onFinish(allListed);
}

// Gives the ids of the next page and moves the offset on, so that repeated searches go through the
// friends in turn and start over after the last page.
std::vector<std::string> SnsModel::NextPage(const SnsData& data, int& offsetIndex) const {
    std::vector<std::string> ids;
    for (const auto& info : data.friendSnsAccountInfos()) ids.push_back(info.id);
    if (ids.empty()) return ids;
    // Rounds up, so a last page that is not full counts: were the page size 50, 120 friends would
    // make (120 + 49) / 50 = 3 pages.
    const int pages = (static_cast<int>(ids.size()) + SEARCH_PAGE_SIZE - 1) / SEARCH_PAGE_SIZE;
    // The friends may have become fewer since the last search.
    if (offsetIndex >= pages) offsetIndex = 0;
    const size_t start = static_cast<size_t>(offsetIndex) * SEARCH_PAGE_SIZE;
    // Cuts the last page short: with those 120 friends, page 2 runs from 100 to 120 instead of
    // 150.
    const size_t end = std::min(ids.size(), start + SEARCH_PAGE_SIZE);
    // `pages` is at least 1 here, because an empty list has already returned.
    offsetIndex = (offsetIndex + 1) % pages;
    return {ids.begin() + static_cast<std::ptrdiff_t>(start), ids.begin() + static_cast<std::ptrdiff_t>(end)};
}

void SnsModel::SearchSnsAccounts(Callback<> onFinish) {
    const auto facebookIds = NextPage(facebookSnsData(), m_FacebookSearchOffsetIndex);
    const auto twitterIds = NextPage(twitterSnsData(), m_TwitterSearchOffsetIndex);
    // With no friends to ask about, the accounts from the search before stay as they are.
    if (facebookIds.empty() && twitterIds.empty()) return onFinish();
    m_Service->SearchSnsAccounts(
        facebookIds, twitterIds, Bind(this, [this, onFinish](std::optional<std::vector<FoundSnsAccount>> found) {
            // A failed search finds no one.
            m_FriendGameAccountInfoDictionary.clear();
            // Holds each new account once, so that the details request repeats no id.
            std::vector<std::string> ids;
            for (const auto& account : found.value_or(std::vector<FoundSnsAccount>{})) {
                GameAccountInfo info{.id = account.accountId};
                for (const auto& link : account.snsInfo)
                    info.snsInfos.push_back({Convert(link.snsType), link.snsUserId});
                // `info` may have been moved from by now, so the id is taken from `account`. An
                // account listed twice keeps its first entry.
                if (m_FriendGameAccountInfoDictionary.emplace(info.id, std::move(info)).second)
                    ids.push_back(account.accountId);
            }
            // The search gives only ids and links; names, icons and dates come from this second
            // request. `onFinish` waits for it, and details of accounts not in the dictionary are
            // ignored.
            GetAccountDetails(ids, Bind(this, [this, onFinish](std::vector<SnsAccountDetail> details) {
                                  for (const auto& detail : details) {
                                      const auto known = m_FriendGameAccountInfoDictionary.find(detail.accountId);
                                      if (known != m_FriendGameAccountInfoDictionary.end())
                                          known->second.SetupAccountDetail(detail);
                                  }
                                  onFinish();
                              }));
        }));
}

void SnsModel::GetAccountDetails(const std::vector<std::string>& gameAccountIds,
                                 Callback<std::vector<SnsAccountDetail>> onFinish) {
    // Answers at once without a request, so a search that found no one still reaches its
    // `onFinish`.
    if (gameAccountIds.empty()) return onFinish({});
    m_Service->GetDetails(gameAccountIds, std::move(onFinish));
}

void SnsModel::RegisterSns(ConnectType connectType, const std::string& id, Callback<bool> onFinish) {
    // The link is recorded only after the server has accepted it, so `IsConnected` does not run
    // ahead of the server.
    m_Service->RegisterSnsAccount(Convert(connectType), id, Bind(this, [this, connectType, id, onFinish](bool success) {
                                      if (success) m_ConnectIdDictionary[connectType] = id;
                                      onFinish(success);
                                  }));
}

// Only asks the server; the local state is changed by `DisconnectSns`.
void SnsModel::UnregisterSns(ConnectType connectType, Callback<bool> onFinish) {
    m_Service->DeleteSnsAccount(Convert(connectType), std::move(onFinish));
}

// `onFinish` does not say whether it worked; a caller can tell from `IsConnected`, since a failure
// leaves the link in place.
void SnsModel::DisconnectSns(ConnectType connectType, Callback<> onFinish) {
    UnregisterSns(connectType, Bind(this, [this, connectType, onFinish](bool success) {
                      if (success) UpdateByDisconnect(connectType);
                      onFinish();
                  }));
}

void SnsModel::UpdateByDisconnect(ConnectType connectType) {
    m_ConnectIdDictionary.erase(connectType);
    if (connectType == ConnectType::Twitter) {
        twitterSnsData().Clear();
        twitterController().LogOut();
    } else if (connectType == ConnectType::Facebook) {
        facebookSnsData().Clear();
        facebookController().LogOut();
    }
    // Accounts known through this service alone go away entirely. This must come before the links
    // are removed below, or those accounts would stay with no link at all.
    std::erase_if(m_FriendGameAccountInfoDictionary, [connectType](const auto& entry) {
        const auto& infos = entry.second.snsInfos;
        return infos.size() == 1 && infos.front().connectType == connectType;
    });
    // The accounts left are known through another link as well, and lose only this one.
    for (auto& [id, info] : m_FriendGameAccountInfoDictionary) info.RemoveConnection(connectType);
}

std::vector<GameAccountInfo> SnsModel::friendGameAccountInfos() const {
    std::vector<GameAccountInfo> infos;
    for (const auto& [id, info] : m_FriendGameAccountInfoDictionary) infos.push_back(info);
    return infos;
}

const GameAccountInfo* SnsModel::TryFriendGetGameAccountInfo(const std::string& gameId) const {
    const auto found = m_FriendGameAccountInfoDictionary.find(gameId);
    return found == m_FriendGameAccountInfoDictionary.end() ? nullptr : &found->second;
}

// Gives the name and picture that the friend has on the linked service. Unknown accounts, and
// links whose friend is no longer held, get an empty name and no picture.
void SnsModel::LoadUserInfomation(const std::string& gameId, Callback<std::string, std::shared_ptr<Texture>> onFinish) {
    const GameAccountInfo* account = TryFriendGetGameAccountInfo(gameId);
    if (!account || account->snsInfos.empty()) return onFinish({}, nullptr);
    const auto facebook =
        std::ranges::find(account->snsInfos, ConnectType::Facebook, &GameAccountInfo::SnsInfo::connectType);
    // Facebook is preferred when the account has both links; otherwise the first link is used.
    const GameAccountInfo::SnsInfo& entry = facebook != account->snsInfos.end() ? *facebook : account->snsInfos.front();
    // Keeps a copy of the name, because the friend's entry may be gone by the time the picture
    // arrives.
    const auto answer = [onFinish](std::string name) {
        return [onFinish, name](std::shared_ptr<Texture> texture) { onFinish(name, std::move(texture)); };
    };
    if (entry.connectType == ConnectType::Twitter) {
        if (const SnsAccountInfo* info = twitterSnsData().TryGetSnsAccountInfo(entry.id))
            return twitterController().GetProfileIcon(info->profileIconUrl, Bind(this, answer(info->name)));
    } else if (entry.connectType == ConnectType::Facebook) {
        if (const SnsAccountInfo* info = facebookSnsData().TryGetSnsAccountInfo(entry.id))
            return facebookController().GetProfileIcon(info->id, Bind(this, answer(info->name)));
    }
    onFinish({}, nullptr);
}

// Answers from the cache if it can, else asks the service's controller and stores what arrives.
// The key is what that controller asks by: the picture's address for Twitter, the user id for
// Facebook.
void SnsModel::GetProfileIcon(const SnsAccountInfo& snsAccountInfo, ConnectType connectType,
                              Callback<std::shared_ptr<Texture>> onFinish) {
    std::string key;
    if (connectType == ConnectType::Twitter)
        key = snsAccountInfo.profileIconUrl;
    else if (connectType == ConnectType::Facebook)
        key = snsAccountInfo.id;
    else
        return onFinish(nullptr);
    // The cache is kept by service first, so equal keys of two services do not meet.
    auto& cache = m_ProfileIconDictionary[connectType];
    if (const auto cached = cache.find(key); cached != cache.end()) return onFinish(cached->second);
    const auto store = Bind(this, [this, connectType, key, onFinish](std::shared_ptr<Texture> texture) {
        // Looks the cache up again instead of holding the reference from above, since `Release`
        // may have removed it while the picture was loading.
        m_ProfileIconDictionary[connectType][key] = texture;
        onFinish(std::move(texture));
    });
    if (connectType == ConnectType::Twitter)
        twitterController().GetProfileIcon(key, store);
    else
        facebookController().GetProfileIcon(key, store);
}

// Lets go of the cached pictures only; links, friends and accounts stay. A texture still held
// elsewhere lives on, as the pointers are shared.
void SnsModel::Release() {
    for (auto& [type, pictures] : m_ProfileIconDictionary) pictures.clear();
    m_ProfileIconDictionary.clear();
}

}  // namespace App::Sequence
