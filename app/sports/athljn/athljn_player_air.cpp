/*
 * Trigger hits from the Capsule collider reach one handler, which ignores them unless the jumper
 * is in an airborne state. There the barrier is spent, or the state machine goes to the knock-down
 * or the ring boost, whose update methods move the transform themselves by integrating m_Velocity.
 * A boost ends in a landing or hands over to Flying or Falling, while a knock-down has its own
 * landing state, which closes with a CharacterLanding broadcast. AttachHitCollider has to run
 * first, and it leaves the collider off until EnableHit turns it on.
 */
#include "app/sound/cri_sound_manager.h"
#include "app/sports/athljn/athljn_player.h"
#include "app/sports/athljn/athljn_timing.h"
#include "app/sports/athljn/athljn_work.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "framework/core/time_manager.h"
#include "framework/core/utilities.h"
#include "framework/effect/effect_component.h"
#include "framework/physics/collider_relays.h"

// The jumper's air actions: the air-dash rings, the knock-down by a robot, and the barrier that absorbs one.

namespace App::Sports::Athljn {
namespace {

using Name = AnimationStateName;
using ID = EffectTable::ID;
using Facial = CharacterFacialController::FacialType;

/// A knocked-down jumper lies this low in the sand.
constexpr float DOWN_LANDING_Y = -0.015f;
/// Seconds that a knocked-down jumper lies before the landing counts.
constexpr float DOWN_LANDING_SECONDS = 1.5f;
/// A ring never sends the jumper backwards.
constexpr float MIN_DASH_SPEED_X = 0.1f;

}  // namespace

void AthljnPlayer::AttachHitCollider() {
    const Ref<Transform> capsule = Fwk::TransformExtensions::FindRecursively(transform(), "Capsule");
    m_HitCollider = capsule ? capsule->gameObject()->GetComponent<Collider>() : nullptr;
    if (!m_HitCollider) throw DataError(fmt::format("{} has no Capsule collider", gameObject()->name()));
    // Capsule cannot be null here: without it m_HitCollider is null too, and the throw above has
    // already left the method.
    const Ref<GameObject> object = capsule->gameObject();
    m_HitCollider->SetIsTrigger(true);
    object->SetLayer(m_Work->playerLayer);
    EnableHit(false);
    // A kinematic body is not moved by physics forces, so the positions written by the states are
    // not disturbed.
    if (const Ref<Rigidbody> body = object->GetComponent<Rigidbody>()) body->SetIsKinematic(true);
    const Ref<Fwk::ColliderTrigger> trigger = object->GetOrAddComponent<Fwk::ColliderTrigger>();
    trigger->onTriggerEnterEvent = Bind(this, &AthljnPlayer::OnTriggerEnterEvent);
}

void AthljnPlayer::AttachBarrierEffects() {
    const Ref<GameObject> hips = GetNodeObject(NodeType::Hips);
    // The effects follow the hips when the model has that node, otherwise the jumper's root.
    const Ref<Transform> parent = hips ? hips->transform() : transform();
    for (const ID id : {ID::ATHLJN_BARRIER_GET, ID::ATHLJN_BARRIER, ID::ATHLJN_BARRIER_DESTROY}) {
        const Ref<Fwk::EffectComponent> effect = m_Work->effectOrganizer.GetEffect(id);
        if (!effect) continue;
        effect->transform()->SetParent(parent, Keep::LocalPose);
        effect->transform()->SetLocalPosition(Vec3(0));
        effect->SetScale(Vec3(characterParameter().barrierEffectScale));
    }
}

void AthljnPlayer::EnableHit(bool enable) {
    if (m_HitCollider) m_HitCollider->SetEnabled(enable);
}

// A boost counts as airborne, so a robot or a second ring is still noticed during it. The replay
// states are left out, so a replay reacts to no trigger.
bool AthljnPlayer::CanTouchInAir() const {
    switch (m_State.currentState()) {
        case State::Jump:
        case State::Flying:
        case State::SpecialJump:
        case State::Falling:
        case State::AirRingJump: return true;
        default: return false;
    }
}

void AthljnPlayer::OnTriggerEnterEvent(Ref<GameObject> /*hit*/, Ref<Collider> other) {
    if (!CanTouchInAir() || !m_Work->stageOrganizer) return;
    const AthljnStageOrganizer& stage = *m_Work->stageOrganizer;
    if (stage.GetType(other) == ObjectType::Flitvane) {
        // The robot clashes whether or not the barrier takes the hit.
        if (const Ref<AthljnFlitvane> robot = stage.GetFlitvane(other)) robot->Clash();
        if (m_StatusBit.Test(Status::Barrier)) {
            // Neither the state nor the velocity changes, so the flight goes on as if nothing was
            // met.
            MightDestroyBarrier();
        } else {
            m_State.ChangeState(State::Down);
        }
        return;
    }
    const Ref<AthljnAirDashRing> ring = stage.GetAirDashRing(other);
    if (!ring) return;
    // These values must be in place before the state changes, because StateAirRingJumpEnter reads
    // its speed, time and direction from them.
    m_LatestAirDashParameter = ring->param();
    m_LatestAirDashParameter.direction = ring->transform()->forward();
    ring->Use();
    m_State.ChangeState(State::AirRingJump);
}

void AthljnPlayer::MightApplyBarrier() {
    if (m_StatusBit.Test(Status::Barrier)) return;
    m_StatusBit.Set(Status::Barrier);
    PlayEffect(ID::ATHLJN_BARRIER_GET, true);
    PlayEffect(ID::ATHLJN_BARRIER, true);
    if (IsUser()) CRISoundManager::instance().Play(SeAlias::Id::SE_ATHLJN_BARRIER, true);
}

void AthljnPlayer::MightDestroyBarrier() {
    if (!m_StatusBit.Test(Status::Barrier)) return;
    m_StatusBit.Reset(Status::Barrier);
    // The barrier effect has to be stopped explicitly, as MightApplyBarrier left it playing; the
    // destroy effect then takes its place.
    PlayEffect(ID::ATHLJN_BARRIER, false);
    PlayEffect(ID::ATHLJN_BARRIER_DESTROY, true);
    if (IsUser()) CRISoundManager::instance().Play(SeAlias::Id::SE_ATHLJN_BARRIER_DESTROY, true);
}

void AthljnPlayer::StateAirRingJumpEnter() {
    const AirDashParameter& dash = m_LatestAirDashParameter;
    m_Animator.ChangeState(Name::AIR_DASH_RING);
    m_Animator.ChangeSpeed(characterParameter().airDushRingMotionSpeed);
    m_AirDashTimer.SetStartTime(dash.time);
    // The ring replaces the flight's velocity and does not add to it, so the speed before the ring
    // has no influence on the boost.
    m_Velocity = dash.direction * dash.v0;
    m_StatusBit.Set(Status::UseSpecialOrDashRing);
    m_LatestJumpStartPos = transform()->position();
}

void AthljnPlayer::StateAirRingJumpUpdate() {
    const AirDashParameter& dash = m_LatestAirDashParameter;
    const float delta = Fwk::TimeManager::delta();
    m_AirDashTimer.Update();
    // The push is accelMax scaled by the curve at the timer's current rate. With accelMax 20, a
    // curve value of 0.5 and a delta of 0.02, the velocity gains 0.2 along the ring's direction.
    const float accel = dash.accelMax * m_Parameter->characterGeneralParameter.airDushAccelCurve.Evaluate(
                                            m_AirDashTimer.GetAddTimeRate());
    m_Velocity += dash.direction * accel * delta;
    // StateAirRingJumpExit derives the next flight's velocity from x alone, so this floor carries
    // over into that flight too.
    m_Velocity.x = std::max(m_Velocity.x, MIN_DASH_SPEED_X);
    transform()->SetPosition(transform()->position() + m_Velocity * delta);
    // Landing is tested before the timer, so a boost that touches down in its last frame lands and
    // does not start another flight.
    if (IsLanding()) {
        Land();
    } else if (m_AirDashTimer.IsTimeOut()) {
        m_State.ChangeState(IsFall() ? State::Falling : State::Flying);
    }
}

void AthljnPlayer::StateAirRingJumpExit() {
    m_Animator.ChangeSpeed(1);
    m_LatestJumpPos = transform()->position();
    m_FlyTime = 0;
    // The flight goes on from here at the boost's forward speed.
    m_Velocity = {m_Velocity.x / ShotUtil::Cos, m_Velocity.x / ShotUtil::Cos, 0};
}

void AthljnPlayer::StateDownEnter() {
    EnableHit(false);
    m_Animator.ChangeSpeed(1);
    m_Animator.ChangeState(Name::DOWN);
    const AthljnCharacterGeneralParameter& general = m_Parameter->characterGeneralParameter;
    // Fixed start values make a knock-down fall along the same arc however fast the jumper was
    // flying.
    m_Velocity = {general.downVelocityX, general.downVelocityY, 0};
    SetFacial(Facial::Sad);
}

void AthljnPlayer::StateDownUpdate() {
    const AthljnCharacterGeneralParameter& general = m_Parameter->characterGeneralParameter;
    const float delta = Fwk::TimeManager::delta();
    if (m_Animator.IsCurrentStateFinish(Name::DOWN)) m_Animator.ChangeState(Name::DOWN_LOOP);
    // The velocity is updated before the position: from rest, an acceleration of -10 and a delta
    // of 0.1 give -1, and the body already drops 0.1 in that frame.
    m_Velocity += Vec3(general.downAccelX, general.downAccelY, 0) * delta;
    transform()->SetPosition(transform()->position() + m_Velocity * delta);
    // Either test is enough, since the tumbling pose may hold the heel above the ground while the
    // root is already down.
    if (m_HeelTrans->position().y <= 0 || transform()->position().y <= DOWN_LANDING_Y) {
        m_State.ChangeState(State::DownLanding);
    }
}

void AthljnPlayer::StateDownLandingEnter() {
    Vec3 position = transform()->position();
    // A fast fall can overshoot within one frame, so the height is snapped: a body at -0.2 is put
    // back to -0.015.
    position.y = DOWN_LANDING_Y;
    transform()->SetPosition(position);
    m_LandingCoolTimer.SetStartTime(DOWN_LANDING_SECONDS);
    m_StatusBit.Reset(Status::LandingEnd);
}

void AthljnPlayer::StateDownLandingUpdate() {
    // The body may touch down before the DOWN clip is over, so the change to the loop is watched
    // for here as well.
    if (m_Animator.IsCurrentStateFinish(Name::DOWN)) m_Animator.ChangeState(Name::DOWN_LOOP);
    m_LandingCoolTimer.Update();
    // LandingEnd works as a latch: it is cleared on entry and set with the broadcast, so the
    // message goes out once although this update keeps running.
    if (m_StatusBit.Test(Status::LandingEnd) || !m_LandingCoolTimer.IsTimeOut()) return;
    m_StatusBit.Set(Status::LandingEnd);
    MessageSender::Broadcast(AthljnMessageId::CharacterLanding);
}

}  // namespace App::Sports::Athljn
