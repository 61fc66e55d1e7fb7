// From the decision on a symbol to the start of its stage or quest.

#include "app/data/campaign/home_utility.h"
#include "app/data/master_data_manager.h"
#include "app/data/sports_data_utility.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/general/app_fade.h"
#include "app/quest/common/quest_utilities.h"
#include "app/sequence/home/home_sequence.h"
#include "app/sequence/stage_boot_parameters.h"
#include "app/ui/common/common_ui_organizer.h"
#include "app/ui/common/ui_common_header.h"
#include "app/ui/common/unavailable.h"
#include "framework/core/strings.h"
#include "framework/sequence/sequence_manager.h"
#include "schema/master_data/quest.pb.h"
#include "schema/master_data/stage.pb.h"
#include "schema/master_data/stage_reward.pb.h"

namespace App::Home {
namespace {

namespace Stages = StageAndQuestDataUtility;

const char* QuestSequenceOf(int questId) {
    return Quest::Utilities::GetSequenceName(MasterDataManager::instance().quest().GetRecord(questId).type());
}

std::string EventOf(int stageId) {
    const auto& stage = MasterDataManager::instance().stage().GetRecord(stageId);
    return SportsDataUtility::GetSportsIdName_PascalCase(SportsAlias::Id{stage.sportsid()});
}

/// The quest screen or the events that are played at a slot.
std::vector<std::string> GamesOf(int stageAndQuestId) {
    if (!Stages::IsStage(stageAndQuestId)) return {QuestSequenceOf(stageAndQuestId)};
    if (!Stages::IsConsecutiveBattle(stageAndQuestId)) return {EventOf(stageAndQuestId)};
    const int group = Stages::GetConsecutiveBattleGroupId(stageAndQuestId);
    std::vector<std::string> events;
    // A consecutive battle is stored as one record for each match, tied together by the group. The
    // events come out in the order of the table, and one that is played twice is listed twice.
    for (const auto& battle : MasterDataManager::instance().consecutiveBattle().records()) {
        if (battle.groupid() == group) events.push_back(EventOf(battle.stageid()));
    }
    return events;
}

template <class BootParameter>
void RequestScreen(const std::string& name, BootParameter parameter) {
    // The parameter is filed under the KEY of its own type, so a new screen needs only a parameter
    // type that has one.
    Fwk::SequenceManager::instance().RequestChange(name, {{BootParameter::KEY, parameter}}, true, false);
}

}  // namespace

// Runs through the things that can come between the tap and the stage; the first that applies ends
// the method, so their order is their priority. Where a state takes over, the stage is not started
// here.
void HomeSequence::DecideSelectWindow(int stageAndQuestId) {
    if (!AcceptSymbolTap()) return;
    PlaySound(UISound::Decide);
    // Set before the checks, because the states they lead to, and the fade at the end, read the
    // chosen slot from this member.
    m_TargetStageAndQuestId = stageAndQuestId;

    if (IsUnlockStageCheck(stageAndQuestId)) return m_State.ChangeState(State::UnlockTpStage);
    if (IsDailyChallengeExplainCheck(stageAndQuestId)) return m_State.ChangeState(State::DailyChallengeExplain);
    if (RefuseUnavailable(stageAndQuestId)) return;
    if (IsTpBoost0ExplainCheck(stageAndQuestId)) return m_State.ChangeState(State::TpBoost0Explain);
    // The story's end leads to the stage by itself: OnStoryFinished requests the target, so this
    // path doesn't go through FadeOutToTargetStage.
    if (m_StoryManager.CheckStageAndQuestBefore(stageAndQuestId, false)) return m_State.ChangeState(State::Story);
    FadeOutToTargetStage();
}

bool HomeSequence::IsUnlockStageCheck(int stageAndQuestId) {
    return HomeUtility::IsUnlockedStage(stageAndQuestId);
}

bool HomeSequence::IsDailyChallengeExplainCheck(int stageAndQuestId) {
    return Stages::IsDailyChallenge(stageAndQuestId) && !Save::IsEventGuideId(EventGuideId::ChallengeExplain);
}

bool HomeSequence::IsChallengeExplainCheck(int stageAndQuestId) {
    return Stages::IsChallenge(stageAndQuestId) && !Save::IsEventGuideId(EventGuideId::ChallengeExplain);
}

bool HomeSequence::IsTpBoost0ExplainCheck(int stageAndQuestId) {
    // Only a guide raised before a match is looked up here. Without such a row the lookup gives 0.
    return stageAndQuestId == HomeUtility::GetEventGuideStageId(EventGuideId::TpBoost0Explain, true) &&
           !Save::IsEventGuideId(EventGuideId::TpBoost0Explain);
}

bool HomeSequence::RefuseUnavailable(int stageAndQuestId) {
    // One refused game is enough to refuse the whole slot: a battle of three events can't be
    // started if its second is unavailable. The loop stops there, so one refusal is shown and not
    // several.
    for (const std::string& game : GamesOf(stageAndQuestId)) {
        if (!Unavailable::Refuse(game, Bind(&m_HomeWork, &HomeWork::CloseWindowFlag))) continue;
        // Locks the map while the refusal is shown; the callback handed to Refuse unlocks it.
        m_HomeWork.OpenWindowFlag();
        return true;
    }
    return false;
}

void HomeSequence::FadeOutToTargetStage() {
    // Locks the map, so that a second tap during the fade asks for no second screen.
    m_HomeWork.OpenWindowFlag();
    // The target is read when the fade ends, not when it starts, so it must not change in between.
    // The lock above sees to that.
    AppFade::OutWithBgmFade(Bind(this, [this] { RequestChangeStageAndQuest(m_TargetStageAndQuestId); }));
}

void HomeSequence::RequestChangeStageAndQuest(int nextStageAndQuestId) {
    const int id = nextStageAndQuestId;
    // Quests leave here, before the type of a stage is asked for and before the music check, which
    // is made for stages alone.
    if (!Stages::IsStage(id)) return RequestScreen(QuestSequenceOf(id), Quest::QuestBootParameter{.questId = id});

    Save::CheckBgmOpen(id);
    switch (Stages::GetStageType(id)) {
        case Stages::Normal:
        case Stages::Challenge:
        case Stages::Guardian: return RequestScreen("SportsBefore", SportsBeforeBootParameter{.stageId = id});
        case Stages::ConsecutiveBattle:
            return RequestScreen("ConsecutiveBattle", ConsecutiveBattleParameter{.stageId = id});
        default: return RequestScreen("StageSkip", StageSkipBootParameter{.stageAndQuestId = id});
    }
}

void HomeSequence::StateUnlockTpStageUpdate() {
    // The state's update can run many times, but the question is to be opened once. Until the
    // popup has loaded this returns without using up the turn.
    if (!TakeWindowTurn(bool(m_WindowYesNoPopup))) return;
    const int price = MasterDataManager::instance().stageAndQuest().GetRecord(m_TargetStageAndQuestId).tpnum();
    OpenQuestion(MESSAGE_UNLOCK_QUESTION, TEXT_UNLOCK_YES, TEXT_UNLOCK_NO);
    // Replaces the text that OpenQuestion has just set, because it still holds the placeholder: at
    // a price of 30, "<unlocktp>" becomes "30".
    m_WindowYesNoPopup->SetMainText(
        Fwk::ReplaceAll(GetText(MESSAGE_UNLOCK_QUESTION.mainTextId), "<unlocktp>", std::to_string(price)));
    m_WindowYesNoPopup->onClickButtonYes = CloseYesNoPopupThen(Bind(this, [this, price] { PayForTargetStage(price); }));
    m_WindowYesNoPopup->onClickButtonNo = CloseYesNoPopupThen(Bind(this, &HomeSequence::Dispatch));
}

void HomeSequence::PayForTargetStage(int price) {
    // An exact balance is enough: 30 tokens at a price of 30 leave 0.
    const bool canPay = Save::GetToken() >= price;
    if (canPay) {
        Save::SetToken(Save::GetToken() - price);
        Save::SetUnlockedStage(m_TargetStageAndQuestId);
        // Written after both changes, so that the payment and the unlocked stage are saved
        // together.
        Save::SaveHome();
        m_Layout->ReflectSportsNameText();
        CommonUIOrganizer::instance().HeaderUI()->UpdateParamFromSaveData();
    }
    // The question has used up the window's turn. Without this reset UpdateOkPopUpWindow would
    // return at once, the answer would not be shown and Dispatch would not be called.
    m_WindowPhase = 0;
    UpdateOkPopUpWindow(canPay ? MESSAGE_UNLOCK_DONE : MESSAGE_UNLOCK_TOO_DEAR, Bind(this, &HomeSequence::Dispatch));
}

}  // namespace App::Home
