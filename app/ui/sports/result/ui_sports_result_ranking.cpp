/*
 * Builds the ranking rows, shows the world and friend rankings after a match, and runs the timed
 * warning. The controller's Setup fills the model first and then hands it to the view, which reads
 * it in OnSetup. DisplayRanking then starts the view's Display task, a chain of animations in
 * which each step waits on one shared flag. Clicks pass through enableControll, which the
 * controller's callbacks turn on and off as the task moves from phase to phase.
 */
#include "app/ui/sports/result/ui_sports_result_ranking.h"

#include "app/data/campaign/home_constants.h"
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/sports_data_utility.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/ui/common/icons/ui_common_icons.h"
#include "app/ui/common/notification_window.h"
#include "app/ui/common/ui_common_user_ranking_scroll.h"
#include "app/ui/common/ui_utilities.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "schema/master_data/account.pb.h"

namespace App::UI::Sports::Results {
namespace {

namespace Save = AppSaveDataUtility;
using Common::UICommonIconRankingModel;

constexpr int TEXT_LETTER_GUIDE_TITLE = 5800;
constexpr int TEXT_LETTER_GUIDE = 5801;

// An alias with no master data entry gives an empty title instead of a null access.
std::string TitleName(int aliasId) {
    const auto* title = MasterDataManager::instance().alias()[aliasId];
    return title ? GetText(title->aliasnametextid()) : std::string();
}

}  // namespace

REGISTER_UI(UISportsResultRanking);
REGISTER_UI(UISportsResultWarningGhostData);

// Keeps the order of the records and marks those whose account id matches the user's. With
// appendUser the result has at least one row: three records without the user give four rows, and
// an empty ranking gives one. Without it an empty ranking stays empty.
std::vector<UICommonIconRankingModel::RecordPtr> MakeRankingRows(const RankingData& ranking,
                                                                 const std::string& userAccountId, bool appendUser) {
    std::vector<UICommonIconRankingModel::RecordPtr> rows;
    bool holdsUser = false;
    for (const auto& record : ranking.records) {
        const bool isUser = record.accountInfo.accountId == userAccountId;
        holdsUser |= isUser;
        rows.push_back(
            std::make_shared<const RankingRecord>(RankingRecord{.isUser = isUser,
                                                                .name = record.accountInfo.name,
                                                                .title = TitleName(record.accountInfo.aliasId),
                                                                .ranking = record.ranking,
                                                                .score = record.score,
                                                                .zorCodeId = record.zorCodeId,
                                                                .profileIconId = record.accountInfo.profileIconId}));
    }
    // The extra row takes its place and score from userRecord, but name, title, country and icon
    // from the save data. It is the only row given userInfo, and it goes last whatever its rank.
    if (appendUser && !holdsUser) {
        const auto& own = ranking.userRecord;
        rows.push_back(std::make_shared<const RankingRecord>(
            RankingRecord{.isUser = true,
                          .name = Save::GetUserName(),
                          .title = TitleName(Save::GetAliasId()),
                          .ranking = own.rank,
                          .score = own.score,
                          .zorCodeId = Save::GetZorCountryId(),
                          .profileIconId = Save::GetProfileIconId(),
                          .userInfo = RankingRecord::UserInfo{own.percentFromTop}}));
    }
    return rows;
}

// The model

void UISportsResultRankingModel::Setup(std::shared_ptr<const RankingData> world,
                                       std::shared_ptr<const RankingData> friends, const StageWork& stage) {
    // A missing ranking becomes an empty one, so the code below and the view can dereference both
    // pointers without a check.
    worldRankingData = world ? std::move(world) : std::make_shared<const RankingData>();
    friendRankingData = friends ? std::move(friends) : std::make_shared<const RankingData>();
    stageWork = stage;
    stageName = StageAndQuestDataUtility::GetStageAndQuestName(stage.stageId, true);
    sportName = SportsDataUtility::GetSportsTextName(stage.sportsId, stage.extra);
    recordFormat = SportsDataUtility::GetSportsRankingRecordType(stage.sportsId, stage.extra);
    const std::string own = Ranking::PlayerRankingLoader::userAccountId();
    // Only the world list gets the user's own row added; the friend list shows the user only if
    // the loaded records do.
    worldRecords = MakeRankingRows(*worldRankingData, own, true);
    friendRecords = MakeRankingRows(*friendRankingData, own, false);
}

// The view

void UISportsResultRankingView::OnCreate() {
    m_TextStage->SetText("");
    m_TextSport->SetText("");
    m_CanvasGroupButtons->SetAlpha(0);
    m_CanvasGroupButtons->SetBlocksRaycasts(false);
    m_NodePictgram->SetActive(false);
    m_ButtonNextRanking->gameObject()->SetActive(false);
    SetVisibleButtonAgain(false);
}

void UISportsResultRankingView::OnEnable() {
    for (const Ref<Fwk::TweenGroup>& tween : m_ButtonTweens) {
        // Empty entries in the list are allowed and skipped.
        if (tween) tween->Stop();
    }
}

// Needs a model that has been through its own Setup, since stageWork and both ranking pointers are
// dereferenced here. Both lists borrow the one icon loader, which the view keeps owning.
void UISportsResultRankingView::OnSetup() {
    m_TextSport->SetText(m_Model->sportName);
    m_TextStage->SetText(m_Model->stageName);
    m_NodePictgram->SetActive(true);
    m_IconPictgram->SetSportsId(m_Model->stageWork->sportsId);
    m_WorldRankingSetting.Setup(m_Model->worldRankingData->userRecord.rank, m_Model->worldRecords,
                                m_Model->recordFormat, m_ProfileIconLoader.get());
    m_FriendRankingSetting.Setup(m_Model->friendRankingData->userRecord.rank, m_Model->friendRecords,
                                 m_Model->recordFormat, m_ProfileIconLoader.get());
    m_RankingButtonSetting.ChangeButton(RankingButtonSetting::ButtonType::ToWorldRanking);
}

void UISportsResultRankingView::RankingSetting::Setup(int ranking,
                                                      std::vector<UICommonIconRankingModel::RecordPtr> records,
                                                      RecordTypeAlias::Id scoreFormat,
                                                      Ref<Common::UICommonIconProfileController::ILoader> loader) {
    m_TextNoRankingData->SetText(Common::UIUtilities::NO_DATA);
    const bool any = !records.empty();
    m_NodeUserData->SetActive(any);
    m_NodeRecordList->SetActive(any);
    m_NodeNoData->SetActive(!any);
    m_NodeNoRecords->SetActive(!any);
    // The scroll is set up only when there are rows; with none, its node has just been hidden and
    // the "no data" nodes show instead.
    if (any) m_Scroll->Setup(std::move(records), scoreFormat, loader);
    // A rank of 0 means the player has no place: 0 shows the NO_DATA text, 12 shows "12". Unlike
    // the row's m_Rank, this number already counts from one.
    m_TextRanking->SetText(ranking == 0 ? std::string(Common::UIUtilities::NO_DATA) : std::to_string(ranking));
}

void UISportsResultRankingView::RankingButtonSetting::ChangeButton(ButtonType type) const {
    m_NodeButtonFriendRanking->SetActive(type == ButtonType::ToFriendRanking);
    m_NodeButtonWorldRanking->SetActive(type == ButtonType::ToWorldRanking);
}

// Plays one tween group forward to show its object or backward to hide it. Skip comes before the
// new onFinished is stored, so ending an earlier run cannot reach the new callback.
void UISportsResultRankingView::Begin(Ref<Fwk::TweenGroup> group, Callback<> onFinish, bool isBackward) {
    group->Skip(true);
    const Ref<GameObject> object = group->gameObject();
    group->onFinished = Unowned([object, isBackward, onFinish] {
        // A hidden object is switched off only after its animation has played out, and the check
        // covers an object destroyed in the meantime. onFinish runs in either case.
        if (isBackward && object) object->SetActive(false);
        onFinish();
    });
    group->SetAnimationDirection(isBackward ? Fwk::TweenGroup::Direction::Backward
                                            : Fwk::TweenGroup::Direction::Forward);
    object->SetActive(true);
    group->Begin();
}

// Clears the flag before the animation starts, so even a callback that fires at once is seen by
// the next wait. All steps share this flag, so they must run one after another: a late callback
// from an earlier step would end the wait of a newer one.
Callback<> UISportsResultRankingView::Step() {
    m_IsStepDone = false;
    return Bind(this, [this] { m_IsStepDone = true; });
}

Task UISportsResultRankingView::Display(Callback<> onBegin, Callback<> onEnd, Callback<> onFinish) {
    ShowWorldRanking(Step());
    co_await Until([this] { return m_IsStepDone; });
    onBegin();
    SetVisibleButtonAgain(true);

    // Reset before the button appears, so that a press from an earlier run does not end the wait
    // below.
    m_IsNextPressed = false;
    m_OnNextPressed = onEnd;
    m_ButtonNextRanking->gameObject()->SetActive(true);
    m_NodeEffectNext->SetActive(true);
    // Ends when OnClickNextRanking accepts a press, which needs enableControll. The onBegin
    // callback has to have turned it on, or the task stays here.
    co_await Until([this] { return m_IsNextPressed; });

    HideWorldRanking(Step());
    co_await Until([this] { return m_IsStepDone; });
    // Keeps the kind in step with the list now coming in, because OnClickChangeRanking decides
    // from it which ranking to leave.
    m_DisplayKind = DisplayKind::FriendRanking;
    ShowFriendRanking(Step());
    co_await Until([this] { return m_IsStepDone; });
    m_RankingButtonSetting.ChangeButton(RankingButtonSetting::ButtonType::ToWorldRanking);
    SetVisibleButtonAgain(true);
    ShowButtons(Step());
    co_await Until([this] { return m_IsStepDone; });

    // The guide appears only while the saved id is 1, and 2 is stored once the window has closed,
    // so later runs skip it. onFinish waits for this too, which keeps clicks off while the window
    // is open.
    if (Save::GetEventGuideId(EventGuideId::ChallengeLetterExplain) == 1) {
        NotificationWindow::Show({.titleMessage = GetText(TEXT_LETTER_GUIDE_TITLE),
                                  .mainMessage = GetText(TEXT_LETTER_GUIDE),
                                  .onClosed = Step()});
        co_await Until([this] { return m_IsStepDone; });
        Save::SetEventGuideId(EventGuideId::ChallengeLetterExplain, 2);
    }
    onFinish();
}

void UISportsResultRankingView::OnClickNextRanking() {
    // The second test makes repeated presses harmless: one press per run of Display gets through.
    if (!enableControll || m_IsNextPressed) return;
    PlaySound(UISound::Decide);
    SetVisibleButtonAgain(false);
    // Runs the onEnd callback given to Display, by which the controller turns clicks off, before
    // the flag below lets the task go on to the hiding animation.
    m_OnNextPressed();
    m_ButtonNextRanking->gameObject()->SetActive(false);
    m_NodeEffectNext->SetActive(false);
    m_IsNextPressed = true;
}

// The buttons take no input while they animate in; raycasts are let through at the end, just
// before onFinish runs.
void UISportsResultRankingView::ShowButtons(Callback<> onFinish) {
    m_CanvasGroupButtons->SetBlocksRaycasts(false);
    const Ref<CanvasGroup> group = m_CanvasGroupButtons;
    Begin(m_TweenButtons, Unowned([group, onFinish] {
              if (group) group->SetBlocksRaycasts(true);
              onFinish();
          }),
          false);
}

// Changes only alpha and raycasts and leaves the object active. It is separate from
// SetActiveButtonAgain, so the button can be used only when both allow it.
void UISportsResultRankingView::SetVisibleButtonAgain(bool visible) {
    m_CanvasGroupAgainButton->SetBlocksRaycasts(visible);
    m_CanvasGroupAgainButton->SetAlpha(visible ? 1.0f : 0.0f);
}

void UISportsResultRankingView::SetActiveButtonAgain(bool active) {
    m_ButtonAgain->gameObject()->SetActive(active);
}

void UISportsResultRankingView::SetInteractableButtonSendingChallengeLetter(bool interactable) {
    m_ButtonSendChallengeLetter->SetInteractable(interactable);
}

void UISportsResultRankingView::OnClickChangeRanking() {
    using ButtonType = RankingButtonSetting::ButtonType;
    if (!enableControll) return;
    PlaySound(UISound::Decide);
    if (m_DisplayKind == DisplayKind::FriendRanking) {
        m_DisplayKind = DisplayKind::WorldRanking;
        // The two animations run side by side here, whereas Display waits for one to end before it
        // starts the other.
        HideFriendRanking({});
        ShowWorldRanking({});
        m_RankingButtonSetting.ChangeButton(ButtonType::ToFriendRanking);
    } else {
        m_DisplayKind = DisplayKind::FriendRanking;
        HideWorldRanking({});
        ShowFriendRanking({});
        m_RankingButtonSetting.ChangeButton(ButtonType::ToWorldRanking);
    }
}

void UISportsResultRankingView::Click(const Callback<>& action) {
    if (!enableControll) return;
    PlaySound(UISound::Decide);
    action();
}

// The controller

Fwk::ResourceHandlePtr UISportsResultRankingController::Create(
    int layerNo, Callback<Ref<UISportsResultRankingController>> onFinish) {
    return UIOrganizer::CreateUI<UISportsResultRankingController>(PATH, std::move(onFinish), layerNo);
}

// Destroys the object before releasing the handle it was created with. Both arguments are
// references, so the caller's controller is nulled and a second call skips the destruction.
void UISportsResultRankingController::Destory(Ref<UISportsResultRankingController>& controller,
                                              Fwk::ResourceHandlePtr& handle) {
    if (controller) Destroy(controller->gameObject());
    controller = nullptr;
    UIOrganizer::ReleaseUI(handle);
}

void UISportsResultRankingController::Setup(std::shared_ptr<const RankingData> world,
                                            std::shared_ptr<const RankingData> friends, const StageWork& stageWork) {
    m_Model = GetComponent<UISportsResultRankingModel>();
    m_View = GetComponent<UISportsResultRankingView>();
    // The order matters: the view reads the rows, names and stage from the model, so the model has
    // to be filled before the view gets it.
    m_Model->Setup(std::move(world), std::move(friends), stageWork);
    m_View->Setup(m_Model);
    // The view is bound to the controller's own methods, which look up the public callbacks at the
    // time of the click. An owner may therefore set or replace those callbacks after Setup.
    m_View->onClickReturn = Bind(this, &UISportsResultRankingController::OnClickReturn);
    m_View->onClickSendChallenge = Bind(this, &UISportsResultRankingController::OnClickSendChallenge);
    m_View->onClickAgain = Bind(this, &UISportsResultRankingController::OnClickAgain);
    m_View->enableControll = false;
}

// Clicks are off while the world ranking comes in, on while the task waits for the next-ranking
// button, off again from that press until the friend ranking, buttons and guide are done, and on
// from then.
void UISportsResultRankingController::DisplayRanking(Callback<> onBeginShowNextButtons, Callback<> onEndShowNextButtons,
                                                     Callback<> onFinish) {
    const Ref<UISportsResultRankingView> view = m_View;
    view->enableControll = false;
    view->StartTask(view->Display(Unowned([view, onBeginShowNextButtons] {
                                      view->enableControll = true;
                                      onBeginShowNextButtons();
                                  }),
                                  Unowned([view, onEndShowNextButtons] {
                                      view->enableControll = false;
                                      onEndShowNextButtons();
                                  }),
                                  Unowned([view, onFinish] {
                                      view->enableControll = true;
                                      onFinish();
                                  })));
}

// The warning

void UISportsResultWarningGhostDataController::Show(Callback<> onClosed) {
    // The wait starts from the callback of Open, so the time spent opening does not shorten the
    // display time.
    Open(Bind(this, [this, onClosed] { StartTask(ShowFor(onClosed)); }));
}

Task UISportsResultWarningGhostDataController::ShowFor(Callback<> onClosed) {
    co_await Seconds(m_DisplayTime);
    Close(onClosed);
}

}  // namespace App::UI::Sports::Results
