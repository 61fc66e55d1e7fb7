/*
 * Drives the bouncing jumper from loading to landing. Trigger contacts are only queued when they
 * arrive; the frame update then takes them through the handlers, reads the input and runs the
 * state, while the fixed step turns slide and impulses into movement. Handlers and states share
 * the motion, the body state, the effect flags and the switches for input, physics and sideways
 * resistance. Load must finish before states can change, and the ready state must come before the
 * launch, because its reset discards pending impulses.
 */
#include "app/quest/jump_hopper/jumper_controller.h"

#include "app/data/alias/se_alias.h"
#include "app/quest/common/effect_manager.h"
#include "app/quest/jump_hopper/jump_hopper_work.h"
#include "app/quest/jump_hopper/jump_hopper_world.h"
#include "app/quest/jump_hopper/structure_bumpers.h"
#include "app/quest/jump_hopper/structure_foothold.h"
#include "app/quest/jump_hopper/ui_quest_jump_hopper_layout.h"
#include "app/sound/cri_sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "framework/core/time_manager.h"
#include "framework/effect/trail.h"

namespace App::Sequence::QuestJumpHopper {

REGISTER(JumpHopperCharacterController);

namespace {
using EffectId = EffectTable::ID;
constexpr const char* FOOT_COLLIDER = "FootCollider";
constexpr const char* BODY_COLLIDER = "BodyCollider";
constexpr float STOPPED_TRAIL_TIME = 0.01f;

namespace AnimationName {
constexpr std::string_view Falling = "Falling", Rising = "Rising", RisingMultipleJump = "RisingMultipleJump",
                           Damage = "Damage", Jump = "Jump";
}

// Without an effect manager the effect is simply dropped, so play does not depend on it. Leaving
// out the rotation selects the overload that takes none.
void PlayOneShot(EffectId id, Vec3 position, std::optional<Quat> rotation = {}) {
    if (!Quest::EffectManager::isExistInstance()) return;
    if (rotation)
        Quest::EffectManager::instance().PlayEffectOneShot(id, position, *rotation);
    else
        Quest::EffectManager::instance().PlayEffectOneShot(id, position);
}

Vec2 Flat(Vec3 v) {
    return {v.x, v.y};
}
}  // namespace

// The states --------------------------------------------------------------------------------------------------------

class JumpHopperCharacterController::BaseState : public Quest::BaseState<JumpHopperCharacterController> {
protected:
    JumpHopperCharacterController& self() const { return instance(); }
    /// The rise is over once the character sinks.
    void FallWhenSinking() const {
        // The test is strictly below zero because an impulse reaches the velocity only in the next
        // fixed step. Until then a body that was just launched still has velocity 0, and must not
        // be taken for a falling one.
        if (self().m_Motion.m_Vel.y < 0) self().ChangeState(State::Falling);
    }
    void Play(std::string_view state, float fade = 0) const {
        if (self().m_Assets.loaded().character) self().m_Assets.loaded().character->Play(state, fade);
    }
};

// The reset comes first: it makes the figure active again and switches physics, input and playing
// off, and then the figure takes its pose.
class JumpHopperCharacterController::StateReady : public BaseState {
    void Enter() override {
        self().ResetBody();
        Play(AnimationName::Rising);
    }
};

// Physics starts here, so the impulse that Launch queued takes effect from the next fixed step.
// Steering stays off while the launch lasts, and leaving the state, whichever state follows, tells
// the quest that play may start.
class JumpHopperCharacterController::StateLunch : public BaseState {
    void Enter() override {
        self().m_EnablePhysics = true;
        self().ChangeModel(ModelType::Spin);
        self().m_BodyState = BodyState::Rising;
        self().m_EnableInputControll = false;
    }
    void Update() override { FallWhenSinking(); }
    void Exit() override {
        self().setEnablePlaying(true);
        self().m_EnableInputControll = true;
    }
};

// The figure plays its jump clip once and then gives way to the spinning model, unless it starts
// to sink first.
class JumpHopperCharacterController::StateRising : public BaseState {
protected:
    void Enter() override {
        Play(AnimationName::Jump);
        self().m_BodyState = BodyState::Rising;
    }
    void Update() override {
        // Returns at once, so that the spin model and its trail are not switched on in the frame
        // that begins the fall.
        if (self().m_Motion.m_Vel.y < 0) return self().ChangeState(State::Falling);
        const PlayerCharacter* character = self().m_Assets.loaded().character.get();
        const Ref<Animator> animator = character ? character->animator() : Ref<Animator>();
        if (!animator) return;
        const AnimatorStateInfo info = animator->GetCurrentState();
        // A normalised time of 1 is one full run of the clip. The name is tested too, because
        // another clip may also have run past 1.
        if (info.Is(AnimationName::Jump) && info.normalizedTime >= 1) self().ChangeModel(ModelType::Spin);
    }
};

// A bumper's throw keeps its sideways speed: neither the slide nor the horizontal resistance acts
// on it. Exit restores both, so they return whichever state ends the throw.
class JumpHopperCharacterController::StateRisingBumper : public BaseState {
    void Enter() override {
        self().m_EnableInputControll = false;
        self().m_EnableHorizontalResistance = false;
        self().ChangeModel(ModelType::Spin);
        self().m_BodyState = BodyState::Rising;
    }
    void Update() override { FallWhenSinking(); }
    void Exit() override {
        self().m_EnableHorizontalResistance = true;
        self().m_EnableInputControll = true;
    }
};

// Keeps the inherited Update, so it too ends in a fall once the velocity turns negative.
class JumpHopperCharacterController::StateRisingMultipleJump : public StateRising {
    void Enter() override {
        self().m_BodyState = BodyState::Rising;
        Play(AnimationName::RisingMultipleJump, 0.25f);
    }
};

// Has no Update of its own: the fall lasts until a contact handler, a launch or a reset changes
// the state. The body state set here is what the foothold and enemy decisions are given.
class JumpHopperCharacterController::StateFalling : public BaseState {
    void Enter() override {
        self().ChangeModel(ModelType::Normal);
        self().m_BodyState = BodyState::Falling;
        Play(AnimationName::Falling);
    }
};

class JumpHopperCharacterController::StateDamage : public BaseState {
    void Enter() override {
        self().m_EnableInputControll = false;
        Play(AnimationName::Damage);
        self().m_BodyState = BodyState::Damaging;
    }
    void Update() override {
        // While damage lasts, OnUpdate returns before it reaches the states. This therefore takes
        // effect in the first frame after the damage flag is lowered, and the character falls from
        // there.
        if (!self().isDamaging()) self().ChangeState(State::Falling);
    }
    void Exit() override { self().m_EnableInputControll = true; }
};

// Loading -----------------------------------------------------------------------------------------------------------

void JumpHopperCharacterController::Load(std::shared_ptr<const DataModels::BasePlayerData> playerData,
                                         Callback<> onFinish) {
    m_NodeModel = GameObject::Create("Node Model", transform());
    // The data must be of the jumper's kind, since the result is used unchecked;
    // LoadCharacterController picks this controller only for such data.
    m_PlayerData = std::dynamic_pointer_cast<const JumpHopperPlayerData>(playerData);
    // Only the model's node is scaled. The trigger boxes hang elsewhere and keep the size given in
    // the data.
    m_NodeModel->transform()->SetLocalScale(
        Vec3(Constants::TavrinToWorldScale * m_PlayerData->viewSetting().m_ModelScale));
    m_Assets.Load(*this, playerData, m_NodeModel->transform(), m_PlayerData->viewSetting().m_TrailHeight, true,
                  Bind(this, [this, onFinish] {
                      // Initialisation comes before the callback, so whoever receives the
                      // controller can change its state or launch it straight away.
                      Initialize();
                      onFinish();
                  }));
}

void JumpHopperCharacterController::Initialize() {
    if (const Ref<PlayerCharacter> character = m_Assets.loaded().character)
        gameObject()->SetLayer(character->gameObject()->layer());
    m_CharacterId = CharacterAlias::Id(PlayerCharacterAssets::ToCharacterAlias(m_PlayerData->id()));
    m_StateManager = std::make_unique<Quest::StateManager<JumpHopperCharacterController>>(this);
    // The states are stored under the integer value of State, the same key that ChangeState uses.
    // A new state needs an entry here before anything changes to it.
    m_StateManager->AddState<StateReady>(int(State::Ready));
    m_StateManager->AddState<StateLunch>(int(State::Launch));
    m_StateManager->AddState<StateRising>(int(State::Rising));
    m_StateManager->AddState<StateRisingBumper>(int(State::RisingBumper));
    m_StateManager->AddState<StateRisingMultipleJump>(int(State::RisingMultipleJump));
    m_StateManager->AddState<StateFalling>(int(State::Falling));
    m_StateManager->AddState<StateDamage>(int(State::Damage));

    m_Rigidbody = SetupBody(*gameObject());
    const auto& collision = m_PlayerData->collisionSetting();
    m_FootCollider = AddTriggerBox(*this, FOOT_COLLIDER, collision.m_FootCollision);
    m_BodyCollider = AddTriggerBox(*this, BODY_COLLIDER, collision.m_BodyCollision);
    for (const Ref<Collider>& box : {m_FootCollider, m_BodyCollider}) {
        const Ref<ColliderEvent> events = box->gameObject()->AddComponent<ColliderEvent>();
        // The handler holds a reference to the controller and tests it, so a contact reported
        // after the controller is gone does nothing.
        events->onTriggerEnter = [self = Ref<JumpHopperCharacterController>(this)](Ref<GameObject> own,
                                                                                   Ref<Collider> other) {
            if (self) self->RecordContact(own, other);
        };
    }

    const auto& input = m_PlayerData->inputSetting();
    auto gesture = std::make_unique<SlideGesture>(input.m_DeadZone, input.m_MaxSlideDistance, [](Vec2 screen) {
        const JumpHopperWork* work = JumpHopperWork::instance();
        // Without a HUD the raw screen point is used, so the dead zone and the maximum then count
        // in screen units.
        return work && work->view() ? work->view()->ScreenPointToLocal(screen) : screen;
    });
    // The dispatcher owns the gesture after the move. The plain pointer stays valid because the
    // dispatcher has no way to remove a gesture.
    m_SlideGesture = gesture.get();
    m_PlayerController.Register(std::move(gesture));

    // A structure kind without an entry here is ignored when its contact is handled.
    m_CollisionDetectInfoDictionary = {{StructureType::Foothold, &JumpHopperCharacterController::OnFoothold},
                                       {StructureType::Bumper, &JumpHopperCharacterController::OnBumper},
                                       {StructureType::Enemy, &JumpHopperCharacterController::OnEnemy}};
    m_IsInitialized = true;
}

// The controls the quest uses ---------------------------------------------------------------------------------------

void JumpHopperCharacterController::Launch(float power) {
    // The impulse waits in the motion until physics is switched on by the launch state. With a
    // jump power of 1.2 and a power of 10 it is 12 upwards.
    AddImpulse({0, movement().m_JumpPower * power});
    ChangeState(State::Launch);
}

void JumpHopperCharacterController::ChangeState(State state) {
    // Before initialisation there is no state manager, and the request is dropped.
    if (m_StateManager) m_StateManager->ChangeState(int(state));
}

void JumpHopperCharacterController::ResetBody() {
    ChangeModel(ModelType::Normal);
    const Vec2 start = JumpHopperWork::instance() && JumpHopperWork::instance()->ready()
                           ? JumpHopperWork::instance()->stageData().stageSetting().startPosition()
                           : Vec2{0, 0};
    // A placement, which touches nothing on the way.
    transform()->SetPosition({start.x, start.y, 0});
    // The fixed step moves the rigidbody to this position even while physics is off. Left at its
    // old value, it would pull the character away from the start.
    m_Motion.m_Position = start;
    Face(false);
    m_Motion.Stop();
    // Contacts queued before the reset belong to the old place and must not be acted on at the
    // start.
    m_CollisionDateList.clear();
    m_EnableInputControll = m_EnablePhysics = false;
    setEnablePlaying(false);
    m_BodyState = BodyState::None;
    m_EffectStatus.Clear();
}

// Each frame and each step ------------------------------------------------------------------------------------------

void JumpHopperCharacterController::OnUpdate() {
    if (!enabledStep()) return;
    // The timers run before the damage test, so a stun that ends in this frame lets the same frame
    // handle contacts, input and state. Invincibility also counts down during the stun.
    UpdateEffects(m_EffectStatus, m_EffectTimes, Fwk::TimeManager::delta());
    if (isDamaging()) return;
    // Contacts go first, so that a landing has already cleared the falling velocity when the state
    // tests it. Those recorded during a stun stay queued until it is over.
    HandleCollisions();
    m_PlayerController.Update();
    if (m_StateManager) m_StateManager->Update();
}

// While stunned the body is not moved at all. Otherwise the rigidbody is sent to the motion's
// position in each step, with or without physics, so code that places the transform directly must
// write the same place into the motion.
void JumpHopperCharacterController::OnFixedUpdate() {
    if (!enabledStep() || isDamaging()) return;
    // The sign is turned: a normalised slide of 0.5 becomes a move of -0.5. It is added before the
    // integration below, so it counts in this step.
    if (m_EnableInputControll && m_SlideGesture) Move(-m_SlideGesture->normalizedSlideDistance());
    if (m_EnablePhysics) {
        const JumpHopperWork* work = JumpHopperWork::instance();
        // The motion holds the body between 0 and the goal and within half the width, so the
        // fallback values of 0 pin it to the origin until the level is ready.
        const float goal = work && work->ready() ? work->stageData().stageSetting().goalHeight() : 0;
        const float width = WorldManager::isExistInstance() ? WorldManager::instance().minStageWidth() : 0;
        m_Motion.Step(Flat(transform()->position()), Fwk::TimeManager::fixedDelta(), movement(),
                      m_EnableHorizontalResistance, goal, width);
    }
    // Swept, so that nothing on the way is passed unseen.
    m_Rigidbody->MovePosition({m_Motion.m_Position, 0});
}

// Contacts ----------------------------------------------------------------------------------------------------------

void JumpHopperCharacterController::RecordContact(Ref<GameObject> box, Ref<Collider> other) {
    if (!box || !other) return;
    // The foot and body boxes share a parent, so this drops their contacts with each other.
    if (other->transform()->parent() == box->transform()->parent()) return;
    const Ref<Structure::BaseStructure> structure =
        other->gameObject()->GetComponentInParent<Structure::BaseStructure>();
    if (!structure) return;
    const CollisionType type = box->name() == FOOT_COLLIDER ? CollisionType::Foot : CollisionType::Body;
    m_CollisionDateList.push_back({type, other, structure});
}

void JumpHopperCharacterController::HandleCollisions() {
    // The qualified name reaches the shared template, which this member of the same name would
    // hide. Landing, a bumper's throw and damage report true; passing up through a foothold and
    // defeating an enemy report false.
    QuestJumpHopper::HandleCollisions<CollisionData>(
        m_CollisionDateList, [this](const CollisionData& data, bool alreadyActioned) {
            // The structure may have been destroyed between the recording and this frame.
            if (!data.structure) return false;
            const auto handler = m_CollisionDetectInfoDictionary.find(data.structure->structureType());
            return handler != m_CollisionDetectInfoDictionary.end() && (this->*handler->second)(data, alreadyActioned);
        });
}

// The box that touched, the body state, the foothold's condition and whether a contact was acted
// on before decide between nothing, passing up and landing. Only a landing changes the motion.
bool JumpHopperCharacterController::OnFoothold(const CollisionData& data, bool alreadyActioned) {
    const Ref<Structure::Foothold> foothold = data.structure.As<Structure::Foothold>();
    if (!foothold || !data.collider) return false;
    switch (DecideFoothold(data.collisionType, m_BodyState, foothold->isBroken(), alreadyActioned)) {
        case FootholdAction::None: return false;
        case FootholdAction::PassUp: {
            // The effect appears at the character's x but at the foothold's height, where he
            // breaks through. His motion goes on untouched.
            const Vec3 at = transform()->position();
            PlayOneShot(foothold->breakble() ? EffectId::QST_JH_INTO_CLOUD_BROKEN : EffectId::QST_JH_INTO_CLOUD,
                        {at.x, foothold->transform()->position().y, at.z});
            PlaySe(SeAlias::Id::SE_QUEST_JH_OBSTACLE_HIT);
            return false;
        }
        case FootholdAction::Land: break;
    }
    PlaceOnTop(*data.collider);
    Face(m_Motion.m_Vel.x > 0);
    // Clearing the fall makes each bounce equally strong, however fast he came down: at -4 an
    // impulse of 12 would otherwise leave only 8. It also keeps the rising state from turning into
    // a fall at once.
    m_Motion.m_Vel.y = 0;
    AddImpulse(Flat(foothold->GetPower()) * movement().m_JumpPower);
    PlayOneShot(foothold->breakble() ? EffectId::QST_JH_FOOTDUST_CLOUD_BROKEN : EffectId::QST_JH_FOOTDUST_CLOUD,
                transform()->position());
    PlaySe(SeAlias::Id::SE_QUEST_JH_CLOUD_BOUND);
    const float rate = m_PlayerData->soundSetting().m_VoiceOnCloudRate;
    // The test for a rate above 0 is needed because the draw can be exactly 0, which would pass
    // the comparison and let a rate of 0 speak.
    if (rate > 0 && Random::logic().Range(0.0f, 1.0f) <= rate)
        PlayVoice(Random::logic().Range(0, 2) == 0 ? VoiceAlias::Id::ACTION01 : VoiceAlias::Id::ACTION02);
    ChangeState(State::Rising);
    // The foothold hears of the landing last, after its collider, power and kind have been read.
    foothold->OnCollided(gameObject(), CollisionType::Foot);
    return true;
}

bool JumpHopperCharacterController::OnBumper(const CollisionData& data, bool alreadyActioned) {
    const Ref<Structure::Bumper> bumper = data.structure.As<Structure::Bumper>();
    if (!bumper || !DecideBumper(alreadyActioned)) return false;
    const Vec2 power = Flat(bumper->GetPower()) * movement().m_JumpPower;
    // A bumper that throws straight up leaves the facing as it was.
    if (power.x != 0) Face(power.x > 0);
    // Each throw starts from the bumper's jump point, wherever the contact was; the multiplication
    // drops its depth so that he stays in the plane z = 0.
    transform()->SetPosition(bumper->GetJumpPoint() * Vec3(1, 1, 0));
    m_Motion.m_Position = Flat(transform()->position());
    // Stop comes before the impulse is set, since it clears impulses too. With the old velocity
    // gone, the throw is the same at any speed of approach.
    m_Motion.Stop();
    m_Motion.m_Impulse = power;
    PlayOneShot(EffectId::QST_JH_FOOTDUST_SPRINGAIR, transform()->position(), bumper->transform()->rotation());
    PlaySe(SeAlias::Id::SE_QUEST_JH_SPRING_JUMP);
    PlayVoice(VoiceAlias::Id::DASH01);
    bumper->OnCollided(gameObject(), data.collisionType);
    ChangeState(State::RisingBumper);
    return true;
}

bool JumpHopperCharacterController::OnEnemy(const CollisionData& data, bool alreadyActioned) {
    const Ref<Structure::Enemy> enemy = data.structure.As<Structure::Enemy>();
    if (!enemy) return false;
    switch (DecideEnemy(data.collisionType, m_BodyState, isInvincible(), enemy->isDead(), alreadyActioned)) {
        case EnemyAction::None: return false;
        // A defeat leaves the character's motion and state alone and reports false.
        case EnemyAction::Defeat: enemy->OnCollide(gameObject()); return false;
        case EnemyAction::Damage: break;
    }
    // The collider may be gone by now; then he is stunned where he is.
    if (data.collider) PlaceOnTop(*data.collider);
    Damage();
    return true;
}

void JumpHopperCharacterController::Damage() {
    // A hit during invincibility ends here, so it neither restarts the timers nor repeats the
    // effects.
    if (isInvincible()) return;
    const auto& status = m_PlayerData->statusSetting();
    // Both timers start together. With a damage time of 1 and an invincible time of 3 he is
    // stunned for one second and then moves for two more without taking damage.
    m_EffectStatus.Set(EffectStatus::Flag::Damage);
    m_EffectTimes.SetTime(EffectStatus::Flag::Damage, status.damageTime());
    m_EffectStatus.Set(EffectStatus::Flag::Invincible);
    m_EffectTimes.SetTime(EffectStatus::Flag::Invincible, status.invincibleTime());
    if (Quest::EffectManager::isExistInstance()) {
        const PlayerCharacter* character = m_Assets.loaded().character.get();
        // The looping effect sits at the figure's bone root, or at the character's own position
        // when there is no such bone.
        const Vec3 head =
            character && character->boneRoot() ? character->boneRoot()->position() : transform()->position();
        Quest::EffectManager::instance().PlayEffect(EffectId::PIYOPIYO_LOOP, status.damageTime(), head, true);
    }
    PlayOneShot(EffectId::QST_JH_DAMAGE, transform()->position());
    // He hangs in place during the stun and afterwards falls from rest, without the speed he had
    // before the hit.
    m_Motion.Stop();
    PlayVoice(VoiceAlias::Id::DAMAGE03);
    PlaySe(SeAlias::Id::SE_QUEST_JH_BUNZEL_PIYORI);
    ChangeState(State::Damage);
}

void JumpHopperCharacterController::PlaceOnTop(const Collider& collider) {
    const Bounds bounds = collider.bounds();
    Vec3 position = transform()->position();
    // Extents are half the size: a centre at 5 with an extent of 0.5 puts him at 5.5. His x and z
    // stay, and the motion gets the same place so that the next step does not undo it.
    position.y = bounds.center.y + bounds.extents.y;
    transform()->SetPosition(position);
    m_Motion.m_Position = Flat(position);
}

// The model -----------------------------------------------------------------------------------------------------------

void JumpHopperCharacterController::Face(bool towardsPlusX) {
    // Turns only the model's node, so the trigger boxes do not swing round with it. Before loading
    // there is no node and nothing happens.
    if (m_NodeModel) m_NodeModel->transform()->SetRotation(LookRotation(towardsPlusX ? VEC3_RIGHT : -VEC3_RIGHT));
}

// Shows either the spinning model or the figure, and ties the trail to the choice: it plays with
// the spin and stops with the figure.
void JumpHopperCharacterController::ChangeModel(ModelType type) {
    const CharacterAssets::Loaded& loaded = m_Assets.loaded();
    if (type == ModelType::Spin) {
        if (loaded.spinModel) {
            loaded.spinModel->SetActive(true);
            if (loaded.character) loaded.character->gameObject()->SetActive(false);
        } else if (loaded.character) {
            // With no spin model loaded, the figure stays visible and its rising clip stands in
            // for the spin.
            loaded.character->Play(AnimationName::Rising);
        }
        PlayTrail();
        return;
    }
    if (loaded.character) loaded.character->gameObject()->SetActive(true);
    if (loaded.spinModel) loaded.spinModel->SetActive(false);
    StopTrail();
}

void JumpHopperCharacterController::PlayTrail() {
    if (m_Assets.loaded().trail)
        m_Assets.loaded().trail->Play(PlayerCharacterAssets::GetTrailName(m_PlayerData->id()),
                                      m_PlayerData->viewSetting().m_TrailTime);
}

void JumpHopperCharacterController::StopTrail() {
    if (!m_Assets.loaded().trail) return;
    // Shortening the time comes on top of the pause; the next PlayTrail passes the full time from
    // the data again.
    m_Assets.loaded().trail->SetTime(STOPPED_TRAIL_TIME);
    m_Assets.loaded().trail->Pause();
}

}  // namespace App::Sequence::QuestJumpHopper
