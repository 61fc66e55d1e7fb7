/*
 * Moves the performer through a repeating jump and grades the landings. Messages and the states'
 * own tests drive one state machine: the take-off sinks into the bed, the rise runs the plan, the
 * flight waits at the top, and the fall ends at the start height, where the entered list is
 * graded. Take-off, rise and fall share one ballistic curve: m_JumpTime is the place on it, and
 * clearing m_IsUpdateMove pauses it without losing that place. The grade in m_Evaluation picks the
 * effects of the next rise. The work's planManager must exist before the first rise.
 */
#include "app/sports/gymtrn/gymtrn_player.h"

#include "app/sound/aisac_controller.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sports/common/character_row.h"
#include "app/sports/common/effect/app_effect_organizer.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/gymtrn/gymtrn_animation.h"
#include "app/sports/gymtrn/gymtrn_input.h"
#include "app/sports/gymtrn/gymtrn_plan_manager.h"
#include "app/sports/gymtrn/gymtrn_work.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "framework/core/time_manager.h"
#include "framework/effect/effect_component.h"

namespace App::Sports::Gymtrn {
namespace {

using Status = GymtrnPlayerStatusBit;
using Facial = CharacterFacialController::FacialType;
using UI::Common::EvaluationType;

constexpr float TAKE_OFF_FADE = 0.25f;
// Share of the take-off animation that must have played before the rise may begin.
constexpr float TAKE_OFF_END = 0.8f;
constexpr float AURA_FADE = 0.2f;
constexpr float BOB_HEIGHT = 0.02f;
constexpr float CROWD_RAMP = 0.5f;
// Bounds of the crowd level after a landing: a run of misses never silences it, and a run of good
// grades stops at 0.6.
constexpr float CROWD_MIN = 0.35f, CROWD_MAX = 0.6f;

// CreateEffects picks these by index, so a change of order here swaps the effects without any
// error.
constexpr std::array<EffectTable::ID, 5> EFFECTS{
    EffectTable::ID::SELECTION, EffectTable::ID::RISING_LOOP, EffectTable::ID::PERFORMANCE_M_LOOP,
    EffectTable::ID::PERFORMANCE_L_LOOP, EffectTable::ID::EF_UI_GYMTIN_SUCCESS00};

void PlaySe(SeAlias::Id id) {
    CRISoundManager::instance().Play(id, true);
}

}  // namespace

REGISTER(GymtrnPlayer);

const GymtrnParameter::CommonSetting& GymtrnPlayer::common() const {
    return m_Parameter->commonSetting;
}

const GymtrnParameter::Character& GymtrnPlayer::GetAbilityParam() const {
    return CharacterRow(m_Parameter->player.character, characterId());
}

// This can be suspended several times, so m_IsInitialized is set near the end; until then messages
// and both updates return at once and leave the half-built members alone.
Task GymtrnPlayer::OnInitialize() {
    co_await PlayerBase::OnInitialize();
    m_Work = &GymtrnWork::instance();
    m_Work->player.at(playerIndex()) = this;
    m_Control = std::make_shared<GymtrnPlayerControl>(this);
    m_Animator = {GetComponent<Animator>(), true};
    m_Parameter = m_Work->parameter;
    m_StatusBit.Clear();
    m_RootHandle = Fwk::GameObjectOrganizer::CreateGameObject({}, SportsInformation::sportsWorldRoot());
    co_await m_RootHandle->CreateWait();
    m_RootObject = m_RootHandle->gameObject();
    m_RootObject->SetName("PlayerRoot");
    // The root takes the performer's pose before he is put under it, so he starts with no offset
    // and moving the root alone carries him along.
    m_RootObject->transform()->SetPosition(transform()->position());
    m_RootObject->transform()->SetRotation(transform()->rotation());
    transform()->SetParent(m_RootObject->transform(), Keep::WorldPose);
    co_await CreateEffects();

    m_StartPosition = m_RootObject->transform()->position();
    m_OldPosition = m_StartPosition;
    // The handlers have to be registered before the first ChangeState below. InputConfirmation is
    // listed without any.
    ADD_STATES(m_State, (Ready, Enter, Update), (StartAction, Enter, Update), (Rising, Enter, Update, Exit),
               (Flight, Enter, Update, Exit), (Falling, Enter, Update), (Landing, Enter, Update), (InputConfirmation),
               (WaitSpPerformance, Enter), (FinishAction, Enter, Update));
    m_State.ChangeState(State::Ready);
    m_LevelManager.Initialize(this);
    // A model may lack any of these bones; the member then stays null, and the code that uses it
    // tests for that.
    if (const Ref<Transform> bone = transform()->Find("bone_root")) m_BoneRoot = bone;
    if (const Ref<GameObject> hips = GetNodeObject(NodeType::RotCenter)) m_Hips = hips->transform();
    if (const Ref<GameObject> head = GetNodeObject(NodeType::Head)) m_Head = head->transform();
    m_AisacVolume = 0.4f;
    m_IsInitialized = true;
    m_IsUpdateMove = false;
}

Task GymtrnPlayer::CreateEffects() {
    // All effects are requested first and awaited afterwards, so their loading can overlap instead
    // of running one by one.
    for (size_t i = 0; i < EFFECTS.size(); ++i)
        m_EffectHandles[i] = AppEffectOrganizer::CreateEffectLoop(EFFECTS[i], gameObject());
    for (size_t i = 0; i < EFFECTS.size(); ++i) {
        co_await m_EffectHandles[i]->CreateWait();
    }
    // Stops the effect at once so that it stays hidden until it is played. A missing object or
    // component gives null, which PlayEffect and StopEffect accept.
    const auto effect = [this](int index) {
        const Ref<GameObject> object = m_EffectHandles[index]->gameObject();
        const Ref<Fwk::EffectComponent> component = object ? object->GetComponent<Fwk::EffectComponent>() : nullptr;
        if (component) component->StopImmediate();
        return component;
    };
    m_SelectionEffectComponent = effect(0);
    m_TakeOffEffectComponent = effect(1);
    m_RisingEffectComponent = {effect(2), effect(3)};
    m_Work->inputSuccessEffect = effect(4);
}

void GymtrnPlayer::OnRelease() {
    RemoveCreated();
}

void GymtrnPlayer::OnDestroy() {
    // A start cut short destroys a performer that was never released, perhaps with its effects still loading.
    RemoveCreated();
    PlayerBase::OnDestroy();
}

// Each handle is set to null as it is handed over, so a release followed by a destroy removes an
// object only once, and handles that were never made are skipped.
void GymtrnPlayer::RemoveCreated() {
    for (Fwk::GameObjectOrganizer::HandlePtr& handle : m_EffectHandles) {
        if (handle) Fwk::GameObjectOrganizer::RemoveGameObject(std::exchange(handle, nullptr));
    }
    if (m_RootHandle) Fwk::GameObjectOrganizer::RemoveGameObject(std::exchange(m_RootHandle, nullptr));
}

void GymtrnPlayer::PlayEffect(const Ref<Fwk::EffectComponent>& effect) {
    if (effect) effect->Play();
}

void GymtrnPlayer::StopEffect(const Ref<Fwk::EffectComponent>& effect) {
    if (effect) effect->Stop();
}

void GymtrnPlayer::SetFacial(Facial type) {
    if (facialController()) facialController()->ChangeFacial(type);
}

void GymtrnPlayer::OnRecieveMessage(MessageData& data) {
    if (!m_IsInitialized) return;
    if (data.id == MessageId::Start) {
        m_State.ChangeState(State::StartAction);
    } else if (data.id == GymtrnMessageId::DispInfoEnd) {
        // Ends the wait at the top; StateFlightUpdate only raises a flag and never leaves the
        // state by itself.
        m_State.ChangeState(State::Falling);
    } else if (data.id == GymtrnMessageId::FinishAction) {
        m_State.ChangeState(State::FinishAction);
    }
}

// The order matters. State handlers run before UpdateMove, so they test the position of the frame
// before, and a handler that snaps the root and clears m_IsUpdateMove keeps its position, because
// UpdateMove then does nothing.
void GymtrnPlayer::OnPlayerUpdate() {
    if (!m_IsInitialized) return;
    m_Control->Update();
    m_State.Update();
    UpdateMove();
    m_WaitTimer.Update();
    UpdateBotView();
}

void GymtrnPlayer::OnPlayerLateUpdate() {
    if (!m_IsInitialized) return;
    UpdateTrampoline();
    FrameRisingEffects();
}

void GymtrnPlayer::FrameRisingEffects() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !m_Hips || !m_Head) return;
    const Vec3 middle = (m_Hips->position() + m_Head->position()) / 2.0f;
    for (const Ref<Fwk::EffectComponent>& effect :
         {m_TakeOffEffectComponent, m_RisingEffectComponent[0], m_RisingEffectComponent[1]}) {
        if (!effect || effect->isStopped()) continue;
        effect->transform()->SetPosition(middle);
        effect->transform()->LookAt(camera->transform()->position());
    }
}

void GymtrnPlayer::UpdateBotView() {
    m_StateName = EnumName(state());
    const GymtrnCheckInputManager* check = m_Work->planManager ? m_Work->planManager->checkInputManager() : nullptr;
    // -1 means that there is no input check to read.
    m_ExpectedInput = check ? static_cast<int>(check->expectedInput()) : -1;
    m_InputCombo = check ? check->combo() : 0;
    m_IsInputOpen = m_StatusBit.Test(Status::InputWaitPlan) || m_StatusBit.Test(Status::InputWaitBonusCommand);
}

// Puts the performer on the curve at `time` after it left `origin`; he moves only while
// m_IsUpdateMove is set. With a launch speed of 5 and gravity of -10, time 0 gives a speed of 5,
// and time 1 gives -5.
void GymtrnPlayer::StartCurve(Vec3 origin, float time) {
    m_JumpStartPosition = origin;
    m_JumpTime = time;
    m_Velocity = common().initialVelocity + common().gravity * time;
    m_HasCurve = true;
}

void GymtrnPlayer::UpdateMove() {
    if (!m_IsUpdateMove) return;
    const Vec3 v = common().initialVelocity, g = common().gravity;
    const float t = m_JumpTime;
    m_RootObject->transform()->SetPosition(m_JumpStartPosition + v * t + 0.5f * g * t * t);
    m_JumpTime += Fwk::TimeManager::delta();
    m_Velocity = v + g * m_JumpTime;
}

void GymtrnPlayer::UpdateTrampoline() {
    if (!m_Work || !m_Work->trnNode()) return;
    const Ref<Transform> bed = m_Work->trnNode()->transform();
    const Vec3 p = m_RootObject->transform()->position();
    const Vec3 rest = m_Work->trnNodeInitializePosition();
    // The bed is free while he is well above the start height, or sinking and not yet down to it.
    // Otherwise it follows him. With start and rest at 1.0 and an offset of 0.3, rising through
    // 0.8 puts the bed at 0.8, and rising through 1.1 leaves it at 1.0.
    const bool free =
        p.y > m_StartPosition.y + common().trampolineOffset || (m_OldPosition.y > p.y && p.y > bed->position().y);
    if (free) {
        if (bed->position().y > rest.y) {
            bed->SetPosition(bed->position() + m_TrampolinVelocity * Fwk::TimeManager::delta());
            if (bed->position().y < rest.y) bed->SetPosition(rest);
        } else {
            bed->SetPosition(rest);
        }
    } else {
        // The root stands still in the closing pose, so the bed follows the root bone, which the
        // animation can move.
        const Vec3 at = state() == State::FinishAction && m_BoneRoot ? m_BoneRoot->position() : p;
        // The bed only dips: it stays under its rest height and on its own spot.
        bed->SetPosition({rest.x, std::min(at.y, rest.y), rest.z});
    }
    // Kept for the next call, where a lower position means that he is sinking.
    m_OldPosition = p;
}

void GymtrnPlayer::StateReadyEnter() {
    PlaySe(SeAlias::Id::SE_GYMTRN_JUMP_SMALL);
    m_Animator.ChangeState(AnimationStateName::WAIT_LOOP);
    SetFacial(Facial::Fight);
}

void GymtrnPlayer::StateReadyUpdate() {
    const float n = m_Animator.GetCurrentNormalizedTime();
    // The added BOB_HEIGHT keeps the bob from going below the start: a quarter through the loop
    // gives 0.04, three quarters give 0.
    const float bob = std::sin(2 * std::numbers::pi_v<float> * n) * BOB_HEIGHT + BOB_HEIGHT;
    m_RootObject->transform()->SetPosition(m_StartPosition + Vec3(0, bob, 0));
}

void GymtrnPlayer::StateStartActionEnter() {
    PlaySe(SeAlias::Id::SE_GYMTRN_JUMP_LARGE);
    m_Animator.LinkState(AnimationStateName::TAKE_OFF, TAKE_OFF_FADE);
    // The first take-off sinks straight from where the performer stands, as if it came down from a jump there.
    if (!m_HasCurve) {
        // The time at which the curve is back at its own height. A speed of 5 and gravity of -10
        // give 1, so he starts where he stands, already moving down at 5. Gravity must point down
        // and not be zero.
        const float landing = 2 * common().initialVelocity.y / -common().gravity.y;
        StartCurve(m_RootObject->transform()->position(), landing);
    }
    m_Velocity = {0, -0.01f, 0};
    // Later take-offs resume the curve of the last fall from the m_JumpTime at which the landing
    // stopped it.
    m_IsUpdateMove = true;
    SetFacial(Facial::Fight);
}

void GymtrnPlayer::StateStartActionUpdate() {
    // The catch lies below the start height: a start of 1.0 and an offset of 0.3 give 0.7.
    // Snapping to it removes the overshoot of a long frame, so the rises begin at one height.
    const float catchHeight = m_StartPosition.y - common().trampolineOffset;
    if (m_IsUpdateMove && m_RootObject->transform()->position().y < catchHeight) {
        m_RootObject->transform()->SetPosition({m_StartPosition.x, catchHeight, m_StartPosition.z});
        m_Velocity = Vec3(0);
        m_IsUpdateMove = false;
        PlayEffect(m_TakeOffEffectComponent);
    }
    // The progress counts only once the take-off is the current animation; that of the one before
    // it must not launch him.
    if (!m_IsUpdateMove && m_Animator.IsCurrentState(AnimationStateName::TAKE_OFF) &&
        m_Animator.GetCurrentNormalizedTime() > TAKE_OFF_END)
        m_State.ChangeState(State::Rising);
}

void GymtrnPlayer::StateRisingEnter() {
    MessageSender::Broadcast(GymtrnMessageId::ActionStart);
    m_Animator.ChangeState(AnimationStateName::RISING_LOOP);
    StartCurve(m_RootObject->transform()->position(), 0);
    m_IsUpdateMove = true;
    m_Work->planManager->StartPlanAction();
    // The grade comes from the landing before this rise. It is -1 before the first landing or
    // after an unfinished list, and must not reach at(), which would throw.
    if (m_Evaluation >= 0) {
        if (m_Evaluation == 1) PlaySe(SeAlias::Id::SE_GYMTRN_START_PERFECT);
        PlayEffect(m_RisingEffectComponent.at(m_Evaluation));
    }
}

// A downward speed marks the top, where the curve is paused. Leaving needs both the top and the
// end of the plan: a short plan still rises all the way, and a long one holds him there.
void GymtrnPlayer::StateRisingUpdate() {
    if (m_Velocity.y < 0 && m_IsUpdateMove) {
        m_IsUpdateMove = false;
        StopEffect(m_TakeOffEffectComponent);
    }
    if (!m_IsUpdateMove && m_Work->planManager->isEndPlanAction()) m_State.ChangeState(State::Flight);
}

void GymtrnPlayer::StateRisingExit() {
    // Repeats the stop made at the top, for a rise cut short by a message such as FinishAction.
    StopEffect(m_TakeOffEffectComponent);
    if (m_Evaluation >= 0) StopEffect(m_RisingEffectComponent.at(m_Evaluation));
}

void GymtrnPlayer::StateFlightEnter() {
    m_Animator.ChangeState(AnimationStateName::FLIGHT);
    // Added before ActionEnd goes out, so whoever handles that message finds this jump counted.
    m_LevelManager.AddExp();
    MessageSender::Broadcast(GymtrnMessageId::ActionEnd);
    SetFacial(Facial::Fight);
}

void GymtrnPlayer::StateFlightUpdate() {
    if (m_Animator.IsCurrentStateFinish(AnimationStateName::FLIGHT)) m_StatusBit.Set(Status::FlightEnd);
}

void GymtrnPlayer::StateFlightExit() {
    m_StatusBit.Reset(Status::FlightEnd);
}

void GymtrnPlayer::StateFallingEnter() {
    PlayEffect(m_SelectionEffectComponent);
    // Resumes the curve from the m_JumpTime at which the rise paused it, so he drops from the top
    // without a jump in position.
    m_IsUpdateMove = true;
    m_Animator.ChangeState(AnimationStateName::FALL_LOOP);
    MessageSender::Broadcast(GymtrnMessageId::InputSelectPlan);
}

// The fall ends at the start height, above the catch; the next take-off makes the rest of the way
// down.
void GymtrnPlayer::StateFallingUpdate() {
    if (m_RootObject->transform()->position().y >= m_StartPosition.y) return;
    m_RootObject->transform()->SetPosition(m_StartPosition);
    m_Velocity = Vec3(0);
    m_IsUpdateMove = false;
    m_State.ChangeState(State::Landing);
}

void GymtrnPlayer::StateLandingEnter() {
    Land();
}

void GymtrnPlayer::Land() {
    GymtrnPlanManager& plans = *m_Work->planManager;
    StopEffect(m_SelectionEffectComponent);
    // A list still open at touchdown is closed and marked as failed before the grade is taken.
    if (m_StatusBit.Test(Status::InputWaitPlan)) {
        plans.EndPlanCheckInput();
        m_StatusBit.Set(Status::InputFailedPlan);
    }
    EvaluationType grade = EvaluationType::Perfect;
    // Without InputEndPlan the evaluation is -1, graded Miss at a point rate of 0 or less and Good
    // above it. A finished list gives 0 and Great if it had a miss, or else 1 and Perfect. The 0
    // and 1 also index m_RisingEffectComponent.
    if (!m_StatusBit.Test(Status::InputEndPlan)) {
        m_Evaluation = -1;
        grade = plans.pointRate() <= 0 ? EvaluationType::Miss : EvaluationType::Good;
    } else if (m_StatusBit.Test(Status::InputPlanMiss)) {
        m_Evaluation = 0;
        grade = EvaluationType::Great;
    } else {
        m_Evaluation = 1;
    }
    plans.SetEvaluation(m_Evaluation);
    // Once the time is up, the crowd, voice, sounds and banner are left out, but the evaluation
    // and DecideScore still go through.
    if (!m_StatusBit.Test(Status::TimeOut)) {
        const bool good = grade == EvaluationType::Perfect || grade == EvaluationType::Great;
        // From 0.4, a Great gives 0.7, held to 0.6; a Good or Miss then gives 0.4, and another
        // gives 0.2, raised to 0.35.
        m_AisacVolume = std::clamp(m_AisacVolume + (good ? 0.3f : -0.2f), CROWD_MIN, CROWD_MAX);
        if (m_Work->aisacController) m_Work->aisacController->ChangeValueQueue(m_AisacVolume, CROWD_RAMP);
        if (grade != EvaluationType::Miss)
            PlayVoice(commandRandomVoices.at(Random::Range(0, static_cast<int>(commandRandomVoices.size()))));
        if (grade == EvaluationType::Great) PlaySe(SeAlias::Id::SE_GYMTRN_CHEER_GREAT);
        if (grade == EvaluationType::Perfect) {
            plans.SetIsPerfect(true);
            PlaySe(SeAlias::Id::SE_GYMTRN_CHEER_PERFECT);
        }
        const Ref<UI::Common::UICommonEvaluationController> banner = m_Work->uiOrganizer().layout()->evaluation();
        banner->SetActive(true);
        banner->Play(grade, {}, true);
    }
    // Comes last, after the plan manager has been given the evaluation and the perfect flag.
    plans.DecideScore();
}

// When the time is up, no state is changed here: the FinishAction message does it through
// OnRecieveMessage. Otherwise the performer waits in WaitSpPerformance until a Start message
// begins the next take-off.
void GymtrnPlayer::StateLandingUpdate() {
    if (m_StatusBit.Test(Status::TimeOut)) {
        MessageSender::Broadcast(GymtrnMessageId::FinishAction);
    } else {
        m_State.ChangeState(State::WaitSpPerformance);
    }
}

void GymtrnPlayer::StateWaitSpPerformanceEnter() {
    MessageSender::Broadcast(GymtrnMessageId::SpPerformanceStart);
}

void GymtrnPlayer::StateFinishActionEnter() {
    m_Work->planManager->DispOffUI();
    // Holds the curve, so UpdateMove cannot carry the root away during the closing pose.
    m_IsUpdateMove = false;
    m_Animator.ChangeState(AnimationStateName::FINISH);
    SetFacial(Facial::Normal);
}

void GymtrnPlayer::StateFinishActionUpdate() {
    if (!m_Animator.IsCurrentStateFinish(AnimationStateName::FINISH)) return;
    m_Animator.ChangeState(AnimationStateName::FINISH_LOOP);
    // Raised only after the closing animation has played through; the loop then keeps the pose.
    m_StatusBit.Set(Status::FinishActionEnd);
}

void GymtrnPlayer::PlayAuraEffect() {
    if (m_Work->planManager->isSpPlan()) StartEmit(AURA_FADE);
}

// Tests the same flag as PlayAuraEffect, so call it before the plan changes, or the emission is
// not stopped here.
void GymtrnPlayer::StopAuraEffect() {
    if (m_Work->planManager->isSpPlan()) StopEmit(AURA_FADE);
}

void GymtrnPlayer::PlayLevelUp() {
    PlayVoice(VoiceAlias::Id::POWERUP);
    m_LevelManager.LevelUp();
}

}  // namespace App::Sports::Gymtrn
