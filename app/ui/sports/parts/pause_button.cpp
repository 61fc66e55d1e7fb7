/*
 * Turns a tap on the pause button, or a pause of the application, into an open pause menu. Both
 * paths copy the match from the button's model and the exit callbacks into the window, then open
 * it. Create has to have stored the window first, and until then both paths return without opening
 * anything. The window is kept from match to match, so whatever it shows from here is written
 * again on each of these two paths.
 */
#include "app/ui/sports/parts/pause_button.h"

#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/sports/sports_record.h"
#include "app/data/sports_data_utility.h"
#include "app/data/stage_and_quest_data_utility.h"

namespace App::UI::Sports::Parts {
namespace {

constexpr int WINDOW_LAYER = 51;
constexpr int RANK_CLEARED_WITH_TOKENS = 4;

}  // namespace

REGISTER_UI(UISportsButtonPause);

Task UISportsButtonPauseController::Create(Callback<> onFinish) {
    // The handle marks the window as made, so a later call creates nothing and goes on to
    // onFinish.
    if (!m_WindowHandle) {
        co_await CreateHiddenGlobalWindow(m_WindowController, m_WindowHandle, WINDOW_LAYER);
        co_await m_WindowController->Create();
    }
    onFinish();
}

void UISportsButtonPauseController::OnDestroy() {
    UIController::OnDestroy();
    UIOrganizer::ReleaseUI(m_WindowHandle);
}

void UISportsButtonPauseController::OnClickButtonPause() {
    // The button lives from start-up, and takes the back key for a moment before its window has been made.
    if (!m_WindowController || !AcceptClick(UISound::WindowOpen)) return;
    onClickButtonActionPause();
    SetParamPauseWindow();
    OpenWindow();
}

bool UISportsButtonPauseController::CheckApplicationPause() {
    if (!m_WindowController) return false;
    // IsActive also covers the confirmation and the rules, so the menu is not opened on top of
    // either.
    if (m_WindowController->IsActive()) return true;
    m_WindowController->Stop();
    SetParamPauseWindow();
    OpenWindow();
    return true;
}

void UISportsButtonPauseController::SetParamPauseWindow() {
    UISportsWindowPauseController& window = *m_WindowController;
    window.onClickButtonActionClose = onClickButtonActionClose;
    window.onClickButtonBeginningConfirmationYes = onClickButtonBeginningConfirmationYes;
    window.onClickButtonRetireConfirmationYes = onClickButtonRetireConfirmationYes;
    // A No reopens the menu through this class, so onOpenWindow is raised again. The parameters
    // are not copied a second time.
    window.onClickButtonConfirmationNo = Bind(this, &UISportsButtonPauseController::OpenWindow);

    window.SetSportsId(m_Model->sportsId);
    window.SetIsExtra(m_Model->isExtra);
    window.SetGhost(m_Model->isGhost);
    window.SetStageId(m_Model->stageId);
    window.SetIconPictgram(m_Model->sportsId);
    ShowStage();
}

void UISportsButtonPauseController::ShowStage() {
    using enum PauseWindowTextType;
    const auto sportsId = SportsAlias::Id(m_Model->sportsId);
    const RecordTypeAlias::Id format = SportsDataUtility::GetSportsRecordType(sportsId, m_Model->isExtra);
    const int stageId = m_Model->stageId;
    // A match booted for a test or from a debug menu may have no stage.
    const bool hasStage = StageAndQuestDataUtility::IsExistStageAndQuestId(stageId);
    // Without a stage there is no saved record to look up. The best is then RecordInvalid, the
    // stage name is empty and the rank falls back to the medal.
    const int best = hasStage ? AppSaveDataUtility::GetRecord(stageId) : SportsRecord::RecordInvalid;

    UISportsWindowPauseController& window = *m_WindowController;
    window.SetText(StageName, hasStage ? StageAndQuestDataUtility::GetStageAndQuestName(stageId, true) : "");
    window.SetText(SportsName, SportsDataUtility::GetSportsTextName(sportsId, m_Model->isExtra));
    window.SetText(WorldRecord, SportsRecord::GetRecordString(format, SportsRecord::RecordInvalid));
    window.SetText(PersonalBest, SportsRecord::GetRecordString(format, best));
    // Clearing with tokens outranks the medal: with medalId 2, a token-cleared stage shows rank 4
    // and any other shows 2.
    window.SetRank(hasStage && AppSaveDataUtility::IsTokenClearedStage(stageId) ? RANK_CLEARED_WITH_TOKENS
                                                                                : m_Model->medalId);
}

void UISportsButtonPauseController::OpenWindow() {
    onOpenWindow();
    m_WindowController->Open();
}

}  // namespace App::UI::Sports::Parts
