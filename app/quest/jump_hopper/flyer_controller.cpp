/*
 * Flies a character up a vertical stage while the player's slide steers it sideways. Load builds
 * the nodes, and Initialize then adds the states, the trigger box and the table of contact
 * handlers. The Ready state puts the body at the start and Launch sets it moving. Trigger events
 * only queue colliders; OnUpdate turns the queue into forces, pushes or damage, and OnFixedUpdate
 * turns speed and steering into the next place. That place is kept in m_Position beside the
 * transform, and while m_DamageTime runs both updates hold still.
 */
#include "app/quest/jump_hopper/flyer_controller.h"

#include "app/data/alias/se_alias.h"
#include "app/quest/common/effect_manager.h"
#include "app/quest/jump_hopper/jump_hopper_work.h"
#include "app/quest/jump_hopper/jump_hopper_world.h"
#include "app/quest/jump_hopper/structure_enemies.h"
#include "app/quest/jump_hopper/structure_rings.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sports/common/character/character_neck_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "framework/core/time_manager.h"
#include "framework/effect/trail.h"

namespace App::Sequence::QuestJumpHopper {

REGISTER(VerticalScrollingCharacterController);

namespace {
using EffectId = EffectTable::ID;
constexpr const char* BODY_COLLIDER = "BodyCollider";
constexpr float HEAD_SPEED = 10;

namespace AnimationName {
constexpr std::string_view Rising = "Rising", Damage = "Damage";
}

// Gives null when there is no effect manager, so callers test it and the game rules go on without
// effects.
Quest::EffectManager* Effects() {
    return Quest::EffectManager::isExistInstance() ? &Quest::EffectManager::instance() : nullptr;
}

Vec2 Flat(Vec3 v) {
    return {v.x, v.y};
}
}  // namespace

// The states --------------------------------------------------------------------------------------------------------

class VerticalScrollingCharacterController::BaseState : public Quest::BaseState<VerticalScrollingCharacterController> {
protected:
    VerticalScrollingCharacterController& self() const { return instance(); }
};

// ResetBody comes first, since it stops the physics and turns the controls off before the trail
// and aura start. The animation is forced because Rising may still be noted as playing from an
// earlier flight, and PlayAnimation would then skip it.
class VerticalScrollingCharacterController::StateReady : public BaseState {
    void Enter() override {
        self().ResetBody();
        self().PlayTrail();
        if (self().m_AuraEffectHandle) self().m_AuraEffectHandle->Play();
        self().PlayAnimation(AnimationName::Rising, true);
    }
};

// Lets the body fly for LAUNCH_SECONDS before the player gets control. Physics starts in Enter,
// but m_PlayerController stays off, as ResetBody left it, until Exit.
class VerticalScrollingCharacterController::StateLunch : public BaseState {
    void Enter() override {
        m_ElapsedTime = 0;
        self().m_EnablePhysics = true;
        self().m_BodyState = BodyState::Rising;
    }
    void Update() override {
        m_ElapsedTime += Fwk::TimeManager::delta();
        if (m_ElapsedTime >= LAUNCH_SECONDS) self().ChangeState(State::Rising);
    }
    void Exit() override {
        self().setEnablePlaying(true);
        self().m_PlayerController.setEnable(true);
    }

    float m_ElapsedTime = 0;
};

class VerticalScrollingCharacterController::StateRising : public BaseState {
    void Enter() override {
        self().m_BodyState = BodyState::Rising;
        self().PlayAnimation(AnimationName::Rising, false);
    }
};

// Holds the damage pose with the controls off. OnUpdate doesn't reach the state's Update while
// m_DamageTime is above 0, so the first Update after the pause normally leads back to Rising. The
// test still matters: a laser beam handled earlier in the same frame can set the time again.
class VerticalScrollingCharacterController::StateDamage : public BaseState {
    void Enter() override {
        self().m_PlayerController.setEnable(false);
        self().PlayAnimation(AnimationName::Damage, false);
        self().m_BodyState = BodyState::Damaging;
    }
    void Update() override {
        if (self().m_DamageTime <= 0) self().ChangeState(State::Rising);
    }
    void Exit() override { self().m_PlayerController.setEnable(true); }
};

// Loading -----------------------------------------------------------------------------------------------------------

void VerticalScrollingCharacterController::Load(std::shared_ptr<const DataModels::BasePlayerData> playerData,
                                                Callback<> onFinish) {
    m_NodeModel = GameObject::Create("Node Model", transform());
    m_NodePosture = GameObject::Create("Node Posture", m_NodeModel->transform());
    // The data must really be a VerticalScrollingPlayerData: another type gives null here, and the
    // next line already uses it.
    m_PlayerData = std::dynamic_pointer_cast<const VerticalScrollingPlayerData>(playerData);
    m_NodePosture->transform()->SetLocalScale(Vec3(PostureScale()));
    m_Assets.Load(*this, playerData, m_NodePosture->transform(), m_PlayerData->viewSetting().m_TrailHeight, false,
                  Bind(this, [this, onFinish] {
                      Initialize();
                      onFinish();
                  }));
}

void VerticalScrollingCharacterController::Initialize() {
    const Ref<PlayerCharacter> character = m_Assets.loaded().character;
    if (character) gameObject()->SetLayer(character->gameObject()->layer());
    m_CharacterId = CharacterAlias::Id(PlayerCharacterAssets::ToCharacterAlias(m_PlayerData->id()));
    // The states are stored under the numbers of the State enum, the same numbers ChangeState
    // passes. Until this runs, ChangeState does nothing.
    m_StateManager = std::make_unique<Quest::StateManager<VerticalScrollingCharacterController>>(this);
    m_StateManager->AddState<StateReady>(int(State::Ready));
    m_StateManager->AddState<StateLunch>(int(State::Launch));
    m_StateManager->AddState<StateRising>(int(State::Rising));
    m_StateManager->AddState<StateDamage>(int(State::Damage));

    m_Rigidbody = SetupBody(*gameObject());
    const Ref<Collider> body = AddTriggerBox(*this, BODY_COLLIDER, m_PlayerData->collisionSetting().m_BodyCollision);
    const Ref<ColliderEvent> events = body->gameObject()->AddComponent<ColliderEvent>();
    const Ref<VerticalScrollingCharacterController> self(this);
    // The callbacks hold their own reference and test it before use. They only note the collider,
    // so its effects wait for HandleCollisions in OnUpdate.
    events->onTriggerEnter = [self](Ref<GameObject>, Ref<Collider> other) {
        if (self) self->RecordContact(other, false);
    };
    events->onTriggerStay = [self](Ref<GameObject>, Ref<Collider> other) {
        if (self) self->RecordContact(other, true);
    };

    auto gesture = std::make_unique<SlideGesture2>();
    // The controller takes over the gesture, so the plain pointer is kept before the move. It is
    // used for reading in Steer and owns nothing.
    m_SlideGesture = gesture.get();
    m_PlayerController.Register(std::move(gesture));
    m_Vel.SetLimitter(BaseSpeedLimitter(movement()), ForceType::BaseSpeed);

    using S = StructureType;
    using C = VerticalScrollingCharacterController;
    // Each entry names the handler for a structure type and the types to pass over for the rest of
    // the frame once it has taken effect. A spring or cloud blocks others of its own type, and a
    // flying enemy also blocks springs and clouds. Rings, dash rings and lasers have empty lists,
    // so their results block nothing.
    m_DetectCollisionDictionary = {
        {S::ObstacleBumper, {&C::OnObstacleBumper, {S::ObstacleBumper, S::Enemy}}},
        {S::Obstacle, {&C::OnObstacle, {S::Obstacle, S::Enemy}}},
        {S::FlyingEnemy, {&C::OnFlyingEnemy, {S::FlyingEnemy, S::ObstacleBumper, S::Obstacle}}},
        {S::Ring, {&C::OnRing, {}}},
        {S::AirDashRing, {&C::OnAirDashRing, {}}},
        {S::Laser, {&C::OnLaser, {}}},
    };
    if (character && character->neckController()) {
        const Ref<Sports::CharacterNeckController> neck = character->neckController();
        neck->SetEnable(true);
        neck->SetNearRangeDistance(1000);
        neck->SetLimitDegreeX(180);
        neck->SetLimitDegreeZ(0);
    }
    m_IsInitialized = true;
}

// Fetches the aura once: a further call returns early when it is there, and tries again when no
// effect was to be had before. It reads m_PlayerData, so Load must have been called, and
// StateReady plays the aura only if this came first.
void VerticalScrollingCharacterController::Setup() {
    if (m_AuraEffectHandle || !Effects()) return;
    m_AuraEffectHandle = Effects()->GetEffect(EffectId::SPECIAL_DASH_KORRIN_LOOP);
    if (!m_AuraEffectHandle) return;
    m_AuraEffectHandle->SetParent(transform());
    m_AuraEffectHandle->ResetPositionAndRotation();
    m_AuraEffectHandle->transform()->SetLocalPosition({0, m_PlayerData->viewSetting().m_MultiJumpEffectHeight, 0});
}

// The controls the quest uses ---------------------------------------------------------------------------------------

void VerticalScrollingCharacterController::Launch(float power) {
    AddForce({0, power}, ForceType::BaseSpeed);
    ChangeState(State::Launch);
}

void VerticalScrollingCharacterController::ChangeState(State state) {
    if (m_StateManager) m_StateManager->ChangeState(int(state));
}

// Brings the body back to the stage's start, or to the origin while no stage is ready. Forces,
// speed, steering and waiting contacts are all dropped, so nothing from the last flight acts on
// the next.
void VerticalScrollingCharacterController::ResetBody() {
    const Vec2 start = JumpHopperWork::instance() && JumpHopperWork::instance()->ready()
                           ? JumpHopperWork::instance()->stageData().stageSetting().startPosition()
                           : Vec2{0, 0};
    transform()->SetPosition({start.x, start.y, 0});
    // Must match the transform: OnFixedUpdate moves the rigidbody to m_Position even with physics
    // off, and an old value would carry the body away from the start.
    m_Position = start;
    m_NodePosture->transform()->SetLocalEulerAngles(m_PlayerData->risingRotation());
    m_Acc.Clear();
    m_Vel.Clear();
    m_InputMovement = 0;
    m_BodyCollisionData.clear();
    m_PlayerController.setEnable(false);
    m_EnablePhysics = false;
    setEnablePlaying(false);
    m_BodyState = BodyState::None;
}

// Each frame and each step ------------------------------------------------------------------------------------------

void VerticalScrollingCharacterController::UpdateTimers(float delta) {
    for (float* timer : {&m_DamageTime, &m_InvincibleTime, &m_DisableInputTime}) {
        // A timer stops once it is below zero: 0.01 less a frame of 0.016 gives -0.006 and then
        // stays. Users compare with zero, so the small remainder does no harm.
        if (*timer >= 0) *timer -= delta;
    }
}

void VerticalScrollingCharacterController::OnUpdate() {
    if (!enabledStep()) return;
    // The timers run before the damage check, since otherwise m_DamageTime could never run out and
    // the flyer would stay frozen.
    UpdateTimers(Fwk::TimeManager::delta());
    // Contacts noted during the pause stay in the queue and are handled in the first frame after
    // it.
    if (m_DamageTime > 0) return;
    HandleCollisions();
    m_PlayerController.Update();
    if (m_StateManager) m_StateManager->Update();
    UpdateLean();
    UpdateHead();
}

// Leans the model more the further it is from the middle, up to the full rotation at the stage's
// edge. With a width of 10, x = -2.5 gives t = 0.5, so a most of (10, 20, 30) becomes (5, -10,
// 15). Only the y turn changes sign with the side. Without a usable width the model stays upright.
void VerticalScrollingCharacterController::UpdateLean() {
    const float half = WorldManager::isExistInstance() ? WorldManager::instance().minStageWidth() / 2 : 0;
    const float x = transform()->localPosition().x;
    const float t = half > 0 ? std::min(std::abs(x), half) / half : 0;
    const Vec3 most = m_PlayerData->viewSetting().m_RotateSetting.m_MaxRotation;
    m_NodeModel->transform()->SetLocalEulerAngles({most.x * t, most.y * t * (x >= 0 ? 1 : -1), most.z * t});
}

void VerticalScrollingCharacterController::UpdateHead() {
    const PlayerCharacter* character = m_Assets.loaded().character.get();
    if (!character || !character->neckController()) return;
    const Quat pitch = Euler({m_PlayerData->viewSetting().m_NeckSetting.m_RotationX, 0, 0});
    // The head looks at a point 0.1 ahead of the posture node, tilted by m_RotationX. Taking it
    // through that node each frame keeps the gaze in step with the pose and the lean.
    const Vec3 look = m_NodePosture->transform()->TransformPoint(pitch * Vec3(0, 0, 0.1f));
    character->neckController()->SetTargetPosition(look, HEAD_SPEED);
}

void VerticalScrollingCharacterController::Steer(float dt) {
    // Cleared on each step, so the flyer stops drifting as soon as the finger lifts or input is
    // disabled.
    m_InputMovement = 0;
    if (!enableInputControll() || !m_SlideGesture || !m_SlideGesture->isTouching()) return;
    // The result is a distance for this step, already worked out with dt, which is why Physics
    // adds it to the position without multiplying again.
    m_InputMovement =
        SteerTowards(m_SlideGesture->touchWorldPosition().x, transform()->position().x, dt, *m_PlayerData);
}

// Works out the next m_Position from forces, speed and steering, but leaves the move itself to
// OnFixedUpdate. The braking and the wall must be added to m_Acc before m_Vel takes it in, or they
// would act on nothing.
void VerticalScrollingCharacterController::Physics(float dt) {
    // Brakes the additional speed in proportion to itself, so a push from a spring or dash ring
    // fades while the base speed is left alone.
    m_Acc.Add(-movement().m_BumperSpeedResistance * m_Vel.GetAdditionalSpeed(), ForceType::ImpulseAdditionalSpeed);
    const float wall = WorldManager::isExistInstance() ? WorldManager::instance().stageWallWidth() / 2 : 0;
    // Looks at the place of the previous step. With a wall width of 8, x = 4.2 gives side 1: the
    // sideways speed is dropped and the wall pushes to the left; at -4.2 it pushes to the right.
    const float side = m_Position.x >= wall ? 1.0f : m_Position.x <= -wall ? -1.0f : 0.0f;
    if (side != 0) {
        m_Vel.ClearX();
        m_Acc.Add({-side * WorldManager::instance().stageWallPower(), 0}, ForceType::ImpulseAdditionalSpeed);
    }
    m_Vel.Add(m_Acc, dt);
    // Starts from the transform, so a handler that has moved the flyer since the last step is
    // respected. At a total speed of (0, 50) and a step of 0.02 the flyer rises by 1.
    Vec2 position = Flat(transform()->position()) + m_Vel.TotalVelocity() * dt;
    position.x += m_InputMovement;
    const JumpHopperWork* work = JumpHopperWork::instance();
    const float goal = work && work->ready() ? work->stageData().stageSetting().goalHeight() : 0;
    const float half =
        WorldManager::isExistInstance() ? std::max(0.0f, WorldManager::instance().minStageWidth()) / 2 : 0;
    // The flyer can't fall below 0 or pass the goal. While no stage is ready the goal counts as 0,
    // which holds it at the bottom.
    position.y = std::clamp(position.y, 0.0f, std::max(0.0f, goal));
    position.x = std::clamp(position.x, -half, half);
    m_Position = position;
    // Forces count for one step only; what lasts is the speed they left in m_Vel.
    m_Acc.Clear();
}

void VerticalScrollingCharacterController::OnFixedUpdate() {
    if (!enabledStep() || m_DamageTime > 0) return;
    const float dt = Fwk::TimeManager::fixedDelta();
    Steer(dt);
    // With physics off m_Position doesn't change, so the body is held where it is, for instance at
    // the start before a launch.
    if (m_EnablePhysics) Physics(dt);
    // Swept, so that no ring or cloud on the way is passed unseen.
    m_Rigidbody->MovePosition({m_Position, 0});
}

// Contacts ----------------------------------------------------------------------------------------------------------

void VerticalScrollingCharacterController::RecordContact(Ref<Collider> other, bool staying) {
    if (!other) return;
    // A stay is noted only for a turret, which has to push for as long as it is touched. Other
    // contacts count once, on entry, so a cloud or spring doesn't act again on each step spent
    // inside it.
    if (staying && other->gameObject()->name() != TURRET_NAME) return;
    m_BodyCollisionData.push_back(other);
}

// Works through the queued contacts in the order they came and calls the handler for each
// structure. Order matters: a type is only blocked for contacts after the one that blocked it, so
// a spring queued before a flying enemy still acts, and one queued after it is passed over.
void VerticalScrollingCharacterController::HandleCollisions() {
    std::set<StructureType> conflicts;
    // A single contact has nothing after it to block, so the set isn't filled.
    const bool several = m_BodyCollisionData.size() > 1;
    for (const Ref<Collider>& collider : m_BodyCollisionData) {
        // A collider may have gone between the physics step that queued it and this frame.
        if (!collider || !collider->gameObject()) continue;
        // The trigger may sit on a child, like a laser's beam, so the structure is looked for
        // upwards.
        const Ref<Structure::BaseStructure> structure =
            collider->gameObject()->GetComponentInParent<Structure::BaseStructure>();
        if (!structure) continue;
        const StructureType type = structure->structureType();
        if (conflicts.contains(type)) continue;
        const auto info = m_DetectCollisionDictionary.find(type);
        if (info == m_DetectCollisionDictionary.end() || !info->second.onDetectCollision) continue;
        // A handler's false means that nothing happened, and then its list isn't applied: an enemy
        // met while invincible leaves a cloud touched in the same frame its effect.
        if ((this->*info->second.onDetectCollision)(collider, *structure) && several)
            conflicts.insert(info->second.conflictTypes.begin(), info->second.conflictTypes.end());
    }
    m_BodyCollisionData.clear();
}

bool VerticalScrollingCharacterController::OnObstacleBumper(Ref<Collider> /*collider*/,
                                                            Structure::BaseStructure& structure) {
    auto& bumper = static_cast<Structure::ObstacleBumper&>(structure);
    // The spring acts in two ways: a push that Physics brakes away again, and a lasting cut in the
    // upward base speed.
    AddForce(Flat(bumper.GetPower()), ForceType::ImpulseAdditionalSpeed);
    AddForce({0, -bumper.GetDecreaseSpeed()}, ForceType::BaseSpeed);
    // Ends any input lock left by a dash ring, so the player can steer against the push.
    m_DisableInputTime = 0;
    bumper.OnCollided(gameObject());
    if (Effects())
        Effects()->PlayEffectOneShot(EffectId::FAKE_SPRING_HIT, transform()->position(),
                                     bumper.transform()->rotation());
    PlaySe(SeAlias::Id::SE_QUEST_JH_SPRING_FALSE);
    return true;
}

bool VerticalScrollingCharacterController::OnObstacle(Ref<Collider> /*collider*/, Structure::BaseStructure& structure) {
    auto& obstacle = static_cast<Structure::Obstacle&>(structure);
    const float decrease = obstacle.templateObject() ? obstacle.templateObject()->decreaseSpeed() : 0;
    AddForce({0, -decrease}, ForceType::BaseSpeed);
    const Vec3 at = transform()->position();
    if (Effects())
        Effects()->PlayEffectOneShot(EffectId::QST_JH_INTO_CLOUD, {at.x, obstacle.transform()->position().y, at.z});
    PlaySe(SeAlias::Id::SE_QUEST_JH_OBSTACLE_HIT);
    return true;
}

bool VerticalScrollingCharacterController::OnRing(Ref<Collider> /*collider*/, Structure::BaseStructure& structure) {
    auto& ring = static_cast<Structure::Ring&>(structure);
    // A ring that isn't available gives no speed, sound or effect.
    if (!ring.isAvailable()) return false;
    AddForce({0, ring.templateObject() ? ring.templateObject()->increasingSpeed() : 0}, ForceType::BaseSpeed);
    ring.OnCollided(gameObject());
    if (Effects()) Effects()->PlayEffectOneShot(EffectId::SHINE, ring.transform()->position());
    PlaySe(SeAlias::Id::SE_QUEST_JH_RING_GET);
    return false;
}

bool VerticalScrollingCharacterController::OnAirDashRing(Ref<Collider> /*collider*/,
                                                         Structure::BaseStructure& structure) {
    auto& ring = static_cast<Structure::AirDashRing&>(structure);
    AddForce(Flat(ring.GetPower()), ForceType::ImpulseAdditionalSpeed);
    AddForce({0, ring.GetAdditionalSpeed()}, ForceType::BaseSpeed);
    // Starts the dash from the ring's own point. Multiplying by (1, 1, 0) drops the depth, since
    // the flight stays at z = 0.
    transform()->SetPosition(ring.GetJumpPoint() * Vec3(1, 1, 0));
    // The wall test in Physics and MovePosition read m_Position, so it has to follow whenever a
    // handler moves the transform.
    m_Position = Flat(transform()->position());
    ring.OnCollided(gameObject());
    // Steering is locked for the ring's rigidTime, and the steering left from the last step is
    // cleared below, so the dash keeps its line.
    m_DisableInputTime = ring.templateObject() ? ring.templateObject()->rigidTime() : 0;
    m_Vel.Clear(ForceType::ImpulseAdditionalSpeed);
    m_InputMovement = 0;
    if (Effects()) Effects()->PlayEffectOneShot(EffectId::ATHLJN_AIRDASHRING, ring.transform()->position());
    PlaySe(SeAlias::Id::SE_QUEST_JH_AIR_DASH);
    PlayVoice(VoiceAlias::Id::ACTION05);
    return true;
}

bool VerticalScrollingCharacterController::OnFlyingEnemy(Ref<Collider> /*collider*/,
                                                         Structure::BaseStructure& structure) {
    auto& enemy = static_cast<Structure::FlyingEnemy&>(structure);
    // Returning false here, instead of leaving the test to Damage, keeps an enemy without effect
    // from blocking springs and clouds.
    if (isInvincible() || enemy.isDead()) return false;
    Damage();
    return true;
}

// Handles the two parts of a laser, told apart by the collider: the beam costs speed and freezes
// the flyer for a moment, the turret pushes it aside.
bool VerticalScrollingCharacterController::OnLaser(Ref<Collider> collider, Structure::BaseStructure& structure) {
    auto& laser = static_cast<Structure::Laser&>(structure);
    if (collider->gameObject()->name() == Structure::Laser::BEAM_NAME) {
        // The old shake has to end first, or two tasks would move the model node at once.
        m_Shake.Stop();
        // Uses the damage timer for a short stop without entering the Damage state, so the pose
        // stays and no invincible time is given.
        m_DamageTime = m_PlayerData->viewSetting().m_ShakeSetting.m_HitStop;
        m_Shake = StartTask(Shake());
        AddForce({0, laser.templateObject() ? -laser.templateObject()->decreaseSpeed() : 0}, ForceType::BaseSpeed);
        return true;
    }
    // A turret is a solid ball: the flyer slides round it.
    const auto* sphere = dynamic_cast<const SphereCollider*>(collider.get());
    if (!sphere) return false;
    const Vec3 scale = glm::abs(collider->transform()->worldScale());
    // A sphere has one radius, so the largest axis of the scale sets it: radius 0.5 with scale (2,
    // 3, 1) gives 1.5.
    const float radius = sphere->radius() * std::max({scale.x, scale.y, scale.z});
    const Vec3 p = transform()->position();
    // Points from the flyer to the nearest point of the turret; the depth is dropped to keep the
    // push in the plane of flight.
    Vec3 d = collider->ClosestPoint(p) - p;
    d.z = 0;
    const float m = glm::length(d);
    if (m >= radius) return false;
    // Keeps a little sideways direction, so a flyer right under the turret is also moved to one
    // side, and a zero vector is never normalized.
    if (std::abs(d.x) < 0.01f) d.x = (d.x >= 0 ? 1.0f : -1.0f) * 0.01f;
    // Halving the height turns the push more to the side, which helps the flyer get round: (0.3,
    // 0.4) becomes (0.3, 0.2) before it is normalized.
    d.y *= 0.5f;
    const Vec3 n = glm::normalize(d);
    // Moves the flyer away by what is lacking to the radius: at radius 2 and distance 0.5 it goes
    // 1.5 along -n.
    transform()->SetPosition(p - n * (radius - m));
    m_Position = Flat(transform()->position());
    const Vec2 push = -Flat(n);
    const float k = glm::dot(m_Vel.TotalVelocity(), push);
    // Cancels the part of the speed along the push and keeps the part across it. With speed (0,
    // 10) and push (0, -1), k is -10 and the force is (0, -10).
    AddForce(-k * push, ForceType::ImpulseAdditionalSpeed);
    return true;
}

// Starts the damage pause, the invincible time and their effects, and takes all speed away. The
// timers are set before the change of state, because StateDamage leaves again as soon as it finds
// m_DamageTime used up.
void VerticalScrollingCharacterController::Damage() {
    if (isInvincible()) return;
    const auto& status = m_PlayerData->statusSetting();
    m_DisableInputTime = 0;
    m_InvincibleTime = status.invincibleTime();
    m_DamageTime = status.damageTime();
    if (Effects()) {
        // The dizzy effect belongs at the head, so it uses the character's boneRoot and falls back
        // to the flyer's own position without one.
        const PlayerCharacter* character = m_Assets.loaded().character.get();
        const Vec3 head =
            character && character->boneRoot() ? character->boneRoot()->position() : transform()->position();
        Effects()->PlayEffect(EffectId::PIYOPIYO_LOOP, status.damageTime(), head, true);
        Effects()->PlayEffectOneShot(EffectId::QST_JH_DAMAGE, transform()->position());
        Effects()->PlayEffectOneShot(EffectId::LOST_RING, transform()->position());
    }
    m_Acc.Clear();
    m_Vel.Clear();
    m_InputMovement = 0;
    PlayVoice(VoiceAlias::Id::DAMAGE03);
    PlaySe(SeAlias::Id::SE_QUEST_JH_RING_LOST);
    PlaySe(SeAlias::Id::SE_QUEST_JH_BUNZEL_PIYORI);
    ChangeState(State::Damage);
}

Task VerticalScrollingCharacterController::Shake() {
    const auto& shake = m_PlayerData->viewSetting().m_ShakeSetting;
    Transform& model = *m_NodeModel->transform();
    model.SetLocalPosition({0, 0, 0});
    // Starting with a full interval draws the first offset at once instead of after a wait.
    float elapsed = shake.m_IntervalTime;
    // The number of offsets is rounded up: 0.5 seconds at intervals of 0.2 gives 3. An interval of
    // 0 gives none and avoids the division.
    int remaining = shake.m_IntervalTime > 0 ? int(std::ceil(shake.m_DurationTime / shake.m_IntervalTime)) : 0;
    Vec3 offset{0, 0, 0};
    while (remaining > 0) {
        if (!enabledStep()) co_await NextTick();
        elapsed += Fwk::TimeManager::delta();
        if (elapsed >= shake.m_IntervalTime) {
            elapsed -= shake.m_IntervalTime;
            --remaining;
            const float magnitude = shake.m_Magnitude;
            offset = transform()->right() * Random::logic().Range(-magnitude, magnitude) +
                     transform()->up() * Random::logic().Range(-magnitude, magnitude);
        }
        model.SetLocalPosition(model.localPosition() + offset);
        co_await NextTick();
    }
    // Brings the model back to the middle, so no offset is left after the shake.
    model.SetLocalPosition({0, 0, 0});
}

void VerticalScrollingCharacterController::PlayAnimation(std::string_view state, bool force) {
    // A state already playing isn't started again unless forced.
    if (!force && m_PlayingAnimation == state) return;
    m_PlayingAnimation = std::string(state);
    const auto& animation = m_PlayerData->viewSetting().m_AnimationSetting;
    const PlayerCharacter* character = m_Assets.loaded().character.get();
    const bool rising = state == AnimationName::Rising;
    // Each pose has its own turn on the posture node, so a change of animation also sets the
    // rotation.
    m_NodePosture->transform()->SetLocalEulerAngles(rising ? m_PlayerData->risingRotation() : Vec3{0, -180, 0});
    if (character)
        character->transform()->SetLocalPosition(
            {0, (rising ? animation.m_Rising.m_Offset : animation.m_Damage.m_Offset) / PostureScale(), 0});
    if (m_Assets.loaded().character) m_Assets.loaded().character->Play(state);
}

void VerticalScrollingCharacterController::PlayTrail() {
    if (m_Assets.loaded().trail)
        m_Assets.loaded().trail->Play(PlayerCharacterAssets::GetTrailName(m_PlayerData->id()),
                                      m_PlayerData->viewSetting().m_TrailTime);
}

}  // namespace App::Sequence::QuestJumpHopper
