#include "app/sequence/friend_list/sns_model.h"

#include "app/network/api_clients.h"
#include "schema/api/Api.pb.h"

namespace App::Sequence {

std::vector<SnsAccountInfo> SnsData::friendSnsAccountInfos() const {
    std::vector<SnsAccountInfo> infos;
    for (const auto& [id, info] : m_FriendAccountInfoDictionary) infos.push_back(info);
    return infos;
}

const SnsAccountInfo* SnsData::TryGetSnsAccountInfo(const std::string& id) const {
    const auto found = m_FriendAccountInfoDictionary.find(id);
    return found == m_FriendAccountInfoDictionary.end() ? nullptr : &found->second;
}

SnsModel::SnsModel(std::shared_ptr<Network::TwitterController> twitterController)
    : m_TwitterController(twitterController ? std::move(twitterController)
                                            : std::make_shared<Network::TwitterController>()) {}

SnsData& SnsModel::facebookSnsData() {
    static SnsData data;
    return data;
}

SnsData& SnsModel::twitterSnsData() {
    static SnsData data;
    return data;
}

bool SnsModel::IsConnected(ConnectType connectType) const {
    const auto found = m_ConnectIdDictionary.find(connectType);
    return found != m_ConnectIdDictionary.end() && !found->second.empty();
}

std::vector<ConnectType> SnsModel::connectTypes() const {
    std::vector<ConnectType> types;
    for (const ConnectType type : {ConnectType::None, ConnectType::Facebook, ConnectType::Twitter})
        if (IsConnected(type)) types.push_back(type);
    return types;
}

void SnsModel::SetConnection(ConnectType connectType, std::string snsUserId) {
    m_ConnectIdDictionary[connectType] = std::move(snsUserId);
}

void SnsModel::GetSnsState(Callback<> onFinish) {
    Network::ApiGetSnsAccountState::Create()->Request();
    // Unanswered, the request leaves no link known.
    m_ConnectIdDictionary.clear();
    onFinish();
}

void SnsModel::SearchTwitterFriends(Callback<bool> onFinish) {
    const int limit = MAX_SEACHABLE_SNS_FRIENDS - facebookSnsData().friendCount();
    if (limit < 1) return onFinish(true);
    m_TwitterController->GetMutualFollowers(limit, Bind(this, [onFinish](Network::TwitterController::Accounts found) {
                                                if (!found) return onFinish(false);
                                                SnsData& data = twitterSnsData();
                                                data.ClearFriends();
                                                for (auto& account : *found)
                                                    data.AddFriend({account.id, account.name, account.profileIconUrl});
                                                onFinish(true);
                                            }));
}

void SnsModel::UpdateSnsFriends(Callback<bool> onFinish) {
    // No kit for the other service ships, so it has no friends to reload.
    if (!twitterSnsData().connected) return onFinish(true);
    SearchTwitterFriends(std::move(onFinish));
}

}  // namespace App::Sequence
