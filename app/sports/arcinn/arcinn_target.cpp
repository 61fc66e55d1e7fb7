/*
 * Places the end's target on the range, moves it, and turns an arrow's contact into points,
 * sounds, effects and messages. `Setup` puts the target in place and binds its handlers to the
 * arrow; a contact then comes back through `OnHitCollision`, where the state machine of the
 * target's kind decides whether it still counts, and `OnHitCollisionCalc` scores it. The moving
 * face runs legs and pauses by velocity or rotation, while the balloon is driven by forces from
 * full draw. Results reach the rest of the game through the archer held by `ArcinnWork` and
 * through broadcasts. `Initialize` has to run before `Setup`, since it fetches the work object,
 * the body and the ring radii.
 */
#include "app/sports/arcinn/arcinn_target.h"

#include "app/data/alias/se_alias.h"
#include "app/sports/arcinn/arcinn_arrow.h"
#include "app/sports/arcinn/arcinn_player.h"
#include "app/sports/arcinn/arcinn_work.h"
#include "engine/animation/animator.h"
#include "engine/canvas/world_graphics.h"
#include "engine/core/promised.h"
#include "engine/render/mesh_renderer.h"
#include "framework/core/time_manager.h"

namespace App::Sports::Arcinn {

REGISTER(StadiumRootArcinn);
REGISTER(ArcinnWindsock);
REGISTER(ArcinnTargetSetting);
REGISTER(ArcinnTargetBase);
REGISTER(ArcinnTargetNormal);
REGISTER(ArcinnTargetMove);
REGISTER(ArcinnTargetBalloon);

namespace {

using Status = ArcinnPlayerStatus::Bit;

// World height at which the shadow is held, just above y = 0, however high the target itself
// rises.
constexpr float SHADOW_HEIGHT = 0.00015f;
// Distance shown for a target standing exactly on the stadium's mark, with no offset from the
// end's data.
constexpr int METRES_AT_MARK = 70;

}  // namespace

// Speed drives both flutter and lift: at speed 3 the animator plays at 3 / 3 + 1 = 2 times its
// rate and the root is pitched by -30 degrees. At speed 0 the animation still runs at its normal
// rate and the pitch is 0.
void ArcinnWindsock::SetParam(float rotY, int speed) {
    if (Promised(m_Animator, this)) m_Animator->SetSpeed(static_cast<float>(speed) / 3.0f + 1.0f);
    if (Promised(m_RotateRoot, this)) m_RotateRoot->SetLocalEulerAngles({-10.0f * static_cast<float>(speed), rotY, 0});
}

ArcinnPlayer& ArcinnTargetBase::player() const {
    return m_Work->firstPlayer();
}

// Called by the `OnCreate` of the concrete targets. Ring radii are measured here once, as world
// distances from the centre marker, so they are in the same units as the strike distance in
// `CalculatePoint`. Without a setting or a centre marker the list stays empty, and `GetDistance`
// then finds no ring.
void ArcinnTargetBase::Initialize() {
    m_Work = &ArcinnWork::instance();
    m_Parameter = m_Work->parameter;
    m_Setting = GetComponent<ArcinnTargetSetting>();
    m_ParentTransform = transform()->parent();
    m_Rigidbody = GetComponent<Rigidbody>();
    ResetRigidbody();
    m_Distances.clear();
    if (!m_Setting || !m_Setting->RangeCenterPosition()) return;
    const Vec3 centre = m_Setting->RangeCenterPosition()->transform()->position();
    for (const Ref<GameObject>& edge : m_Setting->RangePositions())
        m_Distances.push_back(Distance(edge->transform()->position(), centre));
}

// Stops the body and lifts the constraints that `FreezeRigidbody` left after a hit; without this a
// target that was struck could not move in the next end. It is virtual because the balloon has
// several bodies to release.
void ArcinnTargetBase::ResetRigidbody() {
    if (!m_Rigidbody) return;
    m_Rigidbody->SetVelocity(Vec3(0));
    m_Rigidbody->SetAngularVelocity(Vec3(0));
    m_Rigidbody->SetConstraints({});
}

void ArcinnTargetBase::FreezeRigidbody() {
    if (!m_Rigidbody) return;
    m_Rigidbody->SetVelocity(Vec3(0));
    m_Rigidbody->SetAngularVelocity(Vec3(0));
    m_Rigidbody->SetConstraints(FREEZE_ALL);
}

// The hit marker is a separate object created at the first scored strike, so the target has to
// destroy it itself.
void ArcinnTargetBase::OnDestroy() {
    if (m_CollisionHitPos) DestroyImmediate(m_CollisionHitPos);
}

// The label is moved late, after the frame's updates have moved the target. An inactive target
// leaves it alone, so targets given the same label object do not pull it away from the one in
// play.
void ArcinnTargetBase::OnLateUpdate() {
    if (m_DistanceARObject && gameObject()->activeInHierarchy())
        m_DistanceARObject->transform()->SetPosition(transform()->position());
}

void ArcinnTargetBase::SetupDistanceObject(Ref<GameObject> object, Ref<TextMesh> text) {
    m_DistanceARObject = object;
    m_DistanceAR = text;
}

// The order matters: the parent is placed first, then the target is returned to the parent's
// origin, and only then are the base depth, the shadow and the metre label taken from the final
// position.
void ArcinnTargetBase::Setup(const ArcinnStageParameter::EndInfo& info) {
    // The cheer of the previous hit may still be sounding. The exchange clears the handle as well,
    // so a later `Setup` does not stop the same sound again.
    if (m_SeGlad) PlayerBase::StopSE(std::exchange(m_SeGlad, nullptr));
    m_EndInfo = info;
    const Ref<GameObject> mark = StadiumRootArcinn::instance().target();
    if (m_ParentTransform) {
        // Offsets are in metres and the world uses 0.1 units a metre, so a `Position.y` of 20 puts
        // the parent 2 units along +z from the mark, towards the archer.
        m_ParentTransform->SetPosition(mark->transform()->position() +
                                       Vec3(info.Position.x * 0.1f, 0, info.Position.y * 0.1f));
        m_ParentTransform->SetRotation(mark->transform()->rotation());
    }
    ResetRigidbody();
    const auto arrow = m_Work->arrowScript;
    // From here the arrow's contacts come to this target. The lambdas call the virtual handlers,
    // so the concrete kind decides what a contact means.
    arrow->SetCollisionHitFunc(Bind(this, [this](const Collision& col) { OnHitCollision(col); }));
    arrow->SetTrrigerHitBalloonFunc(Bind(this, [this](Ref<Collider> col) { OnTrigegrHitBalloon(col); }));
    // Hides both variants of the hit effect, plain (0) and great (1), since either may be left
    // over from the last end.
    dispHitEffect(false, {}, Vec3(0), 0);
    dispHitEffect(false, {}, Vec3(0), 1);
    // Undoes whatever the last end's legs, turns or fall did to the target relative to its parent.
    // `ForgetMotion` comes after these moves and should stay below them, so that the jump back is
    // not taken for motion.
    transform()->SetLocalPosition(Vec3(0));
    transform()->SetLocalRotation(QUAT_IDENTITY);
    if (const auto collider = GetComponent<Collider>()) collider->ForgetMotion();
    m_BasePositionZ = transform()->position().z;
    // An offset of 20 metres towards the archer gives 70 - 20 = 50 on the label.
    m_MeterAR = METRES_AT_MARK - static_cast<int>(info.Position.y);
    // No label has been written for this end yet; resetting the last shown value makes
    // `UpdateMeterAR` write the text again.
    m_MeterDisp = -1;
    UpdatesShadow();
}

// Only the height is pinned; x and z are kept as they are. The metre label is refreshed here too,
// so the moving kinds need just this one call in each fixed step.
void ArcinnTargetBase::UpdatesShadow() {
    if (Promised(m_ShadowObject, this)) {
        const Vec3 at = m_ShadowObject->transform()->position();
        m_ShadowObject->transform()->SetPosition({at.x, SHADOW_HEIGHT, at.z});
        m_ShadowPosition = m_ShadowObject->transform()->position();
    }
    UpdateMeterAR();
}

// Movement along z since `Setup` is converted back to metres by the factor 10. With a base of 50,
// a target that has come 0.5 units along +z shows 50 - 5 = 45m. The text is rebuilt only when the
// whole number changes, as this runs every fixed step for moving targets.
void ArcinnTargetBase::UpdateMeterAR() {
    if (!m_DistanceAR) return;
    const int metres = m_MeterAR + static_cast<int>((m_BasePositionZ - transform()->position().z) * 10);
    if (metres == m_MeterDisp) return;
    m_DistanceAR->SetText(fmt::format("{}m", metres));
    m_MeterDisp = metres;
}

// Relies on the radii being sorted from the innermost outwards, because the first edge that is
// large enough wins. A strike exactly on an edge belongs to the inner ring; an empty list gives
// -1.
int ArcinnTargetBase::GetDistance(float length) const {
    for (size_t index = 0; index < m_Distances.size(); ++index) {
        if (length <= m_Distances[index]) return static_cast<int>(index);
    }
    return -1;
}

// Measured against the outermost edge and not the edge of the ring that was hit, so it falls
// evenly across the whole face. The result never drops below 0, even for a strike just past the
// edge.
float ArcinnTargetBase::RangeRatio(int /*index*/, float length) const {
    if (m_Distances.empty()) return 0;
    const float outer = m_Distances.back();
    return length < outer ? 1 - length / outer : 0;
}

int ArcinnTargetBase::CalculatePoint(Vec3 hitpos) {
    const float d = Distance(hitpos, m_Setting->RangeCenterPosition()->transform()->position());
    const int ring = GetDistance(std::max(d - ArrowThickness, 0.0f));
    if (ring < 0) return -1;
    const int base = static_cast<int>(static_cast<float>(10 - ring) * POINT_PER_RING);
    const int detail = static_cast<int>(RangeRatio(ring, d) * POINT_PER_RING);
    ArcinnPlayer& archer = player();
    archer.SetPointBase(base);
    archer.SetPointDetail(detail);
    return base + detail;
}

void ArcinnTargetBase::PlayHitSound() const {
    PlayerBase::PlaySEAll(player().playerStatusBit().Test(Status::SpecialShot) ? SeAlias::Id::SE_ARCINN_ARCHERY_SP_HIT
                                                                               : SeAlias::Id::SE_ARCINN_ARCHERY_HIT);
}

// Shared end of a counted contact. Callers change their own state first, so this method does not
// itself check whether the target was already hit.
void ArcinnTargetBase::OnHitCollisionCalc(const Collision& /*col*/) {
    // Held still before the tip is measured, so that the impact does not push the target away from
    // the arrow.
    FreezeRigidbody();
    const Ref<GameObject> head = m_Work->arrowObjectHead;
    // Where the tip went in, which the contact of the next step no longer shows.
    const Vec3 tip = m_Work->arrowScript->StrikePoint(*transform()).value_or(head->transform()->position());
    const Vec3 tipForward = head->transform()->forward();
    // When the arrow's script takes the strike as an adjustment, only the sound is played; no
    // points, marker or hit message follow.
    if (m_Work->arrowScript->SetAdjustTarget(tip, gameObject())) return PlayHitSound();
    // A target's forward looks back at the archer, so an arrow meeting the face points against it
    // and the product is negative. A positive product means it came in from behind, as can happen
    // with a turning face, and the strike is not scored.
    if (Dot(transform()->forward(), tipForward) > 0) {
        PlayHitSound();
        MessageSender::Broadcast(ArcinnMessageId::FoulCameraStop);
        return;
    }
    // The marker becomes a child of the target, so its local position describes the strike
    // relative to the face wherever that has moved or turned. Both branches end with the marker at
    // the tip in world space, and later hits reuse the same object.
    if (!m_CollisionHitPos) {
        m_CollisionHitPos = GameObject::Create("CollisionHitPos");
        m_CollisionHitPos->transform()->SetPosition(tip);
        m_CollisionHitPos->transform()->SetParent(transform(), Keep::WorldPose);
    } else {
        m_CollisionHitPos->transform()->SetParent(transform(), Keep::WorldPose);
        m_CollisionHitPos->transform()->SetPosition(tip);
    }
    const int points = CalculatePoint(m_CollisionHitPos->transform()->position());
    ArcinnPlayer& archer = player();
    if (points < 0) {
        MessageSender::Broadcast(ArcinnMessageId::HitFoul);
        PlayerBase::PlaySEAll(SeAlias::Id::SE_ARCINN_CROWD_DISAPPOINT);
    } else {
        // Ring index 0 has a base of 10 rings' worth. The detail of an outer ring stays under one
        // ring's worth, so it cannot lift a strike over the next threshold; the comparisons below
        // therefore follow the ring that was hit.
        if (points >= 10 * POINT_PER_RING) {
            PlayerBase::PlaySEAll(SeAlias::Id::SE_ARCINN_STICK_CENTER);
        } else {
            PlayHitSound();
        }
        if (points >= 7 * POINT_PER_RING) {
            // This handle is kept, unlike those of the other sounds, so that the next `Setup` can
            // cut the cheer short.
            m_SeGlad = PlayerBase::PlaySEAll(SeAlias::Id::SE_ARCINN_CROWD_GLAD);
        } else if (points >= 5 * POINT_PER_RING) {
            PlayerBase::PlaySEAll(SeAlias::Id::SE_ARCINN_CROWD_NORMAL);
        }
        const bool great = points >= 9 * POINT_PER_RING;
        archer.PlayVoice(great ? VoiceAlias::Id::SUCCESS03 : VoiceAlias::Id::SUCCESS01);
        dispHitEffect(true, transform(), tip, great ? 1 : 0);
        MessageSender::Broadcast(MessageId::Hit);
    }
    // Runs for strikes outside the rings too, where the archer's end result is -1.
    archer.SetPointEnd(points);
    archer.playerStatusBit().Set(Status::ShakeCamera);
    // Stored in the target's local space, so that it stays valid when the target stands elsewhere.
    archer.SetGhostArrowPos(m_CollisionHitPos->transform()->localPosition());
}

void ArcinnTargetNormal::OnCreate() {
    Initialize();
    MessageSender::AddBroadCastList(gameObject());
    m_State.Add(State::None);
    m_State.Add(State::Normal);
    m_State.ChangeState(State::None);
}

void ArcinnTargetNormal::Setup(const ArcinnStageParameter::EndInfo& info) {
    ArcinnTargetBase::Setup(info);
    m_State.ChangeState(State::Normal);
}

// Contacts count only in `Normal`. Going to `None` before scoring makes later contacts of the same
// arrow fall through; an event without contact points is ignored and does not use up the hit.
void ArcinnTargetNormal::OnHitCollision(const Collision& col) {
    if (m_State.currentState() == State::None || col.contacts.empty()) return;
    m_State.ChangeState(State::None);
    OnHitCollisionCalc(col);
}

void ArcinnTargetMove::OnCreate() {
    Initialize();
    MessageSender::AddBroadCastList(gameObject());
    m_State.Add(State::None);
    // The straight legs share the same handlers; what differs is the direction, which
    // `GetMoveDirection` looks up from the current state.
    for (const State leg :
         {State::MoveLeft, State::MoveRight, State::MoveForward, State::MoveBack, State::MoveUp, State::MoveDown}) {
        m_State.Add(leg, Bind(this, &ArcinnTargetMove::InitializeMovePos), Bind(this, &ArcinnTargetMove::UpdateMove),
                    Bind(this, &ArcinnTargetMove::LeaveLeg));
    }
    m_State.Add(State::MoveFlip, Bind(this, &ArcinnTargetMove::InitializeFlip),
                Bind(this, &ArcinnTargetMove::UpdateFlip), Bind(this, &ArcinnTargetMove::LeaveLeg));
    m_State.Add(State::Stop, Bind(this, &ArcinnTargetMove::StateStopEnter),
                Bind(this, &ArcinnTargetMove::StateStopUpdate));
    m_State.ChangeState(State::None);
}

// Each `MoveType` starts at the first state of a pair, hence the doubling: 0 gives `MoveLeft`, 1
// `MoveForward`, 2 `MoveUp` and 3 `MoveFlip`. This depends on the order of both enums. Anything
// else gives `None`, in which the target neither moves nor accepts hits.
ArcinnTargetMove::State ArcinnTargetMove::GetStartState(TargetType target, MoveType move) {
    const int kind = static_cast<int>(move);
    if (target != TargetType::Move || kind < 0 || kind > 3) return State::None;
    return static_cast<State>(kind * 2);
}

// Straight legs alternate with their opposite, so the target returns to where it began. A flip
// follows itself, since another half turn already brings the face back.
ArcinnTargetMove::State ArcinnTargetMove::NextState(State state) {
    switch (state) {
        case State::MoveLeft: return State::MoveRight;
        case State::MoveRight: return State::MoveLeft;
        case State::MoveForward: return State::MoveBack;
        case State::MoveBack: return State::MoveForward;
        case State::MoveUp: return State::MoveDown;
        case State::MoveDown: return State::MoveUp;
        case State::MoveFlip: return State::MoveFlip;
        default: return State::None;
    }
}

// The state's number is the index into `MoveDirection`, so the two must keep the same order.
// `None`, `MoveFlip` and `Stop` lie outside the table and give no direction.
Vec3 ArcinnTargetMove::GetMoveDirection() const {
    const int index = static_cast<int>(m_State.currentState());
    return index >= 0 && index < static_cast<int>(MoveDirection.size()) ? MoveDirection.at(static_cast<size_t>(index))
                                                                        : Vec3(0);
}

void ArcinnTargetMove::Setup(const ArcinnStageParameter::EndInfo& info) {
    ArcinnTargetBase::Setup(info);
    // Must come before the state change: entering a leg takes the previous end as its start, so
    // leftovers from the last end would carry over.
    m_StartPosition = m_EndPosition = Vec3(0);
    m_State.ChangeState(GetStartState(info.Target, info.Move));
}

void ArcinnTargetMove::OnHitCollision(const Collision& col) {
    if (m_State.currentState() == State::None || col.contacts.empty()) return;
    m_State.ChangeState(State::None);
    OnHitCollisionCalc(col);
}

// Legs, pauses and shadow advance in the physics step, in keeping with a body moved by its
// velocity. The last two fields only mirror the state and the pause for observers.
void ArcinnTargetMove::OnFixedUpdate() {
    m_State.Update();
    m_StopTimer.Update();
    UpdatesShadow();
    m_StateName = EnumName(m_State.currentState());
    m_StopLeft = m_StopTimer.GetDecTime();
}

// Positions here are offsets that chain from leg to leg, and the body is carried by velocity
// alone. With `Distance` 5 and `MoveTime` 2, `MoveLeft` runs from 0 to 0.5 on x at 0.25 units a
// second, and `MoveRight` then starts from 0.5 and heads back to 0.
void ArcinnTargetMove::InitializeMovePos() {
    ResetRigidbody();
    m_StartPosition = m_EndPosition;
    m_EndPosition = m_StartPosition + GetMoveDirection() * m_EndInfo.Distance * 0.1f;
    m_MoveTime = 0;
    m_IsMoveEnd = false;
    m_MoveTimeMax = m_EndInfo.MoveTime;
    if (m_Rigidbody && m_MoveTimeMax > 0) m_Rigidbody->SetVelocity((m_EndPosition - m_StartPosition) / m_MoveTimeMax);
}

// The end is noted in one step and acted on in the next, so the pause begins one update after the
// time has run out. A `MoveTime` of zero or less ends the leg at once, without the division.
void ArcinnTargetMove::UpdateMove() {
    if (m_IsMoveEnd) return m_State.ChangeState(State::Stop);
    if (m_MoveTimeMax <= 0 || m_MoveTime / m_MoveTimeMax > 1) m_IsMoveEnd = true;
    m_MoveTime += Fwk::TimeManager::delta();
}

// The y of the start and end vectors holds a yaw in degrees here, not a height: the first flip
// goes from 0 to 180, the second from 180 to 360.
void ArcinnTargetMove::InitializeFlip() {
    m_StartPosition = m_EndPosition;
    m_EndPosition = m_StartPosition + Vec3(0, 180, 0);
    m_MoveTime = 0;
    m_IsMoveEnd = false;
    m_MoveTimeMax = m_EndInfo.MoveTime;
}

void ArcinnTargetMove::UpdateFlip() {
    if (m_IsMoveEnd) return m_State.ChangeState(State::Stop);
    // With no move time the rate is put past 1, so the flip completes in this single step.
    float rate = m_MoveTimeMax > 0 ? m_MoveTime / m_MoveTimeMax : 2.0f;
    if (rate > 1) {
        // Clamped before the yaw is worked out, so the turn lands exactly on the half turn instead
        // of overshooting by part of a step.
        rate = 1;
        m_IsMoveEnd = true;
    }
    const float yaw = m_StartPosition.y + (m_EndPosition.y - m_StartPosition.y) * rate;
    // The yaw is applied on top of the parent's rotation, which `Setup` took from the mark, so 0
    // faces the archer. Halfway through the second flip the yaw is 180 + 180 * 0.5 = 270.
    const Quat base = m_ParentTransform ? m_ParentTransform->rotation() : QUAT_IDENTITY;
    transform()->SetRotation(base * Euler(0, yaw, 0));
    m_MoveTime += Fwk::TimeManager::delta();
}

// Exit handler of the legs. It needs the current state to be still the leg being left, and stores
// the follow-up because `Stop` itself does not know which leg came before it.
void ArcinnTargetMove::LeaveLeg() {
    m_StopNextState = NextState(m_State.currentState());
}

// Clearing the velocity is what ends a straight leg; otherwise the body would coast on through the
// pause.
void ArcinnTargetMove::StateStopEnter() {
    ResetRigidbody();
    m_StopTimer.SetStartTime(m_EndInfo.StopTime);
}

void ArcinnTargetMove::StateStopUpdate() {
    if (m_StopTimer.IsTimeOut()) m_State.ChangeState(m_StopNextState);
}

void ArcinnTargetBalloon::OnCreate() {
    Initialize();
    // The board is the body on this object, the one the base class found; the copy lets
    // `ForEachBody` treat it like the balloon and the string.
    m_BoardRigidbody = m_Rigidbody;
    MessageSender::AddBroadCastList(gameObject());
    Promised(m_BalloonObject, this);
    // The rest positions are recorded at creation, before forces have moved the parts, because
    // `ResetPosition` needs them at every end.
    if (Promised(m_BalloonRigidbody, this)) m_BalloonResetPosition = m_BalloonRigidbody->transform()->localPosition();
    if (Promised(m_StringRigidbody, this)) m_StringResetPosition = m_StringRigidbody->transform()->localPosition();
    m_State.Add(State::None);
    m_State.Add(State::Balloon, Bind(this, &ArcinnTargetBalloon::StateBalloonEnter),
                Bind(this, &ArcinnTargetBalloon::StateBalloonUpdate));
    m_State.Add(State::AfterHitBalloon);
    m_State.ChangeState(State::None);
}

// Skips parts that are absent, so callers need no null checks of their own.
void ArcinnTargetBalloon::ForEachBody(const std::function<void(Rigidbody&)>& action) const {
    for (const Ref<Rigidbody>& body : {m_BoardRigidbody, m_BalloonRigidbody, m_StringRigidbody}) {
        if (body) action(*body);
    }
}

// Called virtually from the base `Setup`, so the balloon and the string are released and stopped
// along with the board.
void ArcinnTargetBalloon::ResetRigidbody() {
    ForEachBody([](Rigidbody& body) {
        body.SetVelocity(Vec3(0));
        body.SetAngularVelocity(Vec3(0));
        body.SetConstraints({});
    });
}

void ArcinnTargetBalloon::FreezeRigidbody() {
    ForEachBody([](Rigidbody& body) {
        body.SetVelocity(Vec3(0));
        body.SetAngularVelocity(Vec3(0));
        body.SetConstraints(FREEZE_ALL);
    });
}

void ArcinnTargetBalloon::Setup(const ArcinnStageParameter::EndInfo& info) {
    ArcinnTargetBase::Setup(info);
    ResetPosition();
    m_IsEnableMove = false;
    // The balloon waits in `None` until the archer is at full draw.
    m_State.ChangeState(State::None);
}

// Undoes a burst or a cut: the balloon is shown again, the board goes back to rising, and the
// balloon and string return to their recorded places. The board was already put back by the base
// `Setup`, which is why it is not moved here.
void ArcinnTargetBalloon::ResetPosition() {
    m_IsUseGravityBoard = false;
    if (m_BalloonObject) m_BalloonObject->SetActive(true);
    if (m_BalloonRigidbody) {
        m_BalloonRigidbody->transform()->SetLocalPosition(m_BalloonResetPosition);
        m_BalloonRigidbody->transform()->SetLocalRotation(QUAT_IDENTITY);
    }
    if (m_StringRigidbody) {
        m_StringRigidbody->transform()->SetLocalPosition(m_StringResetPosition);
        m_StringRigidbody->transform()->SetLocalRotation(QUAT_IDENTITY);
    }
    ForEachBody([](Rigidbody& body) {
        for (const Ref<Collider>& collider : body.GetComponentsInChildren<Collider>()) collider->ForgetMotion();
    });
}

// Full draw sets the balloon going. The check for an active object keeps hidden targets, which
// also receive broadcasts, from starting.
void ArcinnTargetBalloon::RecieveMessage(MessageData& data) {
    if (data.id == ArcinnMessageId::InputWaitShoot && gameObject()->activeInHierarchy())
        m_State.ChangeState(State::Balloon);
}

// The limits are world coordinates round the mark, in the order up, left, right, forward, back
// that `IsFoulPositionBalloon` reads. Left is +x and forward +z, as in `MoveDirection`. With the
// mark at x = 0, a left of 3 and a right of 2 allow x from -2 to 3.
void ArcinnTargetBalloon::InitializeBalloon() {
    const Vec3 mark = StadiumRootArcinn::instance().target()->transform()->position();
    const ArcinnParameter::CommonSetting& common = m_Parameter->commonSetting;
    m_BalloonMoveUp = Vec3(0, common.BalloonUpSpeed, 0);
    m_BalloonFoulPosition = {mark.y + common.BalloonFoulUp, mark.x + common.BalloonFoulLeft,
                             mark.x - common.BalloonFoulRight, mark.z + common.BalloonFoulForward,
                             mark.z - common.BalloonFoulBack};
}

void ArcinnTargetBalloon::StateBalloonEnter() {
    m_IsEnableMove = false;
    InitializeBalloon();
    m_IsEnableMove = true;
}

// Leaving the area ends in `None`, so a later contact with the board is ignored.
void ArcinnTargetBalloon::StateBalloonUpdate() {
    if (IsFoulPositionBalloon()) ChangeFoulState(ArcinnMessageId::FoulBalloon, State::None);
}

// Once the archer has the `Shoot` status the area is no longer judged, so a balloon cannot be lost
// while the arrow is on its way. There is no lower limit on height.
bool ArcinnTargetBalloon::IsFoulPositionBalloon() const {
    if (m_Work->firstPlayer().playerStatusBit().Test(Status::Shoot)) return false;
    const Vec3 at = transform()->position();
    const auto& limit = m_BalloonFoulPosition;
    return at.y > limit[0] || at.x > limit[1] || at.x < limit[2] || at.z > limit[3] || at.z < limit[4];
}

void ArcinnTargetBalloon::OnFixedUpdate() {
    if (!m_IsEnableMove) return;
    UpdateRigidbodyUp();
    UpdateRigidbodyWind();
    UpdatesShadow();
}

// After a cut or burst only the board gets gravity, while the balloon and string keep rising.
// Forces are given as accelerations, so parts of different mass move alike.
void ArcinnTargetBalloon::UpdateRigidbodyUp() {
    if (m_BoardRigidbody)
        m_BoardRigidbody->AddForce(m_IsUseGravityBoard ? m_Parameter->commonSetting.Gravity : m_BalloonMoveUp,
                                   ForceMode::Acceleration);
    if (m_BalloonRigidbody) m_BalloonRigidbody->AddForce(m_BalloonMoveUp, ForceMode::Acceleration);
    if (m_StringRigidbody) m_StringRigidbody->AddForce(m_BalloonMoveUp, ForceMode::Acceleration);
}

// The same push goes to the board, balloon and string, and it goes on acting on a falling board.
void ArcinnTargetBalloon::UpdateRigidbodyWind() {
    const Vec3 push = m_Work->windInfo().windDirectionPowerDisableRate() * m_Parameter->commonSetting.BalloonResistRate;
    ForEachBody([push](Rigidbody& body) { body.AddForce(push, ForceMode::Acceleration); });
}

// A rising board takes one hit and closes itself by going to `None`. A falling board, in
// `AfterHitBalloon`, is still passed on to scoring. Forces are switched off first, so that nothing
// drives the bodies once they are frozen.
void ArcinnTargetBalloon::OnHitCollision(const Collision& col) {
    switch (m_State.currentState()) {
        case State::None: return;
        case State::Balloon:
            if (col.contacts.empty()) return;
            m_State.ChangeState(State::None);
            break;
        case State::AfterHitBalloon: break;
    }
    m_IsEnableMove = false;
    OnHitCollisionCalc(col);
}

// Both collider names release the board; only "balloon1" also hides the balloon and shows the
// explosion. Once the archer has a foul nothing happens, so touching a second part with the same
// arrow has no further effect.
void ArcinnTargetBalloon::OnTrigegrHitBalloon(Ref<Collider> col) {
    const std::string& name = col->gameObject()->name();
    if (name != "balloon" && name != "balloon1") return;
    if (m_Work->firstPlayer().playerStatusBit().Test(Status::Foul)) return;
    m_IsUseGravityBoard = true;
    // The upward speed gathered so far is dropped, so the fall starts from rest.
    if (m_BoardRigidbody) m_BoardRigidbody->SetVelocity(Vec3(0));
    if (name == "balloon1") {
        if (m_BalloonObject) m_BalloonObject->SetActive(false);
        if (m_BalloonRigidbody) dispExplosionEffect(true, transform(), m_BalloonRigidbody->transform()->position());
    }
    ChangeFoulState(ArcinnMessageId::FoulCameraStop, State::AfterHitBalloon);
}

// The first foul wins: when the status is already set, neither the message nor the state change
// happens. It is set before the broadcast, so receivers see the foul and a foul raised in response
// is not announced twice.
void ArcinnTargetBalloon::ChangeFoulState(int messageId, State state) {
    ArcinnPlayerStatus& status = m_Work->firstPlayer().playerStatusBit();
    if (status.Test(Status::Foul)) return;
    status.Set(Status::Foul);
    MessageSender::Broadcast(messageId);
    m_State.ChangeState(state);
}

}  // namespace App::Sports::Arcinn
