// The states that take the whole screen: the prologue, a story, the enemy's attack and the comic.

#include "app/data/stage_and_quest_data_utility.h"
#include "app/general/app_fade.h"
#include "app/sequence/home/clear_event.h"
#include "app/sequence/home/home_sequence.h"
#include "app/sound/cri_sound_manager.h"
#include "app/story/comic/comic_boot_parameter.h"
#include "app/ui/common/common_ui_organizer.h"
#include "app/ui/common/ui_common_header.h"
#include "debug/kit/sub_debug_menu.h"
#include "framework/core/time_manager.h"
#include "framework/sequence/sequence_manager.h"

namespace App::Home {
namespace {

using StoryType = StoryManager::StoryType;

constexpr float PAUSE_BEFORE_AREA_STORY = 1;
constexpr float PAUSE_BEFORE_COMIC = 1;

}  // namespace

void HomeSequence::StatePrologueCameraEnter() {
    // Set at once and not in the task, so that the map already stands at the starting scale when
    // the fade lifts.
    ZoomOnPlayer(tuning().PrologueCameraMinScale);
    Perform(PlayPrologue());
}

Task HomeSequence::PlayPrologue() {
    co_await Until([] { return !AppFade::IsPlaying(); });
    co_await Seconds(tuning().PrologueCameraTimer0);
    co_await ShowAreaName();
    const auto zoom = [this](float share) {
        ZoomOnPlayer(Lerp(tuning().PrologueCameraMinScale, tuning().PrologueCameraMaxScale, share));
    };
    // With a speed of 1 the distance is a time in seconds. With a timer of 2, half a second gives
    // a share of 0.25, a quarter of the way between the two scales.
    co_await Travel(tuning().PrologueCameraTimer1, 1, Bind(this, zoom));
    Save::SetLastChangeAreaUIAreaId(Save::GetNowAreaId());
    Save::SaveHome();

    co_await Seconds(tuning().PrologueCameraTimer2);
    // The story is chosen before the state changes, because WaitForStory asks the story manager
    // for its type.
    m_StoryManager.StartIntroduction();
    m_State.ChangeState(State::Story);
}

void HomeSequence::ZoomOnPlayer(float scale) {
    // The scale comes first, since the scroll position of a stage is computed from the current
    // scale.
    ChangeUIScale(scale);
    ScrollToStage(Save::GetNowStageAndQuestId());
}

void HomeSequence::StateStoryEnter() {
    // The map's voices are unloaded for the length of the story; StateStoryExit loads them again.
    UnloadCueSheetVoice();
    Perform(WaitForStory());
}

// Holds the story back until the map images are loaded. A story about a change of area first waits
// a further second.
Task HomeSequence::WaitForStory() {
    if (m_StoryManager.storyType() == StoryType::ChangeArea) co_await Seconds(PAUSE_BEFORE_AREA_STORY);
    co_await Until([this] { return IsLoadMapImageSpriteAll(); });
    SetupStory();
}

void HomeSequence::SetupStory() {
    // While this bit is set, a story counts as running: OnStoryFinished accepts the end only then,
    // and StateStoryExit aborts the story only then.
    m_StatusBit.Set(HomeStatus::Bit::LuaPlaying);
    m_StoryManager.onFinishedStartFadeOut = Bind(this, &HomeSequence::OnStoryCovered);
    m_StoryManager.onFinishedEndFadeOut = Bind(this, &HomeSequence::OnStoryEndCovered);
    m_StoryManager.Start(Bind(this, &HomeSequence::OnStoryFinished));
}

// Runs when the story's opening fade has covered the screen, so the change of symbols and the jump
// to the player's symbol are not seen.
void HomeSequence::OnStoryCovered() {
    m_Layout->ReflectSymbol_StageAndQuestClearEventBefore();
    DisableMainUIByStory();
    ScrollToStage(Save::GetNowStageAndQuestId());
}

void HomeSequence::OnStoryEndCovered() {
    ReflectOccupation();
    EnableMainUIByStory();
    // After most stories the symbols return to their default look. After a cleared stage they keep
    // the look from before the clear event, which OnStoryCovered gave them, unless the stage is an
    // area's boss, whose symbols move on to the clear event here.
    if (m_StoryManager.storyType() != StoryType::StageAndQuestAfter) {
        m_Layout->ReflectSymbol_Default();
    } else if (StageAndQuestDataUtility::IsAreaBoss(Save::GetNowStageAndQuestId())) {
        m_Layout->ReflectSymbol_StageAndQuestClearEvent();
    }
}

void HomeSequence::OnStoryFinished() {
    // A story that the state's exit has aborted was not seen.
    if (!m_StatusBit.Test(HomeStatus::Bit::LuaPlaying)) return;
    // Cleared before any change of state or screen below, so that StateStoryExit does not abort a
    // story that has ended by itself.
    m_StatusBit.Reset(HomeStatus::Bit::LuaPlaying);
    Save::SetStorySkipByStoryId(m_StoryManager.nowStoryId());

    const StoryType type = m_StoryManager.storyType();
    // This story was put in front of a stage by DecideSelectWindow, which left the stage in
    // m_TargetStageAndQuestId. The stage is requested directly, without another fade.
    if (type == StoryType::StageAndQuestBefore) return RequestChangeStageAndQuest(m_TargetStageAndQuestId);
    if (type == StoryType::StageAndQuestAfter && GetClearStep() == ClearStep::OtherArea) {
        return ChangeAreaBySequenceManager(Save::GetNextStageAndQuestId(0), true);
    }
    Dispatch();
}

void HomeSequence::StateStoryExit() {
    const bool isPlaying = m_StatusBit.Test(HomeStatus::Bit::LuaPlaying);
    // Cleared before Abort, so that if Abort reports the story as finished, OnStoryFinished
    // returns at its first test and does not mark the story as seen.
    m_StatusBit.Reset(HomeStatus::Bit::LuaPlaying);
    if (isPlaying) m_StoryManager.Abort();
    m_StoryManager.End();
    LoadCueSheetVoice();
}

void HomeSequence::StateMordaxAttackEnter() {
    CRISoundManager::instance().StopBGM(0);
    // The handle is kept in a member because the sound has to last for the whole state;
    // StateMordaxAttackExit stops it.
    m_TmpSoundLoopHandle = PlaySe(SeAlias::Id::SE_SYSTEM_MAP_AMBIENT);
    Perform(PlayMordaxAttack());
}

// Covers the screen, strips the map of its symbols and windows, shows it close up, draws the
// camera back, and then shakes it until the occupied map has replaced the old one.
// FinishMordaxAttack takes over behind the last fade.
Task HomeSequence::PlayMordaxAttack() {
    co_await Until([this] { return m_IsSequenceOpened && IsLoadMapImageSpriteAll(); });
    // The screen may still be covered on arrival, in which case no second fade is started.
    if (!AppFade::IsOut()) AppFade::NoLoadingOut(AppFade::FadeType::White, tuning().MordaxFadeOutTimer);
    co_await Until(&AppFade::IsOut);
    // Done only when the screen is fully covered, so that the header, footer and symbols don't
    // vanish in view.
    SetMapDressed(false);
    ZoomOnAttack(tuning().MordaxCameraMaxScale);
    AppFade::In();
    co_await ShowAreaName();

    const auto zoom = [this](float share) {
        ZoomOnAttack(Lerp(tuning().MordaxCameraMaxScale, tuning().MordaxCameraMinScale, share));
    };
    co_await Travel(tuning().MordaxCameraTimer0, 1, Bind(this, zoom));
    co_await Seconds(tuning().MordaxCameraBeforeShakeTimer);
    co_await ShakeIntoOccupation();
    co_await Seconds(tuning().MordaxAfterTimer);
    AppFade::OutWithBgmFade(Bind(this, &HomeSequence::FinishMordaxAttack));
}

Task HomeSequence::ShakeIntoOccupation() {
    m_ShakeInfo.Reset();
    m_ShakeInfo.onceTimerMax = tuning().MordaxCameraShakeOneTimer;
    m_ShakeInfo.magnitude = tuning().MordaxCameraShakeMagnitude;
    // The share of the time is ignored: each call moves the shake on by one step and keeps the
    // scale at which the zoom ended.
    const Callback<float> shake = Bind(this, [this](float) {
        m_ShakeInfo.Update();
        ZoomOnAttack(m_CurrentMapScale, m_ShakeInfo.offset);
    });

    const AudioHandlePtr rumble = PlaySe(SeAlias::Id::SE_SYSTEM_MAP_DUNMARROWSHAKE);
    co_await Travel(tuning().MordaxCameraShakeOneTimerMax, 1, shake);
    rumble->Stop();
    AppFade::NoLoadingOut(AppFade::FadeType::White, tuning().MordaxFadeOutTimer);
    // Goes on shaking during the fade and stops short of its end by the sound's offset. With a
    // fade of 2 seconds and an offset of 0.5, the sound starts after 1.5 seconds, and the loop
    // below shakes on until the screen is covered.
    co_await Travel(tuning().MordaxFadeOutTimer - tuning().MordaxPinchSeOffsetTimer, 1, shake);
    PlaySe(SeAlias::Id::SE_SYSTEM_MAP_DUNMARROWPINCH);
    for (; !AppFade::IsOut(); co_await NextTick()) shake(1);

    // The picture is swapped while the screen is white, so the occupied map is first seen when the
    // fade lifts.
    m_Background->SetImage(m_MapImageTexture[Occupied]);
    AppFade::In(tuning().MordaxFadeInTimer);
    co_await Until(&AppFade::IsIn);
}

void HomeSequence::ShakeInfo::Update() {
    // A sawtooth that climbs from minus the magnitude towards plus the magnitude and then jumps
    // back. With a magnitude of 10, a period of 0.2 and the timer at 0.05, the offset is 10 * 2 *
    // (0.25 - 0.5) = -5. The period must not be 0.
    offset = magnitude * 2.0f * (onceTimer / onceTimerMax - 0.5f);
    onceTimer = std::fmod(onceTimer + Fwk::TimeManager::unscaledDelta(), onceTimerMax);
}

void HomeSequence::ZoomOnAttack(float scale, Vec3 offset) {
    ChangeUIScale(scale);
    // The centre is multiplied by the scale, so the same point of the map stays in view during the
    // zoom. The result is limited to the map's edges, which can cut off part of a shake.
    SetUIScrollPosition(tuning().MordaxCameraCenterPosition * scale + offset);
}

void HomeSequence::SetMapDressed(bool dressed) {
    CommonUIOrganizer::instance().HeaderUI()->SetActive(dressed);
    FindFooter()->SetActive(dressed);
    m_Foreground->SetRootActive(dressed);
    m_IconPlayer->SetActive(dressed);
    m_Layout->SetActive(dressed);
    m_ObjectManager.SetActiveAll(dressed);
}

void HomeSequence::FinishMordaxAttack() {
    // While the debug loop is on, the attack is not recorded as shown.
    if (!SubDebugMenu::isDebugForceMordaxAtatckLoop()) {
        Save::SetLastChangeAreaUIAreaId(Save::GetNowAreaId());
        Save::SetEventGuideId(EventGuideId::MordaxAttack, HomeConstants::GUIDE_SHOWN);
    }
    ReflectOccupation();
    Dispatch();
}

// Undoes what the attack did to the screen: it drops the second background image, brings back the
// symbols and bars, returns to the default scale at the player's symbol and stops the ambient
// sound. The handle is emptied as it is stopped.
void HomeSequence::StateMordaxAttackExit() {
    m_Background->SetImage2(nullptr);
    m_Background->image2()->gameObject()->SetActive(false);
    SetMapDressed(true);
    ZoomOnPlayer(m_DefaultScale);
    std::exchange(m_TmpSoundLoopHandle, nullptr)->Stop();
}

void HomeSequence::StateComicEnter() {
    CRISoundManager::instance().StopBGM(0);
    Perform(LeaveForComic());
}

Task HomeSequence::LeaveForComic() {
    co_await Seconds(PAUSE_BEFORE_COMIC);
    Fwk::SequenceManager::instance().RequestChange(
        "Comic", {{ComicBootParameter::KEY, ComicBootParameter{.fromHome = true}}}, true, false);
}

}  // namespace App::Home
