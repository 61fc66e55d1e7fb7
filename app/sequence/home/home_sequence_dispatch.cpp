// Choosing what the map shows next.

#include "app/data/campaign/home_utility.h"
#include "app/data/master_data_manager.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/general/app_fade.h"
#include "app/sequence/home/clear_event.h"
#include "app/sequence/home/home_sequence.h"
#include "app/sound/cri_sound_manager.h"
#include "app/ui/common/common_ui_organizer.h"
#include "app/ui/common/ui_common_header.h"
#include "schema/master_data/character.pb.h"
#include "schema/master_data/sp_action.pb.h"

namespace App::Home {
namespace {

// Decides which state the map enters. StateInitializeUpdate first refreshes the music, scroll
// position, header and pending special action, then asks one of two choosers:
// ChooseClearEventState while the current stage is the one of the stored clear event,
// ChooseArrivalState otherwise. Both are ordered lists in which the first match wins, so the order
// of the tests is the priority of the events. A state that has had its turn must change the saved
// value that selected it, or it will be chosen again.
bool IsDue(EventGuideId guide) {
    return Save::GetEventGuideId(guide) == HomeConstants::GUIDE_DUE;
}

}  // namespace

void HomeSequence::StateInitializeUpdate() {
    const int now = Save::GetNowStageAndQuestId();
    m_HomeWork.CloseWindowFlag();
    CRISoundManager::instance().PlayBGM(HomeUtility::GetHomeBgmId(Save::GetNowAreaId()), false);
    ScrollToStage(now);
    // Has to run before the choice, since ChooseClearEventState tests this member.
    m_UnlockSpAction = GetSpActionIdByUnlockEvent();
    CommonUIOrganizer::instance().HeaderUI()->UpdateParamFromSaveData();

    const bool isClearEvent = now == Save::GetClearEventStageAndQuestId();
    const State next = isClearEvent ? ChooseClearEventState(now) : ChooseArrivalState(now);
    m_State.ChangeState(next);

    // These states start from a dark screen and are left to open it themselves. A story counts
    // only within a clear event; one chosen by ChooseArrivalState is faded in here like the other
    // states.
    const bool bringsOwnFade =
        next == State::MordaxAttack || next == State::Comic || (isClearEvent && next == State::Story);
    if (!bringsOwnFade && AppFade::IsOut()) AppFade::In();
}

// Unlocks and the first-clear message come before the medal. After the medal the step is Move, but
// a story or a first area clear is still tested ahead of it, so a boss whose area is not yet
// recorded gets the banner and not the walk.
HomeSequence::State HomeSequence::ChooseClearEventState(int stageAndQuestId) {
    if (m_UnlockSpAction != 0) return State::UnlockSpAction;
    if (IsDue(EventGuideId::FirstClear)) return State::FirstClear;
    if (GetClearStep() == ClearStep::Before) return State::ClearStageAndQuestBefore;
    if (m_StoryManager.CheckStageAndQuestAfter(stageAndQuestId, false)) return State::Story;
    if (IsAreaClearEventByStageAndQuestId(stageAndQuestId)) return State::ClearAreaBefore;
    if (GetClearStep() == ClearStep::Move) return State::ClearStageAndQuestMove;
    if (GetClearStep() == ClearStep::OtherArea) return State::ClearStageAndQuestOtherArea;
    return State::ClearStageAndQuestAfter;
}

HomeSequence::State HomeSequence::ChooseArrivalState(int stageAndQuestId) {
    if (!Save::IsEventGuideId(EventGuideId::Introduction)) return State::PrologueCamera;
    if (IsDue(EventGuideId::MordaxAttack)) return State::MordaxAttack;
    if (Save::GetNowAreaId() != Save::GetLastChangeAreaUIAreaId()) return State::ChangeAreaUI;
    if (IsDue(EventGuideId::Comic)) return State::Comic;
    if (m_StoryManager.CheckChangeArea(stageAndQuestId, false)) return State::Story;
    // Picks up an arrival that had already stored the released stage as the current one but had
    // not reached EndClearEvent.
    if (GetClearStep() == ClearStep::After) return State::ClearStageAndQuestAfter;
    if (Save::IsEventGuideId(EventGuideId::ClearAreaAfter)) return State::ClearAreaAfter;
    if (IsDue(EventGuideId::FirstFail)) return State::FirstFail;
    if (IsDue(EventGuideId::BadgeExplain)) return State::BadgeAndAliasExplain;
    if (IsDue(EventGuideId::SpActionExplain)) return State::SpActionExplain;
    if (IsDue(EventGuideId::CharacterSelectExplain)) return State::CharacterSelectExplain;
    if (IsDue(EventGuideId::Ending)) return State::Ending;
    if (CheckGotoGoldMedalMessage()) return State::GoldMedalMessage;
    // This guide's status holds a character id, not GUIDE_DUE, so IsDue would not recognise it.
    if (Save::IsEventGuideId(EventGuideId::BossGet)) return State::NortifyBossGet;
    if (IsDue(EventGuideId::AreaProgressWindow)) return State::AreaProgressWindow;
    return State::Input;
}

bool HomeSequence::IsAreaClearEventByStageAndQuestId(int stageAndQuestId) {
    return StageAndQuestDataUtility::IsAreaBoss(stageAndQuestId) &&
           !Save::IsClearAreaEvent(StageAndQuestDataUtility::GetAreaId(stageAndQuestId));
}

// Returns the first special action of Tavrin that is still locked although its condition stage is
// cleared, or 0 if there is none. Just one is reported per call; a second one is found on a later
// pass, when the first counts as unlocked.
int HomeSequence::GetSpActionIdByUnlockEvent() {
    const auto& master = MasterDataManager::instance();
    for (const auto& row : master.characterParameter().records()) {
        const SportsAlias::Id sport{row.sportsid()};
        // The longer sprints share the special action of the 100 m.
        if (sport == SportsAlias::Id::Ath20n || sport == SportsAlias::Id::Ath40n) continue;
        if (row.characterid() != ToInt(CharacterAlias::Id::Tavrin)) continue;
        if (row.spactionid1() == 0 || Save::IsUnlockSpAction(row.spactionid1())) continue;
        // A condition stage of 0 names no stage, so such an action is not handed out here.
        const int stage = master.spAction().GetRecord(row.spactionid1()).conditionstageid();
        if (stage != 0 && Save::IsStageAndQuestClear(stage)) return row.spactionid1();
    }
    return 0;
}

}  // namespace App::Home
