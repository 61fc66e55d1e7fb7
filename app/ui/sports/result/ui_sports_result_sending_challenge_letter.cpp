/*
 * Fills and drives the window in which a player picks one receiver for a challenge letter, then
 * shows what the sending earned. The controller's Setup puts the lists and the play into the
 * model, and the view builds a random tab and a friend tab from it. A tapped row goes through its
 * list to OnSelect, which stores the choice in the view, and the rows read that choice back on
 * their own updates. A click on send or cancel is only passed outward through callbacks.
 * OpenSendingResult later fills and opens the panel that the view holds.
 */
#include "app/ui/sports/result/ui_sports_result_sending_challenge_letter.h"

#include "app/data/character_data_utility.h"
#include "app/data/master_data_manager.h"
#include "app/data/sports/sports_record.h"
#include "app/data/sports_data_utility.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/ui/common/icons/ui_common_icons.h"
#include "app/ui/common/ui_common_scroll_view.h"
#include "app/ui/common/ui_utilities.h"
#include "engine/canvas/button.h"
#include "schema/master_data/account.pb.h"
#include "schema/master_data/locale.pb.h"

namespace App::UI::Sports::Results {
namespace {

namespace Utilities = Common::UIUtilities;

// The first text follows both TP totals, and the second follows the difference between them.
constexpr int TEXT_TP = 917120;
constexpr int TEXT_TP_GAIN = 917121;

}  // namespace

REGISTER(UISportsResultSendingChallengeLetterItem);
REGISTER_UI(UISportsResultSendingChallengeLetter);
REGISTER_UI(UISportsResultSendingChallengeLetterResult);

// A list item

void UISportsResultSendingChallengeLetterItem::Setup(const ChallengeLetterUser& user, const IWork* work,
                                                     Ref<Common::UICommonIconProfileController::ILoader> loader) {
    // OnUpdate writes the check mark only on a change, so the first Setup must bring the node in
    // line with m_IsSelected once. On later calls they already agree, and a row given another user
    // is corrected by its next OnUpdate.
    if (!std::exchange(m_IsInitialized, true)) m_NodeCheckMark->SetActive(m_IsSelected);
    m_Work = work;
    m_User = user;
    m_TextUserName->SetText(user.userName);
    const MasterDataManager& master = MasterDataManager::instance();
    const auto* title = master.alias()[user.aliasId];
    // Rows are filled again for other users, so a missing title hides the label instead of leaving
    // the previous user's text on show.
    m_TextTitle->gameObject()->SetActive(title != nullptr);
    if (title) m_TextTitle->SetText(GetText(title->aliasnametextid()));
    const auto* country = master.zorCode()[user.zorCodeId];
    // An unknown country blanks the code and hides the flag, for the same reason.
    m_TextZor->SetText(country ? country->code() : std::string());
    m_NationalFlag->gameObject()->SetActive(country != nullptr);
    if (country) m_NationalFlag->SetZorCode(user.zorCodeId);
    m_TextLastPlayDate->SetText(Utilities::TimeToString(user.lastPlayDate));
    m_ProfileIcon->Setup(user.profileIconId, loader);
}

void UISportsResultSendingChallengeLetterItem::OnUpdate() {
    // The row asks for the choice instead of being told, so a new choice needs no walk over the
    // rows. Without a window it counts as not chosen.
    const bool selected = m_Work && m_Work->IsSelected(m_User);
    if (selected == m_IsSelected) return;
    m_IsSelected = selected;
    m_NodeCheckMark->SetActive(selected);
}

// The result of a send

void UISportsResultSendingChallengeLetterResultController::Setup(int prevTp, int currentTp, int sentLetters,
                                                                 int maxSendableLetters, Callback<> onClosed) {
    // Arms the close button again, since the same panel can be set up for a further letter.
    m_Decided = false;
    m_OnClosed = std::move(onClosed);
    const std::string tp = GetText(TEXT_TP);
    m_TextPrevTp->SetText(Utilities::TpToString(prevTp) + tp);
    m_TextCurrentTp->SetText(Utilities::TpToString(currentTp) + tp);
    // The gain is worked out here and not passed in: going from 1200 to 1350 gives 150.
    m_TextAcquisitionTp->SetText(Utilities::TpToString(currentTp - prevTp) + GetText(TEXT_TP_GAIN));
    m_TextSentLetters->SetText(std::to_string(sentLetters));
    m_TextMaxSendableLetters->SetText(std::to_string(maxSendableLetters));
}

void UISportsResultSendingChallengeLetterResultController::OnClickClose() {
    // The first click finds false and goes on. Later ones return before the sound, so the callback
    // is handed to Close once for each Setup.
    if (std::exchange(m_Decided, true)) return;
    PlaySound(UISound::Decide);
    Close(m_OnClosed);
}

// The model

void UISportsResultSendingChallengeLetterModel::Setup(std::vector<ChallengeLetterUser> friends,
                                                      std::vector<ChallengeLetterUser> randoms, const StageWork& stage,
                                                      int characterId, int userPoint) {
    friendUsers = std::move(friends);
    randomUsers = std::move(randoms);
    stageWork = stage;
    userCharacterId = characterId;
    stageName = StageAndQuestDataUtility::GetStageAndQuestName(stage.stageId, true);
    sportName = SportsDataUtility::GetSportsTextName(stage.sportsId, stage.extra);
    // The sport and its extra value select the record type, which decides how the bare number of
    // points is written.
    strPoint = SportsRecord::GetRecordString(SportsDataUtility::GetSportsRankingRecordType(stage.sportsId, stage.extra),
                                             userPoint);
}

// The view

void UISportsResultSendingChallengeLetterView::OnEnable() {
    for (const Ref<Fwk::TweenGroup>& tween : m_ButtonTweens) {
        // Entries of the list may be null, so each is tested before it is stopped.
        if (tween) tween->Stop();
    }
}

void UISportsResultSendingChallengeLetterView::OnSetup() {
    m_TextSport->SetText(m_Model->sportName);
    m_TextStage->SetText(m_Model->stageName);
    // The result panel stays hidden until OpenSendingResult activates it.
    m_SendingResult->SetActive(false);
    const auto select = Bind(this, &UISportsResultSendingChallengeLetterView::OnSelect);
    // The loop runs over pointers because the handlers below keep them: they must reach the view's
    // own two settings, not copies. The pointers hold as long as the view does.
    for (UserListSetting* list : {&m_RandomUserListSetting, &m_FriendUserListSetting}) {
        list->m_ScrollView->onInitializeItem = Bind(
            this, [list](Ref<RectTransform> item, int, int realIndex) { list->OnInitializeItem(item, realIndex); });
        list->m_ScrollView->ReportRowTaps(Bind(this, [list](Ref<GameObject> row) { list->OnTap(row); }));
    }
    // The handlers above are attached before this call gives the scroll view its row count. Each
    // list gets its own copy of the users, while the view itself serves both as the rows' IWork.
    m_RandomUserListSetting.Setup(m_Model->randomUsers, this, m_ProfileIconLoader.get(), select);
    m_FriendUserListSetting.Setup(m_Model->friendUsers, this, m_ProfileIconLoader.get(), select);
    // The random tab opens first, in line with the first random user being chosen below.
    m_RandomUserListSetting.SetActive(true);
    m_FriendUserListSetting.SetActive(false);

    const auto character = CharacterAlias::Id(m_Model->userCharacterId);
    // For an id without master data, the icon and the name are left as they were.
    if (MasterDataManager::instance().character()[m_Model->userCharacterId]) {
        m_UserSetting.m_Icon->SetCharacterId(character, Common::IconChrType::Normal);
        m_UserSetting.m_TextCharacterName->SetText(CharacterDataUtility::GetJapanName(character));
    }
    m_UserSetting.m_TextScore->SetText(m_Model->strPoint);
    m_CurrentUser.reset();
    // Written directly and not through OnSelect, so opening the window plays no sound. With no
    // random users nobody is chosen, even if there are friends, and the send button stays off
    // until a row is tapped.
    if (!m_Model->randomUsers.empty()) m_CurrentUser = m_Model->randomUsers.front();
    m_NodeNoFriendUsers->SetActive(m_Model->friendUsers.empty());
    m_NodeNoRandomUsers->SetActive(m_Model->randomUsers.empty());
    // Must follow the choice above, because the button's state depends on it.
    UpdateSendButton();
}

void UISportsResultSendingChallengeLetterView::UserListSetting::Setup(
    std::vector<ChallengeLetterUser> users, const UISportsResultSendingChallengeLetterItem::IWork* work,
    Ref<Common::UICommonIconProfileController::ILoader> loader, Callback<const ChallengeLetterUser&> onSelect) {
    m_Users = std::move(users);
    m_Work = work;
    m_ProfileIconLoader = loader;
    onSelectUser = std::move(onSelect);
    // Comes last: rows are filled from m_Users, m_Work and the loader, so these must be in place
    // before the scroll view learns the count.
    m_ScrollView->Setup(static_cast<int>(m_Users.size()), true);
}

void UISportsResultSendingChallengeLetterView::UserListSetting::SetActive(bool active) const {
    // The state of this node is also what the tab clicks test to see which list is open.
    m_NodeScroll->SetActive(active);
    m_ImageTabBG->SetColor(active ? m_ActiveTabColor : m_DeactiveTabColor);
    // As the last sibling, the open tab is drawn over the other one on a canvas that draws in
    // sibling order.
    if (active) m_NodeTab->transform()->SetAsLastSibling();
}

void UISportsResultSendingChallengeLetterView::UserListSetting::OnInitializeItem(Ref<RectTransform> item,
                                                                                 int realIndex) const {
    // With three users, indices 0 to 2 are shown, while -1 or 3 hides the row. The signed size
    // keeps the comparison with a negative index correct.
    const bool shown = realIndex >= 0 && realIndex < std::ssize(m_Users);
    item->gameObject()->SetActive(shown);
    if (shown) {
        item->GetComponent<UISportsResultSendingChallengeLetterItem>()->Setup(m_Users[realIndex], m_Work,
                                                                              m_ProfileIconLoader);
    }
}

void UISportsResultSendingChallengeLetterView::UserListSetting::OnTap(Ref<GameObject> row) const {
    // A row without the item component is ignored. The user comes from the row's own copy, so no
    // index has to be mapped back to the list.
    if (const auto item = row->GetComponent<UISportsResultSendingChallengeLetterItem>()) onSelectUser(item->user());
}

void UISportsResultSendingChallengeLetterView::OnSelect(const ChallengeLetterUser& user) {
    // Tapping the chosen user again changes nothing and is silent, so a tap can replace the choice
    // but not clear it. An empty choice equals no user, so the first tap gets through.
    if (m_CurrentUser == user) return;
    PlaySound(UISound::Decide);
    m_CurrentUser = user;
    UpdateSendButton();
}

void UISportsResultSendingChallengeLetterView::SetEnableSending(bool enable) {
    m_EnableSending = enable;
    UpdateSendButton();
}

void UISportsResultSendingChallengeLetterView::UpdateSendButton() {
    // Both conditions are looked at again whenever either changes, so choosing and enabling may
    // come in any order.
    m_ButtonSendingChallengeLetter->SetInteractable(m_CurrentUser.has_value() && m_EnableSending);
}

void UISportsResultSendingChallengeLetterView::OnClickCancel() {
    // The window does not close itself here; that is left to whoever receives the callback.
    PlaySound(UISound::Decide);
    onClickCancel();
}

void UISportsResultSendingChallengeLetterView::OnClickSendChallenge() {
    PlaySound(UISound::Decide);
    onClickSendChallenge();
}

void UISportsResultSendingChallengeLetterView::OnClickRandomTab() {
    // The tab that is already open ignores the click. Changing tabs leaves m_CurrentUser alone, so
    // a receiver chosen in one list stays chosen while the other is shown.
    if (m_RandomUserListSetting.m_NodeScroll->activeSelf()) return;
    PlaySound(UISound::Decide);
    m_RandomUserListSetting.SetActive(true);
    m_FriendUserListSetting.SetActive(false);
}

void UISportsResultSendingChallengeLetterView::OnClickFriendTab() {
    if (m_FriendUserListSetting.m_NodeScroll->activeSelf()) return;
    PlaySound(UISound::Decide);
    m_FriendUserListSetting.SetActive(true);
    m_RandomUserListSetting.SetActive(false);
}

// The controller

Fwk::ResourceHandlePtr UISportsResultSendingChallengeLetterController::Create(
    int layerNo, Callback<Ref<UISportsResultSendingChallengeLetterController>> onFinish) {
    // The controller arrives through onFinish, and its Setup still has to be called. The returned
    // handle is what Destory later releases.
    return UIOrganizer::CreateUI<UISportsResultSendingChallengeLetterController>(PATH, std::move(onFinish), layerNo);
}

void UISportsResultSendingChallengeLetterController::Destory(
    Ref<UISportsResultSendingChallengeLetterController>& controller, Fwk::ResourceHandlePtr& handle) {
    // The object is destroyed before the handle of its resource is released. The controller may be
    // null, in which case the handle is still released.
    if (controller) Destroy(controller->gameObject());
    controller = nullptr;
    UIOrganizer::ReleaseUI(handle);
}

void UISportsResultSendingChallengeLetterController::Setup(std::vector<ChallengeLetterUser> friendUsers,
                                                           std::vector<ChallengeLetterUser> randomUsers,
                                                           const StageWork& stageWork, int userCharacterId,
                                                           int userPoint) {
    m_Model = GetComponent<UISportsResultSendingChallengeLetterModel>();
    m_View = GetComponent<UISportsResultSendingChallengeLetterView>();
    // The model must be filled before the view is set up, since the view reads its texts and lists
    // from it.
    m_Model->Setup(std::move(friendUsers), std::move(randomUsers), stageWork, userCharacterId, userPoint);
    m_View->Setup(m_Model);
    m_View->onClickCancel = Bind(this, &UISportsResultSendingChallengeLetterController::OnClickCancel);
    m_View->onClickSendChallenge = Bind(this, &UISportsResultSendingChallengeLetterController::OnClickSendChallenge);
}

void UISportsResultSendingChallengeLetterController::OpenSendingResult(int prevTp, int currentTp, int sentLetters,
                                                                       int maxSendableLetters, Callback<> onClosed) {
    const Ref<UISportsResultSendingChallengeLetterResultController> result = m_View->sendingResult();
    // The texts are filled and the panel activated before it opens, so it does not appear with the
    // values of an earlier letter.
    result->Setup(prevTp, currentTp, sentLetters, maxSendableLetters, std::move(onClosed));
    result->SetActive(true);
    result->Open();
}

}  // namespace App::UI::Sports::Results
