/*
 * Builds the campaign map screen, keeps it running and takes it down again. OnCreate blocks clicks
 * and registers the states; Setup then repairs the saved position, loads the map and after it the
 * windows, and ends by dispatching into the state Initialize. From there the state machine drives
 * the screen each tick, and timed steps go through Perform, which ties them to the state that
 * began them. OnDestroy releases the elements and puts back the click and multi-touch settings
 * that OnCreate changed.
 */
#include "app/sequence/home/home_sequence.h"

#include "app/data/stage_and_quest_data_utility.h"
#include "app/general/app_fade.h"
#include "app/general/notification/notification_organizer.h"
#include "app/sequence/home/clear_event.h"
#include "app/sequence/home/map_debug_menu.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sound/sound_voice.h"
#include "app/ui/common/common_ui_organizer.h"
#include "app/ui/common/ui_common_footer.h"
#include "app/ui/common/ui_common_tips.h"
#include "engine/platform/input.h"
#include "framework/sequence/sequence_manager.h"

namespace App::Home {

REGISTER(HomeSequence);

void HomeSequence::OnCreate() {
    auto& common = CommonUIOrganizer::instance();
    common.SetActiveLoading(true);
    if (Fwk::SequenceManager::instance().GetOldSequenceName() != "Comic") common.tips()->SetActive(true);
    SetClicksEnabled(false);
    Input::SetMultiTouchEnabled(true);

    // The parameters must exist before the object manager receives the work data, and before
    // tuning() reads them for the default scale below.
    m_Parameter = gameObject()->AddComponent<HomeParameter>();
    m_HomeWork.SetParameter(m_Parameter);
    m_HomeWork.SetObjectParameter(gameObject()->AddComponent<HomeObjectParameter>());
    m_ObjectManager.Initialize(m_HomeWork);

    // The height also sets the smallest zoom: on a canvas 1704 units high, GetMinScale gives 1704
    // / 1136 = 1.5 times MapScaleMin.
    const Vec2 canvas =
        UIRoot::instance().GetRoot(UIRoot::RootLayer::BackGround)->GetComponent<RectTransform>()->size();
    m_CanvasWidth = canvas.x;
    m_CanvasHeight = canvas.y;
    m_DefaultScale = m_CurrentMapScale = tuning().DefaultMapScale;

    ADD_STATES(m_State, (Initialize, Update), (Input, Update, Exit), (ChangeNowSymbol, Enter, Exit),
               (ChangeNowArea, Enter), (UnlockTpStage, Update));
    ADD_STATES(m_State, (ClearStageAndQuestBefore, Enter), (ClearStageAndQuestMove, Enter),
               (ClearStageAndQuestOtherArea, Enter), (ClearStageAndQuestAfter, Enter), (ClearAreaBefore, Enter),
               (ClearAreaAfter, Enter), (ChangeAreaUI, Enter));
    ADD_STATES(m_State, (UnlockSpAction, Enter, Update, Exit), (NortifyBossGet, Enter, Update, Exit),
               (GoldMedalMessage, Enter, Update, Exit), (AreaProgressWindow, Update), (FirstClear, Update),
               (FirstFail, Update), (Ending, Enter, Update), (BadgeAndAliasExplain, Enter, Update, Exit),
               (SpActionExplain, Update), (CharacterSelectExplain, Update), (ChallengeExplain, Update),
               (DailyChallengeExplain, Update), (TpBoost0Explain, Update), (NextStageExplain, Update));
    ADD_STATES(m_State, (PrologueCamera, Enter), (Story, Enter, Exit), (MordaxAttack, Enter, Exit), (Comic, Enter));
    m_State.SetEnterAction(Bind(this, &HomeSequence::StateEnterCommon));
}

Task HomeSequence::Setup() {
    auto& common = CommonUIOrganizer::instance();
    RepairCurrentStage();
    // Runs alongside the common UI's creation; SetupMap later waits for its flag.
    StartTask(m_Network.StartBefore());
    co_await common.CreateCommonUI();
    co_await SetupMap();
    co_await SetupWindows();

    // A saved step other than Before means that a celebration was cut short, so the symbols are
    // put into its look before the map is first drawn.
    if (GetClearStep() != ClearStep::Before) m_Layout->ReflectSymbol_StageAndQuestClearEvent();
    ChangeUIScale(m_CurrentMapScale);
    SetBackKey();
    MapDebugMenu::AddDebugMenu();

    co_await Until([&common] { return common.tips()->IsTimeoutLimitTimer(); });
    m_Initialized = true;
    common.tips()->SetActive(false);
    // Otherwise the fade-in takes the mark away.
    if (AppFade::IsIn()) common.SetActiveLoading(false);
    LoadCueSheetVoice();
    // Comes last, because the state chosen next may use anything loaded above.
    Dispatch();
}

Task HomeSequence::SetupMap() {
    CreateBackdrop();
    // The map image is requested only once the backdrop elements are there and the first title
    // check is over.
    co_await Until([this] { return m_IconPlayer && m_ScreenEffect && m_Background && m_Network.IsStartBefore(); });

    StartTask(NotificationOrganizer::instance().CheckHomeNew());
    CreateForegroundUI();
    CreateLayoutUI();
    CreateMapImageSprite(true);
    co_await Until([this] { return m_Foreground && m_Layout && IsLoadMapImageSprite(true); });
    // Needs the layout and the first image, both awaited just above; the object manager then
    // builds under the layout's root.
    ChangeMapImageFromSaveData();
    co_await m_ObjectManager.Create(m_Layout->objectRoot());
}

Task HomeSequence::SetupWindows() {
    // This check was started in SetupMap, so it overlaps the map's loading; the footer is
    // refreshed only when it has finished.
    co_await Until([] { return NotificationOrganizer::instance().IsHomeNewFinish(); });
    CommonUIOrganizer::instance().FooterUI()->CheckUpdate();
    StartTask(m_Network.StartAfter());
    CreateWindowStageAndQuestSelectorUI();
    co_await Until([this] { return m_WindowStageAndQuestSelector && m_Network.IsStartAfter(); });

    // Only the states that need these wait for them.
    m_WindowYesNoPopup.CreateHidden(UIWindowHomeYesNoPopupController::TEMPLATE_PATH, HomeConstants::PopupWindow);
    CreateWindowAreaProgressUI();
    // The area's other look, which the first display does not need and Setup does not wait for.
    CreateMapImageSprite(false);
    m_WindowWebView.CreateHidden(UI::Common::UIWindowWebViewController::PATH, 0, {}, UIRoot::RootLayer::ForeGround);
    StartTask(CreateWindowOptionMenuUI());
}

/// A player who stands on no symbol is put on the campaign's first, and the map shown is always that of the symbol.
void HomeSequence::RepairCurrentStage() {
    namespace Stages = StageAndQuestDataUtility;
    const int saved = Save::GetNowStageAndQuestId();
    const bool isOnMap = Stages::IsExistStageAndQuestId(saved) && !Stages::IsWrongStageAndQuestId(saved);
    const int stage = isOnMap ? saved : Stages::GetStageAndQuestStartId();
    // Nothing is written when symbol and area agree. If the saved symbol lies in area 2 but the
    // saved area is 3, the symbol wins and area 2 is saved.
    if (isOnMap && Stages::GetAreaId(stage) == Save::GetNowAreaId()) return;

    Save::SetNowStageAndQuestId(stage);
    Save::SetNowAreaId(Stages::GetAreaId(stage));
    Save::SetStageAndQuestOpen(stage);
    Save::SaveHome();
}

void HomeSequence::OnUpdate() {
    m_State.Update();
    m_CheckTimer.Update();
}

void HomeSequence::OnLateUpdate() {
    // The layout is tested separately because an element turns false again once destroyed, even
    // after setup has finished.
    if (!m_Initialized || !m_Layout) return;
    m_IconPlayer->SetWorldPosition(m_Layout->GetDummyPlayerMovePosition(Save::GetNowStageAndQuestId()));
    // Uses the figure's rectangle after the move above, so the layout gets its place in this
    // frame.
    m_Layout->SetFigureScreenRect(m_IconPlayer->FigureScreenRect());
}

void HomeSequence::OnDestroy() {
    UnloadCueSheetVoice();
    if (m_TmpSoundLoopHandle) m_TmpSoundLoopHandle->Stop();
    EnableMainUIByStory();
    DestroyWindows();
    DestroyMap();
    MapDebugMenu::RemoveDebugMenu();
    // The footer belongs to the common UI and outlives this screen, so the button lock and the
    // attention mark set on it are cleared here.
    if (const auto footer = FindFooter()) {
        footer->SetForceDisableButton(false);
        footer->SetActiveAreaProgressAttention(false);
    }
    SetClicksEnabled(true);
    Input::SetMultiTouchEnabled(false);
}

// Shared entry step of the states: it abandons the timed steps of the state just left, and resets
// the phase so that the new state may open its own popup.
void HomeSequence::StateEnterCommon() {
    m_Steps.Stop();
    m_WindowPhase = 0;
}

void HomeSequence::Perform(Task steps) {
    m_Steps = StartTask(RunSteps(std::move(steps)));
}

Task HomeSequence::RunSteps(Task steps) {
    // The pause lets Perform store the handle before the steps proceed. A step that changes the
    // state at once can then be stopped through m_Steps.
    co_await NextTick();
    co_await steps;
}

Ref<UI::Common::UICommonFooterController> HomeSequence::FindFooter() {
    return CommonUIOrganizer::isExistInstance() ? CommonUIOrganizer::instance().FooterUI() : nullptr;
}

void HomeSequence::SetClicksEnabled(bool enabled) {
    if (UIOrganizer::isExistInstance()) UIOrganizer::instance().SetIsButtonEnableGlobal(enabled);
}

void HomeSequence::LoadCueSheetVoice() {
    if (!CRISoundManager::isExistInstance()) return;
    CRISoundManager::instance().LoadCueSheet(Sound::SoundVoice::GetSheetName(CharacterAlias::Id::Tavrin));
}

// Builds the sheet name from the same character as LoadCueSheetVoice; the two must stay in step,
// or the loaded sheet would remain in memory.
void HomeSequence::UnloadCueSheetVoice() {
    if (!CRISoundManager::isExistInstance()) return;
    CRISoundManager::instance().UnloadCueSheet(Sound::SoundVoice::GetSheetName(CharacterAlias::Id::Tavrin));
}

}  // namespace App::Home
