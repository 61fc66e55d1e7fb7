#pragma once

#include "app/sports/common/path/path_controller.h"
#include "app/sports/common/player/player_base.h"
#include "app/sports/common/track/track_player_control.h"
#include "app/sports/common/track/track_player_effects.h"
#include "app/sports/common/track/track_player_neck.h"
#include "app/sports/common/track/track_work.h"
#include "framework/animation/animator_simple.h"

namespace App::Sports {

class GhostViewController;

/// The animator states of a runner.
struct AnimationStateName {
    static constexpr std::string_view WAIT_LOOP = "tav_allcmn_khn_00_00_loop";
    static constexpr std::string_view WARMUP_LOOP = "tav_ath10n_khn_01_00_loop";
    static constexpr std::string_view GETSET = "tav_ath10n_set_02_00";
    static constexpr std::string_view GETSET_LOOP = "tav_ath10n_set_03_00_loop";
    static constexpr std::string_view READY_LOOP = "tav_ath10n_set_04_00_loop";
    static constexpr std::string_view SPECIAL_LOOP = "tav_ath10n_sps_00_01_loop";
    static constexpr std::string_view FLYING_LOOP = "tav_ath10n_str_02_01_loop";
    static constexpr std::string_view RUN_NORMAL_LOOP = "tav_allcmn_run_00_00_loop";
    static constexpr std::string_view RUN_FAST_LOOP = "tav_allcmn_run_01_00_loop";
};

/// A runner, from the blocks to the line. Its states set a target speed, and each tick it closes on that and moves
/// along its lane. A ghost only replays the user's lane.
class TrackPlayer : public PlayerBase {
    REFLECT(TrackPlayer, PlayerBase, FIELDS(m_CurrentState, m_StatusBit, m_CurrentVelocity, m_RunDistance))

public:
    // clang-format off
    enum class State {
        Warmup, Ready, StartInput, StartDash, StartSpActionDash, StartMiss, Move, LastSpurt, GoalWalk,
        // Only a hurdler has these.
        Jump, JumpSpActionDash, JumpSpring, JumpSpring2, JumpSpringCommon, LandDash, Crush
    };
    enum class Status {
        None, ReadyRequest, StartCharge, StartMiss, SuperStartDashSuccess, RaceStart, DashCamera, Goal, GoalStop,
        ObjectChangeCheck, LastSpurtBlur, TutorialLastSpurt
    };
    // clang-format on

    Ref<TrackWork> work() const { return m_Work; }
    State state() const { return m_CurrentState; }
    const Flags<Status>& playerStatusBit() const { return m_StatusBit; }
    TrackPlayerControl& control() const { return *m_Control; }
    float currentVelocity() const { return m_CurrentVelocity; }
    float runDistance() const { return m_RunDistance; }

    /// The reading of the dial, from 0 to 1.
    float GetSpeedRate() const;
    /// The race seconds that it is taken to need for the rest of the way.
    float GetNoGoalTimer() const;
    float GetRaceDistance() const { return m_Work->raceDistance(); }
    bool IsEffectSetupEnd() const { return m_Effects.IsEffectSetupEnd(); }
    bool IsSpActionModel() const { return characterId() == CharacterAlias::Id::Tavrin; }
    bool IsUnlockStartSpAction() const;

protected:
    static constexpr float FADE = 0.25f;

    Task OnInitialize() final;
    void OnRelease() override;
    void OnRecieveMessage(MessageData& data) override;

    /// Called once the work is known; an event makes its control, and adds its own states.
    virtual void SetUpEvent() = 0;
    /// Path times: where the runner in that slot starts, and where a run ends.
    virtual float GetStartTrackTime(int slot) const = 0;
    virtual float GetStopTrackTime() const = 0;
    virtual bool IsCheckGoalObject() const { return true; }
    virtual bool HasSpStartSpark() const { return true; }
    virtual void SendStartTutorial() = 0;
    virtual int GetLastSpurtTutorialId() const = 0;
    /// Whether it has come as far as the last spurt or its lesson, which the tuning puts at `tenths`.
    virtual bool HasReached(float tenths) const = 0;
    virtual bool CanBeginLastSpurt() const { return true; }
    /// Sees each step along the lane before it is taken.
    virtual void OnStep(const PathDataParam& /*step*/) {}
    /// Its own part of crossing the line.
    virtual void OnGoal() = 0;
    /// The last steps of a tick.
    virtual void UpdateEvent() {}
    /// Before another lap of the debug race loop.
    virtual void ResetRace();

    virtual void UpdateMove();
    virtual void UpdateStartDash();
    virtual void StateMoveUpdate() {}
    /// Start the two running motions.
    virtual void PlayRunAnimation(StateId state) { m_Animator.LinkState(state, FADE); }
    virtual void PlayLastSpurtAnimation() = 0;
    virtual void StopNavi();
    /// Starts the sound of a segment of the dial, and gives the one whose pitch follows the needle.
    virtual void PlaySpeedMeterSe(int level) { m_SpeedMeterSeHandle.at(level) = PlaySE(SpeedMeterSe(level)); }
    virtual float GetSpeedMeterPitch(float rate) const;

    TrackParameter::Sections tuning() const { return m_Work->tuning(); }
    const TrackParameter::Character& character() const { return *m_Character; }
    bool IsInput(TrackInput input) const { return m_Control->inputStatusBit().Test(input); }
    float GetDefaultVelocityBase(int ability) const;
    float currentTrackTime() const { return m_CurrentTrackTime; }
    SeAlias::Id SpeedMeterSe(int level) const { return m_Work->event().sounds.speedMeterSeTable.at(level); }
    /// Only the user's runner speaks to the phase.
    void TellPhase(MessageData&& data) const;
    void TellPhase(int messageId) const { TellPhase(MessageData(messageId)); }
    void SendTutorialEvent(int eventId) const;
    /// The user's place as the crowd takes it.
    enum class Outcome { Win, Placed, Loss };
    Outcome GetOutcome() const;

    Fwk::StateMachine<State> m_State;
    std::unique_ptr<TrackPlayerControl> m_Control;
    Flags<Status> m_StatusBit;
    Fwk::AnimatorSimple m_Animator;
    TrackPlayerEffects m_Effects{*this};
    float m_TargetVelocity = 0;
    float m_CurrentVelocity = 0;
    /// The speed that it loses in a second while above its target.
    float m_Resistance = 0;
    /// How long the present dash or stand lasts.
    Timer m_CheckTimer;
    std::array<AudioHandlePtr, TrackEvent::SPEED_METER_LEVELS> m_SpeedMeterSeHandle;

private:
    void OnPlayerUpdate() final;

    void SetUpGhost();
    void SetUpShade();
    void InShadowEnter();
    void InShadowExit();
    void UpdateNormal();
    void UpdateGhost();
    void PlaceOnLane(int slot, float trackTime);
    float GetAcceleration() const;
    void CheckChangeLastSpurt();
    void CheckChangeTutorialLastSpurt();
    void UpdateRankValue();
    void CheckObject();
    void CheckGoal();
    void UpdateMoveAnimation();
    void UpdateSuperStartDash();
    void UpdateSpeedMeterSeControl();
    void UpdateRaceCrowd();
    bool IsLeading() const { return m_Work->raceOrganizer().GetRank(playerIndex()) == 0; }
    bool IsRacing() const { return m_StatusBit.Test(Status::RaceStart) && !m_StatusBit.Test(Status::Goal); }

    // In track_player_states.cpp.
    void AddStates();
    void StateWarmupEnter();
    void StateWarmupUpdate();
    void StateWarmupExit() { m_StatusBit.Reset(Status::ReadyRequest); }
    void StateReadyEnter();
    void StateStartInputEnter() { m_StatusBit.Reset(Status::StartCharge); }
    void StateStartInputUpdate();
    void StateStartInputExit();
    void BeginCharge();
    void JudgeCharge();
    void LeaveBlocks();
    float GetStartRate() const;
    void StateStartDashEnter();
    void StateStartDashUpdate() { UpdateStartDash(); }
    void StateStartDashExit() { m_StatusBit.Reset(Status::DashCamera); }
    void StateStartSpActionDashEnter();
    void StateStartSpActionDashUpdate() { UpdateStartDash(); }
    void StateStartSpActionDashExit();
    void StateStartMissEnter();
    void StateStartMissUpdate() { TrackPlayer::UpdateStartDash(); }
    void StateMoveEnter();
    void StateLastSpurtEnter();
    void StateLastSpurtUpdate();
    void StateLastSpurtExit() { m_StatusBit.Reset(Status::DashCamera); }
    void StateGoalWalkEnter();
    void StateGoalWalkUpdate();

    Ref<TrackWork> m_Work;
    /// A record of the tuning, which outlives the runner.
    const TrackParameter::Character* m_Character = nullptr;
    State m_CurrentState = State::Warmup;
    TrackPlayerNeck m_Neck{*this};
    float m_RunDistance = 0;
    /// The place on the lane's path; its whole part counts laps.
    float m_CurrentTrackTime = 0;
    Vec3 m_PositionOld{0};
    Timer m_StartChargeTimer;
    Timer m_SuperStartDashTimer;
    int m_SpeedMeterRankOld = -1;
    AudioHandlePtr m_ChargeSeHandle;
    Ref<GhostViewController> m_GhostViewController;
};

}  // namespace App::Sports
