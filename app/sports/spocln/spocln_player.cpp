/*
 * Runs the climber's life around its state machine: setup, messages, the frame update and release.
 * Setup puts the climber into the shared work's player list, finds its character row, and ends by
 * entering the warmup state. Messages then set status bits and change states, while each frame
 * reads the control, steps the state, and lets the stamina, camera, arrow and effects follow. The
 * frame ends by copying the results into plain fields for outside readers. The jump queries pick
 * plain or special values from the character row, so the states need not choose between them.
 */
#include "app/sports/spocln/spocln_player.h"

#include "app/sports/common/character_row.h"
#include "app/sports/common/effect/app_effect_organizer.h"
#include "app/sports/common/effect/effect_parameter.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/common/sports_utility.h"
#include "app/sports/spocln/spocln_arrow.h"
#include "app/sports/spocln/spocln_object.h"
#include "app/sports/spocln/spocln_position_parameter.h"
#include "app/sports/spocln/spocln_work.h"
#include "framework/effect/effect_component.h"
#include "framework/effect/trail.h"
#include "framework/input/input_organizer.h"

namespace App::Sports::Spocln {
namespace {

/// Seconds that loading waits for the aura before it goes on without it.
constexpr float LOAD_LIMIT = 10;

}  // namespace

REGISTER(SpoclnPlayer);

SpoclnPlayer::SpoclnPlayer() : m_Arrow(std::make_unique<SpoclnArrow>()) {}

SpoclnPlayer::~SpoclnPlayer() = default;

// The order matters: the work gives the parameter, the parameter gives the character row, and the
// jump and aim values below are read from that row. The state machine comes last, since entering
// warmup needs its states added first.
Task SpoclnPlayer::OnInitialize() {
    co_await PlayerBase::OnInitialize();
    m_Work = SpoclnWork::instance();
    // The slot is taken only if the list already has one for this index; with 4 slots, index 4 is
    // not entered. OnRelease makes the same test before it clears the slot.
    if (static_cast<size_t>(playerIndex()) < m_Work->player.size()) m_Work->player.at(playerIndex()) = this;
    m_Control = std::make_unique<SpoclnPlayerControl>(*this);
    m_Animator = {GetComponent<Animator>(), true};
    m_Parameter = m_Work->parameter;
    // Keeps the address of the row, not a copy, so GetCharacterParameter reads the parameter's own
    // data and depends on m_Parameter being held.
    m_Character = &CharacterRow(m_Parameter->player.character, characterId());
    m_StatusBit.Clear();
    co_await m_Arrow->Initialize(gameObject());
    co_await EffectInitialize();

    m_Reach = Tenths(SpoclnRules::JumpReachTenths(GetJump(false)));
    m_Cone = static_cast<float>(GetCharacterParameter().AbilityRotationAngle);
    m_CircleTurnSpeed = m_Parameter->player.HoldCircleRotationSpeedRate *
                        static_cast<float>(GetCharacterParameter().AbilityRotationSpeed);
    InitializeStamina();
    InitializeHoldInfoFirst();
    InitializeCollider();
    Fwk::InputOrganizer::instance().SetFlickEnable(true);
    if (IsUser()) {
        InitializeCrowd();
        if (const auto layout = m_Work->uiOrganizer().layout()) {
            using ButtonType = UI::Sports::Parts::UISportsSpecialButtonBase::ButtonType;
            layout->characterController()->SetActive(false);
            layout->characterController()->SetInteractable(ButtonType::SP, false);
            layout->spGauge()->SetActive(IsSpUnlocked());
            SetSpGaugeUI();
        }
    }
    // The streak shows only in the special leap.
    if (trail()) trail()->StopImmediate();
    ResetActionVoice();
    // Set until the Start message resets it, so the bit covers the whole warmup.
    m_StatusBit.Set(Status::EnemyHitDisable);
    if (const auto spine = GetNodeObject(NodeType::Spine)) m_SpineDefaultRotation = spine->transform()->localRotation();
    AddStates();
    m_State.ChangeState(State::Warmup);
}

// Attaches the aura to the spine, or to the climber itself if the model has no spine node. The
// aura is stopped once made, so that it does not show from the load onwards.
Task SpoclnPlayer::EffectInitialize() {
    const Ref<GameObject> spine = GetNodeObject(NodeType::Spine);
    const Fwk::GameObjectHandlePtr aura = AppEffectOrganizer::CreateEffectLoop(
        Effect::EffectParameter::GetAuraEffectId(characterId()), spine ? spine : gameObject());
    // An aura that is not made in time is left out: SP mode goes on without it.
    co_await aura->CreateWait(LOAD_LIMIT);
    if (aura->gameObject()) m_EffectAura = aura->gameObject()->GetComponent<Fwk::EffectComponent>();
    UpdateAuraEffect();
    if (m_EffectAura) m_EffectAura->StopImmediate();
    if (const auto layout = m_Work->uiOrganizer().layout()) {
        m_EffectSpParticles = layout->characterController()->GetComponentsInChildren<ParticleSystem>(Inactive::Include);
    }
}

void SpoclnPlayer::AddStates() {
    // Shared by the entries of the states: the step counter goes back to 0, so a state that works
    // in steps begins at its first. The mirror is set here too, and so is right before the end of
    // the frame.
    m_State.SetEnterAction(Bind(this, [this] {
        m_Phase = 0;
        m_CurrentState = m_State.nextState();
    }));
    ADD_STATES(m_State, (Warmup, Enter, Update), (StartHold, Enter), (RestartHold, Enter, Update, Exit),
               (PreHold, Enter, Update), (HoldLeftCircle, Enter, Update, Exit), (HoldRightCircle, Enter, Update, Exit),
               (HoldBoth, Enter, Update, Exit), (PreJump, Enter, Update), (Jump, Enter, Update, Exit),
               (JumpSpAction, Enter, Update, Exit), (ForceFall, Enter, Update, Exit), (Landing, Enter),
               (Goal, Enter, Update), (GoalAfter, Enter, Update), (Foul, Enter, Update, Exit), (Retire, Enter, Update));
}

void SpoclnPlayer::OnRelease() {
    ReleaseCrowd();
    StopSE(m_SpActionChargeSeHandle);
    StopSE(m_RotationSeHandle);
    StopSE(m_FallSeHandle);
    m_Arrow->Release();
    // The work may still be unset if release comes before setup has reached it.
    if (m_Work && static_cast<size_t>(playerIndex()) < m_Work->player.size()) m_Work->player.at(playerIndex()) = {};
}

void SpoclnPlayer::OnRecieveMessage(MessageData& data) {
    // The control gets the message first, before a change of state below can act on it.
    m_Control->RecieveMessage(data);
    switch (data.id) {
        case MessageId::Start:
            m_StatusBit.Set(Status::RaceStart);
            m_StatusBit.Set(Status::StaminaDecrease);
            m_StatusBit.Reset(Status::EnemyHitDisable);
            if (IsUser()) m_StartTargetNaviTimer.SetStartTime(m_Parameter->sequence.StartTargetNaviTimer);
            GhostRecordStart();
            m_State.ChangeState(State::PreHold);
            break;
        case SpoclnMessageId::WarmupSkip:
            // A skip that arrives after warmup is dropped, so it cannot pull a racing climber back
            // to the start hold.
            if (state() != State::Warmup) break;
            MessageSender::Broadcast(SpoclnMessageId::StartJumpEnd);
            m_State.ChangeState(State::StartHold);
            break;
        case SpoclnMessageId::Hold:
            if (const HoldData* hold = data.As<HoldData>()) CatchHold(hold->holdScript);
            break;
        case SpoclnMessageId::FoulFadeOutEnd: m_State.ChangeState(State::RestartHold); break;
        case SpoclnMessageId::HitFlitvane:
            // A hit is ignored during the automatic special action. Otherwise HitEnemy is set
            // before the fall begins, because IsEnableHold reads it to allow a catch during that
            // fall.
            if (m_StatusBit.Test(Status::AutoSpActionMode)) break;
            m_StatusBit.Set(Status::HitEnemy);
            // Notes whether a hold was held at the moment of the hit, read before the change of
            // state.
            if (m_HoldInfo.script) m_StatusBit.Set(Status::HitEnemyHold);
            m_State.ChangeState(State::ForceFall);
            break;
        default: break;
    }
}

void SpoclnPlayer::OnPlayerUpdate() {
    // Taken before the state moves the body, so it holds where this frame began.
    m_PositionOld = transform()->position();
    m_Control->Update();
    SendDueLessons();
    m_State.Update();
    UpdateParameter();
    CheckFoul();
    UpdateAnimationSpeed();
    UpdateStamina();
    UpdateCameraTargetPosition();
    UpdateArrow();
    UpdateAuraEffect();
    UpdateCatchEffect();
    UpdateSpActionGauge();
    UpdateStartTargetNavi();
    UpdateCrowd();
    UpdateRankValue();
    // Stepped after the state and the checks, so a timer started above already loses this frame's
    // time.
    for (Timer* timer :
         {&m_CheckTimer, &m_JumpAccTimer, &m_NoJumpTimer, &m_StartTargetNaviTimer, &m_CameraTargetChangeTimer}) {
        timer->Update();
    }
    const Vec3 position = transform()->position();
    // The fourth value is a flag beside the position: 1 marks a frame as not to be interpolated, 0
    // an ordinary one.
    SetGhostInputData({position.x, position.y, position.z, m_StatusBit.Test(Status::GhostNoInterpolate) ? 1.0f : 0.0f});
    DebugColliderDisp();

    // Copied after all the updates, so that a reader outside sees one finished frame. An object
    // type of -1 means that no hold is held.
    m_CurrentState = state();
    m_HoldAngle = m_HoldInfo.angle;
    m_HoldPointY = m_HoldInfo.position.y;
    m_HoldPointZ = m_HoldInfo.position.z;
    m_AimFoot = {m_Parameter->player.ArrowPositionX, m_HoldPointY, m_HoldPointZ};
    m_HoldObjectType = m_HoldInfo.script ? ToInt(m_HoldInfo.script->objectType()) : -1;
    m_StatusBits = static_cast<int64_t>(m_StatusBit.bits());
    // Rebuilt each frame. Objects that are not holds and inactive holds are left out, so an index
    // here need not match one in objectList.
    m_WallHolds.clear();
    if (m_Work->positionParameter) {
        for (const Ref<SpoclnObjectBase>& object : m_Work->positionParameter->objectList) {
            const Ref<SpoclnHold> hold = object.As<SpoclnHold>();
            if (!hold || !hold->gameObject()->activeInHierarchy()) continue;
            const Vec3 point = hold->holdPosition();
            m_WallHolds.emplace_back(point.y, point.z, static_cast<float>(ToInt(hold->objectType())),
                                     hold->opacityRate());
        }
    }
}

// Gives an empty text until setup has found the work.
std::string SpoclnPlayer::GetTimerString() const {
    return m_Work ? m_Work->raceOrganizer().GetTimerString(playerIndex()) : std::string();
}

bool SpoclnPlayer::IsSpUnlocked() const {
    return IsUnlockSpAction(SportsAlias::Id::Spocln);
}

// A catch needs stamina left and a leap, or a fall caused by a hit. A climber falling for another
// reason, or with stamina at 0, cannot catch.
bool SpoclnPlayer::IsEnableHold() const {
    if (IsNoStamina()) return false;
    return IsJumpState() || (state() == State::ForceFall && m_StatusBit.Test(Status::HitEnemy));
}

// A recovery hold counts only while its touch count is 0, so one already touched gives nothing
// more.
bool SpoclnPlayer::IsRecoverHold(const SpoclnHold& hold) const {
    return hold.objectType() == ObjectType::Recovery && hold.touchCount() == 0;
}

bool SpoclnPlayer::IsPullInputEnable() const {
    return m_Control->inputStatusBit().Test(SpoclnInput::Touch) &&
           m_Control->pullMagnitude() >= m_Parameter->player.PullInputDistance;
}

// Asking for the state already running does nothing, so a caller may ask every frame without
// starting it again.
void SpoclnPlayer::ChangeStateWithCheckState(State next) {
    if (state() != next) m_State.ChangeState(next);
}

// Both branches fill the same five values in the same order: velocity, push, push time, resistance
// and gravity.
SpoclnRules::Jump SpoclnPlayer::GetJump(bool special) const {
    const SpoclnParameter::Character& c = GetCharacterParameter();
    if (special) {
        return {c.AbilityJumpVelocitySpAction, c.AbilityJumpAccSpAction, c.AbilityJumpAccTimerSpAction,
                c.AbilityJumpResistanceSpAction, c.AbilityJumpGravitySpAction};
    }
    return {c.AbilityJumpVelocity, c.AbilityJumpAcc, c.AbilityJumpAccTimer, c.AbilityJumpResistance,
            c.AbilityJumpGravity};
}

// SpActionAttack chooses the set, so the bit must be right before a leap reads its speed or its
// push time.
float SpoclnPlayer::GetJumpVelocity() const {
    return GetJump(m_StatusBit.Test(Status::SpActionAttack)).velocity;
}

float SpoclnPlayer::GetJumpAccTimer() const {
    return GetJump(m_StatusBit.Test(Status::SpActionAttack)).pushTime;
}

// Only the user's climber broadcasts, so other climbers do not drive the listeners.
void SpoclnPlayer::TellPhase(int messageId) const {
    if (IsUser()) MessageSender::Broadcast(messageId);
}

}  // namespace App::Sports::Spocln
