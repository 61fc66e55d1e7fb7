#pragma once

#include "app/general/screen_base.h"
#include "app/sequence/friend_list/sns_model.h"
#include "app/sequence/screen_ui_list.h"
#include "app/ui/friend_list/friend_list_data.h"
#include "framework/resource/resource_handle.h"

namespace App::UI::FriendList {
class UIFriendListController;
class UIWindowSortFriendListController;
class UIWindowSearchFriendController;
class UIWindowResultSearchFriendController;
class UIWindowApproveFriendController;
class UIWindowApproveFriendConfirmationController;
class UIWindowResultApproveFriendController;
class UIWindowFriendDetailController;
class UIWindowConfirmationDeleteFriendController;
struct SnsFriendListItemData;
}  // namespace App::UI::FriendList

namespace App::Sequence {

/// Hands the screen lists in place of the server's, for tests: the friends with the players asked, and the
/// requests waiting, each a JSON array of users (see `FriendRowsFromJson`). With `sns`, the other services' button
/// opens their window, and the server's answers about links come from that JSON object (see
/// `SnsAccountService::CreateStandIn`).
struct FriendListBootParameter {
    static constexpr const char* KEY = "BootParameterFriendList";

    std::string friends;
    std::string pending;
    std::string sns;
};

/// Users from a JSON array of objects with `userId`, `name`, `icon`, `title`, `country`, `lastLogin`, `createdAt`,
/// `registeredAt`, `stage`, `applying` and `isNew`; a missing member is empty or 0. Text that is no such array gives
/// no users.
FriendRows FriendRowsFromJson(std::string_view json);

/// The player's friends and the requests sent, with the sort, search and approval windows. The friends would come
/// from the game's server: without it every list stays empty, and a search finds no one.
class FriendList : public ScreenBase {
    REFLECT(FriendList, ScreenBase)

public:
    static constexpr int s_MaxPendingFriendCount = 30;
    static constexpr int MAX_FRIEND_COUNT = 100;

    FriendSortType sortType() const { return m_SortType; }
    FriendSortOrder sortOrder() const { return m_SortOrder; }

    void Bootstrap(const Fwk::SequenceParameters& parameters, bool forward) override;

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
    void OpenWindowFriendDetail(const std::string& userId);
    void OnClickDeleteFriend(const std::string& userId);
    void OnDecideDeleteFriend(const std::string& userId);
    void OnClickCancelToApply(const std::string& userId);
    void OnClickApprove(const std::string& userId);
    void OnDecideApprove(const std::string& userId);
    void OnClickReject(const std::string& userId);
    /// Every request about a friend goes unanswered without the server: the windows close and a dialog says why.
    void ReportNoServer(Callback<> onClosed = {});
    void ShowApproveResult();
    /// The windows of friends on other services. Nothing opens them while no service can be linked.
    void SetupSnsFriendList();
    void OpenConnectSns();
    void CloseConnectSns();
    void OnClickCloseConnectSns();
    void OnClickConnect(ConnectType connectType);
    void BeginConnect(ConnectType connectType);
    /// Logs in to and links each service; the window then shows the links and the accounts found.
    void ConnectSns(std::vector<ConnectType> connectTypes, Callback<bool> onFinish);
    /// Asks first; the window then shows what is left.
    void DisconnectSns(ConnectType connectType, Callback<> onFinish);
    void OnClickUpdateSnsFriendList();
    void SearchSnsFriendList();
    void UpdateUIFriendList();
    std::vector<std::shared_ptr<const UI::FriendList::SnsFriendListItemData>> ToListItemData(
        const std::vector<GameAccountInfo>& infos) const;
    void OnClickSnsFriendRequest(std::shared_ptr<const UI::FriendList::SnsFriendListItemData> item);
    void OpenSnsFriendDetail(std::shared_ptr<const UI::FriendList::SnsFriendListItemData> item);
    void RequestFriend(const std::string& gameAccountId, Callback<> onFinish);
    /// Switches the touches of every UI on or off.
    static void SetEnableEventSystem(bool value);
    void OnClickBack();

    ScreenUIList m_HandleList;
    Ref<UI::FriendList::UIFriendListController> m_UIFriendList;
    Ref<UI::FriendList::UIWindowSortFriendListController> m_UIWindowSortFriend;
    Ref<UI::FriendList::UIWindowSearchFriendController> m_UIWindowSearchFriend;
    Ref<UI::FriendList::UIWindowResultSearchFriendController> m_UIWindowResultSearchFriend;
    Ref<UI::FriendList::UIWindowApproveFriendController> m_UIWindowApproveFriend;
    Ref<UI::FriendList::UIWindowApproveFriendConfirmationController> m_UIWindowApproveFriendConfirmation;
    Ref<UI::FriendList::UIWindowResultApproveFriendController> m_UIWindowResultApproveFriend;
    Ref<UI::FriendList::UIWindowFriendDetailController> m_UIWindowFriendDetail;
    Ref<UI::FriendList::UIWindowConfirmationDeleteFriendController> m_UIWindowConfirmationDeleteFriend;

    FriendSortType m_SortType = FriendSortType::RegistrationDate;
    FriendSortOrder m_SortOrder = FriendSortOrder::Descending;
    bool m_IsExceptApplying = false;
    FriendRows m_FriendAndApplyingListData, m_FriendListData, m_PendingFriendListData, m_ApplyingFriendListData;
    /// The users whose new mark the player cleared here.
    std::vector<std::string> m_LocalDropIsNewList;
    /// The run-in-background setting from before the window of other services opened.
    bool m_TempRunInBackgroud = false;
    bool m_FirstOpenConnectSns = true;
    /// While an operation on other services runs, their window's buttons are ignored.
    bool m_InProcessing = false;
    bool m_IsSnsStandIn = false;
    std::unique_ptr<SnsModel> m_SnsModel = std::make_unique<SnsModel>();
};

}  // namespace App::Sequence
