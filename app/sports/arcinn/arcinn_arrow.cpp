/*
 * Carries the arrow from the archer's hand through its flight to the target or a foul. While the
 * user aims, Simulation fills a list of points that each update draws as a line and an aim circle.
 * SetVelocity then hands the body to physics: fixed updates add gravity and wind and look ahead
 * for the point the tip will strike, while the shooting state turns the arrow along its path and
 * watches for fouls. Broadcast messages choose the state, SetAdjustTarget fixes the arrow to what
 * it hit, and SetRightHand clears the last shot's traces for the next one.
 */
#include "app/sports/arcinn/arcinn_arrow.h"

#include "app/data/alias/se_alias.h"
#include "app/sports/arcinn/arcinn_player.h"
#include "app/sports/arcinn/arcinn_target.h"
#include "app/sports/arcinn/arcinn_work.h"
#include "app/sports/common/effect/effect_table.h"
#include "app/sports/common/sports_information.h"
#include "engine/core/promised.h"
#include "engine/render/line_renderer.h"
#include "framework/core/time_manager.h"
#include "framework/ui_system/ui_organizer.h"

namespace App::Sports::Arcinn {

REGISTER(ArcinnArrowCollision);
REGISTER(ArcinnArrow);

namespace {

using Status = ArcinnPlayerStatus::Bit;

constexpr float TRAIL_START_WIDTH = 0.001f;
/// The aim circle stays this large when the sway is still, so that it can be seen.
constexpr float AIM_MIN_SIZE = 44;

}  // namespace

void ArcinnArrowCollision::OnCollisionEnter(const Collision& collision) {
    if (StadiumRootArcinn::isExistInstance()) {
        for (const Ref<Collider>& block : StadiumRootArcinn::instance().blockCollisions()) {
            if (block && block == collision.collider) m_IsHitBlockCollision = true;
        }
    }
    // The block flag is set before this call, so a handler that goes on to SetAdjustTarget gets
    // the right answer from it.
    onCollisionHit(collision);
}

void ArcinnArrowCollision::OnTriggerEnter(Ref<Collider> other) {
    if (StadiumRootArcinn::isExistInstance()) {
        for (const Ref<Collider>& through : StadiumRootArcinn::instance().throughCollisions()) {
            if (through && through == other) {
                m_IsHitThroughCollision = true;
                // A through collider ends the matter here and is not tested as a balloon.
                return;
            }
        }
    }
    // Balloons are known by their object's name, in lower case, so renaming those objects stops
    // their hits from being reported.
    if (other->gameObject()->name().find("balloon") != std::string::npos) onTriggerHitBallonn(other);
}

ArcinnArrow::ArcinnArrow() {
    // Simulation clears and refills the list up to POINT_MAX; reserving once spares it from
    // allocating while the user aims.
    m_Points.reserve(POINT_MAX);
}
ArcinnArrow::~ArcinnArrow() = default;

void ArcinnArrow::OnCreate() {
    m_Work = &ArcinnWork::instance();
    m_Parameter = m_Work->parameter;
    // Without this the broadcasts that drive RecieveMessage, and so the states, would not arrive.
    MessageSender::AddBroadCastList(gameObject());
}

void ArcinnArrow::OnDestroy() {
    // The lines hang under the simulation object, so they go first and their parent after them. A
    // handle is still null if creation never got that far.
    for (int index : {1, 0}) {
        if (m_SimulationLineHandle[static_cast<size_t>(index)])
            Fwk::GameObjectOrganizer::RemoveGameObject(m_SimulationLineHandle[static_cast<size_t>(index)]);
    }
    if (m_SimulationObjectHandle) Fwk::GameObjectOrganizer::RemoveGameObject(m_SimulationObjectHandle);
}

void ArcinnArrow::Initialize(Ref<GameObject> origin, Ref<Transform> rightHand) {
    m_RightHand = rightHand;
    m_ArrowOrigin = origin;
    m_Rigidbody = origin->GetComponent<Rigidbody>();
    Promised(m_Rigidbody, this);
    m_Collider = origin->GetComponent<Collider>();
    // The capsule's height becomes the length of the rays in DispAimUI, and the capsule stands in
    // when the origin has no collider of its own.
    if (const auto capsule = origin->GetComponentInChildren<CapsuleCollider>(Inactive::Include)) {
        m_ArrowLength = capsule->height();
        if (!m_Collider) m_Collider = capsule;
    }
    origin->transform()->SetLocalPosition(Vec3(0));
    origin->transform()->SetLocalRotation(QUAT_IDENTITY);
    origin->transform()->SetParent(transform(), Keep::LocalPose);
    // On the first call this runs before the collision component is looked up, which is why
    // SetRightHand checks for it.
    SetRightHand();
    if (const auto head = origin->transform()->FindDescendant("arrow01")) m_ArrowHead = head->gameObject();
    if (const auto stop = origin->transform()->FindDescendant("arrow02")) m_ArrowStop = stop->gameObject();
    m_Work->arrowObjectHead = m_ArrowHead;
    m_ArrowCollision = origin->GetComponent<ArcinnArrowCollision>();
    if (!m_ArrowCollision) m_ArrowCollision = origin->AddComponent<ArcinnArrowCollision>();
    ADD_STATES(m_State, (None, Enter), (Wait, Enter), (Shooting, Enter, Update), (Hit, Enter), (Foul, Enter));
    m_State.ChangeState(State::None);
}

Task ArcinnArrow::CreateSimulationObject() {
    using Organizer = Fwk::GameObjectOrganizer;
    // The wait has to come before the lines are created, as they take m_SimulationObject, set in
    // this callback, for their parent.
    m_SimulationObjectHandle =
        Organizer::CreateGameObject({}, gameObject(), Bind(this, [this](Fwk::GameObjectHandlePtr handle) {
                                        m_SimulationObject = handle->gameObject();
                                        m_SimulationObject->SetName("Simulation");
                                    }));
    co_await m_SimulationObjectHandle->CreateWait();
    // Index 0 is the line of a normal shot and 1 that of a special shot; EffectTrailOn picks by
    // the same numbers.
    const std::array ids{EffectTable::ID::ARCINN_ARROW_LANE, EffectTable::ID::ARCINN_ARROW_LANE_SP};
    for (size_t index = 0; index < ids.size(); ++index) {
        m_SimulationLineHandle[index] = Organizer::CreateGameObject(
            EffectTable::GetFilePath(ids[index]), m_SimulationObject,
            Bind(this, [this, index](Fwk::GameObjectHandlePtr handle) {
                m_SimulationLine[index] = handle->gameObject()->GetComponentInChildren<LineRenderer>(Inactive::Include);
                // The line stays hidden until EffectTrailOn shows it.
                if (m_SimulationLine[index]) m_SimulationLine[index]->gameObject()->SetActive(false);
            }));
        co_await m_SimulationLineHandle[index]->CreateWait();
    }
}

void ArcinnArrow::RecieveMessage(MessageData& data) {
    switch (data.id) {
        case MessageId::PreStart: m_State.ChangeState(State::None); break;
        case MessageId::Start: m_State.ChangeState(State::Wait); break;
        // Both kinds of hit stop the arrow in the same way. MessageId::Foul has no case here,
        // since UpdateShooting enters the foul state itself.
        case MessageId::Hit:
        case ArcinnMessageId::HitFoul: m_State.ChangeState(State::Hit); break;
        case ArcinnMessageId::Shooting: m_State.ChangeState(State::Shooting); break;
        default: break;
    }
}

void ArcinnArrow::OnUpdate() {
    m_State.Update();
    SimulationDraw();
    m_StateName = EnumName(m_State.currentState());
}

void ArcinnArrow::OnFixedUpdate() {
    // The body is kinematic in the hand and once stopped, so forces and the look ahead apply to
    // the flight alone.
    if (!m_Rigidbody || m_Rigidbody->isKinematic()) return;
    if (m_IsUseGravity) {
        m_Rigidbody->AddForce(m_Parameter->commonSetting.Gravity, ForceMode::Acceleration);
        m_Rigidbody->AddForce(m_Work->windInfo().windDirectionPower(), ForceMode::Acceleration);
    }
    SweepTip();
}

// Looks along the tip's path for the face it is about to reach and remembers that point. Physics
// may report the contact after the arrow has been pushed back, so the point is taken beforehand.
void ArcinnArrow::SweepTip() {
    if (!m_ArrowHead || !m_Work->targetRootScript) return;
    const float step = Fwk::TimeManager::fixedDelta();
    Vec3 velocity = m_Rigidbody->velocity();
    // The forces of this step are not in the body's velocity yet, so their share is added by hand.
    // With a step of 0.02 and a downward pull of 10, the vertical speed drops by 0.2.
    if (m_IsUseGravity)
        velocity += (m_Parameter->commonSetting.Gravity + m_Work->windInfo().windDirectionPower()) * step;
    const Vec3 tip = m_ArrowHead->transform()->position();
    const Ref<GameObject> target = m_Work->targetRootScript->activeTarget();
    if (!target) return;
    // Seen from the target, which may be moving too, so that the point is the one of its face that the tip reaches.
    for (const Ref<Collider>& face : target->GetComponentsInChildren<Collider>()) {
        if (face->isTrigger()) continue;
        Vec3 relative = velocity;
        if (const Ref<Rigidbody> body = face->attachedRigidbody()) relative -= body->velocity();
        // The reach is one and a half steps, so that a face just past the next position is found
        // too. At a relative speed of 50 and a step of 0.02 it is 1.5 units, where the tip moves
        // 1.
        const float reach = Length(relative) * step * 1.5f;
        // A relative speed of zero has no direction to normalize.
        if (reach <= 0) continue;
        const std::optional<RaycastHit> hit = face->Raycast({tip, Normalized(relative)}, reach);
        if (!hit) continue;
        // The first look is the true one: once stopped at the face, the tip has been pushed back off its way.
        if (m_StrikeTransform == face->transform()) return;
        m_StrikeTransform = face->transform();
        // Kept in the face's own space, so the point stays on the face while the target moves.
        m_StrikeLocal = m_StrikeTransform->InverseTransformPoint(hit->point);
        return;
    }
}

// Gives the remembered point in world space as the face stands now. There is none if nothing was
// found, or if the face belongs neither to this target nor to a child of it.
std::optional<Vec3> ArcinnArrow::StrikePoint(const Transform& target) const {
    if (!m_StrikeTransform || (m_StrikeTransform != &target && !m_StrikeTransform->IsChildOf(target)))
        return std::nullopt;
    return m_StrikeTransform->TransformPoint(m_StrikeLocal);
}

void ArcinnArrow::ResetRigidbody() {
    if (!m_Rigidbody) return;
    m_IsUseGravity = false;
    m_Rigidbody->SetVelocity(Vec3(0));
    m_Rigidbody->SetAngularVelocity(Vec3(0));
    m_Rigidbody->SetConstraints({});
    // In the hand it goes where the hand goes.
    m_Rigidbody->SetIsKinematic(true);
    // StopRigidbody turned the collider off when the last arrow came to rest.
    if (m_Collider) m_Collider->SetEnabled(true);
}

// Freezes the arrow where it is. Being kinematic also ends the work of OnFixedUpdate, and with the
// collider off the resting arrow causes no further contacts.
void ArcinnArrow::StopRigidbody() {
    if (!m_Rigidbody) return;
    m_IsUseGravity = false;
    m_Rigidbody->SetVelocity(Vec3(0));
    m_Rigidbody->SetAngularVelocity(Vec3(0));
    m_Rigidbody->SetConstraints(FREEZE_ALL);
    m_Rigidbody->SetIsKinematic(true);
    if (m_Collider) m_Collider->SetEnabled(false);
}

void ArcinnArrow::SetRightHand() {
    // An arrow already in the hand is left as it is, so a repeated call resets nothing, neither
    // the pose nor the hit flags.
    if (!m_RightHand || transform()->parent() == m_RightHand) return;
    ResetRigidbody();
    m_ArrowOrigin->transform()->SetLocalPosition(Vec3(0));
    m_ArrowOrigin->transform()->SetLocalRotation(QUAT_IDENTITY);
    transform()->SetLocalPosition(Vec3(0));
    transform()->SetLocalRotation(QUAT_IDENTITY);
    transform()->SetParent(m_RightHand, Keep::LocalPose);
    // Under the hand the model takes on the hand's rotation; the roll is removed in world angles
    // and the other two are kept.
    const Vec3 euler = m_ArrowOrigin->transform()->eulerAngles();
    m_ArrowOrigin->transform()->SetEulerAngles({euler.x, euler.y, 0});
    // Flags left from the last shot would make UpdateShooting call a foul in the first update of
    // the next.
    if (m_ArrowCollision) m_ArrowCollision->Reset();
    m_StrikeTransform = {};
}

// Takes the arrow out of the hand without moving it, so that the hand's motion no longer carries
// it along.
void ArcinnArrow::SetWorld() {
    transform()->SetParent(SportsInformation::sportsWorldRoot()->transform(), Keep::WorldPose);
}

// Simulation and SetVelocity both start from this angle; if they differed, the drawn line would
// not match the shot.
float ArcinnArrow::BaseElevation() const {
    const bool special = m_Work->firstPlayer().playerStatusBit().Test(Status::SpecialShot);
    return special ? m_Parameter->player.SpBaseRotX : m_Parameter->player.BaseRotX;
}

void ArcinnArrow::SetVelocity(float power, Vec2 rot, Vec3 blurred, Vec3 gravity) {
    const bool special = m_Work->firstPlayer().playerStatusBit().Test(Status::SpecialShot);
    if (special) m_Work->spShotManager().StopSeSpCharge();
    const float base = BaseElevation();
    // A larger rot.x lowers the angle, while the sway is added: a base of 5, rot.x of 3 and sway
    // of 1 give 353, the same as -7. The 180 turns the arrow towards falling z, the side on which
    // DispAimUI measures its distance.
    m_ArrowOrigin->transform()->SetEulerAngles({360 - base - rot.x + blurred.x, 180 + rot.y + blurred.y, 0});
    m_Velocity = m_ArrowOrigin->transform()->forward() * power;
    m_LocalGravity = gravity;
    m_StrikeTransform = {};
    if (m_Rigidbody) {
        // The body must leave its kinematic state before the push below, because a kinematic body
        // does not respond to forces.
        m_Rigidbody->SetIsKinematic(false);
        m_Rigidbody->SetConstraints({});
        if (m_Collider) m_Collider->ForgetMotion();
        // VelocityChange leaves mass out of account, so a body at rest gets exactly m_Velocity.
        m_Rigidbody->AddForce(m_Velocity, ForceMode::VelocityChange);
    }
    // A special shot flies straight, without gravity or wind; Simulation draws it with zero
    // gravity to match.
    m_IsUseGravity = !special;
}

void ArcinnArrow::UpdateShooting() {
    // A velocity of zero has no direction, so the arrow keeps its last rotation.
    if (m_Rigidbody && m_Rigidbody->velocity() != Vec3(0))
        m_ArrowOrigin->transform()->SetRotation(LookRotation(Normalized(m_Rigidbody->velocity())));
    ArcinnPlayer& archer = m_Work->firstPlayer();
    // The status bit makes sure that a shot is called a foul here once and not again in each
    // update.
    if (archer.playerStatusBit().Test(Status::Foul)) return;
    // Height 0 is the ground: the arrow stops there in the foul state.
    if (m_ArrowOrigin->transform()->position().y <= 0) {
        PlayerBase::PlaySEAll(SeAlias::Id::SE_ARCINN_STICK_LAND);
        archer.playerStatusBit().Set(Status::Foul);
        MessageSender::Broadcast(MessageId::Foul);
        m_State.ChangeState(State::Foul);
    } else if (m_ArrowCollision->IsHitThroughCollision() || m_ArrowCollision->IsHitBlockCollision()) {
        // Passing a through collider or touching a block is a foul too, but this branch leaves the
        // state alone, so the arrow is not stopped here as it is at the ground.
        archer.playerStatusBit().Set(Status::Foul);
        MessageSender::Broadcast(ArcinnMessageId::FoulCameraStop);
    }
}

// Moves the arrow so that its stop point, and not its origin, lies at hitPos, then ties it to the
// target. The result tells whether it touched a block on the way.
bool ArcinnArrow::SetAdjustTarget(Vec3 hitPos, Ref<GameObject> target) {
    StopRigidbody();
    const Vec3 stop = m_ArrowStop ? m_ArrowStop->transform()->position() : hitPos;
    // With the origin at z 10, the stop point at 9 and the hit at 8.5, the origin moves to 9.5.
    // Without a stop point the shift is zero.
    m_ArrowOrigin->transform()->SetPosition(m_ArrowOrigin->transform()->position() + hitPos - stop);
    // As a child that keeps its world pose, the arrow travels with a moving target.
    transform()->SetParent(target->transform(), Keep::WorldPose);
    return m_ArrowCollision && m_ArrowCollision->IsHitBlockCollision();
}

void ArcinnArrow::Simulation(Vec2 rotOperate) {
    m_Points.clear();
    const bool special = m_Work->firstPlayer().playerStatusBit().Test(Status::SpecialShot);
    // The same angles as in SetVelocity but without the sway, which the size of the aim circle
    // shows instead.
    m_ArrowOrigin->transform()->SetEulerAngles({360 - BaseElevation() - rotOperate.x, rotOperate.y + 180, 0});
    const Vec3 v = m_ArrowOrigin->transform()->forward() * m_Work->GetArrowVelocity();
    const Vec3 p0 = m_ArrowOrigin->transform()->position();
    const float h = Length(Vec3(v.x, 0, v.z));
    // Wind is left out of the line, although the flight of a normal shot adds it.
    const Vec3 g = special ? Vec3(0) : m_Parameter->commonSetting.Gravity;
    // Without horizontal speed the step below would divide by zero; the list stays empty and
    // nothing is drawn.
    if (h <= 0) return;
    // 8 times 0.0078125 is 0.0625, so neighbouring points lie 0.0625 units apart horizontally at
    // any power. At a horizontal speed of 50 the step is 0.00125 seconds.
    const float step = 8.0f / h * 0.0078125f;
    float t = 0;
    for (int index = 0; index < POINT_MAX; ++index, t += step) m_Points.push_back(CalcPositionFromForce(t, p0, v, g));
}

void ArcinnArrow::SimulationDraw() {
    // An empty list means that nobody is aiming; SimulationEnd relies on this to stop the drawing.
    if (m_Points.empty()) return;
    EffectTrailMoveLine();
    DispAimUI();
}

void ArcinnArrow::EffectTrailMoveLine() {
    const Ref<LineRenderer>& line = m_SimulationLine[static_cast<size_t>(m_SpShotIndex)];
    if (line) line->SetPositions(m_Points);
}

// Puts the aim circle where the simulated path first meets something on the Object layer, and
// sizes it by how far the sway could carry the arrow from there.
void ArcinnArrow::DispAimUI() {
    const Ref<UI::Sports::Layout::UISportsArcheryAimController> aim = m_Work->uiOrganizer().archeryAim;
    if (!aim || static_cast<int>(m_Points.size()) < POINT_MAX) return;
    const Physics::Filter filter{LayerMask::Of({"Object"}), Physics::Triggers::Ignore};
    std::optional<RaycastHit> hit;
    for (size_t index = 0; index + 2 < m_Points.size() && !hit; ++index) {
        const Vec3 from = m_Points[index];
        // Each ray points at the point two places on, which follows the curve, but is as long as
        // the arrow. The search ends at the first hit along the path.
        hit = Physics::Raycast({from, Normalized(m_Points[index + 2] - from)}, m_ArrowLength, filter);
    }
    // flightLine reads this to know whether m_AimUIPosition belongs to the present path, as the
    // position keeps its old value when nothing is hit.
    m_IsAimHit = hit.has_value();
    if (!hit) {
        aim->SetActive(false);
        return;
    }
    const Fwk::UIOrganizer& ui = Fwk::UIOrganizer::instance();
    const Vec3 point = hit->point;
    m_AimUIPosition = point;
    const Vec2 screen = ui.GetWorldToScreenSpaceCameraPos(0, point);
    aim->SetPos(screen.x, screen.y, 0);
    m_AimUIDistance = m_Work->firstPlayer().transform()->position().z - point.z;
    const float d = m_AimUIDistance;
    // The sway's angles become offsets at the target's distance: 2 degrees at 30 units is about
    // 1.05 units. Turning about y shifts the point in x, and turning about x shifts it in y.
    const Vec3 swayed(point.x - std::sin(glm::radians(m_Blurred.y)) * d,
                      point.y - std::sin(glm::radians(m_Blurred.x)) * d, point.z);
    // The distance on the screen is the circle's radius, hence the doubling. A distance of 40
    // gives a size of 80, while 10 would give 20 and is raised to 44.
    const float size = 2 * Distance(screen, ui.GetWorldToScreenSpaceCameraPos(0, swayed));
    aim->SetSize(std::max(size, AIM_MIN_SIZE));
    aim->SetActive(true);
}

std::optional<WorldStretch> ArcinnArrow::flightLine() const {
    if (m_Points.empty()) return std::nullopt;
    // The line ends at the hit if there is one, otherwise at the last simulated point.
    return WorldStretch{m_Points.front(), m_IsAimHit ? m_AimUIPosition : m_Points.back()};
}

void ArcinnArrow::EffectTrailOn() {
    // The choice is kept for EffectTrailMoveLine, so this must run again when the kind of shot
    // changes.
    m_SpShotIndex = m_Work->firstPlayer().playerStatusBit().Test(Status::SpecialShot) ? 1 : 0;
    const Ref<LineRenderer>& line = m_SimulationLine[static_cast<size_t>(m_SpShotIndex)];
    if (!line) return;
    line->gameObject()->SetActive(true);
    line->SetStartWidth(TRAIL_START_WIDTH);
}

void ArcinnArrow::EffectTrailOff() {
    // Both lines are hidden, whichever of them was last chosen.
    for (const Ref<LineRenderer>& line : m_SimulationLine) {
        if (line) line->gameObject()->SetActive(false);
    }
}

void ArcinnArrow::SimulationEnd() {
    if (const auto aim = m_Work->uiOrganizer().archeryAim) aim->SetActive(false);
    EffectTrailOff();
    // With points left in the list, the next update would draw again and could bring the aim
    // circle back.
    m_Points.clear();
}

void ArcinnArrow::SetCollisionHitFunc(Callback<const Collision&> func) {
    // The component is found in Initialize; a function given before that is dropped. A later one
    // replaces the earlier.
    if (m_ArrowCollision) m_ArrowCollision->onCollisionHit = std::move(func);
}

void ArcinnArrow::SetTrrigerHitBalloonFunc(Callback<Ref<Collider>> func) {
    if (m_ArrowCollision) m_ArrowCollision->onTriggerHitBallonn = std::move(func);
}

void ArcinnArrow::StateNoneEnter() {
    // Hides the model together with the body and collider that sit on the same object.
    m_ArrowOrigin->SetActive(false);
}
void ArcinnArrow::StateWaitEnter() {
    m_ArrowOrigin->SetActive(true);
}
void ArcinnArrow::StateShootingEnter() {
    m_ArrowOrigin->SetActive(true);
}
void ArcinnArrow::StateShootingUpdate() {
    UpdateShooting();
}

void ArcinnArrow::StateHitEnter() {
    // SetAdjustTarget may have stopped the body already; stopping it twice changes nothing.
    StopRigidbody();
    m_ArrowOrigin->SetActive(true);
}

void ArcinnArrow::StateFoulEnter() {
    StopRigidbody();
    m_ArrowOrigin->SetActive(true);
}

}  // namespace App::Sports::Arcinn
