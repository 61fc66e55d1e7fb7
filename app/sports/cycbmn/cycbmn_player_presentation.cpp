/*
 * Turns the rider's motion state into what is seen and heard. The pose takes the rotations left by
 * ground tracking and tricks, while wheels, crank, run animation and running sound follow the
 * speed. Neck, face and mud are small timed sequences that keep their phase, timers and levels in
 * members between calls. The neck, HUD, running sound and ouch voice act only for the user's own
 * rider.
 */
#include "app/sound/aisac_controller.h"
#include "app/sports/cycbmn/cycbmn_math.h"
#include "app/sports/cycbmn/cycbmn_player.h"
#include "app/sports/cycbmn/cycbmn_work.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "framework/core/time_manager.h"

// What a rider shows and sounds: its pose, its animation speed, its head, face and mud, the HUD and its running.
namespace App::Sports::Cycbmn {
namespace {

using Bit = CycbmnPlayerBit;
using Names = AnimationStateName;
using Facial = CharacterFacialController::FacialType;
// Both running sounds are driven through a control of this name, so the sound data of each must
// provide it.
constexpr std::string_view RUN_CONTROL = "speed";

}  // namespace

void CycbmnPlayer::UpdatePose() {
    if (m_StatusBit.Test(Bit::IsGround)) {
        transform()->SetRotation(m_StandRotation * m_HandlingRotation);
    } else {
        // In the air the trick turn is added to the present rotation and then cleared; kept, it
        // would be added again every frame. On the ground the rotation is replaced outright.
        transform()->SetRotation(transform()->rotation() * m_TrickRotation);
        m_TrickRotation = QUAT_IDENTITY;
    }
    const State now = m_State.currentState();
    // After the goal the wheels and crank follow a separate speed instead of the rider's own.
    const float s = now == State::EndRun || now == State::Goal ? m_AfterGoalWheelSpeed : speed();
    const float dt = Fwk::TimeManager::delta();
    const auto& anime = m_Parameter->anime;
    // Wrapping keeps the angle small, so it does not lose precision over a long race: 350 plus 20
    // becomes 10.
    m_WheelAngle = std::fmod(m_WheelAngle + dt * s * anime.WheelRotationSpeed, 360.0f);
    m_CrankAngle = std::fmod(m_CrankAngle + dt * s * anime.CrankRotationSpeed, 360.0f);
    const Quat wheelTurn = AngleAxis(m_WheelAngle, VEC3_RIGHT);
    for (const Ref<Transform>& wheel : {m_FrontWheel, m_BackWheel}) {
        if (wheel) wheel->SetLocalRotation(wheelTurn);
    }
    if (m_Crank) m_Crank->SetLocalRotation(AngleAxis(m_CrankAngle, VEC3_RIGHT));
    if (m_Handle && m_RotCenter && m_PosCenter) {
        // Gives the handle the turn that leads from the first centre's local rotation to the
        // second's; equal rotations leave it straight.
        m_Handle->SetLocalRotation(Inverse(m_RotCenter->transform()->localRotation()) *
                                   m_PosCenter->transform()->localRotation());
    }
}

void CycbmnPlayer::UpdateAnimationSpeed() {
    if (!m_StatusBit.Test(Bit::RaceStart) || !m_Animator.animator()) return;
    const auto& rates = m_Parameter->FindCharacterAnimeParam(characterId());
    const float s = speed();
    float rate = 0;
    if (m_Animator.IsCurrentState(Names::RUN_DASH_LOOP)) {
        rate = rates.RunSpeedRate;
    } else if (m_Animator.IsCurrentState(Names::RUN_BOOST_LOOP)) {
        rate = rates.BoostSpeedRate;
    } else if (m_Animator.IsCurrentState(Names::START_DASH)) {
        rate = rates.StartDashSpeedRate;
    } else {
        // Other animations keep the speed they already have.
        return;
    }
    m_Animator.ChangeSpeed(s > 0 ? rate * s : 0.0f);
}

// Runs three phases on one timer: phase 0 looks for a near rider, phase 1 follows its head, and
// the last turns the neck forward and waits before a new search.
void CycbmnPlayer::UpdateNeck() {
    const auto neck = neckController();
    if (!IsUser() || !neck || !m_StatusBit.Test(Bit::NeckEnable)) return;
    const auto& anime = m_Parameter->anime;
    switch (m_NeckPhase) {
        case 0: {
            if (!m_NeckTimer.IsTimeOut()) return;
            neck->SetForward(anime.NeckReturnSpeed);
            // Compares squared distances, which saves the square roots. Starting from the limit
            // means that only riders closer than it can be chosen, and the nearest of them wins.
            float nearest = CycbmnMath::ToSqrMeter(anime.NeckEnableDistance);
            Ref<CycbmnPlayer> chosen;
            for (const Ref<CycbmnPlayer>& other : m_Work->player) {
                if (!other || other.get() == this) continue;
                const float d = LengthSquared(other->RootPosition() - RootPosition());
                if (d < nearest) {
                    nearest = d;
                    chosen = other;
                }
            }
            if (!chosen) return;
            m_LookAtPlayer = chosen;
            m_NeckTimer.SetStartTime(anime.NeckTime);
            m_NeckPhase = 1;
            break;
        }
        case 1: {
            const Ref<GameObject> head = m_LookAtPlayer ? m_LookAtPlayer->GetNodeObject(NodeType::Head) : nullptr;
            neck->SetTargetPosition(head ? head->transform()->position() : VEC3_ZERO, anime.NeckSpeed);
            const SportsRaceOrganizer& race = m_Work->raceOrganizer();
            // A change of rank ends the look early; otherwise it lasts for NeckTime.
            if (race.GetRank(playerIndex()) != race.GetRankOld(playerIndex()) || m_NeckTimer.IsTimeOut()) {
                m_NeckTimer.SetStartTime(anime.NeckIgnoreTime);
                m_NeckPhase = 2;
            }
            break;
        }
        default:
            neck->SetForward(anime.NeckReturnSpeed);
            if (m_NeckTimer.IsTimeOut()) {
                m_NeckPhase = 0;
                m_LookAtPlayer = {};
            }
            break;
    }
}

void CycbmnPlayer::UpdateFacial() {
    if (!m_FacialTimer.isUpdate()) return;
    m_FacialTimer.Update();
    if (m_FacialTimer.IsTimeOutMoment()) {
        if (const auto face = facialController()) face->ChangeFacial(Facial::Fight, 0);
    }
}

void CycbmnPlayer::ShowDamageFace() {
    if (const auto face = facialController()) face->ChangeFacial(Facial::Damage, 0);
    // Another crash starts the time again, so the damage face lasts until DamageFacialTime after
    // the latest one; UpdateFacial then brings back the fight face.
    m_FacialTimer.SetStartTime(m_Parameter->anime.DamageFacialTime);
}

// Without immediate only the target changes, and UpdateDirt carries the shown level towards it.
// The renderers are gathered on first use, and the search is repeated while none has been found.
void CycbmnPlayer::SetDirtLevel(float level, bool immediate) {
    if (m_DirtRenderers.empty()) {
        for (const Ref<SkinnedMeshRenderer>& renderer :
             GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
            if (renderer->sharedMaterial() && renderer->sharedMaterial()->HasProperty(SHADER_KEY_DIRT_LEVEL))
                m_DirtRenderers.push_back(renderer);
        }
    }
    m_TargetDirtLevel = level;
    if (!immediate) return;
    m_CurrentDirtLevel = level;
    for (const Ref<SkinnedMeshRenderer>& renderer : m_DirtRenderers) {
        if (renderer) renderer->overrides().SetFloat(SHADER_KEY_DIRT_LEVEL, level);
    }
}

void CycbmnPlayer::StartDrying() {
    const auto& e = m_Parameter->effect;
    m_TargetDirtLevel = 0;
    m_DirtTimer.SetStartTime(e.DirtDuration);
    // The second timer spans the hold and the fade together: with durations of 3 and 2, the mud
    // stays for 3 seconds and is gone after 5.
    m_DryTimer.SetStartTime(e.DirtDuration + e.DryDuration);
}

void CycbmnPlayer::UpdateDirt() {
    if (m_DirtRenderers.empty() || m_CurrentDirtLevel == m_TargetDirtLevel || !m_DirtTimer.IsTimeOut()) return;
    const float dry = m_Parameter->effect.DryDuration;
    // Moves from the current level to the target by the drying time that is left: level 1, target
    // 0 and 1 of 2 seconds left give 0.5. The new level is the next frame's starting point, so the
    // fade is not linear. A DryDuration of zero or less skips the division.
    const float level = m_DryTimer.IsTimeOut() || dry <= 0
                            ? m_TargetDirtLevel
                            : std::lerp(m_TargetDirtLevel, m_CurrentDirtLevel, m_DryTimer.GetDecTime() / dry);
    // SetDirtLevel overwrites the target with the level it is given. Without putting it back,
    // current and target would be equal and the fade would stop after one frame.
    const float target = m_TargetDirtLevel;
    SetDirtLevel(level, true);
    m_TargetDirtLevel = target;
}

void CycbmnPlayer::UpdateHud() {
    if (!IsUser()) return;
    const auto layout = m_Work->uiOrganizer().layout();
    if (!layout) return;
    layout->ringDashGauge()->SetValue(ringDashRate());
    layout->ringDashButton()->SetInteractable(CanRingDash());
    layout->ringDashButton()->SetMaxGuage(ringDashRate() >= 1);
}

void CycbmnPlayer::UpdateRunSound() {
    if (!IsUser() || !m_RunConcreteAisac || !m_RunSandAisac) return;
    const bool racing = m_StatusBit.Test(Bit::RaceStart);
    const State now = m_State.currentState();
    const auto& sound = m_Parameter->sound;
    float value = 0;
    // The run after the goal comes first, so its sound does not depend on RaceStart or on touching
    // the ground. A racing rider in the air keeps the value 0.
    if (now == State::EndRun) {
        value = std::lerp(sound.EndRunEndAisac, sound.EndRunBeginAisac, m_StateLocalTimer.GetDecTimeRate());
    } else if (racing && m_StatusBit.Test(Bit::IsGround)) {
        value = std::clamp(CycbmnMath::Rate(speed(), sound.RunSpeedMin, sound.RunSpeedMax), 0.0f, 1.0f);
    } else if (!racing) {
        return;
    }
    const bool asphalt = m_StatusBit.Test(Bit::OnAsfalt);
    if (!m_RunConcreteAisac->isSetup())
        m_RunConcreteAisac->Setup(SeAlias::Id::SE_CYCBMN_RUN_CONC, std::string(RUN_CONTROL));
    if (!m_RunSandAisac->isSetup()) m_RunSandAisac->Setup(SeAlias::Id::SE_CYCBMN_RUN_SAND, std::string(RUN_CONTROL));
    // One of the two sounds gets the value and the other gets zero, so a change of surface
    // switches between them without stopping either.
    m_RunConcreteAisac->ChangeValue(asphalt ? value : 0.0f);
    m_RunSandAisac->ChangeValue(asphalt ? 0.0f : value);
}

void CycbmnPlayer::StopRunSounds() {
    if (m_RunConcreteAisac) m_RunConcreteAisac->Cleanup();
    if (m_RunSandAisac) m_RunSandAisac->Cleanup();
}

void CycbmnPlayer::PlayOuchVoice() {
    if (!IsUser()) return;
    const auto& voices = CycbmnWork::OuchVoices;
    // The list must hold at least one voice, since at() throws on an index outside it.
    PlayVoice(voices.at(static_cast<size_t>(Random::Range(0, static_cast<int>(voices.size()) - 1))));
}

}  // namespace App::Sports::Cycbmn
