/*
 * Runs a bout as a state machine that timed events and broadcast messages move on. Setup fills the
 * shared work object with fighters, judge, referee and camera, then enters Start; the opening's
 * last timed event broadcasts GamePlayable, which the message handler turns into Play. The judge
 * ends Play, a timed wait leads from Finish to Result, and leaving Result finishes the phase. The
 * states and the message handler share one queue of timed events, so whichever fills it calls
 * Reset first.
 */
#include "app/sports/karinn/karinn_play_phase.h"

#include "app/data/alias/se_alias.h"
#include "app/data/sports/play_result_work.h"
#include "app/sound/aisac_controller.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sports/common/effect/effect_cache_creater.h"
#include "app/sports/common/ghost/challenge_letter_data_organizer.h"
#include "app/sports/common/sports_utility.h"
#include "app/sports/karinn/camera/karinn_camera.h"
#include "app/sports/karinn/karinn_debug_menu.h"
#include "app/sports/karinn/karinn_parameter.h"
#include "app/sports/karinn/non_player/karinn_referee.h"
#include "app/sports/karinn/object/karinn_stadium_root.h"
#include "app/sports/karinn/physics/karinn_collider_manager.h"
#include "app/sports/karinn/player/karinn_player.h"
#include "engine/core/promised.h"
#include "framework/core/time_manager.h"
#include "framework/input/input_organizer.h"

namespace App::Sports::Karinn {

REGISTER(KarinnPlayPhase);

namespace {

using Camera::CameraType;
using Announce = KarinnUIOrganizer::AnnounceType;

}  // namespace

// The index is bounds-checked by at(), but the slot itself must already hold a fighter, which is
// why OnPhaseUpdate tests both slots before it calls this.
Player::KarinnPlayer& KarinnPlayPhase::player(int index) const {
    return *work().players.at(size_t(index));
}

Task KarinnPlayPhase::OnPhaseStart() {
    KarinnWork& hub = work();
    m_Parameter = hub.parameter = SportsInformation::parameter<KarinnParameter>();
    KarinnDebugMenu::AddDebugMenu();
    // Releases are registered right beside the creation they undo, so they are in place even when
    // setup leaves early at the co_return below.
    ReleaseAtEnd(Unowned([] { KarinnDebugMenu::RemoveDebugMenu(); }));
    KarinnLayers::ApplyCollisions(hub.physics);
    co_await Create(hub.uiOrganizer);
    Physics::KarinnColliderManager::Create();
    ReleaseAtEnd(Unowned([] { Physics::KarinnColliderManager::Destroy(); }));
    // A negative count is taken as 0, because the size_t cast below would turn -1 into an enormous
    // size.
    const int count = std::max(SportsInformation::bootParameter().playableCount, 0);
    hub.characterSpaceManager.Initialize(count);
    hub.players.assign(size_t(count), nullptr);
    co_await CreatePlayers();
    for (const auto& fighter : hub.players) {
        // A fighter without its records or assets has left the match already.
        if (!fighter || !fighter->isReady()) co_return;
    }
    // A loop of its own, so that no computer AI is initialized until every fighter has passed the
    // check above.
    for (const auto& fighter : hub.players) fighter->InitializeComAI();
    // Needs a playableCount of at least 2, since players 0 and 1 are both read here and again for
    // the judge.
    hub.uiOrganizer.Initialize({int(player(0).characterId()), int(player(1).characterId())},
                               m_Parameter->pointParameter.maxValue,
                               {player(0).specialAttackGaugeEnabled(), player(1).specialAttackGaugeEnabled()});
    // The UI stays hidden through the opening shots; the CameraPlayersStance message turns it on.
    hub.uiOrganizer.SetActive(false);
    // A negative challenge score means there is no challenge, as in MakePlayerResults.
    if (hub.challengeScore >= 0) hub.uiOrganizer.SetChallengeScore(hub.challengeScore);
    co_await WaitForTips();
    // Has to run before the judge is created below, because m_PointsToWin is still 0 until then.
    UpdatePointsToWin();
    hub.SetJudgementReferee(Judgement::KarinnRefereeCreator::Create({&player(0), &player(1)}, m_PointsToWin));
    co_await CreateReferee();
    // The camera must exist before Start is entered: SwitchCamera does nothing without one, and
    // the opening's first shot would be lost.
    co_await Create(hub.cameraOrganizer);
    SetNpcLookAt(player(0).gameObject());
    SetupCrowd();
    // Finish and Result have no Update step; the events queued when they are entered move them on.
    ADD_STATES(m_State, (Start, Enter, Update, Exit), (Play, Enter, Update, Exit), (Finish, Enter),
               (Result, Enter, Exit));
    m_State.Add(State::None);
    m_State.ChangeState(State::Start);
}

// Creation hands the referee over through the callback. Without one the bout still goes on, so
// code that uses npcReferee has to test it first, as GameRefocus does.
Task KarinnPlayPhase::CreateReferee() {
    KarinnWork& hub = work();
    co_await NonPlayer::KarinnReferee::Create(
        Bind(this, [&hub](Ref<NonPlayer::KarinnReferee> referee) { hub.npcReferee = referee; }));
    if (!hub.npcReferee) co_return;
    // Tests the referee again because it may be gone by the time the release runs.
    ReleaseAtEnd(Bind(this, [&hub] {
        if (hub.npcReferee) Engine::Destroy(hub.npcReferee->gameObject());
    }));
    if (!KarinnStadiumRoot::isExistInstance()) throw DataError("the karate venue has no KarinnStadiumRoot");
    if (const Ref<Transform>& spot = KarinnStadiumRoot::instance().refereePosition(); Promised(spot, this)) {
        hub.npcReferee->transform()->SetPosition(spot->position());
        hub.npcReferee->transform()->SetRotation(spot->rotation());
    }
    hub.npcReferee->WaitLoop();
}

// Puts the cheer on the sports world root at its initial value; CrowdTo queues the later changes
// as the bout moves on.
void KarinnPlayPhase::SetupCrowd() {
    KarinnWork& hub = work();
    hub.crowd = SportsInformation::sportsWorldRoot()->GetOrAddComponent<Sound::AisacController>();
    hub.crowd->Setup(SeAlias::Id::SE_KARINN_CHEER, "crowd_x");
    hub.crowd->ChangeValue(m_Parameter->soundParameter.crowdInitValue);
    ReleaseAtEnd(Bind(this, [&hub] {
        if (hub.crowd) Engine::Destroy(hub.crowd);
    }));
}

// The state updates before the events do, so a skip asked for by StateStartUpdate is in place when
// the events run in the same frame. The debug pause holds only the event timer: the state still
// updates, and the fight's elapsed time with it. The mirrored fields are copied last, to show what
// this frame did.
void KarinnPlayPhase::OnPhaseUpdate() {
    if (!KarinnDebugMenu::eventTimerPause()) m_TimeEvents.UpdateTimer();
    m_State.Update();
    m_TimeEvents.UpdateTimeEvent();
    m_StateNumber = int(m_State.currentState());
    m_ElapsedTime = work().gameElapsedTime;
    // The slots are missing or null until the fighters are created, and the points then keep their
    // old values.
    if (work().players.size() >= 2 && work().players[0] && work().players[1]) {
        m_UserPoint = player(0).point();
        m_ComPoint = player(1).point();
    }
}

// Queued callbacks capture this phase and the judge was given pointers to the fighters, so both
// are cleared when the phase ends.
void KarinnPlayPhase::OnPhaseEnd() {
    m_TimeEvents.Reset();
    work().SetJudgementReferee(nullptr);
    work().physics.Restore();
}

void KarinnPlayPhase::CrossFadeCamera(CameraType type, float time) {
    if (work().cameraOrganizer) work().cameraOrganizer->CrossFadeChange(type, time);
}

void KarinnPlayPhase::SwitchCamera(CameraType type, float time) {
    if (work().cameraOrganizer) work().cameraOrganizer->Change(type, time);
}

// Reaches one fighter only, where Broadcast serves the messages meant for both. The bows go this
// way so that each falls within its own fighter's shots.
void KarinnPlayPhase::SendMessage(int playerIndex, int messageId) {
    MessageSender::Send(player(playerIndex).gameObject(), messageId);
}

void KarinnPlayPhase::CrowdTo(float value, float time) {
    if (work().crowd) work().crowd->AddChangeValueQueue(value, time);
}

// The opening ------------------------------------------------------------------------------------------------------

void KarinnPlayPhase::StateStartEnter() {
    const auto& times = m_Parameter->playPhaseParameter;
    const float fade = times.stateChangeCameraCrossFadeTime;
    const float sw = times.fixedPointCameraSwitchTime;
    SwitchCamera(CameraType::Start2, 3);
    work().uiOrganizer.PlayLayoutAnimation({});
    m_TimeEvents.Reset();
    // The callbacks copy fade and sw because they run after this method has returned and its
    // locals are gone.
    m_TimeEvents.Add(true, 3, [this, fade] { CrossFadeCamera(CameraType::Player1Focus1, fade); });
    m_TimeEvents.Add(true, fade, [this, sw] { SwitchCamera(CameraType::Player1Focus2, sw); });
    m_TimeEvents.Add(true, 1, [this] { SendMessage(0, KarinnMessageId::PlayerBow); });
    m_TimeEvents.Add(true, 2, [this, fade] { CrossFadeCamera(CameraType::Player2Focus1, fade); });
    m_TimeEvents.Add(true, fade, [this, sw] { SwitchCamera(CameraType::Player2Focus2, sw); });
    m_TimeEvents.Add(true, 1, [this] { SendMessage(1, KarinnMessageId::PlayerBow); });
    // These three carry the bout forward: they bring in the play camera and UI, the stance, and
    // then GamePlayable, without which Play is not entered. They are flagged false, unlike the
    // shots and bows above.
    m_TimeEvents.Add(false, 2, [] { MessageSender::Broadcast(KarinnMessageId::CameraPlayersStance); });
    m_TimeEvents.Add(false, 1, [] { MessageSender::Broadcast(KarinnMessageId::PlayerStance); });
    m_TimeEvents.Add(false, 2, [] { MessageSender::Broadcast(KarinnMessageId::GamePlayable); });
    CRISoundManager::instance().PlayBGM(SportsInformation::bootParameter().currentBgmId, true);
}

void KarinnPlayPhase::StateStartUpdate() {
    // Testing skipped() keeps further touches from asking for the same skip again.
    if (!m_TimeEvents.skipped() && Fwk::InputOrganizer::instance().Is(Fwk::InputOrganizer::Type::Touch))
        m_TimeEvents.Skip();
}

void KarinnPlayPhase::StateStartExit() {
    // CameraPlayersStance stops this animation too; stopping it here covers leaving Start without
    // that message.
    work().uiOrganizer.StopLayoutAnimation();
    m_TimeEvents.DropPending();
}

// The fight --------------------------------------------------------------------------------------------------------

void KarinnPlayPhase::StatePlayEnter() {
    // Time counts from the first GamePlayable, so the opening is left out. A refocus does not come
    // through here, and the count carries on across knock-downs.
    work().gameElapsedTime = 0;
}

void KarinnPlayPhase::StatePlayUpdate() {
    work().gameElapsedTime += Fwk::TimeManager::delta();
    // Refreshed each frame so that the one-shot switch takes effect in the middle of a bout.
    UpdatePointsToWin();
    // Only the judging is held off by this switch; the elapsed time above keeps running.
    if (KarinnDebugMenu::gameIsNotOver()) return;
    if (work().Judge()) m_State.ChangeState(State::Finish);
}

void KarinnPlayPhase::UpdatePointsToWin() {
    // A one-shot bout is the judge's like any other: the first scoring blow is the deciding one, and wins it.
    m_PointsToWin = KarinnDebugMenu::oneShotGame() ? 1 : m_Parameter->pointParameter.maxValue;
}

void KarinnPlayPhase::StatePlayExit() {
    m_TimeEvents.DropPending();
    // The elapsed time has had its last step by now, so the scores with bonuses can be shown.
    for (int index = 0; index < int(work().players.size()); ++index)
        work().uiOrganizer.SetScore(index, player(index).CalculateScoreWithBonus(), 0);
}

void KarinnPlayPhase::StateFinishEnter() {
    KarinnWork& hub = work();
    MessageSender::Broadcast(KarinnMessageId::GameOver);
    hub.uiOrganizer.PlayAnnounce(Announce::Finish);
    hub.uiOrganizer.SetActive(false);
    PlayerBase::PlaySEAll(SeAlias::Id::SE_KARINN_END);
    SwitchCamera(CameraType::Finish, 0.2f);
    hub.SetCameraShake(Camera::CameraShake::Finish);
    hub.cameraShakeEnabled = false;
    // Passing true leaves the challenge score out, since the finish shows who won the fight
    // itself. StateResultEnter passes false, so a fight won with too low a score finishes as a win
    // and is then announced as a loss.
    const int winner = hub.GetWinnerIndex(true, player(0).score());
    // The finish type is read from the loser: winner 0 reads player 1, and any other value reads
    // player 0.
    const auto finish = player(winner == 0 ? 1 : 0).GetFinishType();
    const float wait = KarinnRules::GetFinishWaitTime(m_Parameter->playPhaseParameter, finish, winner == 0);
    m_TimeEvents.Reset();
    m_TimeEvents.Add(false, wait, [this] { m_State.ChangeState(State::Result); });
}

void KarinnPlayPhase::StateResultEnter() {
    KarinnWork& hub = work();
    player(1).gameObject()->SetActive(false);
    // Narrowed to the score before the UI is switched back on, so the full play display does not
    // return.
    hub.uiOrganizer.SetOnlyScoreVisibility();
    hub.uiOrganizer.SetActive(true);
    const bool won = hub.GetWinnerIndex(false, player(0).score()) == 0;
    SendMessage(0, won ? KarinnMessageId::ResultWin : KarinnMessageId::ResultLose);
    hub.uiOrganizer.PlayAnnounce(won ? Announce::Win : Announce::Lose);
    PlayerBase::PlaySEAll(won ? SeAlias::Id::SE_KARINN_WIN : SeAlias::Id::SE_KARINN_LOSE);
    const auto& times = m_Parameter->playPhaseParameter;
    CrossFadeCamera(CameraType::Result1, times.stateChangeCameraCrossFadeTime);
    m_TimeEvents.Reset();
    m_TimeEvents.Add(false, times.stateChangeCameraCrossFadeTime,
                     [this, sw = times.fixedPointCameraSwitchTime] { SwitchCamera(CameraType::Result2, sw); });
    // Moving to None runs StateResultExit, and that is what finishes the phase.
    m_TimeEvents.Add(false, times.resultWaitTime, [this] { m_State.ChangeState(State::None); });
}

void KarinnPlayPhase::StateResultExit() {
    CRISoundManager::instance().StopBGM(0);
    PlayPhaseFinish();
}

void KarinnPlayPhase::OnRecieveMessage(MessageData& data) {
    const auto& times = m_Parameter->playPhaseParameter;
    const auto& sound = m_Parameter->soundParameter;
    switch (data.id) {
        case KarinnMessageId::CameraPlayersStance:
            CrossFadeCamera(CameraType::Play, times.stateChangeCameraCrossFadeTime);
            work().uiOrganizer.StopLayoutAnimation();
            work().uiOrganizer.SetActive(true);
            CrowdTo(sound.crowdPlayersStance.value, sound.crowdPlayersStance.time);
            break;
        case KarinnMessageId::GamePlayable:
            // After a refocus the state is already Play. Entering it again would set the elapsed
            // time back to 0, so only the announcement, the sound and the tutorial events are
            // repeated.
            if (m_State.currentState() != State::Play) {
                CrowdTo(sound.crowdGamePlayable.value, sound.crowdGamePlayable.time);
                m_State.ChangeState(State::Play);
            }
            work().uiOrganizer.PlayAnnounce(Announce::Start);
            PlayerBase::PlaySEAll(SeAlias::Id::SE_KARINN_START);
            m_TimeEvents.Reset();
            m_TimeEvents.Add(false, 1, [] {
                for (const int id : KarinnTutorialEvent::First) SportsUtility::SendTutorialEvent(id);
            });
            m_TimeEvents.Add(false, 1, [] {
                // Looked up when the event runs, not when it is queued; the Special tutorial is
                // left out unless the first fighter has that action unlocked.
                const bool special =
                    !work().players.empty() && work().players[0]->IsUnlockSpAction(SportsAlias::Id::Karinn);
                for (const int id : KarinnTutorialEvent::Second)
                    if (id != KarinnTutorialEvent::Special || special) SportsUtility::SendTutorialEvent(id);
            });
            m_TimeEvents.Add(false, 8, [] { SportsUtility::SendTutorialEvent(KarinnTutorialEvent::Third); });
            break;
        case KarinnMessageId::GameRefocus:
            CrossFadeCamera(CameraType::Play, times.gameRefocusCameraCrossFadeTime);
            if (work().npcReferee) work().npcReferee->WaitLoop();
            // Repeats the end of the opening without the bows: stance first, then GamePlayable,
            // which finds the state still at Play.
            m_TimeEvents.Reset();
            m_TimeEvents.Add(false, 1, [] { MessageSender::Broadcast(KarinnMessageId::PlayerStance); });
            m_TimeEvents.Add(false, 2, [] { MessageSender::Broadcast(KarinnMessageId::GamePlayable); });
            CrowdTo(sound.crowdGameRefocus.value, sound.crowdGameRefocus.time);
            break;
        default: break;
    }
}

void KarinnPlayPhase::OnSetupResult() {
    KarinnWork& hub = work();
    if (hub.players.size() < 2) return;
    // The challenge score counts here, so the ranks agree with the win or loss that
    // StateResultEnter announces.
    const int winner = hub.GetWinnerIndex(false, player(0).score());
    const auto results = KarinnRules::MakePlayerResults({player(0).point(), player(1).point()}, player(0).score(),
                                                        player(1).score(), hub.challengeScore, winner);
    PlayResultWork& result = *SportsInformation::playResultWork();
    for (const auto& each : results) result.SetPlayerResult(each);
    if (const auto letter = SportsInformation::challengeLetterDataOrganizer())
        letter->SetInputData({player(0).score()});
    // Comes last because it works on the results set above.
    result.MakeSortedPlayerResult();
}

}  // namespace App::Sports::Karinn
