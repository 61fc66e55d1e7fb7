/*
 * Takes one diver through an end of the event with a state machine: standing on the board, aiming
 * by dragging, flying an arc, swooping straight down, then landing or swimming out. On a frame,
 * the control reads input, the current state moves the transform, and the path just covered is
 * swept for rings, springs and switches; spin and wetness follow. The arc is a closed formula of a
 * start position, two start velocities and an elapsed time, so springs, extra jumps, slides and
 * steering bend it by rewriting those members. Messages start the aiming, reset the diver for the
 * next end and begin the finish. Once m_IsGoal is set, contacts no longer count, and m_IsFoul
 * tells a foul from an entry into the water.
 */
#include "app/sports/aqudvn/aqudvn_player.h"

#include "app/sound/cri_sound_manager.h"
#include "app/sports/aqudvn/aqudvn_animation.h"
#include "app/sports/aqudvn/aqudvn_camera.h"
#include "app/sports/aqudvn/aqudvn_work.h"
#include "app/sports/common/character_row.h"
#include "app/sports/common/effect/app_effect_organizer.h"
#include "app/sports/common/effect/effect_parameter.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/common/sports_utility.h"
#include "engine/animation/animator.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "framework/core/time_manager.h"
#include "framework/effect/effect_component.h"
#include "framework/effect/trail.h"

namespace App::Sports::Aqudvn {
namespace {

namespace Name = AnimationStateName;
using Bit = AqudvnInputBit;
using Facial = CharacterFacialController::FacialType;
using Camera = AqudvnCameraType;

constexpr int TUTORIAL_FLIGHT = 1121;
// Downward speed that SlideDown gives a diver held against a wall.
constexpr float SLIDE_SPEED = 1.5f;
// Width of the aiming line at the diver; the far end tapers to 40 percent of it, 0.0088.
constexpr float GUIDE_WIDTH = 0.022f;
/// Seconds that loading waits for each effect before it goes on without it.
constexpr float LOAD_LIMIT = 10;
/// The swim out after the last end: the diver comes up where it went in, in this many seconds, from this far under
/// its swimming height, and swims towards the open side of the pool that the finish view looks from, this fast.
constexpr float SURFACE_SECONDS = 0.5f;
constexpr float SURFACE_RISE = 0.12f;
constexpr float SWIM_SPEED = 0.12f;
/// How far under the surface the swimmer's feet are, which leaves its head and shoulders out of the water.
constexpr float SWIM_DEPTH = 0.04f;
/// The open side of the pool, +x, as a turn of the diver.
constexpr float SWIM_YAW = 90;

void PlaySe(SeAlias::Id id) {
    CRISoundManager::instance().Play(id, true);
}

// Degrees between a direction and straight down: 0 is down, 90 level, 180 up. A zero vector has no
// angle and gives 180, the farthest from a dive. The clamp keeps rounding from handing acos a
// value just past 1, which would give NaN.
float AngleFromDown(Vec3 direction) {
    const float length = glm::length(direction);
    if (length <= 0) return 180;
    return glm::degrees(std::acos(std::clamp(glm::dot(direction / length, Vec3(0, -1, 0)), -1.0f, 1.0f)));
}

}  // namespace

REGISTER(AqudvnPlayer);

// Offset from the launch point after t seconds. Mind the order: x is the height and y the distance
// along the world's z axis. With velocityV 4, velocityH 2, gravity 10 and t 0.5, the height is 2 -
// 1.25 = 0.75 and the distance 1.
Vec2 JumpingPosition(float velocityV, float velocityH, float gravity, float t) {
    return {velocityV * t - 0.5f * gravity * t * t, velocityH * t};
}

// Needs m_Parameter, which OnInitialize sets; updates and messages are turned away until
// m_IsInitialized, so the states can rely on it.
const AqudvnParameter::Game& AqudvnPlayer::game() const {
    return m_Parameter->game;
}

const AqudvnParameter::Character& AqudvnPlayer::GetCharacterParameter() const {
    return CharacterRow(m_Parameter->characters, characterId());
}

// A positive value pulls down, since the flight and swoop formulas subtract it.
float AqudvnPlayer::CalculateGracity() const {
    return game().Gravity * GetCharacterParameter().GravityRatio;
}

// Maps the drag length linearly onto the character's launch speeds: half of MaxSwipeDistance gives
// the speed halfway between min and max, and longer drags stay at max. A MaxSwipeDistance of zero
// or less gives full power instead of dividing by it.
float AqudvnPlayer::CalculateFireMaxPower(float distanceScreen) const {
    const AqudvnParameter::Character& c = GetCharacterParameter();
    const float rate =
        game().MaxSwipeDistance > 0 ? std::clamp(distanceScreen / game().MaxSwipeDistance, 0.0f, 1.0f) : 1;
    return glm::mix(c.NormalJumpVelocityMin, c.NormalJumpVelocityMax, rate);
}

// Asks for both effects early and waits for them near the end, so they can load while the rest is
// set up. The coroutine may be suspended for many frames, which is why m_IsInitialized is raised
// only after the last wait.
Task AqudvnPlayer::OnInitialize() {
    co_await PlayerBase::OnInitialize();
    PlayFacialFight();
    m_GuideHandle =
        AppEffectOrganizer::CreateEffectLoop(EffectTable::ID::DIVING_LINE, SportsInformation::sportsWorldRoot());
    m_SwimHandle = AppEffectOrganizer::CreateEffectLoop(EffectTable::ID::SWIM0, gameObject());
    m_Work = &AqudvnWork::instance();
    if (playerIndex() < std::ssize(m_Work->player)) m_Work->player.at(playerIndex()) = this;
    m_Control = std::make_shared<AqudvnPlayerControl>(this);
    m_Animator = {GetComponent<Animator>(), true};
    m_Parameter = m_Work->parameter;
    m_StatusBit.Initialize();
    // The pose the diver was placed in; StateWarmupEnter puts it back here for each end.
    m_PlayerStartPosition = transform()->position();
    m_PlayerStartRotation = transform()->rotation();
    m_PlayerStartScale = transform()->localScale();
    // Ready and Goal register no handlers, so no state code moves the diver while it is in them.
    ADD_STATES(m_State, (Warmup, Enter), (Ready), (StartInput, Enter, Update, Exit), (Move, Enter, Update, Exit),
               (PreSwoop, Enter, Update, Exit), (Swoop, Enter, Update), (Goal), (Finish, Enter, Update));
    // Wetness is written into the material, so the diver gets copies of its own and the shared
    // originals stay as they are. The map is keyed by the original, so renderers that shared one
    // material go on sharing one copy.
    for (const Ref<SkinnedMeshRenderer>& renderer : gameObject()->GetComponentsInChildren<SkinnedMeshRenderer>()) {
        const std::shared_ptr<Material>& source = renderer->sharedMaterial();
        if (!source || !source->HasProperty(SHADER_KEY_WET_LEVEL)) continue;
        std::shared_ptr<Material>& copy = m_Materials[source.get()];
        if (!copy) copy = source->Clone();
        renderer->SetSharedMaterial(copy);
    }
    WetModel(0);
    // A guide or swim effect that is not made in time is left out: the dive is aimed and swum without it.
    co_await m_GuideHandle->CreateWait(LOAD_LIMIT);
    co_await m_SwimHandle->CreateWait(LOAD_LIMIT);
    // The handle has no object if the effect was not made in time; the line and swim pointers then
    // stay null, and their users test for that.
    if (m_GuideHandle->gameObject())
        m_JumpGuildLine = m_GuideHandle->gameObject()->GetComponentInChildren<LineRenderer>(Inactive::Include);
    if (m_JumpGuildLine) {
        m_JumpGuildLine->SetStartWidth(GUIDE_WIDTH);
        m_JumpGuildLine->SetEndWidth(GUIDE_WIDTH * 0.4f);
    }
    HideJumpingPath();
    if (m_SwimHandle->gameObject()) m_SwimEffect = m_SwimHandle->gameObject()->GetComponent<Fwk::EffectComponent>();
    if (m_SwimEffect) m_SwimEffect->StopImmediate();
    // Must come before Warmup is entered and after everything above: from here on OnPlayerUpdate
    // and OnRecieveMessage act on the members set up here.
    m_IsInitialized = true;
    m_State.ChangeState(State::Warmup);
}

void AqudvnPlayer::OnRelease() {
    RemoveCreated();
}

void AqudvnPlayer::OnDestroy() {
    StopPullSE();
    RemoveCreated();
    m_Materials.clear();
    PlayerBase::OnDestroy();
}

// Called from both OnRelease and OnDestroy. Swapping the handle for null before removal makes a
// second call do nothing.
void AqudvnPlayer::RemoveCreated() {
    for (Fwk::GameObjectOrganizer::HandlePtr* handle : {&m_GuideHandle, &m_SwimHandle}) {
        if (*handle) Fwk::GameObjectOrganizer::RemoveGameObject(std::exchange(*handle, nullptr));
    }
}

void AqudvnPlayer::PlayWalkLoopAnimation(float seconds) {
    PlayAnimation(Name::WALK_LOOP, seconds);
}

void AqudvnPlayer::PlayWaitConnectAnimation(float seconds) {
    PlayAnimation(Name::WAIT_CONNECT, seconds);
}

void AqudvnPlayer::PlayWaitLoopAnimation(float seconds) {
    PlayAnimation(Name::WAIT_LOOP, seconds);
}

void AqudvnPlayer::PlayJumpStartAnimation(float seconds) {
    PlayAnimation(Name::JUMP_START, seconds);
}

void AqudvnPlayer::PlayJumpLoopAnimation(float seconds) {
    PlayAnimation(Name::JUMP_LOOP, seconds);
}

void AqudvnPlayer::PlayKakaeLoopAnimation(float seconds) {
    PlayAnimation(Name::KAKAE_LOOP, seconds);
}

void AqudvnPlayer::PlayDiveAnimation(float seconds) {
    PlayAnimation(Name::DIVE_LOOP, seconds);
}

void AqudvnPlayer::PlaySPAnimation(float seconds) {
    PlayAnimation(Name::SP_LOOP, seconds);
}

void AqudvnPlayer::PlayDamageAnimation(float seconds) {
    PlayAnimation(Name::DAMAGE_LOOP, seconds);
}

void AqudvnPlayer::PlayLandingAnimation(float seconds) {
    PlayAnimation(Name::LANDING, seconds);
}

void AqudvnPlayer::PlaySwimAnimation(float seconds) {
    PlayAnimation(Name::SWIM_LOOP, seconds);
}

bool AqudvnPlayer::IsPlayingWaitConnectAnimation() const {
    return IsPlayingAnimation(Name::WAIT_CONNECT);
}

bool AqudvnPlayer::IsPlayingWaitLoopAnimation() const {
    return IsPlayingAnimation(Name::WAIT_LOOP);
}

// Zero or negative seconds cut straight to the state; a positive value blends into it over that
// time.
void AqudvnPlayer::PlayAnimation(std::string_view state, float seconds) {
    if (!m_Animator.animator()) return;
    if (seconds <= 0) {
        m_Animator.ChangeState(state);
    } else {
        m_Animator.LinkState(state, seconds);
    }
}

// The state being blended to counts as playing too. Callers use this to avoid restarting an
// animation on each frame of its own blend.
bool AqudvnPlayer::IsPlayingAnimation(std::string_view state) const {
    return m_Animator.animator() && m_Animator.IsCurrentStateOrNextState(state);
}

void AqudvnPlayer::PlayFacialFight() {
    if (facialController()) facialController()->ChangeFacial(Facial::Fight);
}

void AqudvnPlayer::PlayFacialDamage() {
    if (facialController()) facialController()->ChangeFacial(Facial::Damage);
}

// Samples the same formula that the flight uses, with the velocities StateStartInputExit will
// compute, so the line shows the arc that will be flown. It starts half a body height above the
// transform, at the diver's middle. Ten points at 0.1 seconds apart cover 0 to 0.9 seconds, since
// the first point is at time zero.
void AqudvnPlayer::ShowJumpingPath(float power, Vec3 direction) {
    if (!m_JumpGuildLine) return;
    const AqudvnParameter::Character& c = GetCharacterParameter();
    const Vec3 origin = transform()->position() + Vec3(0, GetCollisionHalfHeight(), 0);
    const Vec2 v = CalculateInitializeVelocity(direction.y, direction.z, power);
    std::vector<Vec3> points;
    for (int i = 0; i < c.PathPointCount; ++i) {
        const float t = static_cast<float>(i) * c.PathPointSamplingDuration;
        const Vec2 p = CalculateJumpingPosition(v.x, v.y, t);
        points.emplace_back(origin.x, origin.y + p.x, origin.z + p.y);
    }
    m_JumpGuildLine->SetPositions(points);
    m_JumpGuildLine->gameObject()->SetActive(true);
}

void AqudvnPlayer::HideJumpingPath() {
    if (m_JumpGuildLine) m_JumpGuildLine->gameObject()->SetActive(false);
}

// Messages that arrive before loading ends are dropped, not kept for later. A reported hit is only
// queued here; ProcessHits acts on it after the state has moved the diver, and after the goal it
// is ignored.
void AqudvnPlayer::OnRecieveMessage(MessageData& data) {
    if (!m_IsInitialized) return;
    switch (data.id) {
        case AqudvnMessageId::StartInput: m_State.ChangeState(State::StartInput); break;
        case AqudvnMessageId::NextEnd: m_State.ChangeState(State::Warmup); break;
        case AqudvnMessageId::FinishSports: m_State.ChangeState(State::Finish); break;
        case AqudvnMessageId::HitObject:
            if (m_IsGoal) break;
            if (const auto* hit = data.As<HitObjectData>(); hit && hit->hitObject)
                m_HitObjects.push_back(hit->hitObject);
            break;
        default: break;
    }
}

void AqudvnPlayer::OnPlayerUpdate() {
    if (!m_IsInitialized) return;
    m_Control->Update();
    const float dt = Fwk::TimeManager::delta();
    if (m_MultiJumpCoolRemainTime > 0) m_MultiJumpCoolRemainTime -= dt;
    // Taken before the state moves the diver. The ramp tests compare it with the new position to
    // see a crossing, and ProcessHits sweeps from it, so it must not move below the state update.
    m_PrevPos = transform()->position();
    m_State.Update();
    // Follows the state update, since it needs the position reached this frame as the end of its
    // sweep.
    ProcessHits();
    m_CheckTimer.Update();
    m_WetTimer.Update();
    m_DryTimer.Update();
    UpdateSpin();
    UpdateWet();
    UpdateBotView();
    const Vec3 at = transform()->position();
    SetGhostInputData({at.x, at.y, at.z, static_cast<float>(m_Work->currentEnd())});
}

// Copies the values behind the flight into plain members once a frame; nothing in the flight code
// reads them back.
void AqudvnPlayer::UpdateBotView() {
    m_StateName = EnumName(state());
    m_BotPosition = transform()->position();
    m_BotVelocity = flightVelocity();
    m_BotGravity = CalculateGracity();
    m_BotCanExtraJump = m_Work->IsPlayersSPSkillUnlocked() && m_MultiJumpCoolRemainTime <= 0;
    // Angle above the level direction towards -z: a fire direction of (0, 1, -1) gives 45, and
    // straight up gives 90.
    m_BotFireAngle = glm::degrees(std::atan2(m_FireDirection.y, -m_FireDirection.z));
}

// The board.

void AqudvnPlayer::StateWarmupEnter() {
    // Undoes what the last end left behind, because the same player object dives again: pose,
    // camera targets, goal and foul flags, queued hits, the last spring and the trail.
    if (m_Work->stadium && m_Work->stadium->divingBoard()) m_Work->stadium->divingBoard()->Standby();
    if (m_Work->stadium) m_Work->stadium->SetHiddenRingAlpha(1);
    PlayFacialFight();
    transform()->SetPosition(m_PlayerStartPosition);
    transform()->SetRotation(m_PlayerStartRotation);
    transform()->SetLocalScale(m_PlayerStartScale);
    for (const Ref<GameObject>& target : {m_Work->cameraTargetInJumping, m_Work->cameraTargetLookBack}) {
        if (target) target->transform()->SetPosition(m_PlayerStartPosition);
    }
    // Set again for each end because the bounce in HitSafeArea multiplies it by -2. It is
    // negative, as it is added to the height.
    m_AdditionalSwoopVelocity = -GetCharacterParameter().SwoopVelocity;
    m_Control->inputStatusBit().Initialize();
    m_IsTouchingDown = m_IsSwiping = m_IsAiming = false;
    m_IsGoal = m_IsFoul = m_IsOverUnderJumpingRamp = false;
    m_HitObjects.clear();
    m_LastSpring = nullptr;
    // Straight up stands for no dive chosen yet.
    m_SwoopDirection = {0, 1, 0};
    m_RollingCount = 0;
    HideJumpingPath();
    m_CheckTimer.Reset();
    StopTrail();
    if (m_SwimEffect) m_SwimEffect->StopImmediate();
    // The wet level from the last end is kept here and dries during this one; only the target
    // drops to zero.
    SetDryTimer(game().WetDuration, game().DryDuration);
}

// Clears the bits as well as the flags, so that a touch left over from before this state does not
// start the aim.
void AqudvnPlayer::StateStartInputEnter() {
    m_Control->inputStatusBit().Initialize();
    m_IsTouchingDown = m_IsSwiping = m_IsAiming = false;
    m_Work->uiOrganizer().layout()->HideStick();
    m_PullSEHandle = nullptr;
}

// Recomputes the aim from the whole drag each frame, so nothing accumulates. With a positive pull
// the board bends and the arc shows, and letting go dives; with no pull the aim is cancelled, and
// letting go allows another try.
void AqudvnPlayer::StateStartInputUpdate() {
    const AqudvnInputStatus& bits = m_Control->inputStatusBit();
    UI::Sports::Layout::UILayoutAqudvnController& layout = *m_Work->uiOrganizer().layout();
    const Ref<AqudvnDivingBoard> board = m_Work->stadium ? m_Work->stadium->divingBoard() : nullptr;
    // Remembers that the touch began in this state. Until then, Touch and TouchUp are passed over.
    if (!m_IsTouchingDown && bits.Test(Bit::TouchDown)) {
        m_IsTouchingDown = true;
        m_PrevTouchPoint = m_Control->touchDownPoint();
    }
    if (!m_IsTouchingDown) return;
    // TouchUp must pass as well as Touch, for the frame of release is the one that fires the dive.
    if (!bits.Test(Bit::Touch) && !bits.Test(Bit::TouchUp)) return;
    if (bits.Test(Bit::Touch)) {
        layout.ShowStick();
        layout.SetStickPos(m_Control->touchDownPoint(), m_Control->touchPoint());
    }
    const AqudvnAim aim =
        AimOfDrag(m_Control->touchDownPoint(), m_Control->touchPoint(), GetCharacterParameter(), game());
    if (aim.pull > 0) {
        // The pull sound waits for the finger to move from where it went down. The handle then
        // keeps it from being started again during the same pull.
        if (m_Control->touchPoint() != m_PrevTouchPoint) {
            if (!m_PullSEHandle)
                m_PullSEHandle = CRISoundManager::instance().Play(SeAlias::Id::SE_AQUDVN_PULL_CHARACTER, true);
            m_PrevTouchPoint = m_Control->touchPoint();
        }
        // The camera, layout and ring changes run once, on the frame the pull turns positive. The
        // branch below for no pull reverses them, so a change added here needs its counterpart
        // there.
        if (!m_IsAiming) {
            m_IsAiming = true;
            m_Work->cameraOrganizer()->Change(Camera::StartInput, m_Parameter->cameraStartInput.InterpolateTime,
                                              CameraOrganizerTween::Ease3);
            layout.HideRecord();
            if (m_Work->uiOrganizer().inputNavi())
                m_Work->uiOrganizer().inputNavi()->Play(UI::Sports::Parts::InputNaviType::Release);
            layout.inputNaviTarget()->Close();
            // While the dive is aimed the hidden rings show plainly, so that the arc can be planned through them.
            if (m_Work->stadium) m_Work->stadium->SetHiddenRingAlpha(2.5f);
            MessageSender::Broadcast(AqudvnMessageId::StartInputGhostPlayStart);
        }
        m_BendRatio = aim.bendRatio;
        if (board) {
            board->Bend(aim.bendRatio);
            // The diver follows the bending board. This has to precede ShowJumpingPath, which
            // starts the arc at the transform.
            transform()->SetPosition(board->GetPlayerStandingPosition());
        }
        m_IsSwiping = true;
        m_FireMaxPower = aim.power;
        m_FireDirection = aim.fireDirection;
        ShowJumpingPath(m_FireMaxPower, m_FireDirection);
        if (bits.Test(Bit::TouchUp)) {
            HideJumpingPath();
            if (board) board->Dive(aim.bendRatio);
            // Set before the state change, because StateStartInputExit turns power and direction
            // into the launch velocities.
            m_FirePower = m_FireMaxPower;
            MessageSender::Broadcast(AqudvnMessageId::StartInputStart);
            m_State.ChangeState(State::Move);
            return;
        }
    } else {
        // The finger came back to where there is no pull: the camera, record, navigation and ring
        // brightness return to how they were before aiming.
        if (m_IsAiming) {
            m_IsAiming = false;
            m_Work->cameraOrganizer()->Change(Camera::Start, m_Parameter->cameraStart.InterpolateTime,
                                              CameraOrganizerTween::Ease3);
            layout.ShowRecord();
            layout.inputNaviTarget()->Open();
            if (m_Work->uiOrganizer().inputNavi()) m_Work->uiOrganizer().inputNavi()->Close();
            MessageSender::Broadcast(AqudvnMessageId::StartInputGhostPlayEnd);
            if (m_Work->stadium) m_Work->stadium->SetHiddenRingAlpha(1);
            StopPullSE();
        }
        HideJumpingPath();
        if (board) {
            board->CancelBend();
            transform()->SetPosition(board->GetPlayerStandingPosition());
        }
        m_IsSwiping = false;
    }
    // Reached on release only when there was no pull, as a release with pull has returned above. A
    // new TouchDown is then needed.
    if (bits.Test(Bit::TouchUp)) {
        m_IsTouchingDown = false;
        layout.HideStick();
    }
}

// Turns the aim into the two start velocities of the flight. StateMoveEnter does not set them,
// since it also runs for a spring, which brings velocities of its own.
void AqudvnPlayer::StateStartInputExit() {
    StopPullSE();
    m_LastSpring = nullptr;
    PlayVoice(VoiceAlias::Id::ACTION01);
    if (m_Work->stadium) m_Work->stadium->SetHiddenRingAlpha(1.5f);
    m_Work->uiOrganizer().layout()->HideStick();
    m_Work->uiOrganizer().layout()->ShowRecord();
    if (m_Work->uiOrganizer().inputNavi()) m_Work->uiOrganizer().inputNavi()->Close();
    // Drops the release that fired the dive. Left in place, SteerFlight could read it as the tap
    // that starts an extra jump.
    m_Control->inputStatusBit().Initialize();
    m_MultiJumpCoolRemainTime = 0;
    // Reset here and not in StateMoveEnter, so that extra jumps go on weakening across spring
    // bounces within one dive.
    m_MultiJumpCount = 0;
    const Vec2 velocity = CalculateInitializeVelocity(m_FireDirection.y, m_FireDirection.z, m_FirePower);
    m_FireInitialVelocityY = velocity.x;
    m_FireInitialVelocityZ = velocity.y;
    PlayJumpStartAnimation(0.25f);
    PlayFacialFight();
    m_RollingCount = 0;
}

void AqudvnPlayer::StopPullSE() {
    if (m_PullSEHandle) m_PullSEHandle->Stop();
    m_PullSEHandle = nullptr;
}

// The flight.

void AqudvnPlayer::StateMoveEnter() {
    // Makes the present position the origin of a new arc and sets its clock to zero. HitSpring
    // relies on this when it throws the diver back into Move.
    GhostRecordStart();
    const Ref<UI::Sports::Parts::UISportsComboController> combo = m_Work->uiOrganizer().layout()->inputCombo();
    if (combo->gameObject()->activeSelf()) combo->Close();
    m_FireElapsedTime = 0;
    m_CorrectedRingCountDuringOneJump = 0;
    m_RemaintDelayTutorial1121 = game().Tutorial1121Delay;
    m_IsDuringMultiJump = false;
    m_FireStartPlayerPosition = transform()->position();
    m_SwoopDirection = {0, 1, 0};
    m_SwoopViewTargetRotation = Euler({180, 0, 0});
    // Comes after the ring count is cleared, so a new arc begins at the slowest spin.
    SetNormalRollingSpeed();
    PlaySE(ToInt(SeAlias::Id::SE_AQUDVN_JUMP));
}

// Works out the position afresh from the start values instead of adding to the last one. After an
// entry into the water the arc simply goes on, carrying the diver down, while camera and contact
// checks stop.
void AqudvnPlayer::StateMoveUpdate() {
    const float dt = Fwk::TimeManager::delta();
    m_FireElapsedTime += dt;
    m_RemaintDelayTutorial1121 -= dt;
    if (m_RemaintDelayTutorial1121 <= 0) ExecuteTutorial1121();
    // True means that a swoop has begun, so the diver stays where it is for this frame.
    if (!m_IsGoal && SteerFlight(dt)) return;
    const Vec2 p = CalculateJumpingPosition(m_FireInitialVelocityY, m_FireInitialVelocityZ, m_FireElapsedTime);
    Vec3 at{m_FireStartPlayerPosition.x, m_FireStartPlayerPosition.y + p.x, m_FireStartPlayerPosition.z + p.y};
    if (m_IsGoal && m_IsFoul) SettleFoulFlight(at);
    // The landing sets the position itself and leaves Move; going on would overwrite it with the
    // point below the ramp.
    if (LandOnJumpingRamp(at)) return;
    SlideUnderJumpingRamp(at);
    transform()->SetPosition(at);
    if (m_IsGoal) return;
    MoveCameraTarget(at);
    UpdateSafeAreas();
    // Tests m_IsGoal again because UpdateSafeAreas may have just called a foul, and an end must
    // not reach its goal twice.
    if (!m_IsGoal && IsLimitHeight()) {
        OnGoal(false);
        WetModel(0.5f);
        ExecuteTutorial1121();
    }
}

// A flick is tried first and ends the steering; otherwise a tap can start an extra jump and a held
// drag shifts the arc. Returns true only when the state has changed to PreSwoop.
bool AqudvnPlayer::SteerFlight(float dt) {
    const AqudvnInputStatus& bits = m_Control->inputStatusBit();
    if (bits.Test(Bit::Flick) && TrySwoop()) return true;
    m_MultiJumpCoolRemainTime -= dt;
    // Travel within MinSwipeDistance counts as none, which is what makes a release a tap. With Min
    // 20 and Max 100, a drag of 15 pulls 0, one of 70 pulls 50 and one of 150 pulls 100.
    const float excess = std::max(m_Control->touchDistance() - game().MinSwipeDistance, 0.0f);
    const float pull = std::min(excess, game().MaxSwipeDistance);
    if (pull <= 0 && bits.Test(Bit::TouchUp) && m_Work->IsPlayersSPSkillUnlocked() && m_MultiJumpCoolRemainTime <= 0)
        StartMultiJump();
    if (m_IsDuringMultiJump) UpdateMultiJump();
    const Vec2 d = m_Control->touchDirection();
    if (bits.Test(Bit::Touch) && pull > 0 && d.x != 0) {
        // The sideways part of the pull as a share of the full steering distance: pull 50 with d.x
        // 0.6 over a distance of 60 gives 0.5, half the steering speed.
        const float steer = std::clamp(std::abs(pull * d.x) / game().CenterOfGravityMovementSwipeDistance, 0.0f, 1.0f);
        // Moves the origin of the arc, not the diver, because the position is recomputed from the
        // origin each frame and a direct shift would be lost. A drag to the right moves towards
        // -z.
        m_FireStartPlayerPosition.z -=
            dt * (d.x > 0 ? 1.0f : -1.0f) * steer * GetCharacterParameter().CenterOfGravityMovementSpeed;
    }
    return false;
}

// Screen right becomes -z and screen up stays up. A flick of (0.6, -0.8) points about 37 degrees
// from straight down, so a limit of 45 accepts it and a limit of 30 leaves the flight as it was.
bool AqudvnPlayer::TrySwoop() {
    const Vec2 n = m_Control->touchDirection();
    const Vec3 w{0, n.y, -n.x};
    if (AngleFromDown(w) <= game().DiveAngleLimitGame) {
        m_SwoopDirection = w;
        m_IsDuringMultiJump = false;
        m_State.ChangeState(State::PreSwoop);
        return true;
    }
    return false;
}

// Replaces the arc with a new one from the present position, which is why origin, velocities and
// elapsed time are all rewritten. It keeps the side the diver was flying to; a forward velocity of
// exactly zero goes towards -z.
void AqudvnPlayer::StartMultiJump() {
    const AqudvnParameter::Character& c = GetCharacterParameter();
    PlaySe(SeAlias::Id::SE_AQUDVN_ACT_SPIN_SP);
    PlayVoice(VoiceAlias::Id::DASH01);
    m_FireStartPlayerPosition = transform()->position();
    const float count = static_cast<float>(m_MultiJumpCount);
    const float side = m_FireInitialVelocityZ > 0 ? 1.0f : -1.0f;
    // The count is raised at the end of this method, so the first jump has exponent 0 and full
    // speed. From a velocity of 4 and an attenuation of 0.5, successive jumps start at 4, 2 and 1.
    m_FireInitialVelocityY = c.MultiJumpVelocityV * std::pow(c.MultiJumpAttenuationUp, count);
    m_FireInitialVelocityZ = side * c.MultiJumpVelocityH * std::pow(c.MultiJumpAttenuationForward, count);
    m_MultiJumpCoolRemainTime = c.MultiJumpCoolTime;
    StartEmit(0.2f);
    PlaySPAnimation(0.25f);
    PlayFacialFight();
    m_IsDuringMultiJump = true;
    m_FireElapsedTime = 0;
    ++m_MultiJumpCount;
}

// The cooldown is also the length of the extra jump: when it runs out the spin pose gives way to
// the tucked loop, the ring count starts over and normal spin speed returns.
void AqudvnPlayer::UpdateMultiJump() {
    if (m_MultiJumpCoolRemainTime <= 0) {
        if (IsPlayingAnimation(Name::SP_LOOP)) {
            StopEmit(0.2f);
            PlayKakaeLoopAnimation(0.1f);
            PlayFacialFight();
        }
        m_CorrectedRingCountDuringOneJump = 0;
        SetNormalRollingSpeed();
        m_IsDuringMultiJump = false;
    } else {
        m_SpecialRollingSpeed = MultiJumpRollingSpeed();
    }
}

float AqudvnPlayer::MultiJumpRollingSpeed() const {
    const AqudvnParameter::Character& c = GetCharacterParameter();
    // Takes one off the count because StartMultiJump has already raised it for the jump in
    // progress.
    const float top =
        c.MultiJumpRollingSpeedMax * std::pow(c.MultiJumpAttenuationUp, static_cast<float>(m_MultiJumpCount - 1));
    float f = 0;
    // When attenuation has brought the top speed down to the minimum, f stays 0 and the result is
    // the minimum, so the spin cannot start slower and speed up.
    if (c.MultiJumpRollingSpeedMin < top) {
        const float C = c.MultiJumpCoolTime, M = c.MultiJumpMotionTime;
        if (C - M > 0) {
            f = M > 0 ? std::max(m_MultiJumpCoolRemainTime - (C - M), 0.0f) / M : 0;
        } else {
            // The motion fills the whole cooldown here, so the easing is spread over the cooldown
            // itself.
            f = C > 0 ? m_MultiJumpCoolRemainTime / C : 0;
        }
    }
    return glm::mix(c.MultiJumpRollingSpeedMin, top, glm::smoothstep(0.0f, 1.0f, f));
}

// After a foul, brings the arc to rest at STAMP_HEIGHT, or turns it into a slide at the side
// limits. It changes the caller's position, which is applied afterwards.
void AqudvnPlayer::SettleFoulFlight(Vec3& at) {
    if (at.y <= STAMP_HEIGHT || IsPlayingAnimation(Name::LANDING)) {
        if (!IsPlayingAnimation(Name::LANDING)) PlayLandingAnimation(0.1f);
        StandUpright();
        // Restarting the arc with no velocity on every frame holds the diver there; with the clock
        // left running, gravity would sink it.
        m_FireElapsedTime = 0;
        m_FireStartPlayerPosition = {at.x, STAMP_HEIGHT, at.z};
        m_FireInitialVelocityY = m_FireInitialVelocityZ = 0;
        at.y = STAMP_HEIGHT;
    } else if (at.z <= LIMIT_RIGHT_POS || at.z >= LIMIT_LEFT_POS) {
        // LIMIT_RIGHT_POS is the lower z and LIMIT_LEFT_POS the higher one, the order clamp needs.
        at.z = std::clamp(at.z, LIMIT_RIGHT_POS, LIMIT_LEFT_POS);
        SlideDown(at);
    }
}

// Lands only on a crossing from above: the previous frame over the ramp at or above its top, this
// one at or below it. With the top at 1.0, going from 1.1 to 0.9 lands at exactly 1.0, while going
// from 0.9 to 0.8 passes beneath. Landing is a foul unless the end was already decided.
bool AqudvnPlayer::LandOnJumpingRamp(Vec3 at) {
    if (IsInJumpingRampAreaH(at.z) && IsRandingJumpingRamp(at.y) && IsOverJumpingRampArea(m_PrevPos.z, m_PrevPos.y)) {
        if (!m_IsGoal) OnGoal(true);
        PlayLandingAnimation(0.1f);
        StandUpright();
        at.y = game().JumpingRampArea.y;
        transform()->SetPosition(at);
        m_State.ChangeState(State::Goal);
        return true;
    }
    return false;
}

// Once the diver passes from in front of the ramp to under it, the flag holds it at the front face
// and slides it down on each later frame of the flight. StateWarmupEnter lowers the flag, so a new
// arc alone does not free the diver.
void AqudvnPlayer::SlideUnderJumpingRamp(Vec3& at) {
    if (!m_IsOverUnderJumpingRamp && IsOverUnderJumpingRampArea(at.z, at.y) &&
        IsFrontSideUnderJumpingRampArea(m_PrevPos.z))
        m_IsOverUnderJumpingRamp = true;
    if (!m_IsOverUnderJumpingRamp) return;
    at.z = game().UnderJumpingRampArea.x;
    SlideDown(at);
}

// Starts a new arc straight down from the given point. When called on successive frames the clock
// keeps going back to zero, so the fall stays close to SLIDE_SPEED instead of gathering pace.
void AqudvnPlayer::SlideDown(Vec3 at) {
    Damage();
    m_FireElapsedTime = 0;
    m_FireStartPlayerPosition = at;
    m_FireInitialVelocityZ = 0;
    m_FireInitialVelocityY = -SLIDE_SPEED;
}

void AqudvnPlayer::StateMoveExit() {
    // Sends the tutorial event if the flight ended before its delay ran out; ExecuteTutorial1121
    // ignores repeats.
    ExecuteTutorial1121();
}

void AqudvnPlayer::StatePreSwoopEnter() {
    if (!IsPlayingAnimation(Name::DIVE_LOOP)) {
        PlayDiveAnimation(0.075f);
        PlayFacialFight();
    }
    const int angle = static_cast<int>(std::lround(AngleFromDown(m_SwoopDirection)));
    const Ref<UI::Sports::Parts::UISportsComboController> combo = m_Work->uiOrganizer().layout()->inputCombo();
    combo->SetComboCount(angle + 1);
    combo->Play(angle);
    m_CheckTimer.SetStartTime(GetCharacterParameter().PreSwoopTime);
    m_IsRollingInPreSwoop = true;
}

void AqudvnPlayer::StatePreSwoopUpdate() {
    if (!m_CheckTimer.IsTimeOut()) return;
    // The flag tells the two waits apart. When the first ends, the pose for the swoop is worked
    // out; when the second ends, the swoop begins.
    if (m_IsRollingInPreSwoop) {
        if (!IsPlayingAnimation(Name::DIVE_LOOP)) {
            PlayDiveAnimation(0.075f);
            PlayFacialFight();
        }
        // Scales the chosen angle to the range shown on the model: 20 degrees with a limit of 40
        // and a DiveViewAngleMax of 30 gives 15.
        const float k = std::clamp(AngleFromDown(m_SwoopDirection) / game().DiveAngleLimitGame, 0.0f, 1.0f);
        float pitch = k * game().DiveViewAngleMax;
        // The x of this cross product is the swoop direction's z with its sign turned, so dives
        // towards -z pitch negatively. Only the target is stored here; StateSwoopUpdate does the
        // turning.
        if (glm::cross(Vec3(0, -1, 0), m_SwoopDirection).x > 0) pitch = -pitch;
        const Vec3 euler = ToEuler(transform()->rotation());
        m_SwoopViewTargetRotation = Euler({pitch, euler.y, euler.z});
        m_CheckTimer.SetStartTime(0.25f);
        m_IsRollingInPreSwoop = false;
    } else {
        m_State.ChangeState(State::Swoop);
    }
}

void AqudvnPlayer::StatePreSwoopExit() {
    m_CheckTimer.Reset();
}

void AqudvnPlayer::StateSwoopEnter() {
    m_SwoopGravityElapsedTime = 0;
}

// Falls straight down: x and z do not change, and the chosen direction shows only in the model's
// tilt. Landing on the ramp, reaching the water and settling after a foul follow the same rules as
// in StateMoveUpdate.
void AqudvnPlayer::StateSwoopUpdate() {
    const float dt = Fwk::TimeManager::delta();
    m_SwoopGravityElapsedTime += dt;
    // The clamp keeps a long frame from turning past the target.
    transform()->SetRotation(glm::slerp(transform()->rotation(), m_SwoopViewTargetRotation,
                                        std::clamp(dt * GetCharacterParameter().SwoopRotationSpeed, 0.0f, 1.0f)));
    const Vec3 at = transform()->position();
    // The speed is the swoop velocity plus half of gravity times the time in the swoop. With -6,
    // gravity 10 and 0.4 seconds that is -6 - 2 = -8 units a second.
    float y = at.y + dt * m_AdditionalSwoopVelocity + dt * (-0.5f * CalculateGracity() * m_SwoopGravityElapsedTime);
    // Resting after a foul: the target turn and the gravity clock are reset too, or the model
    // would tilt back and the fall would build up behind the held height.
    if (m_IsGoal && m_IsFoul && (y <= STAMP_HEIGHT || IsPlayingAnimation(Name::LANDING))) {
        if (!IsPlayingAnimation(Name::LANDING)) PlayLandingAnimation(0.1f);
        m_SwoopViewTargetRotation = Quat(1, 0, 0, 0);
        m_SwoopGravityElapsedTime = 0;
        StandUpright();
        y = STAMP_HEIGHT;
    }
    if (IsInJumpingRampAreaH(at.z) && IsRandingJumpingRamp(y) && IsOverJumpingRampArea(m_PrevPos.z, m_PrevPos.y)) {
        if (!m_IsGoal) OnGoal(true);
        PlayLandingAnimation(0.1f);
        transform()->SetPosition({at.x, game().JumpingRampArea.y, at.z});
        m_State.ChangeState(State::Goal);
        return;
    }
    transform()->SetPosition({at.x, y, at.z});
    if (m_IsGoal) return;
    MoveCameraTarget({at.x, y, at.z});
    UpdateSafeAreas();
    if (!m_IsGoal && IsLimitHeight()) {
        OnGoal(false);
        WetModel(0.5f);
    }
}

// Runs two seconds longer than FinishDuration, and that total also fixes how far the diver swims:
// a FinishDuration of 5 gives 7 seconds and 0.84 units.
void AqudvnPlayer::StateFinishEnter() {
    m_FinishSwimDuration = m_Parameter->sequence.FinishDuration + 2;
    m_CheckTimer.SetStartTime(m_FinishSwimDuration);
    StopTrail();
    SetGhostRecordScore(m_Work->GetTotalScore().TotalScoreXXX_XX());
    // A diver who fouled stands on the deck; one in the water comes up and swims out, in the finish view's sight.
    if (!m_IsGoal || m_IsFoul) {
        if (m_SwimEffect) m_SwimEffect->StopImmediate();
        return;
    }
    // Uses the point stored by OnGoal, since the diver has gone on sinking after that.
    m_FinishSwimStartPos = {m_EntryPosition.x, WATER_SURFACE - SWIM_DEPTH, m_EntryPosition.z};
    m_FinishSwimEndPos = m_FinishSwimStartPos + Vec3(SWIM_SPEED * m_FinishSwimDuration, 0, 0);
    transform()->SetRotation(Euler({0, SWIM_YAW, 0}));
    PlaySwimAnimation(0.2f);
    if (m_SwimEffect) m_SwimEffect->Play();
    // Places the diver at once, so it does not keep the old position until the next update.
    StateFinishUpdate();
}

// The guard matches the one in StateFinishEnter; without a clean entry the two swim positions were
// not set for this dive.
void AqudvnPlayer::StateFinishUpdate() {
    if (!m_IsGoal || m_IsFoul) return;
    // Goes from 1 to 0 while surfacing, and its square slows the rise near the top. At 0.25
    // seconds it is 0.5, leaving 0.12 * 0.25 = 0.03 still to rise.
    const float under = 1 - std::min(m_CheckTimer.GetAddTime() / SURFACE_SECONDS, 1.0f);
    Vec3 at = glm::mix(m_FinishSwimStartPos, m_FinishSwimEndPos, m_CheckTimer.GetAddTimeRate());
    at.y -= SURFACE_RISE * under * under;
    transform()->SetPosition(at);
}

// The target stops at LimitCameraHeightMin, so the camera does not follow the diver lower than
// that.
void AqudvnPlayer::MoveCameraTarget(Vec3 position) {
    if (m_Work->cameraTargetInJumping)
        m_Work->cameraTargetInJumping->transform()->SetPosition(
            {position.x, std::max(position.y, game().LimitCameraHeightMin), position.z});
}

// Drops pitch and roll and keeps the heading.
void AqudvnPlayer::StandUpright() {
    const Vec3 euler = ToEuler(transform()->rotation());
    transform()->SetRotation(Euler({0, euler.y, 0}));
}

// SlideDown can call this on every frame; the check on the animation keeps the voice and the blend
// from starting over.
void AqudvnPlayer::Damage() {
    if (IsPlayingAnimation(Name::DAMAGE_LOOP)) return;
    PlayDamageAnimation(0.1f);
    PlayFacialDamage();
    PauseTrail();
    PlayVoice(VoiceAlias::Id::DAMAGE03);
    StandUpright();
}

// Decides the end. The flags are raised before the broadcast so that whoever handles Goal sees
// them, and the transform must already hold this frame's position, as it is kept for the swim-out.
void AqudvnPlayer::OnGoal(bool foul) {
    m_IsGoal = true;
    m_IsFoul = foul;
    if (!foul) m_EntryPosition = transform()->position();
    GhostRecordEnd();
    HideJumpingPath();
    if (!foul && m_SwimEffect) m_SwimEffect->Play();
    MessageSender::Broadcast(MessageId::Goal);
}

// Contacts.

bool AqudvnPlayer::IsInJumpingRampAreaH(float posH) const {
    // In JumpingRampArea, z is the lowest position along the course, x the highest, and y the
    // height of the top. Both ends count as inside.
    return game().JumpingRampArea.z <= posH && posH <= game().JumpingRampArea.x;
}

bool AqudvnPlayer::IsRandingJumpingRamp(float posV) const {
    return posV <= game().JumpingRampArea.y;
}

bool AqudvnPlayer::IsOverJumpingRampArea(float posH, float posV) const {
    return IsInJumpingRampAreaH(posH) && posV >= game().JumpingRampArea.y;
}

bool AqudvnPlayer::IsOverUnderJumpingRampArea(float posH, float posV) const {
    // In UnderJumpingRampArea, x is where the front face stands along the course and y the height
    // below which the diver is under the ramp.
    return posH >= game().UnderJumpingRampArea.x && posV < game().UnderJumpingRampArea.y;
}

bool AqudvnPlayer::IsFrontSideUnderJumpingRampArea(float posH) const {
    return posH <= game().UnderJumpingRampArea.x;
}

bool AqudvnPlayer::IsLimitHeight() const {
    // Reads the transform, so callers set the new position first.
    return transform()->position().y <= game().WaterHeight;
}

void AqudvnPlayer::UpdateSafeAreas() {
    // The edges of the course that the stadium placed: past the pool's two ends, and the bunting, which only a
    // rising diver meets.
    if (!m_Work->stadium) return;
    const Vec3 p = transform()->position();
    // The vertical speed of the arc, its start velocity less gravity times time: from 4 with
    // gravity 10 it is 1 at 0.3 seconds, still rising, and -1 at 0.5.
    const bool rising = m_FireInitialVelocityY - CalculateGracity() * m_FireElapsedTime > 0;
    for (const Ref<AqudvnSafeArea>& area : m_Work->stadium->safeAreas()) {
        if (!area || !area->IsAllowEnterTrigger() || !area->IsEntered(p, BODY_RADIUS)) continue;
        if (area->IsMatching(AqudvnSafeArea::AreaType::Up) && !rising) continue;
        for (const auto type : {AqudvnSafeArea::AreaType::Left, AqudvnSafeArea::AreaType::Right,
                                AqudvnSafeArea::AreaType::Up, AqudvnSafeArea::AreaType::LeftDown}) {
            if (area->IsMatching(type)) HitSafeArea(type);
        }
        // The first area that takes effect ends the search, so overlapping areas do not both act
        // in one frame.
        return;
    }
}

void AqudvnPlayer::HitSafeArea(AqudvnSafeArea::AreaType area) {
    const State s = state();
    if (s != State::Move && s != State::PreSwoop && s != State::Swoop) return;
    using enum AqudvnSafeArea::AreaType;
    // These edges are fouls. After Left and Right the motion goes on unchanged and the foul
    // handling brings it to rest; LeftDown also throws the diver back.
    if (area == Left || area == Right || area == LeftDown) {
        OnGoal(true);
        if (area == LeftDown) {
            // Flight and swoop keep separate motion values, and the diver may be in either, so
            // both sets are rewritten. For the swoop, a velocity of -6 becomes 12, which lifts the
            // diver until gravity overtakes it.
            m_FireInitialVelocityY *= -2;
            m_FireElapsedTime = 0;
            m_FireStartPlayerPosition = transform()->position();
            m_SwoopViewTargetRotation = Quat(1, 0, 0, 0);
            m_AdditionalSwoopVelocity *= -2;
            m_SwoopGravityElapsedTime = 0;
            transform()->SetRotation(Quat(1, 0, 0, 0));
            PlayKakaeLoopAnimation(0.25f);
            PlayFacialFight();
        }
    } else if (area == Up) {
        // The bunting acts as a dummy spring that pushes straight down with no forward speed and
        // holds back extra jumps for HitCeilFreezeTime.
        HitSpring(-game().HitCeilVelocity, 0, game().HitCeilFreezeTime, true);
    }
}

// Gathers the items touched on this frame's path and then acts on them. Outside the flight states,
// or once the end is decided, hits already queued are thrown away so they cannot count later.
void AqudvnPlayer::ProcessHits() {
    const State s = state();
    if (m_IsGoal || (s != State::Move && s != State::PreSwoop && s != State::Swoop) || !m_Work->stadium) {
        m_HitObjects.clear();
        return;
    }
    // A sweep along this frame's path, in steps of the body's reach, so that a fast diver skips nothing.
    const Vec3 from = m_PrevPos, to = transform()->position();
    const float travel = glm::distance(from, to);
    // A path of 0.5 with a check distance of 0.2 gives 3 steps. A diver that has not moved still
    // gets one, so hits also register while it hangs before a swoop.
    const int steps = std::max(1, static_cast<int>(std::ceil(travel / m_CheckDistance)));
    const Vec3 body{0, GetCollisionHalfHeight(), 0};
    std::vector<Ref<AqudvnItem>> items = m_Work->stadium->activeItems();
    for (int i = 1; i <= steps; ++i) {
        const Vec3 at = glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)) + body;
        for (const Ref<AqudvnItem>& item : items) {
            // Skipping the last spring keeps the diver, still within its reach after the bounce,
            // from being thrown by it again.
            if (!item || !item->CanHit() || item == m_LastSpring) continue;
            if (glm::distance(at, item->transform()->position()) > item->radius() + BODY_RADIUS) continue;
            if (std::ranges::find(m_HitObjects, item) == m_HitObjects.end()) m_HitObjects.push_back(item);
        }
        // Stops at the first step that touches something, so items farther along a path that a
        // spring is about to change are not taken. A hit already queued by message ends the sweep
        // after one step.
        if (!m_HitObjects.empty()) break;
    }
    // Empties the queue before acting, so nothing done by a hit can alter the list being walked.
    const std::vector<Ref<AqudvnItem>> hits = std::exchange(m_HitObjects, {});
    for (const Ref<AqudvnItem>& item : hits) {
        if (!item || !item->CanHit()) continue;
        const bool bounce = AqudvnWork::IsSpringGimmick(item.get());
        HitItem(*item);
        // A spring replaces the path, so the remaining hits of this frame are dropped.
        if (bounce) break;
    }
}

void AqudvnPlayer::HitItem(AqudvnItem& item) {
    AqudvnStadiumRoot& stadium = *m_Work->stadium;
    const Vec3 at = item.transform()->position();
    if (AqudvnWork::IsCorrectItem(&item)) {
        // A ring taken in a swoop is applied as such. The tucked pose is left out then, and during
        // an extra jump, so the pose of that move is not broken.
        const bool swooping = state() == State::Swoop || state() == State::PreSwoop;
        if (!swooping && !m_IsDuringMultiJump && !IsPlayingAnimation(Name::KAKAE_LOOP)) {
            PlayKakaeLoopAnimation(0.1f);
            PlayFacialFight();
        }
        SetNormalRollingSpeed();
        m_Work->ApplyStadiumObjectForCurrentEnd(item, swooping);
        ++m_CorrectedRingCountDuringOneJump;
        const bool special = item.IsMatching(AqudvnItem::ItemType::SpecialRing);
        PlaySe(special ? SeAlias::Id::SE_AQUDVN_RING_GET_SP : SeAlias::Id::SE_AQUDVN_RING);
        if (special) {
            stadium.ShowSpecialRingEffect(at);
        } else {
            stadium.ShowRingEffect(at);
        }
        m_Work->uiOrganizer().layout()->spCombo()->Play(m_Work->ShownRingPointsForCurrentEnd());
    } else if (AqudvnWork::IsSpringGimmick(&item)) {
        const auto& spring = static_cast<AqudvnSpring&>(item);
        // This pair has the forward speed in x and the vertical in y, the reverse of
        // JumpingPosition, hence the swapped arguments to HitSpring.
        const Vec2 v = spring.GetReflectionVelocity();
        const bool dummy = item.IsMatching(AqudvnItem::ItemType::DummySpring);
        transform()->SetPosition(transform()->position());
        m_LastSpring = &item;
        HitSpring(v.y, v.x, spring.GetFreezeTime(), dummy);
        if (dummy) {
            stadium.ShowDummySpringEffect(at, item.transform()->rotation());
        } else {
            stadium.ShowSpringEffect(at, item.transform()->rotation());
        }
    } else if (AqudvnWork::IsSwitchGimmick(&item)) {
        stadium.SwitchRingsVisiblity();
        PlaySe(SeAlias::Id::SE_AQUDVN_CHANGE_RINGS);
        stadium.ShowSwitchEffect(at);
    }
    item.PlayHitPerformance();
}

// Throws the diver onto a new arc from Move or out of a swoop. It sets the velocities, while the
// new origin and clock come from StateMoveEnter, so it depends on the change into Move running
// that method even when Move is the present state.
void AqudvnPlayer::HitSpring(float velocityV, float velocityH, float freezeTime, bool isDummySpring) {
    m_State.ChangeState(State::Move);
    if (isDummySpring) {
        if (!IsPlayingAnimation(Name::DAMAGE_LOOP)) {
            PlayDamageAnimation(0.1f);
            PlayFacialDamage();
        }
        PauseTrail();
        PlayVoice(VoiceAlias::Id::DAMAGE03);
        PlaySe(SeAlias::Id::SE_AQUDVN_SPRING_FALSE);
    } else {
        if (!IsPlayingAnimation(Name::JUMP_LOOP)) {
            PlayJumpLoopAnimation(0.25f);
            PlayFacialFight();
        }
        PlayTrail();
        PlayVoice(VoiceAlias::Id::ACTION03);
        PlaySe(SeAlias::Id::SE_AQUDVN_SPRING_JUMP);
    }
    SetNormalRollingSpeed();
    m_FireInitialVelocityY = velocityV;
    m_FireInitialVelocityZ = velocityH;
    // Faces the way it is thrown, 0 degrees for +z and 180 for -z; with no forward speed the
    // heading is kept.
    if (velocityH != 0) transform()->SetRotation(Euler({0, velocityH > 0 ? 0.0f : 180.0f, 0}));
    // The freeze time goes into the extra jump cooldown, so a tap does nothing until it has run
    // out.
    m_MultiJumpCoolRemainTime = freezeTime;
}

void AqudvnPlayer::PlayTrail() {
    if (!trail()) return;
    // With the ratio held between 0 and 1, the two parts add up to 1 and the vector cannot be
    // zero, which normalize could not handle.
    const float across = std::clamp(game().TrailWidthRatio, 0.0f, 1.0f);
    trail()->SetForwardDirection(glm::normalize(Vec3(across, 0, 1 - across)));
    trail()->Play(Effect::EffectParameter::GetTrailName(characterId()), game().TrailDuration);
}

void AqudvnPlayer::PauseTrail() {
    if (trail()) trail()->Pause();
}

void AqudvnPlayer::StopTrail() {
    if (trail()) trail()->StopImmediate();
}

// The spin rises with the rings taken on this arc, up to NormalJumpRollingSpeedMaxCount: 3 rings
// of 4 give three quarters of the way from min to max. No rings, or a count below 1, gives the
// minimum and avoids dividing by zero.
void AqudvnPlayer::SetNormalRollingSpeed() {
    const AqudvnParameter::Character& c = GetCharacterParameter();
    const float f = m_CorrectedRingCountDuringOneJump >= 1 && c.NormalJumpRollingSpeedMaxCount >= 1
                        ? static_cast<float>(m_CorrectedRingCountDuringOneJump) /
                              static_cast<float>(c.NormalJumpRollingSpeedMaxCount)
                        : 0;
    m_NormalRollingSpeed =
        glm::mix(c.NormalJumpRollingSpeedMin, c.NormalJumpRollingSpeedMax, std::clamp(f, 0.0f, 1.0f));
}

void AqudvnPlayer::UpdateSpin() {
    const Ref<Animator> animator = m_Animator.animator();
    if (!animator) return;
    if (IsPlayingAnimation(Name::SP_LOOP)) {
        animator->SetSpeed(m_SpecialRollingSpeed);
    } else if (IsPlayingAnimation(Name::KAKAE_LOOP)) {
        // Counts turns with the speed the animator has been running at, so it has to come before
        // SetSpeed.
        if (state() == State::Move && !m_IsGoal)
            m_RollingCount +=
                GetCharacterParameter().NormalJumpRollingCountPerSec * animator->speed() * Fwk::TimeManager::delta();
        animator->SetSpeed(m_NormalRollingSpeed);
    } else {
        // Other animations run at normal speed; without this they would keep the rate of the last
        // spin.
        animator->SetSpeed(1);
    }
}

// Several places in the flight may call this, and the flag lets only the first send the event.
void AqudvnPlayer::ExecuteTutorial1121() {
    if (m_IsExecutingTutorial1121) return;
    m_IsExecutingTutorial1121 = true;
    SportsUtility::SendTutorialEvent(TUTORIAL_FLIGHT);
}

// Wetness.

void AqudvnPlayer::WetModel(float wetLevel) {
    // Making current and target equal also stops any drying in progress, until SetDryTimer lowers
    // the target.
    m_CurrentWetLevel = m_TargetWetLevel = wetLevel;
    for (const auto& [source, copy] : m_Materials) copy->SetFloat(SHADER_KEY_WET_LEVEL, wetLevel);
}

void AqudvnPlayer::SetDryTimer(float wetDuration, float dryDuration) {
    m_TargetWetLevel = 0;
    m_WetTimer.SetStartTime(wetDuration);
    // Both timers start together, so this one includes the wait: 3 seconds wet and 5 drying run
    // out at 3 and 8.
    m_DryTimer.SetStartTime(wetDuration + dryDuration);
}

// Does nothing until the wet time is over, or when the level is already within 0.0001 of the
// target, which saves writing to the materials.
void AqudvnPlayer::UpdateWet() {
    if (m_Materials.empty() || std::abs(m_CurrentWetLevel - m_TargetWetLevel) < 1e-4f || !m_WetTimer.IsTimeOut())
        return;
    const float dry = game().DryDuration;
    // Moves towards the target by the share of drying time left, starting from the level of the
    // frame before, so the steps compound. When time is up, or with no drying time, the target is
    // taken exactly.
    const float level = m_DryTimer.IsTimeOut() || dry <= 0
                            ? m_TargetWetLevel
                            : glm::mix(m_TargetWetLevel, m_CurrentWetLevel, m_DryTimer.GetDecTime() / dry);
    m_CurrentWetLevel = level;
    for (const auto& [source, copy] : m_Materials) copy->SetFloat(SHADER_KEY_WET_LEVEL, level);
}

}  // namespace App::Sports::Aqudvn
