/*
 * Moves one BMX rider through a race, be it the user, a computer rider or a ghost, and reacts to
 * what it meets on the course. OnInitialize builds the physics body and the states; a ghost gets
 * no body and replays recorded values instead. For the others UpdateNormal takes ground, input,
 * state, progress, rank and goal in a fixed order. Messages such as Ring, MudStart or EnterBank
 * arrive through OnRecieveMessage and leave bits, lists and parameters behind for later steps.
 * Position and rotation go through the RootPosition family, because the capsule with the rigidbody
 * carries the model.
 */
#include "app/sports/cycbmn/cycbmn_player.h"

#include "app/general/performance/performance_settings_data.h"
#include "app/sound/aisac_controller.h"
#include "app/sports/common/ghost/ghost_view_controller.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/common/sports_utility.h"
#include "app/sports/cycbmn/cycbmn_camera.h"
#include "app/sports/cycbmn/cycbmn_collider_trail.h"
#include "app/sports/cycbmn/cycbmn_debug_menu.h"
#include "app/sports/cycbmn/cycbmn_math.h"
#include "app/sports/cycbmn/cycbmn_player_collision_event.h"
#include "app/sports/cycbmn/cycbmn_player_control.h"
#include "app/sports/cycbmn/cycbmn_stadium_root.h"
#include "app/sports/cycbmn/cycbmn_stage_object.h"
#include "app/sports/cycbmn/cycbmn_work.h"
#include "engine/core/promised.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "framework/core/time_manager.h"
#include "framework/effect/effect_component.h"

namespace App::Sports::Cycbmn {
namespace {

using Bit = CycbmnPlayerBit;
// Turns progress into an integer for ranking, with the sign reversed: 0.25 of the course gives
// -25000 and 0.5 gives -50000, so the rider further on has the lower value. Differences well below
// 0.00001 are lost in the cast.
constexpr int RANK_VALUE_SCALE = -100000;

}  // namespace

REGISTER(CycbmnPlayer);

// The size in the return type has to match the list: std::array deduces its length from the names,
// so an added name needs a new number here or the code will not compile. The array is static, so
// the returned reference stays valid.
const std::array<std::string_view, 24>& AnimationStateName::All() {
    static constexpr std::array names{START_WAIT_LOOP,  START_READY,   START_LOOP,     START_DASH,     START_MISS,
                                      RUN_NORMAL_LOOP,  RUN_DASH_LOOP, RUN_BOOST_LOOP, JUMP_START,     JUMP_NORMAL,
                                      JUMP_NORMAL_LOOP, JUMP_LANDING,  TRICK_00_START, TRICK_00_LOOP,  TRICK_00_END,
                                      TRICK_01_START,   TRICK_01_LOOP, TRICK_01_END,   TRICK_02_START, TRICK_02_LOOP,
                                      TRICK_02_END,     GOAL_WIN,      GOAL_SLIDE,     GOAL_LOOP};
    return names;
}

CycbmnPlayer::CycbmnPlayer() = default;

// Defined here, where the header of CycbmnPlayerControl is included: a unique_ptr such as
// m_Control needs the complete type to delete it.
CycbmnPlayer::~CycbmnPlayer() = default;

// The start pose is read before the base class and SetupPhysicsBody can touch the transforms,
// since ResetRigidbody sends the body back to this position.
Task CycbmnPlayer::OnInitialize() {
    m_FirstPosition = transform()->position();
    m_FirstRotation = transform()->rotation();
    co_await PlayerBase::OnInitialize();
    m_Work = CycbmnWork::instance();
    // Enters the rider in the slot that the phase has made for it. The phase must have sized the
    // list by now; an index beyond it is passed over, where at() alone would throw.
    if (static_cast<size_t>(playerIndex()) < m_Work->player.size()) m_Work->player.at(playerIndex()) = this;
    m_Parameter = m_Work->parameter;
    m_Control = std::make_unique<CycbmnPlayerControl>(*this);
    m_Animator = {GetComponent<Animator>(), true};
    m_CourseController = &m_Work->courseController();
    // A ghost goes without bike items, node lookups, body and effects, so m_Rigid stays empty and
    // the root accessors fall back to its transform.
    if (!IsGhost()) {
        ActiveItem();
        m_Head = GetNodeObject(NodeType::Head);
        m_Hips = GetNodeObject(NodeType::Hips);
        m_Spine = GetNodeObject(NodeType::Spine);
        m_RotCenter = GetNodeObject(NodeType::RotCenter);
        m_PosCenter = GetNodeObject(NodeType::PosCenter);
        m_Crank = transform()->FindDescendant("crank_bmx");
        m_FrontWheel = transform()->FindDescendant("wheel_f_bmx");
        m_BackWheel = transform()->FindDescendant("wheel_b_bmx");
        m_Handle = transform()->FindDescendant("handle_bmx");
        SetupPhysicsBody();
        co_await EffectInitialize();
    }
    if (IsUser()) {
        // Two controllers on one object: GetOrAddComponent may take one that is already there,
        // while AddComponent makes a further one. Calling GetOrAddComponent twice would return the
        // same controller for concrete and sand.
        m_RunConcreteAisac = gameObject()->GetOrAddComponent<Sound::AisacController>();
        m_RunSandAisac = gameObject()->AddComponent<Sound::AisacController>();
    } else if (!PerformanceSettingsData::SharedInstance().AllowAllShadowmap()) {
        ShadowmapOff();
    }
    m_StatusBit.Clear();
    AddStates();
    // The setup of a ghost ends here, before the first ChangeState, because UpdateGhost does not
    // run the state machine.
    if (IsGhost()) {
        const auto& info = SportsInformation::playerInfo().at(playerIndex());
        if (const auto view = info.player ? info.player->GetComponent<GhostViewController>() : nullptr) {
            using ViewType = GhostViewController::ViewType;
            view->SetVisible(ViewType::CenterIcon, true);
            view->SetScale(ViewType::CenterIcon, m_Parameter->player.GhostIconScale);
            view->SetLocalPosition(ViewType::CenterIcon, m_Parameter->player.GhostIconPosition);
            view->SetVisible(ViewType::Circle, true);
            view->SetScale(ViewType::Circle, m_Parameter->player.GhostCircleScale);
            view->SetLocalPosition(ViewType::Circle, m_Parameter->player.GhostCirclePosition);
        }
        co_return;
    }
    m_State.ChangeState(State::Idle);
    SetDirtLevel(0, true);
}

// Each entry names a state and the handlers bound to it. Idle, Reset and Ready have no update, so
// a rider in one of them waits until a message or another method changes the state.
void CycbmnPlayer::AddStates() {
    m_State.SetEnterAction(Bind(this, [this] { m_CurrentState = m_State.nextState(); }));
    ADD_STATES(m_State, (Idle), (Reset, Enter), (Ready, Enter), (StartInput, Enter, Update, Exit),
               (StartDash, Enter, Update, Exit), (StartMiss, Enter, Update, Exit), (Move, Update),
               (Jump, Enter, Update, Exit), (Trick, Enter, Update, Exit), (LandingDash, Enter, Update, Exit),
               (RingDash, Enter, Update), (EndRun, Enter, Update), (Goal, Enter, Update));
}

// Turns the hierarchy round. The capsule starts as a child of the model, is moved up beside it,
// and then takes the model as its own child, so physics moves the capsule and the model follows.
// The order is fixed: parenting the model first would hang it under its own child. A rider without
// a capsule gets no body.
void CycbmnPlayer::SetupPhysicsBody() {
    const Ref<Transform> capsule = transform()->Find("Capsule");
    if (!Promised(capsule, this)) return;
    capsule->gameObject()->SetTag(std::string(PlayerBase::TAG));
    capsule->SetParent(transform()->parent(), Keep::WorldPose);
    transform()->SetParent(capsule, Keep::WorldPose);
    m_Capsule = capsule->GetComponent<CapsuleCollider>();
    if (Promised(m_Capsule, this)) {
        m_Capsule->SetIsTrigger(false);
        // The wheels roll: the body slides on the course without friction, and the drive and the drag set its pace.
        static const auto rolling = [] {
            // One material serves all riders and is made on the first call. Minimum takes the
            // lower friction of the two surfaces in contact, so the 0 here wins over whatever the
            // course has.
            auto material = std::make_shared<PhysicsMaterial>();
            material->staticFriction = material->dynamicFriction = 0;
            material->frictionCombine = CombineRule::Minimum;
            return material;
        }();
        m_Capsule->SetMaterial(rolling);
    }
    // The phase lets the Object layer collide with Player alone, so on another layer the rider
    // would pass rings and mud unnoticed.
    capsule->gameObject()->SetLayer(Layers::Index("Player"));
    m_Rigid = capsule->GetComponent<Rigidbody>();
    if (Promised(m_Rigid, this)) {
        m_Rigid->SetIsKinematic(false);
        // Contacts cannot tip the body over; its rotation changes when code sets it.
        m_Rigid->SetConstraints(FREEZE_ROTATION);
        m_Rigid->SetUseGravity(false);
        // A first value: ResetRigidbody replaces it with the drag from the parameters.
        m_Rigid->SetDrag(10);
        m_Rigid->SetIsContinuous(true);
    }
    // Contacts are reported on the object that has the body, which is the capsule and not the
    // model. The relay therefore sits on the capsule and is told which rider it belongs to.
    const Ref<CycbmnPlayerCollisionEvent> relay =
        capsule->gameObject()->GetOrAddComponent<CycbmnPlayerCollisionEvent>();
    relay->SetOwner(this);
    // The shared character template has no trail of its own: the rider's capsule takes one here.
    capsule->gameObject()->GetOrAddComponent<PastColliderDrawer>();
}

// The model has to leave the capsule before the capsule is destroyed, since destroying a parent
// takes its children along. Clearing m_Rigid and m_Capsule then sends the accessors back to the
// transform, and emptying the slot keeps others from finding a released rider.
void CycbmnPlayer::OnRelease() {
    StopSE(m_SeChargeHandle);
    for (const Fwk::GameObjectHandlePtr& handle : m_EffectHandles) Fwk::GameObjectOrganizer::RemoveGameObject(handle);
    m_EffectHandles.clear();
    // The capsule carries the model: put the model back where the loader left it, and let the capsule go.
    if (m_Rigid) {
        const Ref<Transform> capsule = m_Rigid->transform();
        transform()->SetParent(capsule->parent(), Keep::WorldPose);
        Destroy(capsule->gameObject());
        m_Rigid = {};
        m_Capsule = {};
    }
    if (m_Work && static_cast<size_t>(playerIndex()) < m_Work->player.size()) m_Work->player.at(playerIndex()) = {};
}

// Looks up the character row and keeps a pointer to it. The key is the table's address, its length
// and the character, so a table that has moved or grown, or another character, leads to a new
// lookup.
const CycbmnParameter::Character& CycbmnPlayer::ability() const {
    const std::vector<CycbmnParameter::Character>& rows = m_Parameter->characters;
    if (!m_Ability.row || m_Ability.rows != rows.data() || m_Ability.rowCount != rows.size() ||
        m_Ability.characterId != characterId()) {
        m_Ability = {&m_Parameter->FindCharacterParam(characterId()), rows.data(), rows.size(), characterId()};
    }
    return *m_Ability.row;
}

// Samples the path again when the progress or the path revision has changed. Progress is compared
// by its bits, so the slightest change counts. The result refers to the cache and is overwritten
// by a later call at other progress; copy it to keep it, as UpdateMirrors does.
const PathDataParam& CycbmnPlayer::CourseHere() {
    const auto timeBits = std::bit_cast<uint32_t>(m_CourseNormalizedTime);
    const uint32_t revision = m_CourseController->pathsRevision();
    if (!m_CourseHere.valid || m_CourseHere.timeBits != timeBits || m_CourseHere.pathsRevision != revision) {
        m_CourseHere = {timeBits, revision, true, m_CourseController->GetParam(playerIndex(), m_CourseNormalizedTime)};
    }
    return m_CourseHere.param;
}

// With a body, the pose of the body counts and the model follows as its child; without one, as for
// a ghost, the transform is used. Going through this and the three accessors after it lets the
// same code serve both kinds of rider.
Vec3 CycbmnPlayer::RootPosition() const {
    return m_Rigid ? m_Rigid->position() : transform()->position();
}

void CycbmnPlayer::SetRootPosition(Vec3 position) {
    if (m_Rigid) {
        m_Rigid->SetPosition(position);
    } else {
        transform()->SetPosition(position);
    }
}

Quat CycbmnPlayer::RootRotation() const {
    return m_Rigid ? m_Rigid->rotation() : transform()->rotation();
}

void CycbmnPlayer::SetRootRotation(Quat rotation) {
    if (m_Rigid) {
        m_Rigid->SetRotation(rotation);
    } else {
        transform()->SetRotation(rotation);
    }
}

float CycbmnPlayer::radius() const {
    return m_Capsule ? m_Capsule->radius() : 0.0f;
}

float CycbmnPlayer::speed() const {
    return m_Rigid ? Length(m_Rigid->velocity()) : 0.0f;
}

float CycbmnPlayer::drag() const {
    return m_Rigid ? m_Rigid->drag() : 0.0f;
}

void CycbmnPlayer::SetDrag(float drag) {
    if (m_Rigid) m_Rigid->SetDrag(drag);
}

// After SetupPhysicsBody the parent is the capsule, which physics moves. The test of m_Rigid
// matters because a rider without a body may have a parent too, and that one is not its own.
Ref<GameObject> CycbmnPlayer::cameraTarget() const {
    const Ref<Transform> parent = transform()->parent();
    return parent && m_Rigid ? parent->gameObject() : gameObject();
}

// The casts come before the division, as integers would give 0 until the gauge is full: 15 of 50
// is 0.3. HandleRing caps the count at the capacity, so the rate ends at 1. The capacity must not
// be 0.
float CycbmnPlayer::ringDashRate() const {
    if (CycbmnDebugMenu::ringDashGaugeMax()) return 1;
    return static_cast<float>(m_RingDashCount) / static_cast<float>(m_Parameter->player.RingDashGaugeCapacity);
}

// The count needed for a dash has a parameter of its own, so it need not equal a full gauge.
bool CycbmnPlayer::CanRingDash() const {
    return CycbmnDebugMenu::ringDashGaugeMax() || m_RingDashCount >= m_Parameter->player.CanRingDashMinCount;
}

bool CycbmnPlayer::isUnlockSp() const {
    return IsUnlockSpAction(SportsAlias::Id::Cycbmn);
}

// Placement editing stops the user as well, while the debug switch stops the others alone.
// UpdateNormal asks this first; UpdateGhost does not.
bool CycbmnPlayer::IsFrozen() const {
    return m_Work->isEditMode || (CycbmnDebugMenu::freezeNpc() && !IsUser());
}

void CycbmnPlayer::OnPlayerUpdate() {
    if (IsGhost()) {
        UpdateGhost();
    } else {
        UpdateNormal();
    }
}

// The order carries meaning. Ground tracking and input come before the state that acts on them,
// and progress is renewed before rank and goal are judged. m_LastPosition is stored after
// CheckGoal, because the goal test needs the stretch from the last position to the present one.
void CycbmnPlayer::UpdateNormal() {
    if (IsFrozen()) return;
    // Steering does not last by itself: the bit is dropped in each update, and a Handling message
    // has to set it again.
    m_StatusBit.Reset(Bit::Handling);
    // A state requested through this bit waits until here, so the change falls at the start of an
    // update and not in the middle of another step. The bit is cleared first, so a new request
    // made while the state is being entered is not wiped out.
    if (m_StatusBit.Test(Bit::ChangeStateFromPhysics)) {
        m_StatusBit.Reset(Bit::ChangeStateFromPhysics);
        m_State.ChangeState(m_RequestNextState);
    }
    UpdateGroundTracking();
    m_Control->Update();
    m_State.Update();
    UpdateCourseProgress();
    UpdateTimers();
    UpdateRankValue();
    CheckGoal();
    UpdateAnimationSpeed();
    UpdateNeck();
    UpdateFacial();
    UpdateDirt();
    if (IsValidEffect()) UpdateRunningDustEffect();
    UpdateHud();
    UpdateRunSound();
    m_LastPosition = RootPosition();
    RecordGhost();
    if (m_StatusBit.Test(Bit::RaceStart)) currentLapTimeForDebug += Fwk::TimeManager::delta();
    UpdateMirrors();
    m_Speed = speed();
    m_RootPosition = RootPosition();
    m_CanTrickNow = m_StatusBit.Test(Bit::CanTrick);
}

// Copies running values into plain fields. The yaw is measured from +Z towards +X: the direction
// (0, 0, 1) gives 0 and (1, 0, 0) gives 90.
void CycbmnPlayer::UpdateMirrors() {
    m_StatusBits = m_StatusBit.bits();
    m_CurrentState = m_State.currentState();
    const auto yaw = [](Vec3 direction) { return std::atan2(direction.x, direction.z) * RAD_TO_DEG; };
    m_HeadingYaw = yaw(RootRotation() * VEC3_FORWARD);
    const PathDataParam here = CourseHere();
    m_CourseYaw = yaw(CycbmnMath::CourseDirection(here.Rotate));
    // Looks 0.35 further along the course. Progress is a share of the whole, so the distance is
    // divided by the length: 0.35 on a course of 70 is 0.005.
    const float ahead = m_CourseNormalizedTime + 0.35f / m_CourseController->GetLength2D(playerIndex());
    m_CourseYawAhead = yaw(CycbmnMath::CourseDirection(m_CourseController->GetParam(playerIndex(), ahead).Rotate));
    // Height is taken out of the difference, so a jump does not pass for a drift to the side. The
    // offset is measured along the forward axis of the path rotation, while the direction of
    // travel comes from CourseDirection.
    const Vec3 d = RootPosition() - here.Position;
    m_LateralOffset = Dot(Vec3(d.x, 0, d.z), here.Rotate * VEC3_FORWARD);
}

void CycbmnPlayer::UpdateTimers() {
    m_StateLocalTimer.Update();
    m_CorrectAngleTimer.Update();
    m_DashReceiveTimer.Update();
    // Checked right after its timer has advanced, to catch the pass in which it runs out.
    // WaitingLandingDash ends with it, and the reset leaves the timer ready for another landing.
    if (m_DashReceiveTimer.IsTimeOutMoment()) {
        m_StatusBit.Reset(Bit::WaitingLandingDash);
        m_DashReceiveTimer.Reset();
    }
    for (Timer* timer : {&m_StartDashAccelTimer, &m_GroundCheckDisableTimer, &m_TrickTimer, &m_RotateTimer,
                         &m_LoopAnimationTimer, &m_DirtTimer, &m_DryTimer, &m_NeckTimer})
        timer->Update();
}

// Values 0 to 2 are the position, 3 to 5 the angles and 6 the progress, in the order in which
// RecordGhost writes them, so the two must change together. With fewer than 7 values the ghost
// stays where it was, but rank and goal are still judged.
void CycbmnPlayer::UpdateGhost() {
    const GhostController::Values& values = GetGhostOutputData();
    if (values.size() >= 7) {
        SetRootPosition({values[0], values[1], values[2]});
        float height = 0;
        Vec3 position{0}, normal{0};
        // The recorded position gives way to the ground point found from it, so the ghost sits on
        // the course; where no ground is found, the recorded position stands.
        if (TryGetGroundHeightAndNormal(height, position, normal)) SetRootPosition(position);
        SetRootRotation(Euler(values[3], values[4], values[5]));
        m_CourseNormalizedTime = std::clamp(values[6], 0.0f, 1.0f);
    }
    UpdateRankValue();
    CheckGoal();
    m_LastPosition = RootPosition();
    m_RootPosition = m_LastPosition;
}

// The user's run alone is recorded. The pose is that of the body, read after m_Control and the
// state have done their work in this update.
void CycbmnPlayer::RecordGhost() {
    if (!IsUser()) return;
    const Vec3 position = RootPosition();
    const Vec3 euler = ToEuler(RootRotation());
    SetGhostInputData({position.x, position.y, position.z, euler.x, euler.y, euler.z, m_CourseNormalizedTime});
}

void CycbmnPlayer::UpdateRankValue() {
    m_Work->raceOrganizer().SetRankValue(
        playerIndex(), static_cast<int>(m_CourseNormalizedTime * static_cast<float>(RANK_VALUE_SCALE)));
}

// Hands over the last and the present position, so that a crossing between two updates can be
// found. The Goal bit lets a goal count once per run, until ResetParameters clears it.
void CycbmnPlayer::CheckGoal() {
    if (m_StatusBit.Test(Bit::Goal)) return;
    SportsRaceOrganizer& race = m_Work->raceOrganizer();
    if (!race.CheckGoal(playerIndex(), m_LastPosition, RootPosition())) return;
    m_StatusBit.Set(Bit::Goal);
    if (IsUser()) {
        if (CycbmnDebugMenu::loopOnGoalAfter()) {
            MessageSender::Broadcast(CycbmnMessageId::Ready);
            return;
        }
        // The time is read before the broadcast, so nothing that answers Goal can come between the
        // crossing and the reading.
        SetGhostRecordScore(race.GetEncodeTimer(playerIndex()));
        MessageSender::Broadcast(CycbmnMessageId::Goal);
        m_State.ChangeState(State::EndRun);
    } else if (IsGhost()) {
        // A ghost finishes with its recorded score, not with the race clock of this frame, and has
        // no state to change.
        race.SetGhostGoalScore(playerIndex(), GetGhostRecordScore());
    } else {
        m_State.ChangeState(State::EndRun);
    }
}

// Estimates the time still needed as the remaining length times a rate: on a course of 400,
// progress 0.75 and a rate of 0.1 give 100 * 0.1 = 10. A rider who has finished gives 0. The phase
// passes the value to SetNoGoalTimer.
float CycbmnPlayer::GetNoGoalTimer() const {
    if (m_StatusBit.Test(Bit::Goal)) return 0;
    const float remaining = m_CourseController->GetLength2D(playerIndex()) * (1 - m_CourseNormalizedTime);
    return remaining * m_Parameter->player.NoGoalTimerRate;
}

// The gap grows with a better rank, so those ahead get more time to roll on. With 4 riders, a
// distance of 10, a gap of 2 and a speed of 9, rank 0 gets (10 + 2 * 4) / 9 = 2 and rank 3 gets
// (10 + 2 * 1) / 9, about 1.33. The speed parameter must not be 0. The phase holds its PreGoal
// state for the user's value.
float CycbmnPlayer::CalculateAfterGoalMovingTime() const {
    const auto& sequence = m_Parameter->sequence;
    const int riders = static_cast<int>(m_Work->player.size());
    const int rank = m_Work->raceOrganizer().GetRank(playerIndex());
    return (sequence.AfterGoalMoveDistance + sequence.AfterGoalPlayerGapDistance * static_cast<float>(riders - rank)) /
           sequence.AfterGoalMoveMaxSpeed;
}

float CycbmnPlayer::CalculateRunAnimationSpeed(float playerSpeed) const {
    return playerSpeed <= 0 ? 0.0f : m_Parameter->FindCharacterAnimeParam(characterId()).RunSpeedRate * playerSpeed;
}

// Up has no case of its own and takes the default, a slanted axis whose length is the square root
// of 3; the other three are unit vectors.
Vec3 CycbmnPlayer::GetTrickRotationAxis(Direction direction) {
    switch (direction) {
        case Direction::Down: return {-1, 0, 0};
        case Direction::Left: return {0, -1, 0};
        case Direction::Right: return {0, 1, 0};
        default: return {1, 1, 1};
    }
}

// The bank bits are cleared for whichever rider calls this, the camera moves for the user alone.
// If several flags are set, the landing dash outranks the trick and the trick outranks the jump.
// HandleExitBank reads the same bits, so an exit that follows this call hides no areas unless a
// bank has been entered since.
void CycbmnPlayer::ChangePlayCamera(bool fromJump, bool fromTrick, bool fromLandingDash) {
    m_StatusBit.Reset(Bit::ExistInBank1);
    m_StatusBit.Reset(Bit::ExistInBank2);
    m_StatusBit.Reset(Bit::ExistInBank3);
    if (!IsUser()) return;
    const auto& camera = m_Parameter->cameraPlay;
    const float blend = fromLandingDash ? camera.InterpolateTimeFromLandingDash
                        : fromTrick     ? camera.InterpolateTimeFromTrick
                        : fromJump      ? camera.InterpolateTimeFromJump
                                        : camera.InterpolateTime;
    ChangeCamera(ToInt(CycbmnCameraType::Play), blend);
}

void CycbmnPlayer::ChangeCamera(int cameraType, float blend) {
    const Ref<CycbmnCameraOrganizer> cameras = m_Work->cameraOrganizer();
    const auto type = static_cast<CycbmnCameraType>(cameraType);
    // A request for the camera already in use is dropped, so its blend is not started over.
    if (!cameras || cameras->IsCurrentSubCamera(type)) return;
    cameras->Change(type, blend);
}

void CycbmnPlayer::OnPlayerLateUpdate() {
    if (IsGhost()) return;
    UpdatePose();
    // On a bank the race view holds, but not over the placement editor's.
    if (IsUser() && m_OnTheBank && !m_Work->isEditMode && m_Work->cameraOrganizer() &&
        !m_Work->cameraOrganizer()->IsCurrentSubCamera(CycbmnCameraType::Play))
        m_Work->cameraOrganizer()->Change(CycbmnCameraType::Play, 0);
}

void CycbmnPlayer::ResetRigidbody() {
    if (!m_Rigid) return;
    m_Rigid->SetPosition(m_FirstPosition);
    m_Rigid->SetRotation(m_FirstRotation);
    // Moving a body does not stop it: without these two lines the motion of the last run would
    // carry on from the start position.
    m_Rigid->SetVelocity(VEC3_ZERO);
    m_Rigid->SetAngularVelocity(VEC3_ZERO);
    m_Rigid->SetRotation(QUAT_IDENTITY);
    m_Rigid->SetDrag(m_Parameter->player.Drag);
    if (m_Capsule) m_Capsule->ForgetMotion();
}

// Forgets the whole run. The cleared bits include those that mark tutorials as shown, so their
// events can be sent again. Clearing m_LastJumpCollider matters too, as the jump spot used last
// would otherwise be refused in the next run.
void CycbmnPlayer::ResetParameters() {
    m_StatusBit.Clear();
    m_StatusBit.Set(Bit::IsGround);
    // ChangeAttribute flips this bit instead of naming a surface, so each run has to begin from
    // the same value; a wrong start would keep the two surfaces swapped.
    m_StatusBit.Set(Bit::OnAsfalt);
    m_StateLocalTimer.Reset();
    if (m_Control) m_Control->inputStatusBit().Clear();
    m_TargetVelocity = 0;
    m_CourseNormalizedTime = 0;
    m_CourseForward = VEC3_ZERO;
    ResetRigidbody();
    m_OnTheBank = false;
    m_AngularVelocity = 0;
    m_TargetHandlingLimitationAngle = ConeHalfAngle(false);
    m_ReflectionVelocity = VEC3_ZERO;
    m_CurrentAntigravityVelocity = 0;
    m_ExtraGravity = {};
    m_LookAtOnReflection = QUAT_IDENTITY;
    m_CorrectAngleTimer.Reset();
    m_RingDashVelocity = 0;
    m_StartDashEvaluation = EvaluationType::Max;
    m_StartDashAccelTimer.Reset();
    m_JumpPointParameter = m_UseJumpPointParameter = nullptr;
    m_TrickableJumpForce = VEC3_ZERO;
    m_TrickDirection = Direction::Up;
    m_EvaluationLevel = EvaluationType::Good;
    m_FocusJumpCollider.Clear();
    m_LastJumpCollider.Clear();
    for (Timer* timer : {&m_GroundCheckDisableTimer, &m_DashReceiveTimer, &m_RingDashTimer, &m_TrickTimer,
                         &m_LoopAnimationTimer, &m_FacialTimer, &m_DirtTimer, &m_DryTimer, &m_RotateTimer})
        timer->Reset();
    m_CollidingOrder.clear();
    m_MudOrder.clear();
    m_AntiGravityOrder.clear();
    m_LastPlayAnimatorState = {};
    m_StandbyLanding = false;
    ResetCombo();
    m_RingDashCount = 0;
    SetDirtLevel(0, true);
    StopAllEffects();
    m_LeftTrickRotation = m_TotalTrickRotation = m_TrickRotationPerSecond = m_LastRotationAmount = 0;
    m_TrickRotationAxis = VEC3_ZERO;
    m_TrickRotation = m_TrickSpin = QUAT_IDENTITY;
    m_RequestNextState = State::Idle;
    m_AfterGoalSpeed = 0;
    SetEnableNeck(false);
    lastLapTimeForDebug = currentLapTimeForDebug;
    currentLapTimeForDebug = 0;
}

// The count is set to 0 before the message goes out, since the phase reads it from the rider when
// it hears JumpCombo. Other riders stay silent, because the display shows the user's combo.
void CycbmnPlayer::ResetCombo() {
    m_JumpComboCount = 0;
    if (IsUser()) MessageSender::Broadcast(CycbmnMessageId::JumpCombo);
}

// A ghost acts on Start alone. For the others m_Control hears the message first and the switch
// follows. Payloads are fetched with As, and a null result means that the message is ignored.
void CycbmnPlayer::OnRecieveMessage(MessageData& data) {
    if (IsGhost()) {
        if (data.id == MessageId::Start) GhostPlayAndRecordStart();
        return;
    }
    m_Control->RecieveMessage(data);
    switch (data.id) {
        case MessageId::Start:
            GhostPlayAndRecordStart();
            m_StatusBit.Set(Bit::RaceStart);
            break;
        case CycbmnMessageId::Ready: m_State.ChangeState(State::Ready); break;
        case CycbmnMessageId::StartInputStart: m_State.ChangeState(State::StartInput); break;
        case CycbmnMessageId::Handling:
            // Steering counts after Start, and not while CorrectingForward is set; a refused
            // message leaves the last m_AngularVelocity as it was.
            if (const auto* handling = data.As<CycbmnHandling>();
                handling && m_StatusBit.Test(Bit::RaceStart) && !m_StatusBit.Test(Bit::CorrectingForward)) {
                m_StatusBit.Set(Bit::Handling);
                m_AngularVelocity = handling->angularVelocity;
            }
            break;
        // Both crashes share one path; the flag tells CrashOnWall whether it was a ramp.
        case CycbmnMessageId::CrashOnWall:
        case CycbmnMessageId::CrashOnRamp:
            if (const auto* crash = data.As<CycbmnCollision>())
                CrashOnWall(*crash, data.id == CycbmnMessageId::CrashOnRamp);
            break;
        case CycbmnMessageId::CrashOnPlayer:
            if (const auto* crash = data.As<CycbmnCollision>()) HandleCrashOnPlayer(*crash);
            break;
        case CycbmnMessageId::CrashOnEnemy:
            if (const auto* crash = data.As<CycbmnCrashOnObject>()) HandleCrashOnEnemy(*crash);
            break;
        case CycbmnMessageId::Ring:
            if (const auto* ring = data.As<CycbmnHitRing>()) HandleRing(*ring);
            break;
        case CycbmnMessageId::MudStart:
            if (const auto* mud = data.As<CycbmnCollider>()) HandleMudStart(*mud);
            break;
        case CycbmnMessageId::MudEnd:
            if (const auto* mud = data.As<CycbmnCollider>()) HandleMudEnd(*mud);
            break;
        case CycbmnMessageId::TrickableJumpEntryStart:
            if (const auto* jump = data.As<CycbmnJumpCollider>()) HandleJumpEntryStart(*jump);
            break;
        case CycbmnMessageId::TrickableJumpEntryEnd:
            if (const auto* jump = data.As<CycbmnJumpCollider>()) HandleJumpEntryEnd(*jump);
            break;
        case CycbmnMessageId::TrickableJump: HandleTrickableJump(); break;
        case CycbmnMessageId::Trick:
            // A trick asked for while CanTrick is not set is dropped, not kept for later.
            if (m_StatusBit.Test(Bit::CanTrick)) m_StatusBit.Set(Bit::TrickSuccess);
            break;
        case CycbmnMessageId::EnterBank:
            if (const auto* bank = data.As<CycbmnCollider>()) HandleEnterBank(*bank);
            break;
        case CycbmnMessageId::TransitCamera: ChangePlayCamera(false, false, false); break;
        case CycbmnMessageId::ExitBank: HandleExitBank(); break;
        case CycbmnMessageId::RingDash: StartRingDashCommand(); break;
        case CycbmnMessageId::AntigravityStart:
            if (const auto* zone = data.As<CycbmnCollider>()) HandleAntigravityStart(*zone);
            break;
        case CycbmnMessageId::AntigravityEnd:
            if (const auto* zone = data.As<CycbmnCollider>()) HandleAntigravityEnd(*zone);
            break;
        case CycbmnMessageId::PushOutEnable: m_StatusBit.Set(Bit::PushOut); break;
        case CycbmnMessageId::PushOutDisable: m_StatusBit.Reset(Bit::PushOut); break;
        case CycbmnMessageId::EndStartCamera: m_StatusBit.Set(Bit::EndStartCamera); break;
        case CycbmnMessageId::ChangeAttribute:
            m_StatusBit.SetFlag(Bit::OnAsfalt, !m_StatusBit.Test(Bit::OnAsfalt));
            break;
        case CycbmnMessageId::EditLoad: ResetParameters(); break;
        default: break;
    }
}

void CycbmnPlayer::HandleRing(const CycbmnHitRing& ring) {
    const bool red = ring.objectType == ObjectType::Ring_Red;
    const int add = red ? m_Parameter->ring.RedCount : 1;
    // Capped at the size of the gauge: with a capacity of 50, 48 rings and a red ring worth 5 give
    // min(50, 53) = 50.
    m_RingDashCount = std::min(m_Parameter->player.RingDashGaugeCapacity, m_RingDashCount + add);
    if (IsUser() && !m_StatusBit.Test(Bit::ShowedTutorialOnRing)) {
        SportsUtility::SendTutorialEvent(CycbmnConstants::TutorialOnGetFirstRing);
        m_StatusBit.Set(Bit::ShowedTutorialOnRing);
    }
    // The ring is switched off and not destroyed, so the object still exists and can be switched
    // on for another run.
    if (ring.other) {
        PlayShineEffect(ring.other->transform()->position(), red);
        ring.other->gameObject()->SetActive(false);
    }
}

// Mud areas may overlap, so those being touched are kept in a list and a repeated start is
// ignored. After entering A and B, leaving A keeps OnMud; leaving B as well ends it. Each new area
// still brings the effect, the sound and full dirt.
void CycbmnPlayer::HandleMudStart(const CycbmnCollider& mud) {
    if (!mud.other || std::ranges::find(m_MudOrder, mud.other) != m_MudOrder.end()) return;
    if (m_MudOrder.empty()) m_StatusBit.Set(Bit::OnMud);
    m_MudOrder.push_back(mud.other);
    if (IsValidEffect() && m_EffectMud) {
        m_EffectMud->transform()->SetPosition(mud.other->transform()->position());
        PlayEffect(m_EffectMud);
    }
    PlaySE(SeAlias::Id::SE_CYCBMN_MUD);
    SetDirtLevel(1, true);
}

// Drying waits until the last area has been left. An end for an area that is not in the list
// removes nothing, but with the list empty it still clears the bit and starts the drying.
void CycbmnPlayer::HandleMudEnd(const CycbmnCollider& mud) {
    std::erase(m_MudOrder, mud.other);
    if (!m_MudOrder.empty()) return;
    m_StatusBit.Reset(Bit::OnMud);
    StopEffect(m_EffectMud);
    StartDrying();
}

void CycbmnPlayer::HandleJumpEntryStart(const CycbmnJumpCollider& jump) {
    if (!jump.other) return;
    const Ref<Transform> parent = jump.other->transform()->parent();
    // Colliders under one parent count as one jump spot: after a jump the others of that spot are
    // ignored, so they cannot open a new entry.
    if (m_LastJumpCollider.other && m_LastJumpCollider.other->transform()->parent() == parent) return;
    if (std::ranges::any_of(m_CollidingOrder,
                            [&](const CycbmnJumpCollider& entry) { return entry.other == jump.other; }))
        return;
    if (m_CollidingOrder.empty()) m_StatusBit.Set(Bit::WaitingTrickableJump);
    m_CollidingOrder.push_back(jump);
    // When spots overlap the newest entry has the focus; the earlier ones wait in
    // m_CollidingOrder.
    m_FocusJumpCollider = jump;
    m_JumpPointParameter = CycbmnParameter::FindJumpParameter(parent ? parent->gameObject() : nullptr);
    // A collider that is no ramp arms a reset of the combo: if the rider leaves it without jumping
    // and no jump parameters are in use, CloseJumpEntry ends the combo.
    if (!jump.isRamp) m_StatusBit.Set(Bit::IsResetJumpCombo);
    if (IsUser() && jump.canTrick && !m_StatusBit.Test(Bit::ShowedTutroialOnTrickableJump)) {
        SportsUtility::SendTutorialEvent(CycbmnConstants::TutorialOnTrickableJump);
        m_StatusBit.Set(Bit::ShowedTutroialOnTrickableJump);
    }
    m_StatusBit.Reset(Bit::AdsorpGround);
}

// With the last entry gone the chance to jump closes. Otherwise the focus goes to the newest one
// left, and its parameters are looked up again: with A, B and C entered, leaving C brings back B.
void CycbmnPlayer::HandleJumpEntryEnd(const CycbmnJumpCollider& jump) {
    std::erase_if(m_CollidingOrder, [&](const CycbmnJumpCollider& entry) { return entry.other == jump.other; });
    if (m_CollidingOrder.empty()) {
        CloseJumpEntry();
        return;
    }
    m_FocusJumpCollider = m_CollidingOrder.back();
    const Ref<Transform> parent =
        m_FocusJumpCollider.other ? m_FocusJumpCollider.other->transform()->parent() : nullptr;
    m_JumpPointParameter = CycbmnParameter::FindJumpParameter(parent ? parent->gameObject() : nullptr);
}

// The combo is judged first, because the bit it reads is cleared on the next line.
void CycbmnPlayer::CloseJumpEntry() {
    if (!m_UseJumpPointParameter && m_StatusBit.Test(Bit::IsResetJumpCombo)) ResetCombo();
    m_StatusBit.Reset(Bit::IsResetJumpCombo);
    m_StatusBit.Reset(Bit::CanJump);
    m_FocusJumpCollider.Clear();
    m_JumpPointParameter = nullptr;
    m_StatusBit.Reset(Bit::WaitingTrickableJump);
}

// Turns the focused spot into a launch vector. The same collider cannot fire twice in a row:
// m_LastJumpCollider remembers it until another jump or ResetParameters replaces it.
void CycbmnPlayer::HandleTrickableJump() {
    if (!m_FocusJumpCollider.id || !m_FocusJumpCollider.other) return;
    if (m_FocusJumpCollider.other == m_LastJumpCollider.other) return;
    // This copy and the one of m_JumpPointParameter have to be made before CloseJumpEntry below,
    // which clears both sources.
    m_LastJumpCollider = m_FocusJumpCollider;
    m_EvaluationLevel = EvaluationType::Good;
    m_UseJumpPointParameter = m_JumpPointParameter;
    const float force = m_UseJumpPointParameter ? m_UseJumpPointParameter->GetJumpForce() : 0.0f;
    const float angle =
        (m_UseJumpPointParameter ? m_UseJumpPointParameter->GetJumpElevationAngle() : 0.0f) * DEG_TO_RAD;
    const Vec3 forward = BodyForward();
    // The heading is flattened and normalized, so the tilt of the bike does not add to the
    // elevation angle. Facing (0, 0, 1), a force of 10 at 30 degrees gives about (0, 5, 8.66).
    // Without parameters the force is 0 and so is the vector.
    const Vec3 u = Normalized(Vec3(forward.x, 0, forward.z));
    m_TrickableJumpForce = Vec3(u.x * std::cos(angle), std::sin(angle), u.z * std::cos(angle)) * force;
    m_StatusBit.Set(Bit::TrickableJump);
    // Disarmed before CloseJumpEntry, which could otherwise end the combo although the rider has
    // jumped.
    m_StatusBit.Reset(Bit::IsResetJumpCombo);
    CloseJumpEntry();
    if (CycbmnDebugMenu::enableDebugDraw())
        CycbmnDebugMenu::DrawLine(m_LastJumpCollider.other->transform()->position(),
                                  m_LastJumpCollider.other->transform()->position() + m_TrickableJumpForce, 3);
}

// A bank is known by the name of the collider's parent, so renaming those objects in the stage
// would break the switching of areas. With another name m_OnTheBank is still set.
void CycbmnPlayer::HandleEnterBank(const CycbmnCollider& bank) {
    if (IsUser() && CycbmnDebugMenu::loopOnFirstStraight()) {
        MessageSender::Broadcast(CycbmnMessageId::Ready);
        return;
    }
    const Ref<Transform> parent = bank.other ? bank.other->transform()->parent() : nullptr;
    const std::string name = parent ? parent->gameObject()->name() : std::string();
    const Ref<CycbmnStadiumRoot> stadium = CycbmnStadiumRoot::Find();
    const Ref<CycbmnRenderSwitch> areas = stadium ? stadium->renderSwitcher() : nullptr;
    const auto show = [&](std::initializer_list<int> list) {
        if (IsUser() && areas) {
            for (const int area : list) areas->SetRenderEnable(area, true);
        }
    };
    // Areas ahead appear on entry and areas behind vanish on exit. Beginning with 0 and 1, Bank01
    // adds 2 and 3 and then drops 0, Bank02 adds 4 and 5 and drops 1 and 2, and Bank03 adds 6 and
    // drops 3 and 4, which leaves 5 and 6.
    if (name == "Bank01") {
        m_StatusBit.Set(Bit::ExistInBank1);
        show({2, 3});
    } else if (name == "Bank02") {
        m_StatusBit.Set(Bit::ExistInBank2);
        show({4, 5});
    } else if (name == "Bank03") {
        m_StatusBit.Set(Bit::ExistInBank3);
        show({6});
    }
    m_OnTheBank = true;
}

// Several bank bits may be set at once, and then each one hides its areas. Only the drawing
// depends on the user; the end of the bank and the steering limit apply to whichever rider leaves.
void CycbmnPlayer::HandleExitBank() {
    const Ref<CycbmnStadiumRoot> stadium = CycbmnStadiumRoot::Find();
    const Ref<CycbmnRenderSwitch> areas = stadium ? stadium->renderSwitcher() : nullptr;
    if (IsUser() && areas) {
        const auto hide = [&](std::initializer_list<int> list) {
            for (const int area : list) areas->SetRenderEnable(area, false);
        };
        if (m_StatusBit.Test(Bit::ExistInBank1)) hide({0});
        if (m_StatusBit.Test(Bit::ExistInBank2)) hide({1, 2});
        if (m_StatusBit.Test(Bit::ExistInBank3)) hide({3, 4});
    }
    m_OnTheBank = false;
    m_TargetHandlingLimitationAngle = ConeHalfAngle(false);
}

// Zones may overlap like mud areas, but here the newest one sets the velocity and the extra
// gravity at once.
void CycbmnPlayer::HandleAntigravityStart(const CycbmnCollider& zone) {
    if (!zone.other || std::ranges::find(m_AntiGravityOrder, zone.other) != m_AntiGravityOrder.end()) return;
    if (m_AntiGravityOrder.empty()) m_StatusBit.Set(Bit::Antigravity);
    m_AntiGravityOrder.push_back(zone.other);
    m_CurrentAntigravityVelocity = AntiGravityOf(*zone.other);
    m_ExtraGravity = zone.other->gameObject()->GetComponent<CycbmnExtraGravity>();
    // In the air the zone is remembered with its values, but the bit is taken back, so entering
    // off the ground does not put Antigravity in force.
    if (!m_StatusBit.Test(Bit::IsGround)) m_StatusBit.Reset(Bit::Antigravity);
}

void CycbmnPlayer::HandleAntigravityEnd(const CycbmnCollider& zone) {
    std::erase(m_AntiGravityOrder, zone.other);
    if (m_AntiGravityOrder.empty()) {
        m_StatusBit.Reset(Bit::Antigravity);
        m_CurrentAntigravityVelocity = 0;
        m_ExtraGravity = {};
        return;
    }
    // The oldest zone still touched takes over, unlike jump entries, where the newest does. An
    // empty reference counts as no antigravity.
    const Ref<Collider>& first = m_AntiGravityOrder.front();
    m_CurrentAntigravityVelocity = first ? AntiGravityOf(*first) : 0.0f;
    m_ExtraGravity = first ? first->gameObject()->GetComponent<CycbmnExtraGravity>() : nullptr;
}

void CycbmnPlayer::HandleCrashOnEnemy(const CycbmnCrashOnObject& crash) {
    const float scale = crash.objectType == ObjectType::Trundlor ? m_Parameter->trundlor.ExplodeEffectScale
                                                                 : m_Parameter->flitvane.ExplodeEffectScale;
    if (crash.other) PlayExplosionEffect(crash.other->transform()->position(), scale);
    // Tested before the count is reduced below, so a rider without rings shows no loss.
    if (m_RingDashCount > 0 && IsValidEffect()) {
        PlayEffect(m_EffectLostRing);
        PlaySE(SeAlias::Id::SE_CYCBMN_RING_LOST);
    }
    // Keeps the slowed speed within the rider's limits: 12 less 5 gives 7, while 6 less 5 is
    // raised to a minimum of 3. std::clamp requires that the minimum does not exceed the maximum.
    m_TargetVelocity =
        std::clamp(m_TargetVelocity - crash.slowDownVelocity, m_Parameter->player.MinSpeed, CalculateMaxSpeed());
    m_RingDashCount = std::max(0, m_RingDashCount - crash.subtractRingCount);
    ++m_CrashCount;
    ShowDamageFace();
    PlayOuchVoice();
}

// The effect appears at the first contact point, if there is one. The direction to the other rider
// is flattened, so a difference in height does not count. Without another object CrashOnPlayer is
// still set, and m_CrashPlayerDirection keeps its last value.
void CycbmnPlayer::HandleCrashOnPlayer(const CycbmnCollision& crash) {
    if (!crash.other.contacts.empty() && IsValidEffect() && m_EffectCrash) {
        m_EffectCrash->transform()->SetPosition(crash.other.contacts.front().point);
        PlayEffect(m_EffectCrash);
    }
    const Ref<GameObject> other = crash.other.gameObject();
    if (other) {
        const Vec3 d = other->transform()->position() - RootPosition();
        m_CrashPlayerDirection = Normalized(Vec3(d.x, 0, d.z));
    }
    m_StatusBit.Set(Bit::CrashOnPlayer);
    ShowDamageFace();
}

}  // namespace App::Sports::Cycbmn
