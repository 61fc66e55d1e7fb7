/*
 * Runs a diving match as a state machine, from loading to the finish announcement. OnPhaseStart is
 * a coroutine that loads effects, stadium, players, cameras and an optional ghost, registers the
 * states and then sets m_IsStarted, which lets updates and messages through. The first end passes
 * through Warmup and later ones through Warmup2; both lead to ShowEnd, Start, Play, Goal, LookBack
 * and NextEnd, which loops back or goes on to Finish. Messages cause the moves into Play and Goal,
 * while timers, touches and UI callbacks cause the others. The states share m_Work for the current
 * end, the score, the cameras and the UI, and reuse m_CheckTimer for their own waits.
 */
#include "app/sports/aqudvn/aqudvn_play_phase.h"

#include "app/data/sports/challenge_letter_constants.h"
#include "app/sound/aisac_controller.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sports/aqudvn/aqudvn_camera.h"
#include "app/sports/aqudvn/aqudvn_debug_menu.h"
#include "app/sports/aqudvn/aqudvn_parameter.h"
#include "app/sports/aqudvn/aqudvn_player.h"
#include "app/sports/aqudvn/aqudvn_stage.h"
#include "app/sports/common/effect/app_effect_organizer.h"
#include "app/sports/common/ghost/ghost_view_controller.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/common/sports_utility.h"
#include "framework/effect/effect_component.h"
#include "framework/input/input_organizer.h"

namespace App::Sports::Aqudvn {
namespace {

using Announce = UI::Sports::Layout::UILayoutAqudvnController::AnnounceType;
using Grade = UI::Common::EvaluationType;
using Camera = AqudvnCameraType;

constexpr std::string_view CROWD_CONTROL = "crowd_x";
// Sent together each time an end is announced, so they go out again for the second and later ends.
constexpr std::array START_TUTORIALS{1120, 1123, 1124};
constexpr int SCORE_TUTORIAL = 1122;
/// Where the first walk starts, behind the board's end.
constexpr Vec3 WALK_FROM{0, 0.021166f, 0.224665f};
// Seconds between showing the grade banner and AfterGrade. A foul has no banner and reaches
// AfterGrade through its announcement's callback instead.
constexpr float GRADE_HOLD = 0.75f;
/// Seconds that loading waits for each object before it goes on without it.
constexpr float LOAD_LIMIT = 10;
/// The ghost's value that holds the end number: the first frame of each later end is jumped to, not blended.
constexpr int GHOST_END_VALUE = 3;
/// Seconds of the turn from the look-back to the finish view of the diver.
constexpr float FINISH_CAMERA_BLEND = 0.8f;

void PlaySe(SeAlias::Id id) {
    CRISoundManager::instance().Play(id, true);
}

}  // namespace

REGISTER(AqudvnPlayPhase);

// Suspends at each co_await, so frames can pass in mid-load while m_IsStarted is still false. The
// cleanups for the debug menu, effect cache and created objects are registered before the things
// they undo, so they are already in place during those waits.
Task AqudvnPlayPhase::OnPhaseStart() {
    ReleaseAtEnd(Bind(this, [] {
        AqudvnDebugMenu::ReleaseTestObjects();
        AqudvnDebugMenu::instance().RemoveDebugMenu();
    }));
    AqudvnDebugMenu::instance().AddDebugMenu();
    ReleaseAtEnd(Bind(&m_EffectCacheCreater, &EffectCacheCreater::Release));
    m_EffectCacheCreater.Load(SportsInformation::effectCacheRoot(), AqudvnEffectCache::Table());
    PlayBootBgm();
    ReleaseAtEnd(Bind(this, [this] {
        // Goes by what m_Handles holds when it runs, so the effects, camera targets and ghost
        // object pushed later need no cleanup of their own.
        for (Fwk::GameObjectOrganizer::HandlePtr& handle : m_Handles)
            Fwk::GameObjectOrganizer::RemoveGameObject(handle);
        m_Handles.clear();
    }));
    co_await CreateEffects();
    // Stays null until the effects have been awaited, which is why OnPhaseEnd tests it before use.
    m_Work = &work();
    m_Parameter = SportsInformation::parameter<AqudvnParameter>();
    m_Work->parameter = m_Parameter;
    m_Work->Initialize();
    co_await Create(m_Work->uiOrganizer());
    co_await m_EffectCacheCreater.IsLoadComplete();

    m_Stadium = SportsInformation::sportsWorldRoot()->GetOrAddComponent<AqudvnStadiumRoot>();
    m_Work->stadium = m_Stadium;
    ReleaseAtEnd(Bind(this, [this] {
        if (m_Stadium) m_Stadium->Release();
    }));
    co_await m_Stadium->Init(*m_Work);
    co_await m_Stadium->LoadStageDataAsync(SportsInformation::bootParameter().variationIndex);

    for (Ref<GameObject>* target : {&m_Work->cameraTargetInJumping, &m_Work->cameraTargetLookBack}) {
        const Fwk::GameObjectOrganizer::HandlePtr handle =
            Fwk::GameObjectOrganizer::CreateGameObject({}, SportsInformation::sportsWorldRoot());
        // Stored before the wait, so the cleanup covers the object even while its creation is
        // pending.
        m_Handles.push_back(handle);
        co_await handle->CreateWait();
        *target = handle->gameObject();
    }
    // Keeps at least one slot: a playableCount of 0 gives one null entry, and 2 gives two.
    m_Work->player.assign(std::max(1, SportsInformation::bootParameter().playableCount), nullptr);
    co_await CreatePlayers();
    co_await m_Stadium->PoolObjects();
    co_await WaitForTips();
    co_await Create(m_Work->cameras);

    // Has to be set before the first Crowd() call, which does nothing while m_Work->crowd is null.
    m_Work->crowd = SportsInformation::sportsWorldRoot()->GetOrAddComponent<AisacController>();
    m_Work->crowd->Setup(SeAlias::Id::SE_AQUDVN_CHEER, std::string(CROWD_CONTROL));
    Crowd(m_Parameter->crowd.TargetWarmup, m_Parameter->crowd.TimerWarmup);
    // Start and Play have no Update because OnRecieveMessage moves them on. The hooks must be
    // registered before the change to Warmup below.
    ADD_STATES(m_State, (Warmup, Enter, Update, Exit), (Warmup2, Enter, Update, Exit), (ShowEnd, Enter, Update),
               (Start, Enter, Exit), (Play, Enter), (Goal, Enter, Update), (LookBack, Enter, Update, Exit),
               (NextEnd, Enter, Update), (Finish, Enter, Update));
    Fwk::InputOrganizer& input = Fwk::InputOrganizer::instance();
    input.SetFlickEnable(true);
    input.SetSwipeEnable(true);
    input.SetSwipeDistance(m_Parameter->game.MinSwipeDistance);
    // InputOrganizer is a shared instance, so the flick and swipe settings made above would
    // otherwise outlast this phase.
    ReleaseAtEnd(Bind(this, [] {
        Fwk::InputOrganizer& organizer = Fwk::InputOrganizer::instance();
        organizer.SetFlickEnable(false);
        organizer.SetSwipeEnable(false);
        organizer.ResetSwipeParameter();
    }));
    if (SportsInformation::IsBootStatus(SportsBootStatus::Bit::ChallengeLetter)) co_await InitializeGhost();
    m_Work->UpdateRecordUI();
    m_Work->uiOrganizer().layout()->Open();
    // Switched off for the length of the phase; OnPhaseEnd switches it back on.
    if (m_Stadium->subWater()) m_Stadium->subWater()->gameObject()->SetActive(false);
    m_State.ChangeState(State::Warmup);
    // Comes last because it opens OnPhaseUpdate and OnRecieveMessage, whose code uses m_Parameter,
    // m_Work and the registered states without testing them.
    m_IsStarted = true;
}

// If the model does not arrive in time, the view setup is skipped but the controller is still
// built, so the ghost's score is set either way.
Task AqudvnPlayPhase::InitializeGhost() {
    const Fwk::GameObjectHandlePtr handle = Fwk::GameObjectOrganizer::CreateGameObject(
        ChallengeLetterConstants::GetGhostModelResoureName(), SportsInformation::sportsWorldRoot());
    m_Handles.push_back(handle);
    co_await handle->CreateWait(LOAD_LIMIT);
    m_Work->ghost = handle->gameObject();
    using ViewType = GhostViewController::ViewType;
    if (m_Work->ghost) m_Work->ghostViewController = m_Work->ghost->GetComponent<GhostViewController>();
    if (const Ref<GhostViewController>& view = m_Work->ghostViewController) {
        // Hidden until PlayGhostStart shows it, and hidden again by PlayGhostEnd.
        view->SetVisible(ViewType::CenterIcon, false);
        view->SetLocalPosition(ViewType::CenterIcon, m_Parameter->game.GhostIconPosition);
        view->SetScale(ViewType::CenterIcon, m_Parameter->game.GhostIconScale);
    }
    m_Work->ghostController = std::make_unique<GhostController>();
    m_Work->ghostController->SetNoInterpolateCheck(true, GHOST_END_VALUE);
    const SportsBootParameter& boot = SportsInformation::bootParameter();
    // The ghost's data is the second entry, so the size test keeps index 1 in range. With one
    // entry or none, Initialize is skipped.
    if (boot.playerSetupParameter.size() > 1)
        m_Work->ghostController->Initialize(boot.playerSetupParameter[1].ghostSetupParameter);
    m_Work->SetGhostScore(m_Work->ghostController->GetRecordScore());
}

// Values 0 to 2 are the position and value 3 is the end number. The position is read before
// UpdatePlay, so the model is placed from what the controller held before this frame's step.
void AqudvnPlayPhase::UpdateGhost() {
    GhostController* ghost = m_Work->ghostController.get();
    if (!ghost) return;
    const GhostController::Values& values = ghost->GetOutputData();
    if (m_Work->ghost) m_Work->ghost->transform()->SetPosition({values[0], values[1], values[2]});
    ghost->UpdatePlay();
}

void AqudvnPlayPhase::PlayGhostStart() {
    GhostController* ghost = m_Work->ghostController.get();
    if (!ghost) return;
    if (m_Work->ghostViewController)
        m_Work->ghostViewController->SetVisible(GhostViewController::ViewType::CenterIcon, true);
    ghost->SetPlayLoop();
    // Picks the recording's part for this end by matching value 3 to the end number, which counts
    // from 0: the second end passes (3, 1). The loop and block settings are made before PlayStart.
    ghost->SetPlayBlock(GHOST_END_VALUE, m_Work->currentEnd());
    ghost->PlayStart();
}

// May run twice in one end, once for the StartInputGhostPlayEnd message and once from
// StateStartExit, and may also run when no ghost play was started.
void AqudvnPlayPhase::PlayGhostEnd() {
    GhostController* ghost = m_Work->ghostController.get();
    if (!ghost) return;
    ghost->PlayEnd();
    if (m_Work->ghostViewController)
        m_Work->ghostViewController->SetVisible(GhostViewController::ViewType::CenterIcon, false);
}

// Requests all the effects first and waits for them afterwards, so their loads can overlap. The
// limit applies to each wait in turn: six effects that never arrive could hold loading for about
// 60 seconds.
Task AqudvnPlayPhase::CreateEffects() {
    const std::array<std::pair<EffectTable::ID, Ref<Fwk::EffectComponent>*>, 6> effects{{
        {EffectTable::ID::WATER_S, &m_SplashS},
        {EffectTable::ID::WATER_M, &m_SplashM},
        {EffectTable::ID::WATER_L, &m_SplashL},
        {EffectTable::ID::DIVING_GRADE_NG, &m_DivingGradeNG},
        {EffectTable::ID::DIVING_GRADE_OK, &m_DivingGradeOK},
        {EffectTable::ID::DIVING_GRADE_PERFECT, &m_DivingGradePerfect},
    }};
    std::vector<Fwk::GameObjectOrganizer::HandlePtr> handles;
    for (const auto& [id, into] : effects) {
        handles.push_back(AppEffectOrganizer::CreateEffectLoop(id, SportsInformation::sportsWorldRoot()));
        m_Handles.push_back(handles.back());
    }
    // An effect that is not made in time is left out: the entry goes on without that splash or burst.
    for (size_t i = 0; i < effects.size(); ++i) {
        co_await handles[i]->CreateWait(LOAD_LIMIT);
        if (!handles[i]->gameObject()) continue;
        *effects[i].second = handles[i]->gameObject()->GetComponent<Fwk::EffectComponent>();
        // Stopped straight after creation so that nothing shows until PlayEffectAt plays it.
        if (*effects[i].second) (*effects[i].second)->StopImmediate();
    }
}

void AqudvnPlayPhase::OnPhaseUpdate() {
    if (!m_IsStarted) return;
    // Runs before the timers are advanced, so a state sees a running timer as the previous frame
    // left it.
    m_State.Update();
    m_StateName = EnumName(m_State.currentState());
    m_CheckTimer.Update();
    m_WalkingTimer.Update();
    m_SkipTimer.Update();
    m_GradeTimer.Update();
    // The flag makes this a one-shot. The timer stays timed out, so without the flag AfterGrade
    // would reopen the score panel on every later frame.
    if (m_IsGradeWaiting && m_GradeTimer.IsTimeOut()) {
        m_IsGradeWaiting = false;
        AfterGrade();
    }
    UpdateGhost();
    if (m_Stadium) m_Stadium->UpdateStadium();
}

// Can be reached before loading is complete, hence the test of each pointer.
void AqudvnPlayPhase::OnPhaseEnd() {
    if (m_Work) m_Work->ghostController.reset();
    // Must come before the next line, because Crowd() ignores calls once m_Work->crowd is null.
    if (m_Work && m_Parameter && m_Work->crowd) Crowd(m_Parameter->crowd.TargetGoal2, m_Parameter->crowd.TimerGoal2);
    if (m_Work) m_Work->crowd = nullptr;
    if (m_Stadium && m_Stadium->mainWater()) m_Stadium->mainWater()->Finish();
    if (m_Stadium && m_Stadium->subWater()) m_Stadium->subWater()->gameObject()->SetActive(true);
    AqudvnRing::DestroyMaterial();
}

// Messages that arrive before loading ends are dropped, not kept for later. This is the sole way
// into Play and Goal; no state method changes to them.
void AqudvnPlayPhase::OnRecieveMessage(MessageData& data) {
    if (!m_IsStarted) return;
    if (data.id == AqudvnMessageId::StartInputStart) {
        m_State.ChangeState(State::Play);
        ChangeCamera(Camera::Play, m_Parameter->cameraPlay.InterpolateTime);
    } else if (data.id == MessageId::Goal) {
        m_State.ChangeState(State::Goal);
    } else if (data.id == AqudvnMessageId::StartInputGhostPlayStart) {
        PlayGhostStart();
    } else if (data.id == AqudvnMessageId::StartInputGhostPlayEnd) {
        PlayGhostEnd();
    }
}

void AqudvnPlayPhase::OnSetupResult() {
    m_Work->SetupResult();
}

void AqudvnPlayPhase::Crowd(float target, float seconds) {
    if (m_Work->crowd) m_Work->crowd->ChangeValueQueue(target, seconds);
}

void AqudvnPlayPhase::ChangeCamera(Camera type, float time, CameraOrganizerTween tween) {
    if (m_Work->cameras) m_Work->cameras->Change(type, time, tween);
}

// The walk onto the board, and the end count.

void AqudvnPlayPhase::StateWarmupEnter() {
    m_Stadium->SetupStadium(m_Work->currentEnd());
    // A change over 0 seconds puts the view on Warmup at once, so the blend to Introduction on the
    // next line starts from there.
    ChangeCamera(Camera::Warmup, 0);
    ChangeCamera(Camera::Introduction, m_Parameter->cameraIntroduction.InterpolateTime);
    const Ref<AqudvnPlayer> diver = m_Work->userPlayer();
    diver->PlayWalkLoopAnimation();
    // The diver's position on entry is taken as the end of the walk and kept for the whole match:
    // StateShowEndEnter puts the diver back on it before every end.
    m_PlayerWalkingEndPos = diver->transform()->position();
    m_PlayerWalkingStartPos = m_PlayerWalkingEndPos + WALK_FROM;
    diver->transform()->SetPosition(m_PlayerWalkingStartPos);
    m_WalkingTimer.SetStartTime(m_Parameter->sequence.WalkingDuration);
    m_CheckTimer.SetStartTime(m_Parameter->sequence.WarmupDuration);
}

// Leaves in one of two ways. A touch before m_CheckTimer runs out skips ahead with
// DefaultEndDisplayTime; otherwise the timer runs out and the end count gets FirstEndDisplayTime.
void AqudvnPlayPhase::StateWarmupUpdate() {
    const Ref<AqudvnPlayer> diver = m_Work->userPlayer();
    const bool touched = Fwk::InputOrganizer::instance().Is(Fwk::InputOrganizer::Type::TouchDown);
    if (!m_CheckTimer.IsTimeOut() && touched) {
        Crowd(m_Parameter->crowd.TargetSkip, m_Parameter->crowd.TimerSkip);
        m_Work->uiOrganizer().layout()->UIAnimationSkip();
        ChangeCamera(Camera::Start, 0);
        m_EndDisplayTime = m_Parameter->game.DefaultEndDisplayTime;
        m_State.ChangeState(State::ShowEnd);
        return;
    }
    if (!m_CheckTimer.IsTimeOut()) {
        if (m_WalkingTimer.IsTimeOut()) {
            // The walking timer stays timed out for the rest of the warm-up, so without this test
            // the animation would restart and the crowd change would be queued again on each
            // frame.
            if (!diver->IsPlayingWaitConnectAnimation() && !diver->IsPlayingWaitLoopAnimation()) {
                diver->transform()->SetPosition(m_PlayerWalkingEndPos);
                diver->PlayWaitConnectAnimation(0.25f);
                Crowd(m_Parameter->crowd.TargetIntroduction, m_Parameter->crowd.TimerIntroduction);
            }
        } else {
            // The rate falls from 1 at the start to 0 at the end of the walk. With a duration of 4
            // seconds and 1 second left it is 0.25, which puts the diver about 0.056 in z and
            // 0.005 in y from the end position. The lower bound avoids dividing by a zero
            // duration.
            const float rate = m_WalkingTimer.GetDecTime() / std::max(m_Parameter->sequence.WalkingDuration, 1e-3f);
            diver->transform()->SetPosition(glm::mix(m_PlayerWalkingEndPos, m_PlayerWalkingStartPos, rate));
        }
        return;
    }
    m_EndDisplayTime = m_Parameter->game.FirstEndDisplayTime;
    m_State.ChangeState(State::ShowEnd);
}

void AqudvnPlayPhase::StateWarmupExit() {
    ChangeCamera(Camera::Start, m_Parameter->cameraStart.InterpolateTime);
    const Ref<AqudvnPlayer> diver = m_Work->userPlayer();
    // A skip in mid-walk leaves the walk loop playing, so it is swapped for the wait here. If the
    // walk had already finished, the wait animation is left to run on.
    if (!diver->IsPlayingWaitConnectAnimation() && !diver->IsPlayingWaitLoopAnimation())
        diver->PlayWaitConnectAnimation(0.25f);
}

// Entry point for the second and later ends, with no walk. It needs SetEnd to have been called
// already, because the stadium is set up from currentEnd.
void AqudvnPlayPhase::StateWarmup2Enter() {
    Crowd(m_Parameter->crowd.Target2End, m_Parameter->crowd.Timer2End);
    m_Stadium->SetupStadium(m_Work->currentEnd());
    m_Work->userPlayer()->PlayWaitLoopAnimation();
    m_Work->uiOrganizer().layout()->ShowRecord();
}

void AqudvnPlayPhase::StateWarmup2Update() {
    m_State.ChangeState(State::ShowEnd);
}

void AqudvnPlayPhase::StateWarmup2Exit() {
    // StateShowEndEnter starts its timer from this value, so it has to be set on the way out of
    // this state.
    m_EndDisplayTime = m_Parameter->game.DefaultEndDisplayTime;
}

void AqudvnPlayPhase::StateShowEndEnter() {
    const Ref<AqudvnPlayer> diver = m_Work->userPlayer();
    SetNpcLookAt(diver->gameObject());
    // Needed after a skipped walk, which leaves the diver partway, and after a dive, which leaves
    // the diver away from the board.
    diver->transform()->SetPosition(m_PlayerWalkingEndPos);
    if (!diver->IsPlayingWaitLoopAnimation() && !diver->IsPlayingWaitConnectAnimation())
        diver->PlayWaitLoopAnimation(0.25f);
    m_Work->uiOrganizer().layout()->OpenEndCount(m_Work->currentEnd(), m_Work->maxEnd());
    m_CheckTimer.SetStartTime(m_EndDisplayTime);
    m_IsShowEndAnnounced = false;
}

void AqudvnPlayPhase::StateShowEndUpdate() {
    if (m_IsShowEndAnnounced || !m_CheckTimer.IsTimeOut()) return;
    m_IsShowEndAnnounced = true;
    // The state stays ShowEnd while the announcement plays, so m_IsShowEndAnnounced stops it from
    // being started again on each frame. The callback tests the state because a message may have
    // moved the match on by then.
    m_Work->uiOrganizer().layout()->PlayAnnounce(Announce::Start, Bind(this, [this] {
                                                     if (m_State.currentState() == State::ShowEnd)
                                                         m_State.ChangeState(State::Start);
                                                 }));
    PlaySe(SeAlias::Id::SE_AQUDVN_START);
    for (const int id : START_TUTORIALS) SportsUtility::SendTutorialEvent(id);
}

// The dive.

void AqudvnPlayPhase::StateStartEnter() {
    Crowd(m_Parameter->crowd.TargetReady, m_Parameter->crowd.TimerReady);
    ChangeCamera(Camera::Start, 0);
    UI::Sports::Layout::UILayoutAqudvnController& layout = *m_Work->uiOrganizer().layout();
    layout.SetActiveAnnounce(false);
    layout.inputNaviTarget()->SetActive(true);
    layout.inputNaviTarget()->Open();
    // Sent once the camera and input guide are ready. The state then waits for StartInputStart to
    // come back, which moves it to Play.
    MessageSender::Broadcast(AqudvnMessageId::StartInput);
}

void AqudvnPlayPhase::StateStartExit() {
    PlayGhostEnd();
    UI::Sports::Layout::UILayoutAqudvnController& layout = *m_Work->uiOrganizer().layout();
    layout.inputNaviTarget()->Close();
    layout.inputNaviTarget()->SetActive(false);
}

void AqudvnPlayPhase::StatePlayEnter() {
    Crowd(m_Parameter->crowd.TargetStart, m_Parameter->crowd.TimerStart);
}

void AqudvnPlayPhase::StateGoalEnter() {
    const Ref<AqudvnPlayer> diver = m_Work->userPlayer();
    SetNpcLookAt(nullptr);
    Crowd(m_Parameter->crowd.TargetDive, m_Parameter->crowd.TimerDive);
    // The panel sequence runs again for each end, so its flags must start clear. A leftover
    // m_IsEndFinishText would let StateGoalUpdate go to LookBack before this end's panel had been
    // closed.
    m_IsSkip = m_IsEndFinishText = m_IsEndStart = m_IsOpenScore = m_IsOpenedScore = false;
    m_SkipTimer.Reset();
    const AqudvnEntry entry =
        GradeEntry(diver->GetSwoopDirection(), diver->GetCharacterParameter().DiveBalance, m_Parameter->game);
    // The dive and rolling parts go in first, then the score is fixed together with the foul flag.
    // AfterGrade reads the result back for the panel.
    m_Work->ApplyDiveScoreForCurrentEnd(entry.diveRatio);
    m_Work->ApplyRollingScoreForCurrentEnd(diver->rollingCount());
    m_Work->FixScoreForCurrentEnd(diver->isFoul());
    // A foul skips the water, the splash and the grade banner. Both branches meet again in
    // AfterGrade: this one through the announcement's callback, the other through m_GradeTimer.
    if (diver->isFoul()) {
        diver->PlayVoice(VoiceAlias::Id::MISS03);
        PlaySe(SeAlias::Id::SE_SYSTEM_MISS);
        m_Work->uiOrganizer().layout()->PlayAnnounce(Announce::Foul, Bind(this, [this] { AfterGrade(); }));
    } else {
        const Vec3 at = diver->transform()->position();
        if (m_Stadium->mainWater())
            m_Stadium->mainWater()->Dive(at, entry.splashRatio, m_Parameter->game.AddWaveDuration,
                                         m_Parameter->game.ReduceWaveDuration);
        ReactToEntry(entry.grade);
    }
    // A lower limit on the time in this state: StateGoalUpdate waits for it as well as for the
    // score panel to close.
    m_CheckTimer.SetStartTime(m_Parameter->sequence.ShowingCurrenEndResultDuration);
}

// Keeps x and z but forces the height to 0, so a diver at (1, -0.3, 2) gets the effect at (1, 0,
// 2). An effect that failed to load is null and is skipped.
void AqudvnPlayPhase::PlayEffectAt(const Ref<Fwk::EffectComponent>& effect, Vec3 position) {
    if (!effect) return;
    effect->transform()->SetPosition({position.x, 0, position.z});
    effect->Play();
}

// The better the grade, the smaller the splash. Perfect and Great share the small splash effect
// and differ in sound, voice and burst.
void AqudvnPlayPhase::ReactToEntry(Grade grade) {
    const Ref<AqudvnPlayer> diver = m_Work->userPlayer();
    const Vec3 at = diver->transform()->position();
    switch (grade) {
        case Grade::Perfect:
            PlaySe(SeAlias::Id::SE_AQUDVN_SPLASH_XS);
            diver->PlayVoice(VoiceAlias::Id::SUCCESS02);
            PlayEffectAt(m_SplashS, at);
            PlayEffectAt(m_DivingGradePerfect, at);
            break;
        case Grade::Great:
            PlaySe(SeAlias::Id::SE_AQUDVN_SPLASH_S);
            diver->PlayVoice(VoiceAlias::Id::SUCCESS01);
            PlayEffectAt(m_SplashS, at);
            PlayEffectAt(m_DivingGradeOK, at);
            break;
        case Grade::Good:
            PlaySe(SeAlias::Id::SE_AQUDVN_SPLASH_M);
            diver->PlayVoice(VoiceAlias::Id::ACTION01);
            PlayEffectAt(m_SplashM, at);
            PlayEffectAt(m_DivingGradeNG, at);
            break;
        // Takes the grades not named above: the largest splash and no grade burst.
        default:
            PlaySe(SeAlias::Id::SE_AQUDVN_SPLASH_L);
            diver->PlayVoice(VoiceAlias::Id::DAMAGE02);
            PlayEffectAt(m_SplashL, at);
            break;
    }
    const Ref<UI::Common::UICommonEvaluationController> banner = m_Work->uiOrganizer().layout()->evaluation();
    // StateLookBackEnter switches the banner off after each dive, so it has to be switched on
    // again here.
    banner->SetActive(true);
    banner->transform()->SetLocalScale(Vec3(m_Parameter->game.DiveGradeScale));
    banner->Play(grade, {}, true);
    m_GradeTimer.SetStartTime(GRADE_HOLD);
    m_IsGradeWaiting = true;
}

// Runs some time after the entry, from a timer or an announcement callback, so it looks up the
// layout and its parts again and returns if one is gone.
void AqudvnPlayPhase::AfterGrade() {
    if (!m_Work || !m_Work->cameras) return;
    const Ref<UI::Sports::Layout::UILayoutAqudvnController> layout = m_Work->uiOrganizer().layout();
    if (!layout || !layout->score() || !layout->spCombo() || !layout->inputCombo()) return;
    if (layout->spCombo()->gameObject()->activeSelf()) layout->spCombo()->Close();
    if (layout->inputCombo()->gameObject()->activeSelf()) layout->inputCombo()->Close();
    SportsUtility::SendTutorialEvent(SCORE_TUTORIAL, {layout->score()->transform()});
    ChangeCamera(Camera::LookBack, 1.5f, CameraOrganizerTween::Ease3);
    const AqudvnScore score = m_Work->GetScoreForCurrentEnd();
    layout->score()->SetScore(score.TotalScoreXXX_XX(), score.ObjectScoreXXX_XX(), score.RollingScoreXXX_XX(),
                              score.DivingScoreXXX_XX(), RecordTypeAlias::Id::PointType_XXX_XX);
    layout->score()->SetActive(true);
    layout->score()->Open(Bind(this, [this] { m_IsOpenedScore = true; }));
    // Means that the panel has begun to open, and lets StateGoalUpdate react to touches.
    // m_IsOpenedScore comes later, when opening has finished, and lets the panel close.
    m_IsOpenScore = true;
}

void AqudvnPlayPhase::StateGoalUpdate() {
    const Ref<UI::Sports::Layout::UISportsAqudvnScoreController> score = m_Work->uiOrganizer().layout()->score();
    const bool touched = Fwk::InputOrganizer::instance().Is(Fwk::InputOrganizer::Type::TouchDown);
    // The first touch during opening jumps the panel to its end and starts m_SkipTimer, so the
    // scores stay readable for SkippedScoreDuration. A second touch cuts that wait short, and the
    // panel closes in the same update.
    if (m_IsOpenScore && !m_IsEndStart && touched) {
        if (!m_IsSkip && !m_IsOpenedScore) {
            score->SkipAnimation();
            m_SkipTimer.SetStartTime(m_Parameter->sequence.SkippedScoreDuration);
            m_IsSkip = true;
        } else if (m_IsSkip) {
            m_SkipTimer.Reset();
            m_IsOpenedScore = true;
        }
    }
    // Without a skip, m_SkipTimer is still as StateGoalEnter reset it. This relies on a reset
    // timer counting as timed out, so the panel closes as soon as it has fully opened.
    if (!m_IsEndStart && m_IsOpenedScore && m_SkipTimer.IsTimeOut()) {
        score->Close(Bind(this, [this, score] {
            score->SetActive(false);
            m_IsEndFinishText = true;
        }));
        // Stops Close from being called again on later frames, and makes further touches have no
        // effect while the panel closes.
        m_IsEndStart = true;
    }
    if (m_CheckTimer.IsTimeOut() && m_IsEndFinishText) m_State.ChangeState(State::LookBack);
}

// Between ends.

void AqudvnPlayPhase::StateLookBackEnter() {
    // Clears input left over from the dive or from touches on the score panel; an old TouchUp bit
    // would end the look-back at once.
    m_Work->userPlayer()->control()->inputStatusBit().Initialize();
    m_Work->uiOrganizer().layout()->evaluation()->SetActive(false);
    m_CheckTimer.SetStartTime(m_Parameter->sequence.LookBackDuration);
    Crowd(m_Parameter->crowd.TargetGoal0, m_Parameter->crowd.TimerGoal0);
}

void AqudvnPlayPhase::StateLookBackUpdate() {
    const Ref<UI::Sports::Parts::UISportsInputController> guide = m_Work->uiOrganizer().inputNavi();
    // The touch guide appears after LookBackDuration, and the IsPlaying test keeps it from
    // restarting on each frame. The touch itself is accepted from the first update, whether or not
    // the guide is showing.
    if (m_CheckTimer.IsTimeOut() && guide && !guide->IsPlaying(UI::Sports::Parts::InputNaviType::Touch)) {
        guide->SetActive(true);
        guide->Play(UI::Sports::Parts::InputNaviType::Touch);
    }
    if (m_Work->userPlayer()->control()->inputStatusBit().Test(AqudvnInputBit::TouchUp))
        m_State.ChangeState(State::NextEnd);
}

void AqudvnPlayPhase::StateLookBackExit() {
    if (const Ref<UI::Sports::Parts::UISportsInputController> guide = m_Work->uiOrganizer().inputNavi()) guide->Close();
    m_CheckTimer.Reset();
}

void AqudvnPlayPhase::StateNextEndEnter() {
    // The end number counts from 0: with 5 ends, end 3 goes on to the cross-fade and end 4 returns
    // here, since StateFinishEnter makes its own camera change.
    if (m_Work->currentEnd() + 1 >= m_Work->maxEnd()) return;
    if (m_Work->cameras) m_Work->cameras->CrossFadeChange(Camera::Start, m_Parameter->sequence.CrossFadeSwitchDuration);
    m_Work->uiOrganizer().layout()->ShowRecord();
}

void AqudvnPlayPhase::StateNextEndUpdate() {
    if (m_Work->currentEnd() + 1 < m_Work->maxEnd()) {
        MessageSender::Broadcast(AqudvnMessageId::NextEnd);
        // Must come before the change to Warmup2, whose Enter sets up the stadium for currentEnd.
        m_Work->SetEnd(m_Work->currentEnd() + 1);
        m_State.ChangeState(State::Warmup2);
    } else {
        m_State.ChangeState(State::Finish);
    }
}

void AqudvnPlayPhase::StateFinishEnter() {
    Crowd(m_Parameter->crowd.TargetGoal1, m_Parameter->crowd.TimerGoal1);
    m_Work->uiOrganizer().layout()->PlayAnnounce(Announce::Finish);
    PlaySe(SeAlias::Id::SE_AQUDVN_FINISH);
    // OnPhaseEnd calls this again, which also covers a phase that ends before reaching Finish.
    if (m_Stadium->mainWater()) m_Stadium->mainWater()->Finish();
    MessageSender::Broadcast(AqudvnMessageId::FinishSports);
    // The view leaves the empty board for the diver, who swims out (or stands on the deck after a foul).
    ChangeCamera(Camera::Finish, FINISH_CAMERA_BLEND, CameraOrganizerTween::Ease3);
    m_CheckTimer.SetStartTime(m_Parameter->sequence.FinishDuration);
}

void AqudvnPlayPhase::StateFinishUpdate() {
    // Gives the announcement and the camera turn FinishDuration seconds before the phase is
    // reported as finished and the music is stopped.
    if (!m_CheckTimer.IsTimeOut()) return;
    PlayPhaseFinish();
    CRISoundManager::instance().StopBGM(0);
}

}  // namespace App::Sports::Aqudvn
