#pragma once

#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/timer.h"
#include "app/sequence/home/home_element.h"
#include "app/sequence/home/home_net_work.h"
#include "app/sequence/home/home_texts.h"
#include "app/sequence/home/object_manager.h"
#include "app/sequence/home/story_manager.h"
#include "app/ui/collection/sp_action/ui_window_get_sp_action_popup.h"
#include "app/ui/common/icons/icon_settings.h"
#include "app/ui/common/ui_common_footer.h"
#include "app/ui/common/windows/ui_window_web_view.h"
#include "app/ui/home/ui_home_background.h"
#include "app/ui/home/ui_home_foreground.h"
#include "app/ui/home/ui_home_icons.h"
#include "app/ui/home/ui_home_layout_map.h"
#include "app/ui/home/window/ui_home_window_stage_and_quest_selector.h"
#include "app/ui/home/window/ui_window_home_area_progress.h"
#include "app/ui/home/window/ui_window_home_messages.h"
#include "app/ui/home/window/ui_window_home_popups.h"
#include "app/ui/option/option_menu_ui.h"
#include "framework/core/state_machine.h"
#include "framework/sequence/sequence_base.h"
#include "framework/sound/audio_handle.h"

namespace App::Home {

namespace Save = AppSaveDataUtility;

/// The campaign map. On every arrival and after every event, the state `Initialize` works out from the save data what
/// is due next; with nothing due, the map rests in `Input`. Each group of methods below is one source file.
class HomeSequence : public Fwk::SequenceBase {
    REFLECT(HomeSequence, SequenceBase)

public:
    static constexpr const char* NAME = "HomeSequence";

    enum class State {
        Initialize,
        Input,
        ClearStageAndQuestBefore,
        ClearStageAndQuestMove,
        ClearStageAndQuestOtherArea,
        ClearStageAndQuestAfter,
        ClearAreaBefore,
        ClearAreaBefore2,
        ClearAreaAfter,
        ChangeNowSymbol,
        ChangeNowArea,
        UnlockSpAction,
        Story,
        ChangeAreaUI,
        PrologueCamera,
        FirstClear,
        BadgeAndAliasExplain,
        SpActionExplain,
        CharacterSelectExplain,
        MordaxAttack,
        UnlockTpStage,
        ChallengeExplain,
        TpBoost0Explain,
        FirstFail,
        Comic = 25,
        NortifyBossGet,
        NextStageExplain,
        GoldMedalMessage,
        Ending,
        AreaProgressWindow,
        DailyChallengeExplain,
    };

    bool IsInitialized() override { return m_Initialized; }
    void Open() override { m_IsSequenceOpened = true; }

    State state() const { return m_State.currentState(); }
    /// Whether the map is at rest with no window over it.
    bool isIdle();
    /// The story that is armed or playing, or -1.
    int nowStoryId() const { return m_StoryManager.nowStoryId(); }
    float currentMapScale() const { return m_CurrentMapScale; }
    /// The offset of the map's centre from the screen's, in canvas units.
    Vec3 nowScrollPosition() const { return m_NowScrollPosition; }

private:
    /// A sawtooth from -`magnitude` to +`magnitude`.
    struct ShakeInfo {
        void Reset() { *this = {.onceTimerMax = 0}; }
        void Update();

        Vec3 offset{0};
        float onceTimer = 0;
        float onceTimerMax = 0.1f;
        Vec3 magnitude{0};
    };

    /// The two looks of an area, in the order of their file names.
    enum MapImage { Occupied, Free, MapImageCount };

    static constexpr float m_BaseCanvasHeight = 1136;
    static constexpr float m_DefaultImageSize = 4096;
    static constexpr float m_DefaultMapSize = 2048;

    // home_sequence.cpp
    void OnCreate() override;
    void OnStart() override { StartTask(Setup()); }
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    Task Setup();
    Task SetupMap();
    Task SetupWindows();
    static void RepairCurrentStage();
    void StateEnterCommon();
    /// Runs a state's timed steps from the next tick on, until the state is left.
    void Perform(Task steps);
    Task RunSteps(Task steps);
    void Dispatch() { m_State.ChangeState(State::Initialize); }
    const HomeParameter::Sequence& tuning() const { return m_Parameter->sequence; }
    /// Empty while the game shuts down.
    static Ref<UI::Common::UICommonFooterController> FindFooter();
    static void SetClicksEnabled(bool enabled);
    static void LoadCueSheetVoice();
    static void UnloadCueSheetVoice();

    // home_sequence_elements.cpp
    void CreateBackdrop();
    void CreateForegroundUI();
    void CreateLayoutUI();
    static std::string GetLayoutResourceName();
    static std::string GetMapResourceName();
    /// The first image is the one that the area shows now, and the second its other look.
    void CreateMapImageSprite(bool isFirst);
    bool IsLoadMapImageSprite(bool isFirst) const { return bool(m_MapImageTexture[MapImageIndex(isFirst)]); }
    bool IsLoadMapImageSpriteAll() const { return IsLoadMapImageSprite(true) && IsLoadMapImageSprite(false); }
    int MapImageIndex(bool isFirst) const { return isFirst ? m_MapImageFirstLoadIndex : 1 - m_MapImageFirstLoadIndex; }
    void DestroyMapImageSprite();
    void CreateWindowStageAndQuestSelectorUI();
    void DestroyWindowStageAndQuestSelectorUI();
    void CreateWindowAreaProgressUI();
    void DestroyWindowAreaProgressUI();
    void CreateWindowCharacterPopupUI();
    void CreateWindowGoldMedalPopupUI();
    void CreateWindowButtonExplainPopupUI();
    void CreateWindowGetSpActionPopupUI();
    bool IsLoadWindowGetSpActionPopupUI() const { return m_WindowGetSpActionPopup && m_SpActionIconChrSetting; }
    void DestroyWindowGetSpActionPopupUI();
    void CreateWindowNoticeUI();
    void CreateWindowAdvertisingUI();
    Task CreateWindowOptionMenuUI();
    void DestroyWindowOptionMenuUI();
    void DestroyWindows();
    void DestroyMap();
    static bool IsWaterArea(int areaId);
    void ChangeMapImageFromSaveData();
    void ChangeOccupationFlagFromSaveData();
    /// The map image, the decorations and the flag.
    void ReflectOccupation();
    static void EnableMainUIByStory();
    static void DisableMainUIByStory();

    // home_sequence_scroll.cpp
    float GetMinScale() const { return tuning().MapScaleMin * m_CanvasHeight / m_BaseCanvasHeight; }
    float GetCurrentMapScaledMapSize() const { return m_CurrentMapScale * m_DefaultMapSize; }
    float GetCurrentImageScaledMapSize() const { return m_CurrentMapScale * m_DefaultImageSize; }
    /// Draws the map at a scale, which scrolling and the pinch then go on from.
    void ChangeUIScale(float scale);
    Vec3 CheckLimitScrollPosition(Vec3 position) const;
    void SetUIScrollPosition(Vec3 position);
    Vec3 GetScrollPosition_ByStageAndQuestId(int stageAndQuestId, bool isNoOffsetX = false) const;
    void ScrollToStage(int stageAndQuestId) {
        SetUIScrollPosition(GetScrollPosition_ByStageAndQuestId(stageAndQuestId));
    }
    /// Calls `show` every tick with the share of `distance` covered so far, and lastly with 1. At a speed
    /// of 1, the distance is seconds.
    Task Travel(float distance, float speed, Callback<float> show);
    Task Pan(Vec3 from, Vec3 to, float distance, float speed);
    /// From the player's place at one symbol to that at another.
    Vec3 GetWay(int fromId, int toId) const;

    // home_sequence_input.cpp
    void StateInputUpdate();
    void StateInputExit();
    void BeginInputOnceLoaded();
    /// Whether two fingers pinched in this tick.
    bool UpdatePinch();
    void UpdateDrag();
    bool AcceptSymbolTap();

    // home_sequence_dispatch.cpp
    void StateInitializeUpdate();
    State ChooseClearEventState(int stageAndQuestId);
    State ChooseArrivalState(int stageAndQuestId);
    static bool IsAreaClearEventByStageAndQuestId(int stageAndQuestId);
    /// A special action of Tavrin's whose stage is cleared and that is still locked, or 0.
    static int GetSpActionIdByUnlockEvent();

    // home_sequence_windows.cpp
    void OnClickOptionButton();
    void OnClickNoticeButton();
    void OpenNoticeWindow(Callback<> onClose);
    void OnClickAreaProgressButton();
    /// With `canMove`, a tap on a district that the player has reached carries the map there. The guide that shows
    /// the window after the first district's boss leaves it out, since its own close goes on with the guide.
    void OpenAreaProgressButton(Callback<> onClose, bool canMove = false);
    void OnClickStageAndQuestMoveButton();
    /// May be called every tick: a state shows one such popup.
    void UpdateOkPopUpWindow(Message message, Callback<> onClose);
    void UpdateOkPopUpWindowWithEventGuideIdReflect(Message message, EventGuideId eventGuideId, Callback<> onClose);
    void OpenQuestion(Message message, int yesTextId, int noTextId);
    /// A button's action that closes the yes/no popup first.
    Callback<> CloseYesNoPopupThen(Callback<> onClosed);
    /// True once in a state, as soon as its window has loaded.
    bool TakeWindowTurn(bool isLoaded);
    void SetBackKey();
    void OnBackKey();

    // home_sequence_stage.cpp
    void DecideSelectWindow(int stageAndQuestId);
    static bool IsUnlockStageCheck(int stageAndQuestId);
    static bool IsDailyChallengeExplainCheck(int stageAndQuestId);
    static bool IsChallengeExplainCheck(int stageAndQuestId);
    static bool IsTpBoost0ExplainCheck(int stageAndQuestId);
    bool RefuseUnavailable(int stageAndQuestId);
    void FadeOutToTargetStage();
    static void RequestChangeStageAndQuest(int nextStageAndQuestId);
    void StateUnlockTpStageUpdate();
    void PayForTargetStage(int price);

    // home_sequence_moves.cpp
    void ChangeNowSymbol(int stageAndQuestId) { ChangeNowSymbolCommon(stageAndQuestId, false); }
    void ChangeNowSymbolWithPlaySe(int stageAndQuestId);
    void ChangeNowSymbolCommon(int stageAndQuestId, bool playSe);
    void StateChangeNowSymbolEnter() { Perform(WalkToTarget()); }
    void StateChangeNowSymbolExit();
    Task WalkToTarget();
    void ChangeStageAndQuestByWindow(int stageAndQuestId);
    void OnClickNextStageButton();
    void GotoNextStage();
    void ChangeAreaByWindow(int areaNumber, int areaId);
    void ChangeAreaByAreaMoveWindow(int areaId) { ChangeAreaByWindow(1, areaId); }
    void StateChangeNowAreaEnter() { Perform(RebuildMap()); }
    Task RebuildMap();
    /// Makes a stage of another area current, and has this screen built anew for it.
    void ChangeAreaBySequenceManager(int stageAndQuestId, bool isNoFade);

    // home_sequence_clear.cpp
    void StateClearStageAndQuestBeforeEnter();
    Task CelebrateClear();
    void PlayStageAndQuestClearEffect(int stageAndQuestId);
    void StateClearStageAndQuestMoveEnter();
    Task WalkToReleasedStage();
    Task LeaveArea();
    void StateClearStageAndQuestOtherAreaEnter();
    void StateClearStageAndQuestAfterEnter();
    Task ArriveAtReleasedStage();
    void StateClearAreaBeforeEnter();
    Task CelebrateAreaClear();
    void StateClearAreaAfterEnter() { Perform(LookAtAreaBoss()); }
    Task LookAtAreaBoss();
    void StateChangeAreaUIEnter() { Perform(AnnounceArea()); }
    Task AnnounceArea();
    Task ShowAreaName();
    void EndClearEvent();

    // home_sequence_messages.cpp
    void StateUnlockSpActionEnter() { CreateWindowGetSpActionPopupUI(); }
    void StateUnlockSpActionUpdate();
    void StateUnlockSpActionExit();
    static void UnlockSpAction(int spActionId) { Save::SetUnlockSpAction(spActionId); }
    Task NetWorkUnlockSpAction();
    void StateNortifyBossGetEnter();
    void StateNortifyBossGetUpdate();
    void StateNortifyBossGetExit() { m_WindowCharacterPopup.Destroy(); }
    void OnBossGetClosed();
    static int CalcGoldMedalMessageRank();
    static bool CheckGotoGoldMedalMessage() { return CalcGoldMedalMessageRank() > Save::GetGoldMedalMessageRank(); }
    void StateGoldMedalMessageEnter() { CreateWindowGoldMedalPopupUI(); }
    void StateGoldMedalMessageUpdate();
    void StateGoldMedalMessageExit() { m_WindowGoldMedalPopup.Destroy(); }
    void StateBadgeAndAliasExplainEnter() { CreateWindowButtonExplainPopupUI(); }
    void StateBadgeAndAliasExplainUpdate();
    void StateBadgeAndAliasExplainExit() { m_WindowButtonExplainPopup.Destroy(); }
    void StateAreaProgressWindowUpdate();
    void UpdateGuidePopup(Message message, EventGuideId eventGuideId);
    void StateFirstClearUpdate();
    void StateFirstFailUpdate();
    void StateSpActionExplainUpdate();
    void StateCharacterSelectExplainUpdate();
    void StateEndingEnter();
    void StateEndingUpdate();
    void StateChallengeExplainUpdate();
    void StateDailyChallengeExplainUpdate();
    void StateTpBoost0ExplainUpdate();
    void StateNextStageExplainUpdate();

    // home_sequence_scenes.cpp
    void StatePrologueCameraEnter();
    Task PlayPrologue();
    void ZoomOnPlayer(float scale);
    void StateStoryEnter();
    void StateStoryExit();
    Task WaitForStory();
    void SetupStory();
    void OnStoryCovered();
    void OnStoryEndCovered();
    void OnStoryFinished();
    void StateMordaxAttackEnter();
    void StateMordaxAttackExit();
    Task PlayMordaxAttack();
    Task ShakeIntoOccupation();
    void ZoomOnAttack(float scale, Vec3 offset = Vec3(0));
    /// Shows or hides everything but the picture of the town.
    void SetMapDressed(bool dressed);
    void FinishMordaxAttack();
    void StateComicEnter();
    Task LeaveForComic();

    Fwk::StateMachine<State> m_State;
    TaskHandle m_Steps;
    bool m_Initialized = false;
    bool m_IsSequenceOpened = false;
    /// `Input` has everything that it waits for.
    bool m_IsInputReady = false;
    /// Not 0 once the state has opened its popup.
    int m_WindowPhase = 0;
    int m_UnlockSpAction = 0;
    int m_TargetStageAndQuestId = 0;

    HomeWork m_HomeWork;
    HomeStatus& m_StatusBit = m_HomeWork.statusBit();
    Ref<HomeParameter> m_Parameter;
    HomeNetWork m_Network;
    StoryManager m_StoryManager;
    ObjectManager m_ObjectManager;
    ShakeInfo m_ShakeInfo;
    Fwk::CRI::AudioHandlePtr m_TmpSoundLoopHandle;

    float m_CanvasWidth = 0;
    float m_CanvasHeight = 0;
    float m_DefaultScale = 1;
    float m_CurrentMapScale = 1;
    Vec3 m_NowScrollPosition{0};
    Vec3 m_TouchDownScrollPosition{0};
    bool m_IsTouchDown = false;
    /// The latest touch has dragged or pinched the map.
    bool m_IsGesture = false;
    /// Holds dragging off for a moment after a pinch.
    Timer m_CheckTimer;

    int m_MapImageFirstLoadIndex = Occupied;
    std::array<Fwk::ResourceHandlePtr, MapImageCount> m_MapImageSpriteResourceHandle;
    std::array<std::shared_ptr<Texture>, MapImageCount> m_MapImageTexture;
    Fwk::ResourceHandlePtr m_SpActionIconChrSettingHandle;
    std::shared_ptr<UI::Settings::IconChrSetting> m_SpActionIconChrSetting;

    HomeElement<UI::Home::UIHomeIconPlayerController> m_IconPlayer;
    HomeElement<UI::Home::UIHomeScreenEffectController> m_ScreenEffect;
    HomeElement<UI::Home::UIHomeBackground_MapController> m_Background;
    HomeElement<UI::Home::UIHomeForegroundController> m_Foreground;
    HomeElement<UI::Home::UIHomeLayout_MapController> m_Layout;
    HomeElement<UI::Common::UIWindowWebViewController> m_WindowWebView;
    HomeElement<UI::Common::UIWindowNoticeController> m_WindowNotice;
    HomeElement<UI::Home::UIWindowHomeAreaProgress> m_WindowAreaProgress;
    HomeElement<UI::Home::UIHomeWindowStageAndQuestSelectorController> m_WindowStageAndQuestSelector;
    HomeElement<UIWindowHomePopupController> m_WindowCharacterPopup;
    HomeElement<UIWindowHomeYesNoPopupController> m_WindowYesNoPopup;
    HomeElement<UIWindowHomeGoldMedalPopupController> m_WindowGoldMedalPopup;
    HomeElement<UIWindowHomeButtonExplainPopupController> m_WindowButtonExplainPopup;
    HomeElement<UI::Collection::UIWindowGetSpActionPopupController> m_WindowGetSpActionPopup;
    HomeElement<UIWindowHomeAdvertisingController> m_WindowAdvertising;
    std::unique_ptr<OptionMenuUI> m_WindowOptionMenu;
};

}  // namespace App::Home
