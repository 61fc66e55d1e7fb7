/*
 * Runs one fencer, from input to animation. OnInitialize finds the character's records, builds its
 * volumes, rule lists and states, and sets m_IsReady last; until then the update and message
 * handlers return at once. In a frame the control is updated, CheckStatus applies parade and clash
 * bits, and then the current state runs; TryTransition picks a next state from the rule list in
 * force. A change of state reaches OnStateChange, which selects the rule list and starts the clip.
 * Match messages enter through OnRecieveMessage and either change the state directly or leave a
 * bit for CheckStatus.
 */
#include "app/sports/fenein/player/fenein_player.h"

#include "app/data/character_data_utility.h"
#include "app/sports/common/character/character_facial_controller.h"
#include "app/sports/common/sports_utility.h"
#include "app/sports/fenein/fenein_work.h"
#include "app/sports/fenein/player/fenein_animation_state_name.h"
#include "app/sports/fenein/player/fenein_player_control.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "framework/core/time_manager.h"
#include "framework/effect/effect_component.h"

namespace App::Sports::Fenein::Player {

REGISTER(FeneinPlayer);

using namespace AnimationStateName;
using Status = FeneinPlayerStatusBit;
using Input = FeneinInputStatusBit;
using Facial = CharacterFacialController::FacialType;

FeneinPlayer::StateJumpTransitioner::StateJumpTransitioner(const FeneinPlayerStatus* status,
                                                           const FeneinInputStatus* input, State fallBack,
                                                           std::vector<const StateJumpPredicator*> predicators)
    : m_PlayerStatus(status), m_PlayerInputStatus(input), m_FallBackState(fallBack) {
    for (const StateJumpPredicator* rule : predicators) {
        if (std::ranges::find(m_PredicatorList, rule) != m_PredicatorList.end()) break;
        m_PredicatorList.push_back(rule);
    }
}

// Returns the target of the first rule, in list order, that passes its input, status and extra
// tests; a bit test that is not enabled is skipped. With AttackHigh and Guard both set in Idle,
// the attack at index 2 wins if CanAttackHigh allows it, otherwise the search goes on to Guard at
// index 6.
FeneinPlayer::State FeneinPlayer::StateJumpTransitioner::TryTransition() const {
    for (const StateJumpPredicator* rule : m_PredicatorList) {
        if (rule->EnableInputStatusBit() && !m_PlayerInputStatus->Test(rule->InputStatusBit)) continue;
        if (rule->EnableStatusBit() && !m_PlayerStatus->Test(rule->StatusBit)) continue;
        if (rule->CheckExtraCondition()) return rule->JumpState;
    }
    return m_FallBackState;
}

// The list is emptied along with the pointers, so a later TryTransition finds no rule to test,
// never reads the null pointers and returns the fall-back state.
void FeneinPlayer::StateJumpTransitioner::Release() {
    m_PredicatorList.clear();
    m_PlayerStatus = nullptr;
    m_PlayerInputStatus = nullptr;
}

FeneinPlayer::FeneinPlayer() {
    // The clip that OnStateChange starts for each state. A state without an entry, such as
    // AttackStep or ResultWait, gets no clip from there and the animator is left as it was.
    m_StateHashTable = {
        {State::Ready, READY_LOOP},
        {State::ReadySet, READY_SET},
        {State::Idle, WAIT_LOOP},
        {State::MoveForward, FORWARD_LOOP},
        {State::MoveBackward, BACK_LOOP},
        {State::MoveForwardStep, FORWARD_STEP},
        {State::MoveBackwardStep, BACK_STEP},
        {State::AttackHighCharge, CHARGE},
        {State::AttackJumpCharge, CHARGE},
        {State::Charge, CHARGE},
        {State::AttackHigh, ATTACK_HIGH},
        {State::AttackLow, ATTACK_LOW},
        {State::AttackJump, ATTACK_JUMP},
        {State::Parade, PRAD},
        {State::Repost, FORWARD_STEP},
        {State::Guard, GUARD},
        {State::GuardBreak, DAMAGE_HIGH},
        {State::FailedGuard, FAILED_GUARD},
        {State::BeParade, BALANCE_BREAK},
        {State::Clash, BALANCE_BREAK},
        {State::Down, DOWN},
        {State::Win, HAPPY},
        {State::Lose, SAD},
        {State::DamageHigh, DAMAGE_HIGH},
        {State::DamageLow, FAILED_GUARD},
    };
}

FeneinPlayer::~FeneinPlayer() = default;

Task FeneinPlayer::OnInitialize() {
    co_await PlayerBase::OnInitialize();
    m_Work = FeneinWork::instance();
    // A negative index turns into a huge size_t and fails this test too, so only a valid slot is
    // written.
    if (size_t(playerIndex()) < m_Work->player.size()) m_Work->player[size_t(playerIndex())] = this;
    m_Control = std::make_unique<FeneinPlayerControl>(*this);
    m_Animator = {GetComponent<Animator>(), true};
    m_Parameter = m_Work->parameter;
    ActiveItem();
    for (const ItemInfo& item : itemInfo()) {
        if (item.gameObject) {
            // Inactive renderers are included so that SetModelVisible also reaches parts that are
            // switched off at this moment.
            for (const Ref<Renderer>& renderer : item.gameObject->GetComponentsInChildren<Renderer>(Inactive::Include))
                m_CharaMeshRenderers.push_back(renderer);
        }
    }
    for (const Ref<Renderer>& renderer : gameObject()->GetComponentsInChildren<Renderer>(Inactive::Include))
        m_CharaMeshRenderers.push_back(renderer);
    m_StatusBit.Initialize();
    // The starting place that OnResetPosition returns to, so it must be read before anything moves
    // the fencer.
    m_OriginPos = transform()->position();
    SetShadowBaseOffsetY(m_OriginPos.y);
    // Must come before the gauge rate, UpdateCollider and CrossFadeOf below, which read the
    // records without a null check.
    if (!FindRecords()) {
        // A fencer without its records cannot fence: the match is left.
        SportsInformation::sportsSequence()->Abort(
            fmt::format("fencing has no records for \"{}\"", CharacterDataUtility::GetFileName(characterId())));
        // m_IsReady stays false, so this fencer ignores updates and messages while the match is
        // being left.
        co_return;
    }
    m_Head = GetNodeObject(NodeType::Head);
    if (IsCom()) m_ATBGauge.SetDecrementRateAmount(GetComAIDecrementATBGaugeRate());

    FeneinColliderOrganizer& colliders = *m_Work->colliderOrganizer;
    colliders.SetupHitCollider(gameObject(), this);
    // Without an item, or with an item that has no object, the striking volume goes on the
    // fencer's own object instead.
    const Ref<GameObject> foil = itemInfo().empty() ? nullptr : itemInfo().at(FeneinWork::ItemIndex).gameObject;
    m_HurtCollider = colliders.CreateCollider(foil ? foil : gameObject(), this, ColliderType::Hurt);
    m_SpaceCollider = colliders.CreateCollider(gameObject(), this, ColliderType::Space);
    m_GuardCollider = colliders.CreateCollider(gameObject(), this, ColliderType::Guard);
    // The volumes take their size from the records here, so all three must exist first; one that
    // is null is passed over.
    UpdateCollider();

    // Clip lengths are measured once and looked up later through FrameCountOf. Without an animator
    // each is stored as 0.
    for (const int hash : {FORWARD_STEP, BACK_STEP, BALANCE_BREAK, DAMAGE_HIGH, FAILED_GUARD})
        m_AnimationFrameCountTable[hash] = m_Animator.animator() ? m_Animator.GetStateTotalFrame(hash) : 0.0f;
    // The rule lists have to be filled before onStateChanged is bound, because OnStateChange keeps
    // a pointer into that table.
    BuildTransitions();
    RegisterStates();
    m_State.ChangeState(State::Ready);
    m_Animator.LinkState(WAIT_LOOP, CrossFadeOf(WAIT_LOOP));
    // Bound after the first ChangeState, so OnStateChange is not attached while that call runs;
    // the waiting clip is therefore started by hand above.
    m_State.onStateChanged = Bind(this, &FeneinPlayer::OnStateChange);
    if (facialController()) facialController()->ChangeFacial(Facial::Fight);
    m_IsReady = true;
}

void FeneinPlayer::OnRelease() {
    for (auto& [state, rules] : m_StateTransitionerTable) rules.Release();
    m_ATBGauge.Release();
}

// Looks up four records by the character's file name and succeeds only if all four are found.
// Later code dereferences them freely on the strength of this result.
bool FeneinPlayer::FindRecords() {
    const std::string name = CharacterDataUtility::GetFileName(characterId());
    m_CharacterParameter = FeneinParameter::FindRecord(m_Parameter->characterParameterArray, name);
    m_CharacterAIParameter = FeneinParameter::FindRecord(m_Parameter->characterAIParameterArray, name);
    m_CharacterATBParameter = FeneinParameter::FindRecord(m_Parameter->characterATBParameterArray, name);
    m_AnimationParameter = FeneinParameter::FindRecord(m_Parameter->animationParameterArray, name);
    return m_CharacterParameter && m_CharacterAIParameter && m_CharacterATBParameter && m_AnimationParameter;
}

// Sets up seven shared rules and gives each state its own choice of them. The lists hold pointers
// into m_Rules and to the control's input bits, so m_Control must be created first, and neither
// may move or be replaced while the lists are in use. The index order is the priority: repost,
// jump attack, high attack, step attack, forward step, back step, guard.
void FeneinPlayer::BuildTransitions() {
    const auto rule = [this](size_t index, State target, Input input, std::function<bool()> extra) {
        m_Rules[index] = {target, Status::None, input, std::move(extra)};
    };
    // The extra condition is a closure that runs whenever the rule is tried, so it sees the gauge,
    // positions and timers of that moment and not those of the build.
    rule(0, State::Repost, Input::Repost, [this] { return m_Work->metaDataManager->PossibleRepost(*this); });
    rule(1, State::AttackJumpCharge, Input::AttackJump, [this] { return CanAttackJump(); });
    rule(2, State::AttackHighCharge, Input::AttackHigh, [this] { return CanAttackHigh(); });
    rule(3, State::Charge, Input::AttackStep, [this] { return CanAttackStepHigh(); });
    rule(4, State::MoveForwardStep, Input::Forward, {});
    rule(5, State::MoveBackwardStep, Input::Back, {});
    rule(6, State::Guard, Input::Guard, [this] { return CanGuard(); });
    std::vector<const Predicator*> all;
    for (const Predicator& each : m_Rules) all.push_back(&each);
    const FeneinInputStatus* input = &m_Control->inputStatusBit();
    const auto table = [&](State state, State fallBack, std::vector<const Predicator*> rules) {
        m_StateTransitionerTable[state] = StateJumpTransitioner(&m_StatusBit, input, fallBack, std::move(rules));
    };
    // The None fall-back means that an idle fencer with no matching rule stays idle.
    table(State::Idle, State::None, all);
    for (const State state : {State::MoveForward, State::MoveBackward, State::Parade, State::Guard})
        table(state, State::Idle, all);
    // A step can be broken off only by a high attack.
    for (const State state : {State::MoveForwardStep, State::MoveBackwardStep})
        table(state, State::Idle, {&m_Rules[2]});
    // Of the rules, only a guard can cut in here. Since the fall-back is Idle, a call to
    // TryTransition that finds no guard ends the state at once, so a state must hold that call
    // back until its clip or stun may end.
    for (const State state : {State::AttackHigh, State::AttackLow, State::AttackJump, State::AttackStep, State::Repost,
                              State::BeParade, State::Clash})
        table(state, State::Idle, {&m_Rules[6]});
}

void FeneinPlayer::RegisterStates() {
    ADD_STATES(m_State, (Ready, Enter), (ReadySet, Enter), (Idle, Update), (MoveBackward, Update),
               (MoveForward, Update), (MoveForwardStep, Enter, Update, Exit), (MoveBackwardStep, Enter, Update),
               (AttackHigh, Enter, Update, Exit), (AttackLow, Enter, Update, Exit), (AttackJump, Enter, Update, Exit),
               (AttackStep, Enter, Update, Exit), (Charge, Enter, Update, Exit),
               (AttackHighCharge, Enter, Update, Exit), (AttackJumpCharge, Enter, Update, Exit),
               (Parade, Enter, Update), (Repost, Enter, Update, Exit), (Guard, Enter, Update, Exit),
               (GuardBreak, Enter, Update, Exit), (FailedGuard, Enter, Update, Exit), (BeParade, Enter, Update, Exit),
               (Clash, Enter, Update, Exit), (Down, Enter, Update), (Win, Enter, Update), (Lose, Enter, Update),
               (DamageHigh, Enter, Update), (DamageLow, Enter, Update), (ResultWait, Enter));
    m_State.Add(State::None);
}

// Only a state with rules of its own replaces the current list. In one without them, such as Down,
// TryTransition would still consult the list of an earlier state.
void FeneinPlayer::OnStateChange(State /*previous*/, State next) {
    if (const auto rules = m_StateTransitionerTable.find(next); rules != m_StateTransitionerTable.end())
        m_CurrentStateTransitioner = &rules->second;
    if (const auto entry = m_StateHashTable.find(next); entry != m_StateHashTable.end()) ChangeAnimation(entry->second);
}

float FeneinPlayer::SpeedOf(int hash) const {
    const auto& speeds = m_AnimationParameter->animationSpeedDictionary;
    const auto found = speeds.find(hash);
    return found == speeds.end() ? FeneinParameter::FeneinAnimationParameter::DEFAULT_ANIMATION_SPEED : found->second;
}

float FeneinPlayer::CrossFadeOf(int hash) const {
    const auto& fades = m_AnimationParameter->crossFadeDurationDictionary;
    const auto found = fades.find(hash);
    return found == fades.end() ? FeneinParameter::FeneinAnimationParameter::DEFAULT_CROSS_FADE_DURATION
                                : found->second;
}

void FeneinPlayer::ChangeAnimation(int hash) {
    if (!m_Animator.animator()) return;
    m_Animator.ChangeSpeed(SpeedOf(hash));
    // ForceIdle works once: it makes the next idle clip start through ChangeState without the
    // recorded cross-fade, and is cleared so that later returns to Idle blend as usual.
    if (currentState() == State::Idle && m_StatusBit.Test(Status::ForceIdle)) {
        m_StatusBit.Reset(Status::ForceIdle);
        m_Animator.ChangeState(hash);
        return;
    }
    m_Animator.LinkState(hash, CrossFadeOf(hash));
}

// Takes the caller's speed in place of the recorded one but still uses the recorded cross-fade.
// The longer overload below takes both from the caller.
void FeneinPlayer::ChangeAnimation(int hash, float speed) {
    if (!m_Animator.animator()) return;
    m_Animator.ChangeSpeed(speed);
    m_Animator.LinkState(hash, CrossFadeOf(hash));
}

void FeneinPlayer::ChangeAnimation(int hash, float speed, float transition, float offset, float normalizedTransition) {
    if (!m_Animator.animator()) return;
    m_Animator.ChangeSpeed(speed);
    m_Animator.LinkState(hash, transition, offset, normalizedTransition);
}

bool FeneinPlayer::IsClipCurrent(int hash) const {
    return m_Animator.animator() && m_Animator.IsCurrentState(hash);
}

// Stricter than IsClipCurrent: it is false while a blend is running. The animator can be used here
// without a check because IsClipCurrent has already failed if it is null.
bool FeneinPlayer::IsClipSettled(int hash) const {
    return IsClipCurrent(hash) && !m_Animator.animator()->IsInTransition();
}

float FeneinPlayer::ClipNormalizedTime() const {
    return m_Animator.animator() ? m_Animator.GetCurrentNormalizedTime() : 0.0f;
}

// Gives 0 for a clip that was not measured, so a caller that divides by the count must test it
// first.
float FeneinPlayer::FrameCountOf(int hash) const {
    const auto found = m_AnimationFrameCountTable.find(hash);
    return found == m_AnimationFrameCountTable.end() ? 0.0f : found->second;
}

void FeneinPlayer::OnPlayerUpdate() {
    if (!m_IsReady) return;
    // The order matters: rules read the input bits, so the control goes first, and CheckStatus
    // comes before the state update so that a parade or clash takes hold before the old state runs
    // again.
    m_Control->Update();
    CheckStatus();
    m_State.Update();
    if (currentState() != State::Down) PushOutUpdate();
    CheckLineOut();
    SweatUpdate();
    // These fields are copies taken after the state, push-out and line checks, so they show the
    // outcome of this update.
    m_CurrentState = ToInt(currentState());
    m_Gauge = m_ATBGauge.CurrentRate();
    m_Status = m_StatusBit.bits();
    m_PosX = transform()->position().x;
    if (const Ref<FeneinPlayer> other = m_Work->GetPlayerByNotEqualPlayerIndex(playerIndex())) {
        m_OpponentState = ToInt(other->currentState());
        m_InReach = m_Work->metaDataManager->InAttackRange(playerIndex(), 0);
    }
}

void FeneinPlayer::OnPlayerLateUpdate() {
    if (!m_IsReady) return;
    m_PlayNoticeTimer.Update();
    if (m_PlayNoticeTimer.IsTimeOutMoment()) m_Work->uiOrganizer().StopPlaySkillNotice(playerIndex());
    // Both fencers run this method, so the index test keeps event firing to one call a frame.
    if (playerIndex() == 0) m_Work->colliderOrganizer->MightFireColliderEvents();
}

void FeneinPlayer::OnRecieveMessage(MessageData& data) {
    if (!m_IsReady) return;
    // The control receives the message before the fencer's own state changes in response to it.
    m_Control->RecieveMessage(data);
    switch (data.id) {
        case FeneinMessageId::UserIntro:
            if (IsUser()) m_State.ChangeState(State::ReadySet);
            break;
        case FeneinMessageId::ComIntro:
            if (!IsUser()) m_State.ChangeState(State::ReadySet);
            break;
        case FeneinMessageId::ReadySet: m_State.ChangeState(State::Idle); break;
        case FeneinMessageId::AddPointHitStopEnd:
            if (const auto* point = data.As<FeneinMessageData>()) {
                // The order of these tests decides the reaction. If fencer 0 scores with a high
                // attack, fencer 0 goes to Win and fencer 1 to DamageHigh; a broken guard sends
                // fencer 1 to GuardBreak instead, even from Down, while an ordinary touch leaves a
                // fencer who is already Down there.
                if (point->getPointPlayerIndex == playerIndex()) {
                    PlayVoice(VoiceAlias::Id::SUCCESS01);
                    m_State.ChangeState(State::Win);
                } else if (point->isGuardBreak) {
                    m_State.ChangeState(State::GuardBreak);
                } else if (currentState() != State::Down) {
                    m_State.ChangeState(point->isHighAttack ? State::DamageHigh : State::DamageLow);
                }
            }
            break;
        case FeneinMessageId::Hit:
        case FeneinMessageId::DokiDokiHit:
            if (const auto* point = data.As<FeneinMessageData>()) {
                // A touch stops both fencers for the hit, and their reactions wait for
                // AddPointHitStopEnd. A push-out has no hit stop here, so its scorer goes to Win
                // immediately.
                if (point->pointType != ActionEfficacyType::SuccessPushOut) {
                    HitStop();
                } else if (point->getPointPlayerIndex == playerIndex()) {
                    m_State.ChangeState(State::Win);
                }
            }
            break;
        case FeneinMessageId::End:
            if (const auto* end = data.As<FeneinEndMessageData>()) {
                const bool won = end->winPlayerIndex == playerIndex();
                m_State.ChangeState(won ? State::Win : State::Lose);
                if (facialController()) facialController()->ChangeFacial(won ? Facial::Laugh : Facial::Sad);
                if (IsUser()) PlayVoice(won ? VoiceAlias::Id::RESULT01 : VoiceAlias::Id::RESULT03);
            }
            break;
        case FeneinMessageId::Ready: m_State.ChangeState(State::Ready); break;
        case FeneinMessageId::SuccessGuard:
            // Only a bit is set here; the state changes at the next CheckStatus. With
            // successGuardPlayerIndex 1, fencer 1 gets SuccessParade and fencer 0 gets BeParade.
            if (const auto* guard = data.As<FeneinSuccessGuardMessageData>())
                m_StatusBit.Set(guard->successGuardPlayerIndex == playerIndex() ? Status::SuccessParade
                                                                                : Status::BeParade);
            break;
        case FeneinMessageId::ResultWait: m_State.ChangeState(State::ResultWait); break;
        default: break;
    }
}

// Handles one bit a call, being parried first, then a successful parade, then a clash. If BeParade
// and Clash are both set, BeParade is entered now and Clash stays set for the next call, unless
// the bits are reset before then.
void FeneinPlayer::CheckStatus() {
    if (m_StatusBit.Test(Status::BeParade)) {
        m_State.ChangeState(State::BeParade);
        m_StatusBit.Reset(Status::BeParade);
    } else if (m_StatusBit.Test(Status::SuccessParade)) {
        m_State.ChangeState(State::Parade);
        m_StatusBit.Reset(Status::SuccessParade);
    } else if (m_StatusBit.Test(Status::Clash)) {
        m_State.ChangeState(State::Clash);
        m_StatusBit.Reset(Status::Clash);
    }
}

void FeneinPlayer::TryTransition() {
    // Null until OnStateChange has met a state that has rules. A result of None below means that
    // the present state goes on.
    if (!m_CurrentStateTransitioner) return;
    const State next = m_CurrentStateTransitioner->TryTransition();
    if (next != State::None) m_State.ChangeState(next);
}

// A repost counts as an attack; the three charge states before an attack do not.
bool FeneinPlayer::isAttackState() const {
    switch (currentState()) {
        case State::AttackHigh:
        case State::AttackLow:
        case State::Repost:
        case State::AttackJump:
        case State::AttackStep: return true;
        default: return false;
    }
}

float FeneinPlayer::hitBoxEndPosX() const {
    return transform()->position().x;
}

// The farthest x that the AI's attack range reaches. Standing at x 2 with a range of 1.5, a fencer
// facing +x gets 3.5 and one facing -x gets 0.5.
float FeneinPlayer::attackRangeMaxPosX() const {
    return (transform()->position() + GetForwardDirection() * m_CharacterAIParameter->attackRange).x;
}

Vec3 FeneinPlayer::saberTopPos() const {
    if (!m_HurtCollider) return transform()->position();
    const Ref<Transform> foil = m_HurtCollider->transform();
    // The tip lies one capsule height from the foil's origin, against its right axis, so a new
    // height in the foil's record also moves this point.
    return foil->position() - foil->right() * m_HurtCollider->height();
}

Quat FeneinPlayer::guardRotation() const {
    return Euler(0, IsUser() ? 90.0f : -90.0f, 0);
}

// Facing depends on which side the fencer plays, not on the transform's rotation, so turning the
// model does not change it.
Vec3 FeneinPlayer::GetForwardDirection() const {
    return IsUser() ? FeneinConstants::PlayerForwardDirection : FeneinConstants::PlayerBackwardDirection;
}

Vec3 FeneinPlayer::ClampPostion(Vec3 position) const {
    const FeneinMetaDataManager& data = *m_Work->metaDataManager;
    return IsUser() ? data.UserCharacterClampPositionX(position) : data.ComCharacterClampPositionX(position);
}

// Writes the whole vector, y and z included, and applies no limit; a caller that needs the piste
// limits passes the position through ClampPostion first.
void FeneinPlayer::SetPositionX(Vec3 position) {
    transform()->SetPosition(position);
}

// Puts status bits, stun and step timers, face and effects back to their starting condition. The
// gauge, the state and the position are left alone.
void FeneinPlayer::OnRefreshStatus() {
    m_StatusBit.Initialize();
    for (Timer* timer : {&m_ClashStunTimer, &m_BeParadeStunTimer, &m_AttackStunTimer, &m_StepTimer, &m_PushOutBackTimer,
                         &m_SweatTimer})
        timer->Reset();
    if (facialController()) facialController()->ChangeFacial(Facial::Fight);
    m_SweatEffectRequest = false;
    if (m_SPActionEffect) m_SPActionEffect->StopImmediate();
}

void FeneinPlayer::OnResetPosition() {
    transform()->SetPosition(m_OriginPos);
    // Must be set before the change to Idle, because ChangeAnimation looks for it when it picks
    // between a cut and a blend. After the jump back to the origin, a blend would show the old
    // pose there.
    m_StatusBit.Set(Status::ForceIdle);
    m_State.ChangeState(State::Idle);
}

void FeneinPlayer::SetModelVisible(bool visible) {
    for (const Ref<Renderer>& renderer : m_CharaMeshRenderers) {
        if (renderer) renderer->SetEnabled(visible);
    }
}

void FeneinPlayer::UpdateCollider() {
    const auto apply = [](const Ref<CapsuleCollider>& capsule, const FeneinParameter::ColliderParameter& record) {
        if (!capsule) return;
        capsule->SetCenter(record.center);
        capsule->SetRadius(record.radius);
        capsule->SetHeight(record.height);
        // The record's number is held to the three capsule axes before the cast: -1 becomes 0 and
        // 5 becomes 2.
        capsule->SetDirection(CapsuleCollider::Direction(std::clamp(record.direction, 0, 2)));
    };
    apply(m_HurtCollider, m_CharacterParameter->saberColliderParameter);
    apply(m_SpaceCollider, m_CharacterParameter->spaceBoxColliderParameter);
    apply(m_GuardCollider, m_CharacterParameter->guardBoxColliderParameter);
}

Fwk::CRI::AudioHandlePtr FeneinPlayer::PlayVoice(VoiceAlias::Id id) {
    // This character gets no voice, so callers must accept a null handle.
    if (characterId() == CharacterAlias::Id::Ostrel) return nullptr;
    return PlayerBase::PlayVoice(id);
}

void FeneinPlayer::PlaySe(SeAlias::Id id) const {
    PlaySEAll(ToInt(id));
}

float FeneinPlayer::GetActionNoiseDuration(FeneinInputStatusBit command) const {
    const FeneinParameter::FeneinCharacterAIParameter& ai = *m_CharacterAIParameter;
    // The maximum is passed before the minimum, the reverse of GetComAIDecrementATBGaugeRate.
    // Swapping them would turn round the effect of the AI level on the delay.
    const auto at = [this](float max, float min) { return SportsUtility::GetComParameter(comAiLevel(), max, min); };
    switch (command) {
        case Input::None: return at(ai.idleTimeDurationMax, ai.idleTimeDurationMin);
        case Input::Forward:
        case Input::Back: return at(ai.afterMoveDurationMax, ai.afterMoveDurationMin);
        case Input::AttackHigh: return at(ai.attackHighStartDurationMax, ai.attackHighStartDurationMin);
        case Input::AttackLow: return at(ai.attackLowStartDurationMax, ai.attackLowStartDurationMin);
        case Input::AttackJump: return at(ai.attackJumpStartDurationMax, ai.attackJumpStartDurationMin);
        case Input::AttackStep: return at(ai.attackStepStartDurationMax, ai.attackStepStartDurationMin);
        case Input::Guard: return at(ai.guardStartDurationMax, ai.guardStartDurationMin);
        // Commands without a delay of their own, such as Repost, give 0, and so does the random
        // version below.
        default: return 0;
    }
}

// Draws a fresh value on each call, from 0 up to the delay for the command: a delay of 0.4 gives
// something between 0 and 0.4. A caller that waits on it must keep the result.
float FeneinPlayer::GetActionNoiseRandomDuration(FeneinInputStatusBit command) const {
    return Random::Range(0.0f, GetActionNoiseDuration(command));
}

float FeneinPlayer::GetAttackRangeNoise() const {
    const FeneinParameter::FeneinCharacterAIParameter& ai = *m_CharacterAIParameter;
    return Random::Range(0.0f,
                         SportsUtility::GetComParameter(comAiLevel(), ai.attackRangeErrorMax, ai.attackRangeErrorMin));
}

// The prefix goes in the middle of the file name: "attack" gives
// "Parameter/Fenein/ComAI/fenein_attack_com".
std::string FeneinPlayer::GetComAIFilePath(std::string_view prefix) {
    return fmt::format("Parameter/Fenein/ComAI/fenein_{}_com", prefix);
}

int FeneinPlayer::GetComAIDecrementATBGaugeRate() const {
    // The fraction is cut off, so 112.8 becomes 112. The records must keep the result at 1 or
    // more, because the gauge divides by this rate.
    return int(SportsUtility::GetComParameter(comAiLevel(), float(m_CharacterAIParameter->decrementATBRateMin),
                                              float(m_CharacterAIParameter->decrementATBRateMax)));
}

}  // namespace App::Sports::Fenein::Player
