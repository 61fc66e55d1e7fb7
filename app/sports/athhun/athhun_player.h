#pragma once

#include "app/sports/athhun/athhun_player_control.h"
#include "app/sports/athhun/athhun_work.h"
#include "app/sports/common/track/track_player.h"

namespace App::Sports::Athhun {

struct AnimationStateName : Sports::AnimationStateName {
    static constexpr std::string_view DAMAGE = "tav_athhun_mis_02_00";
    static constexpr std::string_view JUMP_START = "tav_athhun_jmp_00_00_jux00";
    static constexpr std::string_view JUMP_LOOP = "tav_athhun_jmp_00_00_jux01_loop";
    static constexpr std::string_view JUMP_END = "tav_athhun_jmp_00_00_jux02";
    static constexpr std::string_view GOAL_POSE = "tav_ath10n_gol_00_00";
    static constexpr std::string_view GOAL_WALK = "tav_ath10n_gol_01_00";
    static constexpr std::string_view SPRING_JUMP_LOOP = "tav_gymtin_jmp_01_00_loop";
};

/// What a hurdler has beyond a runner's status.
enum class AthhunPlayerStatus {
    /// In a jump or an air dash; still rising; the finger has let go.
    Jump,
    JumpUp,
    JumpEndRequest,
    /// In a flight off either kind of spring; still rising; in an air dash that began in one.
    JumpSpring,
    JumpSpring2,
    JumpSpringUp,
    JumpSpringSpActionDash,
    DisableJumpInput,
    HurdleHit,
    /// It has just landed, so the run begins without a fade.
    MoveNoInterpolate,
    ShakeCamera,
    JumpNaviDisp,
    JumpSuccess,
    /// The landing will be the special dash; one has been made; it is low enough to ask for it; it asked early.
    LandSpActionDash,
    LandSpActionDashSuccess,
    CheckComLandSpActionDash,
    LandSpActionDashPreInput,
    TutorialJump,
};

/// A runner who also jumps. A clean jump ends in a dash, and a hit costs speed.
class AthhunPlayer : public TrackPlayer {
    REFLECT(AthhunPlayer, TrackPlayer,
            FIELDS(m_CurrentHurdleIndex, m_JumpSuccessComboCount, m_LandSpActionDashSuccessComboCount))

public:
    const Flags<AthhunPlayerStatus>& hurdleStatusBit() const { return m_HurdleStatus; }
    /// How many hurdles it has passed, and the next one: null after the last.
    int currentHurdleIndex() const { return m_CurrentHurdleIndex; }
    const AthhunHurdleParameter::HurdleInfo* nextHurdle() const;
    /// To a hurdle of its lane; very far once all are passed.
    float GetHurdleDistance(int hurdleIndex) const;
    float GetNextHurdleDistance() const { return GetHurdleDistance(m_CurrentHurdleIndex); }
    /// True once after the user has hit a hurdle.
    bool TakeShakeCamera();

private:
    using Bit = AthhunPlayerStatus;

    void OnRecieveMessage(MessageData& data) override;

    void SetUpEvent() override;
    float GetStartTrackTime(int slot) const override;
    float GetStopTrackTime() const override;
    bool HasSpStartSpark() const override { return false; }
    void SendStartTutorial() override;
    int GetLastSpurtTutorialId() const override;
    bool HasReached(float tenths) const override;
    bool CanBeginLastSpurt() const override { return altitude() <= 0 && !m_StatusBit.Test(Status::Goal); }
    void OnGoal() override;
    void UpdateEvent() override { UpdateJumpGauge(); }
    void ResetRace() override;
    void UpdateMove() override;
    void UpdateStartDash() override;
    void StateMoveUpdate() override { CheckJumpInput(); }
    void PlayRunAnimation(StateId state) override;
    void PlayLastSpurtAnimation() override { PlayRunAnimation(AnimationStateName::RUN_FAST_LOOP); }
    void StopNavi() override;
    void PlaySpeedMeterSe(int level) override;
    float GetSpeedMeterPitch(float rate) const override {
        return rate >= 1 ? 1 : TrackPlayer::GetSpeedMeterPitch(rate);
    }

    void UpdateTilt();
    void UpdateCurrentHurdleIndex();
    void OnHurdlePassed();
    void CheckJumpNavi();
    void UpdateJumpGauge();

    // In athhun_player_jump.cpp.
    void AddJumpStates();
    void CheckJumpInput();
    void StateJumpEnter();
    void StateJumpUpdate();
    void StateJumpExit();
    void EndRise();
    void StateJumpSpActionDashEnter();
    void StateJumpSpActionDashUpdate();
    void StateJumpSpActionDashExit();
    void StateJumpSpringEnter();
    void StateJumpSpring2Enter();
    void StateJumpSpringCommonEnter();
    void StateJumpSpringCommonUpdate();
    void StateJumpSpringCommonExit();
    void StateLandDashEnter();
    void StateLandDashUpdate();
    void StateLandDashExit();
    void StartLandSpActionDash();
    void AcceptLandSpActionDash();
    void OnHurdleHit(int orderIndex);
    void StateCrushEnter();
    void StateCrushUpdate();
    void StateCrushExit();

    void SetJumpHeights();
    void Rise(float deceleration, float slowest);
    /// These two are true once it is on the ground.
    bool Fall(float gravity);
    bool Lift(float distance);
    void UpdateStrayFall();
    void Land();
    void CheckAirDash(bool isFromSpring);
    bool IsJumpSuccessHurdle() const;
    bool IsJumpSuccessHurdleDash() const;

    const AthhunParameter::Player& player() const { return m_Parameter->player; }
    AthhunParameter::Spring spring() const { return player().GetSpring(m_HurdleStatus.Test(Bit::JumpSpring2)); }
    float altitude() const { return transform()->position().y; }
    bool IsUnlockJumpSpAction() const { return IsUnlockSpAction(SportsAlias::Id::Athhun); }
    /// `percent` of the speed that an ability gives.
    float GetVelocityShare(int ability, float percent) const {
        return GetDefaultVelocityBase(ability) * FromPercent(percent);
    }
    AthhunPlayerControl& jumpControl() const { return static_cast<AthhunPlayerControl&>(*m_Control); }

    Ref<AthhunWork> m_Hurdles;
    Ref<AthhunParameter> m_Parameter;
    /// The match's course, which outlives the runner.
    const AthhunHurdleParameter::HurdleObject* m_Course = nullptr;
    Ref<GameObject> m_GoalLineCommonR;
    Flags<AthhunPlayerStatus> m_HurdleStatus;
    /// Upwards.
    float m_JumpCurrentVelocity = 0;
    /// A release ends the rise from the first height on, and it always ends at the second.
    float m_JumpHeightMin = 0;
    float m_JumpHeightMax = 0;
    int m_CurrentHurdleIndex = 0;
    int m_JumpStartHurdleIndex = 0;
    /// The forward tilt of a spring flight, in degrees.
    float m_RotationX = 0;
    /// While it runs, a tap turns the landing dash into the special one.
    Timer m_CheckTimer2;
    /// Since the last hit.
    int m_JumpSuccessComboCount = 0;
    int m_LandSpActionDashSuccessComboCount = 0;
};

}  // namespace App::Sports::Athhun
