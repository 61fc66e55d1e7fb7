/*
 * Runs the play of the hammer throw as a state machine. Start-up loads the effects, UI, players
 * and cameras; a turn then goes from Ready through the turn count, in an Extra stage the choice of
 * a hammer, the spin and the throw to an outcome and Finish. Messages drive the spin and the
 * flight, while three timers pace the waits. The states share m_Work, which holds the distances
 * and the throw count, and they reuse the same timers, so a state that waits sets its timer anew
 * on entry. Finish records the throw, then starts another turn or ends the phase.
 */
#include "app/sports/athdin/athdin_play_phase.h"

#include "app/data/alias/se_alias.h"
#include "app/data/sports_data_utility.h"
#include "app/sound/aisac_controller.h"
#include "app/sports/athdin/athdin_camera.h"
#include "app/sports/athdin/athdin_message.h"
#include "app/sports/athdin/athdin_parameter.h"
#include "app/sports/athdin/athdin_player.h"
#include "app/sports/athdin/athdin_work.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/common/sports_utility.h"
#include "framework/core/time_manager.h"
#include "framework/input/input_organizer.h"

namespace App::Sports::Athdin {
namespace {

using Se = SeAlias::Id;
using Announce = UI::Sports::Layout::UILayoutAthdinController::AnnounceType;
using CameraType = AthdinCameraType;
using EvaluationType = UI::Common::EvaluationType;
using PlayerBit = AthdinPlayerStatus::Bit;

constexpr const char* CROWD_CONTROL = "crowd_x";
constexpr int TUTORIAL_TURN = 1080, TUTORIAL_SPIN = 1081, TUTORIAL_SECTOR = 1082, TUTORIAL_HAMMER = 1083,
              TUTORIAL_RISE = 1084;
/// How far from the circle's middle the sector's lines run: from just outside its rim out past the farthest arc.
constexpr float SECTOR_LINE_FROM = 0.13f, SECTOR_LINE_TO = 9.3f;
constexpr int NORMAL_THROWS = 3;

}  // namespace

REGISTER(AthdinSequenceInitializer);
REGISTER(AthdinPlayPhase);

std::span<const EffectTable::ID> AthdinEffectCache::Table() {
    using enum EffectTable::ID;
    // Static, because the returned span merely points at the array and would dangle if it ended
    // with the call.
    static constexpr std::array TABLE{GRASS, ATHDIN_LANDING, ATHDIN_GOOD, IMPACT_S, IMPACT_M, IMPACT_L};
    return TABLE;
}

// Turns the throws so far into one record: an Extra stage adds them up and leaves out negative
// values, the normal game takes the largest. Throws of 250, 0 and 400 give 650 in an Extra stage
// and 400 otherwise.
int AthdinPlayPhase::MatchRecord(std::span<const int> throwDistances, bool isExtra) {
    int sum = 0, best = SportsRecord::RecordFoul;
    for (const int value : throwDistances) {
        if (isExtra) {
            if (value >= 0) sum += value;
        } else {
            best = std::max(best, value);
        }
    }
    // In the normal game sum stays 0, so best is returned. In an Extra stage best is never raised,
    // so a sum of 0 comes back as RecordFoul.
    return sum >= 1 ? sum : best;
}

// Adds the distance bonus scaled by the hammer's rate in percent, with the fraction cut off: 500
// at rate 150 with a bonus of 5 gains 7 and gives 507. A distance of 0 or below comes back
// unchanged, so a failed throw earns no bonus.
int AthdinPlayPhase::WithBonus(int distance, int pointRate, int distanceBonusPoint) {
    if (distance <= 0) return distance;
    return distance + static_cast<int>(static_cast<float>(pointRate) / 100.0f * static_cast<float>(distanceBonusPoint));
}

// OnFinish raises throwCount, so within a turn's Finish the answer is right only after that call.
// With three throws it turns true once the third has been counted.
bool AthdinPlayPhase::IsFinishToResult() const {
    return m_Work->throwCount >= m_ThrowCountMax;
}

// A coroutine that suspends at each co_await until that part is ready. The order matters: the
// stage objects, players and cameras are set up before the state machine is sent to Ready, whose
// handlers use them.
Task AthdinPlayPhase::OnPhaseStart() {
    m_EffectCacheCreater.Load(SportsInformation::effectCacheRoot(), AthdinEffectCache::Table());
    m_Work = AthdinWork::instance();
    m_Parameter = SportsInformation::parameter<AthdinParameter>();
    m_Work->parameter = m_Parameter;
    m_Work->isExStage = SportsInformation::IsBootStatus(SportsBootStatus::Bit::Extra);
    m_Work->recordType = SportsInformation::recordFormat();
    m_Work->throwCount = m_Work->failedCount = 0;

    const Fwk::GameObjectHandlePtr drop = Fwk::GameObjectOrganizer::CreateGameObject(
        "", SportsInformation::sportsWorldRoot(), {}, Fwk::GameObjectOrganizer::MANAGED_LEVEL::SEQUENCE);
    co_await drop->CreateWait();
    drop->gameObject()->SetName("HammerDrop");
    m_Work->hammerDrop = drop->gameObject();

    m_ThrowCountMax = NORMAL_THROWS;
    if (m_Work->isExStage) {
        // Has to be complete before the next line, which reads the number of throws from the
        // loaded stage data.
        co_await m_Work->exManager.LoadExDataAsync(SportsInformation::bootParameter().variationIndex);
        m_ThrowCountMax = m_Work->exManager.exStageData()->throwMax;
    }
    co_await m_Work->uiOrganizer.Create();

    const Stadium::StadiumRootAthdin& stadium = Stadium::StadiumRootAthdin::instance();
    m_Work->startPositionObj = stadium.startPosition();
    m_Work->lineRootObj = stadium.lineRoot();
    m_Work->limitObjL = stadium.hammerLimit01();
    m_Work->limitObjR = stadium.hammerLimit02();
    // SectorLines takes its two edges from this calculation, so it must be initialised before the
    // first turn count.
    m_Work->calculation.Initialize(m_Work->lineRootObj->transform()->forward(),
                                   m_Work->limitObjL->transform()->forward(),
                                   m_Work->limitObjR->transform()->forward());
    // The load was started at the top of this method and overlaps the steps in between; start-up
    // waits for its end here.
    co_await m_EffectCacheCreater.IsLoadComplete();

    using Node = CharacterBase::NodeType;
    SportsInformation::SetSetupItemInfo(
        {{Node::RightHandItem, "hammer", "itm_animation"}, {Node::Max, "hammer_drop", ""}});
    // The slots start out null, one for each playable character, before the player creater runs.
    // Later code therefore tests front() before using it in several places.
    m_Work->player.assign(SportsInformation::bootParameter().playableCount, nullptr);
    co_await m_PlayerCreater.Initialize();

    if (!m_GhostManager) m_GhostManager = std::make_unique<AthdinGhostManager>();
    m_GhostManager->Setup();
    co_await m_Work->cameraOrganizer()->Initialize();
    co_await WaitForTips();
    PlayBootBgm();
    // The states and the change callback must be in place before the first ChangeState below, or
    // m_CurrentState and phaseState would miss the move to Ready.
    AddStates();
    m_Work->aisacController = m_Work->gameObject()->GetOrAddComponent<Sound::AisacController>();
    m_State.ChangeState(State::Ready);
    m_Work->uiOrganizer.layout->countDown()->SetActive(false);
    m_RecordManager = std::make_unique<AthdinRecordManager>();
    m_RecordManager->Initialize(m_GhostManager.get());
    m_RecordManager->SetupUI();
    if (!m_Work->powerGaugeManager) m_Work->powerGaugeManager = std::make_unique<AthdinPowerGaugeManager>();
    m_Work->powerGaugeManager->Setup();
    // Cleared before Open, so that a callback arriving at once is not undone.
    // StatePlayStartCameraUpdate waits for this flag.
    m_IsFinishLayoutUIAnimation = false;
    m_Work->uiOrganizer.layout->Open(Bind(this, [this] { m_IsFinishLayoutUIAnimation = true; }));
}

void AthdinPlayPhase::AddStates() {
    // Each entry names a state and the handlers it has, so a new handler must be added here as
    // well as defined. A state listed by its bare name, such as SpinPowerCharge, does nothing by
    // itself and lasts until a message moves the phase on.
    ADD_STATES(m_State, (Ready, Enter, Update), (PlayStartCamera, Enter, Update, Exit),
               (TurnCount, Enter, Update, Exit), (SelectHammer, Enter), (CheckField, Enter, Exit), (Start, Enter),
               (InputWaitPowerGauge), (InputPowerGauge), (SpinReady, Enter), (SpinPowerCharge), (SpinMain, Enter),
               (ThrowSuccess, Enter, Update), (ThrowFailed, Enter, Update), (ThrowHitCollision),
               (OverRange, Enter, Update), (HitStop, Enter, Update), (HitStop2, Enter, Update), (HammerFling),
               (HammerLanding, Enter, Update), (HammerLandingCameraShake, Enter, Update, Exit),
               (HammerLandingFoul, Enter), (FoulHitStop, Enter, Update), (FoulHitStop2, Enter, Update),
               (Finish, Enter, Update));
    // Mirrors the state in two places: m_CurrentState, which OnSelectHammer tests, and phaseState
    // in the shared work, kept as an int.
    m_State.onStateChanged = Bind(this, [this](State, State next) {
        m_CurrentState = next;
        m_Work->phaseState = ToInt(next);
    });
}

// The state runs before the timers advance, so a wait that runs out in UpdateTimer is seen by the
// state in the next update.
void AthdinPlayPhase::OnPhaseUpdate() {
    m_State.Update();
    UpdateTimer();
}

void AthdinPlayPhase::UpdateTimer() {
    m_TimerChangeCamera.Update();
    m_TimerChangeState.Update();
    m_TimerDispAnnounce.Update();
}

// Turns messages into state changes; ids without a case are ignored, among them Ready and Throw,
// which this phase sends itself. A message does not always lead to the state of the same name,
// because the outcome also depends on the player's OverRange bit.
void AthdinPlayPhase::OnRecieveMessage(MessageData& data) {
    switch (data.id) {
        case MessageId::HitStop: return m_State.ChangeState(State::HitStop);
        case AthdinMessageId::SpinReady: return m_State.ChangeState(State::SpinReady);
        case AthdinMessageId::SpinPowerCharge: return m_State.ChangeState(State::SpinPowerCharge);
        case AthdinMessageId::SpinMain: return m_State.ChangeState(State::SpinMain);
        case AthdinMessageId::ThrowSuccess: return m_State.ChangeState(State::ThrowSuccess);
        case AthdinMessageId::ThrowFailed:
            return m_State.ChangeState(IsOverRange() ? State::OverRange : State::ThrowFailed);
        // Skips straight to the blend of the foul's hit stop, which goes on to ThrowFailed when
        // its time is up.
        case AthdinMessageId::ThrowHitCollision: return m_State.ChangeState(State::FoulHitStop2);
        case AthdinMessageId::OverRange: return m_State.ChangeState(State::OverRange);
        case AthdinMessageId::HammerLanding:
            // A hammer that lands out of range must not open the distance display or cut short the
            // waits of the OverRange state.
            if (!IsOverRange()) m_State.ChangeState(State::HammerLandingCameraShake);
            return;
        case AthdinMessageId::HammerLandingFoul: return m_State.ChangeState(State::ThrowFailed);
        default: return;
    }
}

void AthdinPlayPhase::OnSetupResult() {
    if (m_GhostManager) m_GhostManager->Save();
    if (m_RecordManager) m_RecordManager->SetupResult();
}

// The null tests let the phase end before OnPhaseStart has filled everything in.
void AthdinPlayPhase::OnPhaseEnd() {
    if (m_Work) {
        if (m_Work->cameraOrganizer()) m_Work->cameraOrganizer()->Release();
    }
    m_PlayerCreater.Release();
    m_EffectCacheCreater.Release();
    if (m_Work) {
        m_Work->uiOrganizer.Release();
        m_Work->exManager.Release();
        if (m_Work->aisacController) m_Work->aisacController->Cleanup();
    }
    // The scale is held by TimeManager and outlives this phase, so it is put back in case the
    // phase ends during slow motion.
    Fwk::TimeManager::SetScale(1);
}

// Looks at the first player alone and answers false while there is none, so it can be asked before
// the players exist.
bool AthdinPlayPhase::IsOverRange() const {
    return !m_Work->player.empty() && m_Work->player.front() &&
           m_Work->player.front()->StatusBit().Test(PlayerBit::OverRange);
}

// Asking has a side effect: on a touch the layout's running animation is skipped too, so call it
// only where a touch may do that.
bool AthdinPlayPhase::CheckSkip() {
    if (!Fwk::InputOrganizer::instance().Is(Fwk::InputOrganizer::Type::TouchDown)) return false;
    m_Work->uiOrganizer.layout->UIAnimationSkip();
    return true;
}

// The type is an AthdinCameraType passed as an int, hence the ToInt at the calls. Calls without a
// time take the default given in the declaration.
void AthdinPlayPhase::ChangeCamera(int type, float time) {
    m_Work->cameraOrganizer()->Change(static_cast<CameraType>(type), time);
}

// Only the width of the Perfect zone depends on the player; its angle and the other two zones come
// straight from the tuning. Without a player the default Perfect zone is 10 wide at 340. The calls
// to at() rely on the three zones that the parameter check ensures.
void AthdinPlayPhase::SetThrowGauge() {
    const auto meter = m_Work->uiOrganizer.layout->throwGauge();
    const auto& zones = m_Parameter->calcFormula.throwUIParams;
    const int best = m_Work->player.front() ? m_Work->player.front()->GetBestThrowRange() : zones.at(0).Range;
    meter->SetGaugeParam(EvaluationType::Perfect, best, zones.at(0).Rotate);
    meter->SetGaugeParam(EvaluationType::Great, zones.at(1).Range, zones.at(1).Rotate);
    meter->SetGaugeParam(EvaluationType::Good, zones.at(2).Range, zones.at(2).Rotate);
}

// A normal landing gets here twice, from HammerLanding and again from Finish, so End has to bear a
// repeated call.
void AthdinPlayPhase::StopPowerGauge() {
    if (m_Work->powerGaugeManager) m_Work->powerGaugeManager->End();
}

// The turn's opening --------------------------------------------------------------------------------------------

void AthdinPlayPhase::StateReadyEnter() {
    MessageSender::Broadcast(AthdinMessageId::Ready);
    Sound::AisacController& crowd = *m_Work->aisacController;
    // StateFinishEnter cleans the controller up after a throw, so the cheer is set up again for
    // each turn and rises from 0.
    crowd.Resetup(Se::SE_ATHDIN_CHEER, CROWD_CONTROL);
    crowd.ChangeValue(0);
    crowd.ChangeValueQueue(0.1f, 1);
    SetThrowGauge();
    if (m_Work->isExStage) {
        m_Work->exManager.SetupPanelDisp(m_Work->throwCount);
        m_Work->exManager.SetActiveInfo(false);
        m_Work->exManager.SetEnableBillboardInfo(false);
    }
    Fwk::TimeManager::SetScale(1);
    if (m_GhostManager) m_GhostManager->DispGhost(true);
    // The opening camera belongs to the first turn; later turns go straight on to the turn count.
    if (m_Work->throwCount < 1) return ChangeCamera(ToInt(CameraType::PreStart));
    m_State.ChangeState(State::TurnCount);
}

void AthdinPlayPhase::StateReadyUpdate() {
    m_State.ChangeState(State::PlayStartCamera);
}

void AthdinPlayPhase::StatePlayStartCameraEnter() {
    // One time, 3 seconds by default, drives the camera's blend, the wait and the crowd's change,
    // so they end together.
    const float time = m_Parameter->cameraParam.preStart2.InterpolateTime;
    ChangeCamera(ToInt(CameraType::PreStart2), time);
    m_TimerChangeState.SetStartTime(time);
    m_Work->aisacController->ChangeValueQueue(0.1f, time);
}

void AthdinPlayPhase::StatePlayStartCameraUpdate() {
    // Without a touch, both the timer and the layout's opening must be done. IsTimeOut is asked
    // instead of IsTimeOutMoment because the layout may finish later, when the moment has passed.
    if (CheckSkip() || (m_TimerChangeState.IsTimeOut() && m_IsFinishLayoutUIAnimation))
        m_State.ChangeState(State::TurnCount);
}

void AthdinPlayPhase::StatePlayStartCameraExit() {
    // A touch can end this state while the timer is still running.
    m_TimerChangeState.Stop();
}

void AthdinPlayPhase::StateTurnCountEnter() {
    SportsUtility::SendTutorialEvent(TUTORIAL_TURN);
    // Clear of the lines it speaks of, which the start's camera shows across the middle of the screen.
    SportsUtility::SendTutorialEvent(TUTORIAL_SECTOR, SectorLines());
    m_Work->aisacController->ChangeValueQueue(0.2f, 1);
    const auto turnCount = m_Work->uiOrganizer.layout->turnCount();
    // throwCount holds the throws already finished, so the first turn shows 1/3.
    turnCount->SetTurnCountText(fmt::format("{}/{}", m_Work->throwCount + 1, m_ThrowCountMax));
    turnCount->Open();
    m_TimerChangeState.SetStartTime(1);
    ChangeCamera(ToInt(CameraType::Start));
}

// Gives the two edges of the sector as stretches in the world, both running outwards from the
// circle. With the circle at the origin and an edge of (0, 0, 1), the line goes from (0, 0, 0.13)
// to (0, 0, 9.3).
LessonSubjects AthdinPlayPhase::SectorLines() const {
    const Vec3 circle = m_Work->lineRootObj->transform()->position();
    LessonSubjects lines;
    for (const Vec3& edge : {m_Work->calculation.limitL(), m_Work->calculation.limitR()})
        lines.push_back(WorldStretch{circle + edge * SECTOR_LINE_FROM, circle + edge * SECTOR_LINE_TO});
    return lines;
}

void AthdinPlayPhase::StateTurnCountUpdate() {
    if (!m_TimerChangeState.IsTimeOut()) return;
    m_Work->uiOrganizer.layout->turnCount()->Close();
    m_State.ChangeState(m_Work->isExStage ? State::SelectHammer : State::Start);
}

void AthdinPlayPhase::StateTurnCountExit() {
    // Done on leaving the turn count and not on entering SelectHammer, because that state is
    // entered again after each look at the field and the panel should be set up once a turn.
    if (m_Work->isExStage) SetupUISelectHammer();
}

void AthdinPlayPhase::SetupUISelectHammer() {
    AthdinExManager& ex = m_Work->exManager;
    std::vector<AthdinHammerParam*> offered;
    // Pointers into the stage's own hammer list, so that OnSelectHammer marks the real entry as
    // used. The list must not be resized while the panel or the selection holds them.
    for (const int index : ex.exStageData()->hammerIndexList)
        offered.push_back(&ex.exHammerData()->hammerDataList.at(index));
    const auto& images = ex.exHammerData()->defaultImages;
    const int slot = SportsDataUtility::GetSportsPlayerCharacterIndexFromId(SportsInformation::sportsId(),
                                                                            SportsInformation::GetBootCharacterId(0));
    // A slot that is negative or past the end falls back to the first image, and an empty list
    // gives null.
    const std::shared_ptr<Sprite> image =
        slot >= 0 && static_cast<size_t>(slot) < images.size() ? images[slot] : (images.empty() ? nullptr : images[0]);
    const auto select = m_Work->uiOrganizer.selectHammer;
    select->Setup(offered, image);
    select->SetTrunCount(m_Work->throwCount + 1, m_ThrowCountMax);
    // Pressing shows the field and letting go returns to the choice, so the look lasts as long as
    // the press.
    select->onPointerDownCheckField = Bind(this, [this] { m_State.ChangeState(State::CheckField); });
    select->onPointerUpCheckField = Bind(this, [this] { m_State.ChangeState(State::SelectHammer); });
    select->onClickSelectHammer = Bind(this, &AthdinPlayPhase::OnSelectHammer);
    select->Open();
}

void AthdinPlayPhase::OnSelectHammer(AthdinHammerParam& hammer) {
    // Ignores a click that arrives in another state, such as during a look at the field.
    if (m_CurrentState != State::SelectHammer) return;
    hammer.SetIsUse(true);
    m_Work->exManager.SetSelectHammer(&hammer);
    if (m_Work->player.front()) m_Work->player.front()->SetHammerMaterial(hammer.material);
    const auto select = m_Work->uiOrganizer.selectHammer;
    // The state stays SelectHammer until the panel has closed, so the test above would let a
    // second click through; dropping the callback prevents that.
    select->onClickSelectHammer = {};
    select->Close(Bind(this, [this] { m_State.ChangeState(State::Start); }));
}

void AthdinPlayPhase::StateSelectHammerEnter() {
    SportsUtility::SendTutorialEvent(TUTORIAL_HAMMER);
    // Coming from the turn count, the Start shot is already up. The change is needed after
    // CheckField, which moved the camera away.
    if (!m_Work->cameraOrganizer()->IsCurrentSubCamera(CameraType::Start)) ChangeCamera(ToInt(CameraType::Start));
}

void AthdinPlayPhase::StateCheckFieldEnter() {
    m_Work->exManager.SetEnableBillboardInfo(false);
    m_Work->exManager.SetActiveInfo(true);
    ChangeCamera(ToInt(CameraType::CheckField));
}

void AthdinPlayPhase::StateCheckFieldExit() {
    m_Work->exManager.SetEnableBillboardInfo(false);
    m_Work->exManager.SetActiveInfo(false);
}

void AthdinPlayPhase::StateStartEnter() {
    PlayerBase::PlaySEAll(Se::SE_ATHDIN_START);
    // The spin begins when the announcement ends: its callback broadcasts SpinReady, which this
    // phase also receives and answers with the SpinReady state.
    m_Work->uiOrganizer.layout->PlayAnnounce(Announce::Start,
                                             Bind(this, [] { MessageSender::Broadcast(AthdinMessageId::SpinReady); }));
}

// The turns and the release ---------------------------------------------------------------------------------------

void AthdinPlayPhase::StateSpinReadyEnter() {
    ChangeCamera(ToInt(CameraType::Spin), m_Parameter->cameraParam.spin.InterpolateTime);
}

void AthdinPlayPhase::StateSpinMainEnter() {
    SportsUtility::SendTutorialEvent(TUTORIAL_SPIN);
    // The crowd is raised by steps within a turn: 0.1 at Ready, 0.2 at the turn count and 0.3
    // here.
    m_Work->aisacController->ChangeValueQueue(0.3f, 1);
}

void AthdinPlayPhase::StateHitStopEnter() {
    ChangeCamera(ToInt(CameraType::HitStop));
}

void AthdinPlayPhase::StateHitStopUpdate() {
    // The close shot is left on the first update, so HitStop2 can blend out from it.
    m_State.ChangeState(State::HitStop2);
}

void AthdinPlayPhase::StateHitStop2Enter() {
    const float time = m_Parameter->cameraParam.hitStop2.InterpolateTime;
    ChangeCamera(ToInt(CameraType::HitStop2), time);
    m_TimerChangeState.SetStartTime(time);
}

void AthdinPlayPhase::StateHitStop2Update() {
    // The throw is held back until the blend is over. The state does not change here but waits for
    // the message that tells how the throw went, so the broadcast must happen once and not on
    // every update.
    if (m_TimerChangeState.IsTimeOutMoment()) MessageSender::Broadcast(AthdinMessageId::Throw);
}

void AthdinPlayPhase::StateThrowSuccessEnter() {
    if (m_Work->isExStage) {
        m_Work->exManager.SetEnableBillboardInfo(false);
        m_Work->exManager.SetActiveInfo(true);
    }
    SportsUtility::SendTutorialEvent(TUTORIAL_RISE);
    // The camera stays on the thrower for this wait, 0.5 seconds by default, before it turns to
    // the hammer.
    m_TimerChangeCamera.SetStartTime(m_Parameter->cameraParam.hammer.ChangeWaitTime);
}

void AthdinPlayPhase::StateThrowSuccessUpdate() {
    if (m_TimerChangeCamera.IsTimeOutMoment()) ChangeCamera(ToInt(CameraType::Hammer));
}

// The outcomes ----------------------------------------------------------------------------------------------------

void AthdinPlayPhase::StateThrowFailedEnter() {
    Fwk::TimeManager::SetScale(1);
    const AthdinParameter::SeqParam& seq = m_Parameter->seqParam;
    m_TimerDispAnnounce.SetStartTime(seq.WaitTimeFoulDisp);
    // Both timers start now, so the second holds the sum of both waits: by default the foul is
    // announced after 2 seconds and Finish follows after 4.
    m_TimerChangeState.SetStartTime(seq.WaitTimeFoulDisp + seq.ChangeFoulSequence);
}

void AthdinPlayPhase::StateThrowFailedUpdate() {
    if (m_TimerDispAnnounce.IsTimeOutMoment()) {
        PlayerBase::PlaySEAll(Se::SE_ATHDIN_DISAPPOINT);
        m_Work->uiOrganizer.layout->PlayAnnounce(Announce::Foul);
    }
    if (m_TimerChangeState.IsTimeOutMoment()) m_State.ChangeState(State::Finish);
}

void AthdinPlayPhase::StateOverRangeEnter() {
    Fwk::TimeManager::SetScale(1);
    PlayerBase::PlaySEAll(Se::SE_ATHDIN_DISAPPOINT);
    const AthdinParameter::SeqParam& seq = m_Parameter->seqParam;
    // Three waits run side by side from this moment. With the defaults the camera changes after
    // 0.5 seconds, the announcement comes after 2 and Finish after 4.
    m_TimerChangeCamera.SetStartTime(m_Parameter->cameraParam.over.ChangeWaitTime);
    m_TimerDispAnnounce.SetStartTime(seq.WaitTimeOverDisp);
    m_TimerChangeState.SetStartTime(seq.WaitTimeOverDisp + seq.ChangeOverRangeSequence);
}

void AthdinPlayPhase::StateOverRangeUpdate() {
    if (m_TimerChangeCamera.IsTimeOutMoment())
        ChangeCamera(ToInt(CameraType::OverRange), m_Parameter->cameraParam.over.InterpolateTime);
    if (m_TimerDispAnnounce.IsTimeOutMoment()) m_Work->uiOrganizer.layout->PlayAnnounce(Announce::Failed);
    if (m_TimerChangeState.IsTimeOutMoment()) m_State.ChangeState(State::Finish);
}

void AthdinPlayPhase::StateHammerLandingCameraShakeEnter() {
    // The bit is held for the length of this state, and Exit clears it whichever state comes next.
    m_Work->player.front()->playerStatusBit().Set(PlayerBit::ShakeCamera);
    ChangeCamera(ToInt(CameraType::HammerLandingShake));
    m_TimerChangeState.Reset();
    m_TimerChangeState.SetStartTime(m_Parameter->cameraParam.hammerLandingShake.ShakeTimer);
}

void AthdinPlayPhase::StateHammerLandingCameraShakeUpdate() {
    if (m_TimerChangeState.IsTimeOutMoment()) m_State.ChangeState(State::HammerLanding);
}

void AthdinPlayPhase::StateHammerLandingCameraShakeExit() {
    m_Work->player.front()->playerStatusBit().Reset(PlayerBit::ShakeCamera);
}

void AthdinPlayPhase::StateHammerLandingEnter() {
    m_TimerChangeCamera.SetStartTime(m_Parameter->cameraParam.hammerLanding.ChangeWaitTime);
    m_TimerChangeState.SetStartTime(m_Parameter->seqParam.ChangeLandingSequence);
    StopPowerGauge();
    const auto decided = m_Work->uiOrganizer.layout->recordDecided();
    // With nothing measured yet, the display shows a foul instead of reading from an empty list.
    const int value = m_Work->throwDistances.empty() ? SportsRecord::RecordFoul : m_Work->throwDistances.back();
    if (m_Work->isExStage) {
        const AthdinExManager& ex = m_Work->exManager;
        // Without a chosen hammer the rate is 100 percent, which leaves the points as they are.
        const int rate = ex.selectHammer() ? ex.selectHammer()->pointRate : 100;
        const int bonus = ex.bonusPoint();
        // The bonus goes into the displayed value alone. The stored distance stays without it
        // until CalcDistance adds it at Finish; storing it here would count it twice.
        decided->SetRecord(m_Work->recordType, WithBonus(value, rate, ex.distanceBonusPoint()));
        // A separate bonus from the distance bonus above, scaled in the same way: 30 points at
        // rate 150 show as 45.
        decided->SetBonus(bonus, rate, static_cast<int>(static_cast<float>(rate) / 100.0f * static_cast<float>(bonus)));
    } else {
        decided->SetRecord(m_Work->recordType, value);
    }
    decided->Open();
}

void AthdinPlayPhase::StateHammerLandingUpdate() {
    if (m_TimerChangeCamera.IsTimeOutMoment())
        ChangeCamera(ToInt(CameraType::HammerLanding), m_Parameter->cameraParam.hammerLanding.InterpolateTime);
    if (!m_TimerChangeState.IsTimeOutMoment()) return;
    m_State.ChangeState(State::Finish);
    m_Work->uiOrganizer.layout->recordDecided()->Close();
}

void AthdinPlayPhase::StateHammerLandingFoulEnter() {
    StopPowerGauge();
}

void AthdinPlayPhase::StateFoulHitStopEnter() {
    ChangeCamera(ToInt(CameraType::HitStop));
}

void AthdinPlayPhase::StateFoulHitStopUpdate() {
    m_State.ChangeState(State::FoulHitStop2);
}

void AthdinPlayPhase::StateFoulHitStop2Enter() {
    const float time = m_Parameter->cameraParam.hitStop2.InterpolateTime;
    ChangeCamera(ToInt(CameraType::HitStop2), time);
    m_TimerChangeState.SetStartTime(time);
}

void AthdinPlayPhase::StateFoulHitStop2Update() {
    // Uses the same shot and time as HitStop2, but ends in the foul instead of broadcasting Throw.
    if (m_TimerChangeState.IsTimeOutMoment()) m_State.ChangeState(State::ThrowFailed);
}

// The end of a turn -----------------------------------------------------------------------------------------------

void AthdinPlayPhase::StateFinishEnter() {
    StopPowerGauge();
    m_Work->aisacController->Cleanup();
    MessageSender::Broadcast(MessageId::Finish);
    m_TimerChangeState.SetStartTime(m_Parameter->seqParam.ChangeFinishSequence);
    // Must come before the test below, since it counts the throw just made. The other way round,
    // the last throw would not be recognised as the last.
    OnFinish();
    if (!IsFinishToResult()) return;
    PlayerBase::PlaySEAll(Se::SE_ATHDIN_FINISH);
    m_Work->uiOrganizer.layout->PlayAnnounce(Announce::Finish);
}

void AthdinPlayPhase::StateFinishUpdate() {
    if (!m_TimerChangeState.IsTimeOutMoment()) return;
    // Throws are left, so the next turn begins at Ready, this time without the opening camera.
    if (!IsFinishToResult()) return m_State.ChangeState(State::Ready);
    PlayPhaseFinish();
}

void AthdinPlayPhase::OnFinish() {
    // Comes before the count goes up, because CalcDistance uses throwCount as the index of the
    // current throw.
    UpdateDistanceUI();
    ++m_Work->throwCount;
    if (!m_Work->isExStage || m_Work->player.empty() || !m_Work->player.front()) return;
    const auto& status = m_Work->player.front()->StatusBit();
    // Several of these bits may be set for one throw, yet it counts as a single failure. Failures
    // are counted in Extra stages alone.
    if (status.Test(PlayerBit::OverRange) || status.Test(PlayerBit::ThrowFailed) ||
        status.Test(PlayerBit::HammerLandingFoul))
        ++m_Work->failedCount;
}

void AthdinPlayPhase::UpdateDistanceUI() {
    // The record manager gets the result over all throws so far, not the distance of this throw.
    m_RecordManager->SetPlayerRecord(CalcDistance());
    m_RecordManager->UpdateRecordUI();
}

int AthdinPlayPhase::CalcDistance() {
    std::vector<int>& distances = m_Work->throwDistances;
    // A throw that was never measured counts as failed.
    while (distances.size() <= static_cast<size_t>(m_Work->throwCount)) distances.push_back(SportsRecord::RecordFoul);
    int& current = distances.at(m_Work->throwCount);
    if (m_Work->isExStage && current > 0) {
        const AthdinExManager& ex = m_Work->exManager;
        // Writes the bonus into the stored list through the reference, so this method must run
        // just once per throw. Fouls and zeros are left out by the test above.
        current = WithBonus(current, ex.selectHammer() ? ex.selectHammer()->pointRate : 100, ex.distanceBonusPoint());
    }
    // The ghost gets the distance with the bonus already in it, together with the landing
    // position.
    if (m_GhostManager) m_GhostManager->AddWork(m_Work->hammerLandingPos, current);
    return MatchRecord(distances, m_Work->isExStage);
}

}  // namespace App::Sports::Athdin
