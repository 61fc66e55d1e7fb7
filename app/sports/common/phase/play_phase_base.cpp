/*
 * Carries one play from its set-up to the judged result, around the hooks of an event. PhaseStart
 * publishes the letter, the tutorial organizer and the work through SportsInformation, then awaits
 * the event's own start. PhaseUpdate passes frames on to the event unless a pause, a hit stop or a
 * forced win holds them back. PlayPhaseFinish fades out, OnFadedOut has the event fill the result
 * and requests what follows, and PhaseEnd judges that result and takes the set-up down. Flags
 * record how far the play has come, so that PhaseEnd can tell a finished play from one that was
 * left early.
 */
#include "app/sports/common/phase/play_phase_base.h"

#include "app/data/sports/sports_constants.h"
#include "app/data/sports_data_utility.h"
#include "app/general/app_fade.h"
#include "app/general/app_manager.h"
#include "app/general/camera/post_effect.h"
#include "app/general/sequence_restart.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sports/common/character/npc_look_at.h"
#include "app/sports/common/ghost/challenge_letter_data_organizer.h"
#include "app/sports/common/object/sports_object.h"
#include "app/sports/common/pause_menu_ui_organizer.h"
#include "app/sports/common/phase/play_result_storage.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/common/sports_sequence.h"
#include "app/sports/common/sports_tutorial_work.h"
#include "app/sports/common/sports_utility.h"
#include "app/sports/common/stadium/stadium_shadow.h"
#include "app/sports/common/work_base.h"
#include "app/sports/global/auto_sports_log.h"
#include "app/sports/global/sports_debug_menu.h"
#include "debug/kit/auto_sports_organizer.h"
#include "framework/core/time_manager.h"
#include "framework/input/input_organizer.h"
#include "framework/resource/resource_loader.h"
#include "framework/sequence/sequence_manager.h"

namespace App::Sports {
namespace {

using Bit = SportsBootStatus::Bit;
using Fwk::TimeManager;

/// How long an automatic test lets an event play that the computer cannot finish for the user.
constexpr float AUTO_TEST_SKIP_SECONDS = 30.0f;
/// How long an automatic test lets any play go on.
constexpr float AUTO_TEST_TIME_OUT_SECONDS = 300.0f;

void ShowPauseButton(bool visible) {
    PauseMenuUIOrganizer::instance().Visible(visible);
}

// Runs at both ends of a play, so gestures that one event has switched on or tuned do not carry
// over into the next. An event that needs them enables them in its own start, which comes later.
void ResetInput() {
    Fwk::InputOrganizer& input = Fwk::InputOrganizer::instance();
    input.SetSwipeEnable(false);
    input.SetFlickEnable(false);
    input.ResetSwipeParameter();
    input.ResetFlickParameter();
}

void CreateChallengeLetterData() {
    const SportsBootParameter& boot = SportsInformation::bootParameter();
    ChallengeLetterDataOrganizer::SetupParameter parameter;
    parameter.isPlay = boot.bootStatusBit.Test(Bit::ChallengeLetter);
    parameter.isRecord =
        ChallengeLetterConstants::IsEnable(boot.sportsId) && !ChallengeLetterConstants::IsGhostPlayer(boot.sportsId);
    parameter.isBinaryOutput = boot.bootStatusBit.Test(Bit::DebugChallengeLetterBinaryOutput);
    parameter.sportsId = boot.sportsId;
    parameter.variationIndex = boot.variationIndex;
    if (boot.challengeLetter) parameter.byteData = boot.challengeLetter->byteData;
    parameter.userCharacterId = SportsInformation::GetBootCharacterId(0);

    // Published before it is initialised, so PhaseEnd, which uses it without a check, finds an
    // organizer even when this start ends in the throw below.
    SportsInformation::SetChallengeLetterDataOrganizer(std::make_shared<ChallengeLetterDataOrganizer>());
    if (!SportsInformation::challengeLetterDataOrganizer()->Initialize(std::move(parameter))) {
        throw DataError("the challenge letter cannot be played");
    }
}

/// Ranks the entrants in the order of their slots, with records to match.
void SetForcedWin(PlayResultWork& result) {
    for (int index = 0; index < result.entryCount(); ++index) {
        // With four entrants, slots 0 to 3 get 300000, 600000, 900000 and 1200000 where a low
        // record wins, and 4000, 3000, 2000 and 1000 where a high one does. Either way the user in
        // slot 0 comes first.
        const int record =
            SportsInformation::isRecordAscending() ? (index + 1) * 300'000 : (result.entryCount() - index) * 1000;
        result.SetPlayerResult({.playerIndex = index, .rank = index, .resultRecord = record, .rankingRecord = record});
    }
    result.MakeSortedPlayerResult();
    // Set after the entries are in. OnSetupResult still runs on this same result once the screen
    // has faded out.
    result.SetIsSetLock(true);
}

// Counts unscaled time, because both users of this change the time scale: under a scale of 0 a hit
// stop would never run out, and at 0.5 a slow motion of 2 seconds would last 4.
void StartInRealTime(Timer& timer, float seconds) {
    timer.SetStartTime(seconds);
    timer.SetUnscaledDeltaTime(true);
}

}  // namespace

REGISTER(PlayPhaseBase);

PlayPhaseBase::PlayPhaseBase() = default;
PlayPhaseBase::~PlayPhaseBase() = default;

// One event shared by the play phases of all sports. It is created on first use and outlives the
// phase objects, so a subscriber stays on across matches.
Event<const PlayResultWork&>& PlayPhaseBase::onResult() {
    static Event<const PlayResultWork&> s_OnResult;
    return s_OnResult;
}

Task PlayPhaseBase::PhaseStart() {
    Fwk::ResourceLoader::instance().SetupAupLoadParameter();
    SportsUtility::PerformanceSettingChangeStart(true);
    MessageSender::Create();
    MessageSender::AddBroadCastList(sportsSequence()->gameObject());
    CreateChallengeLetterData();
    ShowPauseButton(true);
    SportsInformation::playResultWork()->Reset();
    CreateTutorial();
    CreateWork();
    ResetInput();
    SportsObjectOrganizer::SetActiveAll(SportsObjectType::Play);
    FindNpcs();

    // Set before the wait, not after it: a start that is cut short has already built some of its
    // objects, and PhaseEnd must still call OnPhaseEnd for them.
    m_IsEventStarted = true;
    co_await OnPhaseStart();

    // The screen opens only when the event has built its scene.
    sportsSequence()->PhaseStartFadeIn(m_FadeInFinishAction);
    SportsInformation::SetIsForcePauseMenuEnable(true);
    Fwk::ResourceLoader::instance().SetupAupDefaultParameter();
    // Comes last, so the time spent loading does not count against the clocks of an automatic
    // test.
    InitializeAutoTest();
}

void PlayPhaseBase::InitializeAutoTest() {
    if (!SportsInformation::IsBootStatus(Bit::DebugAutoTestMode) || !AutoSportsOrganizer::isExistInstance()) return;
    // Events that do not use the AI, or any event when the run skips them all, end after 30
    // seconds; the others may play for up to 300.
    const bool isSkip =
        !SportsConstants::IsUseAi(SportsInformation::sportsId()) || AutoSportsOrganizer::instance().enableAllSkip();
    if (isSkip) m_AutoTestSkipTimer.SetStartTime(AUTO_TEST_SKIP_SECONDS);
    m_AutoTestTimeOutTimer.SetStartTime(AUTO_TEST_TIME_OUT_SECONDS);
    if (const auto& reset = AutoSportsLog::readers().reset) reset();
    AutoSportsLog::LogOnPostPhaseStart();
}

void PlayPhaseBase::UpdateAutoTest() {
    // The time-out clock is started in automatic tests alone, so it also serves as the sign of
    // one. Once the play is decided the clocks stand still.
    if (m_Decided || !m_AutoTestTimeOutTimer.isStart()) return;
    m_AutoTestSkipTimer.Update();
    m_AutoTestTimeOutTimer.Update();
    if (m_AutoTestTimeOutTimer.IsTimeOut()) {
        AutoSportsLog::LogTimeOut(AUTO_TEST_TIME_OUT_SECONDS);
        PlayPhaseFinish();
    } else if (m_AutoTestSkipTimer.IsTimeOutByStarted()) {
        PlayPhaseFinish();
    }
}

// The organizer keeps working on the tutorial work given here, which is declared before it in the
// class and so is destroyed after it. SportsInformation gets a bare pointer, which ReleaseTutorial
// has to clear.
void PlayPhaseBase::CreateTutorial() {
    m_TutorialWork = std::make_unique<SportsTutorialWork>();
    m_TutorialOrganizer = std::make_unique<TutorialOrganizer>(*m_TutorialWork);
    m_TutorialOrganizer->Initialize();
    SportsInformation::SetTutorialOrganizer(m_TutorialOrganizer.get());
}

void PlayPhaseBase::CreateWork() {
    std::unique_ptr<WorkBase> work = SportsInformation::GetModuleClass("Work").Create<WorkBase>();
    work->SetSportsPhaseBase(this);
    // The pointer must be read before the move below empties `work`. From then on the world root
    // holds the component, and ReleaseWork destroys it.
    SportsInformation::SetWork(work.get());
    SportsInformation::sportsWorldRoot()->AddComponent(std::move(work));
}

void PlayPhaseBase::FindNpcs() {
    // Without a stadium the list stays empty, and SetNpcLookAt does nothing.
    if (!SportsInformation::stadiumRoot()) return;
    m_LookAtNpcs = SportsInformation::stadiumRoot()->GetComponentsInChildren<NpcLookAt>();
    for (const Ref<NpcLookAt>& npc : m_LookAtNpcs) npc->Initialize();
}

void PlayPhaseBase::SetNpcLookAt(Ref<GameObject> target) {
    for (const Ref<NpcLookAt>& npc : m_LookAtNpcs) npc->SetTargetObject(target);
}

void PlayPhaseBase::PlayBootBgm() {
    CRISoundManager::instance().PlayBGM(SportsInformation::bootParameter().currentBgmId);
}

void PlayPhaseBase::PlayEventBgm(BgmAlias::Id id) {
    if (!SportsInformation::bootParameter().isChangeBgm) CRISoundManager::instance().PlayBGM(id);
}

// The order decides what goes on while the play is held. Tutorials are updated even in a pause;
// the clocks of an automatic test come before the hit stop's early return; the slow motion timer
// comes after it and so waits for the hit stop to end. The frame in which a hit stop runs out goes
// on to OnPhaseUpdate.
void PlayPhaseBase::PhaseUpdate() {
    if (ForceFinish()) return;
    m_TutorialOrganizer->Update();
    if (TimeManager::instance().IsPause()) return;
    UpdateAutoTest();

    m_HitStopTimer.Update();
    if (SportsInformation::hitStop()) {
        if (!m_HitStopTimer.IsTimeOut()) return;
        EndHitStop();
    }
    m_SlowMotionTimer.Update();
    if (SportsInformation::slowMotion() && m_SlowMotionTimer.IsTimeOut()) EndSlowMotion();
    OnPhaseUpdate();
}

// Returns true when the rest of the update must be skipped: while a forced win waits for a running
// fade, and from then on once it has been set. A closed event ends this way in an ordinary boot,
// plays normally in a debug boot, and ends again in a debug boot that is also an automatic test.
bool PlayPhaseBase::ForceFinish() {
    // A debug boot may try a closed event, but an automatic test passes it by.
    const bool isClosed =
        !SportsConstants::IsOpen(SportsInformation::sportsId()) &&
        (!SportsInformation::IsBootStatus(Bit::DebugBoot) || SportsInformation::IsBootStatus(Bit::DebugAutoTestMode));
    if (!m_IsDebugForceWin && (isClosed || SportsDebugMenu::forceWin())) {
        // The fade-in that opens the screen would replace the fade-out, and the play would never end.
        if (Fwk::SequenceManager::instance().isPlaying()) return true;
        // Latches the forced win, so the result is written and the finish requested a single time.
        m_IsDebugForceWin = true;
        SetForcedWin(*SportsInformation::playResultWork());
        PlayPhaseFinish();
    }
    return m_IsDebugForceWin;
}

void PlayPhaseBase::PhaseRecieveMessage(MessageData& data) {
    // The event sees the message first, before its effect on time, tutorials or the pause button.
    OnRecieveMessage(data);
    if (const auto* stop = data.As<HitStopData>()) {
        StartHitStop(stop->timer);
    } else if (const auto* slow = data.As<SlowMotionData>()) {
        StartSlowMotion(slow->timer, slow->timeScale);
    } else if (const auto* tutorial = data.As<TutorialEventData>()) {
        m_TutorialOrganizer->CheckEvent(tutorial->eventId, std::nullopt, {}, tutorial->subjects);
    } else if (data.id == MessageId::ForceStopSlowMotion) {
        EndSlowMotion();
    } else if (data.id == MessageId::PauseMenuEnable || data.id == MessageId::PauseMenuDisable) {
        ShowPauseButton(data.id == MessageId::PauseMenuEnable);
    }
}

// A further message during a hit stop starts the count again with the new length.
void PlayPhaseBase::StartHitStop(float seconds) {
    StartInRealTime(m_HitStopTimer, seconds);
    TimeManager::SetScale(0.0f);
    SportsInformation::SetHitStop(true);
}

void PlayPhaseBase::EndHitStop() {
    TimeManager::SetScale(1.0f);
    SportsInformation::SetHitStop(false);
    // PhaseEnd gets here too, with or without a hit stop under way, so OnHitStopEnd can run after
    // the event's OnPhaseEnd.
    if (m_IsEventStarted) RunGuarded(this, [this] { OnHitStopEnd(); });
}

void PlayPhaseBase::StartSlowMotion(float seconds, float timeScale) {
    StartInRealTime(m_SlowMotionTimer, seconds);
    TimeManager::SetScale(timeScale);
    SportsInformation::SetSlowMotion(true);
}

void PlayPhaseBase::EndSlowMotion() {
    TimeManager::SetScale(1.0f);
    SportsInformation::SetSlowMotion(false);
}

void PlayPhaseBase::PlayPhaseFinish() {
    // The event, a forced win and the test clocks can each ask for the finish; the first one wins
    // and the others return here.
    if (std::exchange(m_Decided, true)) return;
    if (SportsInformation::IsBootStatus(Bit::DebugAutoTestMode)) AutoSportsLog::LogOnPrePhaseEnd();
    SportsInformation::SetIsForcePauseMenuEnable(false);
    // A pause opened now, by a tap or the back key, would stay over the result.
    ShowPauseButton(false);
    AppFade::OutWithBgmFade(Bind(this, &PlayPhaseBase::OnFadedOut));
}

void PlayPhaseBase::OnFadedOut() {
    OnSetupResult();
    // Set only after the event has filled the result. A play that is left early never gets here,
    // so PhaseEnd neither judges nor stores it.
    m_IsPlayFinish = true;
    if (SportsInformation::IsBootStatus(Bit::Startup)) {
        SequenceUtility::RequestChangeStartupSportsBootToNext();
    } else {
        // The switch happens in a later update, and PhaseEnd runs as part of it. The result has
        // therefore been judged before the result phase starts to read it.
        phaseControl()->RequestPhase("ResultPhase");
    }
}

void PlayPhaseBase::PhaseEnd() {
    SportsInformation::SetIsForcePauseMenuEnable(false);
    // A match can be left from the pause menu, and the pause would otherwise last into whatever
    // comes next.
    if (AppManager::isExistInstance() && AppManager::instance().isPaused()) AppManager::instance().Resume();
    if (m_IsEventStarted) RunGuarded(this, [this] { OnPhaseEnd(); });
    ReleaseAll();
    if (m_IsPlayFinish)
        RunGuarded(this, [] {
            CalcResult(SportsInformation::bootParameter(), *SportsInformation::playResultWork());
            onResult()(*SportsInformation::playResultWork());
        });
    if (StadiumShadowCollisionOrganizer::isExistInstance()) StadiumShadowCollisionOrganizer::instance().SetExitParam();
    SportsInformation::challengeLetterDataOrganizer()->Save();
    SportsInformation::challengeLetterDataOrganizer()->DebugForceDataSizeLimit(SportsDebugMenu::isDataSizeLimit());
    ResetInput();
    ReleaseTutorial();
    MessageSender::Release();
    // The phase may end in the middle of a hit stop or slow motion. These two calls bring the time
    // scale back to 1, without which the next phase would stand still or crawl.
    EndHitStop();
    EndSlowMotion();
    // Follows the hooks above, OnHitStopEnd among them, since they may still reach the work
    // through SportsInformation.
    ReleaseWork();
    PostEffectOrganizer::instance().StopAll();
    ShowPauseButton(false);
    SportsUtility::PerformanceSettingChangeEnd(true);
    Fwk::ResourceLoader::instance().SetupAupDefaultParameter();
}

void PlayPhaseBase::ReleaseWork() {
    Destroy(Ref<Component>(SportsInformation::work()));
    SportsInformation::SetWork(nullptr);
    SportsInformation::SetSetupItemInfo({});
}

void PlayPhaseBase::ReleaseTutorial() {
    // Empty when the start failed before CreateTutorial, as it does for a challenge letter that
    // cannot be played.
    if (m_TutorialOrganizer) m_TutorialOrganizer->Release();
    SportsInformation::SetTutorialOrganizer(nullptr);
}

}  // namespace App::Sports
