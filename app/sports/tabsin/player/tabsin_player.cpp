/*
 * Runs one player of the match: its frame update, its answers to match messages, and the motions,
 * faces, effects and gauges that go with them. OnInitialize wires everything up and sets m_IsReady
 * last; until then the frame update returns at once. Afterwards OnPlayerUpdate drives input,
 * facing, the body hit, the state machine and the gauges in a fixed order, while OnRecieveMessage
 * changes states from outside. Special mode makes a round trip: UpdateSpecial broadcasts the entry
 * or exit, and OnSpecialMessage applies it when the message comes back.
 */
#include "app/sports/tabsin/player/tabsin_player.h"

#include "app/data/alias/se_alias.h"
#include "app/data/character_data_utility.h"
#include "app/sports/common/character/character_facial_controller.h"
#include "app/sports/common/character/character_neck_controller.h"
#include "app/sports/common/character/character_spring_bone_controller.h"
#include "app/sports/common/duel/tabsin_util.h"
#include "app/sports/tabsin/player/tabsin_player_control.h"
#include "app/sports/tabsin/tabsin_ball.h"
#include "app/sports/tabsin/tabsin_debug_menu.h"
#include "app/sports/tabsin/tabsin_work.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "framework/core/time_manager.h"
#include "framework/effect/effect_component.h"
#include "framework/resource/resource_organizer.h"

namespace App::Sports::Tabsin {

REGISTER(TabsinPlayer);
REGISTER(TabsinPlayerShotOffsetData);

using namespace AnimationStateName;
using Status = TabsinPlayerStatus;
using Facial = CharacterFacialController::FacialType;
using Voice = VoiceAlias::Id;
using Se = SeAlias::Id;

/// How long the special's glow takes to leave a player when play comes back from its close-up.
constexpr float SPECIAL_GLOW_FADE_SECONDS = 0.4f;

std::string TabsinPlayerShotOffsetData::GetResourcePath(CharacterAlias::Id characterId) {
    std::string name(EnumName(characterId));
    // The character is taken as unsigned char because std::tolower is undefined for negative
    // values other than EOF.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return "Parameter/Tabsin/ShotOffset/chr_" + name + "_shot_offset_data";
}

// The first entry with the hash wins. An unknown motion gives a zero offset, which a caller cannot
// tell from a stored zero.
Vec3 TabsinPlayerShotOffsetData::GetShotOffsetPos(int animationHash) const {
    for (const ShotOffsetData& entry : shotOffsetDatas) {
        if (entry.animationHash == animationHash) return entry.shotPos;
    }
    return Vec3(0);
}

// Defined here, where the header of TabsinPlayerControl is included, as a std::unique_ptr needs
// the full type to destroy what it holds.
TabsinPlayer::TabsinPlayer() = default;
TabsinPlayer::~TabsinPlayer() = default;

// The order follows the dependencies: m_Work gives the parameters, these feed the character and AI
// sections, the control must exist before its status bits are pointed to, and the states are
// registered before the first ChangeState. If the shot offsets are missing, the coroutine ends
// early with m_IsReady still false, so OnPlayerUpdate does nothing.
Task TabsinPlayer::OnInitialize() {
    co_await PlayerBase::OnInitialize();
    m_Work = TabsinWork::instance();
    // A negative index turns into a huge size_t and fails the same test as one that is too large,
    // so neither writes outside the array.
    if (size_t(playerIndex()) < m_Work->player.size()) m_Work->player[size_t(playerIndex())] = this;
    m_Animator = {GetComponent<Animator>(), true};
    m_Parameter = m_Work->parameter;
    ActiveItem();
    m_StatusBit.Clear();
    // A character without its own entries plays on the default sections.
    m_CharacterParameter = &m_Parameter->GetCharacterParameter(characterId());
    // AI tuning is constructed as an object of this player's own, and Setup runs on that object.
    // m_AIParameter points into it, so the two must be replaced together.
    m_AIState = std::make_unique<TabsinAIParameter>(m_Parameter->GetAIParameter(characterId()));
    m_AIState->Setup();
    m_AIParameter = m_AIState.get();
    InitializeAI();
    m_Control = std::make_unique<TabsinPlayerControl>(*this);
    // This pointer reaches into m_Control and goes stale if the control is ever recreated without
    // setting it again.
    m_InputStatusBit = &m_Control->inputStatusBit();
    RegisterStates();
    m_State.ChangeState(State::Wait);

    // Reset puts the player back to this pose, so it has to be taken before anything moves the
    // player.
    m_OriginPos = transform()->position();
    m_OriginRot = transform()->rotation();
    SetShadowBaseOffsetY(m_OriginPos.y);
    // A model without these nodes falls back to the player's own transform. The head and spine may
    // stay null instead, and RegisterEffects then attaches their effects to the player itself.
    const Ref<GameObject> left = GetNodeObject(NodeType::LeftHandItem);
    m_LeftHandItemTransform = left ? left->transform() : transform();
    const Ref<GameObject> centre = GetNodeObject(NodeType::PosCenter);
    m_PosCenterTransform = centre ? centre->transform() : transform();
    m_Head = GetNodeObject(NodeType::Head);
    m_Spine = GetNodeObject(NodeType::Spine);
    const Ref<GameObject> anchor = GameObject::Create("StaminaAnchor");
    anchor->transform()->SetParent(transform(), Keep::LocalPose);
    // Each gauge stands beside its player at chest height, clear of the table and of the scoreboard.
    anchor->transform()->SetLocalPosition(
        {0.07f, 0.09f + (isOpponentPlayer() ? m_CharacterParameter->staminaUIOffsetY : 0.0f), 0});
    m_StaminaAnchor = anchor->transform();
    // Frame totals are looked up once here for IsOverCurrentMotionFrame. A motion missing from
    // this list counts there as 0 frames long, so a test for any positive frame on it fails; add
    // new motions here before testing their frames.
    for (const int hash :
         {SERVE_TOSS, SERVE_SHOT, FOR_POWER_SHOT, BACK_POWER_SHOT, FOR_SPIN_SHOT, BACK_SPIN_SHOT, FOR_CUT_SHOT,
          BACK_CUT_SHOT, FOR_SHOT_SMASH, BACK_SHOT_SMASH, BACK_MISS_SHOT, FORM_FOR_LOOP, FORM_BACK_LOOP})
        CacheMotionMaxFrame(hash);

    if (const Ref<Transform> capsuleNode = transform()->FindDescendant("Capsule")) {
        if (const Ref<CapsuleCollider> capsule = capsuleNode->GetComponent<CapsuleCollider>()) {
            capsule->SetRadius(m_CharacterParameter->hitColliderRadius);
            capsule->SetHeight(m_CharacterParameter->hitColliderHeight);
            capsule->SetCenter(m_CharacterParameter->hitColliderOffset);
        }
    }
    if (const Ref<Animator> animator = GetComponent<Animator>()) animator->SetApplyRootMotion(true);
    m_StaminaManager.SetRate(1);
    m_SpecialManager.SetRate(0);
    // The full gauge is announced by broadcast rather than handled on the spot. The target index
    // lets OnSpecialMessage run only for the player whose gauge it is.
    m_SpecialManager.onSpecialGaugeFull() = Bind(this, [this] {
        SpecialMessage full(TabsinMessageId::SpecialGaugeFull);
        full.targetPlayerIndex = playerIndex();
        MessageSender::Broadcast(full);
    });

    const std::string offsetPath = TabsinPlayerShotOffsetData::GetResourcePath(characterId());
    if (!Fwk::ResourceOrganizer::AddressableResourceExists<TabsinPlayerShotOffsetData>(offsetPath)) {
        // Without its racket offsets the player cannot meet a ball: the match is left.
        SportsInformation::sportsSequence()->Abort(
            fmt::format("table tennis has no shot offsets at \"{}\"", offsetPath));
        co_return;
    }
    m_ShotOffsetData = Assets::Load<TabsinPlayerShotOffsetData>(offsetPath);
    if (neckController()) neckController()->SetEnable(true);
    if (facialController()) facialController()->ChangeFacial(Facial::Fight);
    m_IsReady = true;
}

void TabsinPlayer::RegisterStates() {
    ADD_STATES(m_State, (Wait, Enter), (FrontFormWait, Enter, Update), (ServeWait, Enter, Update),
               (ServeToss, Enter, Update), (ServeShot, Enter, Update), (RecieveWaitShotMethodInput, Update),
               (RecieveMissed, Update), (RecieveShot, Enter, Update), (RecieveAfter, Update),
               (HitBack, Enter, Update, Exit), (Move, Enter, Update, Exit), (Damage, Enter, Update),
               (Win, Enter, Update), (Lose, Enter, Update));
}

// Uses m_Work and the head and spine nodes, so it must run after OnInitialize has set them. An
// effect that could not be had stays null, which PlayEffect and StopEffect accept. The others are
// stopped at once, so that nothing shows before it is asked for.
void TabsinPlayer::RegisterEffects() {
    TabsinEffectOrganizer& effects = *m_Work->effectOrganizer;
    const auto attach = [this](Ref<Fwk::EffectComponent> effect, Ref<GameObject> parent) {
        if (!effect) return effect;
        effect->transform()->SetParent((parent ? parent : gameObject())->transform(), Keep::LocalPose);
        effect->transform()->SetLocalPosition(Vec3(0));
        effect->transform()->SetRotation(Quat(1, 0, 0, 0));
        effect->StopImmediate();
        return effect;
    };
    using ID = EffectTable::ID;
    const int index = playerIndex();
    m_HitBackEffect = attach(effects.GetEffect(ID::TABSIN_HITBACK, index), gameObject());
    m_SweatEffect = attach(effects.GetEffect(ID::SWEAT_LOOP, index), m_Head);
    m_SPMaxEffect = attach(effects.GetEffect(ID::TABSIN_SPMAX, index), m_Spine);
    m_SPEffect = attach(effects.GetSPEffect(characterId(), index), gameObject());
    m_SPEndEffect = attach(effects.GetEffect(ID::TABSIN_SP_END, index), gameObject());
    m_BikkuriEffect = attach(effects.GetEffect(ID::TABSIN_SURPRISE, index), m_Head);
}

// Returns the player to its starting pose and the Wait state and clears its timers. Of the status
// bits only the three named here are cleared: Special stays, so a running special lasts beyond the
// reset and the angry face is kept for it. The gauges are not touched either.
void TabsinPlayer::Reset() {
    transform()->SetPosition(m_OriginPos);
    transform()->SetRotation(m_OriginRot);
    m_State.ChangeState(State::Wait);
    m_ShotStunTimer.Reset();
    m_HitBackTimer.Reset();
    m_ShotTimer.Reset();
    m_MoveWaitTimer.Reset();
    m_StatusBit.Reset(Status::MoveCommand);
    m_StatusBit.Reset(Status::ForceSwing);
    m_StatusBit.Reset(Status::ReverseSide);
    if (neckController()) neckController()->ResetParameter();
    ChangeFacial(int(isSpecial() ? Facial::Anger : Facial::Fight));
    if (springBoneController()) springBoneController()->CalmDown();
}

// Null until OnInitialize has set m_Work, and possibly afterwards, so callers check the result.
Ref<TabsinBall> TabsinPlayer::ball() const {
    return m_Work ? m_Work->ball : nullptr;
}

TabsinPlayer* TabsinPlayer::opponent() const {
    return m_Work ? m_Work->GetEnemy(playerIndex()).get() : nullptr;
}

float TabsinPlayer::GetAILevelRate() const {
    return Clamp01(float(GetComAiLevel()) / float(TabsinPlayerConstants::MAX_AI_LEVEL));
}

Vec3 TabsinPlayer::staminaUIPos() const {
    return transform()->position() + Vec3(0, isOpponentPlayer() ? m_CharacterParameter->staminaUIOffsetY : 0.0f, 0);
}

// Gates facing, the special, neck tracking, stamina recovery and the handling of shots. ServeWait
// and ServeToss do not count: a player about to serve neither turns toward the table nor regains
// stamina until ServeShot.
bool TabsinPlayer::IsPlayState() const {
    switch (state()) {
        case State::FrontFormWait:
        case State::ServeShot:
        case State::RecieveWaitShotMethodInput:
        case State::RecieveMissed:
        case State::RecieveShot:
        case State::RecieveAfter:
        case State::HitBack:
        case State::Move: return true;
        default: return false;
    }
}

// The play states in which no stroke is under way. ServeShot, RecieveMissed, RecieveShot and
// RecieveAfter are left out, so a ball close to the body during a stroke does not count as a hit.
bool TabsinPlayer::IsLoseStateByBallHit() const {
    const State now = state();
    return now == State::FrontFormWait || now == State::RecieveWaitShotMethodInput || now == State::HitBack ||
           now == State::Move;
}

bool TabsinPlayer::IsShotableState() const {
    return state() == State::Move || state() == State::FrontFormWait;
}

// Needs a full gauge and a play state. A human may fire at any such moment, while the AI also
// waits until the current shot is one played by the other side.
bool TabsinPlayer::IsSPFireable() const {
    if (!IsPlayState() || !m_SpecialManager.isFull()) return false;
    if (!IsAI()) return true;
    const Ref<TabsinBall> b = ball();
    return b && b->currentShotMessage && b->currentShotMessage->playerIndex != playerIndex();
}

// Tests a rectangle on the ground whose centre is pushed along the facing direction, but whose
// sides stay parallel to the world axes. Height is ignored and the edges do not count. Facing +z
// from the origin with offsetZ 0.5 and scaleZ 1, the ball's z must lie strictly between 0 and 1.
bool TabsinPlayer::ContainsBallInColliderArea(const ColliderSetting& setting) const {
    const Ref<TabsinBall> b = ball();
    if (!b) return false;
    const Vec3 centre = transform()->position() + forward() * setting.offsetZ;
    const Vec3 ballPos = b->transform()->position();
    return std::abs(ballPos.x - centre.x) < setting.scaleX / 2 && std::abs(ballPos.z - centre.z) < setting.scaleZ / 2;
}

bool TabsinPlayer::ContainsBallInEvaluationArea(EvaluationType evaluationType) const {
    return ContainsBallInColliderArea(m_CharacterParameter->GetColliderSetting(evaluationType));
}

bool TabsinPlayer::ContainsBallInSmashArea() const {
    return m_CharacterParameter && ContainsBallInColliderArea(m_CharacterParameter->smashColliderSetting);
}

// An override speed of 0 or less means the motion's own speed. With ignoreLinkState the motion
// cuts in at motionNormalizedTime; otherwise it is linked from the current one and that time is
// not used. Hash and speed are recorded even when there is no animator, because
// StartSpecialProduction saves them.
void TabsinPlayer::ChangeAnimation(int hash, bool ignoreLinkState, float overrideMotionSpeed,
                                   float motionNormalizedTime) {
    const float speed = overrideMotionSpeed > 0 ? overrideMotionSpeed : GetMotionSpeed(hash);
    m_CurrentMotionHash = hash;
    m_CurrentMotionSpeed = speed;
    if (!m_Animator.animator()) return;
    m_Animator.ChangeSpeed(speed);
    if (ignoreLinkState)
        m_Animator.ChangeState(hash, motionNormalizedTime);
    else
        m_Animator.LinkState(hash, 0.2f);
}

void TabsinPlayer::ChangeAnimationFixed(int hash, float fixedTime) {
    m_CurrentMotionHash = hash;
    m_CurrentMotionSpeed = GetMotionSpeed(hash);
    if (!m_Animator.animator()) return;
    m_Animator.ChangeSpeed(m_CurrentMotionSpeed);
    m_Animator.LinkState(hash, 0, fixedTime);
}

// Only the animator changes speed. m_CurrentMotionSpeed keeps the value from the last motion
// change, and that is the speed EndSpecialProduction restores.
void TabsinPlayer::ChangeMotionSpeed(float speed) {
    if (m_Animator.animator()) m_Animator.ChangeSpeed(speed);
}

void TabsinPlayer::CacheMotionMaxFrame(int hash) {
    m_MotionMaxFrameTable[hash] = m_Animator.animator() ? m_Animator.GetStateTotalFrame(hash) : 0.0f;
}

bool TabsinPlayer::IsOverCurrentMotionFrame(int hash, int frame) const {
    if (!IsCurrentMotion(hash)) return false;
    const auto found = m_MotionMaxFrameTable.find(hash);
    const float total = found != m_MotionMaxFrameTable.end() ? found->second : 0.0f;
    const float t = m_Animator.GetCurrentNormalizedTime();
    return int(total * (t >= 1 ? 1.0f : t - std::floor(t))) >= frame;
}

bool TabsinPlayer::IsCurrentMotion(int hash) const {
    return m_Animator.animator() && m_Animator.IsCurrentState(hash);
}

bool TabsinPlayer::IsCurrentMotionFinished(int hash) const {
    return m_Animator.animator() && m_Animator.IsCurrentStateFinish(hash);
}

float TabsinPlayer::ContactTime(int hash) const {
    return TabsinUtil::Frame2FixedDuration(float(TabsinPlayerConstants::JustMeatHitFrame(hash)) /
                                           std::max(GetMotionSpeed(hash), 0.01f));
}

void TabsinPlayer::PlayEffect(const Ref<Fwk::EffectComponent>& effect) const {
    if (effect) effect->Play();
}

void TabsinPlayer::StopEffect(const Ref<Fwk::EffectComponent>& effect, bool immediate) const {
    if (!effect) return;
    if (immediate)
        effect->StopImmediate();
    else
        effect->Stop();
}

void TabsinPlayer::ChangeFacial(int facial) const {
    if (facialController()) facialController()->ChangeFacial(Facial(facial));
}

// The order matters. Input is updated before the states and UpdateSpecial, which reads its bits;
// steering comes before facing, so the turn starts from the new position; the body hit is tested
// before the state machine runs; and stamina follows it, so that it is charged for the state the
// update leaves behind.
void TabsinPlayer::OnPlayerUpdate() {
    if (!m_IsReady) return;
    m_Control->Update();
    UpdateKeyboardSteering();
    UpdateFacing();
    UpdateBodyHit();
    UpdateReceiveTap();
    m_State.Update();
    UpdateStamina();
    UpdateSpecial();
    UpdateNeck();
    m_StateNumber = ToInt(state());
    // 4 remains when no area holds the ball. The loop runs from Miss to Perfect and the last match
    // wins, so a ball inside both the Good and the Great area is graded Great.
    m_ReachGrade = 4;
    for (const EvaluationType grade :
         {EvaluationType::Miss, EvaluationType::Good, EvaluationType::Great, EvaluationType::Perfect}) {
        if (ContainsBallInEvaluationArea(grade)) m_ReachGrade = ToInt(grade);
    }
}

bool TabsinPlayer::IsSteeredByKeyboard() const {
    return !IsAI() && TabsinDebugMenu::GetDebugValue(DebugKey::SoukiDan);
}

// A step that would leave the moveable area is dropped whole rather than shortened, so the player
// stops a little before the border.
void TabsinPlayer::UpdateKeyboardSteering() {
    if (!IsSteeredByKeyboard() || !m_Work->metaDataManager) return;
    const Vec3 next = transform()->position() + TabsinDebugMenu::SteeringStep(forward(), right());
    if (m_Work->metaDataManager->IsContainMoveableArea(next, playerIndex())) transform()->SetPosition(next);
}

void TabsinPlayer::UpdateFacing() {
    if (!IsPlayState() || !m_Work->metaDataManager) return;
    Vec3 toward = m_Work->metaDataManager->GetEnemyTableMidPos(playerIndex()) - transform()->position();
    // Flattening the direction keeps the player upright. The length test below avoids normalizing
    // a zero vector when the player stands on the target point.
    toward.y = 0;
    if (Length(toward) > 0.0001f) transform()->SetRotation(LookRotation(Normalized(toward), Vec3(0, 1, 0)));
}

void TabsinPlayer::UpdateBodyHit() {
    const Ref<TabsinBall> b = ball();
    if (!b || !IsLoseStateByBallHit() || b->mode() != TabsinBall::MoveMode::Simulate) return;
    // Only a ball played by the other side can strike the body.
    if (!b->currentShotMessage || b->currentShotMessage->playerIndex == playerIndex()) return;
    // The body is treated as an upright cylinder: first the ground distance against both radii,
    // then the ball's centre against the top. With radii 0.3 and 0.02 the ball must come nearer
    // than 0.32.
    const Vec3 a = transform()->position(), p = b->transform()->position();
    if (Distance(Vec2(a.x, a.z), Vec2(p.x, p.z)) >= m_CharacterParameter->hitColliderRadius + b->radius()) return;
    if (p.y > m_CharacterParameter->hitColliderHeight + m_CharacterParameter->hitColliderOffset.y) return;
    // Damage is entered before the hit is broadcast, because OnRecieveMessage skips AddPoint for a
    // player in that state. It also takes the player out of the states that IsLoseStateByBallHit
    // accepts.
    m_State.ChangeState(State::Damage);
    m_Work->messageSender.BroadcastHitBallToPlayerMessage(playerIndex());
}

// Moving drains stamina, the other play states refill it, and outside play it holds still. A move
// during a special, or with the debug value set, costs nothing but does not refill either. The
// AI's drain is scaled by a factor taken from its level. The amount from before the change is kept
// so that OnStaminaChanged can spot a crossed threshold.
void TabsinPlayer::UpdateStamina() {
    const float before = m_StaminaManager.targetStaminaAmount();
    const float delta = Fwk::TimeManager::delta();
    if (state() == State::Move) {
        if (!isSpecial() && !TabsinDebugMenu::GetDebugValue(DebugKey::FullStamina)) {
            float drain = m_CharacterParameter->staminaDecrementSpeed * delta;
            if (IsAI()) drain *= m_AIParameter->staminaMultiMinMaxValue.Lerp(GetAILevelRate());
            m_StaminaManager.DecrementStaminaGauge(drain);
        }
    } else if (IsPlayState()) {
        m_StaminaManager.IncrementStaminaGauge(m_CharacterParameter->staminaIncrementSpeed * delta);
    }
    m_StaminaManager.UpdateStaminaGauge(delta);
    OnStaminaChanged(before);
}

void TabsinPlayer::OnStaminaChanged(float before) {
    const TabsinCharacterGeneralParameter& general = m_Parameter->characterGeneralParameter;
    const float after = m_StaminaManager.targetStaminaAmount();
    const bool sadBefore = before <= general.staminaThreshouldOnSad, sadAfter = after <= general.staminaThreshouldOnSad;
    if (sadBefore != sadAfter) {
        if (sadAfter) {
            PlayEffect(m_SweatEffect);
            ChangeFacial(int(Facial::Sad));
        } else {
            StopEffect(m_SweatEffect);
            ChangeFacial(int(Facial::Fight));
        }
    }
    const bool tiredBefore = before <= general.staminaThreshouldOnTired;
    const bool tiredAfter = after <= general.staminaThreshouldOnTired;
    if (tiredBefore == tiredAfter) return;
    if (tiredAfter) {
        PlayVoiceAll(characterId() == CharacterAlias::Id::Pimbo ? Voice::STORY07 : Voice::MISS02);
        PlayEffect(m_SPEndEffect);
        ChangeFacial(int(Facial::Tired));
    } else {
        StopEffect(m_SPEndEffect);
        ChangeFacial(int(Facial::Sad));
    }
}

// Sets the gauge without OnStaminaChanged, so no voice or face follows. The effects of low stamina
// are stopped here instead, and the callers choose the face themselves; both of them pass 1.
void TabsinPlayer::OnSetStamina(float rate) {
    m_StaminaManager.SetRate(rate);
    StopEffect(m_SweatEffect, true);
    StopEffect(m_SPEndEffect, true);
}

// Goes through the threshold check like the frame update, so a sudden gain also ends the signs of
// tiredness.
void TabsinPlayer::OnIncrementStamina(float incrementAmount) {
    const float before = m_StaminaManager.targetStaminaAmount();
    m_StaminaManager.IncrementStaminaGauge(incrementAmount);
    OnStaminaChanged(before);
}

void TabsinPlayer::OnDecrementStamina(float decrementAmount) {
    const float before = m_StaminaManager.targetStaminaAmount();
    m_StaminaManager.DecrementStaminaGauge(decrementAmount);
    OnStaminaChanged(before);
}

// Drains the gauge during a special and starts one when the gauge is full and the input asks for
// it. Both happen only in play states, so a running special pauses, for example, while the player
// waits to serve. The mode itself is not changed here: the broadcast comes back to
// OnSpecialMessage. The gauge's own update runs regardless.
void TabsinPlayer::UpdateSpecial() {
    const float delta = Fwk::TimeManager::delta();
    if (m_Work->usableSpecial() && IsPlayState()) {
        if (isSpecial()) {
            m_SpecialManager.DecrementSpecialGauge(m_CharacterParameter->specialGaugeDecrementAmount * delta);
            if (m_SpecialManager.currentSpecialGaugeRate() <= std::numeric_limits<float>::min()) {
                SpecialMessage exit(TabsinMessageId::ExitSpecialMode);
                exit.targetPlayerIndex = playerIndex();
                MessageSender::Broadcast(exit);
            }
        } else if (m_SpecialManager.isFull() && inputStatusBit().Test(TabsinInputStatus::Special)) {
            SpecialMessage enter(TabsinMessageId::EnterSpecialMode);
            enter.targetPlayerIndex = playerIndex();
            MessageSender::Broadcast(enter);
        }
    }
    m_SpecialManager.UpdateSpecialGauge(delta);
}

void TabsinPlayer::UpdateNeck() {
    if (!neckController()) return;
    const Ref<TabsinBall> b = ball();
    if (b && IsPlayState())
        neckController()->SetTargetPosition(b->transform()->position(), 0.5f);
    else
        neckController()->ResetParameter();
}

// How a case ends decides whether m_Control sees the message: break passes it on, return withholds
// it. Shots played by this player are passed on without OnOpponentShot being called. Keep this
// difference in mind when adding a case.
void TabsinPlayer::OnRecieveMessage(MessageData& data) {
    switch (data.id) {
        case TabsinMessageId::GameEnd:
            if (const auto* end = data.As<GameEndMessage>()) OnGameEnd(*end);
            break;
        case TabsinMessageId::FreezeStart: m_State.ChangeState(State::Wait); break;
        case TabsinMessageId::StartServe:
        case TabsinMessageId::StartServeToss:
        case TabsinMessageId::ServeInput:
            if (!OnServeMessage(data.id, data.As<ServeMessage>())) return;
            break;
        case TabsinMessageId::Shot: {
            const auto* shot = data.As<ShotMessage>();
            // A toss is not a ball to receive, so it is dropped before the sides are compared.
            if (!shot || shot->orbitType == TabsinOrbitType::Toss || !IsPlayState()) return;
            if (shot->playerIndex != playerIndex()) OnOpponentShot(*shot);
            break;
        }
        case TabsinMessageId::AddPoint:
            // A player struck by the ball stays in its damage motion instead of switching to the
            // win or lose pose.
            if (state() == State::Damage) return;
            if (const auto* point = data.As<AddPointMessage>()) OnAddPoint(*point);
            break;
        case TabsinMessageId::Reset: Reset(); break;
        case TabsinMessageId::EnterSpecialMode:
        case TabsinMessageId::ExitSpecialMode:
        case TabsinMessageId::SpecialGaugeFull:
        case TabsinMessageId::StartSpecialProduction:
        case TabsinMessageId::EndSpecialProduction:
            // Special messages meant for the other player change nothing here but still reach
            // m_Control.
            if (const auto* sp = data.As<SpecialMessage>(); sp && sp->targetPlayerIndex == playerIndex())
                OnSpecialMessage(data.id);
            break;
        case TabsinMessageId::OnRecoveryStaminaAtAddPoint:
            OnIncrementStamina(m_CharacterParameter->incrementStaminaAfterAddPoint);
            break;
        case TabsinMessageId::StopAllPlayerEffects:
            for (const auto& effect : {m_HitBackEffect, m_SPEndEffect, m_SPMaxEffect, m_SweatEffect, m_SPEffect})
                StopEffect(effect, true);
            StopImmediateEmit();
            break;
        default: break;
    }
    m_Control->RecieveMessage(data);
}

void TabsinPlayer::OnGameEnd(const GameEndMessage& end) {
    if (end.playerIndex == playerIndex()) {
        // Must be set before the change to Win, because StateWinEnter reads it to choose the face.
        m_StatusBit.Set(Status::ForceLaugh);
        PlayVoice(Voice::RESULT01);
        m_State.ChangeState(State::Win);
    } else {
        PlayVoice(Voice::RESULT03);
        m_State.ChangeState(State::Lose);
    }
}

// Returns whether m_Control should get the message too. StartServe concerns only the server and
// ServeInput only the receiver, so the other player gets false. StartServeToss returns true for
// both, although only the server changes state. A message of the wrong type arrives as null and
// counts as not this player's.
bool TabsinPlayer::OnServeMessage(int id, const ServeMessage* serve) {
    const bool mine = serve && serve->playerIndex == playerIndex();
    if (id == TabsinMessageId::StartServe) {
        if (!mine) return false;
        m_State.ChangeState(State::ServeWait);
    } else if (id == TabsinMessageId::StartServeToss) {
        if (mine) m_State.ChangeState(State::ServeToss);
    } else {
        // The server's input: the other player, who receives, takes its stance.
        if (!serve || mine) return false;
        m_State.ChangeState(State::FrontFormWait);
    }
    return true;
}

// The index in the message is that of the scorer, so each player takes the opposite branch from
// the same broadcast.
void TabsinPlayer::OnAddPoint(const AddPointMessage& point) {
    const bool pimbo = characterId() == CharacterAlias::Id::Pimbo;
    if (point.playerIndex == playerIndex()) {
        PlayVoiceAll(pimbo ? Voice::STORY05 : Voice::SUCCESS01);
        m_State.ChangeState(State::Win);
    } else {
        PlayVoiceAll(pimbo ? Voice::STORY09 : Voice::MISS03);
        m_State.ChangeState(State::Lose);
    }
}

void TabsinPlayer::OnSpecialMessage(int id) {
    switch (id) {
        case TabsinMessageId::EnterSpecialMode:
            m_StatusBit.Set(Status::Special);
            // The drain in UpdateSpecial starts from a full gauge.
            m_SpecialManager.SetRate(1);
            StopEffect(m_SPMaxEffect);
            PlayEffect(m_SPEffect);
            PlaySEAll(ToInt(Se::SE_TABSIN_SP));
            break;
        case TabsinMessageId::ExitSpecialMode:
            StopEmit(0.2f);
            // Clearing the bit ends the drain in UpdateSpecial and keeps it from broadcasting the
            // exit again next frame. From then on moving costs stamina once more, starting from
            // the full gauge set below.
            m_StatusBit.Reset(Status::Special);
            StopEffect(m_SPEffect);
            m_SpecialManager.SetRate(0);
            OnSetStamina(1);
            if (facialController()) facialController()->ChangeFacial(Facial::Fight, 0);
            break;
        case TabsinMessageId::SpecialGaugeFull:
            PlayEffect(m_SPMaxEffect);
            PlaySEAll(ToInt(Se::SE_TABSIN_SP_MAX));
            break;
        case TabsinMessageId::StartSpecialProduction: StartSpecialProduction(); break;
        case TabsinMessageId::EndSpecialProduction: EndSpecialProduction(); break;
        default: break;
    }
}

void TabsinPlayer::StartSpecialProduction() {
    StartImmediateEmit();
    OnSetStamina(1);
    // The running motion, its position and its speed must be saved before ChangeAnimation below
    // overwrites the current hash and speed.
    m_TempMotionHash = m_CurrentMotionHash;
    m_TempMotionNormalizedTime = m_Animator.animator() ? m_Animator.GetCurrentNormalizedTime() : 0.0f;
    m_TempMotionSpeed = m_CurrentMotionSpeed;
    if (facialController()) facialController()->ChangeFacial(Facial::Anger, 0);
    ChangeAnimation(SP_SHOT_COOL_LOOP, true);
    if (neckController()) neckController()->ResetParameter();
    PlayVoiceAll(Voice::SPACTION1);
}

void TabsinPlayer::EndSpecialProduction() {
    // A hash of 0 means that no motion had been saved. Otherwise the motion is cut in, not
    // blended: one interrupted at 0.4 with speed 1.2 goes on from 0.4 at 1.2.
    if (m_TempMotionHash != 0) ChangeAnimation(m_TempMotionHash, true, m_TempMotionSpeed, m_TempMotionNormalizedTime);
    if (springBoneController()) springBoneController()->CalmDown();
    // The glow lights the player for the special's close-up; in play the aura shows the special, and a figure still
    // lit would wash out against the table.
    StopEmit(SPECIAL_GLOW_FADE_SECONDS);
}

void TabsinPlayer::StateWaitEnter() {
    ChangeAnimation(FORM_FRONT_LOOP, true);
}

void TabsinPlayer::StateDamageEnter() {
    m_IsDamageEnd = false;
    ChangeFacial(int(Facial::Damage));
    ChangeAnimation(DAMAGE, true);
}

// The flag makes the change to the loop happen once, after the fall has finished. Without it this
// update would have no mark of its own that the loop was already requested.
void TabsinPlayer::StateDamageUpdate() {
    if (m_IsDamageEnd || !IsCurrentMotionFinished(DAMAGE)) return;
    m_IsDamageEnd = true;
    ChangeAnimation(DAMAGE_LOOP);
}

void TabsinPlayer::StateWinEnter() {
    m_StatusBit.Reset(Status::HappyAnimationEnd);
    // Computer players laugh after any won point. The others laugh only once ForceLaugh is set,
    // which OnGameEnd does for the winner of the match, and otherwise keep their present face.
    if (IsCom() || m_StatusBit.Test(Status::ForceLaugh)) ChangeFacial(int(Facial::Laugh));
    ChangeAnimation(WIN);
}

void TabsinPlayer::StateWinUpdate() {
    // Same pattern as the damage motion, with a status bit as the latch. StateWinEnter clears it,
    // so each new win plays the full motion before its loop.
    if (m_StatusBit.Test(Status::HappyAnimationEnd) || !IsCurrentMotionFinished(WIN)) return;
    m_StatusBit.Set(Status::HappyAnimationEnd);
    ChangeAnimation(WIN_LOOP);
}

void TabsinPlayer::StateLoseEnter() {
    // Clearing the latch on entry lets StateLoseUpdate move to the loop again after the next lost
    // point.
    m_StatusBit.Reset(Status::SadAnimationEnd);
    ChangeFacial(int(Facial::Sad));
    ChangeAnimation(LOSE);
}

void TabsinPlayer::StateLoseUpdate() {
    if (m_StatusBit.Test(Status::SadAnimationEnd) || !IsCurrentMotionFinished(LOSE)) return;
    m_StatusBit.Set(Status::SadAnimationEnd);
    ChangeAnimation(LOSE_LOOP);
}

}  // namespace App::Sports::Tabsin
