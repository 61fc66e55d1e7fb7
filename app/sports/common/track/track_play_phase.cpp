/*
 * Builds a race and runs it as a chain of states, from the warm-up through the start to the goal
 * and the finish. OnPhaseStart sets everything up in a fixed order and ends in BeginRace, which
 * enters the first state; from then on OnPhaseUpdate ticks the states, the race, the HUD and the
 * timers. Most states end when a timer runs out, but the race itself lasts until the GoalRequest
 * bit is set. The phase and the runners share their objects through the work, and tell each other
 * of events by broadcast messages.
 */
#include "app/sports/common/track/track_play_phase.h"

#include "app/sound/cri_sound_manager.h"
#include "app/sports/common/object/sports_object.h"
#include "app/sports/common/object/start_block.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/common/track/track_camera.h"
#include "app/sports/common/track/track_debug_menu.h"
#include "app/sports/common/track/track_lanes.h"
#include "app/sports/common/track/track_player.h"
#include "app/sports/common/track/track_ui_organizer.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"
#include "framework/input/input_organizer.h"

namespace App::Sports {
namespace {

using UI::Sports::Parts::InputNaviType;
using Announce = TrackUIOrganizer::Layout::AnnounceType;

const AssetAddress START_BLOCK_PATH = AssetAddress::Of<Template>("Prefabs/Objects/o_athcmn_startblock");
constexpr float WARMUP_SECONDS = 1;

/// In whole hundredths of a second, and short of the longest.
float DrawStartDelay(const TrackParameter::Sequence& sequence) {
    // The cast cuts off anything finer than a hundredth. With 2 and 5 seconds the draw is from 200
    // up to 499, which gives 2.00 to 4.99 seconds.
    const auto hundredths = [](float seconds) { return static_cast<int>(seconds * 100); };
    return static_cast<float>(Random::Range(hundredths(sequence.StartRandomMin), hundredths(sequence.StartRandomMax))) /
           100;
}

}  // namespace

REGISTER(TrackPlayPhase);

// The order matters, because later steps use what earlier ones put into the work: the runners need
// the race, the lanes, the start blocks and the HUD. Each release is registered close to the step
// that it undoes, and ahead of the waits that follow.
Task TrackPlayPhase::OnPhaseStart() {
    m_Work = &work();
    m_Work->debugMenu().AddDebugMenu();
    ReleaseAtEnd(Bind(this, [this] { m_Work->debugMenu().RemoveDebugMenu(); }));
    m_EffectCacheCreater.Load(SportsInformation::effectCacheRoot(), GetEffectTable());
    ReleaseAtEnd(Bind(&m_EffectCacheCreater, &EffectCacheCreater::Release));
    SetupRaceOrganizer();
    ReleaseAtEnd(Bind(&m_Work->trackLaneController(), &TrackLanes::Release));
    co_await CreateCourse();
    // Registered before the blocks are made; the release goes by the handles that are in the list,
    // however many there are by then.
    ReleaseAtEnd(Bind(this, &TrackPlayPhase::ReleaseStartBlock));
    co_await InitializeStartBlock();
    co_await Create(m_Work->uiOrganizer());
    // The load began before the course was built, so it can go on during the waits above; the
    // runners are created only once it is complete.
    co_await m_EffectCacheCreater.IsLoadComplete();

    m_Work->crowd = m_Work->gameObject()->AddComponent<AisacController>();
    ReleaseAtEnd(Bind(this, [this] { Destroy(m_Work->crowd); }));
    // Each runner puts itself into its slot with at() while it initialises, which does not grow
    // the list, so the slots have to exist before CreatePlayers.
    m_Work->player.resize(SportsInformation::bootParameter().playableCount);
    co_await CreatePlayers();
    co_await WaitForTips();
    co_await Create(*m_Work->cameraOrganizer());
    BeginRace();
}

void TrackPlayPhase::BeginRace() {
    m_Work->crowd->Setup(m_Work->event().sounds.cheer, "crowd_x");
    SetupSwipeParameter();
    ADD_STATES(m_State, (Warmup, Enter, Update), (Warmup2, Enter, Update), (Start, Enter, Update),
               (StartInput, Enter, Update), (Race, Enter, Update, Exit), (Goal, Enter, Update), (Finish, Enter));
    // Entering the warm-up already uses the crowd, the cameras and the race, so this has to come
    // after their setup and after the states are added.
    m_State.ChangeState(State::Warmup);
    m_Work->uiOrganizer().recordTimer()->SetTime(0, SportsInformation::recordFormat());
    if (IsCheckGoalObject()) SportsObjectOrganizer::SetActiveAll(SportsObjectType::PlayDemo);
    // The same flag decides when the boot music begins: here if it is set, otherwise together with
    // "Ready" in AnnounceReady.
    if (SportsInformation::bootParameter().isChangeBgm) PlayBootBgm();
    m_Work->uiOrganizer().layout()->Open();
}

void TrackPlayPhase::SetupRaceOrganizer() {
    const GoalLine line = GetGoalLine();
    m_Work->raceOrganizer().Initialize({.entryCount = SportsInformation::bootParameter().playableCount,
                                        .timeScale = m_Work->tuning().sequence.TimeScale,
                                        .recordFormat = SportsInformation::recordFormat(),
                                        .goalLinePosition0 = line.left,
                                        .goalLinePosition1 = line.right});
}

Task TrackPlayPhase::InitializeStartBlock() {
    // All blocks are requested before the first wait, so that one need not be finished before the
    // next is begun. The second loop keeps the order, so a block's index is its player's slot,
    // which a ghost relies on to hide its own.
    for (int i = 0; i < SportsInformation::bootParameter().playableCount; ++i) {
        m_Work->startBlockHandle.push_back(
            Fwk::GameObjectOrganizer::CreateGameObject(START_BLOCK_PATH, SportsInformation::sportsWorldRoot()));
    }
    for (const Fwk::GameObjectHandlePtr& handle : m_Work->startBlockHandle) {
        co_await handle->CreateWait();
        m_Work->startBlockComponent.push_back(handle->gameObject()->GetComponent<StartBlock>());
    }
}

void TrackPlayPhase::ReleaseStartBlock() {
    for (const auto& handle : m_Work->startBlockHandle) Fwk::GameObjectOrganizer::RemoveGameObject(handle);
}

void TrackPlayPhase::SetupSwipeParameter() {
    Fwk::InputOrganizer::instance().SetSwipeEnable(true);
    Fwk::InputOrganizer::instance().SetSwipeDistance(m_Work->tuning().player.SwipeDistance);
}

// The timers move on last, so a state tests the value that the previous tick left. The race is
// updated before the HUD, which reads its clock and ranks.
void TrackPlayPhase::OnPhaseUpdate() {
    m_State.Update();
    m_Work->raceOrganizer().Update();
    UpdateNpcLookAt();
    UpdateUI();
    m_CheckTimer.Update();
    m_Work->startInputTimer().Update();
}

void TrackPlayPhase::UpdateNpcLookAt() {
    const int leader = m_Work->raceOrganizer().GetPlayerIndexFromRank(0);
    // A negative index means that there is no leader to look at, and it must not reach at(); the
    // spectators then keep their present target.
    if (leader >= 0) SetNpcLookAt(m_Work->player.at(leader)->gameObject());
}

void TrackPlayPhase::UpdateUI() {
    // The HUD belongs to the runner in slot 0: clock, rank and speed are all taken from there.
    const TrackUIOrganizer& ui = m_Work->uiOrganizer();
    const SportsRaceOrganizer& race = m_Work->raceOrganizer();
    ui.recordTimer()->SetTime(race.GetEncodeTimer(0), SportsInformation::recordFormat());
    // Relies on the order of the State enum: Goal and Finish come after Race, so the rank stays up
    // to date past the finish, while the states before the race show 0.
    ui.rank()->SetRank(m_State.currentState() >= State::Race ? race.GetRank(0) : 0);
    ui.speedMeter()->SetSpeedRate(m_Work->player.front()->GetSpeedRate());
}

// The guide messages come from the user's runner alone, since TellPhase drops those of the others.
// The evaluation of the start is recognised by its data type instead of an id, because it carries
// the grade and the delay.
void TrackPlayPhase::OnRecieveMessage(MessageData& data) {
    const TrackEvent::Messages& messages = m_Work->event().messages;
    const TrackUIOrganizer& ui = m_Work->uiOrganizer();
    if (data.id == messages.playLongTouchNavi || data.id == messages.playLongTouchSpecialNavi) {
        ui.inputNavi()->Play(InputNaviType::LongTouch, data.id == messages.playLongTouchSpecialNavi);
    } else if (data.id == messages.playReleaseNavi) {
        ui.inputNavi()->Play(InputNaviType::Release, false);
    } else if (data.id == messages.playRepeatedTapNavi) {
        ui.inputNavi()->Play(InputNaviType::RepeatedTap, false);
    } else if (data.id == messages.stopNavi || data.id == MessageId::Goal) {
        ui.inputNavi()->SetActive(false);
    } else if (const auto* start = data.As<EvaluationStartData>()) {
        ui.evaluation()->Play(static_cast<UI::Common::EvaluationType>(start->evaluation));
        ui.startDelayTimer()->Play(start->timer);
    }
}

// The times have to be in place before SetResult. A ghost gets the score of its recording,
// whatever the clock says; any other runner gets a time for the distance it still had to go, which
// is 0 if it finished.
void TrackPlayPhase::OnSetupResult() {
    SportsRaceOrganizer& race = m_Work->raceOrganizer();
    for (const Ref<TrackPlayer>& runner : m_Work->player) {
        if (runner->IsGhost()) {
            race.SetOverwriteGoalTimer(runner->playerIndex(), runner->GetGhostRecordScore());
        } else {
            race.SetNoGoalTimer(runner->playerIndex(), runner->GetNoGoalTimer());
        }
    }
    race.SetResult();
}

void TrackPlayPhase::PlayRaceBgm() {
    // An event without race music returns no id, and nothing is played.
    if (const std::optional<BgmAlias::Id> bgm = GetRaceBgm()) PlayEventBgm(*bgm);
}

// The result tells the caller that the state has changed already. Without it, a touch in the tick
// in which the timer runs out would be followed by a second change, to Warmup2.
bool TrackPlayPhase::CheckSkip() {
    if (!Fwk::InputOrganizer::instance().Is(Fwk::InputOrganizer::Type::TouchDown)) return false;
    m_Work->uiOrganizer().layout()->UIAnimationSkip();
    m_IsWarmupSkip = true;
    m_State.ChangeState(State::Start);
    return true;
}

// The race is reset here, on entry, because the debug loop comes back to this state from Finish
// and needs a fresh clock and ranking.
void TrackPlayPhase::StateWarmupEnter() {
    const TrackParameter::Sections tuning = m_Work->tuning();
    m_Work->raceOrganizer().SetTimeScale(tuning.sequence.TimeScale);
    m_Work->raceOrganizer().Reset();
    m_Work->cameraOrganizer()->Change(TrackCameraType::Warmup);
    m_CheckTimer.SetStartTime(WARMUP_SECONDS);
    m_Work->crowd->ChangeValueQueue(tuning.crowd.TargetWarmup, tuning.crowd.TimerWarmup);
}

void TrackPlayPhase::StateWarmupUpdate() {
    if (!CheckSkip() && m_CheckTimer.IsTimeOut()) m_State.ChangeState(State::Warmup2);
}

void TrackPlayPhase::StateWarmup2Enter() {
    m_Work->cameraOrganizer()->Blend(TrackCameraType::Warmup2);
    // The state lasts exactly as long as the camera takes to blend into its view.
    m_CheckTimer.SetStartTime(m_Work->cameraOrganizer()->GetInterpolateTime(TrackCameraType::Warmup2));
}

void TrackPlayPhase::StateWarmup2Update() {
    if (!CheckSkip() && m_CheckTimer.IsTimeOut()) m_State.ChangeState(State::Start);
}

void TrackPlayPhase::StateStartEnter() {
    TrackCameraOrganizer& cameras = *m_Work->cameraOrganizer();
    // On this message each runner sets its ReadyRequest bit.
    MessageSender::Broadcast(MessageId::PreStart);
    // After a skip the camera cuts to the start, since the blend would set out from a warm-up view
    // that was broken off.
    m_IsWarmupSkip ? cameras.Change(TrackCameraType::Start) : cameras.Blend(TrackCameraType::Start);
    m_Work->uiOrganizer().SetActiveGauges(true);
    m_CheckTimer.SetStartTime(m_Work->tuning().sequence.StartTimer);
}

void TrackPlayPhase::StateStartUpdate() {
    if (m_CheckTimer.IsTimeOut()) m_State.ChangeState(State::StartInput);
}

// Works in two steps: it first waits, without a time limit, until the effects of all runners are
// set up, and only then announces "Ready" and lets the timer run to the signal. So no runner can
// be called to its marks half loaded.
void TrackPlayPhase::StateStartInputUpdate() {
    if (m_IsReadyShown) {
        if (m_Work->startInputTimer().IsTimeOut()) m_State.ChangeState(State::Race);
    } else if (std::ranges::all_of(m_Work->player, [](const auto& runner) { return runner->IsEffectSetupEnd(); })) {
        AnnounceReady();
    }
}

void TrackPlayPhase::AnnounceReady() {
    const TrackParameter::Sections tuning = m_Work->tuning();
    m_IsReadyShown = true;
    // Moves every runner but the ghosts into its own StartInput state, where it can charge the
    // start.
    MessageSender::Broadcast(m_Work->event().messages.startInputStart);
    m_Work->startInputTimer().SetStartTime(DrawStartDelay(tuning.sequence));
    m_Work->uiOrganizer().layout()->PlayAnnounce(Announce::Ready);
    PlaySe(m_Work->event().sounds.ready);
    if (!SportsInformation::bootParameter().isChangeBgm) PlayBootBgm();
    // The crowd is brought to the warm-up level first, so that the rise to the ready level also
    // begins there when the warm-up was skipped.
    m_Work->crowd->ChangeValue(tuning.crowd.TargetWarmup);
    m_Work->crowd->AddChangeValueQueue(tuning.crowd.TargetReady, tuning.crowd.TimerReady);
}

void TrackPlayPhase::StateRaceEnter() {
    const TrackParameter::Crowd& crowd = m_Work->tuning().crowd;
    PlayRaceBgm();
    m_Work->cameraOrganizer()->Blend(TrackCameraType::Race);
    // The race clock starts before the runners hear of the signal, so what they do on the message
    // falls into a running race.
    m_Work->raceOrganizer().Start();
    MessageSender::Broadcast(MessageId::Start);
    m_Work->uiOrganizer().layout()->PlayAnnounce(Announce::Go);
    // A request left over from before would end the race in its first update.
    m_StatusBit.Reset(Status::GoalRequest);
    PlaySe(m_Work->event().sounds.start);
    m_Work->crowd->AddKeepValueQueue(crowd.TimerStartKeep);
    m_Work->crowd->AddChangeValueQueue(crowd.TargetStart, crowd.TimerStart);
}

void TrackPlayPhase::StateRaceUpdate() {
    if (m_StatusBit.Test(Status::GoalRequest)) m_State.ChangeState(State::Goal);
}

void TrackPlayPhase::StateGoalEnter() {
    m_Work->cameraOrganizer()->Blend(TrackCameraType::Goal);
    m_Work->uiOrganizer().SetActiveGauges(false);
    // Those who have not finished can still do so until this runs out.
    m_CheckTimer.SetStartTime(m_Work->tuning().sequence.GoalTimer);
    m_Work->uiOrganizer().layout()->PlayAnnounce(Announce::Finish);
    PlaySe(m_Work->event().sounds.goal);
}

void TrackPlayPhase::StateGoalUpdate() {
    if (m_CheckTimer.IsTimeOut()) m_State.ChangeState(State::Finish);
}

// With the debug loop on, the Finish message makes the runners reset themselves before the warm-up
// is entered again; otherwise the phase ends here. The music is stopped in both cases.
void TrackPlayPhase::StateFinishEnter() {
    if (m_Work->debugMenu().forceRaceLoop()) {
        MessageSender::Broadcast(MessageId::Finish);
        m_StatusBit.Clear();
        SetupSwipeParameter();
        m_State.ChangeState(State::Warmup);
    } else {
        PlayPhaseFinish();
    }
    CRISoundManager::instance().StopBGM();
}

}  // namespace App::Sports
