#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace App::Sequence {

/// One user of any friend list: a friend, or someone whose request is waiting. Shared by the screen's lists and
/// windows, which never change it but for its "new" mark.
class FriendListData {
public:
    FriendListData(std::string userId, std::string userName, int profileIconId, int popularNameId, int zorCountryId,
                   int64_t lastLoginDate, int64_t createdAtDate, int64_t friendRegistrationDate,
                   int currentProgressStageId, bool isApplying, bool isNew)
        : m_UserId(std::move(userId)),
          m_UserName(std::move(userName)),
          m_ProfileIconId(profileIconId),
          m_PopularNameId(popularNameId),
          m_ZorCountryId(zorCountryId),
          m_LastLoginDate(lastLoginDate),
          m_CreatedAtDate(createdAtDate),
          m_FriendRegistrationDate(friendRegistrationDate),
          m_CurrentProgressStageId(currentProgressStageId),
          m_IsApplying(isApplying),
          m_IsNew(isNew) {}

    const std::string& userId() const { return m_UserId; }
    const std::string& userName() const { return m_UserName; }
    int profileIconId() const { return m_ProfileIconId; }
    /// The title, an `alias` id.
    int popularNameId() const { return m_PopularNameId; }
    int zorCountryId() const { return m_ZorCountryId; }
    /// Unix milliseconds.
    int64_t lastLoginDate() const { return m_LastLoginDate; }
    int64_t createdAtDate() const { return m_CreatedAtDate; }
    int64_t friendRegistrationDate() const { return m_FriendRegistrationDate; }
    /// 0 for none.
    int currentProgressStageId() const { return m_CurrentProgressStageId; }
    /// The player has asked this user, who has not answered yet.
    bool isApplying() const { return m_IsApplying; }
    bool isNew() const { return m_IsNew; }
    void SetIsNew(bool isNew) { m_IsNew = isNew; }

private:
    std::string m_UserId, m_UserName;
    int m_ProfileIconId = 0, m_PopularNameId = 0, m_ZorCountryId = 0;
    int64_t m_LastLoginDate = 0, m_CreatedAtDate = 0, m_FriendRegistrationDate = 0;
    int m_CurrentProgressStageId = 0;
    bool m_IsApplying = false, m_IsNew = false;
};

using FriendListDataPtr = std::shared_ptr<FriendListData>;
using FriendRows = std::vector<FriendListDataPtr>;

/// How the friend list is ordered; `None` leaves it as it is.
enum class FriendSortType { None = 0, RegistrationDate = 1, LastPlayDate = 2 };
enum class FriendSortOrder { None = 0, Ascending = 1, Descending = 2 };

/// A sorted copy, stable among equal keys; unchanged for `None` or an unknown value of either.
FriendRows SortFriendRows(const FriendRows& rows, FriendSortType type, FriendSortOrder order);

}  // namespace App::Sequence
