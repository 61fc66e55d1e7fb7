/*
 * Runs the pause menu and the two windows it leads to. Each button closes the menu first and
 * leaves its real work to the close callback: resuming ends there, restart and retire go on to one
 * shared confirmation window, and the rules open in their own window, which brings the menu back
 * when it closes. Create has to finish before those two windows can be used, and the owner has to
 * set the exit callbacks before the menu is opened.
 */
#include "app/ui/sports/parts/pause_window.h"

#include "app/data/master_data_manager.h"
#include "app/data/sports_data_utility.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/ui/common/icons/ui_common_icons.h"
#include "app/ui/common/windows/ui_window_confirmation.h"
#include "app/ui/common/windows/ui_window_how_to_play.h"
#include "engine/canvas/button.h"
#include "schema/master_data/sports.pb.h"

namespace App::UI::Sports::Parts {
namespace {

constexpr int SUB_WINDOW_LAYER = 52;

constexpr int TEXT_RESTART_TITLE = 3610;
constexpr int TEXT_RESTART_MESSAGE = 3611;
constexpr int TEXT_RETIRE_TITLE = 2170;
constexpr int TEXT_RETIRE_MESSAGE = 2171;
constexpr int TEXT_RETIRE_CHAIN_MESSAGE = 2172;
constexpr int TEXT_RETIRE_LETTER_MESSAGE = 4250;

}  // namespace

REGISTER_UI(UISportsWindowPause);

void UISportsWindowPauseView::OnSetup() {
    // Labels and texts share the index of PauseWindowTextType: WorldRecord is 3, so it copies text
    // 3 of the model to label 3.
    m_Model->onChangeText = Bind(
        this, [this](PauseWindowTextType type) { m_Text.at(ToInt(type))->SetText(m_Model->text.at(ToInt(type))); });
}

void UISportsWindowPauseController::OnCreate() {
    UIController::OnCreate();
    // The rank icon is a field of the controller, so its redraw is hooked here and not in the
    // view's OnSetup.
    m_Model->onChangeRank = Bind(this, [this] { m_IconRank->SetRank(m_Model->rank()); });
}

void UISportsWindowPauseController::OnDestroy() {
    UIController::OnDestroy();
    UIOrganizer::ReleaseUI(m_ConfirmationHandle);
    UIOrganizer::ReleaseUI(m_HowToPlayHandle);
}

Task UISportsWindowPauseController::Create() {
    co_await CreateHiddenGlobalWindow(m_WindowConfirmation, m_ConfirmationHandle, SUB_WINDOW_LAYER);
    co_await CreateHiddenGlobalWindow(m_WindowHowToPlay, m_HowToPlayHandle, SUB_WINDOW_LAYER);
}

void UISportsWindowPauseController::Open(Callback<> onOpened) {
    // Both flags are left over from the last close. If m_IsClosing stayed set, every button of the
    // reopened menu would refuse its click, and a stale m_Resumed would give a later close the
    // resume tweens.
    m_Resumed = false;
    m_IsClosing = false;
    UIController::Open(std::move(onOpened));
}

void UISportsWindowPauseController::Close(Callback<> onClosed) {
    // Stays set after the close has ended, until the next Open.
    m_IsClosing = true;
    UIController::Close(std::move(onClosed));
}

bool UISportsWindowPauseController::IsActive() const {
    // The two references are empty until Create has stored them, hence the null tests.
    return isActive() || (m_WindowConfirmation && m_WindowConfirmation->isActive()) ||
           (m_WindowHowToPlay && m_WindowHowToPlay->isActive());
}

void UISportsWindowPauseController::SetText(PauseWindowTextType type, const std::string& text) {
    // exchange stores the new text and hands back the old one, so the callback already finds the
    // new text in the model. An equal text redraws nothing.
    if (std::exchange(m_Model->text.at(ToInt(type)), text) != text) m_Model->onChangeText(type);
}

void UISportsWindowPauseController::SetIconPictgram(int sportsId) {
    m_IconPictgram->SetSportsId(sportsId);
}

void UISportsWindowPauseController::OnClickButtonClose() {
    if (m_IsClosing || !AcceptClick(UISound::WindowClose)) return;
    // Set before Close, because GetCloseCustomTweenProperties chooses the resume tweens by it.
    m_Resumed = true;
    Close(onClickButtonActionClose);
}

void UISportsWindowPauseController::OnClickButtonRetire() {
    CloseAndConfirm(TEXT_RETIRE_TITLE, RetireMessageId(), onClickButtonRetireConfirmationYes);
}

void UISportsWindowPauseController::OnClickButtonBeginning() {
    CloseAndConfirm(TEXT_RESTART_TITLE, TEXT_RESTART_MESSAGE, onClickButtonBeginningConfirmationYes);
}

void UISportsWindowPauseController::OnClickButtonHowToPlay() {
    if (!m_IsClosing && AcceptClick(UISound::WindowOpen))
        Close(Bind(this, &UISportsWindowPauseController::OpenHowToPlay));
}

int UISportsWindowPauseController::RetireMessageId() const {
    using namespace StageAndQuestDataUtility;
    // A ghost match is tested first: on a consecutive-battle stage it still gets message 4250, not
    // 2172. IsConsecutiveBattle is asked only about a stage that exists.
    if (m_Model->isGhost) return TEXT_RETIRE_LETTER_MESSAGE;
    const bool isChain = IsExistStageAndQuestId(m_Model->stageId) && IsConsecutiveBattle(m_Model->stageId);
    return isChain ? TEXT_RETIRE_CHAIN_MESSAGE : TEXT_RETIRE_MESSAGE;
}

void UISportsWindowPauseController::CloseAndConfirm(int titleId, int messageId, Callback<> onYes) {
    if (!m_IsClosing && AcceptClick(UISound::WindowOpen))
        Close(Bind(this, [=, this] { OpenConfirmation(titleId, messageId, onYes); }));
}

void UISportsWindowPauseController::OpenConfirmation(int titleId, int messageId, Callback<> onYes) {
    // Restart and retire share this window, so the layout, the texts and both answers are replaced
    // at each opening. Otherwise a Yes could run the action of the previous question.
    m_WindowConfirmation->SetLayoutType(Common::UIWindowConfirmationView::LayoutType::WithMessage);
    m_WindowConfirmation->SetTextInWithMessageLayout(GetText(titleId), GetText(messageId));
    m_WindowConfirmation->onClickButtonNo =
        Bind(this, [this] { m_WindowConfirmation->Close(onClickButtonConfirmationNo); });
    m_WindowConfirmation->onClickButtonYes = Bind(this, [this, onYes] { m_WindowConfirmation->Close(onYes); });
    m_WindowConfirmation->Open();
}

void UISportsWindowPauseController::OpenHowToPlay() {
    const auto& sport = MasterDataManager::instance().sports().GetRecord(m_Model->sportsId);
    // Reopens the menu directly rather than through the pause button, so onOpenWindow is not
    // raised on the way back.
    m_WindowHowToPlay->onClosed = Bind(this, [this] { Open(); });
    m_WindowHowToPlay->SetSportsId(m_Model->sportsId);
    m_WindowHowToPlay->SetTextSportsTitle(
        SportsDataUtility::GetSportsTextName(SportsAlias::Id(m_Model->sportsId), m_Model->isExtra));
    m_WindowHowToPlay->SetTextDescription(
        GetText(m_Model->isExtra ? sport.rulenametextid2() : sport.rulenametextid1()));
    m_WindowHowToPlay->Open();
}

}  // namespace App::UI::Sports::Parts
