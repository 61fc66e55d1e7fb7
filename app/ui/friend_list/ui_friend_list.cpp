/*
 * Draws friend records into list rows and pop-up windows, and turns button presses into callbacks
 * that carry a user id, the typed id or the chosen sort settings. Nothing here sends a request or
 * alters a record; whoever assigns the callbacks decides what follows. The two scrolling lists
 * keep the rows they are given, and the scroll view then asks for each visible entry by index
 * through OnInitializeItem. The windows about a single user hold a shared record instead, and take
 * the user id from it when a button is pressed.
 */
#include "app/ui/friend_list/ui_friend_list.h"

#include "app/data/alias/se_alias.h"
#include "app/data/master_data_manager.h"
#include "app/general/utility.h"
#include "app/sound/cri_sound_manager.h"
#include "app/ui/common/icons/ui_common_icon_profile.h"
#include "app/ui/common/icons/ui_common_icons.h"
#include "app/ui/common/ui_common_scroll_view.h"
#include "app/ui/common/ui_common_widgets.h"
#include "app/ui/common/ui_utilities.h"
#include "app/ui/friend_list/ui_sns_friend.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text_field.h"
#include "engine/canvas/toggle.h"
#include "engine/core/promised.h"
#include "schema/master_data/account.pb.h"
#include "schema/master_data/locale.pb.h"
#include "schema/master_data/stage.pb.h"

namespace App::UI::FriendList {
namespace {

// Text id of the words that LastPlayText puts in front of the time.
constexpr int TEXT_LAST_PLAY = 3690;

// Shared by both row types and the search result. The labels are looked up by
// FriendListRowTextType, so the order of the labels in the array must follow that enum. The
// country code is resolved once and serves both the flag and the country label.
void ShowUser(const Sequence::FriendListData& row,
              const std::array<Ref<Label>, ToInt(FriendListRowTextType::Max)>& text,
              Common::UICommonIconNationalFlagController& flag, Common::UICommonIconProfileController& profile) {
    const std::string code = CountryCodeOf(row.zorCountryId());
    flag.SetZorCode(code);
    profile.Setup(row.profileIconId());
    text.at(ToInt(FriendListRowTextType::CountryName))->SetText(code);
    text.at(ToInt(FriendListRowTextType::UserName))->SetText(row.userName());
    text.at(ToInt(FriendListRowTextType::PopularName))->SetText(PopularNameOf(row.popularNameId()));
    text.at(ToInt(FriendListRowTextType::LastPlayDate))->SetText(LastPlayText(row.lastLoginDate()));
}

}  // namespace

REGISTER_UI(UIFriendListRow);
REGISTER_UI(UIFriendList);
REGISTER_UI(UIWindowSortFriendList);
REGISTER_UI(UIWindowSearchFriend);
REGISTER_UI(UIWindowResultSearchFriend);
REGISTER_UI(UIApproveFriendRow);
REGISTER_UI(UIWindowApproveFriend);
REGISTER_UI(UIWindowFriendDetail);
// Has no model and view parts of its own, unlike the others; the delete and approve confirmations
// derive from it.
REGISTER(UIWindowFriendConfirmation);
REGISTER_UI(UIWindowConfirmationDeleteFriend);
REGISTER_UI(UIWindowApproveFriendConfirmation);
REGISTER_UI(UIWindowResultApproveFriend);

// Joins the two strings with nothing between them, so any gap has to come from one of the strings.
std::string LastPlayText(int64_t lastLoginDate) {
    return GetText(TEXT_LAST_PLAY) + Common::UIUtilities::TimeToString(lastLoginDate);
}

// An id without a master data entry gives an empty code, which ShowUser passes on to the flag and
// the label alike.
std::string CountryCodeOf(int zorCountryId) {
    const auto* country = MasterDataManager::instance().zorCode()[zorCountryId];
    return country ? country->code() : std::string{};
}

// Goes through two lookups: the alias id finds the title's entry, and that entry's text id finds
// the wording. An unknown alias gives an empty string.
std::string PopularNameOf(int aliasId) {
    const auto* title = MasterDataManager::instance().alias()[aliasId];
    return title ? GetText(title->aliasnametextid()) : std::string{};
}

// Rows and the list

void UIApproveFriendRowController::Show(const Sequence::FriendListData& row) {
    ShowUser(row, m_Text, *m_IconNationalFlag, *m_IconProfile);
    m_ApplyingMark->SetActive(row.isApplying());
    m_ApplyingBackground->SetActive(row.isApplying());
}

// Sets every mark on or off rather than only switching it on, so a row object that is given
// another entry keeps no mark from the previous one.
void UIFriendListRowController::Show(const Sequence::FriendListData& row) {
    ShowUser(row, m_Text, *m_IconNationalFlag, *m_IconProfile);
    m_ApplyingMark->SetActive(row.isApplying());
    m_ApplyingBackground->SetActive(row.isApplying());
    m_NodeIsNew->SetActive(row.isNew());
}

void UIFriendListController::OnCreate() {
    UIController::OnCreate();
    m_WindowConnectSns->SetActive(false);
    m_WindowSnsFriendDetail->SetActive(false);
    m_ScrollView->onInitializeItem = Bind(this, &UIFriendListController::OnInitializeItem);
    // A tap arrives with the row object, not with an index. The index lives in the onClickButton
    // that OnInitializeItem bound to that row, so the tap runs through it to onClickDetailButton.
    m_ScrollView->ReportRowTaps(Bind(this, [](Ref<GameObject> row) {
        if (const auto controller = row->GetComponent<UIFriendListRowController>())
            HandleClick(UISound::WindowOpen, controller->onClickButton);
    }));
}

void UIFriendListController::Initialize(const FriendRows& friendListData) {
    // Stored before Setup, because OnInitializeItem reads its entries and bounds from this member.
    m_FriendListData = friendListData;
    m_ScrollView->Setup(static_cast<int>(m_FriendListData.size()), false);
}

// Indexes outside the list hide the row: with 3 entries, 0 to 2 are shown, while -1 and 3 are
// switched off and left unbound.
void UIFriendListController::OnInitializeItem(Ref<RectTransform> row, int, int realIndex) {
    const bool shown = realIndex >= 0 && realIndex < std::ssize(m_FriendListData);
    row->gameObject()->SetActive(shown);
    if (!shown) return;
    const auto controller = row->GetComponent<UIFriendListRowController>();
    // Captures the index, not the record, and checks it again on the press because the list may
    // have shrunk. A row bound to index 4 of 5 does nothing once the list holds 3 entries; if
    // index 4 still exists, the entry now there is reported.
    controller->onClickButton = Bind(this, [this, realIndex] {
        if (realIndex < std::ssize(m_FriendListData)) onClickDetailButton(m_FriendListData[realIndex]->userId());
    });
    controller->Show(*m_FriendListData[realIndex]);
}

void UIFriendListController::SetTextFriendCount(const std::string& text) {
    if (m_TextFriendCount->text() != text) m_TextFriendCount->SetText(text);
}

void UIFriendListController::SetTextButtonSortType(const std::string& text) {
    if (m_TextButtonSortType->text() != text) m_TextButtonSortType->SetText(text);
}

void UIFriendListController::SetActiveNoFriendsInfo(bool isOn) {
    m_NoFriendsInfo->SetActive(isOn);
}

void UIFriendListController::SetActiveExistPendingFriendInfo(bool isOn) {
    m_ExistPendingFriendInfo->SetActive(isOn);
}

void UIFriendListController::SetInteractableSns(bool interactable) {
    m_ButtonSns->SetInteractable(interactable);
}

// Hands out the button's own callback by reference, so a handler assigned to the result sits
// directly on the button. The onClickButtonClose methods below work the same way.
Callback<>& UIFriendListController::onClickButtonBack() {
    return m_BackButton->onClickButton;
}

// Sorting

void UIWindowSortFriendListController::Open(Callback<> onOpened) {
    // Without a view the window does not open and onOpened is not called.
    if (!m_View) return;
    UIController::Open(Bind(this, [this, onOpened] {
        // Listening starts only once the window has opened, so choices set beforehand through
        // SetSortType or SetSortOrder do not play the decide sound.
        Listen(true);
        onOpened();
    }));
}

void UIWindowSortFriendListController::Close(Callback<> onClosed) {
    if (!m_View) return;
    // Stops listening before the closing begins, so toggle changes from here on stay silent.
    Listen(false);
    UIController::Close(std::move(onClosed));
}

// Removes each handler before adding it, so repeated calls with true leave one subscription per
// toggle, not several. The removal relies on two Binds of the same object and method counting as
// equal.
void UIWindowSortFriendListController::Listen(bool listen) {
    const auto toggled = Bind(this, &UIWindowSortFriendListController::OnToggleChanged);
    for (const auto* toggles : {&m_SortTypeToggle, &m_SortOrderToggle})
        for (const auto& toggle : *toggles) {
            if (!toggle) continue;
            toggle->onValueChanged -= toggled;
            if (listen) toggle->onValueChanged += toggled;
        }
    const auto except = Bind(this, &UIWindowSortFriendListController::OnExceptChanged);
    m_ToggleExceptApplying->onValueChanged -= except;
    if (listen) m_ToggleExceptApplying->onValueChanged += except;
}

// When one choice replaces another, one toggle goes off and another goes on; only the one going on
// sounds, so a pick is heard once.
void UIWindowSortFriendListController::OnToggleChanged(bool on) {
    if (on) PlaySound(UISound::Decide);
}

// Sounds in both directions, since this toggle is switched on and off by itself.
void UIWindowSortFriendListController::OnExceptChanged(bool) {
    PlaySound(UISound::Decide);
}

// The array index is the enum value: a type of value 2 turns toggle 2 on and the others off. None
// is value 0, whose slot has no toggle, so it turns them all off.
void UIWindowSortFriendListController::SetSortType(FriendSortType type) {
    for (size_t i = 0; i < m_SortTypeToggle.size(); ++i)
        if (m_SortTypeToggle[i]) m_SortTypeToggle[i]->SetIsOn(std::cmp_equal(i, ToInt(type)));
}

void UIWindowSortFriendListController::SetSortOrder(FriendSortOrder order) {
    for (size_t i = 0; i < m_SortOrderToggle.size(); ++i)
        if (m_SortOrderToggle[i]) m_SortOrderToggle[i]->SetIsOn(std::cmp_equal(i, ToInt(order)));
}

void UIWindowSortFriendListController::SetToggleExcepetApplying(bool isOn) {
    m_ToggleExceptApplying->SetIsOn(isOn);
}

// The reverse of SetSortType: the index of the first toggle that is on becomes the type, and None
// comes back if no toggle is on.
FriendSortType UIWindowSortFriendListController::sortType() const {
    for (size_t i = 0; i < m_SortTypeToggle.size(); ++i)
        if (m_SortTypeToggle[i] && m_SortTypeToggle[i]->isOn()) return static_cast<FriendSortType>(i);
    return FriendSortType::None;
}

FriendSortOrder UIWindowSortFriendListController::sortOrder() const {
    for (size_t i = 0; i < m_SortOrderToggle.size(); ++i)
        if (m_SortOrderToggle[i] && m_SortOrderToggle[i]->isOn()) return static_cast<FriendSortOrder>(i);
    return FriendSortOrder::None;
}

void UIWindowSortFriendListController::OnClickButtonDecide() {
    if (!AcceptClick(UISound::Decide)) return;
    // The choices are read from the toggles at this moment; the window keeps no copy of them and
    // does not close itself here.
    onClickButtonDecide(sortType(), sortOrder(), m_ToggleExceptApplying->isOn());
}

Callback<>& UIWindowSortFriendListController::onClickButtonClose() {
    return m_CloseButton->onClickButton;
}

// Searching

void UIWindowSearchFriendController::OnCreate() {
    UIController::OnCreate();
    // The field starts without a whole id, so the button stays off until OnInputFieldValueChange
    // sees one.
    m_DecideButton->SetInteractable(false);
}

void UIWindowSearchFriendController::SetTextUserId(const std::string& id) {
    // Keeps the id as given, while the label may show the NO_DATA placeholder, so the copy button
    // reports the real id and not the placeholder.
    m_UserId = id;
    m_TextUserId->SetText(id.empty() ? Common::UIUtilities::NO_DATA : id);
    const bool issued = Utility::IsIssuedFriendId(id);
    if (Promised(m_NodeCopy, this)) m_NodeCopy->SetActive(issued);
    if (Promised(m_NodeNoId, this)) m_NodeNoId->SetActive(!issued);
}

void UIWindowSearchFriendController::SetInputFieldText(const std::string& text) {
    m_InputField->SetText(text);
    // Called directly so that the decide button matches the new text without depending on the
    // field to report a change made from code.
    OnInputFieldValueChange(text);
}

// Tests the length alone, in bytes: 10 enables the button, 9 or 11 disables it. What the
// characters are is not looked at.
void UIWindowSearchFriendController::OnInputFieldValueChange(const std::string& text) {
    m_DecideButton->SetInteractable(std::ssize(text) == ID_LENGTH);
}

void UIWindowSearchFriendController::OnClickButtonCopyId() {
    if (!AcceptClick(UISound::Decide)) return;
    onClickButtonCopyId(m_UserId);
}

void UIWindowSearchFriendController::OnClickButtonDecide() {
    if (!AcceptClick(UISound::None)) return;
    // The length is not tested again here; the button being interactable stands for it.
    onClickButtonDecide(m_InputField->text());
}

Callback<>& UIWindowSearchFriendController::onClickButtonClose() {
    return m_CloseButton->onClickButton;
}

// Compares pointers, not contents, so a record changed in place is not redrawn; pass a new one to
// refresh. Null drops the record but leaves the old texts standing, and it is SetDisplayType that
// hides them.
void UIWindowResultSearchFriendController::SetFriendData(FriendListDataPtr data) {
    if (data == m_FriendData) return;
    m_FriendData = std::move(data);
    if (!m_FriendData) return;
    ShowUser(*m_FriendData, m_Text, *m_IconFlag, *m_IconProfile);
    m_NodeApplying->SetActive(m_FriendData->isApplying());
}

// Confirmation shows the user with the question, ShowFriendDetailOnly the user with the close
// button, and FriendNotFound the note with the close button. None hides all four nodes.
void UIWindowResultSearchFriendController::SetDisplayType(ResultSearchDisplayType type) {
    m_DisplayType = type;
    using enum ResultSearchDisplayType;
    m_NodeFriendDetail->SetActive(type == Confirmation || type == ShowFriendDetailOnly);
    m_NodeConfirmation->SetActive(type == Confirmation);
    m_NodeCloseButton->SetActive(type == ShowFriendDetailOnly || type == FriendNotFound);
    m_NodeNotFound->SetActive(type == FriendNotFound);
}

void UIWindowResultSearchFriendController::OnClickButtonYes() {
    if (!AcceptClick(UISound::Decide)) return;
    // Still reports when there is no record, with an empty id, so the handler must expect one.
    onClickButtonYes(m_FriendData ? m_FriendData->userId() : std::string{});
}

Callback<>& UIWindowResultSearchFriendController::onClickButtonClose() {
    return m_CloseButton->onClickButton;
}

// Approving

void UIWindowApproveFriendController::OnCreate() {
    UIController::OnCreate();
    m_ScrollView->onInitializeItem = Bind(this, &UIWindowApproveFriendController::OnInitializeItem);
}

void UIWindowApproveFriendController::Initialize(const FriendRows& rows) {
    m_Rows = rows;
    m_ScrollView->Setup(static_cast<int>(m_Rows.size()), false);
}

void UIWindowApproveFriendController::Open(Callback<> onOpened) {
    if (!m_View) return;
    m_ScrollView->gameObject()->SetActive(false);
    UIController::Open(Bind(this, [this, onOpened] {
        // Scrolls to the top while the list is still hidden, so the jump is not seen, and only
        // then shows it and tells the caller.
        m_ScrollView->ResetVerticalScrollPosition();
        m_ScrollView->gameObject()->SetActive(true);
        onOpened();
    }));
}

void UIWindowApproveFriendController::OnInitializeItem(Ref<RectTransform> row, int, int realIndex) {
    const bool shown = realIndex >= 0 && realIndex < std::ssize(m_Rows);
    row->gameObject()->SetActive(shown);
    if (!shown) return;
    const auto controller = row->GetComponent<UIApproveFriendRowController>();
    controller->Show(*m_Rows[realIndex]);
    // The entry at the row's index when pressed: the list may have been handed over anew since.
    const auto answer = [this, realIndex](Callback<const std::string&>& action) {
        if (realIndex < std::ssize(m_Rows)) action(m_Rows[realIndex]->userId());
    };
    // The window's callback is read on the press, not when the row is filled, so a handler
    // assigned after Initialize is still reached.
    controller->onClickButtonApprove = Bind(this, [this, answer] { answer(onClickButtonApprove); });
    controller->onClickButtonReject = Bind(this, [this, answer] { answer(onClickButtonReject); });
}

Callback<>& UIWindowApproveFriendController::onClickButtonClose() {
    return m_CloseButton->onClickButton;
}

// One user

void UIWindowFriendDetailController::SetFriendData(FriendListDataPtr data) {
    // Fills in the texts only. The flag, the profile icon and the applying state are set
    // separately through SetZorCode, SetProfielIconId and SetActiveApplying, so a change of user
    // needs those calls too.
    if (data == m_FriendData) return;
    m_FriendData = std::move(data);
    if (!m_FriendData) return;
    const auto& row = *m_FriendData;
    m_Text.at(ToInt(FriendListRowTextType::CountryName))->SetText(CountryCodeOf(row.zorCountryId()));
    m_Text.at(ToInt(FriendListRowTextType::PopularName))->SetText(PopularNameOf(row.popularNameId()));
    m_Text.at(ToInt(FriendListRowTextType::UserName))->SetText(row.userName());
    m_Text.at(ToInt(FriendListRowTextType::LastPlayDate))->SetText(LastPlayText(row.lastLoginDate()));
    m_TextStartPlayDate->SetText(Common::UIUtilities::TimeToString(row.createdAtDate()));
    // Stage id 0 skips the lookup; both 0 and an id without an entry end as NO_STAGE.
    const auto* stage = row.currentProgressStageId() != 0
                            ? MasterDataManager::instance().stageAndQuest()[row.currentProgressStageId()]
                            : nullptr;
    m_TextCurrentStageName->SetText(stage ? GetText(stage->nametextid()) : NO_STAGE);
}

void UIWindowFriendDetailController::SetZorCode(const std::string& code) {
    m_IconNationalFlag->SetZorCode(code);
}

void UIWindowFriendDetailController::SetProfielIconId(int iconId) {
    m_IconProfile->Setup(iconId);
}

// The two button groups are set to opposite states, so either withdrawing or deleting is offered,
// not both.
void UIWindowFriendDetailController::SetActiveApplying(bool isOn) {
    m_ApplyingMark->SetActive(isOn);
    m_ApplyingBackground->SetActive(isOn);
    m_NodeApplyingButtons->SetActive(isOn);
    m_NodeFriendButtons->SetActive(!isOn);
}

void UIWindowFriendDetailController::OnClickButtonDeleteFriend() {
    // The record is tested first, so without one the press ends before AcceptClick is called.
    if (!m_FriendData || !AcceptClick(UISound::Decide)) return;
    onClickButtonDeleteFriend(m_FriendData->userId());
}

void UIWindowFriendDetailController::OnClickButtonCancelToApply() {
    if (!m_FriendData || !AcceptClick(UISound::Decide)) return;
    onClickButtonCancelToApply(m_FriendData->userId());
}

Callback<>& UIWindowFriendDetailController::onClickButtonClose() {
    return m_CloseButton->onClickButton;
}

// Redraws on each call, even for the same record. Null empties the name, and Yes then does
// nothing.
void UIWindowFriendConfirmation::SetFriendData(FriendListDataPtr data) {
    m_FriendData = std::move(data);
    m_TextUserName->SetText(m_FriendData ? m_FriendData->userName() : std::string{});
}

void UIWindowFriendConfirmation::OnClickButtonYes() {
    if (!m_FriendData || !AcceptClick(UISound::Decide)) return;
    onClickButtonYes(m_FriendData->userId());
}

Callback<>& UIWindowResultApproveFriendController::onClickButtonClose() {
    return m_CloseButton->onClickButton;
}

}  // namespace App::UI::FriendList
