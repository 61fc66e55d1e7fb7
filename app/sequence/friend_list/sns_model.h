#pragma once

#include "app/network/sns/twitter_controller.h"

namespace App::Sequence {

/// The services whose accounts a game account can be linked to.
enum class ConnectType { None = 0, Facebook = 1, Twitter = 2 };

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
    std::vector<SnsAccountInfo> friendSnsAccountInfos() const;
    int friendCount() const { return static_cast<int>(m_FriendAccountInfoDictionary.size()); }
    const SnsAccountInfo* TryGetSnsAccountInfo(const std::string& id) const;

private:
    std::map<std::string, SnsAccountInfo> m_FriendAccountInfoDictionary;
};

/// The friend list's links to other services and the friends found there. The game ships no login kit, so no
/// service is connected and the game server, which would know the links, is not asked.
class SnsModel : public Trackable {
public:
    static constexpr int MAX_SEACHABLE_SNS_FRIENDS = 10000;

    explicit SnsModel(std::shared_ptr<Network::TwitterController> twitterController = nullptr);

    static SnsData& facebookSnsData();
    static SnsData& twitterSnsData();
    Network::TwitterController& twitterController() { return *m_TwitterController; }

    bool IsConnected(ConnectType connectType) const;
    std::vector<ConnectType> connectTypes() const;
    void SetConnection(ConnectType connectType, std::string snsUserId);
    /// The links the game server holds; without it, none.
    void GetSnsState(Callback<> onFinish);
    /// Replaces the friends on the short-message service with its mutual followers, within the places the other
    /// service leaves. A failed listing keeps the friends held, and reports false.
    void SearchTwitterFriends(Callback<bool> onFinish);
    /// Reloads the friends of each connected service; true when every listing worked.
    void UpdateSnsFriends(Callback<bool> onFinish);

private:
    std::shared_ptr<Network::TwitterController> m_TwitterController;
    std::map<ConnectType, std::string> m_ConnectIdDictionary;
};

}  // namespace App::Sequence
