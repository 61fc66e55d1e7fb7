/*
 * Runs a fencing match from setup to its recorded result. Two state machines advance on each
 * update, m_State for the match and m_CameraState for the shot, while coroutines called
 * productions play the timed sequences and move the machines on through completion callbacks.
 * Scoring messages arrive in OnRecieveMessage, which stores the point in m_LatestMessageData,
 * counts it and enters LineOut, Hit or DokiDokiHit; these meet in SetResult, which goes back to
 * Allez or on to Result and Finish. OnPhaseStart has to fill m_Work and register the states before
 * any of this can run.
 */
#include "app/sports/fenein/fenein_play_phase.h"

#include "app/data/alias/se_alias.h"
#include "app/data/sports/play_result_work.h"
#include "app/sound/aisac_controller.h"
#include "app/sports/common/ghost/challenge_letter_data_organizer.h"
#include "app/sports/common/sports_utility.h"
#include "app/sports/fenein/fenein_parameter.h"
#include "app/sports/fenein/player/fenein_player.h"
#include "app/ui/common/ui_common_tips.h"
#include "engine/canvas/world_graphics.h"
#include "engine/core/promised.h"
#include "engine/physics/collider.h"
#include "framework/core/time_manager.h"
#include "framework/effect/effect_component.h"
#include "framework/input/input_organizer.h"

namespace App::Sports::Fenein {

REGISTER(FeneinPlayPhase);

namespace {

using Se = SeAlias::Id;
using Camera = FeneinCameraType;
using Announce = FeneinUIOrganizer::Layout::AnnounceType;
using PlayerState = Player::FeneinPlayer::State;

constexpr int TEXT_COMBO = 1370;
// Real seconds that WaitBlur holds a shot after its blur has run. Hit stops that cover such shots
// add it once per shot, or the freeze would end before the picture does.
constexpr float PAUSE_AFTER_CUT = 0.2f;
// Entry N - 1 belongs to the flag m_CallTutorialN, so the order here must match the flags.
constexpr std::array<int, 6> TUTORIALS{1180, 1181, 1182, 1183, 1184, 1185};

void PlaySe(Se id) {
    PlayerBase::PlaySEAll(ToInt(id));
}

}  // namespace

// Setup runs strictly in sequence, since later steps use what earlier ones made: the layout, then
// the fencers, the referee, the effects, the gauges, the cameras and last the match states.
// Cleanup is registered along the way with ReleaseAtEnd, next to the thing it releases.
Task FeneinPlayPhase::OnPhaseStart() {
    m_Work = SportsInformation::work<FeneinWork>();
    m_Work->Initialize();
    m_Work->metaDataManager = std::make_unique<FeneinMetaDataManager>(m_MetaData, *m_Work);
    m_Parameter = m_Work->parameter = SportsInformation::parameter<FeneinParameter>();
    m_MetaData.isChallengeLetter = SportsInformation::IsBootStatus(SportsBootStatus::Bit::ChallengeLetter);
    // Registered ahead of Create, so the release is already in place if the phase ends while the
    // layout is being made.
    ReleaseAtEnd(Bind(this, [this] { m_Work->uiOrganizer().Release(); }));
    co_await m_Work->uiOrganizer().Create();

    m_Work->uiOrganizer().DeactivateUI();
    SportsInformation::SetSetupItemInfo({{CharacterBase::NodeType::RightHandItem, "fencing", ""}});
    // A negative count is raised to 0 first, because -1 cast to size_t would ask for an enormous
    // vector. The slots start out null.
    m_Work->player.assign(size_t(std::max(SportsInformation::bootParameter().playableCount, 0)), nullptr);
    co_await CreatePlayers();
    // Past this loop each slot holds a ready fencer. The rest of the setup and ResetPlayer
    // dereference the slots without checking, so they depend on this early return.
    for (const auto& fencer : m_Work->player) {
        // A fencer without its records has left the match already.
        if (!fencer || !fencer->isReady()) co_return;
    }
    co_await NonPlayer::FeneinReferee::Create(
        Bind(this, [this](Ref<NonPlayer::FeneinReferee> referee) { m_Referee = referee; }));
    // The referee is optional from here on: it is tested before use, and a match goes on without
    // one.
    if (m_Referee) m_Referee->ResetPositionX();
    // Tests the organizer when it runs, not now, because InitializeEffect has not been awaited
    // yet.
    ReleaseAtEnd(Bind(this, [this] {
        if (m_Work->effectOrganizer) m_Work->effectOrganizer->Release();
    }));
    co_await m_Work->InitializeEffect();

    FindStadiumObjects();
    const auto layout = m_Work->uiOrganizer().layout();
    for (const auto& fencer : m_Work->player) {
        fencer->AttachEffects();
        if (layout && Promised(layout->scoreboard(), this))
            layout->scoreboard()->SetCharacter(fencer->playerIndex(), ToInt(fencer->characterId()));
        co_await fencer->SetupComAI();
    }
    // Needs the finished fencers, as it subscribes to both of their gauges.
    BindGauges();
    co_await WaitForTips();
    co_await Create(*m_Work->cameraOrganizer());
    ReleaseAtEnd(Bind(this, [] { FeneinDebugMenu::RemoveDebugMenu(); }));
    FeneinDebugMenu::AddDebugMenu();
    m_Work->InitializeDebug();

    m_Work->aisacController = SportsInformation::sportsWorldRoot()->GetOrAddComponent<Sound::AisacController>();
    m_Work->aisacController->Setup(ToInt(Se::SE_FENEIN_CHEER), "crowd_x");
    ReleaseAtEnd(Bind(this, [this] {
        if (m_Work->aisacController) Destroy(m_Work->aisacController);
    }));
    // The camera states must exist before PeformCamera is entered below, since its enter handler
    // changes the camera state at once to PreStart1.
    InitializeCamera();
    if (layout && Promised(layout->characterController(), this) && !m_Work->usableSpecial())
        layout->characterController()->SetActive(false, UI::Sports::Parts::FeneinButtonType::SP);
    // PeformCamera and Play are the two states with work on each update. The others do their work
    // on entry and then wait for a production's callback, or, for Finish, end the phase.
    ADD_STATES(m_State, (PeformCamera, Enter, Update), (Allez, Enter), (Play, Enter, Update), (LineOut, Enter),
               (Hit, Enter), (DokiDokiHit, Enter), (SetResult, Enter), (Result, Enter), (Finish, Enter));
    m_State.ChangeState(State::PeformCamera);
    PlayBootBgm();
    // Cleared before Open, so that a callback arriving straight away is not overwritten.
    // StatePreStart2Update waits for this flag.
    m_UIStartAnimationEnd = false;
    if (layout) layout->Open(Bind(this, [this] { m_UIStartAnimationEnd = true; }));
    SetNpcLookAt(m_Work->user()->gameObject());
}

// Looks the stadium's lamps and score texts up by name, counting inactive objects too, because a
// lamp is switched off between points. A name that is not found leaves a null reference, which
// later users test.
void FeneinPlayPhase::FindStadiumObjects() {
    m_UserLampObj = GameObject::Find("lamp_red", Inactive::Include);
    m_ComLampObj = GameObject::Find("lamp_green", Inactive::Include);
    for (const Ref<GameObject>& lamp : {m_UserLampObj, m_ComLampObj}) {
        if (lamp) lamp->SetActive(false);
    }
    // Gives null when either the object or a text below it is absent; otherwise the board starts
    // at "0".
    const auto text = [](std::string_view name) -> Ref<TextMesh> {
        const Ref<GameObject> object = GameObject::Find(name, Inactive::Include);
        const Ref<TextMesh> mesh = object ? object->GetComponentInChildren<TextMesh>() : nullptr;
        if (mesh) mesh->SetText("0");
        return mesh;
    };
    m_UserScoreBoardTMP = text("redscore");
    m_ComScoreBoardTMP = text("greenscore");
}

// Connects the gauges and rank scores to the HUD by callbacks, so the code that changes a value
// need not know the layout. The callbacks hold the layout and test its parts again on each call.
void FeneinPlayPhase::BindGauges() {
    const auto layout = m_Work->uiOrganizer().layout();
    m_Work->user()->ATBGauge().RegisterReactiveCallBack(Bind(this, [this, layout](float ratio) {
        if (layout && Promised(layout->ownActionGuage(), this)) layout->ownActionGuage()->SetActionGauge(ratio);
        // The user's gauge also decides whether the special button can be pressed; the opponent's
        // drives just its bar.
        OnUserATBGaugeChanged(ratio);
    }));
    m_Work->com()->ATBGauge().RegisterReactiveCallBack(Bind(this, [this, layout](float ratio) {
        if (layout && Promised(layout->opponentActionGauge(), this))
            layout->opponentActionGauge()->SetActionGauge(ratio);
    }));
    // Both counters are indexed directly below, so a layout with fewer than two gets no observers.
    if (layout && layout->rankScore().size() >= 2) {
        m_MetaData.userRankScore.AddObserve(Bind(this, [layout](int score) {
            if (layout->rankScore()[0]) layout->rankScore()[0]->SetScore(score);
        }));
        m_MetaData.comRankScore.AddObserve(Bind(this, [layout](int score) {
            if (layout->rankScore()[1]) layout->rankScore()[1]->SetScore(score);
        }));
    }
    // In a challenge letter the opponent's rank score is the first value of the letter's output,
    // not something earned in this match. It is set after the observers are attached, so the
    // counter hears of it. Without a letter, or with an empty one, the score stays as it was.
    if (m_MetaData.isChallengeLetter) {
        if (const auto letter = SportsInformation::challengeLetterDataOrganizer();
            letter && !letter->GetOutputData().empty())
            m_MetaData.comRankScore.SetValue(letter->GetOutputData().front());
    }
}

void FeneinPlayPhase::OnPhaseUpdate() {
    // The camera goes before the match state because StatePeformCameraUpdate reads the camera
    // state to learn whether the intro is over.
    m_CameraState.Update();
    m_State.Update();
    m_CheckTimer.Update();
    UpdateMetaData();
    // Copies taken after the updates, so they show where this tick ended.
    m_StateNumber = ToInt(m_State.currentState());
    m_UserScore = m_MetaData.score[0];
    m_ComScore = m_MetaData.score[1];
    m_ElapsedTime = m_MetaData.gameElapsedTime;
}

// Stops whatever is still waiting, so that no completion callback changes a state after the phase
// has ended. The intro is stopped separately because it lives in its own handle.
void FeneinPlayPhase::OnPhaseEnd() {
    for (TaskHandle& production : m_Productions) production.Stop();
    m_Productions.clear();
    m_IntroCoroutine.Stop();
}

// The intro is kept out of m_Productions so that a skip can stop it alone. Both intros share this
// one handle, which works because the opponent's starts from the user's completion callback.
void FeneinPlayPhase::StartUserIntroProduction(Callback<> onComplete) {
    m_IntroCoroutine = StartTask(COUserIntroProduction(true, std::move(onComplete)));
}

void FeneinPlayPhase::StartComIntroProduction(Callback<> onComplete) {
    m_IntroCoroutine = StartTask(COUserIntroProduction(false, std::move(onComplete)));
}

void FeneinPlayPhase::StartAllezProduction(Callback<> onComplete) {
    Start(COAllezProduction(std::move(onComplete)));
}

void FeneinPlayPhase::StartLineOutProduction(Callback<> onComplete) {
    Start(COLineOutProduction(std::move(onComplete)));
}

void FeneinPlayPhase::StartHitProduction(Callback<> onComplete) {
    Start(COHitProduction(std::move(onComplete)));
}

void FeneinPlayPhase::StartDokiDokiHitProduction(Callback<> onComplete) {
    Start(CODokiDokiHitProduction(std::move(onComplete)));
}

void FeneinPlayPhase::StartSpecialCutInProduction(int playerIndex) {
    Start(COSpecialCutInProduction(playerIndex));
}

void FeneinPlayPhase::StartSetResultProduction(Callback<> onComplete) {
    Start(COSetResultProduction(std::move(onComplete)));
}

void FeneinPlayPhase::StartResultProduction(Callback<> onComplete) {
    Start(COResultProduction(std::move(onComplete)));
}

// Drops the handles of finished productions before adding the new one, which keeps the list from
// growing over a long match. Starting a production does not stop those already running, so a
// special cut-in can overlap another.
void FeneinPlayPhase::Start(Task production) {
    std::erase_if(m_Productions, [](const TaskHandle& handle) { return !handle.running(); });
    m_Productions.push_back(StartTask(std::move(production)));
}

// Publishes the fencers' places along the piste. ResetPlayer calls it as well, so that the new
// places are known before the next update.
void FeneinPlayPhase::UpdateMetaData() {
    if (const auto user = m_Work->user()) m_MetaData.userCharaPosX.SetValue(user->transform()->position().x);
    if (const auto com = m_Work->com()) m_MetaData.comCharaPosX.SetValue(com->transform()->position().x);
}

// Counts the point held in m_LatestMessageData, so the caller has to store the message first. The
// match score goes to the fencer named in it; the rank score changed here is the user's alone.
void FeneinPlayPhase::UpdatePoint() {
    const FeneinMessageData& point = m_LatestMessageData;
    // An index outside 0 and 1 is pulled to the nearer one: 5 counts for the opponent.
    m_MetaData.score.at(size_t(std::clamp(point.getPointPlayerIndex, 0, 1))) += 1;
    const int value =
        m_Work->rankScoreOrganizer->GetRankScore(FeneinWork::Convert(point.getPointPlayerIndex, point.pointType));
    const bool byUser = point.getPointPlayerIndex == 0;
    // A push-out costs the fencer who was pushed, so it touches the user's rank score when the
    // opponent gets the point. A hit touches it when the user gets the point. A push-out won by
    // the user therefore changes nothing here.
    const bool changes = point.pointType == ActionEfficacyType::SuccessPushOut ? !byUser : byUser;
    if (changes) {
        // The clamp keeps a penalty from going below zero: a score of 3 with a value of -5 becomes
        // 0, not -2.
        m_MetaData.userRankScore.SetValue(
            std::clamp(m_MetaData.userRankScore.Value() + value, 0, FeneinConstants::MaxRankScore));
    }
}

void FeneinPlayPhase::HitStop(float duration) {
    MessageSender::Broadcast(HitStopData(duration));
}

void FeneinPlayPhase::SlowMotion(float duration, float timeScale) {
    MessageSender::Broadcast(SlowMotionData(duration, timeScale));
}

// Puts both fencers and the referee back for the next round. The places are published last, since
// they would otherwise still be those of the round just ended.
void FeneinPlayPhase::ResetPlayer() {
    for (const auto& fencer : m_Work->player) {
        fencer->OnRefreshStatus();
        fencer->OnResetPosition();
    }
    if (m_Referee) m_Referee->ResetPositionX();
    UpdateMetaData();
}

// Answers true on a touch going down and hurries the HUD's opening animation along. m_IsSkipped
// stays set until StatePlayNearEnter uses it to choose a cross-fade.
bool FeneinPlayPhase::CheckSkip() {
    if (!Fwk::InputOrganizer::instance().Is(Fwk::InputOrganizer::Type::TouchDown)) return false;
    if (const auto layout = m_Work->uiOrganizer().layout()) layout->UIAnimationSkip();
    m_IsSkipped = true;
    return true;
}

// The ratio is ignored: the fencer itself is asked whether its step attack is possible now.
void FeneinPlayPhase::OnUserATBGaugeChanged(float /*ratio*/) {
    const auto layout = m_Work->uiOrganizer().layout();
    if (layout && Promised(layout->characterController(), this) && m_Work->user())
        layout->characterController()->SetInteractableSPButton(m_Work->user()->canAttackStep());
}

// The flag is the caller's own member, passed by reference. It is raised before the event is sent,
// so a call made while sending cannot send it twice.
void FeneinPlayPhase::SendTutorialOnce(bool& sent, int id) {
    if (sent) return;
    sent = true;
    SportsUtility::SendTutorialEvent(id);
}

// Turns messages into points, state changes and effects, then hands them on to the HUD. The
// exception is a LineOut or Hit that comes after the round was decided, which returns early and
// never reaches the HUD.
void FeneinPlayPhase::OnRecieveMessage(MessageData& data) {
    switch (data.id) {
        case FeneinMessageId::LineOut:
        case FeneinMessageId::Hit:
            // The first LineOut or Hit decides the round. setEnd stays up until StatePlayEnter
            // lowers it, so two touches in the same moment cannot give two points.
            if (m_MetaData.setEnd) return;
            if (const auto* point = data.As<FeneinMessageData>()) {
                // The order matters: UpdatePoint reads the stored message, and the production
                // started by the new state reads both the message and the new score.
                m_LatestMessageData = *point;
                UpdatePoint();
                m_State.ChangeState(data.id == FeneinMessageId::Hit ? State::Hit : State::LineOut);
            }
            m_MetaData.setEnd = true;
            break;
        case FeneinMessageId::DokiDokiHit:
            // Guarded by the match state instead of setEnd. Outside Play no point is counted, but
            // setEnd is still raised and the message still goes on to the HUD.
            if (const auto* point = data.As<FeneinMessageData>(); point && m_State.currentState() == State::Play) {
                m_LatestMessageData = *point;
                UpdatePoint();
                m_MetaData.latestHitColliderId = point->colliderId;
                m_State.ChangeState(State::DokiDokiHit);
            }
            m_MetaData.setEnd = true;
            break;
        case FeneinMessageId::AttackMiss:
            // Only the user's misses cost rank score. With a value of -1, a score already at 0
            // stays at 0.
            if (const auto* miss = data.As<FeneinAttackMissMessageData>(); miss && miss->playerIndex == 0) {
                const int value = m_Work->rankScoreOrganizer->GetRankScore(RankScoreActionType::AttackFailuer);
                m_MetaData.userRankScore.SetValue(
                    std::clamp(m_MetaData.userRankScore.Value() + value, 0, FeneinConstants::MaxRankScore));
            }
            break;
        case FeneinMessageId::SpecialCutIn:
            if (const auto* cutIn = data.As<FeneinSpecialCutInMessageData>())
                StartSpecialCutInProduction(cutIn->playerIndex);
            break;
        case FeneinMessageId::SuccessParade: {
            const FeneinParameter::FeneinCameraOtherParameter& camera = m_Parameter->cameraOtherParameter;
            // The zoom and the slow motion are given the same duration; change the two together.
            if (const auto near = nearCamera()) near->StartZoom(camera.slowMotionDurationOnSuccessGuard);
            SlowMotion(camera.slowMotionDurationOnSuccessGuard, camera.slowMotionTimeScaleOnSuccessGuard);
            break;
        }
        case FeneinMessageId::FailedGuard: HitStop(0.01f); break;
        default: break;
    }
    m_Work->uiOrganizer().OnRecieveMessage(data);
}

// Fills one record per fencer, rank 0 being the winner. A winning user is ranked by the final
// score that COResultProduction works out, a losing one by the running rank score, so this must
// come after that production. Both records have to be set before the sorted list is made.
void FeneinPlayPhase::OnSetupResult() {
    const bool won = m_MetaData.isWinPlayer();
    PlayResultWork::PlayerResult user;
    user.playerIndex = 0;
    user.rank = won ? 0 : 1;
    user.resultRecord = m_MetaData.score[0];
    user.rankingRecord = won ? m_MetaData.userFinalRankScore : m_MetaData.userRankScore.Value();
    PlayResultWork::PlayerResult com;
    com.playerIndex = 1;
    com.rank = won ? 1 : 0;
    com.resultRecord = m_MetaData.score[1];
    com.rankingRecord = m_MetaData.comRankScore.Value();
    const auto result = SportsInformation::playResultWork();
    result->SetPlayerResult(user);
    result->SetPlayerResult(com);
    if (const auto letter = SportsInformation::challengeLetterDataOrganizer())
        letter->SetInputData({user.rankingRecord});
    result->MakeSortedPlayerResult();
}

// States.

void FeneinPlayPhase::StatePeformCameraEnter() {
    m_CameraState.ChangeState(Camera::PreStart1);
    const auto& crowd = m_Parameter->aisacParameter.preStart1;
    m_Work->aisacController->AddChangeValueQueue(crowd.volume, crowd.duration);
}

// The intro sends no signal of its own when it ends. It counts as over once the camera state is
// PlayNear or PlayFar, whether the opponent's intro ran out or a skip jumped there.
void FeneinPlayPhase::StatePeformCameraUpdate() {
    if (CheckSkip()) SkipCameraPeform();
    const Camera camera = m_CameraState.currentState();
    if (camera == Camera::PlayNear || camera == Camera::PlayFar) m_State.ChangeState(State::Allez);
}

// Play starts when the call of "Allez" has finished, because the production passes this callback
// on to the announcement.
void FeneinPlayPhase::StateAllezEnter() {
    MessageSender::Broadcast(FeneinMessageId::ReadySet);
    StartAllezProduction(Bind(this, [this] { m_State.ChangeState(State::Play); }));
}

// Opens a round. Old collider events go first, so that contacts from the last round cannot score
// in this one, and setEnd is lowered before Start is sent, so that a point is accepted from the
// first moment.
void FeneinPlayPhase::StatePlayEnter() {
    m_Work->colliderOrganizer->ClearColliderEvents();
    m_MetaData.setEnd = false;
    SendTutorialOnce(m_CallTutorial1, TUTORIALS[0]);
    if (m_Work->usableSpecial()) SendTutorialOnce(m_CallTutorial4, TUTORIALS[3]);
    SendTutorialOnce(m_CallTutorial5, TUTORIALS[4]);
    MessageSender::Broadcast(FeneinMessageId::Start);
}

void FeneinPlayPhase::StatePlayUpdate() {
    // Match time grows in Play alone and adds up over the rounds; intros, announcements and
    // results do not count. It uses the game's delta, unlike the productions, which use the
    // unscaled one.
    m_MetaData.gameElapsedTime += Fwk::TimeManager::delta();
    m_Work->user()->UpdateATBGauge();
    m_Work->com()->UpdateATBGauge();
    if (m_MetaData.gameElapsedTime >= 2) SendTutorialOnce(m_CallTutorial2, TUTORIALS[1]);
}

// LineOut, Hit and DokiDokiHit differ in the production they show; each then goes on to SetResult.
void FeneinPlayPhase::StateLineOutEnter() {
    StartLineOutProduction(Bind(this, [this] { m_State.ChangeState(State::SetResult); }));
}

void FeneinPlayPhase::StateHitEnter() {
    StartHitProduction(Bind(this, [this] { m_State.ChangeState(State::SetResult); }));
}

void FeneinPlayPhase::StateDokiDokiHitEnter() {
    StartDokiDokiHitProduction(Bind(this, [this] { m_State.ChangeState(State::SetResult); }));
}

// Whether the match is over is asked in the callback, after the score has been announced. If it is
// not, the fencers are put back before Allez begins, so the next call shows them at their starting
// places.
void FeneinPlayPhase::StateSetResultEnter() {
    MessageSender::Broadcast(FeneinMessageId::SetResult);
    StartSetResultProduction(Bind(this, [this] {
        if (!gameSet()) {
            ResetPlayer();
            if (const auto near = nearCamera()) near->ReflectEnd();
            m_State.ChangeState(State::Allez);
        } else {
            m_State.ChangeState(State::Result);
        }
    }));
}

void FeneinPlayPhase::StateResultEnter() {
    const auto layout = m_Work->uiOrganizer().layout();
    // The same test as at the end of COSetResultProduction: the combo display belongs to points
    // the user won by a hit, not by a push-out.
    if (m_LatestMessageData.pointType != ActionEfficacyType::SuccessPushOut &&
        m_LatestMessageData.getPointPlayerIndex == 0 && layout && Promised(layout->combo(), this))
        layout->combo()->Close();
    StartResultProduction(Bind(this, [this] { m_State.ChangeState(State::Finish); }));
}

void FeneinPlayPhase::StateFinishEnter() {
    PlayPhaseFinish();
}

// HUD and effects.

void FeneinPlayPhase::ActivateUI() {
    const auto layout = m_Work->uiOrganizer().layout();
    if (!layout) return;
    layout->SetAlphaAll(1);
    if (Promised(layout->scoreboard(), this)) layout->scoreboard()->SetActive(true);
    if (layout->rankScore().size() >= 2) {
        if (Promised(layout->rankScore()[0], this)) layout->rankScore()[0]->SetActive(true);
        if (Promised(layout->rankScore()[1], this)) layout->rankScore()[1]->SetActive(m_MetaData.isChallengeLetter);
    }
    if (Promised(layout->characterController(), this)) layout->characterController()->SetActive(true);
    if (Promised(layout->ownActionGuage(), this)) layout->ownActionGuage()->SetActive(true);
    if (Promised(layout->opponentActionGauge(), this)) layout->opponentActionGauge()->SetActive(true);
}

// Hides the HUD through its alpha and leaves the parts active. Running skill notices are stopped
// for both fencers.
void FeneinPlayPhase::DeActivateUI() {
    const auto layout = m_Work->uiOrganizer().layout();
    if (!layout) return;
    layout->SetAlphaAll(0);
    for (int index = 0; index < 2; ++index) m_Work->uiOrganizer().StopPlaySkillNotice(index);
}

void FeneinPlayPhase::ShakeNearCamera(float totalTime, float oneTime, Vec3 magnitude) {
    if (const auto near = nearCamera()) near->Shake(totalTime, oneTime, magnitude);
}

// Places the impact on the struck collider, at the point nearest the scorer's saber tip. If the
// collider or the scorer cannot be found, it goes 0.1 above the midpoint between the fencers.
void FeneinPlayPhase::CreateHitEffect(const FeneinMessageData& point) {
    const auto effect = m_Work->effectOrganizer->GetEffect(EffectTable::ID::F_IMPACT, 0);
    if (!effect) return;
    Vec3 at = m_Work->metaDataManager->GetCharactersMidPos() + Vec3(0, 0.1f, 0);
    const auto struck = m_Work->colliderOrganizer->GetCollider(point.colliderId);
    const auto scorer = m_Work->GetPlayerByPlayerIndex(point.getPointPlayerIndex);
    if (struck && scorer) at = struck->ClosestPoint(scorer->saberTopPos());
    effect->transform()->SetPosition(at);
    effect->Play();
    // Moves the effect a little past its start, as the callers have already asked for a hit stop
    // by now.
    effect->Simulate(0.05f);
}

// Cameras.

template <class Shot>
Ref<Shot> FeneinPlayPhase::CameraOf(FeneinCameraType type) {
    return m_Work->cameraOrganizer()->GetCamera<Shot>(type);
}

// Looks the camera up on first use and remembers it in the given member. A null result is not
// remembered as an answer, so the next call tries again, and callers must be ready for null.
template <class Shot>
Ref<Shot> FeneinPlayPhase::CachedCamera(Ref<Shot>& cache, FeneinCameraType type) {
    if (!cache) cache = CameraOf<Shot>(type);
    return cache;
}

Ref<FeneinCameraPlayNear> FeneinPlayPhase::nearCamera() {
    return CachedCamera(m_NearCamera, Camera::PlayNear);
}

Ref<FeneinBlurCamera> FeneinPlayPhase::userSpecialCutInCamera() {
    return CachedCamera(m_UserSpecialCutInCamera, Camera::UserSpecialCutIn);
}

Ref<FeneinBlurCamera> FeneinPlayPhase::comSpecialCutInCamera() {
    return CachedCamera(m_ComSpecialCutInCamera, Camera::ComSpecialCutIn);
}

Ref<FeneinBlurCamera> FeneinPlayPhase::dokidokiCut1Camera() {
    return CachedCamera(m_DokiDokiCut1Camera, Camera::DokiDokiCut1);
}

Ref<FeneinBlurCamera> FeneinPlayPhase::dokidokiCut2Camera() {
    return CachedCamera(m_DokiDokiCut2Camera, Camera::DokiDokiCut2);
}

Ref<FeneinBlurCamera> FeneinPlayPhase::dokidokiCut3Camera() {
    return CachedCamera(m_DokiDokiCut3Camera, Camera::DokiDokiCut3);
}

// Changes the picture without touching m_CameraState. Productions use this for shots that have no
// state, so they also have to bring a play camera back themselves when they are done.
void FeneinPlayPhase::ChangeCamera(FeneinCameraType type, float time) {
    m_Work->cameraOrganizer()->Change(type, time);
}

void FeneinPlayPhase::CrossFadeCamera(FeneinCameraType type, float time) {
    m_Work->cameraOrganizer()->CrossFadeChange(type, time);
}

// Registers just the shots that the state machine steps through; second intro shots, cut-ins and
// the second result shot are reached through ChangeCamera. PlayFar is a mere starting value, and
// PeformCamera has to replace it before its first update, or the intro would count as finished.
void FeneinPlayPhase::InitializeCamera() {
    ADD_STATES(m_CameraState, (PreStart1, Enter, Update), (PreStart2, Enter, Update), (UserIntro1, Enter),
               (ComIntro1, Enter), (PlayNear, Enter, Update), (PlayFar, Enter, Update), (Result1, Enter));
    m_CameraState.ChangeState(Camera::PlayFar);
}

void FeneinPlayPhase::SkipCameraPeform() {
    const Camera camera = m_CameraState.currentState();
    // The intro production is stopped before the camera moves on; left running, it would still
    // change shots and call back later. The PreStart shots have no production to stop.
    if (camera == Camera::UserIntro1 || camera == Camera::ComIntro1) m_IntroCoroutine.Stop();
    if (camera == Camera::UserIntro1 || camera == Camera::ComIntro1 || camera == Camera::PreStart1 ||
        camera == Camera::PreStart2)
        m_CameraState.ChangeState(Camera::PlayNear);
}

void FeneinPlayPhase::StatePreStart1Enter() {
    ChangeCamera(Camera::PreStart1);
}

// Left on its first update: PreStart1 serves as the place from which the slow move to PreStart2
// begins.
void FeneinPlayPhase::StatePreStart1Update() {
    m_CameraState.ChangeState(Camera::PreStart2);
}

void FeneinPlayPhase::StatePreStart2Enter() {
    const float time = m_Parameter->cameraOtherParameter.preStart12PreStart2Interpolate;
    ChangeCamera(Camera::PreStart2, time);
    // The timer gets the same length as the camera move, 5 seconds by default, so the state can
    // tell when the move is done.
    m_CameraTimer.SetStartTime(time);
}

void FeneinPlayPhase::StatePreStart2Update() {
    m_CameraTimer.Update();
    // Both the HUD's opening animation and the camera move must be over, whichever takes longer.
    if (m_UIStartAnimationEnd && m_CameraTimer.IsTimeOut()) m_CameraState.ChangeState(Camera::UserIntro1);
}

void FeneinPlayPhase::StateUserIntro1Enter() {
    StartUserIntroProduction(Bind(this, [this] {
        // Moves on to the opponent's intro only while the match is still in its opening, so a late
        // callback cannot pull the camera away from play.
        if (m_State.currentState() == State::PeformCamera) m_CameraState.ChangeState(Camera::ComIntro1);
    }));
}

void FeneinPlayPhase::StateComIntro1Enter() {
    // Makes the coming change to PlayNear a cross-fade instead of a camera move.
    m_CrossFadeRequest = true;
    StartComIntroProduction(Bind(this, [this] { m_CameraState.ChangeState(Camera::PlayNear); }));
}

// After the intro or a skip the near camera comes in by a short cross-fade, and both flags are
// cleared so that later entries take the other branch. That one moves over from the far camera,
// unless a production has already put the near camera on.
void FeneinPlayPhase::StatePlayNearEnter() {
    if (m_CrossFadeRequest || m_IsSkipped) {
        m_CrossFadeRequest = m_IsSkipped = false;
        CrossFadeCamera(Camera::PlayNear, 0.2f);
        if (const auto near = nearCamera()) near->ReflectEnd();
    } else if (!m_Work->cameraOrganizer()->IsCurrentSubCamera(Camera::PlayNear)) {
        ChangeCamera(Camera::PlayNear, m_Parameter->cameraOtherParameter.playNear2playFarInterpolate);
    }
}

// During Play the shot follows the user's distance from the end of the piste. This test and the
// one in StatePlayFarUpdate are exact opposites, so one of the two cameras always fits. Outside
// Play neither switches, which leaves the picture to the productions.
void FeneinPlayPhase::StatePlayNearUpdate() {
    if (m_State.currentState() == State::Play && m_Work->metaDataManager->IsNearLineOut(*m_Work->user()))
        m_CameraState.ChangeState(Camera::PlayFar);
}

void FeneinPlayPhase::StatePlayFarEnter() {
    ChangeCamera(Camera::PlayFar, m_Parameter->cameraOtherParameter.playNear2playFarInterpolate);
}

void FeneinPlayPhase::StatePlayFarUpdate() {
    if (m_State.currentState() == State::Play && !m_Work->metaDataManager->IsNearLineOut(*m_Work->user()))
        m_CameraState.ChangeState(Camera::PlayNear);
}

void FeneinPlayPhase::StateResult1Enter() {
    ChangeCamera(Camera::Result1);
}

// Productions: they count real time, so they go on through the hit stops and slow motions they start.

Task FeneinPlayPhase::WaitSeconds(float duration, Callback<> action) {
    float elapsed = 0;
    while (elapsed <= duration) {
        if (!Fwk::TimeManager::instance().IsPause()) {
            elapsed += Fwk::TimeManager::unscaledDelta();
            action();
        }
        co_await NextTick();
    }
}

Task FeneinPlayPhase::WaitBlur(Ref<FeneinBlurCamera> camera, float duration,
                               const FeneinParameter::FeneinCameraBlurParameter& blur) {
    if (camera) camera->StartBlur(duration - PAUSE_AFTER_CUT, blur.blurRate, blur.zoomDistance, blur.curve);
    co_await WaitSeconds(duration, Bind(this, [camera] {
                             if (camera) camera->UpdateBlur();
                         }));
    co_await WaitSeconds(PAUSE_AFTER_CUT);
    if (camera) camera->EndBlur();
}

// Serves both fencers; the flag picks the shots and the message. With the default values the waits
// come to 0.3 + 1.5 = 1.8 seconds, so the 1.5 second camera move is over before the callback.
Task FeneinPlayPhase::COUserIntroProduction(bool user, Callback<> onComplete) {
    const FeneinParameter::FeneinCameraOtherParameter& camera = m_Parameter->cameraOtherParameter;
    const float fade = camera.crossFadeChangeDuration;
    CrossFadeCamera(user ? Camera::UserIntro1 : Camera::ComIntro1, fade);
    // Gives the first shot two ticks before the move to the second is asked for.
    co_await NextTick();
    co_await NextTick();
    MessageSender::Broadcast(FeneinMessageId::Ready);
    ChangeCamera(user ? Camera::UserIntro2 : Camera::ComIntro2, camera.introPeformDuration);
    co_await WaitSeconds(fade);
    MessageSender::Broadcast(user ? FeneinMessageId::UserIntro : FeneinMessageId::ComIntro);
    co_await WaitSeconds(camera.introPeformDuration);
    onComplete();
}

// Brings the HUD back, queues the crowd's swell and fall, and then calls the start. The callback
// goes to the announcement, so this coroutine may end before Play begins.
Task FeneinPlayPhase::COAllezProduction(Callback<> onComplete) {
    ActivateUI();
    const FeneinParameter::FeneinAisacParameter& crowd = m_Parameter->aisacParameter;
    // The first round has no earlier point to look at. After a push-out the crowd is set to its
    // quiet level before the new ramps are queued.
    if (m_FirstProduction) {
        m_FirstProduction = false;
    } else if (m_LatestMessageData.pointType == ActionEfficacyType::SuccessPushOut) {
        m_Work->aisacController->ChangeValue(crowd.gameStartAfter.volume);
    }
    m_Work->aisacController->AddChangeValueQueue(crowd.gameStart.volume, crowd.gameStart.duration);
    m_Work->aisacController->AddChangeValueQueue(crowd.gameStartAfter.volume, crowd.gameStartAfter.duration);
    co_await WaitSeconds(m_Parameter->sequenceParameter.durationBeforeAllez);
    PlaySe(Se::SE_FENEIN_START);
    m_Work->uiOrganizer().layout()->PlayAnnounce(Announce::Allez, std::move(onComplete));
}

Task FeneinPlayPhase::COLineOutProduction(Callback<> onComplete) {
    // The flag outlives this production, which ends with the match while the call may still be showing.
    const auto announced = std::make_shared<bool>(false);
    m_Work->uiOrganizer().layout()->PlayAnnounce(Announce::Halte, Bind(this, [announced] { *announced = true; }));
    // A point for the opponent breaks the user's run. A push-out won by the user neither adds to
    // it nor ends it.
    if (m_LatestMessageData.getPointPlayerIndex != 0) m_MetaData.comboCount = 0;
    co_await WaitSeconds(0.25f);
    PlaySe(Se::SE_SYSTEM_MISS);
    while (!*announced) co_await NextTick();
    onComplete();
}

Task FeneinPlayPhase::COHitProduction(Callback<> onComplete) {
    const FeneinParameter::FeneinCameraOtherParameter& camera = m_Parameter->cameraOtherParameter;
    // A copy, because the member may take a new message while this coroutine waits.
    const FeneinMessageData point = m_LatestMessageData;
    const bool guardBreak = point.isGuardBreak;
    PlaySe(Se::SE_FENEIN_HIT);
    DeActivateUI();
    // Matches the length of the WaitBlur below: with a hitStopDuration of 1, both last 1.2
    // seconds.
    HitStop(camera.hitStopDuration + PAUSE_AFTER_CUT);
    // The match's last point outranks a guard break, which outranks a plain hit; the branch after
    // the freeze keeps the same order.
    if (gameSet()) {
        ShakeNearCamera(camera.shakeTotalTimeOnGameSet, camera.shakeOneTimeOnGameSet, camera.shakeMagnitudeOnGameSet);
    } else if (guardBreak) {
        ShakeNearCamera(camera.shakeTotalTimeOnGuardBreak, camera.shakeOneTimeOnGuardBreak,
                        camera.shakeMagnitudeOnGuardBreak);
    } else {
        ShakeNearCamera(camera.shakeTotalTimeOnHit, camera.shakeOneTimeOnHit, camera.shakeMagnitudeOnHit);
    }
    CreateHitEffect(point);
    co_await WaitBlur(nearCamera(), camera.hitStopDuration, m_Parameter->hitBlurParameter);
    if (const auto impact = m_Work->effectOrganizer->GetEffect(EffectTable::ID::F_IMPACT, 0)) impact->Play();
    // Tells the listeners that the freeze is over, under a new id but with the details of the
    // original point.
    FeneinMessageData end(FeneinMessageId::AddPointHitStopEnd);
    end.isHighAttack = point.isHighAttack;
    end.getPointPlayerIndex = point.getPointPlayerIndex;
    end.pointType = point.pointType;
    end.isGuardBreak = point.isGuardBreak;
    MessageSender::Broadcast(end);
    // Slow motion waits until the hit stop is reported over, so the two do not overlap. A plain
    // hit has neither wait and goes straight on to the HUD.
    if (gameSet()) {
        PlaySe(Se::SE_FENEIN_HIT_LAST);
        while (SportsInformation::hitStop()) co_await NextTick();
        SlowMotion(camera.slowMotionDurationOnGameEnd, camera.slowMotionTimeScaleOnGameEnd);
        co_await WaitSeconds(camera.slowMotionDurationOnGameEnd);
    } else if (guardBreak) {
        while (SportsInformation::hitStop()) co_await NextTick();
        SlowMotion(camera.slowMotionDurationOnGuardBreak, camera.slowMotionTimeScaleOnGuardBreak);
        co_await WaitSeconds(camera.slowMotionDurationOnGuardBreak);
    }
    ActivateUI();
    const auto layout = m_Work->uiOrganizer().layout();
    // The count grows before it is shown, so the user's first hit in a row plays as 1. A hit by
    // the opponent sets it back to 0.
    if (point.getPointPlayerIndex != 0) {
        m_MetaData.comboCount = 0;
    } else if (layout && Promised(layout->combo(), this)) {
        layout->combo()->SetTitleText(TEXT_COMBO);
        layout->combo()->Play(++m_MetaData.comboCount);
        if (Promised(layout->characterController(), this)) layout->characterController()->Open();
    }
    onComplete();
}

// Shows one hit as three blurred shots inside a single freeze. The steps after them follow
// COHitProduction, but without its guard-break branch and its combo.
Task FeneinPlayPhase::CODokiDokiHitProduction(Callback<> onComplete) {
    const FeneinParameter::FeneinCameraOtherParameter& camera = m_Parameter->cameraOtherParameter;
    const FeneinParameter::FeneinDokiDokiHitParameter& doki = m_Parameter->dokidokiHitParameter;
    const FeneinMessageData point = m_LatestMessageData;
    DeActivateUI();
    // Each WaitBlur takes its shot's duration plus one pause, so three pauses are added: 1 + 1 + 1
    // + 3 × 0.2 = 3.6 seconds with the defaults.
    HitStop(doki.totalPeformTime() + 3 * PAUSE_AFTER_CUT);
    using Blur = FeneinParameter::FeneinCameraBlurParameter;
    // One row per shot, in playing order. The rows point at the blur records in m_Parameter and do
    // not copy them, so the parameter has to outlive the production.
    const std::array<std::tuple<Camera, Ref<FeneinBlurCamera>, float, const Blur*>, 3> cuts{{
        {Camera::DokiDokiCut1, dokidokiCut1Camera(), doki.camera1PeformDuration,
         &m_Parameter->dokidokiHit1BlurParameter},
        {Camera::DokiDokiCut2, dokidokiCut2Camera(), doki.camera2PeformDuration,
         &m_Parameter->dokidokiHit2BlurParameter},
        {Camera::DokiDokiCut3, dokidokiCut3Camera(), doki.camera3PeformDuration,
         &m_Parameter->dokidokiHit3BlurParameter},
    }};
    for (size_t k = 0; k < cuts.size(); ++k) {
        const auto& [type, shot, duration, blur] = cuts[k];
        // The impact is kept for the third and last shot.
        if (k == 2) CreateHitEffect(point);
        PlaySe(Se::SE_FENEIN_HIT);
        ChangeCamera(type);
        co_await WaitBlur(shot, duration, *blur);
    }
    if (gameSet()) {
        ShakeNearCamera(camera.shakeTotalTimeOnGameSet, camera.shakeOneTimeOnGameSet, camera.shakeMagnitudeOnGameSet);
    } else {
        ShakeNearCamera(camera.shakeTotalTimeOnHit, camera.shakeOneTimeOnHit, camera.shakeMagnitudeOnHit);
    }
    // The three shots bypassed the camera state, so the play camera is chosen again here by the
    // rule that the two play states use.
    ChangeCamera(m_Work->metaDataManager->IsNearLineOut(*m_Work->user()) ? Camera::PlayFar : Camera::PlayNear);
    if (const auto impact = m_Work->effectOrganizer->GetEffect(EffectTable::ID::F_IMPACT, 0)) impact->Play();
    FeneinMessageData end(FeneinMessageId::AddPointHitStopEnd);
    end.isHighAttack = point.isHighAttack;
    end.getPointPlayerIndex = point.getPointPlayerIndex;
    end.pointType = point.pointType;
    end.isGuardBreak = point.isGuardBreak;
    MessageSender::Broadcast(end);
    if (gameSet()) {
        while (SportsInformation::hitStop()) co_await NextTick();
        SlowMotion(camera.slowMotionDurationOnGameEnd, camera.slowMotionTimeScaleOnGameEnd);
        co_await WaitSeconds(camera.slowMotionDurationOnGameEnd);
    }
    ActivateUI();
    onComplete();
}

// Films one fencer's special while the other is hidden and the game is frozen. It leaves m_State
// alone and has no callback, so the match resumes in whatever state it was in.
Task FeneinPlayPhase::COSpecialCutInProduction(int playerIndex) {
    DeActivateUI();
    const auto other = m_Work->GetPlayerByPlayerIndex(playerIndex == 0 ? 1 : 0);
    if (other) other->HideModel();
    const float duration = m_Parameter->cameraOtherParameter.specialCutInPeformDuration;
    HitStop(duration);
    const Camera type = playerIndex == 0 ? Camera::UserSpecialCutIn : Camera::ComSpecialCutIn;
    ChangeCamera(type);
    const Ref<FeneinBlurCamera> camera = playerIndex == 0 ? userSpecialCutInCamera() : comSpecialCutInCamera();
    const FeneinParameter::FeneinCameraBlurParameter& blur = m_Parameter->specialCutInBlurParameter;
    if (camera) camera->StartBlur(duration, blur.blurRate, blur.zoomDistance, blur.curve);
    // Waits without the extra pause of WaitBlur, so the shot and the hit stop have the same
    // length.
    co_await WaitSeconds(duration, Bind(this, [camera] {
                             if (camera) camera->UpdateBlur();
                         }));
    if (camera) camera->EndBlur();
    ActivateUI();
    if (other) other->ShowModel();
    ChangeCamera(m_Work->metaDataManager->IsNearLineOut(*m_Work->user()) ? Camera::PlayFar : Camera::PlayNear);
}

// Announces the new score, lights the scorer's lamp and prepares the picture for the next round.
// Score and scorer are read before the first wait, with the same clamp as UpdatePoint, so the lamp
// and the counted point agree.
Task FeneinPlayPhase::COSetResultProduction(Callback<> onComplete) {
    const int scorer = std::clamp(m_LatestMessageData.getPointPlayerIndex, 0, 1);
    const int score = m_MetaData.score[size_t(scorer)];
    const auto layout = m_Work->uiOrganizer().layout();
    const auto announced = std::make_shared<bool>(false);
    layout->PlayAnnounceScoreboard(m_MetaData.score[0], m_MetaData.score[1],
                                   FeneinMetaDataManager::isMatchPointScore(score),
                                   Bind(this,
                                        [layout, scorer, score] {
                                            // The HUD's number changes when the announcement calls
                                            // for it, not when the production starts.
                                            if (layout->scoreboard()) layout->scoreboard()->SetScore(scorer, score);
                                            PlaySe(Se::SE_FENEIN_SCORE);
                                        }),
                                   Bind(this, [this, announced] {
                                       *announced = true;
                                       SendTutorialOnce(m_CallTutorial3, TUTORIALS[2]);
                                       SendTutorialOnce(m_CallTutorial6, TUTORIALS[5]);
                                   }));
    const auto& crowd = m_Parameter->aisacParameter.addPoint;
    m_Work->aisacController->AddChangeValueQueue(crowd.volume, crowd.duration);
    const Ref<GameObject> lamp = scorer == 0 ? m_UserLampObj : m_ComLampObj;
    // Stays lit through the announcement and the pause after it, 1.5 seconds by default. The local
    // reference makes sure that the same lamp is switched off again.
    if (lamp) lamp->SetActive(true);
    if (Promised(layout->scoreboard(), this)) layout->scoreboard()->SetPlayerTurn(scorer, true);
    if (const Ref<TextMesh> text = scorer == 0 ? m_UserScoreBoardTMP : m_ComScoreBoardTMP)
        text->SetText(fmt::format("{}", score));
    while (!*announced) co_await NextTick();
    co_await WaitSeconds(m_Parameter->sequenceParameter.durationAfterAddPoint);
    if (lamp) lamp->SetActive(false);
    if (Promised(layout->scoreboard(), this)) layout->scoreboard()->SetPlayerTurn(scorer, false);
    // Both paths end on the near camera. The direct change is left out when the user stands near
    // the end of the piste, and the cross-fade alone brings it in.
    if (!m_Work->metaDataManager->IsNearLineOut(*m_Work->user())) ChangeCamera(Camera::PlayNear);
    CrossFadeCamera(Camera::PlayNear, 0.2f);
    co_await NextTick();
    if (m_LatestMessageData.pointType != ActionEfficacyType::SuccessPushOut && scorer == 0 && layout->combo())
        layout->combo()->Close();
    onComplete();
}

// Closes the match: takes the controls away, settles the final rank score, announces the winner
// and then lets Finish end the phase.
Task FeneinPlayPhase::COResultProduction(Callback<> onComplete) {
    m_CameraState.ChangeState(Camera::Result1);
    MessageSender::Broadcast(FeneinMessageId::ResultWait);
    co_await NextTick();
    co_await NextTick();
    const auto layout = m_Work->uiOrganizer().layout();
    if (const auto pad = layout->characterController(); Promised(pad, this)) {
        pad->SetActive(false);
        pad->SetInteractableAll(false);
    }
    if (Promised(layout->ownActionGuage(), this)) layout->ownActionGuage()->SetActive(false);
    if (Promised(layout->opponentActionGauge(), this)) layout->opponentActionGauge()->SetActive(false);
    // The waits after this add up to 0.1 + 2.5 + 2 = 4.6 seconds, just longer than the 4.5 second
    // move. Shortening them would cut the move off.
    ChangeCamera(Camera::Result2, 4.5f);
    co_await WaitSeconds(0.1f);
    // Has to be stored before OnSetupResult reads it for a winning user. It is built from the
    // running rank score, the difference in points and the match time.
    m_MetaData.userFinalRankScore = FeneinMetaData::FinalRankScore(m_MetaData.userRankScore.Value(),
                                                                   m_MetaData.diffScore(), m_MetaData.gameElapsedTime);
    const bool won = m_MetaData.isWinPlayer();
    MessageSender::Broadcast(FeneinEndMessageData(won ? 0 : 1));
    co_await WaitSeconds(2.5f);
    layout->SetAlphaAll(1);
    PlaySe(won ? Se::SE_FENEIN_WIN : Se::SE_FENEIN_LOSE);
    layout->PlayAnnounce(won ? Announce::Win : Announce::Lose);
    co_await WaitSeconds(2);
    onComplete();
}

}  // namespace App::Sports::Fenein
