#pragma once

#include "app/ui/common/ui_element.h"
#include "app/ui/friend_list/friend_list_data.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"

namespace Engine {
class Button;
class TextField;
class Toggle;
}  // namespace Engine

namespace App::UI::Common {
class UICommonBackButtonController;
class UICommonCloseButtonController;
class UICommonIconNationalFlagController;
class UICommonIconProfileController;
class UICommonScrollView;
}  // namespace App::UI::Common

namespace App::UI::FriendList {

class UIWindowConnectSnsController;
class UIWindowSnsFriendDetailController;

using Sequence::FriendListDataPtr;
using Sequence::FriendRows;
using Sequence::FriendSortOrder;
using Sequence::FriendSortType;

/// The texts of a friend row, and of the windows that show one user.
enum class FriendListRowTextType { CountryName = 0, PopularName = 1, UserName = 2, LastPlayDate = 3, Max };

/// "Last played" and the day in Japan, "yyyy/MM/dd".
std::string LastPlayText(int64_t lastLoginDate);
std::string CountryCodeOf(int zorCountryId);
std::string PopularNameOf(int aliasId);

UI_PLAIN_PARTS(UIFriendListRow);

/// One friend, or one user whom the player has asked.
class UIFriendListRowController : public UIController<UIFriendListRowModel, UIFriendListRowView> {
    REFLECT(UIFriendListRowController, UIBase,
            FIELDS(m_Text, m_ApplyingMark, m_ApplyingBackground, m_NodeIsNew, m_IconNationalFlag, m_IconProfile))

public:
    Callback<> onClickButton;

    void Show(const Sequence::FriendListData& row);
    void Open(Callback<> onOpened = {}) override { onOpened(); }
    void Close(Callback<> onClosed = {}) override { onClosed(); }

private:
    std::array<Ref<Label>, ToInt(FriendListRowTextType::Max)> m_Text;
    Ref<GameObject> m_ApplyingMark, m_ApplyingBackground, m_NodeIsNew;
    Ref<Common::UICommonIconNationalFlagController> m_IconNationalFlag;
    Ref<Common::UICommonIconProfileController> m_IconProfile;
};

UI_PLAIN_PARTS(UIFriendList);

/// The friend list: its rows, the count, the sort button's label, the note of an empty list and the mark of waiting
/// requests; the sort, approve, add-friend and SNS buttons report to the screen.
class UIFriendListController : public UIController<UIFriendListModel, UIFriendListView> {
    REFLECT(UIFriendListController, UIBase,
            FIELDS(m_ScrollView, m_TextFriendCount, m_TextButtonSortType, m_NoFriendsInfo, m_ExistPendingFriendInfo,
                   m_ButtonSns, m_BackButton, m_WindowConnectSns, m_WindowSnsFriendDetail),
            METHODS(OnClickButtonSort, OnClickButtonApprove, OnClickButtonAddFriend, OnClickButtonConnectSns))

public:
    static inline const AssetAddress PATH = AssetAddress::Of<Template>("Prefabs/UI/FriendList/UIFriendList");

    Callback<> onClickButtonSort, onClickButtonApprove, onClickButtonAddFriend, onClickConnectSns;
    Callback<const std::string&> onClickDetailButton;

    /// Keeps the scroll position.
    void Initialize(const FriendRows& friendListData);
    void SetTextFriendCount(const std::string& text);
    void SetTextButtonSortType(const std::string& text);
    void SetActiveNoFriendsInfo(bool isOn);
    void SetActiveExistPendingFriendInfo(bool isOn);
    void SetInteractableSns(bool interactable);
    Callback<>& onClickButtonBack();
    /// The windows of friends on other services, hidden at first.
    const Ref<UIWindowConnectSnsController>& windowConnectSns() const { return m_WindowConnectSns; }
    const Ref<UIWindowSnsFriendDetailController>& windowSnsFriendDetail() const { return m_WindowSnsFriendDetail; }

private:
    void OnCreate() override;
    void OnInitializeItem(Ref<RectTransform> row, int wrapIndex, int realIndex);
    void OnClickButtonSort() { HandleClick(UISound::WindowOpen, onClickButtonSort); }
    void OnClickButtonApprove() { HandleClick(UISound::None, onClickButtonApprove); }
    void OnClickButtonAddFriend() { HandleClick(UISound::WindowOpen, onClickButtonAddFriend); }
    void OnClickButtonConnectSns() { HandleClick(UISound::WindowOpen, onClickConnectSns); }

    FriendRows m_FriendListData;
    Ref<Common::UICommonScrollView> m_ScrollView;
    Ref<Label> m_TextFriendCount, m_TextButtonSortType;
    Ref<GameObject> m_NoFriendsInfo, m_ExistPendingFriendInfo;
    Ref<Button> m_ButtonSns;
    Ref<Common::UICommonBackButtonController> m_BackButton;
    Ref<UIWindowConnectSnsController> m_WindowConnectSns;
    Ref<UIWindowSnsFriendDetailController> m_WindowSnsFriendDetail;
};

UI_PLAIN_PARTS(UIWindowSortFriendList);

/// The order of the friend list: by when a friendship began or by the last play, either way, and whether the
/// waiting requests are sorted apart.
class UIWindowSortFriendListController : public UIController<UIWindowSortFriendListModel, UIWindowSortFriendListView> {
    REFLECT(UIWindowSortFriendListController, UIBase,
            FIELDS(m_SortTypeToggle, m_SortOrderToggle, m_ToggleExceptApplying, m_CloseButton),
            METHODS(OnClickButtonDecide))

public:
    static inline const AssetAddress PATH = AssetAddress::Of<Template>("Prefabs/UI/FriendList/UIWindowSortFriendList");

    Callback<FriendSortType, FriendSortOrder, bool> onClickButtonDecide;

    void Open(Callback<> onOpened = {}) override;
    void Close(Callback<> onClosed = {}) override;
    void SetSortType(FriendSortType type);
    void SetSortOrder(FriendSortOrder order);
    void SetToggleExcepetApplying(bool isOn);
    FriendSortType sortType() const;
    FriendSortOrder sortOrder() const;
    Callback<>& onClickButtonClose();

private:
    void OnClickButtonDecide();
    void OnToggleChanged(bool on);
    void OnExceptChanged(bool on);
    void Listen(bool listen);

    /// By value; the first, `None`, has no toggle.
    std::array<Ref<Toggle>, 3> m_SortTypeToggle, m_SortOrderToggle;
    Ref<Toggle> m_ToggleExceptApplying;
    Ref<Common::UICommonCloseButtonController> m_CloseButton;
};

UI_PLAIN_PARTS(UIWindowSearchFriend);

/// Finds a player by friend id; the id is sent only once it is whole. Shows the player's own id to copy, or, with no id
/// from a server, a note in place of the copy button.
class UIWindowSearchFriendController : public UIController<UIWindowSearchFriendModel, UIWindowSearchFriendView> {
    REFLECT(UIWindowSearchFriendController, UIBase,
            FIELDS(m_DecideButton, m_InputField, m_TextUserId, m_CloseButton, m_NodeCopy, m_NodeNoId),
            METHODS(OnClickButtonCopyId, OnClickButtonDecide, OnInputFieldValueChange))

public:
    static inline const AssetAddress PATH = AssetAddress::Of<Template>("Prefabs/UI/FriendList/UIWindowSearchFriend");
    /// The length of a friend id.
    static constexpr int ID_LENGTH = 10;

    Callback<const std::string&> onClickButtonCopyId, onClickButtonDecide;

    void SetTextUserId(const std::string& id);
    void SetInputFieldText(const std::string& text);
    Callback<>& onClickButtonClose();

private:
    void OnCreate() override;
    void OnClickButtonCopyId();
    void OnClickButtonDecide();
    void OnInputFieldValueChange(const std::string& text);

    std::string m_UserId;
    Ref<Button> m_DecideButton;
    Ref<TextField> m_InputField;
    Ref<Label> m_TextUserId;
    Ref<Common::UICommonCloseButtonController> m_CloseButton;
    Ref<GameObject> m_NodeCopy, m_NodeNoId;
};

UI_PLAIN_PARTS(UIWindowResultSearchFriend);

/// What a search found: the player, with a question to ask them; only the player; or no one.
class UIWindowResultSearchFriendController
    : public UIController<UIWindowResultSearchFriendModel, UIWindowResultSearchFriendView> {
    REFLECT(UIWindowResultSearchFriendController, UIBase,
            FIELDS(m_Text, m_NodeFriendDetail, m_NodeConfirmation, m_NodeCloseButton, m_NodeNotFound, m_NodeApplying,
                   m_IconFlag, m_IconProfile, m_CloseButton),
            METHODS(OnClickButtonNo, OnClickButtonYes))

public:
    enum class ResultSearchDisplayType { None, Confirmation, ShowFriendDetailOnly, FriendNotFound };

    static inline const AssetAddress PATH =
        AssetAddress::Of<Template>("Prefabs/UI/FriendList/UIWindowResultSearchFriend");

    Callback<> onClickButtonNo;
    Callback<const std::string&> onClickButtonYes;

    void SetFriendData(FriendListDataPtr data);
    void SetDisplayType(ResultSearchDisplayType type);
    ResultSearchDisplayType displayType() const { return m_DisplayType; }
    Callback<>& onClickButtonClose();

private:
    void OnClickButtonNo() { HandleClick(UISound::Cancel, onClickButtonNo); }
    void OnClickButtonYes();

    FriendListDataPtr m_FriendData;
    ResultSearchDisplayType m_DisplayType = ResultSearchDisplayType::None;
    std::array<Ref<Label>, ToInt(FriendListRowTextType::Max)> m_Text;
    Ref<GameObject> m_NodeFriendDetail, m_NodeConfirmation, m_NodeCloseButton, m_NodeNotFound, m_NodeApplying;
    Ref<Common::UICommonIconNationalFlagController> m_IconFlag;
    Ref<Common::UICommonIconProfileController> m_IconProfile;
    Ref<Common::UICommonCloseButtonController> m_CloseButton;
};

UI_PLAIN_PARTS(UIApproveFriendRow);

/// One request from another player, with its approve and reject buttons.
class UIApproveFriendRowController : public UIController<UIApproveFriendRowModel, UIApproveFriendRowView> {
    REFLECT(UIApproveFriendRowController, UIBase,
            FIELDS(m_Text, m_ApplyingMark, m_ApplyingBackground, m_IconNationalFlag, m_IconProfile),
            METHODS(OnClickButtonApprove, OnClickButtonReject))

public:
    Callback<> onClickButtonApprove, onClickButtonReject;

    void Show(const Sequence::FriendListData& row);
    void Open(Callback<> onOpened = {}) override { onOpened(); }
    void Close(Callback<> onClosed = {}) override { onClosed(); }

private:
    void OnClickButtonApprove() { HandleClick(UISound::Decide, onClickButtonApprove); }
    void OnClickButtonReject() { HandleClick(UISound::Decide, onClickButtonReject); }

    std::array<Ref<Label>, ToInt(FriendListRowTextType::Max)> m_Text;
    Ref<GameObject> m_ApplyingMark, m_ApplyingBackground;
    Ref<Common::UICommonIconNationalFlagController> m_IconNationalFlag;
    Ref<Common::UICommonIconProfileController> m_IconProfile;
};

UI_PLAIN_PARTS(UIWindowApproveFriend);

/// The requests from other players that wait for the player's answer, with their count.
class UIWindowApproveFriendController : public UIController<UIWindowApproveFriendModel, UIWindowApproveFriendView> {
    REFLECT(UIWindowApproveFriendController, UIBase,
            FIELDS(m_ScrollView, m_TextPendingFriendCount, m_NodeNoPendingFriendInfo, m_CloseButton))

public:
    static inline const AssetAddress PATH = AssetAddress::Of<Template>("Prefabs/UI/FriendList/UIWindowApproveFriend");

    /// Each given the user id of the row's request.
    Callback<const std::string&> onClickButtonApprove, onClickButtonReject;

    /// Hides the list while the window opens, and shows it from the top.
    void Open(Callback<> onOpened = {}) override;
    void Initialize(const FriendRows& rows);
    void SetTextPendingFriendCount(const std::string& text) { m_TextPendingFriendCount->SetText(text); }
    void SetActiveNoPendingFriendInfo(bool isOn) { m_NodeNoPendingFriendInfo->SetActive(isOn); }
    Callback<>& onClickButtonClose();

private:
    void OnCreate() override;
    void OnInitializeItem(Ref<RectTransform> row, int wrapIndex, int realIndex);

    FriendRows m_Rows;
    Ref<Common::UICommonScrollView> m_ScrollView;
    Ref<Label> m_TextPendingFriendCount;
    Ref<GameObject> m_NodeNoPendingFriendInfo;
    Ref<Common::UICommonCloseButtonController> m_CloseButton;
};

UI_PLAIN_PARTS(UIWindowFriendDetail);

/// One friend, or one player whom the player has asked: the country, title, name, last and first play and the
/// stage reached, with the button that ends the friendship or withdraws the request.
class UIWindowFriendDetailController : public UIController<UIWindowFriendDetailModel, UIWindowFriendDetailView> {
    REFLECT(UIWindowFriendDetailController, UIBase,
            FIELDS(m_TextTitle, m_Text, m_TextStartPlayDate, m_TextCurrentStageName, m_ApplyingMark,
                   m_ApplyingBackground, m_NodeApplyingButtons, m_NodeFriendButtons, m_IconNationalFlag, m_IconProfile,
                   m_CloseButton),
            METHODS(OnClickButtonDeleteFriend, OnClickButtonCancelToApply))

public:
    static inline const AssetAddress PATH = AssetAddress::Of<Template>("Prefabs/UI/FriendList/UIWindowFriendDetail");
    /// Shown for a player who has reached no stage.
    static constexpr const char* NO_STAGE = "---";

    Callback<const std::string&> onClickButtonDeleteFriend, onClickButtonCancelToApply;

    void SetTextTitle(const std::string& text) { m_TextTitle->SetText(text); }
    /// Redraws only for another record than the one shown.
    void SetFriendData(FriendListDataPtr data);
    const FriendListDataPtr& friendData() const { return m_FriendData; }
    void SetZorCode(const std::string& code);
    void SetProfielIconId(int iconId);
    /// A request of the player's: the marks and the withdraw button; otherwise the delete button.
    void SetActiveApplying(bool isOn);
    Callback<>& onClickButtonClose();

private:
    void OnClickButtonDeleteFriend();
    void OnClickButtonCancelToApply();

    FriendListDataPtr m_FriendData;
    std::array<Ref<Label>, ToInt(FriendListRowTextType::Max)> m_Text;
    Ref<Label> m_TextTitle, m_TextStartPlayDate, m_TextCurrentStageName;
    Ref<GameObject> m_ApplyingMark, m_ApplyingBackground, m_NodeApplyingButtons, m_NodeFriendButtons;
    Ref<Common::UICommonIconNationalFlagController> m_IconNationalFlag;
    Ref<Common::UICommonIconProfileController> m_IconProfile;
    Ref<Common::UICommonCloseButtonController> m_CloseButton;
};

/// What both questions about a friend share: a title, the question, the friend's name, No and Yes.
class UIWindowFriendConfirmation : public UIBase {
    REFLECT(UIWindowFriendConfirmation, UIBase, FIELDS(m_TextTitle, m_TextConfirmation, m_TextUserName),
            METHODS(OnClickButtonNo, OnClickButtonYes))

public:
    Callback<> onClickButtonNo;
    /// Given the user id of the record shown.
    Callback<const std::string&> onClickButtonYes;

    void SetTextTitle(const std::string& text) { m_TextTitle->SetText(text); }
    void SetTextConfirmation(const std::string& text) { m_TextConfirmation->SetText(text); }
    void SetFriendData(FriendListDataPtr data);

private:
    void OnClickButtonNo() { HandleClick(UISound::Cancel, onClickButtonNo); }
    void OnClickButtonYes();

    FriendListDataPtr m_FriendData;
    Ref<Label> m_TextTitle, m_TextConfirmation, m_TextUserName;
};

UI_PLAIN_PARTS(UIWindowConfirmationDeleteFriend);

/// Asks before a friendship ends, with the friend's name.
class UIWindowConfirmationDeleteFriendController
    : public UIController<UIWindowConfirmationDeleteFriendModel, UIWindowConfirmationDeleteFriendView,
                          UIWindowFriendConfirmation> {
    REFLECT(UIWindowConfirmationDeleteFriendController, UIWindowFriendConfirmation)

public:
    static inline const AssetAddress PATH =
        AssetAddress::Of<Template>("Prefabs/UI/FriendList/UIWindowConfirmationDeleteFriend");
};

UI_PLAIN_PARTS(UIWindowApproveFriendConfirmation);

/// Asks before a request is accepted, with the name of the player who sent it.
class UIWindowApproveFriendConfirmationController
    : public UIController<UIWindowApproveFriendConfirmationModel, UIWindowApproveFriendConfirmationView,
                          UIWindowFriendConfirmation> {
    REFLECT(UIWindowApproveFriendConfirmationController, UIWindowFriendConfirmation)

public:
    static inline const AssetAddress PATH =
        AssetAddress::Of<Template>("Prefabs/UI/FriendList/UIWindowApproveFriendConfirmation");
};

UI_PLAIN_PARTS(UIWindowResultApproveFriend);

/// What came of an answer to a request.
class UIWindowResultApproveFriendController
    : public UIController<UIWindowResultApproveFriendModel, UIWindowResultApproveFriendView> {
    REFLECT(UIWindowResultApproveFriendController, UIBase, FIELDS(m_TextTitle, m_TextDescription, m_CloseButton))

public:
    static inline const AssetAddress PATH =
        AssetAddress::Of<Template>("Prefabs/UI/FriendList/UIWindowResultApproveFriend");

    void SetTextTitle(const std::string& text) { m_TextTitle->SetText(text); }
    void SetTextDescription(const std::string& text) { m_TextDescription->SetText(text); }
    Callback<>& onClickButtonClose();

private:
    Ref<Label> m_TextTitle, m_TextDescription;
    Ref<Common::UICommonCloseButtonController> m_CloseButton;
};

}  // namespace App::UI::FriendList
