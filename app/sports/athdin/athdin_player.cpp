/*
 * Builds the thrower, puts it back to its start before a throw and closes failed throws. In a tick
 * the control reads the touch first, then the state machine acts on it, then the power gauge and
 * the shared timer move on. Messages from outside enter through OnRecieveMessage and move the same
 * state machine, so a state can be left by its own update or by a message. The hammer exists
 * twice, once in the hand and once under the work's drop object, and ResetHammer swaps back to the
 * first. Failures share Fail, which stores the foul before the caller broadcasts it.
 */
#include "app/sports/athdin/athdin_player.h"

#include "app/data/alias/se_alias.h"
#include "app/data/sports/challenge_letter_constants.h"
#include "app/data/sports/sports_record.h"
#include "app/sports/athdin/athdin_hammer.h"
#include "app/sports/athdin/athdin_message.h"
#include "app/sports/athdin/athdin_work.h"
#include "app/sports/common/character/character_spring_bone_controller.h"
#include "app/sports/common/character_row.h"
#include "app/sports/common/effect/app_effect_organizer.h"
#include "app/sports/common/ghost/ghost_view_controller.h"
#include "app/sports/common/sports_information.h"
#include "engine/animation/animator.h"
#include "engine/scene/layer.h"
#include "framework/core/time_manager.h"
#include "framework/core/utilities.h"
#include "framework/effect/effect_component.h"
#include "framework/effect/trail.h"
#include "framework/input/input_organizer.h"

namespace App::Sports::Athdin {
namespace {

using ID = EffectTable::ID;
using Level = Fwk::GameObjectOrganizer::MANAGED_LEVEL;
constexpr const char* TRAIL_PATH = "Prefabs/Effects/Trails";

}  // namespace

REGISTER(AthdinPlayer);

// The control ----------------------------------------------------------------------------------------------------

AthdinPlayerControl::AthdinPlayerControl(AthdinPlayer& player) : m_Player(player) {
    // Only the update slot is filled: reading touches needs no enter or exit step.
    m_Control.Add(Control::User, {}, Unowned([this] { ControlUserUpdate(); }), {});
    m_Control.ChangeState(Control::User);
}

// The bits are cleared before the touch is read, so a tap lives for one tick. AthdinPlayer calls
// this ahead of its state update, which therefore sees the tap in the tick it was made.
void AthdinPlayerControl::Update() {
    m_InputStatusBit.Clear();
    m_Control.Update();
}

// One touch has three meanings, picked by the thrower's state: a charge tap, the release, or extra
// force after a good throw. In the other states it is dropped and not kept for later.
void AthdinPlayerControl::ControlUserUpdate() {
    const Fwk::InputOrganizer& input = Fwk::InputOrganizer::instance();
    // A touch on a UI object must not also count as a throw or a charge tap.
    if (input.IsPointerOverUIObject()) return;
    // Only the tick of the touch down counts, so a finger held on the screen gives one tap, not
    // one per tick.
    if (!input.Is(Fwk::InputOrganizer::Type::TouchDown)) return;
    using State = AthdinPlayer::State;
    switch (m_Player.state()) {
        case State::ThrowSuccess: m_InputStatusBit.Set(AthdinInputStatus::Bit::AddForce); return;
        case State::SpinMainSlow: m_InputStatusBit.Set(AthdinInputStatus::Bit::Throw); return;
        // The charge needs a running total, not a one-tick bit, so the counter is raised directly.
        // StateSpinPowerChargeEnter sets it back to 0.
        case State::SpinPowerCharge: ++m_Player.m_PowerChargeCount; return;
        default: return;
    }
}

// The thrower ------------------------------------------------------------------------------------------------------

AthdinPlayer::AthdinPlayer() = default;
AthdinPlayer::~AthdinPlayer() = default;

// The steps depend on each other: the parameter must be set before tuning() is used, the hammer
// parts must exist before the effects attach to them, and the effects and states must be ready
// before the first change to Ready, whose enter step uses them.
Task AthdinPlayer::OnInitialize() {
    co_await PlayerBase::OnInitialize();
    m_Work = AthdinWork::instance();
    // An index beyond the work's list is skipped, and so is a negative one, since the cast turns
    // it into a huge number.
    if (static_cast<size_t>(playerIndex()) < m_Work->player.size()) m_Work->player.at(playerIndex()) = this;
    m_Control = std::make_unique<AthdinPlayerControl>(*this);
    m_Animator = {GetComponent<Animator>(), true};
    // Only the cage is solid to the hammer: the thrower's own body must not stop it.
    if (const Ref<Transform> capsule = transform()->Find("Capsule"))
        capsule->gameObject()->SetLayer(Layers::Index("Player"));

    const std::vector<ItemInfo>& items = itemInfo();
    m_Hammer = items.at(AthdinWork::HammerItemIndex).gameObject;
    m_HammerBallTransform = Fwk::TransformExtensions::FindRecursively(m_Hammer->transform(), "Ball");
    // Without a child named Ball the hammer's root stands in, so the trail and the direction check
    // still have a transform to use.
    if (!m_HammerBallTransform) m_HammerBallTransform = m_Hammer->transform();
    const Ref<GameObject> dropModel = items.at(AthdinWork::HammerDropItemIndex).gameObject;
    m_HammerCollision = dropModel->GetOrAddComponent<AthdinHammerCollision>();
    m_HammerDrop = m_Work->hammerDrop;
    // The flying model hangs under the work's drop object, which then carries it. It keeps its own
    // local rotation and scale, while its position is zeroed so that it sits at the parent's
    // origin.
    dropModel->transform()->SetParent(m_HammerDrop->transform(), Keep::LocalPose);
    dropModel->transform()->SetLocalPosition(Vec3(0));
    dropModel->SetActive(true);
    m_HammerScript = m_HammerDrop->GetOrAddComponent<AthdinHammer>();
    m_HammerScript->SetCollision(m_HammerCollision);
    m_HammerMaterialDrop = dropModel->GetComponentInChildren<AthdinHammerMaterial>();
    m_HammerMaterialRotate = m_Hammer->GetComponentInChildren<AthdinHammerMaterial>();
    // The model inside stays active, so switching the parent alone shows or hides the flying
    // hammer.
    m_HammerDrop->SetActive(false);
    m_HammerAnimator = {m_Hammer->GetComponentInChildren<Animator>(), false};

    m_Parameter = m_Work->parameter.get();
    const float scale = tuning().player.ModelScale;
    transform()->SetLocalScale(Vec3(scale));
    // The hand hammer is scaled with the hand that holds it.
    m_HammerDrop->transform()->SetLocalScale(Vec3(scale));
    ActiveItem();
    m_CircleRadius = GetAbilityParam().MoveRadius;
    m_StartPositionObject = m_Work->startPositionObj;
    m_startDirection = m_StartPositionObject->transform()->forward();

    co_await EffectInitialize();
    // The ghost is a challenge letter's, so other boots skip the load and leave the work's ghost
    // untouched here.
    if (SportsInformation::IsBootStatus(SportsBootStatus::Bit::ChallengeLetter)) co_await CreateGhost();
    AddStates();
    m_State.ChangeState(State::Ready);
    // The match's throws start from nothing. This belongs here and not in StateReadyEnter, which
    // runs again for a later throw and would wipe the earlier distances.
    m_Work->throwCount = 0;
    m_Work->throwDistances.clear();
}

// Both sounds can still be running when the player goes away, so they are stopped by their
// handles.
void AthdinPlayer::OnRelease() {
    StopSE(m_SEHandleSpin);
    StopSE(m_VoiceShout);
}

// The order of the add calls is a contract: the code below picks the effects by their index in
// m_EffectHandleList. An effect inserted in the middle shifts all that follow, so new ones belong
// at the end.
Task AthdinPlayer::EffectInitialize() {
    const Ref<GameObject> root = SportsInformation::sportsWorldRoot();
    const auto add = [this](Fwk::GameObjectHandlePtr handle) { m_EffectHandleList.push_back(std::move(handle)); };
    add(Fwk::GameObjectOrganizer::CreateGameObject(TRAIL_PATH, root, {}, Level::SEQUENCE));
    add(Fwk::GameObjectOrganizer::CreateGameObject(TRAIL_PATH, m_HammerBallTransform->gameObject(), {},
                                                   Level::SEQUENCE));
    add(AppEffectOrganizer::CreateEffectOneShotFollow(ID::ATHDIN_LANDING, root, false));
    add(AppEffectOrganizer::CreateEffectOneShotFollow(ID::GRASS, m_HammerDrop, false));
    add(AppEffectOrganizer::CreateEffectOneShotFollow(ID::ATHDIN_GOOD, m_HammerDrop, false));
    for (const ID id : {ID::IMPACT_S, ID::IMPACT_M, ID::IMPACT_L})
        add(AppEffectOrganizer::CreateEffectOneShotFollow(id, m_HammerDrop, false));
    add(AppEffectOrganizer::CreateEffectLoop(ID::BADSIN_TRAIL_SP, m_HammerDrop));
    add(AppEffectOrganizer::CreateEffectLoop(ID::ATHDIN_FLY_SUCCESS00, m_HammerDrop));
    // All loads are requested first and awaited afterwards. The game objects are taken from the
    // handles only once this loop is through.
    for (const Fwk::GameObjectHandlePtr& handle : m_EffectHandleList) co_await handle->CreateWait();

    // Leaves the effect stopped and inactive until it is wanted. An object without the component
    // is still switched off, and the result is then null.
    const auto effect = [this](size_t index) {
        const Ref<GameObject> object = m_EffectHandleList.at(index)->gameObject();
        const Ref<Fwk::EffectComponent> component = object->GetComponent<Fwk::EffectComponent>();
        if (component) component->StopImmediate();
        object->SetActive(false);
        return component;
    };
    AthdinHammer& hammer = *m_HammerScript;
    hammer.Trail = m_EffectHandleList.at(0)->gameObject()->GetComponent<Fwk::TrailComponent>();
    m_EffectHammerSpin = m_EffectHandleList.at(1)->gameObject()->GetComponent<Fwk::TrailComponent>();
    hammer.EffectLanding = effect(2);
    hammer.EffectGrass = effect(3);
    hammer.EffectShine = effect(4);
    // Impact 0 is handle 5, the S size, and impact 2 is handle 7, the L size. A fourth entry in
    // the array would run into the trail at 8.
    for (size_t index = 0; index < hammer.EffectImpact.size(); ++index)
        hammer.EffectImpact.at(index) = effect(5 + index);
    hammer.EffectAddBestTrail = effect(8);
    hammer.EffectBestThrow = effect(9);
}

Task AthdinPlayer::CreateGhost() {
    m_GhostHandle =
        Fwk::GameObjectOrganizer::CreateGameObject(ChallengeLetterConstants::GetGhostModelResoureName(),
                                                   SportsInformation::sportsWorldRoot(), {}, Level::SEQUENCE);
    co_await m_GhostHandle->CreateWait();
    m_Work->ghost = m_GhostHandle->gameObject();
    if (const Ref<GhostViewController> view = m_Work->ghost->GetComponent<GhostViewController>()) {
        using View = GhostViewController::ViewType;
        // All views are hidden first, so the centre icon is the one view left on when the ghost is
        // later activated.
        view->SetVisibleAll(false);
        view->SetVisible(View::CenterIcon, true);
        view->SetScale(View::CenterIcon, tuning().player.GhostScale);
    }
    m_Work->ghost->SetActive(false);
}

// HitStop has no update step, so it does not end by itself: the Throw message moves it on.
void AthdinPlayer::AddStates() {
    ADD_STATES(m_State, (Ready, Enter), (SpinReady, Enter, Update), (SpinPowerCharge, Enter, Update, Exit),
               (SpinMain, Enter, Update), (SpinMainSlow, Enter, Update, Exit), (SpinDelay, Enter, Update),
               (HitStop, Enter), (Throw, Enter, Update), (ThrowSuccess, Enter, Update, Exit), (ThrowFoul, Enter),
               (ThrowHitCollision, Enter), (OverRange, Enter, Update));
    // Copies the machine's state into a field that REFLECT can list. It is set before the first
    // ChangeState, so Ready is copied as well.
    m_State.onStateChanged = Bind(this, [this](State, State next) { m_CurrentState = next; });
}

// The timer moves last, so a state's check in this tick sees the time as it stood after the
// previous one. Until OnInitialize has made the control, the tick does nothing.
void AthdinPlayer::OnPlayerUpdate() {
    if (!m_Control) return;
    m_Control->Update();
    m_State.Update();
    if (m_Work->powerGaugeManager) m_Work->powerGaugeManager->UpdatePowerGauge();
    m_CheckTimer.Update();
}

void AthdinPlayer::OnRecieveMessage(MessageData& data) {
    if (!m_Control) return;
    m_Control->RecieveMessage(data);
    switch (data.id) {
        case AthdinMessageId::Ready: return m_State.ChangeState(State::Ready);
        case AthdinMessageId::SpinReady: return m_State.ChangeState(State::SpinReady);
        case AthdinMessageId::Throw: return m_State.ChangeState(State::Throw);
        // A foul landing changes no state here: it sets a status bit and plays the voice.
        case AthdinMessageId::HammerLandingFoul:
            PlayVoice(VoiceAlias::Id::MISS02);
            m_StatusBit.Set(Status::HammerLandingFoul);
            return;
        default: return;
    }
}

const AthdinParameter::Character& AthdinPlayer::GetAbilityParam() const {
    return CharacterRow(tuning().player.character, characterId());
}

// The character's technique widens the base range of entry 0, and the sum is cut to whole degrees.
// With a rate of 0.5, a technique of 5 and a range of 20 this gives 22.5, so 22.
int AthdinPlayer::GetBestThrowRange() const {
    const AthdinParameter::CalcFormula& formula = tuning().calcFormula;
    return static_cast<int>(formula.ThrowBestEulerCharacterTechniqueRate *
                                static_cast<float>(GetAbilityParam().AbilityTechnique) +
                            static_cast<float>(formula.throwUIParams.at(0).Range));
}

// Both models get the same material, so the hammer does not change its look when the flying one
// replaces the held one. A model without the component is passed over.
void AthdinPlayer::SetHammerMaterial(const std::shared_ptr<Material>& material) {
    if (m_HammerMaterialDrop) m_HammerMaterialDrop->SetMaterial(material);
    if (m_HammerMaterialRotate) m_HammerMaterialRotate->SetMaterial(material);
}

void AthdinPlayer::ResetHammerMaterial() {
    SetHammerMaterial(nullptr);
}

// Drops the height and rescales to length 1, so the direction is judged on the ground alone: (0.6,
// 0.8, 0) becomes (1, 0, 0).
Vec3 AthdinPlayer::GetHammerBallForward() const {
    Vec3 forward = m_HammerBallTransform->forward();
    forward.y = 0;
    return Normalized(forward);
}

// Judges the ball's direction at the moment of the call, so the answer changes as the thrower
// turns.
bool AthdinPlayer::IsSuccess() const {
    return m_Work->calculation.IsSuccess(GetHammerBallForward(), true, tuning().calcFormula.ThrowPlayDegree);
}

// More than a check: each call adds to the same total that SpinMoveUpdate runs up. The result is
// the share of the circle's diameter covered. With a radius of 1 and a total of 1.5 after the
// addition it is 0.75.
float AthdinPlayer::CheckSpinMove(float length) {
    m_SpinMoveLengthTotal += length;
    return m_SpinMoveLengthTotal / (m_CircleRadius * 2);
}

// Puts the hammer back in the hand. The held model and the flying one are switched as a pair, so
// that one is seen at a time.
void AthdinPlayer::ResetHammer() {
    m_Hammer->transform()->SetLocalPosition(Vec3(0));
    m_Hammer->transform()->SetLocalRotation(QUAT_IDENTITY);
    ResetHammerMaterial();
    m_HammerScript->ResetTransform();
    m_HammerCollision->Reset();
    m_Hammer->SetActive(true);
    m_HammerDrop->SetActive(false);
    StopEffectSpin();
}

void AthdinPlayer::PlayEffectSpin() {
    if (!m_EffectHammerSpin) return;
    // StopEffectSpin switches the object off, so it has to be activated again before the trail
    // plays.
    m_EffectHammerSpin->gameObject()->SetActive(true);
    m_EffectHammerSpin->Play("ITEMWHITE", 0.2f);
    m_EffectHammerSpin->SetWidthScale(AthdinHammer::TrailWidthScale);
    m_EffectHammerSpin->SetMinVertexDistance(0.01f);
}

void AthdinPlayer::StopEffectSpin() {
    if (!m_EffectHammerSpin) return;
    m_EffectHammerSpin->StopImmediate();
    m_EffectHammerSpin->gameObject()->SetActive(false);
}

void AthdinPlayer::StateReadyEnter() {
    if (const Ref<CharacterSpringBoneController> springs = springBoneController()) springs->SetEnable(false);
    // A leftover OverRange bit from the last throw would make StateSpinDelayEnter skip the delay
    // and the hit stop of the next one.
    m_StatusBit.Clear();
    m_SpinForward = Normalized(m_StartPositionObject->transform()->forward());
    m_HammerScript->EffectOff();
    ResetHammer();
    const Transform& start = *m_StartPositionObject->transform();
    // The thrower starts at the back of the circle with its back to the field. For a start at the
    // origin looking along +z and a radius of 1, it stands at (0, 0, -1) facing -z, and the drift
    // along m_SpinForward then leads across the centre.
    const Quat facing = start.rotation() * glm::angleAxis(glm::radians(180.0f), Vec3(0, 1, 0));
    transform()->SetPosition(start.position() + facing * Vec3(0, 0, m_CircleRadius));
    transform()->SetRotation(facing);
    m_Animator.ChangeState(AnimationStateName::WAIT_LOOP);
    m_Animator.ChangeSpeed(1);
    if (m_HammerAnimator.animator()) {
        m_HammerAnimator.ChangeState(ItemAnimationStateName::WAIT_LOOP);
        m_HammerAnimator.ChangeSpeed(1);
    }
    m_AddForceCount = 0;
    m_ThrowTiming = m_TypeOld = EvaluationType::Miss;
    if (facialController()) facialController()->ChangeFacial(CharacterFacialController::FacialType::Fight);
}

// The common end of a failed throw. It does not change the state: the argument names the state
// being entered. The time scale goes back to 1 because a failure can follow the slowed release.
void AthdinPlayer::Fail(State state) {
    if (facialController()) facialController()->ChangeFacial(CharacterFacialController::FacialType::Sad);
    Fwk::TimeManager::SetScale(1);
    m_Work->SetThrowDistance(SportsRecord::RecordFoul);
    // A hit on the collision leaves the power gauge running, while the other failures end it.
    if (state == State::ThrowHitCollision) return;
    if (m_Work->powerGaugeManager) m_Work->powerGaugeManager->End();
}

// Fail has stored the foul before the message goes out, so a receiver that reads the distance
// finds it already there.
void AthdinPlayer::StateThrowFoulEnter() {
    Fail(State::ThrowFoul);
    m_Animator.LinkState(AnimationStateName::FOUL, 0.25f);
    MessageSender::Broadcast(AthdinMessageId::ThrowFailed);
}

void AthdinPlayer::StateThrowHitCollisionEnter() {
    Fail(State::ThrowHitCollision);
    m_Animator.LinkState(AnimationStateName::FOUL, 0.25f);
    MessageSender::Broadcast(AthdinMessageId::ThrowHitCollision);
}

// No foul motion is linked here, because StateOverRangeUpdate keeps the thrower turning.
void AthdinPlayer::StateOverRangeEnter() {
    Fail(State::OverRange);
    PlayVoice(VoiceAlias::Id::MISS02);
    MessageSender::Broadcast(AthdinMessageId::OverRange);
}

// Turns are not counted in this state, so m_MainTurns and m_SpinCount keep their last values, and
// these decide whether SpinMoveUpdate still drifts.
void AthdinPlayer::StateOverRangeUpdate() {
    SpinMotionUpdate();
    SpinMoveUpdate();
}

}  // namespace App::Sports::Athdin
