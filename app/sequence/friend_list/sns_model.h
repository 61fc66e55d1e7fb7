#pragma once

#include "app/network/sns/connect_type.h"
#include "app/network/sns/facebook_controller.h"
#include "app/network/sns/twitter_controller.h"
#include "app/sequence/friend_list/sns_account_service.h"

namespace App::Sequence {

/// One friend on a service.
struct SnsAccountInfo {
    std::string id;
    std::string name;
    /// Empty for a service without pictures by address.
    std::string profileIconUrl;
};

/// What is known of one service: whether the player is linked, and the friends there.
class SnsData {
public:
    bool connected = false;

    void AddFriend(SnsAccountInfo info) { m_FriendAccountInfoDictionary[info.id] = std::move(info); }
    void ClearFriends() { m_FriendAccountInfoDictionary.clear(); }
    void Clear() {
        connected = false;
        ClearFriends();
    }
    /// In id order.
    std::vector<SnsAccountInfo> friendSnsAccountInfos() const;
    int friendCount() const { return static_cast<int>(m_FriendAccountInfoDictionary.size()); }
    const SnsAccountInfo* TryGetSnsAccountInfo(const std::string& id) const;

private:
    std::map<std::string, SnsAccountInfo> m_FriendAccountInfoDictionary;
};

/// A game account found for friends on other services, and through which of them.
struct GameAccountInfo {
    struct SnsInfo {
        ConnectType connectType = ConnectType::None;
        std::string id;
    };

    std::string id;
    std::string name;
    int profileIconId = 0, zorCodeId = 0, aliasId = 0;
    /// Unix milliseconds.
    int64_t lastLoginDate = 0;
    std::vector<SnsInfo> snsInfos;

    std::vector<ConnectType> connectTypes() const;
    /// Removes the first link to the service.
    void RemoveConnection(ConnectType connectType);
    /// Takes the server's details; a last play that is no number keeps the date held.
    void SetupAccountDetail(const SnsAccountDetail& detail);
};

/// The friend list's links to other services, the friends found there, and the game accounts the server knows for
/// them. Which services are linked and their friends outlive the screen; the game accounts end with it. The game
/// ships no login kit and has no server, so nothing is linked and no account found.
class SnsModel : public Trackable {
public:
    static constexpr const char* STR_FACEBOOK = "facebook";
    static constexpr const char* STR_TWITTER = "twitter";
    /// The most friends held of both services together, those of the social network first.
    static constexpr int MAX_SEACHABLE_SNS_FRIENDS = 10000;
    /// The most ids of one service sent with one search; the rest follow in later searches.
    static constexpr int SEARCH_PAGE_SIZE = 1000;

    explicit SnsModel(std::unique_ptr<SnsAccountService> service = SnsAccountService::CreateServer());

    static Network::FacebookController& facebookController() { return Network::FacebookController::Create(); }
    static Network::TwitterController& twitterController() { return Network::TwitterController::Create(); }
    static SnsData& facebookSnsData();
    static SnsData& twitterSnsData();

    static std::string Convert(ConnectType connectType);
    static ConnectType Convert(const std::string& snsType);

    /// Asks the server for the links held.
    void GetSnsState(Callback<> onFinish);
    bool IsConnected(ConnectType connectType) const;
    /// In declaration order.
    std::vector<ConnectType> connectTypes() const;
    /// Logs in to each service and links it, one after the other, then searches the game accounts; true when
    /// every service was linked.
    Task LoginAndConnectSnsCoroutine(std::vector<ConnectType> connectTypes, Callback<bool> onFinish);
    /// Reloads the friends of each linked service. True when every listing worked; a failed one keeps its friends.
    Task UpdateSnsFriendsCoroutine(Callback<bool> onFinish);
    /// Asks the server for the game accounts of the next page of each service's friends, and their details.
    void SearchSnsAccounts(Callback<> onFinish);
    void GetAccountDetails(const std::vector<std::string>& gameAccountIds,
                           Callback<std::vector<SnsAccountDetail>> onFinish);
    void RegisterSns(ConnectType connectType, const std::string& id, Callback<bool> onFinish);
    void UnregisterSns(ConnectType connectType, Callback<bool> onFinish);
    /// Unlinks the service and, when that worked, forgets its login, its friends and the accounts found only there.
    void DisconnectSns(ConnectType connectType, Callback<> onFinish);

    /// In game account id order.
    std::vector<GameAccountInfo> friendGameAccountInfos() const;
    const GameAccountInfo* TryFriendGetGameAccountInfo(const std::string& gameId) const;
    /// The name and picture on another service of a game account found; empty and none when it is not known.
    void LoadUserInfomation(const std::string& gameId, Callback<std::string, std::shared_ptr<Texture>> onFinish);
    /// A friend's picture, kept until `Release`.
    void GetProfileIcon(const SnsAccountInfo& snsAccountInfo, ConnectType connectType,
                        Callback<std::shared_ptr<Texture>> onFinish);
    void Release();

    /// Replaces the friends on the short-message service, within the places the other service leaves.
    Task SearchTwitterFriends(Callback<bool> onFinish);
    Task SearchFacebookFriends(Callback<bool> onFinish);

private:
    Task FacebookLoginAndSearchFriends(Callback<bool> onFinish);
    Task TwitterLoginAndSearchFriends(Callback<bool> onFinish);
    /// Either service's login and link, with its wrapper and its data.
    template <class Controller>
    Task LoginAndSearchFriends(Ref<Controller> controller, ConnectType connectType, SnsData& (*snsData)(),
                               Callback<bool> onFinish);
    /// The part of each service's login that follows its kit.
    Task LinkAndSearchFriends(ConnectType connectType, std::string userId, std::shared_ptr<bool> result);
    std::vector<std::string> NextPage(const SnsData& data, int& offsetIndex) const;
    void UpdateByDisconnect(ConnectType connectType);

    std::unique_ptr<SnsAccountService> m_Service;
    int m_FacebookSearchOffsetIndex = 0;
    int m_TwitterSearchOffsetIndex = 0;
    std::map<ConnectType, std::map<std::string, std::shared_ptr<Texture>>> m_ProfileIconDictionary;
    std::map<ConnectType, std::string> m_ConnectIdDictionary;
    std::map<std::string, GameAccountInfo> m_FriendGameAccountInfoDictionary;
};

}  // namespace App::Sequence
