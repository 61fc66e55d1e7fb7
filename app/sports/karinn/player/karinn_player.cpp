/*
 * Sets a fighter up, then runs it frame by frame. Set-up finds the character's records, places the
 * body, loads the assets and creates the effects, and both updates do nothing until it has
 * finished. Each frame the first update takes input, sets the animator's speed and runs the state
 * machine; the late update then plays the action timeline over the new pose, corrects positions,
 * measures the distance to the opponent and refreshes the HUD. Messages of the bout mostly just
 * raise status flags. The two fighters reach each other through the shared work object, so both
 * must be registered there before either updates.
 */
#include "app/sports/karinn/player/karinn_player.h"

#include "app/data/alias/se_alias.h"
#include "app/data/character_data_utility.h"
#include "app/sports/common/effect/app_effect_organizer.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/common/sports_sequence.h"
#include "app/sports/karinn/karinn_debug_menu.h"
#include "app/sports/karinn/karinn_parameter.h"
#include "app/sports/karinn/karinn_work.h"
#include "app/sports/karinn/object/karinn_stadium_root.h"
#include "app/sports/karinn/player/karinn_animation_state_name.h"
#include "app/sports/karinn/player/karinn_player_control.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/layer.h"
#include "framework/core/time_manager.h"
#include "framework/effect/effect_component.h"

namespace App::Sports::Karinn::Player {

REGISTER(KarinnPlayer);

namespace {

using Status = KarinnPlayerStatusBit;
using ID = EffectTable::ID;

// Multiplies the state's own speed: a state that plays at 1.5 runs at 0.3 in slow motion.
constexpr float SLOW_MOTION_SPEED = 0.2f;
constexpr float FINISH_FREEZE_SECONDS = 1;
// Stands for "no hurt box on the line", so a test for being nearer than some distance fails
// without a special case.
constexpr float NO_SPACE = std::numeric_limits<float>::max();

}  // namespace

// Constructor and destructor are defined here because the header only declares
// KarinnPlayerControl, and the unique_ptr to it needs the complete type to delete it.
KarinnPlayer::KarinnPlayer() = default;
KarinnPlayer::~KarinnPlayer() = default;

std::string KarinnPlayer::GetActionDataFilePath(std::string_view prefix) {
    return fmt::format("ScriptableObjects/Parameter/Karinn/ActionData/karinn_{}_action", prefix);
}

std::string KarinnPlayer::GetCharacterSpaceFilePath(std::string_view prefix) {
    return CharacterSpace::KarinnPlayerCharacterSpaceDataModel::PathOf(prefix);
}

std::string KarinnPlayer::GetComAIFilePath(std::string_view prefix) {
    return ComAI::KarinnPlayerComAI::TreePathOf(prefix);
}

// The index 1 - playerIndex() turns 0 into 1 and 1 into 0. Any index above 1 becomes a huge
// size_t, on which at() throws. The entry is dereferenced untested, so the other fighter must have
// registered itself first.
KarinnPlayer& KarinnPlayer::GetYourself() const {
    return *m_Work->players.at(size_t(1 - playerIndex()));
}

// Runs as a coroutine, so frames may pass before it ends. Each early return leaves m_IsReady
// false, which keeps both updates idle.
Task KarinnPlayer::OnInitialize() {
    co_await PlayerBase::OnInitialize();
    m_Work = &KarinnWork::instance();
    // Registration comes before anything that can fail, so the opponent can find this fighter even
    // when its records are missing.
    if (size_t(playerIndex()) < m_Work->players.size()) m_Work->players[size_t(playerIndex())] = this;
    m_SpecialAttackGauge.SetEnabled(IsUnlockSpAction(SportsAlias::Id::Karinn));
    if (!FindRecords()) {
        // A fighter without its records cannot fight: the match is left.
        SportsInformation::sportsSequence()->Abort(
            fmt::format("karate has no records for \"{}\"", CharacterDataUtility::GetFileName(characterId())));
        m_LoadFailed = true;
        co_return;
    }
    PlaceAtStart();
    // The answer to a perfect block is a hit box made once here, not by the action timeline. It
    // carries no attack, but has the character's own stun time and the stun value shared by all
    // characters.
    m_PerfectBlockingHitBox =
        std::make_shared<Physics::KarinnPlayerHitBox>(this, Physics::KarinnPlayerHitBox::Type::None);
    // The first callback marks the owner as having hit and plays the sound; the second awards the
    // score. Both get the owner as an argument and so capture nothing.
    m_PerfectBlockingHitBox->Initialize(
        Attack::None, int(BlockLevel::Small), int(DamageLevel::Normal), 0,
        m_CharacterParameter->perfectBlockingStunTime, 0, 0, m_Work->parameter->stunParameter.perfectBlockingValue,
        true, {}, {},
        [](KarinnPlayer& owner) {
            owner.m_Status.Set(Status::Hit);
            owner.m_Status.Set(Status::HitBack);
            PlayerBase::PlaySEAll(SeAlias::Id::SE_KARINN_HIT_M);
        },
        [](KarinnPlayer& owner, int, int) { owner.AddScoreByPerfectBlocking(); });
    gameObject()->SetLayer(Layers::Index("PlayerSpace"));
    const float scale = m_CharacterParameter->scale;
    // From here on lengths local to the fighter are multiplied by this scale, which is why
    // SetSpaceRadius and UpdateShake divide by it.
    transform()->SetLocalScale({scale, scale, scale});
    m_BoneRootTransform = GetParentTransform("bone_root");
    if (const Ref<GameObject> hips = GetNodeObject(NodeType::Hips)) m_HipsTransform = hips->transform();
    if (const Ref<GameObject> center = GetNodeObject(NodeType::PosCenter)) m_PosCenterTransform = center->transform();
    SetupBody();
    m_Animator = Fwk::AnimatorSimple(GetComponent<Animator>(), true);
    if (const Ref<Animator> animator = m_Animator.animator()) animator->SetApplyRootMotion(true);
    m_Control = std::make_unique<KarinnPlayerControl>(*this);
    // LoadAssets returns nothing and reports failure through m_LoadFailed, hence the test that
    // follows.
    LoadAssets();
    if (m_LoadFailed) co_return;
    CreateEffects();
    // FinishSetup moves the charge effect, whose field is filled by a creation callback, so the
    // handles are awaited first.
    for (const Fwk::GameObjectHandlePtr& handle : m_EffectHandles) co_await handle->CreateWait();
    FinishSetup();
    m_IsReady = true;
}

// Both records are needed: later code dereferences the pointers without testing them, so one miss
// has to end the set-up.
bool KarinnPlayer::FindRecords() {
    const std::string name = CharacterDataUtility::GetFileName(characterId());
    m_AnimationSpeed = m_Work->parameter->FindAnimationSpeedParameter(name);
    m_CharacterParameter = m_Work->parameter->FindCharacterParameter(name);
    return m_AnimationSpeed && m_CharacterParameter;
}

void KarinnPlayer::PlaceAtStart() {
    // Without a stadium the transform is left alone and the defaults remain: start at the origin,
    // mat from -1 to 1.
    if (!KarinnStadiumRoot::isExistInstance()) return;
    const KarinnStadiumRoot& root = KarinnStadiumRoot::instance();
    const Ref<Transform>& start = playerIndex() == 0 ? root.startPositionL() : root.startPositionR();
    // A missing start marker keeps the default start, but the mat limits are still read and the
    // transform is still set.
    if (start) {
        m_StartPosition = start->position();
        m_StartRotation = start->rotation();
    }
    std::tie(m_OutsideMinX, m_OutsideMaxX) = root.GetMatLimitsX();
    transform()->SetPosition(m_StartPosition);
    transform()->SetRotation(m_StartRotation);
}

void KarinnPlayer::SetupBody() {
    m_SphereCollider = GetComponent<SphereCollider>();
    if (!m_SphereCollider) m_SphereCollider = gameObject()->AddComponent<SphereCollider>();
    // Runs after the collider exists, since SetSpaceRadius would otherwise record the radius
    // without passing it on to the sphere.
    SetSpaceRadius(1);
    m_SphereCollider->SetCenter({0, height() * 0.5f, 0});
    m_Rigidbody = GetComponent<Rigidbody>();
    if (!m_Rigidbody) m_Rigidbody = gameObject()->AddComponent<Rigidbody>();
    m_Rigidbody->SetUseGravity(false);
    // X is the one axis of movement left free, as the bout is fought along a single line.
    m_Rigidbody->SetConstraints(
        {Freeze::PositionY, Freeze::PositionZ, Freeze::RotationX, Freeze::RotationY, Freeze::RotationZ});
    // The fighters move by their animations; the stage limits keep them apart.
    m_Rigidbody->SetIsKinematic(true);
    // The model's own body volume takes no part in the bout.
    for (const Ref<Rigidbody>& body : gameObject()->GetComponentsInChildren<Rigidbody>(Inactive::Include)) {
        if (body != m_Rigidbody) body->SetIsKinematic(true);
    }
}

// Checks that the files exist before loading, so that the abort message can name the missing path;
// a null result after that means the file was there but could not be read.
void KarinnPlayer::LoadAssets() {
    const std::string prefix = CharacterDataUtility::GetPrefixName(characterId());
    const std::string actionPath = GetActionDataFilePath(prefix);
    const std::string spacePath = GetCharacterSpaceFilePath(prefix);
    const std::string comPath = GetComAIFilePath(prefix);
    for (const std::string& path : {actionPath, spacePath}) {
        if (!Assets::Exists(path)) {
            SportsInformation::sportsSequence()->Abort(fmt::format("karate has no \"{}\"", path));
            m_LoadFailed = true;
            return;
        }
    }
    m_ActionData = Assets::Load<ActionData::DataModel>(actionPath);
    const auto space = Assets::Load<CharacterSpace::KarinnPlayerCharacterSpaceData>(spacePath);
    if (!m_ActionData || !space) {
        m_LoadFailed = true;
        SportsInformation::sportsSequence()->Abort(fmt::format("karate cannot read the assets of \"{}\"", prefix));
        return;
    }
    if (Physics::KarinnColliderManager::isExistInstance()) {
        auto& colliders = Physics::KarinnColliderManager::instance();
        colliders.AddCache(Physics::ColliderType::Sphere, m_ActionData->colliderInfo.sphereCount);
        colliders.AddCache(Physics::ColliderType::Capsule, m_ActionData->colliderInfo.capsuleCount);
    }
    m_ActionPlayer = std::make_unique<ActionData::Player>();
    // The fighter passes itself as the receiver, so the timeline's events come back through its
    // Notify methods.
    m_ActionPlayer->Create(*m_ActionData, *this);
    // The tables name their states; the fighter keys them by hash.
    std::vector<CharacterSpace::KarinnPlayerCharacterSpaceInfo::Action> actions = space->actions;
    // Zero marks an action that came with a name alone. The hash is filled in on the local copy,
    // leaving the loaded asset unchanged.
    for (auto& action : actions)
        if (action.nameHash == 0) action.nameHash = StateHash(action.name);
    m_Work->characterSpaceManager.RegisterActions(playerIndex(), *this, actions, m_AnimationSpeed->dictionary,
                                                  m_CharacterParameter->scale);
    if (IsDrivenByCom()) {
        // A computer without its tree would stand still for ever: the match is left.
        if (!Assets::Exists(comPath)) {
            SportsInformation::sportsSequence()->Abort(fmt::format("karate has no tree \"{}\"", comPath));
            m_LoadFailed = true;
            return;
        }
        // The tree is only loaded here. InitializeComAI builds it later, because that needs the
        // opponent.
        m_DataModelComAI = Assets::Load<BehaviorTree::DataModel>(comPath);
    }
}

// Creates the effects ahead of the bout in three ways: loops on a parent, one-shots that follow a
// parent, and free one-shots with no parent, made at the origin. A missing bone falls back to the
// fighter's own object.
void KarinnPlayer::CreateEffects() {
    const Ref<GameObject> root = m_BoneRootTransform ? m_BoneRootTransform->gameObject() : gameObject();
    const Ref<GameObject> hips = m_HipsTransform ? m_HipsTransform->gameObject() : gameObject();
    // Makes the callback that stores the finished effect in the given field and stops it at once,
    // so nothing shows until it is played. The field's address is kept until then, so it must not
    // move.
    const auto keep = [this](Effect* field) {
        return Bind(this, [field](Fwk::GameObjectHandlePtr handle) {
            if (!handle || !handle->gameObject()) return;
            *field = handle->gameObject()->GetComponent<Fwk::EffectComponent>();
            if (*field) (*field)->StopImmediate();
        });
    };
    const auto loop = [&](ID id, Ref<GameObject> parent, Effect* field) {
        m_EffectHandles.push_back(AppEffectOrganizer::CreateEffectLoop(id, parent, keep(field)));
    };
    const auto follow = [&](ID id, Ref<GameObject> parent, Effect* field) {
        m_EffectHandles.push_back(AppEffectOrganizer::CreateEffectOneShotFollow(id, parent, false, keep(field)));
    };
    const auto free = [&](ID id, Effect* field) {
        m_EffectHandles.push_back(
            AppEffectOrganizer::CreateEffectOneShot(id, Vec3(0), Quat(1, 0, 0, 0), false, keep(field)));
    };
    loop(ID::SMOKE_LOOP, root, &m_SmokeLoopEffect);
    loop(ID::KARINN_CHARGE_M_LOOP, root, &m_ChargeLoopEffect);
    follow(ID::CHARGE_END, hips, &m_ChargeEndEffect);
    free(ID::GUARD, &m_GuardEffect);
    free(ID::DAMAGE_S, &m_DamageNormalEffect);
    free(ID::DAMAGE_M, &m_DamageSmashEffect);
    free(ID::DAMAGE_L, &m_DamageSpecialAttackEffect);
    loop(ID::PIYOPIYO_LOOP, root, &m_DamageSpecialStunLoopEffect);
    follow(ID::TODOME, hips, &m_BreakFinishEffect);
    follow(GetSpecialAttackEffect(characterId()), hips, &m_SpecialAttackEffect);
    loop(ID::SPMAX, hips, &m_SpecialAttackGaugeMaxLoopEffect);
    // The map hands out addresses while it still grows. That works because std::map never moves
    // its elements on insertion; a vector here would leave the earlier pointers dangling.
    for (const ID id : {ID::KICK_L_SIZE, ID::KICK_S_SIZE, ID::PUNCH_L_SIZE, ID::PUNCH_S_SIZE})
        free(id, &m_EffectsById[int(id)]);
}

EffectTable::ID KarinnPlayer::GetSpecialAttackEffect(CharacterAlias::Id characterId) {
    switch (characterId) {
        case CharacterAlias::Id::Brugo: return ID::SP_BRUGO;
        case CharacterAlias::Id::Gravon: return ID::SP_GRAVON;
        case CharacterAlias::Id::Dastro: return ID::SP_DASTRO;
        case CharacterAlias::Id::Mordax: return ID::SP_MORDAX;
        // Serves Tavrin and also any character without a case of its own.
        default: return ID::SP_TAVRIN;
    }
}

void KarinnPlayer::FinishSetup() {
    // Lifts the charge effect from the root to hip height and keeps its x and z: with the hips at
    // 0.9 and the root at 0.1, y becomes 0.8.
    if (m_ChargeLoopEffect && m_HipsTransform && m_BoneRootTransform) {
        const Vec3 local = m_ChargeLoopEffect->transform()->localPosition();
        m_ChargeLoopEffect->transform()->SetLocalPosition(
            {local.x, m_HipsTransform->position().y - m_BoneRootTransform->position().y, local.z});
    }
    // The states must be registered before the first ChangeState, and the log is attached in
    // between so that it can show the entry into PreGame.
    RegisterStates();
    SetupStateChangedLog();
    m_State.ChangeState(State::PreGame);
    m_Status.Initialize();
}

void KarinnPlayer::InitializeComAI() {
    // A user's fighter has no tree, so for it this does nothing.
    if (!m_DataModelComAI || !m_Control) return;
    m_Control->SetComAI(m_DataModelComAI->nodes, GetYourself());
}

void KarinnPlayer::OnRelease() {
    // The action player was created with this fighter as its receiver, so it is taken down first,
    // while the fighter is still whole, and the base class is released last.
    if (m_ActionPlayer) m_ActionPlayer->Destroy();
    m_ActionPlayer.reset();
    m_DataModelComAI.reset();
    for (Fwk::GameObjectHandlePtr& handle : m_EffectHandles) {
        if (handle && handle->gameObject()) Engine::Destroy(handle->gameObject());
    }
    m_EffectHandles.clear();
    PlayerBase::OnRelease();
}

// Stops the full-gauge effect and its sound together. If updates resume with the gauge still full,
// UpdateGaugeEffect finds the effect not playing and starts both again.
void KarinnPlayer::OnDisable() {
    if (m_SpecialAttackGaugeMaxLoopEffect && m_SpecialAttackGaugeMaxLoopEffect->isPlaying())
        m_SpecialAttackGaugeMaxLoopEffect->StopImmediate();
    PlayerBase::StopSE(m_SpecialAttackGaugeMaxLoopAudioHandle);
    m_SpecialAttackGaugeMaxLoopAudioHandle = nullptr;
}

Ref<Transform> KarinnPlayer::GetParentTransform(std::string_view name) const {
    // Just one name is known; any other gives null. The node is looked up until OnInitialize has
    // cached the result.
    if (name != "bone_root") return nullptr;
    if (m_BoneRootTransform) return m_BoneRootTransform;
    const Ref<GameObject> root = GetNodeObject(NodeType::BoneRoot);
    return root ? root->transform() : nullptr;
}

void KarinnPlayer::OnPlayerUpdate() {
    if (!m_IsReady) return;
    // Input comes first, so the states act on it in the same frame.
    m_Control->Update();
    UpdateAnimatorSpeed();
    m_State.Update();
    if (const Ref<Animator> animator = m_Animator.animator())
        animator->SetLayerWeight(2, m_Animator.IsCurrentState(AnimationStateName::BlockStandingLoop) ? 1.0f : 0.0f);
    // Cleared after the states have run, so a blow flagged between two updates is seen by one
    // update and not by the next.
    m_Status.Reset(Status::Damaged);
}

void KarinnPlayer::UpdateAnimatorSpeed() {
    // The four timers run side by side, not one after another: a hit stop of 0.3 s and a stun of
    // 0.5 s begun together freeze the fighter for 0.5 s, not 0.8.
    for (Timer* timer : {&m_BlockStunTimer, &m_FinishTimer, &m_HitStopTimer, &m_HitStunTimer}) timer->Update();
    const bool frozen = m_BlockStunTimer.isUpdate() || m_FinishTimer.isUpdate() || m_HitStopTimer.isUpdate() ||
                        m_HitStunTimer.isUpdate();
    float speed = frozen ? 0.0f : m_AnimationStateSpeed;
    if (m_Status.Test(Status::SlowMotion)) speed *= SLOW_MOTION_SPEED;
    if (m_Animator.animator()) m_Animator.ChangeSpeed(speed);
}

// The order matters: the shake is written after the timeline has played, the slide comes before
// the clamp that limits it, and spacing is measured once this fighter has been moved.
void KarinnPlayer::OnPlayerLateUpdate() {
    if (!m_IsReady) return;
    if (m_ActionPlayer && m_Animator.animator()) m_ActionPlayer->PlayAndUpdate(*m_Animator.animator(), 0);
    UpdateShake();
    UpdateSmashSlide();
    ClampToStage();
    SyncOpponent();
    MeasureSpacing();
    DrawDebugViews();
    if (KarinnDebugMenu::specialAttackGaugeAlwaysFull() && state() != State::Attack)
        m_SpecialAttackGauge.AddValue(KarinnSpecialAttackGauge::Maximum);
    UpdateGaugeEffect();
    m_Work->uiOrganizer.SetGauge(playerIndex(), m_SpecialAttackGauge.value() / KarinnSpecialAttackGauge::Maximum);
    if (m_Points.UpdateComboTimer(Fwk::TimeManager::delta())) m_Work->uiOrganizer.StopCombo(playerIndex());
    m_PlayNoticeTimer.Update();
    if (m_PlayNoticeTimer.IsTimeOutMoment()) m_Work->uiOrganizer.StopPlaySkillNotice(playerIndex());
    // These copies are taken last, so a reader of the reflected fields sees the frame's finished
    // values. Writing to them does not change the fighter.
    m_StateNumber = int(state());
    m_Point = point();
    m_Score = score();
    m_Gauge = m_SpecialAttackGauge.value();
    m_StatusBits = m_Status.bits();
    m_ComboCount = m_Points.comboCount();
    m_ActionNumber = int(GetPlayerAction());
}

void KarinnPlayer::SetDamageShake() {
    const auto& setting = m_CharacterParameter->damageShakeSetting;
    // Guards the division below; a character with no interval simply does not shake.
    if (setting.intervalTime <= 0) return;
    // The elapsed time starts at a full interval, so the first step falls on the next update. A
    // duration of 0.25 with an interval of 0.1 gives ceil(2.5) = 3 steps: two random offsets, then
    // one that puts the bone back.
    m_ShakeInfo = {true, int(std::ceil(setting.durationTime / setting.intervalTime)), setting.intervalTime,
                   setting.intervalTime, setting.magnitude};
}

void KarinnPlayer::UpdateShake() {
    if (!m_ShakeInfo.enable) return;
    m_ShakeInfo.elapsedTime += Fwk::TimeManager::delta();
    // At most one step is taken per frame, and the surplus time carries over to the next.
    if (m_ShakeInfo.elapsedTime >= m_ShakeInfo.intervalTime) {
        m_ShakeInfo.elapsedTime -= m_ShakeInfo.intervalTime;
        if (--m_ShakeInfo.remainingCount < 1) {
            // The zero offset is still written to the bone below; later frames return early and
            // leave the bone alone.
            m_ShakeOffset = Vec3(0);
            m_ShakeInfo.enable = false;
        } else {
            m_ShakeOffset = VEC3_FORWARD * Random::looks().Range(-m_ShakeInfo.magnitude, m_ShakeInfo.magnitude);
        }
    }
    // The bone root is in the fighter's scaled frame.
    if (m_BoneRootTransform)
        m_BoneRootTransform->SetLocalPosition(m_ShakeOffset / std::max(m_CharacterParameter->scale, 0.01f));
}

// While m_SmashDamage holds a value, pushes the fighter backwards at that many units per second,
// pausing whenever a freeze timer runs. Facing +x with a value of 3 and a frame of 0.02 s, x falls
// by 0.06.
void KarinnPlayer::UpdateSmashSlide() {
    if (!m_SmashDamage || m_BlockStunTimer.isUpdate() || m_FinishTimer.isUpdate() || m_HitStopTimer.isUpdate() ||
        m_HitStunTimer.isUpdate())
        return;
    const float away = transform()->forward().x > 0 ? -1.0f : 1.0f;
    Vec3 position = transform()->position();
    position.x += away * *m_SmashDamage * Fwk::TimeManager::delta();
    transform()->SetPosition(position);
}

// Names the states in which a fighter may leave the mat or overlap the other. An ordinary blow
// does not count, only a smash or a special attack.
bool KarinnPlayer::isStageOutsideIgnore() const {
    switch (state()) {
        case State::Damage:
            return m_CurrentDamageLevel == DamageLevel::Smash || m_CurrentDamageLevel == DamageLevel::SpecialAttack;
        case State::Refocus:
        case State::BreakAttack:
        case State::BreakDamage: return true;
        default: return false;
    }
}

void KarinnPlayer::ClampToStage() {
    if (isStageOutsideIgnore()) return;
    const KarinnPlayer& other = GetYourself();
    // The body spheres of both keep the two apart, as the wall keeps each on the mat.
    const float radius = m_SpaceRadius;
    const float apart = m_SpaceRadius + other.m_SpaceRadius;
    const float otherX = other.transform()->position().x;
    Vec3 position = transform()->position();
    // Sides are told by the starting positions, not the present ones, so they hold even if the
    // fighters have passed through each other.
    if (m_StartPosition.x < other.m_StartPosition.x) {
        // With the mat from -5 to 5, both radii 0.5 and the opponent at 1, x is held between -4.5
        // and 0. If the opponent stands at -4.5 the upper bound would be -5.5, so max lifts it to
        // -4.5; std::clamp needs bounds that are not reversed.
        position.x = std::clamp(position.x, m_OutsideMinX + radius, std::max(m_OutsideMinX + radius, otherX - apart));
    } else {
        position.x = std::clamp(position.x, std::min(otherX + apart, m_OutsideMaxX - radius), m_OutsideMaxX - radius);
    }
    transform()->SetPosition(position);
}

void KarinnPlayer::SyncOpponent() {
    if (!m_SyncPosition) return;
    // The request is good for one frame. The opponent is put on the ground at this fighter's
    // centre marker, whatever its own clamp decided.
    m_SyncPosition = false;
    const Vec3 at = m_PosCenterTransform ? m_PosCenterTransform->position() : transform()->position();
    GetYourself().transform()->SetPosition({at.x, 0, at.z});
}

// Casts a ray at half height towards the opponent and stores the distance to its grab box and its
// other hurt boxes separately. Both start at NO_SPACE each frame, so an old distance never
// lingers.
void KarinnPlayer::MeasureSpacing() {
    m_HurtBoxCharacterSpace = m_ThrowHurtBoxCharacterSpace = NO_SPACE;
    const KarinnPlayer& other = GetYourself();
    const Vec3 from = transform()->position();
    const float gap = other.transform()->position().x - from.x;
    // At equal x the ray would have neither direction nor length.
    if (gap == 0) return;
    const Ray ray{{from.x, height() * 0.5f, from.z}, {gap > 0 ? 1.0f : -1.0f, 0, 0}};
    const Engine::Physics::Filter filter(LayerMask{uint32_t(m_Work->layers().GetLayerMask(other.playerIndex()))},
                                         Engine::Physics::Triggers::Hit);
    int kept = 0;
    for (const RaycastHit& hit : Engine::Physics::RaycastAll(ray, std::abs(gap), filter)) {
        // Stops after two hurt boxes. Other colliders are skipped without being counted, and a
        // second box of the same kind overwrites the first one's distance.
        if (kept == 2) break;
        const auto option = Physics::KarinnColliderManager::GetColliderSettingOption(
            hit.collider ? hit.collider->gameObject() : nullptr);
        const auto* hurt = dynamic_cast<const Physics::KarinnPlayerHurtBox*>(option.get());
        if (!hurt) continue;
        ++kept;
        (hurt->type == Physics::KarinnPlayerHurtBox::Type::Grab ? m_ThrowHurtBoxCharacterSpace
                                                                : m_HurtBoxCharacterSpace) = hit.distance;
    }
}

// Whether the effect is playing serves as the memory of the last state, so the sounds start once
// when the gauge fills and the loop stops once when it drops.
void KarinnPlayer::UpdateGaugeEffect() {
    if (!m_SpecialAttackGaugeMaxLoopEffect) return;
    const bool playing = m_SpecialAttackGaugeMaxLoopEffect->isPlaying();
    if (m_SpecialAttackGauge.isFull() && !playing) {
        m_SpecialAttackGaugeMaxLoopEffect->Play();
        m_SpecialAttackGaugeMaxLoopAudioHandle = PlaySEAll(SeAlias::Id::SE_KARINN_SP_LOOP);
        PlaySEAll(SeAlias::Id::SE_KARINN_SP_MAX);
    } else if (!m_SpecialAttackGauge.isFull() && playing) {
        m_SpecialAttackGaugeMaxLoopEffect->StopImmediate();
        StopSE(m_SpecialAttackGaugeMaxLoopAudioHandle);
        m_SpecialAttackGaugeMaxLoopAudioHandle = nullptr;
    }
}

void KarinnPlayer::SetSpaceRadius(float share) {
    // The member keeps the radius in world units for ClampToStage, while the collider gets it
    // divided by the scale: 0.5 at scale 2 becomes 0.25. The floor of 0.01 prevents a division by
    // zero.
    m_SpaceRadius = m_CharacterParameter->spaceRadius * share;
    if (m_SphereCollider) m_SphereCollider->SetRadius(m_SpaceRadius / std::max(m_CharacterParameter->scale, 0.01f));
}

void KarinnPlayer::SetKinematic(bool kinematic) {
    // The body stays kinematic: root motion places the fighter, and the stage limits part the two.
    (void)kinematic;
    if (m_Rigidbody) m_Rigidbody->SetIsKinematic(true);
}

// Messages raise flags and leave the change of state to the state machine, so one that arrives
// mid-frame does not switch states on the spot.
void KarinnPlayer::OnRecieveMessage(MessageData& data) {
    switch (data.id) {
        case KarinnMessageId::PlayerBow: m_Status.Set(Status::Bow); break;
        case KarinnMessageId::PlayerStance: m_Status.Set(Status::Stance); break;
        case KarinnMessageId::GamePlayable: m_Status.Set(Status::GamePlayable); break;
        case KarinnMessageId::GameRefocus:
            m_Status.Reset(Status::GamePlayable);
            m_Status.Set(Status::GameRefocus);
            break;
        case KarinnMessageId::PlayerBreakAttack: m_Status.Set(Status::BreakAttack); break;
        case KarinnMessageId::PlayerBreakDamage: m_Status.Set(Status::BreakDamage); break;
        case KarinnMessageId::PlayerRefocusDamage: m_Status.Set(Status::RefocusDamage); break;
        // The finish timer holds the pose for a second. Slow motion, set at the same moment, shows
        // once that ends and lasts until a result message clears it.
        case KarinnMessageId::GameOver:
            m_Status.Reset(Status::GamePlayable);
            m_Status.Set(Status::GameOver);
            m_Status.Set(Status::SlowMotion);
            m_FinishTimer.SetStartTime(FINISH_FREEZE_SECONDS);
            break;
        case KarinnMessageId::ResultWin:
            m_Status.Set(Status::ResultWin);
            m_Status.Reset(Status::SlowMotion);
            break;
        case KarinnMessageId::ResultLose:
            m_Status.Set(Status::ResultLose);
            m_Status.Reset(Status::SlowMotion);
            break;
        default: break;
    }
}

ComAI::PlayerAction KarinnPlayer::GetPlayerAction() const {
    using Action = ComAI::PlayerAction;
    switch (state()) {
        case State::Attack: {
            const int attack = m_CurrentAttackStateInfo ? int(m_CurrentAttackStateInfo->attack) : 0;
            // Attack numbers 1 to 9 are cast straight to PlayerAction, so the two enums must agree
            // over that range. Anything else counts as no action.
            return attack >= 1 && attack <= 9 ? Action(attack) : Action::None;
        }
        case State::BreakGrab: return Action::BreakGrab;
        case State::BreakAttack: return Action::BreakAttack;
        case State::BreakDamage: return Action::BreakDamage;
        case State::Block: return Action::Block;
        case State::Damage: return Action::Damage;
        case State::Standing: return Action::Standing;
        case State::BlockStanding: return Action::BlockStanding;
        case State::Charging: return Action::Charging;
        case State::StepBack: return Action::StepBack;
        case State::StepForward: return Action::StepForward;
        case State::WalkBack: return Action::WalkBack;
        case State::WalkForward: return Action::WalkForward;
        default: return Action::None;
    }
}

// Judged from the state the loser is in now, so it has to be asked before the fighter leaves its
// fall.
KarinnPlayer::FinishType KarinnPlayer::GetFinishType() const {
    if (state() == State::BreakDamage) return FinishType::Break;
    if (state() == State::Damage) {
        if (m_CurrentDamageLevel == DamageLevel::Smash) return FinishType::Smash;
        if (m_CurrentDamageLevel == DamageLevel::SpecialAttack) return FinishType::Special;
    }
    return FinishType::None;
}

// The present score goes in and the result replaces it, so a second call would apply the bonuses
// again.
int KarinnPlayer::CalculateScoreWithBonus() {
    const KarinnParameter& parameter = *m_Work->parameter;
    m_Points.SetScore(KarinnRules::CalculateScoreWithBonus(parameter.scoreParameter, parameter.pointParameter.maxValue,
                                                           score(), point(), GetYourself().point(),
                                                           m_Points.perfectBlockingCount(), m_Work->gameElapsedTime));
    m_Score = score();
    return score();
}

}  // namespace App::Sports::Karinn::Player
