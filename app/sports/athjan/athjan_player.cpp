/*
 * Runs the early part of a javelin attempt: set-up, the hold and release at the start, the run to
 * the line and the aim, up to the change into the throw. In a tick the control reads input first,
 * the current state turns it into speed and leftDistance, and UpdateMove walks the player by them
 * before the javelin, guides and HUD catch up. The start's evaluation fixes m_BaseDashSpeed, which
 * the run-up uses and the aim goes on changing. Within a state, m_StatePhase and m_StateTimer mark
 * the steps. The motion helpers at the end measure progress against the last motion asked for, so
 * motions must be started through them.
 */
#include "app/sports/athjan/athjan_player.h"

#include "app/data/alias/se_alias.h"
#include "app/general/camera/post_effect.h"
#include "app/sports/athjan/athjan_camera.h"
#include "app/sports/athjan/athjan_debug_menu.h"
#include "app/sports/athjan/athjan_message.h"
#include "app/sports/athjan/athjan_stadium_root.h"
#include "app/sports/athjan/athjan_stage_object.h"
#include "app/sports/athjan/athjan_work.h"
#include "app/sports/common/character/character_spring_bone_controller.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/common/sports_utility.h"
#include "engine/animation/animator.h"
#include "framework/core/time_manager.h"
#include "framework/core/utilities.h"
#include "framework/effect/effect_component.h"

namespace App::Sports::Athjan {
namespace {

using Camera::AthjanCameraType;
using InputBit = AthjanInputStatus::Bit;
using AthjanMath::ToMeter;

}  // namespace

REGISTER(AthjanPlayer);

AthjanPlayer::AthjanPlayer() = default;
AthjanPlayer::~AthjanPlayer() = default;

// Set-up ------------------------------------------------------------------------------------------------------------

Task AthjanPlayer::OnInitialize() {
    co_await PlayerBase::OnInitialize();
    m_Work = AthjanWork::current();
    // A player whose index lies past the work's array is left out of it instead of making at()
    // throw; the cast turns a negative index into a huge one, which fails the same test.
    if (size_t(playerIndex()) < m_Work->player.size()) m_Work->player.at(playerIndex()) = this;
    m_Control = std::make_unique<AthjanPlayerControl>(*this);
    m_Animator = {GetComponent<Animator>(), true};
    // Must come before the run-up is built, because unique() below looks up the character's foot
    // radius through this pointer.
    m_Parameter = m_Work->parameter().get();

    const Stadium::AthjanStadiumRoot& stadium = Stadium::AthjanStadiumRoot::instance();
    m_RunUp = std::make_unique<AthjanRunUp>(stadium.startPosition()->transform()->position(),
                                            stadium.lineJump()->transform()->position(), unique().FootRadius);
    m_LineCenter = stadium.lineCenter()->transform();
    m_MeasureRoot = stadium.measureRoot()->transform();
    transform()->SetPosition(m_RunUp->volumetricStart());
    transform()->SetRotation(stadium.startPosition()->transform()->rotation());
    ActiveItem();
    // The first item with a game object becomes the javelin, and its parent at this moment is kept
    // as the hand that Take() is given at each new start. A javelin found earlier is kept, so the
    // hand is not read again while the javelin may hang elsewhere.
    if (!m_Javelin) {
        for (const ItemInfo& item : itemInfo()) {
            if (!item.gameObject) continue;
            m_Javelin = item.gameObject->GetOrAddComponent<AthjanJavelin>();
            m_Hand = item.gameObject->transform()->parent();
            break;
        }
    }
    m_StatusBit.Clear();
    co_await EffectInitialize();
    if (m_Javelin) co_await m_Javelin->Initialize();
    // Comes before the first ChangeState, since it registers the states and the callback that
    // copies a change into m_StateIndex.
    AddStates();
    m_State.ChangeState(State::Idle);
}

void AthjanPlayer::OnRelease() {
    StopSE();
    // The list holds the addresses of the handles, so the members themselves are tested and passed
    // on; a guide that was never made has an empty handle and is skipped.
    for (Fwk::GameObjectHandlePtr* handle : {&m_SimulationLineHandle, &m_DirectionLineHandle, &m_JavelinTrailHandle})
        if (*handle) Fwk::GameObjectOrganizer::RemoveGameObject(*handle);
}

void AthjanPlayer::AddStates() {
    // A state names just the hooks it has. Idle and Ready have none, so the player rests in them
    // until something outside the state, such as a message, moves it on.
    ADD_STATES(m_State, (Idle), (Ready), (StartInput, Enter, Update, Exit), (RunUp, Enter, Update, Exit),
               (Aim, Enter, Update, Exit), (Throw, Enter, Update), (LineOver, Enter, Update),
               (ThrowSuccess, Enter, Update), (ThrowFailed, Enter, Update), (Funbari, Enter, Update),
               (FunbariSafe, Enter, Update));
    m_State.onStateChanged = Bind(this, [this](State, State next) { m_StateIndex = ToInt(next); });
}

const AthjanParameter::CharacterUnique& AthjanPlayer::unique() const {
    return m_Parameter->FindUnique(characterId());
}

const AthjanParameter::Animation& AthjanPlayer::animation() const {
    return m_Parameter->FindAnimation(characterId());
}

bool AthjanPlayer::isUnlockSp() const {
    return IsUnlockSpAction(SportsAlias::Id::Athjan);
}

void AthjanPlayer::ResetPosition() {
    transform()->SetPosition(m_RunUp->volumetricStart());
    ChangeAnimatorState(AnimationStateName::TAKE_WAIT_LOOP, 1, 0);
    if (m_Javelin) m_Javelin->Take(m_Hand);
}

// Each tick ---------------------------------------------------------------------------------------------------------

void AthjanPlayer::OnPlayerUpdate() {
    // Before set-up has made the control there is nothing to drive. Edit mode holds everything
    // below, the timers included.
    if (!m_Control || m_Work->isEditMode) return;
    // The order matters: the state reads the input just taken, and the move uses the speed and
    // distance the state has just set. The state timer advances after the state, so a wait set in
    // one tick is seen as over in a later one at the earliest.
    m_Control->Update();
    m_State.Update();
    UpdateMove();
    m_StateTimer.Update();
    if (m_Javelin) m_Javelin->ManualUpdate(*m_Control);
    UpdateSimulationTrail();
    UpdateEffectParameter();
    UpdateUI();
    m_LineEndCloseTimer.Update();
    m_TutorialTimer.Update();
    // The lessons that ShowAimSwitch puts off are sent from here, not from the run-up's own
    // update.
    if (m_TutorialTimer.IsTimeOutMoment()) SendRunUpLessons();
}

void AthjanPlayer::OnRecieveMessage(MessageData& data) {
    if (!m_Control) return;
    m_Control->RecieveMessage(data);
    switch (data.id) {
        // The id alone vouches for the cast: whoever sends HitObject must pass an AthjanHit.
        case AthjanMessageId::HitObject: OnHitObject(static_cast<const AthjanHit&>(data)); break;
        case AthjanMessageId::StartInputStart:
            // The debug loop skips the start and the run-up, so it clears the attempt by
            // ResetOnThrowBefore instead of by StateStartInputEnter.
            if (AthjanDebugMenu::switches().throwOnlyLoop) {
                ResetOnThrowBefore();
                m_State.ChangeState(State::Throw);
            } else {
                m_State.ChangeState(State::StartInput);
            }
            break;
        // Marks the signal and changes no state; the start's update tells an early release from a
        // good one by it. StateStartInputEnter clears all the bits, so this message has to come
        // after StartInputStart.
        case MessageId::Start: m_StatusBit.Set(Status::RunUpStart); break;
        default: break;
    }
    if (m_Javelin) m_Javelin->OnReceiveMessage(data);
}

// Walks along the forward direction without passing the distance set. At speed 6 and a tick of
// 0.05 s the step is 0.3; with 0.2 left the player moves 0.2 and leftDistance becomes 0, which the
// states read as having arrived.
void AthjanPlayer::UpdateMove() {
    if (leftDistance <= 0) return;
    const float step = speed * Fwk::TimeManager::delta();
    transform()->SetPosition(transform()->position() + transform()->forward() * std::min(leftDistance, step));
    leftDistance = std::max(0.0f, leftDistance - step);
}

float AthjanPlayer::DistanceToLine() const {
    return m_RunUp->DistanceToLine(transform()->position());
}

bool AthjanPlayer::IsOverRun() const {
    return m_RunUp->IsOverRun(transform()->position());
}

int AthjanPlayer::ToLocalEvaluation(EvaluationType evaluation) const {
    // The namespace is needed: inside the class the bare name finds this member, which takes one
    // argument, and not the function that takes two.
    return Athjan::ToLocalEvaluation(evaluation, isUnlockSp());
}

float AthjanPlayer::GetDashSpeed(EvaluationType evaluation) const {
    return Athjan::GetDashSpeed(ToLocalEvaluation(evaluation), m_Parameter->player);
}

// Undoes the turn that the last aim gave the eye. The pitch is the same one UpdateAim starts from,
// so the view does not carry over from one end to the next.
void AthjanPlayer::ResetEye() {
    if (!m_Work->eye) return;
    m_Work->eye->transform()->SetLocalPosition(Vec3(0));
    m_Work->eye->transform()->SetLocalEulerAngles({m_Parameter->cameraAim.InitialPitch, 0, 0});
}

// The start ---------------------------------------------------------------------------------------------------------

void AthjanPlayer::StateStartInputEnter() {
    StopAllEffects();
    m_GotRingCount = m_GotRedRingCount = m_GotMiniAirDashRingCount = m_GotAirDashRingCount = 0;
    StopSE();
    m_StatusBit.Clear();
    m_LineEndCloseTimer.Reset();
    transform()->SetPosition(m_RunUp->volumetricStart());
    if (m_Javelin) m_Javelin->Take(m_Hand);
    leftDistance = speed = 0;
    // Max stands for "not decided yet"; the update below waits on it.
    runUpEvaluation = EvaluationType::Max;
}

// The signal splits this state in two. Before it, a hold starts the charge and letting go is a
// miss, but the player stays at the mark. After it, DecideStart is asked each tick until it gives
// an evaluation, and the run-up begins with that.
void AthjanPlayer::StateStartInputUpdate() {
    const auto& input = m_Control->inputStatusBit();
    // A hold counts once: after a false start the evaluation is Miss, so a second press cannot
    // start a new charge and win a better one.
    if (runUpEvaluation == EvaluationType::Max && input.Test(InputBit::StartDown) &&
        !m_StatusBit.Test(Status::ChargeStart)) {
        // SpEmit records that the glow is on, so it is not started over an existing one.
        if (!m_StatusBit.Test(Status::SpEmit)) {
            StartEmit(0.2f);
            m_StatusBit.Set(Status::SpEmit);
        }
        PlayEffect(m_EffectCharge, m_Parameter->effect.ChargeScaleBase);
        PlayLoop(m_ChargeHandle, SeAlias::Id::SE_ATHJAN_STARTCHARGE);
        m_StatusBit.Set(Status::ChargeStart);
        // The hold guide stands under the finger until GO, which turns it to "Let go!"; a finger put down after GO
        // turns it at once.
        if (IsUser() && m_StatusBit.Test(Status::RunUpStart))
            MessageSender::Broadcast(AthjanMessageId::ShowReleaseNavi);
    }
    // Letting go means nothing without a charge before it, so a finger lifted from an earlier
    // touch is ignored.
    const bool released = m_StatusBit.Test(Status::ChargeStart) && input.Test(InputBit::StartUp);
    if (!m_StatusBit.Test(Status::RunUpStart)) {
        // ChargeStart stays set after a false start, so the second test keeps a later release
        // before the signal from being counted as another miss.
        if (!released || runUpEvaluation != EvaluationType::Max) return;
        runUpEvaluation = EvaluationType::Miss;
        StopEffect(m_EffectCharge);
        StopLoop(m_ChargeHandle);
        MessageSender::Broadcast(AthjanMessageId::StartMiss);
        m_StatusBit.Set(Status::StartMiss);
        if (IsUser()) OnEvaluate();
        return;
    }
    const float t = m_Work->sportsTimer.GetRealTimer();
    const EvaluationType forced = AthjanDebugMenu::forceStartLevel();
    // A forced level needs no hold or release; the run begins in the first update after the
    // signal.
    if (forced != EvaluationType::Max) {
        runUpEvaluation = forced;
    } else {
        // An empty result means the start is still open, and the state waits another tick. After a
        // false start the Miss is passed in as the evaluation so far.
        const std::optional<EvaluationType> decided = DecideStart(runUpEvaluation, t, released, *m_Parameter);
        if (!decided) return;
        runUpEvaluation = *decided;
    }
    // A false start was shown when the finger was lifted, so it is not shown again as the run
    // begins.
    if (IsUser() && !m_StatusBit.Test(Status::StartMiss)) OnEvaluate();
    m_State.ChangeState(State::RunUp);
}

void AthjanPlayer::StateStartInputExit() {
    m_Work->sportsTimer.Stop();
    m_Work->globalTimer.Stop();
    StopEffect(m_EffectCharge);
    StopLoop(m_ChargeHandle);
    // With the SP unlocked the glow lasts beyond the start; otherwise it ends here. After the
    // user's miss OnEvaluate has already put it out and cleared the bit.
    if (!isUnlockSp() && m_StatusBit.Test(Status::SpEmit)) StopRimGlow();
    // Relies on the evaluation being settled before the state changes; the whole run takes its
    // pace from this value.
    m_BaseDashSpeed = GetDashSpeed(runUpEvaluation);
    m_StatusBit.Reset(Status::ChargeStart);
    if (IsUser()) MessageSender::Broadcast(AthjanMessageId::HideNavi);
}

void AthjanPlayer::OnEvaluate() {
    using enum EvaluationType;
    if (const auto& layout = m_Work->uiOrganizer.layout) layout->eveluation()->Play(runUpEvaluation, {}, true);
    switch (runUpEvaluation) {
        case Perfect: PlayVoice(VoiceAlias::Id(1120)); break;
        case Great: PlayVoice(VoiceAlias::Id(1110)); break;
        case Good: PlayVoice(VoiceAlias::Id(1150)); break;
        // Miss falls here, together with any evaluation not named above.
        default: PlayVoice(VoiceAlias::Id(1180)); break;
    }
    if (runUpEvaluation != Miss) return;
    PlaySweatEffect();
    if (m_StatusBit.Test(Status::SpEmit)) StopRimGlow();
}

void AthjanPlayer::StopRimGlow() {
    StopEmit(0.2f);
    // Clearing the bit lets the next charge light the glow again.
    m_StatusBit.Reset(Status::SpEmit);
}

// The run-up --------------------------------------------------------------------------------------------------------

void AthjanPlayer::StateRunUpEnter() {
    ResetEye();
    m_Work->cameraOrganizer()->Change(AthjanCameraType::RunUp, m_Parameter->cameraRunUp.InterpolateTime);
    m_StatusBit.Set(Status::ShowOrbit);
    PlaySimulationTrail();
    m_Sway.InitializeBlur(m_Parameter->player, unique());
    MessageSender::Broadcast(AthjanMessageId::RunUp);
    // Zero is Step::Ready in the update, where the player stands still until the timer set below
    // runs out.
    m_StatePhase = 0;
    m_StateTimer.SetStartTime(m_Parameter->sequence.WaitTimeAtReady);
    const bool perfect = runUpEvaluation == EvaluationType::Perfect;
    // Perfect with the SP unlocked gets the blur, the focusing lines, the aura and the dash.
    // Perfect without it gets the dash alone, as does Great, and a lower start gets none of them.
    if (perfect && isUnlockSp()) {
        if (PostEffectOrganizer::isExistInstance())
            PostEffectOrganizer::instance().PlayBlur(m_Parameter->effect.SpDashBlurEffectRate);
        PlayEffect(m_EffectFocusingLine, m_Parameter->effect.FocusingLineScaleBase);
        PlayEffect(m_EffectAura, m_Parameter->effect.AuraScaleBase);
    }
    if (perfect || runUpEvaluation == EvaluationType::Great)
        PlayEffect(m_EffectDash, m_Parameter->effect.StartDashScaleBase);
    EndLineDistanceStart();
}

void AthjanPlayer::StateRunUpUpdate() {
    // The wait at the mark, the first steps, the first stretch, and the final stretch, in which the aim switch shows.
    enum class Step { Ready, Start, FirstStretch, FinalStretch };
    const AthjanParameter::Animation& motion = animation();
    switch (Step(m_StatePhase)) {
        case Step::Ready:
            if (!m_StateTimer.IsTimeOut()) return;
            // The playback rate is the ground speed divided by the speed the motion assumes, so
            // the feet keep pace with the ground. With a base speed of 10 and an assumed 5 after
            // ToMeter, 10 * 0.7 / 5 plays it at 1.4.
            LinkAnimatorState(AnimationStateName::RUN_START, motion.ToStartBlendTime,
                              m_BaseDashSpeed * 0.7f / ToMeter(motion.RunStartAssumedSpeed));
            ++m_StatePhase;
            return;
        case Step::Start:
            // The body stays at the mark until the motion reaches the frame where it sets off;
            // moving sooner would slide the standing feet.
            if (!IsOverAnimationFrame(float(motion.StartMoveFrame))) return;
            // The first stretch runs at 70 percent of the base speed, 7 for a base of 10; the
            // final stretch is set up with all of it.
            SetupMove(m_BaseDashSpeed * 0.7f, m_RunUp->GetDistance(m_Parameter->player.FirstDistanceRate));
            PlayLoop(m_RunHandle, SeAlias::Id::SE_ATHJAN_RUN);
            ++m_StatePhase;
            return;
        case Step::FirstStretch: {
            // The rate of 1 does not last: once the loop is the motion last asked for, ChangeSpeed
            // below sets the proper rate in the same call.
            ContinueIntoRunLoop(1);
            if (leftDistance <= 0) {
                ShowAimSwitch();
                // The rest of the way is measured from where the player stands, so an error in the
                // first stretch does not shift the line.
                SetupMove(m_BaseDashSpeed, DistanceToLine());
                ++m_StatePhase;
            }
            const float assumed = ToMeter(motion.RunLoopAssumedSpeed);
            const float rate = leftDistance > 0 ? m_BaseDashSpeed * 0.7f / assumed : m_BaseDashSpeed / assumed;
            if (m_LastPlayAnimationState == AnimationStateName::RUN_LOOP) m_Animator.ChangeSpeed(rate);
            return;
        }
        case Step::FinalStretch:
            ContinueIntoRunLoop(m_BaseDashSpeed * 0.7f / ToMeter(motion.RunLoopAssumedSpeed));
            // The debug throw sets the bit as if the switch had been pressed, so it takes the
            // usual way through the aim.
            if (AthjanDebugMenu::switches().autoThrow) m_Control->inputStatusBit().Set(InputBit::Aim);
            // Tested before the line, so a press in the very tick that reaches it still gets into
            // the aim.
            if (m_Control->inputStatusBit().Test(InputBit::Aim)) return m_State.ChangeState(State::Aim);
            if (leftDistance <= 0) m_State.ChangeState(State::LineOver);
            return;
        default: return;
    }
}

/// Once the first steps are over, the run goes on in its loop at `rate`.
void AthjanPlayer::ContinueIntoRunLoop(float rate) {
    if (IsMotionOver(AnimationStateName::RUN_START))
        LinkAnimatorState(AnimationStateName::RUN_LOOP, animation().ToRunLoopBlendTime, rate);
}

/// The first end's lessons on the aim (and, in the Extra stage, the air-dash rings) come `TutorialRunUpTime` after the
/// switch shows, whatever the start: a quicker start brings the switch sooner, and a delay counted from the run-up's
/// start would leave the player running into the line. The lesson holds the play while it shows.
void AthjanPlayer::ShowAimSwitch() {
    m_StatusBit.Set(Status::ShowAimSwitch);
    // Shown at once: the aim's lesson, which may open in this call, stands clear only of what is shown.
    ApplyAimSwitch();
    if (m_Work->score().currentEnd() > 1) return;
    const float delay = m_Parameter->sequence.TutorialRunUpTime;
    if (delay > 0)
        m_TutorialTimer.SetStartTime(delay);
    else
        SendRunUpLessons();
}

void AthjanPlayer::SendRunUpLessons() {
    // The aim's lesson leaves the switch that it speaks of in view, and the distance to the line it says to let go
    // before.
    LessonSubjects subjects;
    if (const auto& button = m_Work->uiOrganizer.longTouchInput) subjects.push_back(button->button());
    if (const auto& layout = m_Work->uiOrganizer.layout) subjects.push_back(layout->endLineDistance()->transform());
    SportsUtility::SendTutorialEvent(AthjanConstants::TutorialAim, std::move(subjects));
    SportsUtility::SendTutorialEvent(AthjanConstants::TutorialAirDashRing);
}

// Leaving for the aim and leaving over the line both pass here, so the bit does not outlast the
// run-up.
void AthjanPlayer::StateRunUpExit() {
    m_StatusBit.Reset(Status::ShowAimSwitch);
}

// The aim -----------------------------------------------------------------------------------------------------------

void AthjanPlayer::StateAimEnter() {
    m_StatePhase = 0;
    const AthjanParameter::Animation& motion = animation();
    LinkAnimatorState(AnimationStateName::STEP_HIGH_LOOP, motion.ToStepLoopBlendTime,
                      m_BaseDashSpeed / ToMeter(motion.StepLoopAssumedSpeed));
    // The final stretch was cut short by the press, so what is left is measured again.
    SetupMove(m_BaseDashSpeed, DistanceToLine());
    m_Work->cameraOrganizer()->Change(AthjanCameraType::Aim, m_Parameter->cameraAim.InterpolateTime);
    StopLoop(m_RunHandle);
    PlayLoop(m_StepHandle, SeAlias::Id::SE_ATHJAN_STEP);
}

void AthjanPlayer::StateAimUpdate() {
    UpdateAim();
    // The result is fed back in each tick, so the change builds up for as long as the aim is held,
    // and the next state inherits the speed reached.
    m_BaseDashSpeed = ReduceSpeedOnAim(m_BaseDashSpeed, Fwk::TimeManager::delta(), m_Parameter->player, unique());
    // Measured afresh each tick instead of counted down. Past the line it is forced to 0, so the
    // test below fires whatever DistanceToLine gives there.
    leftDistance = IsOverRun() ? 0.0f : DistanceToLine();
    speed = m_BaseDashSpeed;
    m_Animator.ChangeSpeed(m_BaseDashSpeed / ToMeter(animation().StepLoopAssumedSpeed));
    // The release is tested before the line, so letting go in the tick that reaches it is a throw
    // and not a line-over.
    if (m_Control->inputStatusBit().Test(InputBit::Throw) || AthjanDebugMenu::switches().autoThrow)
        return m_State.ChangeState(State::Throw);
    if (leftDistance <= 0) m_State.ChangeState(State::LineOver);
}

void AthjanPlayer::StateAimExit() {
    // Ends the guide that StateRunUpEnter began; it is shown through both the run-up and the aim.
    m_StatusBit.Reset(Status::ShowOrbit);
    StopSimulationTrail();
}

void AthjanPlayer::UpdateAim() {
    if (!m_Work->eye) return;
    // The angles come from the whole aim vector each time and are not added up, so a drag back to
    // its origin brings the view back too. x is the pitch and y the yaw.
    const Vec2 angles = GetAimAngles(m_Control->aimVector(), m_Parameter->player, m_Parameter->cameraAim.InitialPitch);
    m_Work->eye->transform()->SetLocalEulerAngles({angles.x, angles.y, 0});
}

// Motions and sounds ------------------------------------------------------------------------------------------------

void AthjanPlayer::ChangeAnimatorState(const char* state, float rate, float startTime) {
    m_Animator.ChangeState(state, startTime);
    m_Animator.ChangeSpeed(rate);
    m_LastPlayAnimationState = state;
}

void AthjanPlayer::LinkAnimatorState(const char* state, float seconds, float rate) {
    m_Animator.LinkState(state, seconds);
    m_Animator.ChangeSpeed(rate);
    m_LastPlayAnimationState = state;
}

float AthjanPlayer::GetAnimationNormalizedTime() const {
    // During a blend the motion asked for is still the next one. Reading the current one then
    // would give the progress of the motion being left.
    if (m_Animator.IsCurrentState(m_LastPlayAnimationState)) return m_Animator.GetCurrentNormalizedTime();
    return m_Animator.GetNextNormalizedTime();
}

float AthjanPlayer::TotalFrames() const {
    return m_Animator.GetStateTotalFrame(m_LastPlayAnimationState);
}

bool AthjanPlayer::IsOverAnimationFrame(float frame) const {
    const float total = TotalFrames();
    // A state without a clip has no length; it counts as played through, so that no wait on it lasts for ever.
    if (total <= 0) return true;
    // Frames become a share of the clip: frame 10 of 40 is reached at a normalized time of 0.25.
    return GetAnimationNormalizedTime() >= frame / total;
}

bool AthjanPlayer::IsBetweenAnimationFrame(float from, float to) const {
    const float total = TotalFrames();
    // Here a state without a clip answers no, as it has no frame that could lie in the range.
    if (total <= 0) return false;
    const float n = GetAnimationNormalizedTime();
    return from / total <= n && n <= to / total;
}

// Gives 0 before `from`, 1 after `to`, and a straight line between. With 100 frames, from 20 to
// 60, a time of 0.3 gives (0.3 - 0.2) / 0.4 = 0.25. An empty range or a missing clip counts as
// complete, which also avoids dividing by zero.
float AthjanPlayer::ClampAnimationProgress(float from, float to) const {
    const float total = TotalFrames();
    if (total <= 0 || to <= from) return 1;
    const float a = from / total, b = to / total;
    return std::clamp(GetAnimationNormalizedTime() - a, 0.0f, b - a) / (b - a);
}

bool AthjanPlayer::HasFinishedAnimatorState() const {
    // A motion that is neither playing nor being blended in has not been reached yet, so it is not
    // finished. One still blending in fails the last test for the same reason.
    if (!m_Animator.IsCurrentStateOrNextState(m_LastPlayAnimationState)) return false;
    if (TotalFrames() <= 0) return true;
    return m_Animator.IsCurrentState(m_LastPlayAnimationState) && m_Animator.GetCurrentNormalizedTime() >= 1;
}

void AthjanPlayer::PlayLoop(Fwk::CRI::AudioHandlePtr& handle, SeAlias::Id id) {
    // A filled handle means the loop was already started, so repeated calls do not lay a second
    // one over it.
    if (!handle) handle = PlaySE(id);
}

void AthjanPlayer::StopLoop(Fwk::CRI::AudioHandlePtr& handle) {
    // The base is named because this class's own StopSE() hides its overloads. Emptying the handle
    // afterwards is what lets PlayLoop start the sound again.
    PlayerBase::StopSE(handle);
    handle.reset();
}

void AthjanPlayer::StopSE() {
    StopLoop(m_RunHandle);
    StopLoop(m_StepHandle);
    StopLoop(m_ChargeHandle);
}

}  // namespace App::Sports::Athjan
