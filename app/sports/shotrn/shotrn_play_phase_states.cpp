// The play phase's states: the opening sweep, the normal volleys and their judgement, the special's opening, its
// five-clay volleys and its combo, and the end.
#include "app/sound/cri_sound_manager.h"
#include "app/sports/common/sports_utility.h"
#include "app/sports/shotrn/shotrn_efficacy.h"
#include "app/sports/shotrn/shotrn_launcher.h"
#include "app/sports/shotrn/shotrn_play_phase.h"
#include "app/sports/shotrn/shotrn_player.h"
#include "app/sports/shotrn/shotrn_target_organizer.h"
#include "app/ui/common/icons/ui_common_icons.h"
#include "engine/core/promised.h"

namespace App::Sports::Shotrn {
namespace {

using Announce = UI::Sports::Layout::UILayoutShotrnController::AnnounceType;
// How long PlayInitialize holds the phase before the first volley is launched.
constexpr float START_SECONDS = 2.5f;
constexpr float END_SECONDS = 1;
// The least spacing between two clays of a Triple volley. It also bounds the clamp's upper limit,
// so the limits stay in order even if the base delay is smaller than this.
constexpr float MIN_TRIPLE_DELAY = 0.0001f;
constexpr int SPECIAL_VOLLEY = 5;

}  // namespace

void ShotrnPlayPhase::StateInitializeEnter() {
    CameraCut(ShotrnCameraType::PreStart);
}

// Starts the camera blend and its timer together, so the timer has to cover both the movement and
// the rest after it: a blend of 2 seconds and a wait of 1 give a timeout at 3.
void ShotrnPlayPhase::StatePreStartEnter() {
    const ShotrnParameter::CameraParameter& cameras = m_Parameter->cameraParameter;
    const float blend = cameras.preStartParameter.interpolateTime;
    m_Work->cameraOrganizer().Change(ShotrnCameraType::PreStart2, blend);
    m_CheckTimer.SetStartTime(blend + cameras.preStartParameter2.waitTime);
}

void ShotrnPlayPhase::StatePreStartUpdate() {
    // A skip is enough by itself. Without one, both the camera timer and the UI's start animation
    // must have ended, whichever takes longer.
    if (CheckSkip() || (m_CheckTimer.IsTimeOut() && m_UIStartAnimationEnd)) m_State.ChangeState(State::PlayInitialize);
}

void ShotrnPlayPhase::StatePlayInitializeEnter() {
    SportsUtility::SendTutorialEvent(ShotrnWork::TutorialAfterStartId);
    SportsUtility::SendTutorialEvent(ShotrnWork::TutorialId1112);
    SportsUtility::SendTutorialEvent(ShotrnWork::TutorialId1113);
    const auto& layout = m_Work->uiOrganizer().layout;
    const auto& points = layout->recordPoint();
    const auto& icons = layout->icon();
    // Slot 0 is left as it is. The icon list may be shorter than the point list, so it has its own
    // bounds check. StateGameEndEnter opens these slots again.
    for (size_t index = 1; index < points.size(); ++index) {
        if (points[index]) points[index]->Close();
        if (index < icons.size() && icons[index]) icons[index]->Close();
    }
    // The aim and the timer wait for the announcement to end. The message sent there also lifts
    // the block on the shooter's input guide, which therefore stays hidden until then.
    layout->PlayAnnounce(Announce::Start, Bind(this, [this] {
                             m_Work->uiOrganizer().aim->Open();
                             m_Work->uiOrganizer().layout->SetActiveTimer(true);
                             MessageSender::Broadcast(ShotrnMessageId::GameStartAnnounceEnd);
                         }));
    // The levels are counts of upgrades, so zero makes the first volley use the stage's base
    // speed, interval and delay.
    m_GameMetaData.claySpeedLevel = 0;
    m_GameMetaData.clayShotIntervalLevel = 0;
    m_GameMetaData.clayDelayIntervalLevel = 0;
    CameraCut(ShotrnCameraType::Play);
    // Shooters that hold a rifle raise it on this message, while the timer below is still running.
    MessageSender::Broadcast(ShotrnMessageId::GameStart);
    m_CheckTimer.SetStartTime(START_SECONDS);
    PlayerBase::PlaySEAll(ShotrnSe::START);
}

void ShotrnPlayPhase::StatePlayInitializeUpdate() {
    if (m_CheckTimer.IsTimeOut()) m_State.ChangeState(State::PlayShoot);
}

// Fills the volley with idle clays and hands each one to the machine with its own random shot. The
// rule decides only whether the clays are spaced out in time.
void ShotrnPlayPhase::StatePlayShootEnter() {
    ShotrnEfficacyOrganizer* efficacy = m_Work->efficacyOrganizer.get();
    // The efficacy organizer may be null, which counts as no effect. With the slow effect active,
    // black clays are asked for instead of leaving the type open.
    const bool slow = efficacy && efficacy->IsEffect(EfficacyType::SlowNextClaySet);
    const ShotrnGameLogicParameter& logic = m_StageParameter->gameLogicParameter;
    m_Work->targetOrganizer->GetRandomIdleClay(m_ShootClayArray, m_Work->isExtra, logic.forceSpawnFlitvane,
                                               slow ? TargetType::ClayBlack : TargetType::None);
    const GameRule rule = m_Work->gameRule();
    for (size_t index = 0; index < m_ShootClayArray.size(); ++index) {
        // A reference to the shared metadata, not a local value. The shot and the clay must both
        // be in place before the efficacy trigger runs, and the copy for the machine is taken
        // after it, so a change made there to the shot is carried along.
        ShotrnClayShotParameter& shot = m_GameMetaData.clayShotParameter;
        m_Work->SetRandomClayShotParameter(shot, false);
        // The increase is linear in the level: an increment of 2 at level 3 adds 6 to the random
        // speed.
        shot.speed += logic.clayLevelSpeedIncrementAmount * static_cast<float>(m_GameMetaData.claySpeedLevel);
        m_GameMetaData.shootClay = m_ShootClayArray[index];
        if (m_Work->isExtra && efficacy) efficacy->EffectTrigger(EfficacyTriggerTiming::BeforeShootClayEvery);
        float delay = 0;
        if (rule == GameRule::Triple) {
            // With a base of 0.5 and a decrement of 0.1, level 2 gives a step of 0.3, so the three
            // clays leave at 0, 0.3 and 0.6. At level 6 the result would be -0.1 and is raised to
            // the minimum, which keeps the clays in order.
            const float step =
                std::clamp(logic.baseShootDelay - logic.clayLevelShootDelayDecrementAmount *
                                                      static_cast<float>(m_GameMetaData.clayDelayIntervalLevel),
                           MIN_TRIPLE_DELAY, std::max(logic.baseShootDelay, MIN_TRIPLE_DELAY));
            delay = step * static_cast<float>(index);
        }
        ShotrnClayShotParameter copy = shot;
        m_Work->clayInjectionMachine->Shoot(rule, m_ShootClayArray[index], copy, false, delay);
    }
}

void ShotrnPlayPhase::StatePlayShootUpdate() {
    m_Work->clayInjectionMachine->ShotUpdate();
    // The state is left after a single tick. Waiting for the clays is PlayCheck's part, and it
    // goes on ticking the machine.
    m_State.ChangeState(State::PlayCheck);
}

void ShotrnPlayPhase::StatePlayShootExit() {
    if (m_Work->isExtra && m_Work->efficacyOrganizer)
        m_Work->efficacyOrganizer->DecreaseTrigger(EfficacyDecreaseTiming::AfterShootClay);
}

void ShotrnPlayPhase::StatePlayCheckUpdate() {
    m_Work->clayInjectionMachine->ShotUpdate();
    // The volley is judged only once every target is idle again, so a clay still in flight holds
    // the phase here.
    if (!m_Work->targetOrganizer->IsAllTargetIdleState()) return;
    // A volley costs one DecreaseLife call however many clays were lost: three lost clays count
    // the same as one. The call comes before MightGameEnd so that the end is judged with the life
    // already taken, and the reset keeps this volley's losses out of the next.
    if (m_GameMetaData.lostCount > 0) DecreaseLife();
    m_GameMetaData.lostCount = 0;
    m_State.ChangeState(MightGameEnd() ? State::GameEnd : State::PlayWait);
}

void ShotrnPlayPhase::StatePlayWaitEnter() {
    const ShotrnGameLogicParameter& logic = m_StageParameter->gameLogicParameter;
    // An interval of 2 with a decrement of 0.3 waits 1.4 seconds at level 2. At level 7 it would
    // be -0.1, which the clamp turns into no wait.
    const float wait = logic.clayShotInterval -
                       logic.clayShotIntervalDecrementAmount * static_cast<float>(m_GameMetaData.clayShotIntervalLevel);
    m_CheckTimer.SetStartTime(std::clamp(wait, 0.0f, logic.clayShotInterval + logic.noticeRenderTime));
}

void ShotrnPlayPhase::StatePlayWaitUpdate() {
    if (m_CheckTimer.IsTimeOut()) m_State.ChangeState(State::PlayShoot);
}

// Abandons the normal volley and clears the screen for the special's opening. What is closed or
// stopped here is brought back in two steps: aim, gauge and target movement in StatePlaySPEnter,
// the timer only in StatePlaySPEndEnter.
void ShotrnPlayPhase::StatePlaySPPreBeginEnter() {
    PlayEventBgm(BgmAlias::Id::BGM_SHOTRN_SP);
    MessageSender::Broadcast(ShotrnMessageId::EnterPlayerSpecial);
    // This second message blocks the shooter's input guide until the matching exit message is sent
    // in StatePlaySPEnter.
    MessageSender::Broadcast(ShotrnMessageId::EnterPlayerSpecialProduction);
    m_Work->clayInjectionMachine->ImmediateReset();
    m_Work->targetOrganizer->SetTargetMoveEnable(false);
    m_Work->targetOrganizer->ResetTargetState();
    CameraCut(ShotrnCameraType::SPBegin);
    m_Work->userPlayer().ForceChangeSPState();
    ShotrnUIOrganizer& ui = m_Work->uiOrganizer();
    ui.aim->Close();
    if (const auto gauge = ui.layout->spGauge(); Promised(gauge, this)) gauge->Close();
    if (const auto reloading = ui.layout->reloading(); Promised(reloading, this)) reloading->Close();
    if (ui.inputNavi) ui.inputNavi->Close();
    if (const auto target = ui.layout->inputNaviTarget(); Promised(target, this)) target->SetActive(false);
    ui.layout->SetActiveTimer(false);
    ui.layout->PlayAnnounce(Announce::SPAction);
    PlayerBase::PlaySEAll(ShotrnSe::POWER_CHARGE);
}

void ShotrnPlayPhase::StatePlaySPBeginEnter() {
    const float blend = m_Parameter->cameraParameter.spBeginParameter.interpolateTime;
    // The hit stop lasts exactly as long as the camera blend. The blend runs on unscaled time so
    // that the stop doesn't hold the camera too.
    MessageSender::Broadcast(HitStopData(blend));
    m_Work->cameraOrganizer().ChangeUnscaledTime(ShotrnCameraType::SPEnd, blend);
}

void ShotrnPlayPhase::StatePlaySPBeginUIEnter() {
    SportsUtility::SendTutorialEvent(ShotrnWork::TutorialStartSpId);
    MessageSender::Broadcast(HitStopData(m_Parameter->cameraParameter.spEndParameter.waitTime));
}

void ShotrnPlayPhase::StatePlaySPBeginUIExit() {
    m_Work->userPlayer().ForceChangeSpecialState();
}

void ShotrnPlayPhase::StatePlaySPEnter() {
    MessageSender::Broadcast(ShotrnMessageId::ExitPlayerSpecialProduction);
    // Lets the first special volley go out without the idle check in StatePlaySPShootUpdate.
    m_SpecialStateEnterMoment = true;
    CameraCut(ShotrnCameraType::Play);
    m_Work->targetOrganizer->SetTargetMoveEnable(true);
    ShotrnUIOrganizer& ui = m_Work->uiOrganizer();
    ui.aim->Open();
    ui.aim->SetActiveSpGaugeRate(true);
    if (const auto gauge = ui.layout->spGauge(); Promised(gauge, this)) gauge->Open();
    m_GameMetaData.BeginSpecialCombo();
    m_SpecialTimer.SetStartTime(m_GameMetaData.specialTime);
    // A request left over from an earlier special would end this one after its first volley.
    m_SpEndRequest = false;
}

void ShotrnPlayPhase::StatePlaySPShootUpdate() {
    m_Work->clayInjectionMachine->ShotUpdate();
    if (!m_SpecialStateEnterMoment && !m_Work->targetOrganizer->IsAllTargetIdleState()) return;
    m_SpecialStateEnterMoment = false;
    // Read before the five shots below, so it keeps the machine's stamp as it stood ahead of this
    // volley.
    m_FirstShootTimeStampBySp = m_Work->clayInjectionMachine->latestShootTimeStamp();
    for (int index = 0; index < SPECIAL_VOLLEY; ++index) {
        // A local shot rather than the shared metadata: the speed level and the efficacy trigger
        // of normal volleys don't apply here. The delay of 0 sends all five without spacing, even
        // under the Triple rule.
        ShotrnClayShotParameter shot;
        m_Work->SetRandomClayShotParameter(shot, true);
        m_Work->clayInjectionMachine->Shoot(m_Work->gameRule(),
                                            m_Work->targetOrganizer->GetIdleClay(TargetType::ClayPink), shot, true, 0);
    }
    m_State.ChangeState(State::PlaySPCheckCombo);
}

void ShotrnPlayPhase::StatePlaySPCheckComboUpdate() {
    m_Work->clayInjectionMachine->ShotUpdate();
    if (!m_Work->targetOrganizer->IsAllTargetIdleState()) return;
    const auto& layout = m_Work->uiOrganizer().layout;
    // A successful volley shows the combo and leaves it running. A failed one hides it and banks
    // what had been gathered so far.
    if (m_GameMetaData.JudgeSpecialVolley()) {
        layout->PlayCombo(m_GameMetaData.comboCount,
                          m_Parameter->comboParameter.GetComboReward(m_GameMetaData.comboCount));
        if (const auto evaluation = layout->evaluation(); Promised(evaluation, this)) {
            evaluation->SetActive(true);
            evaluation->Play(UI::Common::EvaluationType::Perfect);
        }
    } else {
        if (const auto combo = layout->combo(); Promised(combo, this)) combo->SetActive(false);
        BankCombo();
    }
    // An end request is met only here, after the judgement, so a volley already in the air still
    // counts.
    m_State.ChangeState(m_SpEndRequest ? State::PlaySPEnd : State::PlaySPShoot);
}

void ShotrnPlayPhase::StatePlaySPEndEnter() {
    PlayerBase::PlaySEAll(ShotrnSe::POWER_DOWN);
    ShotrnUIOrganizer& ui = m_Work->uiOrganizer();
    ui.aim->SetActiveSpGaugeRate(false);
    m_SpecialManager.SetRate(0);
    ui.layout->ComboFadeOut();
    ui.layout->SetActiveTimer(true);
    // A shooter with a rifle answers by emptying its magazine and going into a reload.
    MessageSender::Broadcast(ShotrnMessageId::ExitPlayerSpecial);
    // A last volley that succeeded leaves its combo unbanked, so it is banked here. After a failed
    // one, this call follows the one made in the judgement.
    BankCombo();
    PlayBootBgm();
}

void ShotrnPlayPhase::StatePlaySPEndUpdate() {
    if (m_Work->uiOrganizer().target) m_Work->uiOrganizer().target->Reset();
    // Going through PlayWait puts the usual interval between the special and the next normal
    // volley.
    m_State.ChangeState(State::PlayWait);
}

void ShotrnPlayPhase::StateGameEndEnter() {
    m_CheckTimer.SetStartTime(END_SECONDS);
    MessageSender::Broadcast(ShotrnMessageId::GameEnd);
    m_GameMetaData.isGameEnd = true;
    ShotrnUIOrganizer& ui = m_Work->uiOrganizer();
    ui.aim->Close();
    if (const auto reloading = ui.layout->reloading(); Promised(reloading, this)) reloading->Close();
    ui.layout->SetActiveAnnounce(false);
    if (ui.inputNavi) ui.inputNavi->SetActive(false);
    if (const auto target = ui.layout->inputNaviTarget(); Promised(target, this)) target->SetActive(false);
    ui.layout->SetActiveTimer(false);
    // The score is recorded before the points of the other entries are opened.
    m_Work->SetPlayerRecord(m_GameMetaData.scoreAmount.Value());
    const auto& points = ui.layout->recordPoint();
    const auto& icons = ui.layout->icon();
    // Entry 0 is skipped, and each list is checked for itself: with four entries but only three
    // points, points 1 and 2 open and the third index is passed over.
    for (int index = 1; index < m_Work->entryCount(); ++index) {
        const size_t slot = static_cast<size_t>(index);
        if (slot < points.size() && points[slot]) points[slot]->Open();
        if (slot < icons.size() && icons[slot]) icons[slot]->Open();
    }
}

void ShotrnPlayPhase::StateGameEndUpdate() {
    if (m_CheckTimer.IsTimeOut()) m_State.ChangeState(State::Finish);
}

void ShotrnPlayPhase::StateFinishEnter() {
    SportsUtility::SendTutorialEvent(ShotrnWork::TutorialAfterEndId);
    PlayerBase::PlaySEAll(ShotrnSe::FINISH);
    // The phase finishes in the announcement's callback, not by a timer, so the announcement plays
    // out first and the music stops after it.
    m_Work->uiOrganizer().layout->PlayAnnounce(Announce::Finish, Bind(this, [this] {
                                                   PlayPhaseFinish();
                                                   CRISoundManager::instance().StopBGM(0);
                                               }));
}

}  // namespace App::Sports::Shotrn
