#pragma once

#include "app/sequence/friend_list/friend_list_data.h"
#include "app/sequence/screen_base.h"
#include "framework/resource/resource_handle.h"

namespace App::UI::FriendList {
class UIFriendListController;
class UIWindowSortFriendListController;
class UIWindowSearchFriendController;
class UIWindowResultSearchFriendController;
class UIWindowApproveFriendController;
}  // namespace App::UI::FriendList

namespace App::Sequence {

/// The player's friends and the requests sent, with the sort, search and approval windows. The friends would come
/// from the game's server: without it every list stays empty, and a search finds no one.
class FriendList : public ScreenBase {
    REFLECT(FriendList, ScreenBase)

public:
    static constexpr int s_MaxPendingFriendCount = 30;
    static constexpr int MAX_FRIEND_COUNT = 100;

    FriendSortType sortType() const { return m_SortType; }
    FriendSortOrder sortOrder() const { return m_SortOrder; }

private:
    Task Setup() override;
    void OnDestroy() override;
    Task CreateUI();
    void SetUIData();
    Task CreateFirstNotificationWindow();

    void ReLoadFriendAndApplyingList();
    void ReLoadPendingFriendList();
    void ReloadSortTypeInfo();
    FriendListDataPtr GetFriendOrApplyingData(const std::string& userId) const;
    bool HasAnyFriendState(const std::string& gameAccountId) const;

    void OpenSortWindow();
    void OnDecideSort(FriendSortType type, FriendSortOrder order, bool exceptApplying);
    void OpenSearchWindow();
    void OnDecideSearch(const std::string& userId);
    void OpenApproveWindow();
    void OnClickBack();

    std::vector<Fwk::ResourceHandlePtr> m_HandleList;
    int m_CreatedCount = 0;
    Ref<UI::FriendList::UIFriendListController> m_UIFriendList;
    Ref<UI::FriendList::UIWindowSortFriendListController> m_UIWindowSortFriend;
    Ref<UI::FriendList::UIWindowSearchFriendController> m_UIWindowSearchFriend;
    Ref<UI::FriendList::UIWindowResultSearchFriendController> m_UIWindowResultSearchFriend;
    Ref<UI::FriendList::UIWindowApproveFriendController> m_UIWindowApproveFriend;

    FriendSortType m_SortType = FriendSortType::RegistrationDate;
    FriendSortOrder m_SortOrder = FriendSortOrder::Descending;
    bool m_IsExceptApplying = false;
    FriendRows m_FriendAndApplyingListData, m_FriendListData, m_PendingFriendListData, m_ApplyingFriendListData;
};

}  // namespace App::Sequence
