// How the climber hangs, settles, swings, aims, leaps, falls and fouls, and the point its cameras follow.

#include "app/data/character_constants.h"
#include "app/sports/spocln/spocln_arrow.h"
#include "app/sports/spocln/spocln_camera.h"
#include "app/sports/spocln/spocln_debug_menu.h"
#include "app/sports/spocln/spocln_object.h"
#include "app/sports/spocln/spocln_player.h"
#include "app/sports/spocln/spocln_position_parameter.h"
#include "app/sports/spocln/spocln_work.h"
#include "debug/kit/primitive_render_organizer.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "framework/camera/world_root.h"
#include "framework/core/time_manager.h"
#include "framework/effect/effect_component.h"
#include "framework/effect/trail.h"
#include "framework/input/input_organizer.h"

namespace App::Sports::Spocln {
namespace {

using Name = AnimationStateName;
using Se = SeAlias::Id;
namespace Rules = SpoclnRules;

// How long the camera target takes to pass between body and hold, after a catch and after a
// release alike.
constexpr float TARGET_BLEND_SECONDS = 0.3f;
constexpr float FALL_TURN_SECONDS = 0.5f;
constexpr float FADE = 0.25f;
constexpr float CANDIDATE_SLACK = 0.05f;
/// The jump phases apart from the flight's own.
constexpr int PHASE_START_MOVE = -1;
// Kept clear of the 0 to 2 that UpdateJump casts to FlightPhase, as the -1 above is.
constexpr int PHASE_SIDE_DRIFT = 100;
/// How far along the pull the screen point lies whose place on the wall gives the pull's direction there, in pixels.
constexpr float AIM_PROBE_PIXELS = 100;

float Delta() {
    return Fwk::TimeManager::delta();
}

}  // namespace

// The offset grows with the climber's scale: 1 gives 0.12 and 1.5 gives 0.18. The camera's highest
// point starts again from 0 along with the target.
void SpoclnPlayer::InitializeHoldInfoFirst() {
    m_HoldInfo = {};
    m_HoldInfo.offsetHeight = m_Parameter->player.PlayerScale * 1.2f * 0.1f;
    m_CameraTargetPosition = m_CameraTargetPositionGoal = Vec3(0);
    m_CameraTargetPositionMaxY = m_CameraTargetPositionMaxYLast = 0;
}

// Hangs the capsule on the root bone, or on the climber's own object when there is no such bone.
// The rigid body is kinematic and without gravity because the methods here write the transform
// themselves.
void SpoclnPlayer::InitializeCollider() {
    const Ref<GameObject> boneRoot = GetNodeObject(NodeType::BoneRoot);
    m_CapsuleCollider = (boneRoot ? boneRoot : gameObject())->AddComponent<CapsuleCollider>();
    m_CapsuleCollider->SetDirection(CapsuleCollider::Direction::X);
    m_CapsuleCollider->SetIsTrigger(true);
    m_Rigidbody = gameObject()->GetOrAddComponent<Rigidbody>();
    m_Rigidbody->SetUseGravity(false);
    m_Rigidbody->SetIsKinematic(true);
    // Comes last because it sizes and centres the capsule, which it skips while m_CapsuleCollider
    // is empty.
    UpdateParameter();
}

// Reads the hold's point afresh, but only in the warm-up; otherwise the stored position stands.
// The stored point is the hold's own point shifted by PositionX along x, so the two must not be
// mixed up.
void SpoclnPlayer::UpdateHoldPoint() {
    if (!m_StatusBit.Test(Status::HoldWarmup) || !m_HoldInfo.script) return;
    m_HoldInfo.position = m_HoldInfo.script->holdPosition() - Vec3(m_Parameter->player.PositionX, 0, 0);
}

void SpoclnPlayer::StartHold() {
    if (m_HoldInfo.script) {
        m_HoldInfo.position = m_HoldInfo.script->holdPosition() - Vec3(m_Parameter->player.PositionX, 0, 0);
    }
    Vec3 position = GetStartCharacterRootPosition(m_HoldInfo.position);
    // Outside the warm-up the height does not follow the hold: m_DefaultStartY replaces it.
    if (!m_StatusBit.Test(Status::HoldWarmup)) position.y = m_DefaultStartY;
    transform()->SetPosition(position);
    SetLean(0);
}

// Puts the root straight below the stored point and leaves the lean alone. The distance is the
// radius of PlaceOnCircle, so an angle of 90 there gives this same position.
void SpoclnPlayer::PlaceHanging() {
    const float hang = m_HoldInfo.offsetHeight - m_Parameter->player.PosCenterOffset;
    transform()->SetPosition(m_HoldInfo.position - Vec3(0, hang, 0));
}

// Places the body on a circle around the held point. At 90 degrees it hangs straight below with a
// lean of 0; at 0 degrees it is level with the point, one radius towards lower z, with a lean of
// 90.
void SpoclnPlayer::PlaceOnCircle() {
    const float radius = m_HoldInfo.offsetHeight - m_Parameter->player.PosCenterOffset;
    const float angle = glm::radians(m_HoldInfo.angle);
    transform()->SetPosition(m_HoldInfo.position - Vec3(0, radius * std::sin(angle), radius * std::cos(angle)));
    SetLean(90 - m_HoldInfo.angle);
}

// Sets up the blend from where the climber is to the pose for the held point; UpdateSettle then
// plays it over HoldResponseTime.
void SpoclnPlayer::InitializeHoldInfo() {
    m_StatusBit.Reset(Status::AdjustJump);
    UpdateHoldPoint();
    // With HoldFirst set, the angle left from before is kept and blended to 0. Otherwise both ends
    // are 0 and the body does not turn.
    if (!m_StatusBit.Test(Status::HoldFirst)) m_HoldInfo.angle = 0;
    m_HoldInfo.directionRight = true;
    m_HoldInfo.startPosition = transform()->position();
    m_HoldInfo.targetPosition = GetStartCharacterRootPosition(m_HoldInfo.position);
    m_HoldInfo.startAngle = m_HoldInfo.angle;
    m_HoldInfo.targetAngle = 0;
    // Outside the warm-up the body and both ends of the blend share one height, so settling cannot
    // move the climber up or down.
    if (!m_StatusBit.Test(Status::HoldWarmup)) {
        Vec3 position = transform()->position();
        position.y = m_DefaultStartY;
        transform()->SetPosition(position);
        m_HoldInfo.startPosition.y = m_HoldInfo.targetPosition.y = m_DefaultStartY;
    }
    m_HoldInfo.timer.SetStartTime(m_Parameter->player.HoldResponseTime);
    // Takes the first step at once, so that the lean fits the new angle in this frame already.
    UpdateSettle();
    m_CameraTargetChangeTimer.SetStartTime(TARGET_BLEND_SECONDS);
}

// Reads the rate before advancing the timer, so the step made on entry shows the start of the
// blend.
void SpoclnPlayer::UpdateSettle() {
    const float f = m_HoldInfo.timer.GetAddTimeRate();
    transform()->SetPosition(Lerp(m_HoldInfo.startPosition, m_HoldInfo.targetPosition, f));
    m_HoldInfo.angle = Lerp(m_HoldInfo.startAngle, m_HoldInfo.targetAngle, f);
    SetLean(m_HoldInfo.angle);
    m_HoldInfo.timer.Update();
}

// Changes only the angle; PlaceOnCircle turns it into a position. With a rate of 1.5 and an
// ability of 120, a frame of 1/30 second turns 6 degrees. The angle is not wrapped at 360.
void SpoclnPlayer::RotateCircle(bool left) {
    const float speed = m_Parameter->player.HoldCircleRotationSpeedRate *
                        static_cast<float>(GetCharacterParameter().AbilityRotationSpeed) * Delta();
    m_HoldInfo.angle += left ? -speed : speed;
}

// Aims while the finger pulls and leaps when it lets go. The angle and both reaches are refreshed
// before the Jump bit is tested, so the leap uses the aim of the release frame. UpdateArrow reads
// the reaches, and the search for the special target reads the special one.
void SpoclnPlayer::CheckJumpInput() {
    if (!m_StatusBit.Test(Status::ArrowPullModeStart) || !IsPullInputEnable()) return;
    m_HoldInfo.angle = PullAngleOnWall(m_Control->touchDownPosition() - m_Control->touchPosition());
    m_ArrowDistance = Rules::JumpReachTenths(GetJump(false));
    m_ArrowDistanceSp = Rules::JumpReachTenths(GetJump(true));
    if (!m_Control->inputStatusBit().Test(SpoclnInput::Jump)) return;
    m_State.ChangeState(m_StatusBit.Test(Status::AutoSpActionMode) ? State::JumpSpAction : State::Jump);
}

// Finds the angle on the wall that matches a pull on the screen. The foot is projected to the
// screen, a point further along the pull is cast back onto the plane of the foot's x, and the
// direction between the two is handed to AimAngle. If there is no camera, or the ray gives no
// point on the plane, the screen pull is used as it is.
float SpoclnPlayer::PullAngleOnWall(Vec2 pull) const {
    const float cone = static_cast<float>(GetCharacterParameter().AbilityRotationAngle);
    const Ref<Fwk::MainCamera> main = Fwk::WorldRoot::instance().mainCamera();
    const Ref<Camera> camera = main ? main->camera() : Ref<Camera>();
    const Vec3 foot{m_Parameter->player.ArrowPositionX, m_HoldInfo.position.y, m_HoldInfo.position.z};
    const Vec3 seen = camera ? camera->WorldToScreenPoint(foot) : Vec3(0);
    // A depth of 0 or less puts the foot level with the camera or behind it, where its screen
    // point is no use for aiming.
    if (!camera || seen.z <= 0) return Rules::AimAngle(pull, cone);
    // The pull's length drops out here: a foot seen at (300, 500) with a pull of (0, 40) probes
    // (300, 600), and so does a pull of (0, 80).
    const std::optional<Vec3> along =
        Rules::OnPlaneX(camera->ScreenPointToRay(Vec2(seen) + Normalized(pull) * AIM_PROBE_PIXELS), foot.x);
    return Rules::AimAngle(along ? Rules::WallPull(foot, *along) : pull, cone);
}

// There is no aiming on a circle: the release alone starts the leap, at the angle the rotation has
// reached. ControlUserUpdate sets this bit together with Jump.
void SpoclnPlayer::CheckJumpInputCircle() {
    if (!m_Control->inputStatusBit().Test(SpoclnInput::JumpSpAction)) return;
    m_State.ChangeState(m_StatusBit.Test(Status::AutoSpActionMode) ? State::JumpSpAction : State::Jump);
}

// Moves the hold to scriptOld, which CatchHold and the camera blend still read. Without a hold
// nothing happens, so a second call neither loses scriptOld nor restarts the camera blend.
void SpoclnPlayer::ReleaseHold() {
    if (!m_HoldInfo.script) return;
    m_CameraTargetChangeTimer.SetStartTime(TARGET_BLEND_SECONDS);
    m_HoldInfo.script->HoldEnd();
    m_HoldInfo.scriptOld = m_HoldInfo.script;
    m_HoldInfo.script = {};
}

// Needs the state machine to have changed already, since oldState tells what the leap starts from.
// From a circle the push begins in this very call; from other states a short move to the held
// point comes first.
void SpoclnPlayer::StartJump(bool special) {
    const bool fromCircle = m_State.oldState() == State::HoldLeftCircle || m_State.oldState() == State::HoldRightCircle;
    // Clears the hold but not m_HoldInfo.position or angle, which the lines below and the start
    // move still need.
    ReleaseHold();
    m_JumpDirection = Rules::WallDirection(m_HoldInfo.angle);
    m_NoJumpTimer.SetStartTime(m_Parameter->player.NoJumpTimer);
    m_JumpAccTimer.SetStartTime(GetJumpAccTimer());
    m_JumpVelocity = GetJumpVelocity();
    m_LastJumpAngle = m_HoldInfo.angle;
    if (special) {
        PlaySE(Se::SE_SPOCLN_SP_CHARGE);
        PlayVoice(VoiceAlias::Id::SPACTION2);
    } else {
        PlaySE(Se::SE_SPOCLN_JUMP);
        PlayActionVoice();
    }
    // While this is set, CatchHold turns holds away, so nothing can be caught during the start
    // move.
    m_StatusBit.Set(Status::JumpStartNoHold);
    m_CheckTimer.SetStartTime(m_Parameter->player.JumpStartInterpolateTime);
    m_StartJumpPosition = transform()->position();
    if (fromCircle) {
        m_Phase = ToInt(Rules::FlightPhase::Push);
        m_StatusBit.Reset(Status::JumpStartNoHold);
        UpdateJump(special);
    } else {
        m_Phase = PHASE_START_MOVE;
    }
}

// Moves a leap on by one frame. m_Phase picks the branch: the start move, the drift after a side
// foul, or the flight phases that StepFlight works through. The velocity stored at the end is what
// UpdateForceFall carries on from.
void SpoclnPlayer::UpdateJump(bool special) {
    const float dt = Delta();
    const Rules::Jump jump = GetJump(special);
    float lean = Rules::BodyLean(m_JumpDirection);
    // A side foul takes over from whatever phase was running, the start move included.
    if (m_StatusBit.Test(Status::LeftSideFoul) || m_StatusBit.Test(Status::RightSideFoul)) m_Phase = PHASE_SIDE_DRIFT;
    Vec3 position = transform()->position();
    if (m_Phase == PHASE_START_MOVE) {
        // Brings the body onto the held point, so the flight starts there wherever the climber
        // hung. The frame that ends this move returns as well; the flight's first step comes with
        // the next call.
        transform()->SetPosition(Lerp(m_StartJumpPosition, m_HoldInfo.position, m_CheckTimer.GetAddTimeRate()));
        SetLean(lean);
        m_HoldInfo.angle = lean;
        if (!m_CheckTimer.IsTimeOut()) return;
        m_StatusBit.Reset(Status::JumpStartNoHold);
        m_Phase = ToInt(Rules::FlightPhase::Push);
        m_CurrentVelocity = m_JumpDirection * m_JumpVelocity;
        return;
    }
    if (m_Phase == PHASE_SIDE_DRIFT) {
        m_JumpVelocity = dt;
        // Drifts back towards the lane's middle at one unit per second, without changing the
        // height. With no stadium the middle is taken as z 0.
        const Ref<SpoclnStadiumRoot> stadium = SpoclnStadiumRoot::Find();
        const float laneZ = stadium ? stadium->laneZ() : 0.0f;
        position.z += position.z > laneZ ? dt : -dt;
    } else {
        auto phase = static_cast<Rules::FlightPhase>(std::clamp(m_Phase, 0, 2));
        if (phase == Rules::FlightPhase::Fall) {
            // An ordinary leap turns upright as it falls, while a special one keeps its apex lean.
            // With an apex lean of 40 and a rate of 0.5, the lean is 20.
            lean = special ? m_ApexLean : m_ApexLean * m_CheckTimer.GetDecTimeRate();
        }
        const Rules::FlightStep step =
            Rules::StepFlight(phase, m_JumpVelocity, m_JumpAccTimer.IsTimeOut(), jump, lean, dt);
        position.y += step.dy;
        position.z += step.dz;
        m_Phase = ToInt(phase);
        if (step.apex) {
            // Has to be kept: m_JumpDirection points straight up from here on, so BodyLean can no
            // longer give the lean of the leap.
            m_ApexLean = lean;
            m_JumpDirection = VEC3_UP;
            if (special) {
                if (trail()) trail()->Pause();
            } else {
                // The handle stays set until StopFallSe clears it, which keeps the sound from
                // being started twice in one fall.
                if (!m_StatusBit.Test(Status::Foul) && !m_StatusBit.Test(Status::Retire) && !m_FallSeHandle) {
                    m_FallSeHandle = PlaySE(Se::SE_SPOCLN_FALL);
                }
                m_Animator.LinkState(Name::STAMINA_FALL, FADE);
                m_CheckTimer.SetStartTime(FALL_TURN_SECONDS);
            }
        }
    }
    SetLean(lean);
    m_HoldInfo.angle = lean;
    // Reads the transform, which has not moved yet, so the ground is taken at the z from before
    // this step.
    const float ground = GroundHeight();
    if (position.y <= ground) {
        position.y = ground;
        SetLean(0);
        transform()->SetPosition(position);
        m_State.ChangeState(State::Landing);
    } else {
        transform()->SetPosition(position);
    }
    m_CurrentVelocity = m_JumpDirection * m_JumpVelocity;
}

// Decides what touching a hold does, and the order of the tests matters. The goal comes before the
// stamina and no-jump tests, so neither of them can turn it away.
void SpoclnPlayer::CatchHold(Ref<SpoclnHold> hold) {
    if (!hold || !IsEnableHold()) return;
    if (m_StatusBit.Test(Status::JumpStartNoHold)) return;
    // With HitEnemyHold set, the hold last let go of cannot be caught again, though others can.
    if (hold == m_HoldInfo.scriptOld && m_StatusBit.Test(Status::HitEnemyHold)) return;
    if (hold->objectType() == ObjectType::Goal) {
        m_HoldInfo.script = hold;
        hold->HoldStart();
        m_State.ChangeState(State::Goal);
        return;
    }
    // A special leap on its way up passes by all holds but its target, taking just the recovery
    // they offer. If no target was found, it passes by every hold until its speed is down to 0.
    // This comes before the stamina test, so recovery in passing also reaches an exhausted
    // climber.
    if (m_StatusBit.Test(Status::SpActionAttack) && hold->gameObject() != m_SpecialAttackTargetHold &&
        m_JumpVelocity > 0) {
        if (IsRecoverHold(*hold)) StaminaRecoverByHoldRecovery(*hold);
        return;
    }
    if (IsNoStamina() || !m_NoJumpTimer.IsTimeOut()) return;
    m_HoldInfo.script = hold;
    hold->HoldStart();
    if (IsRecoverHold(*hold)) {
        StaminaRecoverByHoldRecovery(*hold);
    } else {
        PlayCatchSuccessEffect(*hold);
    }
    m_State.ChangeState(State::PreHold);
}

// Drops the climber straight down, starting from the vertical part of the velocity the leap left
// behind. It uses the ordinary leap's gravity, even after a special one. The ground limits the
// position but not the velocity, which goes on growing.
void SpoclnPlayer::UpdateForceFall() {
    const float dt = Delta();
    const float gravity = GetJump(false).gravity;
    m_CurrentVelocity.y -= gravity * dt;
    Vec3 position = transform()->position();
    position.y = std::max(GroundHeight(), position.y + m_CurrentVelocity.y * dt - 0.5f * gravity * dt * dt);
    transform()->SetPosition(position);
    SetLean(0);
}

// The height depends on the distance from the lane's middle, so it has to be asked for again
// whenever z changes.
float SpoclnPlayer::GroundHeight() const {
    const Ref<SpoclnStadiumRoot> stadium = SpoclnStadiumRoot::Find();
    const float laneZ = stadium ? stadium->laneZ() : 0.0f;
    return Rules::GroundHeight(transform()->position().z - laneZ);
}

// Ends the attempt when the climber leaves the lane, comes down on the ground or drops too far
// below the camera target. Without stamina that is Retire, otherwise Foul. Either bit stops later
// calls at the first test. Climbers other than the user's get the bits and sounds, but no message
// or state change from here.
void SpoclnPlayer::CheckFoul() {
    // A climber that has reached the goal, or hangs waiting to restart, cannot foul.
    if (!m_StatusBit.Test(Status::RaceStart) || m_StatusBit.Test(Status::Foul) || m_StatusBit.Test(Status::Retire) ||
        m_StatusBit.Test(Status::Goal) || state() == State::RestartHold) {
        return;
    }
    const SpoclnParameter::Player& tuning = m_Parameter->player;
    const Ref<SpoclnStadiumRoot> stadium = SpoclnStadiumRoot::Find();
    const float laneZ = stadium ? stadium->laneZ() : 0.0f;
    const float halfWidth = Tenths(tuning.FoulSideDistance);
    const Vec3 position = transform()->position();
    // The edges count as outside: with the lane at z 4 and a half width of 1.5, the left foul
    // starts at 5.5 and the right one at 2.5.
    if (position.z >= laneZ + halfWidth) m_StatusBit.Set(Status::LeftSideFoul);
    if (position.z <= laneZ - halfWidth) m_StatusBit.Set(Status::RightSideFoul);
    const bool side = m_StatusBit.Test(Status::LeftSideFoul) || m_StatusBit.Test(Status::RightSideFoul);
    // Standing on the start block before the first leap is not a fall; coming down onto it is.
    const bool grounded = position.y <= GroundHeight() && position.y < m_PositionOld.y;
    // Measured from the camera target and not from the last hold: with the target at 12 and an
    // offset of 3 units, a height of 9 or less is a fall.
    const bool fellOut = position.y <= m_CameraTargetPosition.y - Tenths(tuning.RetireOffsetY) || grounded;
    if (!side && !fellOut) return;
    // Landing takes precedence over a side foul. A drop below the camera's range that is neither
    // plays no sound here.
    if (grounded) {
        PlayVoice(VoiceAlias::Id::MISS02);
        PlaySE(Se::SE_SPOCLN_BODY_FALL);
    } else if (side) {
        PlayVoice(VoiceAlias::Id::MISS01);
    }
    const bool retire = IsNoStamina();
    m_StatusBit.Set(retire ? Status::Retire : Status::Foul);
    if (!IsUser()) return;
    MessageSender::Broadcast(retire ? MessageId::Retire : MessageId::Foul);
    m_State.ChangeState(retire ? State::Retire : State::Foul);
}

// Applies the tuning to whatever exists at the time, so it can run before the effects or the
// capsule are there. The flick settings go to the shared input object and not to this climber
// alone.
void SpoclnPlayer::UpdateParameter() {
    const SpoclnParameter::Player& tuning = m_Parameter->player;
    transform()->SetLocalScale(Vec3(tuning.PlayerScale));
    for (const Ref<Fwk::EffectComponent>& effect : {m_EffectAura, m_EffectSweat}) {
        if (effect) effect->SetScale(Vec3(tuning.PlayerScale));
    }
    if (m_CapsuleCollider) {
        m_CapsuleCollider->SetRadius(Tenths(tuning.ColliderRadius));
        m_CapsuleCollider->SetHeight(Tenths(tuning.ColliderHeight));
        // The centre is set in the space of the object that carries the capsule, hence the
        // conversion from the world point.
        m_CapsuleCollider->SetCenter(m_CapsuleCollider->transform()->InverseTransformPoint(GetColliderWorldPosition()));
    }
    Fwk::InputOrganizer& input = Fwk::InputOrganizer::instance();
    input.SetFlickDistance(tuning.FlickDistance, 0);
    input.SetFlickTime(tuning.FlickTime, 0);
}

// Starts at the root bone and goes along the leap's direction, so the capsule reaches ahead of the
// body. The x comes from the climber itself, so the animation cannot carry the point out of its
// plane.
Vec3 SpoclnPlayer::GetColliderWorldPosition() const {
    const Ref<GameObject> boneRoot = GetNodeObject(NodeType::BoneRoot);
    const Vec3 root = (boneRoot ? boneRoot->transform() : transform())->position();
    const Vec3 p = root + Normalized(m_JumpDirection) * Tenths(GetCharacterParameter().ColliderHeightFromBoneRoot);
    return {transform()->position().x, p.y, p.z};
}

// Starts from 1 each time, so a jump's speed does not linger on the animation that follows.
void SpoclnPlayer::UpdateAnimationSpeed() {
    const SpoclnParameter::Player& tuning = m_Parameter->player;
    float speed = 1;
    if (m_Animator.IsCurrentState(Name::SPACTION_JUMP)) {
        speed = GetCharacterParameter().SpActionAnimationSpeed;
    } else if (m_Animator.IsCurrentState(Name::BLEND_JUMP_END)) {
        speed = tuning.BlendJumpEndAnimationSpeed;
    } else if (m_Animator.IsCurrentState(Name::BLEND_JUMP_LOOP)) {
        speed = m_JumpLoopAnimationSpeed;
    } else if (m_Animator.IsCurrentState(Name::BLEND_JUMP_START)) {
        speed = tuning.BlendJumpStartAnimationSpeed;
    }
    m_Animator.ChangeSpeed(speed);
}

// Maps a direction to a blend with straight up at 0: at mul 1, 45 degrees gives -0.5 and 135 gives
// 0.5. At mul 2, 45 degrees already reaches the limit of -1.
float SpoclnPlayer::GetBlendRateFromDegree(float degree, float mul) const {
    return std::clamp((degree - 90) / 90 * mul, -1.0f, 1.0f);
}

// Faces a hold picked by GetNearRangeHold, or straight up when there is none. That method returns
// nothing unless a hold is held, which is why the held script can be used below without a test.
// Angles run from 0 towards +z to 90 straight up.
void SpoclnPlayer::CheckSearchAnimation(bool forced) {
    if (!forced && m_StatusBit.Test(Status::AutoSpActionMode)) return;
    float degree = 90;
    if (const Ref<SpoclnHold> candidate = GetNearRangeHold()) {
        const Vec3 offset = candidate->holdPosition() - m_HoldInfo.script->holdPosition();
        degree = glm::degrees(std::atan2(offset.y, offset.z));
    }
    m_Animator.ChangeFloat("Direction", GetBlendRateFromDegree(degree, 1));
    m_Animator.LinkState(Name::BLEND_SEARCH_START, m_Parameter->player.HoldAnimationInterpolateRate);
}

// Gathers the holds above the held one that pass the reach test and picks one at random, so
// repeated calls from the same hold may differ.
Ref<SpoclnHold> SpoclnPlayer::GetNearRangeHold() const {
    if (!m_HoldInfo.script || !m_Work->positionParameter) return {};
    const int objectLayer = Layers::Index("Object");
    const float pushTime = GetCharacterParameter().AbilityJumpAccTimer;
    const float reach = pushTime * m_JumpVelocity +
                        0.5f * GetCharacterParameter().AbilityJumpVelocity * pushTime * pushTime + CANDIDATE_SLACK;
    std::vector<Ref<SpoclnHold>> candidates;
    for (const Ref<SpoclnObjectBase>& object : m_Work->positionParameter->objectList) {
        const Ref<SpoclnHold> hold = object.As<SpoclnHold>();
        if (!hold || hold == m_HoldInfo.script || hold->gameObject()->layer() != objectLayer) continue;
        const Vec3 offset = hold->holdPosition() - m_HoldInfo.script->holdPosition();
        if (offset.y > 0 && offset.z * offset.z + offset.y * offset.y < reach) candidates.push_back(hold);
    }
    if (candidates.empty()) return {};
    // Relies on Range leaving out its upper bound, since at throws for an index equal to the size.
    return candidates.at(static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size()))));
}

// Writes the whole rotation, so any other turn given to the root is lost at the next call.
void SpoclnPlayer::SetLean(float lean) {
    transform()->SetRotation(Euler(0, 90, lean));
}

// Draws the aim from the held point to where the reach ends. Both ends get the same x, so the
// arrow lies in one plane, the one PullAngleOnWall aims in.
void SpoclnPlayer::UpdateArrow() {
    if (!m_Arrow->IsPlay()) return;
    const bool special = m_StatusBit.Test(Status::AutoSpActionMode);
    // If the special mode ends during the aim, the arrow changes back to the ordinary one.
    if (m_Arrow->IsSpAction() && !special) m_Arrow->Play(false);
    const SpoclnParameter::Player& tuning = m_Parameter->player;
    const float reach = special ? m_ArrowDistanceSp : m_ArrowDistance;
    const Vec3 point = m_HoldInfo.position;
    const Vec3 tip = point + Rules::WallDirection(m_HoldInfo.angle) * Tenths(reach);
    m_Arrow->SetPosition({tuning.ArrowPositionX, tip.y, tip.z}, {tuning.ArrowPositionX, point.y, point.z});
    m_Arrow->SetWidth(Tenths(special ? tuning.ArrowWidthSpAction : tuning.ArrowWidth));
}

// Works out the point the cameras follow. After a catch it moves from the body to the hold, and
// after a release from the hold just left to the body. With r at 0.25 after a catch, a reference
// at 10 and a body at 8 give 8.5.
void SpoclnPlayer::UpdateCameraTargetPosition() {
    const SpoclnParameter::Player& tuning = m_Parameter->player;
    // 0 before the timer has ever run.
    const float r = m_CameraTargetChangeTimer.GetAddTimeRate();
    const Vec3 body = transform()->position();
    const bool holding = static_cast<bool>(m_HoldInfo.script);
    Vec3 reference = m_HoldInfo.position;
    if (holding) {
        reference = m_HoldInfo.script->transform()->position() - Vec3(0, m_HoldInfo.offsetHeight, 0);
    } else if (m_HoldInfo.scriptOld) {
        reference = m_HoldInfo.scriptOld->transform()->position() - Vec3(0, m_HoldInfo.offsetHeight, 0);
    }
    const Vec3 blend = holding ? reference * r + body * (1 - r) : reference * (1 - r) + body * r;
    const Ref<SpoclnStadiumRoot> stadium = SpoclnStadiumRoot::Find();
    const float laneZ = stadium ? stadium->laneZ() : 0.0f;
    // The goal keeps the plain blend, while the target set at the end takes its height from
    // CameraTargetHeight.
    m_CameraTargetPositionGoal = {blend.x, blend.y, laneZ};
    const WallType wall = m_Work->positionParameter ? m_Work->positionParameter->wallType : WallType::H025;
    const float y = Rules::CameraTargetHeight(blend.y, m_CameraTargetPositionMaxY, Tenths(tuning.FallCameraChaseY),
                                              Tenths(tuning.CameraYMin), m_Parameter->GetCameraStopDistance(wall));
    // In the air the highest point can only rise, so a fall does not drag it down. Holding on
    // leads it to the hold's height, lower or higher.
    if (!holding) {
        m_CameraTargetPositionMaxY = std::max(m_CameraTargetPositionMaxY, y);
    } else if (m_CameraTargetChangeTimer.IsTimeOut()) {
        m_CameraTargetPositionMaxY = reference.y;
    } else {
        // Blends from the last frame's value and so closes in faster than r alone: from 10 towards
        // 6, an r of 0.5 gives 8, and 0.75 in the next frame gives 6.5.
        m_CameraTargetPositionMaxY = r * reference.y + (1 - r) * m_CameraTargetPositionMaxYLast;
    }
    m_CameraTargetPositionMaxYLast = m_CameraTargetPositionMaxY;
    m_CameraTargetPosition = {blend.x, y, laneZ};
}

// Switches among the race cameras by height and special mode. It does nothing while some other
// camera is showing, so it cannot cut that one short.
void SpoclnPlayer::ChangeRaceCamera() {
    const Ref<SpoclnCameraOrganizer> cameras = m_Work->cameraOrganizer();
    if (!cameras) return;
    using Type = SpoclnCameraType;
    if (!cameras->IsCurrentSubCamera(Type::Race0) && !cameras->IsCurrentSubCamera(Type::Race1) &&
        !cameras->IsCurrentSubCamera(Type::Race2) && !cameras->IsCurrentSubCamera(Type::RaceSp)) {
        return;
    }
    const WallType wall = m_Work->positionParameter ? m_Work->positionParameter->wallType : WallType::H025;
    const int choice = Rules::ChooseRaceCamera(
        transform()->position().y, m_Parameter->GetChangeRace1CameraPositionY(wall),
        m_Parameter->GetChangeRace2CameraPositionY(wall), m_StatusBit.Test(Status::AutoSpActionMode));
    // Relies on the race camera types following Race0 in the order of the choices ChooseRaceCamera
    // returns.
    const Type type = static_cast<Type>(ToInt(Type::Race0) + choice);
    if (!cameras->IsCurrentSubCamera(type)) cameras->Change(type, cameras->GetInterpolateTime(type));
}

// The collider's radius and height are unscaled, so the climber's scale is applied here. The extra
// turn of 90 degrees matches the collider lying along its X axis.
void SpoclnPlayer::DebugColliderDisp() const {
    if (!SpoclnDebugMenu::colliderDisp() || !IsEnableHold() || !m_CapsuleCollider ||
        !Fwk::PrimitiveRenderOrganizer::isExistInstance()) {
        return;
    }
    const float scale = m_Parameter->player.PlayerScale;
    const float radius = m_CapsuleCollider->radius() * scale;
    Fwk::PrimitiveRenderOrganizer::instance().Capsule(GetColliderWorldPosition(),
                                                      {radius, m_CapsuleCollider->height() * scale, radius},
                                                      transform()->rotation() * Euler(0, 0, 90));
}

}  // namespace App::Sports::Spocln
