/*
 * Runs the friend screen: the list itself, its windows for search, sorting, detail, deletion and
 * approval, and the linking of social accounts. Bootstrap fills the row lists, Setup creates the
 * windows and wires their callbacks, and the ReLoad methods then push the rows to the views.
 * Friends, own applications and pending requests are kept apart; m_FriendAndApplyingListData is
 * joined from the first two and must be rebuilt when either changes. In the social part
 * m_InProcessing drops clicks while a login, a search or a dialog is under way.
 */
#include "app/sequence/friend_list/friend_list.h"

#include "app/data/alias/bgm_alias.h"
#include "app/data/campaign/home_constants.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/general/app_fade.h"
#include "app/network/api_clients.h"
#include "app/sequence/sequence_utility.h"
#include "app/sound/cri_sound_manager.h"
#include "app/ui/common/common_ui_organizer.h"
#include "app/ui/common/notification_window.h"
#include "app/ui/common/ui_common_tips.h"
#include "app/ui/common/windows/ui_window_dialog.h"
#include "app/ui/friend_list/ui_friend_list.h"
#include "app/ui/friend_list/ui_sns_friend.h"
#include "engine/canvas/event_system.h"
#include "engine/core/awaited.h"
#include "engine/core/value.h"
#include "engine/platform/platform.h"
#include "framework/ui_system/ui_root.h"
#include "schema/api/Api.pb.h"

namespace App::Sequence {
namespace {

using Guide = Home::HomeConstants::EventGuideId;
using Display = UI::FriendList::UIWindowResultSearchFriendController::ResultSearchDisplayType;

// Shared by the eight windows; the friend list itself is created on the default layer.
constexpr int WINDOW_LAYER = 1;
// Stands between the count and the maximum in both counters, the friends' and the pending
// requests'.
constexpr int TEXT_OF = 1120;
constexpr int TEXT_FIRST_TITLE = 5817;
constexpr int TEXT_FIRST_MESSAGE = 5818;
constexpr int TEXT_NEEDS_SERVER = 901093;
constexpr int TEXT_DETAIL_TITLE = 950421;
constexpr int TEXT_DELETE_TITLE = 950422;
constexpr int TEXT_DELETE_QUESTION = 950423;
constexpr int TEXT_APPROVE_TITLE = 950424;
constexpr int TEXT_APPROVE_QUESTION = 950425;
constexpr int TEXT_APPROVE_FAILED = 950426;
constexpr int TEXT_REQUESTS_TITLE = 950418;
constexpr int TEXT_LINKED = 4120;
constexpr int TEXT_LINK_FAILED = 4130;
constexpr int TEXT_UNLINK_QUESTION = 4150;

// Gives the text id for the sort button, for example 3780 for LastPlayDate ascending. 0 means that
// the pair has no label, which ReloadSortTypeInfo takes as "leave the button as it is".
int SortLabel(FriendSortType type, FriendSortOrder order) {
    const bool descending = order == FriendSortOrder::Descending, ascending = order == FriendSortOrder::Ascending;
    if (!descending && !ascending) return 0;
    if (type == FriendSortType::RegistrationDate) return descending ? 3750 : 3760;
    if (type == FriendSortType::LastPlayDate) return descending ? 3770 : 3780;
    return 0;
}

}  // namespace

REGISTER(FriendList);

// Reads rows leniently: empty text, text that does not parse and anything but an array give no
// rows instead of an error, and array elements that are not objects are skipped. A field of the
// wrong type does not drop its row but becomes empty text, 0 or false, so an "icon" of "7" in
// quotes gives 0.
FriendRows FriendRowsFromJson(std::string_view json) {
    FriendRows rows;
    if (json.empty()) return rows;
    Value users;
    try {
        users = Value::ParseJson(json);
    } catch (const DataError&) {
        return rows;
    }
    if (!users.IsArray()) return rows;
    for (const Value& user : users.items()) {
        if (!user.IsObject()) continue;
        const auto text = [&user](std::string_view key) {
            return user[key].IsString() ? user[key].AsString() : std::string{};
        };
        const auto number = [&user](std::string_view key) {
            return user[key].IsNumber() ? user[key].AsInteger() : int64_t{0};
        };
        // Only a JSON boolean counts, so a 1 in the data reads as false.
        const auto flag = [&user](std::string_view key) {
            return user[key].kind() == Value::Kind::Bool && user[key].AsBool();
        };
        // The arguments are matched by position. The three dates stand side by side with the same
        // type, so swapping two of them would still compile.
        rows.push_back(std::make_shared<FriendListData>(
            text("userId"), text("name"), static_cast<int>(number("icon")), static_cast<int>(number("title")),
            static_cast<int>(number("country")), number("lastLogin"), number("createdAt"), number("registeredAt"),
            static_cast<int>(number("stage")), flag("applying"), flag("isNew")));
    }
    return rows;
}

void FriendList::Bootstrap(const Fwk::SequenceParameters& parameters, bool forward) {
    ScreenBase::Bootstrap(parameters, forward);
    FriendListBootParameter standIn;
    // Without the parameter the row lists and the social model are left as they are.
    if (!BootStrapUtl::TryGetParameter(FriendListBootParameter::KEY, parameters, standIn)) return;
    // One array carries both kinds of row, and the applying flag picks the list: three rows with
    // one applying become two friends and one application.
    for (auto& row : FriendRowsFromJson(standIn.friends))
        (row->isApplying() ? m_ApplyingFriendListData : m_FriendListData).push_back(row);
    m_PendingFriendListData = FriendRowsFromJson(standIn.pending);
    // Social data is optional. The flag below also decides in SetUIData whether the linking button
    // works.
    if (standIn.sns.empty()) return;
    m_IsSnsStandIn = true;
    m_SnsModel = std::make_unique<SnsModel>(SnsAccountService::CreateStandIn(standIn.sns));
    const Value answers = Value::ParseJson(standIn.sns);
    // The login kit is replaced only when the data has an object for this service.
    if (answers["facebook"].IsObject())
        Network::FacebookController::SetLoginKit(Network::FacebookLoginKit::CreateStandIn(answers["facebook"]));
}

Task FriendList::Setup() {
    const auto tips = UI::Common::CommonUIOrganizer::instance().tips();
    if (tips) tips->SetActive(true);
    CRISoundManager::instance().PlayBGM(BgmAlias::Id::BGM_MENU_COMMON, false);
    co_await CreateUI();
    // Keeps the tips up until their timer has run out, even when the windows were ready sooner.
    // Without tips the condition holds at once.
    co_await Until([tips] { return !tips || tips->IsTimeoutLimitTimer(); });
    // Set before the first-visit notice, so the screen counts as ready while that notice still
    // waits for the player.
    m_Initialized = true;
    co_await CreateFirstNotificationWindow();
}

void FriendList::OnDestroy() {
    m_HandleList.Release();
    m_SnsModel->Release();
    ScreenBase::OnDestroy();
}

Task FriendList::CreateUI() {
    // Generic in the reference, because each window member has a controller type of its own.
    const auto create = [this](auto& ui, const AssetAddress& path, int layer) {
        m_HandleList.Create(*this, ui, path, layer);
    };
    using namespace UI::FriendList;
    create(m_UIFriendList, UIFriendListController::PATH, UILayerOrganizer::Default);
    create(m_UIWindowSearchFriend, UIWindowSearchFriendController::PATH, WINDOW_LAYER);
    create(m_UIWindowResultSearchFriend, UIWindowResultSearchFriendController::PATH, WINDOW_LAYER);
    create(m_UIWindowApproveFriend, UIWindowApproveFriendController::PATH, WINDOW_LAYER);
    create(m_UIWindowSortFriend, UIWindowSortFriendListController::PATH, WINDOW_LAYER);
    create(m_UIWindowFriendDetail, UIWindowFriendDetailController::PATH, WINDOW_LAYER);
    create(m_UIWindowConfirmationDeleteFriend, UIWindowConfirmationDeleteFriendController::PATH, WINDOW_LAYER);
    create(m_UIWindowApproveFriendConfirmation, UIWindowApproveFriendConfirmationController::PATH, WINDOW_LAYER);
    create(m_UIWindowResultApproveFriend, UIWindowResultApproveFriendController::PATH, WINDOW_LAYER);
    // The creations above are only started there. No window reference may be used before all nine
    // are in place, so the wiring below has to stay after this wait.
    co_await Until([this] { return m_HandleList.isAllCreated(); });
    m_UIFriendList->onClickButtonBack() = Bind(this, &FriendList::OnClickBack);
    // The windows start out inactive and only the list shows. Whoever opens one must therefore
    // call SetActive(true) before Open.
    for (UIBase* window : std::initializer_list<UIBase*>{
             &*m_UIWindowSearchFriend, &*m_UIWindowResultSearchFriend, &*m_UIWindowApproveFriend,
             &*m_UIWindowSortFriend, &*m_UIWindowFriendDetail, &*m_UIWindowConfirmationDeleteFriend,
             &*m_UIWindowApproveFriendConfirmation, &*m_UIWindowResultApproveFriend})
        window->SetActive(false);
    // Callbacks are wired before the rows arrive, so a row shown by the reloads below can already
    // be clicked.
    SetUIData();
    SetupSnsFriendList();
    ReLoadFriendAndApplyingList();
    ReLoadPendingFriendList();
    ReloadSortTypeInfo();
}

void FriendList::SetUIData() {
    // Linking other services' accounts needs their kits, which this version lacks.
    m_UIFriendList->SetInteractableSns(m_IsSnsStandIn);
    // Bound only with the flag because OpenConnectSns works on m_SnsModel, which Bootstrap makes
    // together with that flag.
    if (m_IsSnsStandIn) m_UIFriendList->onClickConnectSns = Bind(this, &FriendList::OpenConnectSns);
    m_UIFriendList->onClickButtonAddFriend = Bind(this, &FriendList::OpenSearchWindow);
    m_UIFriendList->onClickButtonApprove = Bind(this, &FriendList::OpenApproveWindow);
    m_UIFriendList->onClickButtonSort = Bind(this, &FriendList::OpenSortWindow);

    auto& search = *m_UIWindowSearchFriend;
    // Shows the player's own friend id in the search window, where the copy button can put it on
    // the clipboard.
    search.SetTextUserId(AppSaveDataUtility::GetFriendId());
    search.onClickButtonCopyId = Bind(this, [](const std::string& id) { Platform::SetClipboard(id); });
    search.onClickButtonDecide = Bind(this, &FriendList::OnDecideSearch);
    search.onClickButtonClose() = Bind(this, [this] { m_UIWindowSearchFriend->Close(); });
    auto& result = *m_UIWindowResultSearchFriend;
    result.onClickButtonClose() = Bind(this, [this] { m_UIWindowResultSearchFriend->Close(); });
    result.onClickButtonNo = Bind(this, [this] { m_UIWindowResultSearchFriend->Close(); });
    m_UIWindowApproveFriend->onClickButtonClose() = Bind(this, [this] { m_UIWindowApproveFriend->Close(); });
    m_UIWindowSortFriend->onClickButtonClose() = Bind(this, [this] { m_UIWindowSortFriend->Close(); });
    // The window reports its settings only through this callback; closing it leaves the current
    // sorting alone.
    m_UIWindowSortFriend->onClickButtonDecide = Bind(this, &FriendList::OnDecideSort);

    m_UIFriendList->onClickDetailButton = Bind(this, &FriendList::OpenWindowFriendDetail);
    auto& detail = *m_UIWindowFriendDetail;
    detail.SetTextTitle(GetText(TEXT_DETAIL_TITLE));
    detail.onClickButtonClose() = Bind(this, [this] { m_UIWindowFriendDetail->Close(); });
    detail.onClickButtonDeleteFriend = Bind(this, &FriendList::OnClickDeleteFriend);
    detail.onClickButtonCancelToApply = Bind(this, &FriendList::OnClickCancelToApply);
    auto& remove = *m_UIWindowConfirmationDeleteFriend;
    remove.SetTextTitle(GetText(TEXT_DELETE_TITLE));
    remove.SetTextConfirmation(GetText(TEXT_DELETE_QUESTION));
    remove.onClickButtonNo = Bind(this, [this] { m_UIWindowConfirmationDeleteFriend->Close(); });
    remove.onClickButtonYes = Bind(this, &FriendList::OnDecideDeleteFriend);

    // Approving goes through a confirmation window first, while rejecting acts on the click.
    m_UIWindowApproveFriend->onClickButtonApprove = Bind(this, &FriendList::OnClickApprove);
    m_UIWindowApproveFriend->onClickButtonReject = Bind(this, &FriendList::OnClickReject);
    auto& approve = *m_UIWindowApproveFriendConfirmation;
    approve.SetTextTitle(GetText(TEXT_APPROVE_TITLE));
    approve.SetTextConfirmation(GetText(TEXT_APPROVE_QUESTION));
    approve.onClickButtonNo = Bind(this, [this] { m_UIWindowApproveFriendConfirmation->Close(); });
    approve.onClickButtonYes = Bind(this, &FriendList::OnDecideApprove);
    auto& answered = *m_UIWindowResultApproveFriend;
    answered.SetTextTitle(GetText(TEXT_REQUESTS_TITLE));
    answered.SetTextDescription(GetText(TEXT_APPROVE_FAILED));
    answered.onClickButtonClose() = Bind(this, [this] { m_UIWindowResultApproveFriend->Close(); });
}

// Any stored value but 0 means that the notice has been seen.
Task FriendList::CreateFirstNotificationWindow() {
    if (AppSaveDataUtility::GetEventGuideId(Guide::FirstFriendList) != 0) co_return;
    Awaited<> closed;
    // The mark is stored in the close callback, not on showing, so leaving the app with the notice
    // open brings it up again next time.
    co_await NotificationWindow::Create(
        {.titleMessage = GetText(TEXT_FIRST_TITLE),
         .mainMessage = GetText(TEXT_FIRST_MESSAGE),
         .onClosed = closed.callback([] { AppSaveDataUtility::SetEventGuideId(Guide::FirstFriendList, 1); })});
    co_await closed;
}

// Rebuilds the joined list from the two source lists and redraws the view, so it has to run after
// a change to the rows or to the sort settings. The rows are shared pointers: a row changed
// through one list is changed in the others too.
void FriendList::ReLoadFriendAndApplyingList() {
    const auto joined = [this] {
        FriendRows rows = m_FriendListData;
        rows.insert(rows.end(), m_ApplyingFriendListData.begin(), m_ApplyingFriendListData.end());
        return rows;
    };
    // Sorting each part before joining keeps the applications behind the friends; joining first
    // mixes them. With friends last seen at 10 and 30 and an application at 20, the latest first,
    // this branch gives 30, 10, 20 and the other 30, 20, 10.
    if (m_IsExceptApplying) {
        m_FriendListData = SortFriendRows(m_FriendListData, m_SortType, m_SortOrder);
        m_ApplyingFriendListData = SortFriendRows(m_ApplyingFriendListData, m_SortType, m_SortOrder);
        m_FriendAndApplyingListData = joined();
    } else {
        m_FriendAndApplyingListData = SortFriendRows(joined(), m_SortType, m_SortOrder);
        m_ApplyingFriendListData = SortFriendRows(m_ApplyingFriendListData, m_SortType, m_SortOrder);
    }
    m_UIFriendList->Initialize(m_FriendAndApplyingListData);
    // Applications count as well: three friends and two applications show as 5 of the maximum.
    const int count = static_cast<int>(m_FriendAndApplyingListData.size());
    m_UIFriendList->SetTextFriendCount(fmt::format("{}{}{}", count, GetText(TEXT_OF), MAX_FRIEND_COUNT));
    m_UIFriendList->SetActiveNoFriendsInfo(count < 1);
}

// Updates two places from one list: the approval window's rows and counter, and the hint on the
// main list that requests are waiting. Both hints follow the count, so exactly one of them is
// active.
void FriendList::ReLoadPendingFriendList() {
    m_UIWindowApproveFriend->Initialize(m_PendingFriendListData);
    const int count = static_cast<int>(m_PendingFriendListData.size());
    m_UIWindowApproveFriend->SetTextPendingFriendCount(
        fmt::format("{}{}{}", count, GetText(TEXT_OF), s_MaxPendingFriendCount));
    m_UIFriendList->SetActiveExistPendingFriendInfo(count > 0);
    m_UIWindowApproveFriend->SetActiveNoPendingFriendInfo(count < 1);
}

void FriendList::ReloadSortTypeInfo() {
    // A label of 0 is skipped, and the button keeps its previous text.
    if (const int text = SortLabel(m_SortType, m_SortOrder)) m_UIFriendList->SetTextButtonSortType(GetText(text));
}

// Searches the joined list, so it finds friends and applications but not pending requests. An
// unknown id gives null, which callers have to expect.
FriendListDataPtr FriendList::GetFriendOrApplyingData(const std::string& userId) const {
    const auto found = std::ranges::find(m_FriendAndApplyingListData, userId, &FriendListData::userId);
    return found == m_FriendAndApplyingListData.end() ? nullptr : *found;
}

// Looks through the three source lists, pending requests included, which the joined list would
// miss. ToListItemData uses it to tell which social friends have no relation yet.
bool FriendList::HasAnyFriendState(const std::string& gameAccountId) const {
    for (const FriendRows* rows : {&m_FriendListData, &m_ApplyingFriendListData, &m_PendingFriendListData})
        if (std::ranges::count(*rows, gameAccountId, &FriendListData::userId) > 0) return true;
    return false;
}

void FriendList::OpenSortWindow() {
    auto& window = *m_UIWindowSortFriend;
    // Loads the settings in force each time, so toggles changed and then abandoned on an earlier
    // visit do not linger.
    window.SetSortType(m_SortType);
    window.SetSortOrder(m_SortOrder);
    window.SetToggleExcepetApplying(m_IsExceptApplying);
    window.SetActive(true);
    window.Open();
}

void FriendList::OnDecideSort(FriendSortType type, FriendSortOrder order, bool exceptApplying) {
    // The three settings must be stored before the reloads, which read them from the members.
    m_SortType = type;
    m_SortOrder = order;
    m_IsExceptApplying = exceptApplying;
    ReLoadFriendAndApplyingList();
    ReloadSortTypeInfo();
    m_UIWindowSortFriend->Close();
}

void FriendList::OpenSearchWindow() {
    // Clears what was typed on the last visit.
    m_UIWindowSearchFriend->SetInputFieldText("");
    m_UIWindowSearchFriend->SetActive(true);
    m_UIWindowSearchFriend->Open();
}

void FriendList::OnDecideSearch(const std::string& userId) {
    Api::SearchFriend::Request::Params params;
    params.set_searchfriendid(userId);
    Network::ApiSearchFriend::Create()->Request(params);
    // The request goes nowhere, so no player is found.
    auto& result = *m_UIWindowResultSearchFriend;
    // Chosen before the result window opens, so it never appears with an older result.
    result.SetDisplayType(Display::FriendNotFound);
    // The result window opens from the close callback, once the search window is gone, so the two
    // do not overlap.
    m_UIWindowSearchFriend->Close(Bind(this, [this] {
        m_UIWindowResultSearchFriend->SetActive(true);
        m_UIWindowResultSearchFriend->Open();
    }));
}

void FriendList::OpenApproveWindow() {
    // Refreshes rows, counter and hints before the window becomes visible.
    ReLoadPendingFriendList();
    m_UIWindowApproveFriend->SetActive(true);
    m_UIWindowApproveFriend->Open();
}

void FriendList::OpenWindowFriendDetail(const std::string& userId) {
    const auto row = GetFriendOrApplyingData(userId);
    // The row may have left the list since it was drawn; then no window opens.
    if (!row) return;
    auto& window = *m_UIWindowFriendDetail;
    window.SetFriendData(row);
    window.SetZorCode(UI::FriendList::CountryCodeOf(row->zorCountryId()));
    window.SetProfielIconId(row->profileIconId());
    window.SetActiveApplying(row->isApplying());
    window.SetActive(true);
    // The new mark is dropped only once the window has opened, so the player has had the chance to
    // see the entry.
    window.Open(Bind(this, [this, userId] {
        // Looks the row up again by id instead of holding on to the earlier one, as the lists may
        // have been rebuilt while the window was opening.
        const auto opened = GetFriendOrApplyingData(userId);
        if (!opened || !opened->isNew()) return;
        // The row is shared with the source lists, so the mark stays off when the reload below
        // rebuilds the joined list from them. A second opening stops at the check above, and the
        // id is recorded once.
        opened->SetIsNew(false);
        m_LocalDropIsNewList.push_back(userId);
        ReLoadFriendAndApplyingList();
    }));
}

// Only asks; the request is sent from OnDecideDeleteFriend when the player confirms.
void FriendList::OnClickDeleteFriend(const std::string& userId) {
    auto& window = *m_UIWindowConfirmationDeleteFriend;
    window.SetFriendData(GetFriendOrApplyingData(userId));
    window.SetActive(true);
    window.Open();
}

void FriendList::OnDecideDeleteFriend(const std::string& userId) {
    Api::DeleteFriend::Request::Params params;
    params.set_deleteaccountid(userId);
    Network::ApiDeleteFriend::Create()->Request(params);
    // The request goes nowhere: it has failed, and the friend stays.
    m_UIWindowConfirmationDeleteFriend->Close(Bind(this, [this] { ReportNoServer(); }));
}

// Acts without a confirmation window, unlike deleting a friend. The row stays in the list and the
// detail window stays open.
void FriendList::OnClickCancelToApply(const std::string& userId) {
    Api::CancelFriendRequest::Request::Params params;
    params.set_cancelaccountid(userId);
    Network::ApiCancelFriendRequest::Create()->Request(params);
    ReportNoServer();
}

// Callers with a step to follow pass it as onClosed, which waits for the player to close the
// dialog; RequestFriend hands on its onFinish this way.
void FriendList::ReportNoServer(Callback<> onClosed) {
    UI::Common::UIWindowDialogController::Show(
        {.textMessage = GetText(TEXT_NEEDS_SERVER), .onClosed = std::move(onClosed)});
}

void FriendList::OnClickApprove(const std::string& userId) {
    // Pending requests are not in the joined list, so GetFriendOrApplyingData cannot serve here.
    const auto found = std::ranges::find(m_PendingFriendListData, userId, &FriendListData::userId);
    if (found == m_PendingFriendListData.end()) return;
    auto& window = *m_UIWindowApproveFriendConfirmation;
    window.SetFriendData(*found);
    window.SetActive(true);
    window.Open();
}

void FriendList::OnDecideApprove(const std::string& userId) {
    Api::AcceptFriendRequest::Request::Params params;
    params.set_acceptaccountid(userId);
    Network::ApiAcceptFriendRequest::Create()->Request(params);
    // The result follows from the close callback, so it does not open over the confirmation.
    m_UIWindowApproveFriendConfirmation->Close(Bind(this, &FriendList::ShowApproveResult));
}

void FriendList::OnClickReject(const std::string& userId) {
    Api::RejectFriendRequest::Request::Params params;
    params.set_rejectaccountid(userId);
    Network::ApiRejectFriendRequest::Create()->Request(params);
    // No confirmation window is open on this path, so the result can show at once.
    ShowApproveResult();
}

void FriendList::ShowApproveResult() {
    // Without the server no answer is taken, and the request keeps waiting.
    m_UIWindowResultApproveFriend->SetActive(true);
    m_UIWindowResultApproveFriend->Open();
}

void FriendList::SetupSnsFriendList() {
    auto& window = *m_UIFriendList->windowConnectSns();
    window.onClickClose = Bind(this, &FriendList::OnClickCloseConnectSns);
    window.onClickConnect = Bind(this, &FriendList::OnClickConnect);
    window.onClickFriendRequest = Bind(this, &FriendList::OnClickSnsFriendRequest);
    window.onClickUpdateList = Bind(this, &FriendList::OnClickUpdateSnsFriendList);
}

// Switches touch input for the whole UI. It does nothing when the UI root or its event system is
// absent, so a late callback may still call it.
void FriendList::SetEnableEventSystem(bool value) {
    if (!UIRoot::isExistInstance()) return;
    if (const auto events = UIRoot::instance().eventSystem()) events->SetEnabled(value);
}

void FriendList::OpenConnectSns() {
    // Remembered here and put back by CloseConnectSns, so the two calls belong together.
    m_TempRunInBackgroud = Platform::runInBackground();
    Platform::SetRunInBackground(false);
    // No touch is taken until the window has opened.
    SetEnableEventSystem(false);
    // Both paths below end in this step, and only its last callback turns touch input on again. A
    // path that did not reach it would leave the screen without input.
    const Callback<> open = Bind(this, [this] {
        auto& window = *m_UIFriendList->windowConnectSns();
        window.SetActive(true);
        window.Open(Bind(this, [] { SetEnableEventSystem(true); }));
    });
    // The exchange clears the flag while reading it, so the login path is taken once. Later
    // openings only redraw the rows, since a relation may have changed in the meantime.
    if (!std::exchange(m_FirstOpenConnectSns, false)) {
        UpdateUIFriendList();
        return open();
    }
    // The services linked at the server are logged in to again and their friends loaded.
    m_SnsModel->GetSnsState(Bind(this, [this, open] {
        const auto linked = m_SnsModel->connectTypes();
        m_UIFriendList->windowConnectSns()->SetSns(linked);
        // The result is ignored on purpose: the window opens whether or not the logins worked.
        ConnectSns(linked, Bind(this, [open](bool) { open(); }));
    }));
}

void FriendList::CloseConnectSns() {
    Platform::SetRunInBackground(m_TempRunInBackgroud);
    m_UIFriendList->windowConnectSns()->Close();
}

void FriendList::OnClickCloseConnectSns() {
    // While a step is running the window stays open, since that step's callbacks still update it.
    if (!m_InProcessing) CloseConnectSns();
}

// One button serves both ways: a linked service leads to the unlink question, any other to a
// login.
void FriendList::OnClickConnect(ConnectType connectType) {
    if (m_InProcessing) return;
    if (m_SnsModel->IsConnected(connectType)) return DisconnectSns(connectType, {});
    BeginConnect(connectType);
}

void FriendList::BeginConnect(ConnectType connectType) {
    ConnectSns(
        {connectType}, Bind(this, [this](bool linked) {
            // ConnectSns has already cleared the flag when it calls back, so it is set again to
            // block clicks until the result dialog closes.
            m_InProcessing = true;
            UI::Common::UIWindowDialogController::Show({.textMessage = GetText(linked ? TEXT_LINKED : TEXT_LINK_FAILED),
                                                        .onClosed = Bind(this, [this] { m_InProcessing = false; })});
        }));
}

// Logs in to the given services one call for all, then redraws the services and the friends from
// the model. OpenConnectSns passes the services already linked, BeginConnect just the one clicked.
void FriendList::ConnectSns(std::vector<ConnectType> connectTypes, Callback<bool> onFinish) {
    m_InProcessing = true;
    m_SnsModel->StartTask(m_SnsModel->LoginAndConnectSnsCoroutine(
        std::move(connectTypes), Bind(this, [this, onFinish](bool linked) {
            // Cleared before onFinish, which may set the flag again for a step of its own.
            // Clearing it afterwards would undo that.
            m_InProcessing = false;
            m_UIFriendList->windowConnectSns()->SetSns(m_SnsModel->connectTypes());
            UpdateUIFriendList();
            onFinish(linked);
        })));
}

// Nothing is unlinked until the player answers yes. onFinish then runs after the model has
// finished and the views are redrawn; on no it runs at once.
void FriendList::DisconnectSns(ConnectType connectType, Callback<> onFinish) {
    m_InProcessing = true;
    UI::Common::UIWindowDialogYesNoController::Show(
        {.textMessage = GetText(TEXT_UNLINK_QUESTION),
         .onClickYes = Bind(this,
                            [this, connectType, onFinish] {
                                m_SnsModel->DisconnectSns(
                                    connectType, Bind(this, [this, onFinish] {
                                        // Reads the linked services from the model again, so the
                                        // window shows the state after the unlinking.
                                        m_UIFriendList->windowConnectSns()->SetSns(m_SnsModel->connectTypes());
                                        UpdateUIFriendList();
                                        m_InProcessing = false;
                                        onFinish();
                                    }));
                            }),
         .onClickNo = Bind(this,
                           [this, onFinish] {
                               m_InProcessing = false;
                               onFinish();
                           }),
         .onClosed = Bind(this, [this] { m_InProcessing = false; })});
}

void FriendList::OnClickUpdateSnsFriendList() {
    if (!m_InProcessing) SearchSnsFriendList();
}

// Works in two steps: the friends of the linked services are loaded first, then their game
// accounts are searched. The first step's result is ignored, so the search runs even after a
// failed load. The flag is held until the rows are redrawn.
void FriendList::SearchSnsFriendList() {
    m_InProcessing = true;
    m_SnsModel->StartTask(m_SnsModel->UpdateSnsFriendsCoroutine(Bind(this, [this](bool) {
        m_SnsModel->SearchSnsAccounts(Bind(this, [this] {
            UpdateUIFriendList();
            m_InProcessing = false;
        }));
    })));
}

void FriendList::UpdateUIFriendList() {
    m_UIFriendList->windowConnectSns()->UpdateList(ToListItemData(m_SnsModel->friendGameAccountInfos()));
}

// Builds the rows for the social window. The last argument is true only for a player found in none
// of the three lists, so someone whose request is already pending gets false. This is worked out
// at conversion time, so UpdateUIFriendList has to run again after a relation changes.
std::vector<std::shared_ptr<const UI::FriendList::SnsFriendListItemData>> FriendList::ToListItemData(
    const std::vector<GameAccountInfo>& infos) const {
    std::vector<std::shared_ptr<const UI::FriendList::SnsFriendListItemData>> items;
    for (const auto& info : infos)
        items.push_back(std::make_shared<UI::FriendList::SnsFriendListItemData>(
            info.name, info.id, info.aliasId, info.zorCodeId, info.profileIconId, info.lastLoginDate,
            info.connectTypes(), !HasAnyFriendState(info.id)));
    return items;
}

void FriendList::OnClickSnsFriendRequest(std::shared_ptr<const UI::FriendList::SnsFriendListItemData> item) {
    if (!m_InProcessing) OpenSnsFriendDetail(std::move(item));
}

void FriendList::OpenSnsFriendDetail(std::shared_ptr<const UI::FriendList::SnsFriendListItemData> item) {
    // Held from the click until the detail window or the dialog after a request closes, so a
    // second click cannot start another load.
    m_InProcessing = true;
    UI::Common::CommonUIOrganizer::instance().SetActiveLoading(true);
    const std::string gameId = item->gameId;
    m_SnsModel->LoadUserInfomation(
        gameId, Bind(this, [this, item, gameId](std::string name, std::shared_ptr<Texture> picture) {
            // The loading sign goes away before the detail window appears.
            UI::Common::CommonUIOrganizer::instance().SetActiveLoading(false);
            // Passed on twice: as the detail window's close callback and as the step after a
            // friend request. Either way out releases the flag.
            const auto closed = Bind(this, [this] { m_InProcessing = false; });
            m_UIFriendList->windowSnsFriendDetail()->Show(
                item, {.name = std::move(name), .iconTexture = std::move(picture), .connectTypes = item->connectTypes},
                Bind(this, [this, gameId, closed] { RequestFriend(gameId, closed); }), closed);
        }));
}

void FriendList::RequestFriend(const std::string& gameAccountId, Callback<> onFinish) {
    Api::SendFriendRequest::Request::Params params;
    params.set_requestaccountid(gameAccountId);
    Network::ApiSendFriendRequest::Create()->Request(params);
    // The request goes nowhere: it has failed, as the dialog says.
    ReportNoServer(std::move(onFinish));
}

void FriendList::OnClickBack() {
    // The exchange lets only the first press through, so the screen is left once.
    if (std::exchange(m_Decided, true)) return;
    GoBackWithBgmFade();
}

}  // namespace App::Sequence
