// Moving the player to another symbol or area.

#include "app/data/campaign/home_utility.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/general/app_fade.h"
#include "app/sequence/home/clear_event.h"
#include "app/sequence/home/home_sequence.h"
#include "app/ui/common/common_ui_organizer.h"
#include "framework/sequence/sequence_manager.h"

namespace App::Home {

namespace Stages = StageAndQuestDataUtility;

// A tap that AcceptSymbolTap turns down has no effect: no sound, no new target and no change of
// state.
void HomeSequence::ChangeNowSymbolWithPlaySe(int stageAndQuestId) {
    if (AcceptSymbolTap()) ChangeNowSymbolCommon(stageAndQuestId, true);
}

void HomeSequence::ChangeNowSymbolCommon(int stageAndQuestId, bool playSe) {
    if (playSe) PlaySound(UISound::Decide);
    // Stored before the state changes, because WalkToTarget takes its destination from this member
    // and not from an argument.
    m_TargetStageAndQuestId = stageAndQuestId;
    m_State.ChangeState(State::ChangeNowSymbol);
}

// Moves in two legs: first the player's icon walks to the target while the map stands still, then
// the map pans until the target is centred. Both speeds depend on whether the move came from a
// list or from a tap on the map.
Task HomeSequence::WalkToTarget() {
    const bool byList = m_StatusBit.Test(HomeStatus::Bit::ChangeAreaByList);
    const int from = Save::GetNowStageAndQuestId(), target = m_TargetStageAndQuestId;
    const Vec3 way = GetWay(from, target);
    // The distance is the length of the way, so the time grows with it: a way of 300 at a speed of
    // 600 takes half a second. The icon's place is given as the old symbol plus a share of the
    // way.
    co_await Travel(
        Length(way), byList ? tuning().MoveSpeedPlayer_ChangeSymbolByWindow : tuning().MoveSpeedPlayer_ChangeSymbol,
        Bind(this, [this, from, way](float share) { m_Layout->SetDummyPlayerMovePosition(from, way * share); }));

    // The save takes the new symbol only once the icon has arrived. The icon is then tied to the
    // target with no offset, which is the same point as the old symbol plus the whole way, so it
    // does not jump.
    Save::SetNowStageAndQuestId(target);
    Save::ResetClearEventStageAndQuestId();
    m_Layout->SetDummyPlayerMovePosition(target, Vec3(0));
    m_Layout->ReflectSymbol_Default();

    // This position is already limited to the map's edges, so the distance measured from it is the
    // one that the pan really covers.
    const Vec3 centred = GetScrollPosition_ByStageAndQuestId(target);
    co_await Pan(m_NowScrollPosition, centred, Distance(m_NowScrollPosition, centred),
                 byList ? tuning().MoveSpeedMap_ChangeSymbolByWindow : tuning().MoveSpeedMap_ChangeSymbol);
    Save::SaveHome();
    m_State.ChangeState(State::Input);
}

void HomeSequence::StateChangeNowSymbolExit() {
    // Cleared on leaving the state, so that the next walk started by a tap does not run at the
    // list's speeds.
    m_StatusBit.Reset(HomeStatus::Bit::ChangeAreaByList);
}

void HomeSequence::ChangeStageAndQuestByWindow(int stageAndQuestId) {
    const int id =
        Stages::IsDailyChallenge(stageAndQuestId) ? HomeUtility::GetDailyChallengeStageId() : stageAndQuestId;
    // A slot in another area can't be walked to, because the layout has to be rebuilt. It is
    // passed on as its number and area, which ChangeAreaByWindow puts together again.
    if (Stages::GetAreaId(id) != Save::GetNowAreaId())
        return ChangeAreaByWindow(Stages::GetAreaNumber(id), Stages::GetAreaId(id));
    // Must be set before the walk starts, since WalkToTarget reads the bit once, at its beginning.
    m_StatusBit.Set(HomeStatus::Bit::ChangeAreaByList);
    ChangeNowSymbol(id);
}

void HomeSequence::OnClickNextStageButton() {
    if (Save::IsEventGuideId(EventGuideId::NextStageExplain)) return GotoNextStage();
    m_State.ChangeState(State::NextStageExplain);
}

void HomeSequence::GotoNextStage() {
    // The first slot that isn't 0 wins: with 0, 205 and 206 the player goes to 205. If all are 0,
    // nothing happens.
    for (int slot = 0; slot < HomeConstants::ReleaseStageMax; ++slot) {
        if (const int id = Save::GetTouchNaviStageAndQuestId(slot)) return ChangeStageAndQuestByWindow(id);
    }
}

void HomeSequence::ChangeAreaByWindow(int areaNumber, int areaId) {
    if (areaId == Save::GetNowAreaId()) return;
    m_TargetStageAndQuestId = Stages::ConvertStageAndQuestId(areaNumber, areaId);
    // The save is changed before the state, because RebuildMap reads the area from it.
    Save::SetNowAreaId(areaId);
    Save::SetNowStageAndQuestId(m_TargetStageAndQuestId);
    Save::ResetClearEventStageAndQuestId();
    Save::SaveHome();
    m_State.ChangeState(State::ChangeNowArea);
}

Task HomeSequence::RebuildMap() {
    AppFade::Out();
    co_await Until([] { return !AppFade::IsPlaying(); });

    // The objects go before the layout, whose root they were created under.
    m_ObjectManager.Destroy();
    m_Layout.Destroy();
    DestroyMapImageSprite();
    m_Foreground->Initialize(&m_HomeWork);
    CreateMapImageSprite(true);
    CreateLayoutUI();
    // The layout must exist before its objectRoot is used below, and the first set of map images
    // must be loaded before the map is put together.
    co_await Until([this] { return m_Layout && IsLoadMapImageSprite(true); });
    co_await m_ObjectManager.Create(m_Layout->objectRoot());

    ReflectOccupation();
    CreateMapImageSprite(false);
    m_Background->SetWater(IsWaterArea(Save::GetNowAreaId()));
    // The new layout and objects have to be given the current scale. This comes before the scroll,
    // whose position and limits are computed from the scale.
    ChangeUIScale(m_CurrentMapScale);
    ScrollToStage(m_TargetStageAndQuestId);
    Dispatch();
}

void HomeSequence::ChangeAreaBySequenceManager(int stageAndQuestId, bool isNoFade) {
    if (!isNoFade) {
        // Calls itself again once the screen is covered, this time with isNoFade set, so the save
        // is not touched before the fade has ended.
        return AppFade::OutWithBgmFade(
            Bind(this, [this, stageAndQuestId] { ChangeAreaBySequenceManager(stageAndQuestId, true); }));
    }
    const int area = Stages::GetAreaId(stageAndQuestId);
    // Has to be read before SetAreaOpen below, after which the area would count as open and the
    // guide for a new area would not be set.
    const bool isNewArea = !Save::IsAreaOpen(area);
    m_TargetStageAndQuestId = stageAndQuestId;
    Save::SetNowStageAndQuestId(stageAndQuestId);
    Save::SetNowAreaId(area);
    Save::SetAreaOpen(area);
    // Moves the step on, so that OnStoryFinished does not send the player to the other area a
    // second time.
    if (GetClearStep() == ClearStep::OtherArea) SetClearStep(ClearStep::After);
    if (isNewArea) Save::SetEventGuideId(EventGuideId::ClearNewArea, HomeConstants::GUIDE_DUE);
    Save::SaveHome();

    CommonUIOrganizer::instance().SetActiveCommonUI(true, true, true);
    Fwk::SequenceManager::instance().RequestChange(NAME, true, false);
}

}  // namespace App::Home
