// What a clear shows on the map: the medal, the walk to the next stage, and the road into a new area.

#include "app/data/alias/area_alias.h"
#include "app/data/campaign/home_utility.h"
#include "app/data/save_data/save_records.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/general/app_fade.h"
#include "app/sequence/home/clear_event.h"
#include "app/sequence/home/home_sequence.h"
#include "app/sequence/home/home_voices.h"
#include "app/sequence/home/map_effect.h"
#include "app/sound/cri_sound_manager.h"

namespace App::Home {
namespace {

namespace Stages = StageAndQuestDataUtility;
using HomeConstants::GUIDE_DUE;
using HomeConstants::GUIDE_NONE;

// Plays what follows a clear, as a chain of states that each start a coroutine through Perform. An
// ordinary clear runs from the medal effect to a walk along the map, then to the arrival that
// makes the released stage the current one; an area boss gets a banner instead, and a next stage
// in another area ends in an area change. The chain is held together by the clear step: a
// coroutine stores the step that should follow before it calls Dispatch, and ChooseClearEventState
// reads it. EndClearEvent closes the chain by resetting the clear event and the step.
constexpr float PAUSE_BEFORE_STORY = 1.5f;
constexpr float PAUSE_BEFORE_LEAVING_AREA = 2;
/// After this stage of Halvessa, Tavrin walks on without a word.
constexpr int SILENT_STAGE_NUMBER = 3;

/// The stage of the main route that the last clear opened, or 0.
int ReleasedStage() {
    return Save::GetNextStageAndQuestId(0);
}

}  // namespace

void HomeSequence::StateClearStageAndQuestBeforeEnter() {
    m_Layout->ReflectSymbol_StageAndQuestClearEventBefore();
    Perform(CelebrateClear());
}

// The cleared id is read once, before the first wait, so the effect, the rank and the story check
// all speak of the same stage.
Task HomeSequence::CelebrateClear() {
    const int cleared = Save::GetNowStageAndQuestId();
    co_await Seconds(tuning().StageAndQuestClearTimer_Before);
    PlayStageAndQuestClearEffect(cleared);
    const bool isGold = Save::GetStageAndQuestRank(cleared) == SaveRecords::RANK_GOLD;
    PlaySe(isGold ? SeAlias::Id::SE_SYSTEM_CLEAR_STAGE_GOLD : SeAlias::Id::SE_SYSTEM_CLEAR_STAGE);

    co_await Seconds(tuning().StageAndQuestClearTimer_StageClearEffect);
    // From here on ChooseClearEventState no longer answers with the medal state, so the step has
    // to change before Dispatch or the celebration would start over.
    SetClearStep(ClearStep::Move);
    m_Layout->ReflectSymbol_StageAndQuestClearEvent();
    // The extra 1.5 seconds are spent only when a story follows this stage; otherwise the walk is
    // chosen at once.
    if (m_StoryManager.CheckStageAndQuestAfter(cleared, false)) co_await Seconds(PAUSE_BEFORE_STORY);
    Dispatch();
}

// The symbol's position is in unscaled map units, so it is multiplied by the map scale and then
// shifted by the scroll. At scale 2, a symbol at x 100 with the map scrolled by -50 gets its
// effect at x 150. The z of -1 is added to the scroll's own z.
void HomeSequence::PlayStageAndQuestClearEffect(int stageAndQuestId) {
    const Vec2 symbol = Vec2(m_Layout->GetSymbolPosition(stageAndQuestId)) * m_CurrentMapScale;
    const Vec3 position = Vec3(symbol, -1) + m_NowScrollPosition;
    const auto place = [position](Ref<Fwk::EffectComponent> effect) {
        effect->transform()->SetLocalPosition(position);
    };
    PlayMapEffect(EffectTable::ID::UI_HOME_STAGECLEAR, HomeConstants::Player, true, Bind(this, place));
}

// Chooses between three ways on. A next stage in another area is tested first, because
// ReleasedStage is set in that case too and would otherwise start a walk on this map. With no
// released stage there is nowhere to go, and the clear ends here.
void HomeSequence::StateClearStageAndQuestMoveEnter() {
    const int cleared = Save::GetNowStageAndQuestId();
    m_Layout->ReflectSymbol_StageAndQuestClearEvent();
    if (cleared != Stages::ConvertStageAndQuestId(SILENT_STAGE_NUMBER, ToInt(AreaAlias::Id::Halvessa)))
        HomeUtility::PlayMoveStartVoice();

    if (Stages::IsDifferentNextAreaId(cleared)) return Perform(LeaveArea());
    if (ReleasedStage() != 0) return Perform(WalkToReleasedStage());
    EndClearEvent();
}

Task HomeSequence::WalkToReleasedStage() {
    co_await Seconds(tuning().StageAndQuestClearTimer_BeforeMovePlayer);
    const int from = Save::GetNowStageAndQuestId();
    // The cleared stage's card stays behind with its stop; it would pass under the map's buttons as the view follows
    // the walk. The next stage's card shows when the clear has ended.
    m_Layout->HideSelectWindows();
    const Vec3 way = GetWay(from, ReleasedStage());
    // The share is the part of the way already covered. At 0.25 the figure stands a quarter of the
    // way from the cleared stage, and the view a quarter of the way between the two scroll
    // positions, so both arrive together.
    const auto walk = [this, from, way](float share) {
        m_Layout->SetDummyPlayerMovePosition(from, way * share);
        SetUIScrollPosition(Lerp(GetScrollPosition_ByStageAndQuestId(from),
                                 GetScrollPosition_ByStageAndQuestId(ReleasedStage()), share));
    };
    co_await Travel(Length(way), tuning().MoveSpeedPlayer_StageClear, Bind(this, walk));
    SetClearStep(ClearStep::After);
    PlaySe(SeAlias::Id::SE_SYSTEM_MAP_STAGE_APPEAR);
    Dispatch();
}

Task HomeSequence::LeaveArea() {
    co_await Seconds(PAUSE_BEFORE_LEAVING_AREA);
    SetClearStep(ClearStep::OtherArea);
    Dispatch();
}

void HomeSequence::StateClearStageAndQuestOtherAreaEnter() {
    // The second argument tells whether the screen is already dark; CelebrateAreaClear passes true
    // there because it has waited for the fade itself.
    ChangeAreaBySequenceManager(ReleasedStage(), AppFade::IsOut());
}

void HomeSequence::StateClearStageAndQuestAfterEnter() {
    if (!Save::IsEventGuideId(EventGuideId::ClearAreaAfter)) m_Layout->ReflectSymbol_StageAndQuestClearEvent();
    if (Save::GetNowStageAndQuestId() != ReleasedStage()) m_Layout->HideSelectWindows();
    ScrollToStage(ReleasedStage());
    Perform(ArriveAtReleasedStage());
}

Task HomeSequence::ArriveAtReleasedStage() {
    // The offset is counted from the given stage, so zero puts the figure exactly on the released
    // stage, also when this state is entered without the walk before it.
    m_Layout->SetDummyPlayerMovePosition(ReleasedStage(), Vec3(0));
    if (Save::IsEventGuideId(EventGuideId::ClearNewArea)) {
        m_Foreground->SetActive_NewAreaText(true);
        FindFooter()->SetActiveAreaProgressAttention(true);
        PlaySe(SeAlias::Id::SE_SYSTEM_MAP_STAGE_APPEAR);
        co_await Seconds(tuning().StageAndQuestClearTimer_StageClearUI);
        m_Foreground->SetActive_NewAreaText(false);
    }
    // Once this is stored the current stage no longer equals the clear event's stage, so a new
    // choice goes through ChooseArrivalState. That one still finds the step at After and returns
    // to this state, until EndClearEvent resets the step.
    Save::SetNowStageAndQuestId(ReleasedStage());
    co_await Seconds(tuning().StageAndQuestClearTimer_After);

    Save::SetEventGuideId(EventGuideId::ClearNewArea, GUIDE_NONE);
    // Index 0 is the main route; a stage at index 1 means that the clear opened a second way,
    // which the Branch guide is to point out.
    if (Save::GetNextStageAndQuestId(1) != 0) Save::SetEventGuideId(EventGuideId::Branch, GUIDE_DUE);
    EndClearEvent();
}

// Both resets must come before Dispatch. A clear event left in place would send the choice back
// into ChooseClearEventState, and a step other than Before would make the next clear skip its
// medal.
void HomeSequence::EndClearEvent() {
    Save::ResetClearEventStageAndQuestId();
    SetClearStep(ClearStep::Before);
    m_Layout->ReflectSymbol_Default();
    Dispatch();
}

void HomeSequence::StateClearAreaBeforeEnter() {
    m_ObjectManager.ChangeOccupationTypeFromSaveData();
    ChangeOccupationFlagFromSaveData();
    m_Layout->ReflectSymbol_StageAndQuestClearEvent();
    Perform(CelebrateAreaClear());
}

Task HomeSequence::CelebrateAreaClear() {
    co_await Until([] { return !AppFade::IsPlaying(); });
    co_await Seconds(tuning().ClearAreaTimer_PreText);
    m_Foreground->SetActive_AreaClearText(true);
    co_await Seconds(tuning().ClearAreaTimer_Se);
    PlaySe(SeAlias::Id::SE_SYSTEM_MAP_CLEARAREA);
    // The sound's delay counts as part of the banner's time. With 3 seconds of text and a sound
    // after 1, this waits 2 more; if the sound comes later than the text should last, the wait is
    // 0 rather than negative.
    co_await Seconds(std::max(tuning().ClearAreaTimer_Text - tuning().ClearAreaTimer_Se, 0.0f));
    m_Foreground->SetActive_AreaClearText(false);

    const int boss = Save::GetNowStageAndQuestId();
    // When the route goes on in the same area there is no journey. The area is recorded as
    // celebrated, so IsAreaClearEventByStageAndQuestId turns false for it, and the clear ends in
    // the usual way.
    if (!Stages::IsDifferentNextAreaId(boss)) {
        Save::SetClearAreaEvent(Stages::GetAreaId(boss));
        EndClearEvent();
        co_return;
    }
    co_await Seconds(PAUSE_BEFORE_LEAVING_AREA);
    AppFade::OutWithBgmFade();
    co_await Until(&AppFade::IsOut);

    // Stored only now, together with the move: a game that ends sooner shows the banner again, and still travels on.
    Save::SetClearAreaEvent(Stages::GetAreaId(boss));
    SetClearStep(ClearStep::OtherArea);
    // Makes ChooseArrivalState pick the ClearAreaAfter state later on, once the conditions it
    // tests earlier no longer apply.
    Save::SetEventGuideId(EventGuideId::ClearAreaAfter, GUIDE_DUE);
    Save::ResetClearEventStageAndQuestId();
    ChangeAreaBySequenceManager(ReleasedStage(), true);
}

// Pans to the boss of the current area, rests there and pans back. Both directions cover the same
// distance, measured along the way between the stages, but each has its own speed. The guide is
// cleared only after the return, so a view that is cut short stays pending.
Task HomeSequence::LookAtAreaBoss() {
    const int now = Save::GetNowStageAndQuestId();
    const int boss = Stages::GetAreaBossStageAndQuestId(Stages::GetAreaId(now));
    const Vec3 here = GetScrollPosition_ByStageAndQuestId(now), there = GetScrollPosition_ByStageAndQuestId(boss, true);
    const float distance = Length(GetWay(now, boss));

    co_await Pan(here, there, distance, tuning().MoveSpeedPlayer_ClearAreaAfter);
    co_await Seconds(tuning().ClearAreaAfterTimer_BossView);
    co_await Pan(there, here, distance, tuning().MoveSpeedPlayer_ClearAreaAfterReverse);
    Save::SetEventGuideId(EventGuideId::ClearAreaAfter, GUIDE_NONE);
    Dispatch();
}

Task HomeSequence::AnnounceArea() {
    co_await ShowAreaName();
    // ChooseArrivalState compares this id with the current area, so without it the same name would
    // be announced again after Dispatch.
    Save::SetLastChangeAreaUIAreaId(Save::GetNowAreaId());
    Save::SaveHome();
    Dispatch();
}

Task HomeSequence::ShowAreaName() {
    co_await Until([] { return !AppFade::IsPlaying(); });
    m_Foreground->SetActive_ChangeAreaNameText(true);
    co_await Until([this] { return !m_Foreground->changeAreaNameTweenGroup()->isPlay(); });
    m_Foreground->SetActive_ChangeAreaNameText(false);
}

}  // namespace App::Home
