/*
 * Fills the screens for friends found through Facebook and Twitter: a list row, the window that
 * links the services and lists the accounts, and the window for one friend. Accounts arrive as
 * shared read-only records; the list window keeps them and hands one to a row whenever the scroll
 * view asks for an index. A row's click travels back through the list window, which drops it once
 * closing has begun, and on to the owner's callback. The detail window shows the game account with
 * the same row controller and lets one choice through per showing.
 */
#include "app/ui/friend_list/ui_sns_friend.h"

#include "app/ui/common/icons/ui_common_icon_profile.h"
#include "app/ui/common/icons/ui_common_icons.h"
#include "app/ui/common/ui_common_scroll_view.h"
#include "app/ui/common/ui_utilities.h"
#include "app/ui/friend_list/ui_friend_list.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"

namespace App::UI::FriendList {
namespace {

bool Holds(const std::vector<ConnectType>& connectTypes, ConnectType type) {
    return std::ranges::find(connectTypes, type) != connectTypes.end();
}

}  // namespace

REGISTER_UI(UISnsFriendListItem);
REGISTER_UI(UIWindowConnectSns);
REGISTER_UI(UIWindowSnsFriendDetail);

// Inside the parentheses the names mean the parameters, not the members, so `lastLoginDate` there
// is the number that becomes the member's text. The texts are looked up once here, and a row only
// copies them.
SnsFriendListItemData::SnsFriendListItemData(std::string userName, std::string gameId, int aliasId, int zorCodeId,
                                             int profileIconId, int64_t lastLoginDate,
                                             std::vector<ConnectType> connectTypes, bool enableRequestFriend)
    : enableRequestFriend(enableRequestFriend),
      userName(std::move(userName)),
      gameId(std::move(gameId)),
      title(PopularNameOf(aliasId)),
      lastLoginDate(Common::UIUtilities::TimeToString(lastLoginDate)),
      zorName(CountryCodeOf(zorCodeId)),
      zorCodeId(zorCodeId),
      profileIconId(profileIconId),
      connectTypes(std::move(connectTypes)) {}

// Both marks are set either way, so a row given new data also loses the marks of its former
// friend.
void SnsIconSetting::Show(const std::vector<ConnectType>& connectTypes) const {
    m_NodeFacebook->SetActive(Holds(connectTypes, ConnectType::Facebook));
    m_NodeTwitter->SetActive(Holds(connectTypes, ConnectType::Twitter));
}

void UISnsFriendListItemController::Setup(std::shared_ptr<const SnsFriendListItemData> data) {
    // Stored before the null check, so after a null `data()` is null too and the list window
    // ignores clicks on the row.
    m_Data = std::move(data);
    if (!m_Data) return;
    m_TextUserName->SetText(m_Data->userName);
    m_TextTitle->SetText(m_Data->title);
    m_TextLastLoginTime->SetText(m_Data->lastLoginDate);
    m_TextZor->SetText(m_Data->zorName);
    m_IconNationalFlag->SetZorCode(m_Data->zorCodeId);
    m_IconProfile->Setup(m_Data->profileIconId);
    m_SnsIconSetting.Show(m_Data->connectTypes);
}

// Linking

void UIWindowConnectSnsController::SnsSetting::SetConnecting(bool connecting) const {
    m_NodeActive->SetActive(connecting);
    m_NodeDeactive->SetActive(!connecting);
}

void UIWindowConnectSnsController::OnCreate() {
    UIController::OnCreate();
    m_ScrollView->onInitializeItem = Bind(this, &UIWindowConnectSnsController::OnInitializeItem);
    m_ScrollView->onInitializeItemList = Bind(this, &UIWindowConnectSnsController::OnInitializeItemList);
}

// The position starts at 1, so a first opening shows the top; a list closed at 0.4 is put back to
// 0.4 on each update while `isPlaying()` holds.
void UIWindowConnectSnsController::OnUpdate() {
    // The list opens where it was closed, even after a new list was shown meanwhile.
    if (isPlaying()) m_ScrollView->scrollRect()->SetVerticalNormalizedPosition(m_ScrollViewPosition);
}

void UIWindowConnectSnsController::Open(Callback<> onOpened) {
    // The flag changes whether or not there is a view, so `isClosed()` follows the last request.
    m_IsClosed = false;
    if (m_View) UIController::Open(std::move(onOpened));
}

void UIWindowConnectSnsController::Close(Callback<> onClosed) {
    m_IsClosed = true;
    // Read now because `UpdateList` may send the list back to the top before the next opening.
    m_ScrollViewPosition = m_ScrollView->scrollRect()->verticalNormalizedPosition();
    if (m_View) UIController::Close(std::move(onClosed));
}

// Given only Twitter, this shows the connected node, Twitter's linked look and Facebook's unlinked
// one; an empty list shows the other node and two unlinked looks.
void UIWindowConnectSnsController::SetSns(const std::vector<ConnectType>& connectTypes) {
    m_NodeConnectingSns->SetActive(!connectTypes.empty());
    m_NodeNoConnectSns->SetActive(connectTypes.empty());
    m_SnsSettingFacebook.SetConnecting(Holds(connectTypes, ConnectType::Facebook));
    m_SnsSettingTwitter.SetConnecting(Holds(connectTypes, ConnectType::Twitter));
}

void UIWindowConnectSnsController::UpdateList(std::vector<std::shared_ptr<const SnsFriendListItemData>> itemDataList) {
    // The new list must be in place before `Setup`, since `OnInitializeItem` reads it for the
    // items filled from then on.
    m_ItemDataList = std::move(itemDataList);
    m_ScrollView->Setup(static_cast<int>(m_ItemDataList.size()), true);
    m_NodeNoFriends->SetActive(m_ItemDataList.empty());
}

void UIWindowConnectSnsController::OnInitializeItem(Ref<RectTransform> item, int, int realIndex) {
    // With three records, indices 0 to 2 are shown, and -1 or 3 hides the item. `std::ssize` is
    // signed, so a negative index compares as negative.
    const bool shown = realIndex >= 0 && realIndex < std::ssize(m_ItemDataList);
    item->gameObject()->SetActive(shown);
    if (!shown) return;
    if (const auto controller = item->GetComponent<UISnsFriendListItemController>())
        controller->Setup(m_ItemDataList[realIndex]);
}

void UIWindowConnectSnsController::OnInitializeItemList(const std::vector<Ref<RectTransform>>& items) {
    for (const auto& item : items) {
        const auto controller = item->GetComponent<UISnsFriendListItemController>();
        if (!controller) continue;
        controller->onClickFriendRequest = Bind(this, [this, controller] {
            // The record is read at the click and not when the handler is bound, because `Setup`
            // can give the same row another friend later.
            if (controller->data()) OnClickFriendRequest(controller->data());
        });
    }
}

void UIWindowConnectSnsController::OnClickFacebook() {
    // Checked before the sound, so a click during closing is silent as well as ignored.
    if (m_IsClosed) return;
    PlaySound(UISound::Decide);
    // The linked look does not change here; it waits for the next `SetSns`.
    onClickConnect(ConnectType::Facebook);
}

void UIWindowConnectSnsController::OnClickTwitter() {
    if (m_IsClosed) return;
    PlaySound(UISound::Decide);
    onClickConnect(ConnectType::Twitter);
}

void UIWindowConnectSnsController::OnClickUpdate() {
    if (m_IsClosed) return;
    PlaySound(UISound::Decide);
    onClickUpdateList();
}

void UIWindowConnectSnsController::OnClickClose() {
    if (!m_IsClosed) onClickClose();
}

void UIWindowConnectSnsController::OnClickFriendRequest(std::shared_ptr<const SnsFriendListItemData> data) {
    if (!m_IsClosed) onClickFriendRequest(std::move(data));
}

// One friend from another service

void UIWindowSnsFriendDetailController::Show(std::shared_ptr<const SnsFriendListItemData> gameData,
                                             const SnsAccountData& snsData, Callback<> onClickYes,
                                             Callback<> onClickNo) {
    m_Decided = false;
    m_OnClickYes = std::move(onClickYes);
    m_OnClickNo = std::move(onClickNo);
    // This must come before the next line, which moves `gameData` away and leaves it null. A null
    // record also disables the button.
    m_ButtonFriendRequest->SetInteractable(gameData && gameData->enableRequestFriend);
    m_GameInfoItem->Setup(std::move(gameData));
    m_SnsInfoSetting.m_TextName->SetText(snsData.name);
    m_SnsInfoSetting.m_ImageIcon->SetTexture(snsData.iconTexture);
    // An account without an icon gets no picture at all, and the next one that has an icon turns
    // it on again.
    m_SnsInfoSetting.m_ImageIcon->SetEnabled(snsData.iconTexture != nullptr);
    m_SnsInfoSetting.m_Marks.Show(snsData.connectTypes);
    PlaySound(UISound::WindowOpen);
    SetActive(true);
    Open();
}

void UIWindowSnsFriendDetailController::Decide(UISound sound, Callback<> then) {
    // `std::exchange` returns the old value: the first click gets false and goes on, later ones
    // get true and stop. Yes and No share the flag, so neither can follow the other while the
    // window closes.
    if (std::exchange(m_Decided, true)) return;
    PlaySound(sound);
    Close(std::move(then));
}

}  // namespace App::UI::FriendList
