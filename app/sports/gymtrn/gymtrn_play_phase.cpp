/*
 * Drives the trampoline routine as a state machine. OnPhaseStart builds the shared work object's
 * contents, then the opening states lead to Start. From there each jump goes through the rise, its
 * announcement, the choice of a plan and the input window, and back to Start. Messages make most
 * of the changes between these steps, while timers and finished announcements make the rest. The
 * plan manager, the clock and the performer's status bits carry results from one state to the
 * next, and m_IsFinishAnnounce holds a state until its announcement is over.
 */
#include "app/sports/gymtrn/gymtrn_play_phase.h"

#include "app/sound/aisac_controller.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/common/sports_utility.h"
#include "app/sports/gymtrn/gymtrn_camera.h"
#include "app/sports/gymtrn/gymtrn_debug_menu.h"
#include "app/sports/gymtrn/gymtrn_input.h"
#include "app/sports/gymtrn/gymtrn_parameter.h"
#include "app/sports/gymtrn/gymtrn_plan_data.h"
#include "app/sports/gymtrn/gymtrn_plan_manager.h"
#include "app/sports/gymtrn/gymtrn_player.h"
#include "app/sports/gymtrn/gymtrn_stadium_root.h"
#include "app/sports/gymtrn/gymtrn_work.h"
#include "engine/core/awaited.h"
#include "framework/input/input_organizer.h"

namespace App::Sports::Gymtrn {
namespace {

using Camera = GymtrnCameraType;
using Status = GymtrnPlayerStatusBit;
using Announce = GymtrnUIOrganizer::Layout::AnnounceType;
using Facial = CharacterFacialController::FacialType;

constexpr std::string_view BED_TAG = "Aqudvn_divingboard";
constexpr std::string_view CROWD_CONTROL = "crowd_x";
constexpr std::array READY_TUTORIALS{1130, 1132, 1133, 1134};
constexpr int SECOND_JUMP_TUTORIAL = 1131;
/// The routine's clock, taught as the first list opens: the clock and the list's bar are on the screen then, and the
/// clock is about to run for the first time.
constexpr int FIRST_LIST_TUTORIAL = 1135;

void PlaySe(SeAlias::Id id) {
    CRISoundManager::instance().Play(id, true);
}

}  // namespace

REGISTER(GymtrnPlayPhase);

Task GymtrnPlayPhase::OnPhaseStart() {
    ReleaseAtEnd(Bind(this, [] { GymtrnDebugMenu::instance().RemoveDebugMenu(); }));
    GymtrnDebugMenu::instance().AddDebugMenu();
    ReleaseAtEnd(Bind(&m_EffectCacheCreater, &EffectCacheCreater::Release));
    m_EffectCacheCreater.Load(SportsInformation::effectCacheRoot(), GymtrnEffectCache::Table());
    m_Work = &work();
    const Ref<GameObject> bed = GameObject::FindWithTag(BED_TAG);
    if (!bed) throw DataError(fmt::format("the trampoline's stadium has no bed tagged {}", BED_TAG));
    m_Work->SetTrnNode(bed);
    m_Work->SetTrnNodeInitializePosition(bed->transform()->position());
    m_Parameter = SportsInformation::parameter<GymtrnParameter>();
    // Must be set before CreatePlanManager, because the plan manager's Initialize takes its
    // parameter from the work object.
    m_Work->parameter = m_Parameter;
    co_await Create(m_Work->uiOrganizer());
    co_await m_EffectCacheCreater.IsLoadComplete();

    // One empty slot per playable character. The first slot is read below, so a count of 0 would
    // throw there.
    m_Work->player.assign(SportsInformation::bootParameter().playableCount, nullptr);
    co_await CreatePlayers();
    m_Player = m_Work->player.at(0);
    // Needs the player for its object, animator and control, and must come before LoadStageData,
    // which hands the plans to the manager.
    CreatePlanManager();
    co_await Create(m_Work->cameras);
    co_await LoadStageData();
    co_await WaitForTips();

    // InputConfirmation has no handlers of its own, so the phase rests there until a message moves
    // it on.
    ADD_STATES(m_State, (PreStart, Enter, Update), (PreStartCamera, Enter, Update), (Ready, Enter, Update, Exit),
               (Start, Enter), (Action, Enter, Exit), (ActionEnd, Enter, Update), (InputSelectPlan, Enter, Exit),
               (InputWaitAction, Enter, Update, Exit), (InputConfirmation), (SpPerformance, Enter, Update),
               (FinishAction, Enter, Update), (Finish, Enter));
    m_State.ChangeState(State::PreStart);
    m_PlayTimeManager.Initialize();
    PlayBootBgm();
    m_Work->aisacController = SportsInformation::sportsWorldRoot()->GetOrAddComponent<AisacController>();
    m_Work->aisacController->Setup(SeAlias::Id::SE_GYMTRN_CHEER, std::string(CROWD_CONTROL));
    // The crowd value climbs with the routine: 0.2 here, 0.3 at Ready, 0.4 at the first jump and
    // 0.7 at the finish.
    m_Work->aisacController->ChangeValueQueue(0.2f, 1);
    m_RecordManager.Initialize();
    m_RecordManager.UpdateRecordUI();
    // Cleared before Open, so that a callback arriving at once is not overwritten.
    m_IsFinishLayoutUIAnimation = false;
    m_Work->uiOrganizer().layout()->Open(Bind(this, [this] { m_IsFinishLayoutUIAnimation = true; }));
    m_IsStart = false;
    m_JumpCount = 0;
    // Set last: until then OnPhaseUpdate and OnRecieveMessage return at once, because the awaits
    // above can leave frames in which the plan manager or the states do not exist yet.
    m_IsStarted = true;
}

void GymtrnPlayPhase::CreatePlanManager() {
    // Its input check switches the flicks off again as the phase ends.
    ReleaseAtEnd(Bind(this, [this] {
        // This release is registered before the manager is created, so the pointer can still be
        // null.
        if (m_Work->planManager) m_Work->planManager->Release();
    }));
    m_Work->planManager = std::make_shared<GymtrnPlanManager>();
    // Without a player the special counts as locked, and SetPlanLevel then falls back to Dif2.
    m_Work->planManager->isUnlockSpAction = [player = m_Player] {
        return player && player->IsUnlockSpAction(SportsAlias::Id::Gymtrn);
    };
    m_Work->planManager->Initialize(m_Player->gameObject(), m_Player->animator(), m_Player->control());
}

Task GymtrnPlayPhase::LoadStageData() {
    if (!GymtrnStadiumRoot::isExistInstance()) throw DataError("the trampoline's stadium has no GymtrnStadiumRoot");
    GymtrnStadiumRoot& stadium = GymtrnStadiumRoot::instance();
    Awaited<std::shared_ptr<GymtrnPlanLevelDataModel>> plans;
    // The first await covers the loading task, the second takes the value passed to the callback.
    // An empty result stops the start with the stadium's own description of the problem.
    co_await stadium.LoadStageDataAsync(SportsInformation::bootParameter().variationIndex, plans.callback());
    std::shared_ptr<GymtrnPlanLevelDataModel> data = co_await plans;
    if (!data) throw DataError(stadium.problem());
    m_Work->planManager->SetStageData(std::move(data));
}

// The states run first, so they see the input check and both timers as the previous update left
// them; a list completed in this frame is acted on in the next. A list opened by a state is
// already updated in the same frame.
void GymtrnPlayPhase::OnPhaseUpdate() {
    if (!m_IsStarted) return;
    m_State.Update();
    m_Work->planManager->Update();
    m_CheckTimer.Update();
    m_PlayTimeManager.Update();
}

void GymtrnPlayPhase::OnRecieveMessage(MessageData& data) {
    if (!m_IsStarted) return;
    switch (data.id) {
        case GymtrnMessageId::InputSelectPlan: m_State.ChangeState(State::InputSelectPlan); break;
        case GymtrnMessageId::InputWaitAction: m_State.ChangeState(State::InputWaitAction); break;
        case GymtrnMessageId::InputConfirmation: m_State.ChangeState(State::InputConfirmation); break;
        // Both messages lead to Start: one closes the jump's loop, the other is a second way out
        // of Ready beside its own Update.
        case GymtrnMessageId::InputWaitActionEnd:
        case GymtrnMessageId::ReadyEnd: m_State.ChangeState(State::Start); break;
        case GymtrnMessageId::ActionStart: m_State.ChangeState(State::Action); break;
        case GymtrnMessageId::ActionEnd: m_State.ChangeState(State::ActionEnd); break;
        case GymtrnMessageId::FinishAction: m_State.ChangeState(State::FinishAction); break;
        case GymtrnMessageId::SpPerformanceStart: m_State.ChangeState(State::SpPerformance); break;
        default: break;
    }
}

void GymtrnPlayPhase::OnSetupResult() {
    m_RecordManager.SetupResult();
}

int GymtrnPlayPhase::GetRandomSelectIgnorePlanLevel(int playLevel) const {
    const GymtrnParameter::CommonSetting& common = m_Parameter->commonSetting;
    if (common.percentList.empty()) return 0;
    // The level is clamped to the rows there are: with the ten default rows, play level 12 reads
    // row 9 and -1 reads row 0.
    const std::vector<int>& row =
        common.percentList.at(std::min<size_t>(std::max(playLevel, 0), common.percentList.size() - 1)).level;
    const int r = Random::Range(0, common.percentMax);
    for (int i = 0; i < std::ssize(row); ++i) {
        if (r < row[i]) return i;
    }
    return 0;
}

// Takes an int rather than the enum so that StateSpPerformanceEnter can add its draw to Sp01.
void GymtrnPlayPhase::ChangeCamera(int type, float time) {
    m_Work->cameraOrganizer()->ChangeTo(static_cast<Camera>(type), time);
}

void GymtrnPlayPhase::StatePreStartEnter() {
    m_Player->playerStatusBit().Clear();
    ChangeCamera(ToInt(Camera::PreStart), 0);
}

// PreStart lasts a single update, which puts the opening shot in place before the move to
// PreStart2 begins.
void GymtrnPlayPhase::StatePreStartUpdate() {
    m_State.ChangeState(State::PreStartCamera);
}

void GymtrnPlayPhase::StatePreStartCameraEnter() {
    const float time = m_Parameter->cameraParam.preStart2.InterpolateTime;
    ChangeCamera(ToInt(Camera::PreStart2), time);
    m_CheckTimer.SetStartTime(time);
}

void GymtrnPlayPhase::StatePreStartCameraUpdate() {
    // A touch skips the opening of the layout and goes to Ready without waiting for the camera or
    // the callback. The return keeps the check below from changing the state a second time.
    if (Fwk::InputOrganizer::instance().Is(Fwk::InputOrganizer::Type::TouchDown)) {
        m_Work->uiOrganizer().layout()->UIAnimationSkip();
        m_State.ChangeState(State::Ready);
        return;
    }
    if (m_CheckTimer.IsTimeOut() && m_IsFinishLayoutUIAnimation) m_State.ChangeState(State::Ready);
}

void GymtrnPlayPhase::StateReadyEnter() {
    m_JumpCount = 0;
    for (const int id : READY_TUTORIALS) SportsUtility::SendTutorialEvent(id);
    const float time = m_Parameter->cameraParam.ready.InterpolateTime;
    ChangeCamera(ToInt(Camera::Ready), time);
    m_CheckTimer.SetStartTime(time);
    m_Work->aisacController->ChangeValueQueue(0.3f, time);
    // Has to be cleared before PlayAnnounce, whose callback sets it; StateReadyUpdate waits for it
    // as well as for the camera time.
    m_IsFinishAnnounce = false;
    PlaySe(SeAlias::Id::SE_GYMTRN_START);
    PlaySe(SeAlias::Id::SE_GYMTRN_CHEER_START);
    m_Work->uiOrganizer().layout()->PlayAnnounce(Announce::Start, Bind(this, [this] {
                                                     m_Player->playerStatusBit().Set(Status::Ready);
                                                     m_IsFinishAnnounce = true;
                                                 }));
}

void GymtrnPlayPhase::StateReadyUpdate() {
    if (m_CheckTimer.IsTimeOut() && m_IsFinishAnnounce) m_State.ChangeState(State::Start);
}

// Hiding the announcement in Exit covers both ways out, the state's own Update and the ReadyEnd
// message.
void GymtrnPlayPhase::StateReadyExit() {
    m_Work->uiOrganizer().layout()->SetActiveAnnounce(false);
}

// The count is compared before it is raised: the first jump compares 0, the second compares 1 and
// sends the tutorial, and later ones find 2 or more. StateReadyEnter sets it back to 0.
void GymtrnPlayPhase::StateStartEnter() {
    // Clear of the grade of the first routine, which it speaks of.
    if (m_JumpCount++ == 1)
        SportsUtility::SendTutorialEvent(SECOND_JUMP_TUTORIAL,
                                         {m_Work->uiOrganizer().layout()->evaluation()->transform()});
    // Once per phase, so later jumps leave the crowd value alone.
    if (!m_IsStart) {
        m_Work->aisacController->ChangeValueQueue(0.4f, 0.5f);
        m_IsStart = true;
    }
    // Drops the bits of the previous jump, such as InputEndPlan. This must come before the
    // broadcast, or bits set by a receiver of Start would be lost.
    m_Player->playerStatusBit().Clear();
    MessageSender::Broadcast(MessageId::Start);
}

void GymtrnPlayPhase::ChooseRiseCamera() {
    const GymtrnParameter::Camera& blocks = m_Parameter->cameraParam;
    // Until the clock has started for the first time the rise keeps to the plain Rising shot;
    // after that one of the four is drawn.
    const int c = m_PlayTimeManager.isTimerStart() ? Random::Range(0, 4) : 0;
    const std::array<std::pair<Camera, float>, 4> shots{{{Camera::Rising, blocks.rising.InterpolateTime},
                                                         {Camera::PlayAction01, blocks.playAction01.InterpolateTime},
                                                         {Camera::PlayAction02, blocks.playAction02.InterpolateTime},
                                                         {Camera::PlayAction03, blocks.playAction03.InterpolateTime}}};
    ChangeCamera(ToInt(shots.at(c).first), shots.at(c).second);
    m_CheckTimer.SetStartTime(shots.at(c).second);
}

// The bonus input is open for exactly as long as this state: Enter starts it if the last list was
// perfect, and Exit ends it however the state is left.
void GymtrnPlayPhase::StateActionEnter() {
    ChooseRiseCamera();
    m_Work->planManager->StartPlanCheckInputBonus();
    m_Player->PlayAuraEffect();
}

void GymtrnPlayPhase::StateActionExit() {
    m_Work->planManager->EndPlanCheckInputBonus();
}

void GymtrnPlayPhase::AnnounceLevelUp() {
    // The same increment is shown here and added by AddTime below. The time is added at once,
    // while the performer's level-up waits for the announcement to end.
    const float bonus = m_PlayTimeManager.GetIncrementTime();
    m_Work->uiOrganizer().layout()->PlayLevelUpAnnounce(bonus, Bind(this, [this] {
                                                            m_Player->PlayLevelUp();
                                                            m_Work->uiOrganizer().layout()->SetActiveAnnounce(false);
                                                        }));
    m_PlayTimeManager.AddTime();
}

void GymtrnPlayPhase::AnnouncePlan() {
    m_Player->StopAuraEffect();
    m_IsFinishAnnounce = false;
    const int points = m_Work->planManager->score();
    // Without points there is no score to show, so the state is released at once, with a level-up
    // still announced if one is due.
    if (points < 1) {
        if (m_Player->isLevelUpNext()) AnnounceLevelUp();
        m_IsFinishAnnounce = true;
    } else {
        m_Work->uiOrganizer().layout()->PlayScoreAnnounce(
            m_RecordManager.formatType(), points, Bind(this, [this] {
                m_Work->uiOrganizer().layout()->SetActiveAnnounce(false);
                // Runs when the score announcement ends. Either a level-up is due and brings its
                // own time, or AddTimeSp adds the plan's time if it was a special one. The
                // level-up announcement does not hold the state back.
                if (m_Player->isLevelUpNext()) {
                    m_IsFinishAnnounce = true;
                    AnnounceLevelUp();
                } else {
                    m_PlayTimeManager.AddTimeSp();
                    m_Work->uiOrganizer().layout()->SetActiveAnnounce(false);
                    m_IsFinishAnnounce = true;
                }
            }));
    }
    // Recorded straight away, without waiting for the announcement's callback.
    m_RecordManager.SetPlayerRecord(points);
    m_RecordManager.UpdateRecordUI();
}

void GymtrnPlayPhase::StateActionEndEnter() {
    AnnouncePlan();
}

// Needs both the end of the announcement and the end of the flight, in whichever order they come.
// The message goes out again on each update until the state changes.
void GymtrnPlayPhase::StateActionEndUpdate() {
    if (m_IsFinishAnnounce && m_Player->playerStatusBit().Test(Status::FlightEnd))
        MessageSender::Broadcast(GymtrnMessageId::DispInfoEnd);
}

void GymtrnPlayPhase::StateInputSelectPlanEnter() {
    const float time = m_Parameter->cameraParam.falling.InterpolateTime;
    ChangeCamera(ToInt(Camera::Falling), time);
    m_CheckTimer.SetStartTime(time);
    // The state is left from its own Enter; its work is the camera change here and the level
    // choice in Exit.
    m_State.ChangeState(State::InputWaitAction);
}

// The level must be known before InputWaitAction draws its plan. A level-up that is due asks for a
// special plan.
void GymtrnPlayPhase::StateInputSelectPlanExit() {
    m_Work->planManager->SetPlanLevel(m_Player->isLevelUpNext());
    m_Player->SetPlanLevel(m_Work->planManager->planLevel());
}

void GymtrnPlayPhase::StateInputWaitActionEnter() {
    // The order matters: StartPlanCheckInput reads the plan that DecidePlanTable has just
    // selected.
    m_Work->planManager->DecidePlanTable();
    m_Work->planManager->StartPlanCheckInput();
    m_PlayTimeManager.StartPlayTimer();
    // StateStartEnter has already counted the first jump, so 1 means the first list.
    if (m_JumpCount == 1) SportsUtility::SendTutorialEvent(FIRST_LIST_TUTORIAL);
}

void GymtrnPlayPhase::StateInputWaitActionUpdate() {
    CharacterFacialController* const face = m_Player->facialController().get();
    // Tested before the clock, so a list completed in the same update in which the time runs out
    // still counts as completed.
    if (m_Work->planManager->isEndInput()) {
        m_Player->playerStatusBit().Set(Status::InputEndPlan);
        m_State.ChangeState(State::InputConfirmation);
        if (face) face->ChangeFacial(Facial::Laugh);
    } else if (m_PlayTimeManager.isEnd()) {
        m_Player->playerStatusBit().Set(Status::TimeOut);
        m_State.ChangeState(State::InputConfirmation);
        if (face) face->ChangeFacial(Facial::Sad);
        // StateFinishActionUpdate waits for this flag, so the routine cannot finish before the
        // time-up announcement is over.
        m_IsFinishAnnounce = false;
        PlaySe(SeAlias::Id::SE_GYMTRN_TIME_UP);
        m_Work->uiOrganizer().layout()->PlayAnnounce(Announce::TimeUp,
                                                     Bind(this, [this] { m_IsFinishAnnounce = true; }));
    }
}

// Closes the list and stops the clock on every way out, so that no time is used between two lists.
void GymtrnPlayPhase::StateInputWaitActionExit() {
    m_Work->planManager->EndPlanCheckInput();
    m_PlayTimeManager.PausePlayTimer(true);
}

void GymtrnPlayPhase::StateSpPerformanceEnter() {
    // One draw picks both the shot and its hit stop: 1 gives the camera after Sp01 and
    // spPerformance[1]. The three special cameras must therefore follow each other in the enum,
    // and the tuning needs at least three entries.
    const int r = Random::Range(0, 3);
    ChangeCamera(ToInt(Camera::Sp01) + r, 0);
    MessageSender::Broadcast(HitStopData(m_Parameter->cameraParam.spPerformance.at(r).InterpolateTime));
}

// Lasts one update and then rejoins the normal jump at Start.
void GymtrnPlayPhase::StateSpPerformanceUpdate() {
    m_State.ChangeState(State::Start);
}

void GymtrnPlayPhase::StateFinishActionEnter() {
    const float time = m_Parameter->cameraParam.finish.InterpolateTime;
    ChangeCamera(ToInt(Camera::Finish), time);
    m_CheckTimer.SetStartTime(time);
    m_Work->aisacController->ChangeValueQueue(0.7f, time);
}

// Three things must be over, in any order: the camera move, the performer's finish action and the
// last announcement.
void GymtrnPlayPhase::StateFinishActionUpdate() {
    if (m_CheckTimer.IsTimeOut() && m_Player->playerStatusBit().Test(Status::FinishActionEnd) && m_IsFinishAnnounce)
        m_State.ChangeState(State::Finish);
}

void GymtrnPlayPhase::StateFinishEnter() {
    PlayPhaseFinish();
    CRISoundManager::instance().StopBGM(0);
}

}  // namespace App::Sports::Gymtrn
