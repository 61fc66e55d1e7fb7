#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace App::Sequence {

/// One relation from the server's friend answers, whichever of the six friend requests it answers: all of them send
/// the same record under a message type of their own.
class CommonFriendData {
public:
    /// From any of the answers' `FriendData` messages.
    template <class FriendData>
    explicit CommonFriendData(const FriendData& friendData)
        : m_AccountId(friendData.accountid()),
          m_FriendStatus(friendData.friendstatus()),
          m_IsNew(friendData.isnew()),
          m_StatusUpdateAt(friendData.statusupdatedat()) {}

    const std::string& accounntId() const { return m_AccountId; }
    /// As the server reports it.
    int32_t frinedStatus() const { return m_FriendStatus; }
    /// Non-zero when the relation is new to the player.
    int32_t isNew() const { return m_IsNew; }
    /// The server's text of when the status last changed.
    const std::string& statusUpdatedAt() const { return m_StatusUpdateAt; }

private:
    std::string m_AccountId;
    int32_t m_FriendStatus = 0;
    int32_t m_IsNew = 0;
    std::string m_StatusUpdateAt;
};

struct FriendListUtility {
    /// One record per relation of an answer's repeated `friendData`, in the answer's order.
    template <class RepeatedFriendData>
    static std::vector<CommonFriendData> GetCommonFriendData(const RepeatedFriendData& networkFriendData) {
        std::vector<CommonFriendData> records;
        records.reserve(static_cast<size_t>(networkFriendData.size()));
        for (const auto& friendData : networkFriendData) records.emplace_back(friendData);
        return records;
    }
};

}  // namespace App::Sequence
