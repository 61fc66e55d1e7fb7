// The climber's stamina, special gauge, guides, effects, sounds, voices, crowd and place in the race.

#include "app/sound/aisac_controller.h"
#include "app/sports/common/character/character_facial_controller.h"
#include "app/sports/common/effect/app_effect_organizer.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/common/sports_utility.h"
#include "app/sports/spocln/spocln_camera.h"
#include "app/sports/spocln/spocln_debug_menu.h"
#include "app/sports/spocln/spocln_object.h"
#include "app/sports/spocln/spocln_player.h"
#include "app/sports/spocln/spocln_position_parameter.h"
#include "app/sports/spocln/spocln_work.h"
#include "engine/core/promised.h"
#include "engine/physics/physics.h"
#include "framework/core/time_manager.h"
#include "framework/effect/effect_component.h"
#include "framework/effect/trail.h"

namespace App::Sports::Spocln {
namespace {

using Se = SeAlias::Id;
using Voice = VoiceAlias::Id;
using ID = EffectTable::ID;

// Limits what the gauge shows, not the stamina itself.
constexpr int MAX_HEART_POINTS = 700;
constexpr float EMIT_SECONDS = 0.2f;
constexpr float RANK_VALUE_SCALE = -1000;

namespace TutorialEvent {
constexpr int RECOVERY = 1152;
constexpr int SP_FULL = 1153;
}  // namespace TutorialEvent

void PlayOneShot(ID id, Vec3 position) {
    AppEffectOrganizer::CreateEffectOneShot(id, position, QUAT_IDENTITY);
}

}  // namespace

void SpoclnPlayer::InitializeStamina() {
    m_StaminaMax = m_Stamina = static_cast<float>(GetCharacterParameter().AbilityStamina);
    SetStaminaUI();
}

// Drains stamina by the second while StaminaDecrease is set. The warning and the sweat belong to
// the frame that crosses their limit: with a maximum of 200 and a rate of 30, going from 61 to 59
// warns, and going on to 57 does not.
void SpoclnPlayer::UpdateStamina() {
    if (SpoclnDebugMenu::noStaminaDecrease() || !m_StatusBit.Test(Status::StaminaDecrease)) return;
    const float old = m_Stamina;
    m_Stamina = std::max(old - m_Parameter->player.StaminaDecrease * Fwk::TimeManager::delta(), 0.0f);
    // Guards the divisions below against a maximum of 0.
    if (m_StaminaMax > 0) {
        const float low = m_Parameter->player.StaminaLowSeRate * 0.01f;
        if (old / m_StaminaMax > low && m_Stamina / m_StaminaMax <= low) PlaySE(Se::SE_SPOCLN_STAMINA_WARN);
        if (old > 0 && m_Stamina <= 0) StartSweat();
    }
    SetStaminaUI();
}

void SpoclnPlayer::SetStaminaUI() const {
    if (!IsUser()) return;
    const Ref<UI::Sports::Layout::UILayoutSpoclnController> layout = m_Work->uiOrganizer().layout();
    if (!layout || !layout->heartGauge()) return;
    const auto clamp = [](float points) {
        // Rounds up, so the gauge reads 0 only once the stamina is really gone: 0.2 still shows as
        // 1.
        return std::clamp(static_cast<int>(std::ceil(points)), 0, MAX_HEART_POINTS);
    };
    layout->heartGauge()->SetHeartPoint(clamp(m_StaminaMax), clamp(m_Stamina));
}

// Takes a lump at once and stops at 0, without the warning or the sweat that UpdateStamina ties to
// a crossing.
void SpoclnPlayer::TakeStamina(float amount) {
    m_Stamina = std::max(m_Stamina - amount, 0.0f);
    SetStaminaUI();
}

// CatchHold uses this both for a real catch and for a hold passed in a special leap, so it must
// not assume that the hold is held. The gain stops at the maximum.
void SpoclnPlayer::StaminaRecoverByHoldRecovery(SpoclnHold& hold) {
    m_Stamina = std::min(m_Stamina + static_cast<float>(m_Parameter->hold.StaminaRecovery), m_StaminaMax);
    // UpdateCatchEffect waits on this timer; stopping it leaves the recovery effect to play alone.
    m_CatchTimer.Stop();
    PlayOneShot(ID::RECOVERY, hold.holdPosition());
    PlaySE(Se::SE_SPOCLN_STAMINA_HEAL);
    PlayVoice(Voice::SUCCESS01);
    SportsUtility::SendTutorialEvent(TutorialEvent::RECOVERY);
    SetStaminaUI();
    hold.SetTouch();
}

// Fills the gauge by the kind of hold, and starts the special mode when it becomes full. During
// that mode nothing is added, so the gauge can only run down. Kinds not listed add 0.
void SpoclnPlayer::AddSpActionGauge(ObjectType objectType) {
    if (m_StatusBit.Test(Status::AutoSpActionMode)) return;
    const SpoclnParameter::Hold& tuning = m_Parameter->hold;
    int rate = 0;
    switch (objectType) {
        case ObjectType::Big:
        case ObjectType::BigY:
        case ObjectType::BigB: rate = tuning.SpActionGaugeRateBig; break;
        case ObjectType::Small:
        case ObjectType::SmallY:
        case ObjectType::SmallB: rate = tuning.SpActionGaugeRateSmall; break;
        case ObjectType::Recovery: rate = tuning.SpActionGaugeRateRecovery; break;
        case ObjectType::CircleR:
        case ObjectType::CircleL: rate = tuning.SpActionGaugeRateCircle; break;
        default: break;
    }
    const int before = m_SpActionGaugePower;
    // The cast drops the fraction: a rate of 15 at a charge rate of 1.3 adds 19, not 19.5.
    const int gain = static_cast<int>(GetCharacterParameter().AbilitySpecialChargeRate * static_cast<float>(rate));
    m_SpActionGaugePower = std::min(m_SpActionGaugePower + gain, m_SpActionGaugePowerMax);
    SetSpGaugeUI();
    if (before < m_SpActionGaugePowerMax && m_SpActionGaugePower == m_SpActionGaugePowerMax) {
        m_StatusBit.Set(Status::AutoSpActionMode);
        // Starts the drain afresh, so nothing from an earlier special mode counts against this
        // one.
        m_SpDrain.Reset();
        StartSpEffects();
        SportsUtility::SendTutorialEvent(TutorialEvent::SP_FULL);
    }
}

// Runs the gauge down while the special mode lasts. The mode ends when the power falls below 0, so
// a gauge at exactly 0 keeps it going until more is taken.
void SpoclnPlayer::UpdateSpActionGauge() {
    if (!m_StatusBit.Test(Status::AutoSpActionMode)) return;
    const float perSecond = GetCharacterParameter().AbilitySpGaugeDecreaseRate *
                            static_cast<float>(m_Parameter->hold.SpActionGaugeDecrease);
    m_SpActionGaugePower -= m_SpDrain.Take(Fwk::TimeManager::delta(), perSecond);
    if (m_SpActionGaugePower < 0) {
        m_SpActionGaugePower = 0;
        StopSpEffects();
        m_StatusBit.Reset(Status::AutoSpActionMode);
    }
    SetSpGaugeUI();
}

void SpoclnPlayer::SetSpGaugeUI() const {
    if (!IsUser()) return;
    const Ref<UI::Sports::Layout::UILayoutSpoclnController> layout = m_Work->uiOrganizer().layout();
    if (layout && Promised(layout->spGauge(), this)) {
        // The cast keeps this from being a whole-number division: 250 of 1000 gives 0.25 and not
        // 0.
        layout->spGauge()->SetValue(static_cast<float>(m_SpActionGaugePower) / m_SpActionGaugePowerMax);
    }
}

void SpoclnPlayer::StartSpEffects() {
    if (m_EffectAura) m_EffectAura->Play();
    StartEmit(EMIT_SECONDS);
    // Stops the earlier sound before its handle is overwritten, as it could not be stopped through
    // it afterwards.
    StopSE(m_SpActionChargeSeHandle);
    m_SpActionChargeSeHandle = PlaySE(Se::SE_SPOCLN_SP_JUMP);
}

void SpoclnPlayer::StopSpEffects() {
    StopSE(m_SpActionChargeSeHandle);
    m_SpActionChargeSeHandle = {};
    StopEmit(EMIT_SECONDS);
    if (m_EffectAura) m_EffectAura->Stop();
}

// The aura and the trail are stopped but kept. The sweat is deleted and its reference cleared,
// because StartSweat makes a new one only while that is empty.
void SpoclnPlayer::EffectStopAll() {
    if (m_EffectAura) m_EffectAura->StopImmediate();
    if (trail()) trail()->StopImmediate();
    if (m_EffectSweat) {
        m_EffectSweat->Delete(true);
        m_EffectSweat = {};
    }
}

// Picks the farthest hold that the climber's capsule meets along the aimed direction, within the
// special reach. CatchHold lets the rising special leap stop at this one. It depends on the angle
// and m_ArrowDistanceSp from the aim, so those must be up to date. Without a capsule or a hit the
// target stays empty.
void SpoclnPlayer::CheckSpecialAttackTargetHoldUniqueId() {
    m_SpecialAttackTargetHold = {};
    if (!m_CapsuleCollider) return;
    const Vec3 direction = SpoclnRules::WallDirection(m_HoldInfo.angle);
    const float height = m_CapsuleCollider->height();
    const Vec3 point = m_HoldInfo.position;
    const Physics::Probe probe = Physics::Probe::Capsule(point - direction * (height / 2),
                                                         point + direction * (height / 2), m_CapsuleCollider->radius());
    const int objectLayer = Layers::Index("Object");
    const Ref<GameObject> held = m_HoldInfo.script ? m_HoldInfo.script->gameObject() : Ref<GameObject>();
    // Below any real distance, so the first hold found is taken even at 0. Among equal distances
    // the later hit wins.
    float farthest = -1;
    for (const RaycastHit& hit : Physics::CastAll(probe, direction, Tenths(m_ArrowDistanceSp))) {
        const Ref<GameObject> object = hit.collider->gameObject();
        if (object->layer() != objectLayer || object == held || !object->GetComponent<SpoclnHold>()) continue;
        const float distance = Distance(object->transform()->position(), point);
        if (distance >= farthest) {
            farthest = distance;
            m_SpecialAttackTargetHold = object;
        }
    }
}

// Sends the guide message that fits the race camera now showing, and nothing under other cameras.
// A set TouchNavi bit means the guide is over: StopTouchNavi sets it, and from then on both
// methods return at once.
void SpoclnPlayer::PlayTouchNavi() {
    if (m_StatusBit.Test(Status::TouchNavi)) return;
    const Ref<SpoclnCameraOrganizer> cameras = m_Work->cameraOrganizer();
    if (!cameras) return;
    using Type = SpoclnCameraType;
    if (cameras->IsCurrentSubCamera(Type::Race0)) {
        TellPhase(SpoclnMessageId::PlayTouchNaviRace0);
    } else if (cameras->IsCurrentSubCamera(Type::Race1)) {
        TellPhase(SpoclnMessageId::PlayTouchNaviRace1);
    } else if (cameras->IsCurrentSubCamera(Type::Race2)) {
        TellPhase(SpoclnMessageId::PlayTouchNaviRace2);
    } else if (cameras->IsCurrentSubCamera(Type::RaceSp)) {
        TellPhase(SpoclnMessageId::PlayTouchNaviSp);
    }
}

void SpoclnPlayer::StopTouchNavi() {
    if (m_StatusBit.Test(Status::TouchNavi)) return;
    TellPhase(SpoclnMessageId::StopNavi);
    m_StatusBit.Set(Status::TouchNavi);
}

// Shows the guide when its timer runs out, unless the first pull has been made. The bit records
// that it is showing, so StopStartTargetNavi sends its message only when there is something to
// stop.
void SpoclnPlayer::UpdateStartTargetNavi() {
    if (!m_StartTargetNaviTimer.IsTimeOutMoment() || m_StatusBit.Test(Status::FirstPull)) return;
    m_StatusBit.Set(Status::StartTargetNavi);
    TellPhase(SpoclnMessageId::PlayStartTargetNavi);
}

// Finds the lowest hold within m_Reach and m_Cone of the held point and returns it with that point
// as the foot. Both lie at the arrow's x, in the plane where the pull is aimed. With no hold held,
// or none in the aim, there is no guide.
std::optional<SpoclnPlayer::PullGuide> SpoclnPlayer::FirstPullGuide() const {
    if (!m_HoldInfo.script || !m_Work->positionParameter) return std::nullopt;
    const float planeX = m_Parameter->player.ArrowPositionX;
    const int objectLayer = Layers::Index("Object");
    std::vector<Vec3> points;
    for (const Ref<SpoclnObjectBase>& object : m_Work->positionParameter->objectList) {
        const Ref<SpoclnHold> hold = object.As<SpoclnHold>();
        if (!hold || hold == m_HoldInfo.script || !hold->gameObject()->activeInHierarchy() ||
            hold->gameObject()->layer() != objectLayer) {
            continue;
        }
        const Vec3 point = hold->holdPosition();
        points.emplace_back(planeX, point.y, point.z);
    }
    const Vec3 foot{planeX, m_HoldInfo.position.y, m_HoldInfo.position.z};
    const std::optional<size_t> first = SpoclnRules::LowestInAim(foot, points, m_Reach, m_Cone);
    if (!first) return std::nullopt;
    return PullGuide{points[*first], foot};
}

void SpoclnPlayer::StopStartTargetNavi() {
    if (!m_StatusBit.Test(Status::StartTargetNavi)) return;
    m_StatusBit.Reset(Status::StartTargetNavi);
    TellPhase(SpoclnMessageId::StopStartTargetNavi);
}

void SpoclnPlayer::UpdateAuraEffect() {
    if (m_EffectAura) m_EffectAura->transform()->SetLocalRotation(m_SpineDefaultRotation);
}

void SpoclnPlayer::UpdateCatchEffect() {
    // Taken before the timer moves, so the effect plays in the frame the timer runs out and not in
    // those after it.
    const bool due = m_CatchTimer.isUpdate();
    m_CatchTimer.Update();
    if (due && m_CatchTimer.IsTimeOut()) PlayOneShot(ID::SPOCLN_HOLD_CATCH, GetColliderWorldPosition());
}

void SpoclnPlayer::PlayCatchSuccessEffect(const SpoclnHold& hold) const {
    PlayOneShot(ID::SPOCLN_HOLD_CATCH_SUCCESS, hold.holdPosition());
}

// The effect arrives through the callback, so m_EffectSweat may still be empty after this returns
// and has to be tested before use.
void SpoclnPlayer::StartSweat() {
    if (m_EffectSweat) return;
    const Fwk::GameObjectHandlePtr handle = AppEffectOrganizer::CreateEffectLoop(
        ID::SWEAT_LOOP, gameObject(), Bind(this, [this](Fwk::GameObjectHandlePtr created) {
            m_EffectSweat = created->gameObject()->GetComponent<Fwk::EffectComponent>();
            if (m_EffectSweat) m_EffectSweat->Play();
        }));
}

// Takes the voices in turn. The counter must stay within 0 to 2, so the 3 has to follow the number
// of voices.
void SpoclnPlayer::PlayActionVoice() {
    static constexpr std::array VOICES{Voice::ACTION01, Voice::ACTION02, Voice::ACTION03};
    PlayVoice(VOICES.at(static_cast<size_t>(m_ActionVoiceCounter)));
    m_ActionVoiceCounter = (m_ActionVoiceCounter + 1) % 3;
}

void SpoclnPlayer::PlayStartSe() {
    switch (characterId()) {
        case CharacterAlias::Id::Corvy: PlaySE(Se::SE_SPOCLN_START_COR); break;
        case CharacterAlias::Id::Jexon: PlaySE(Se::SE_SPOCLN_START_JEX); break;
        case CharacterAlias::Id::Korrin: PlaySE(Se::SE_SPOCLN_START_KRN); break;
        case CharacterAlias::Id::Tessaly: PlaySE(Se::SE_SPOCLN_START_TES); break;
        default: PlaySE(Se::SE_SPOCLN_START_TAV); break;
    }
}

// Ranks count from 0: 0 is the winner, 1 and 2 share the middle branch, and 3 onwards gets the sad
// face. In a versus race the middle branch uses the same voice as the lower ranks but keeps its
// own cheer and face.
void SpoclnPlayer::PlayGoalVoiceAndChangeFacial() {
    const int rank = m_Work->raceOrganizer().GetRank(playerIndex());
    FacialType face = FacialType::Sad;
    if (rank == 0) {
        PlayVoice(Voice::RESULT01);
        PlaySE(Se::SE_SPOCLN_CHEER_1ST);
        face = FacialType::Laugh;
    } else if (rank <= 2) {
        PlayVoice(SportsInformation::IsBootStatus(SportsBootStatus::Bit::Versus) ? Voice::RESULT03 : Voice::RESULT02);
        PlaySE(Se::SE_SPOCLN_CHEER_2ND_3RD);
        face = FacialType::Normal;
    } else {
        PlayVoice(Voice::RESULT03);
        PlaySE(Se::SE_SPOCLN_CHEER_4TH);
    }
    if (facialController()) facialController()->ChangeFacial(face, 0);
}

void SpoclnPlayer::StopFallSe() {
    StopSE(m_FallSeHandle);
    m_FallSeHandle = {};
}

// The controller sits on the world root and not on the climber, so it does not go away with the
// climber; ReleaseCrowd has to remove it.
void SpoclnPlayer::InitializeCrowd() {
    m_Work->crowd = SportsInformation::sportsWorldRoot()->AddComponent<AisacController>();
    m_Work->crowd->Setup(Se::SE_SPOCLN_CHEER, "crowd_x");
}

void SpoclnPlayer::UpdateCrowd() {
    if (!IsUser() || !m_Work->crowd) return;
    const SpoclnParameter::Crowd& crowd = m_Parameter->crowd;
    m_Work->crowd->ChangeValue(SpoclnRules::CrowdValue(transform()->position().y, m_Work->GetWallDistance(),
                                                       crowd.TargetRaceMin, crowd.TargetRaceMax));
}

// Tests m_Work too, which UpdateCrowd takes for granted. Clearing the reference makes a second
// call harmless and stops UpdateCrowd from using the destroyed controller.
void SpoclnPlayer::ReleaseCrowd() {
    if (!m_Work || !m_Work->crowd) return;
    Destroy(m_Work->crowd);
    m_Work->crowd = {};
}

// The scale is negative, so a higher climber gets a smaller value, and its size keeps differences
// below one unit through the cast: a height of 2.5 gives -2500.
void SpoclnPlayer::UpdateRankValue() {
    m_Work->raceOrganizer().SetRankValue(playerIndex(), static_cast<int>(transform()->position().y * RANK_VALUE_SCALE));
}

}  // namespace App::Sports::Spocln
