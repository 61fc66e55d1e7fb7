/*
 * Controls one archer, turning input into an aim, adding a sway to it and loosing the arrow with
 * both. Each frame the control reads the input, then the state machine acts on it, then the timers
 * advance. Messages from the phase and the play move the archer between states. UpdateInput feeds
 * sway and aim to the ArcinnArrow script, and ShootArrow launches with the values it last stored.
 * OnInitialize comes first, and InitializeSetting may follow only once the phase has made the
 * arrow root.
 */
#include "app/sports/arcinn/arcinn_player.h"

#include "app/data/alias/se_alias.h"
#include "app/data/character_constants.h"
#include "app/sports/arcinn/arcinn_arrow.h"
#include "app/sports/arcinn/arcinn_target.h"
#include "app/sports/arcinn/arcinn_work.h"
#include "app/sports/common/character/character_spring_bone_controller.h"
#include "app/sports/common/character_row.h"
#include "app/sports/common/effect/app_effect_organizer.h"
#include "app/sports/common/effect/effect_parameter.h"
#include "app/sports/common/sports_information.h"
#include "engine/animation/animator.h"
#include "framework/core/time_manager.h"
#include "framework/effect/effect_component.h"

namespace App::Sports::Arcinn {

REGISTER(ArcinnPlayer);

ArcinnPlayer::ArcinnPlayer() = default;
ArcinnPlayer::~ArcinnPlayer() = default;

const ArcinnParameter::Character& ArcinnPlayer::GetAbilityParam() const {
    return CharacterRow(m_Parameter->player.character, characterId());
}

// Half a sine wave: 0 at the start, rotMax halfway, 0 again at timeMax. With timeMax 2 and rotMax
// 4, time 0.5 gives about 2.83, time 1 gives 4 and time 2 gives 0. A timeMax of 0 returns 0
// instead of dividing by it.
float ArcinnPlayer::SwayAt(float time, float timeMax, float rotMax) {
    return timeMax == 0 ? 0.0f : std::sin(time * PI / timeMax) * rotMax;
}

// The sway's direction has length 1, so the offset's length is the swing itself: 1.8 of a widest 2
// gives 0.9. A widest swing of 0 gives 0.
float ArcinnPlayer::swayShare() const {
    return m_BlurredRotMax > 0 ? Length(Vec2(m_BlurredOffset)) / m_BlurredRotMax : 0.0f;
}

// Empty until InitializeSetting has set the arrow script.
std::optional<WorldStretch> ArcinnPlayer::flightLine() const {
    return m_ArrowScript ? m_ArrowScript->flightLine() : std::nullopt;
}

Task ArcinnPlayer::OnInitialize() {
    co_await PlayerBase::OnInitialize();
    m_Work = &ArcinnWork::instance();
    // The phase sizes this list beforehand; a player whose index lies beyond it is not registered.
    if (static_cast<size_t>(playerIndex()) < m_Work->player.size())
        m_Work->player[static_cast<size_t>(playerIndex())] = this;
    m_Control = std::make_unique<ArcinnPlayerControl>(*this);
    m_AnimatorSimple = {GetComponent<Animator>(), true};
    m_Parameter = m_Work->parameter;
    ActiveItem();
    // The bow is optional, and the code that uses it checks for null.
    if (itemInfo().size() > ArcinnWork::BowItemIndex) m_BowObject = itemInfo()[ArcinnWork::BowItemIndex].gameObject;
    co_await CreateAura();
    m_StatusBit.Initialize();
    ADD_STATES(m_State, (PreWait, Enter), (InputWaitStart, Enter, Update, Exit), (ArrowFit, Enter, Update, Exit),
               (Wait), (Ready, Enter, Update), (ArrowPull, Enter, Update, Exit), (InputWaitShoot, Enter, Update, Exit),
               (Shoot, Enter, Update), (Shooting, Enter, Exit), (Hit), (InputWaitHit, Enter, Update, Exit), (HitNext),
               (Foul, Enter));
    m_State.ChangeState(State::PreWait);
}

Task ArcinnPlayer::CreateAura() {
    const EffectTable::ID id = Effect::EffectParameter::GetAuraEffectId(characterId());
    m_AuraEffectHandle = AppEffectOrganizer::CreateEffectLoop(
        id, gameObject(), Bind(this, [this](Fwk::GameObjectHandlePtr handle) {
            m_AuraEffectComponent = handle->gameObject()->GetComponent<Fwk::EffectComponent>();
            if (m_AuraEffectComponent) m_AuraEffectComponent->StopImmediate();
        }));
    co_await m_AuraEffectHandle->CreateWait();
    ArcinnSpShotManager& special = m_Work->spShotManager();
    // The special shot manager keeps these two callbacks and so decides when the aura plays,
    // without knowing the effect itself.
    special.playAuraEffect = Bind(this, [this] {
        if (!m_AuraEffectComponent) return;
        // Sized by height: 0.5 for an archer as tall as the reference character, 0.6 for one 1.2
        // times as tall.
        const float scale = 0.5f * height() / CharacterHeight::Get(CharacterAlias::Id::Tavrin);
        m_AuraEffectComponent->transform()->SetLocalScale(Vec3(scale));
        m_AuraEffectComponent->Play();
    });
    special.stopAuraEffect = Bind(this, [this] {
        if (m_AuraEffectComponent) m_AuraEffectComponent->StopImmediate();
    });
}

Task ArcinnPlayer::InitializeSetting() {
    // If the item has a child, the first one is taken as the bow, and the joint is then searched
    // for below it.
    if (m_BowObject && m_BowObject->transform()->childCount() > 0)
        m_BowObject = m_BowObject->transform()->GetChild(0)->gameObject();
    if (m_BowObject) {
        if (const Ref<Transform> joint = m_BowObject->transform()->FindDescendant("bow_Jnt02"))
            m_BowJoint = joint->gameObject();
    }
    // Unlike the bow, the arrow is required: at() throws if the item is missing.
    const Ref<GameObject> arrowItem = itemInfo().at(ArcinnWork::ArrowItemIndex).gameObject;
    m_RightHand = arrowItem->transform()->parent()->gameObject();
    m_ArrowObjectRoot = m_Work->arrowObjectRoot;
    m_ArrowScript = m_Work->arrowScript;
    m_ArrowObject = arrowItem;
    m_ArrowScript->Initialize(arrowItem, m_RightHand->transform());
    // The joint's rest position is noted before a draw can move it, for ResetBowJoint to return
    // to.
    if (m_BowJoint) m_BowJointResetLocalPosition = m_BowJoint->transform()->localPosition();
    const Ref<GameObject> start = StadiumRootArcinn::instance().startPosition();
    transform()->SetPosition(start->transform()->position());
    // The archer faces the opposite way to the marker, hence the half turn.
    transform()->SetRotation(start->transform()->rotation() * Euler(0, 180, 0));
    m_MotionSpeed = m_Parameter->player.CalcSpeedRate * static_cast<float>(GetAbilityParam().AbilitySpeed);
    co_await m_ArrowScript->CreateSimulationObject();
}

void ArcinnPlayer::OnPlayerUpdate() {
    // Runs before the states, so that they act on this frame's input.
    m_Control->Update();
    m_State.Update();
    m_CheckTimer.Update();
    m_BlurredWaitTimer.Update();
    m_StateName = EnumName(m_State.currentState());
    m_StatusBits = static_cast<int>(m_StatusBit.bits());
}

void ArcinnPlayer::OnRecieveMessage(MessageData& data) {
    switch (data.id) {
        case MessageId::PreStart: m_State.ChangeState(State::PreWait); break;
        case ArcinnMessageId::InputWaitStart: m_State.ChangeState(State::InputWaitStart); break;
        case MessageId::Hit: m_State.ChangeState(State::Hit); break;
        case ArcinnMessageId::InputWaitHit: m_State.ChangeState(State::InputWaitHit); break;
        // Every kind of foul ends in the same state here, although the phase treats them
        // differently. After HitFoul, the InputWaitHit message still brings the archer on to the
        // score.
        case MessageId::Foul:
        case ArcinnMessageId::HitFoul:
        case ArcinnMessageId::FoulCameraStop:
        case ArcinnMessageId::FoulBalloon: m_State.ChangeState(State::Foul); break;
        default: break;
    }
}

void ArcinnPlayer::SetAnimationSpeed(float speed) {
    if (m_AnimatorSimple.animator()) m_AnimatorSimple.ChangeSpeed(speed);
}

// The axes cross over: sideways input turns about y, and upward input about x. With a rate of
// (0.1, 0.2), input (30, -10) gives y = 3 and x = -2.
void ArcinnPlayer::UpdateInputCalc(int x, int y) {
    const Vec2 rate = m_Parameter->commonSetting.InputRate;
    m_InputRot.y = rate.x * static_cast<float>(x);
    m_InputRot.x = rate.y * static_cast<float>(y);
    m_ArrowScript->Simulation(m_InputRot);
}

void ArcinnPlayer::BlurredInitialize() {
    const ArcinnParameter::Player& tuning = m_Parameter->player;
    m_BlurredParam =
        m_StatusBit.Test(ArcinnPlayerStatus::Bit::SpecialShot) ? tuning.SpecialBlurredParam : tuning.NormalBlurredParam;
    const ArcinnParameter::Character& ability = GetAbilityParam();
    // Technique narrows the swing, down to none at 100. With a base of 5, a rate of 0.01 and
    // technique 60, it is 5 * (0.01 * 40) = 2.
    m_BlurredRotMax =
        m_BlurredParam.BlurredRotMax * (tuning.CalcTechniqueRate * static_cast<float>(100 - ability.AbilityTechnique));
    // Dash shortens the time of one swing: base 2, rate 0.01 and dash 50 give 1.5 seconds. Jump,
    // in the next line, lengthens the rest between swings.
    m_BlurredTimeMax = m_BlurredParam.BlurredSpeedSec - tuning.CalcDashRate * static_cast<float>(ability.AbilityDash);
    m_BlurredWaitTime = m_BlurredParam.BlurredWaitSec + tuning.CalcJumpRate * static_cast<float>(ability.AbilityJump);
    m_BlurredWaitTimer.Reset();
    BlurredSetup();
}

void ArcinnPlayer::BlurredSetup() {
    // A whole degree picked at random gives a direction of length 1: 0 degrees is (0, 1) and 90 is
    // (-1, 0).
    const float theta = glm::radians(static_cast<float>(Random::Range(0, 360)));
    m_BlurredDirection = Vec2(-std::sin(theta), std::cos(theta));
    m_ArrowScript->SetBlurredSize(Vec3(m_BlurredDirection * m_BlurredRotMax, 0));
    m_BlurredTimeNow = 0;
}

void ArcinnPlayer::BlurredUpdate() {
    // A swing time of 0 means no sway, so the offset handed to the arrow is cleared.
    if (m_BlurredTimeMax == 0) {
        m_ArrowScript->SetBlurredParam(Vec3(0));
        return;
    }
    // During the rest the offset keeps its last value, close to zero because the swing had nearly
    // run out.
    if (m_BlurredWaitTimer.isUpdate()) return;
    // The rest is over. The timer is stopped and reset so that this branch runs once, and the new
    // swing starts from 0 in this same call.
    if (m_BlurredWaitTimer.IsTimeOutByStarted()) {
        m_BlurredWaitTimer.Stop();
        m_BlurredWaitTimer.Reset();
        BlurredSetup();
    }
    const float sway = SwayAt(m_BlurredTimeNow, m_BlurredTimeMax, m_BlurredRotMax);
    m_BlurredOffset = Vec3(sway * m_BlurredDirection.x, sway * m_BlurredDirection.y, m_BlurredOffset.z);
    m_ArrowScript->SetBlurredParam(m_BlurredOffset);
    m_BlurredTimeNow += Fwk::TimeManager::delta();
    // Past the end of the swing the rest begins, and the next call returns early while it runs.
    if (m_BlurredTimeNow > m_BlurredTimeMax) m_BlurredWaitTimer.SetStartTime(m_BlurredWaitTime);
}

void ArcinnPlayer::UpdateInput() {
    // The sway goes first, so that the simulation started by UpdateInputCalc has this frame's
    // offset.
    BlurredUpdate();
    const Vec2 input = m_Control->InputPos();
    // The casts drop the fraction: 12.7 counts as 12.
    UpdateInputCalc(static_cast<int>(input.x), static_cast<int>(input.y));
    m_InputPosition = input;
    m_Work->arrowSpeed = m_Work->GetArrowVelocity();
}

void ArcinnPlayer::StopPullSound() {
    // The handle is emptied as it is passed on, so calling this again when no sound plays does
    // nothing.
    if (m_SeHandleArrowPull) StopSE(std::exchange(m_SeHandleArrowPull, nullptr));
}

void ArcinnPlayer::ResetBowJoint() {
    if (m_BowJoint) m_BowJoint->transform()->SetLocalPosition(m_BowJointResetLocalPosition);
}

void ArcinnPlayer::ShootArrow() {
    StopPullSound();
    PlaySE(m_StatusBit.Test(ArcinnPlayerStatus::Bit::SpecialShot) ? SeAlias::Id::SE_ARCINN_ARCHERY_SP_SHOT
                                                                  : SeAlias::Id::SE_ARCINN_ARCHERY_SHOOT);
    ResetBowJoint();
    m_ArrowScript->SetWorld();
    // Takes the rotation and sway stored by the last UpdateInput, the same values the simulation
    // was given.
    m_ArrowScript->SetVelocity(m_Work->GetArrowVelocity(), m_InputRot, m_BlurredOffset,
                               m_Parameter->commonSetting.Gravity);
}

void ArcinnPlayer::CancelInput() {
    StopPullSound();
    ResetBowJoint();
    if (const auto navi = m_Work->uiOrganizer().inputNavi) navi->SetActive(false);
    // Returns to the state where the draw begins, so the archer can draw again within the same
    // end.
    m_State.ChangeState(State::InputWaitStart);
}

}  // namespace App::Sports::Arcinn
