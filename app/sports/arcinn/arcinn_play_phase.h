/*
 * Declares the phase that runs an archery match, with a state machine whose Enter, Update and Exit
 * handlers are private methods. The handlers share timers and a pair of flags set by UI callbacks,
 * and these decide when a state may move on. Objects made at the start are held through handles,
 * which OnPhaseEnd gives back.
 */
#pragma once

#include "app/data/timer.h"
#include "app/sports/arcinn/arcinn_records.h"
#include "app/sports/arcinn/arcinn_work.h"
#include "app/sports/common/effect/effect_cache_creater.h"
#include "app/sports/common/phase/event_play_phase.h"
#include "framework/core/state_machine.h"
#include "framework/sound/audio_handle.h"

namespace Fwk {
class EffectComponent;
}

namespace App::Sports::Arcinn {

/// A match of archery: a fixed number of ends, one arrow each, against the stage's recorded scores.
class ArcinnPlayPhase : public EventPlayPhase<ArcinnWork> {
    REFLECT(ArcinnPlayPhase, PlayPhaseBase, FIELDS(m_PointRecord, m_EndMax, m_StateName))

public:
    // A scoring arrow runs from InputWaitShoot through Shooting, HitShake, Hit, DispPoint,
    // InputWaitHit and HitNext to EndFinish. HitFoul skips DispPoint, and the three Foul states go
    // straight to EndFinish. From there the match returns to EndCount or goes on to Finish.
    enum class State {
        PreStart,
        PreStartCamera,
        EndCount,
        Wait,
        Start,
        InputWaitShoot,
        Shooting,
        HitShake,
        Hit,
        HitFoul,
        DispPoint,
        InputWaitHit,
        HitNext,
        Foul,
        FoulCameraStop,
        FoulBalloon,
        EndFinish,
        Finish
    };
    static constexpr const char* TargetResourceAddress = "Prefabs/Objects/ArcinnTargetRoot";

    ArcinnPlayPhase();
    ~ArcinnPlayPhase() override;

    State state() const { return m_State.currentState(); }
    int pointRecord() const { return m_PointRecord; }

private:
    Task OnPhaseStart() override;
    void OnPhaseUpdate() override;
    void OnPhaseEnd() override;
    void OnRecieveMessage(MessageData& data) override;
    void OnSetupResult() override;

    Task CreateArrowRoot();
    Task CreateTargetRoot();
    Task CreateWindEffects();
    void SetupEnd();
    void ShowWind();
    void TallyEnd();
    void SetCrowd(float target, float seconds);
    void ShowScorePanel();
    /// What the aim's card speaks of: the circle where the arrow lands and the dotted line of its flight.
    LessonSubjects AimSubjects() const;
    // Runs on each update of InputWaitShoot, so it must itself keep the aim's card from being sent
    // again.
    void SendAimLessons();

    void StatePreStartEnter();
    void StatePreStartUpdate();
    void StatePreStartCameraEnter();
    void StatePreStartCameraUpdate();
    void StateEndCountEnter();
    void StateEndCountUpdate();
    void StateWaitEnter();
    void StateStartEnter();
    void StateInputWaitShootEnter();
    void StateInputWaitShootUpdate();
    void StateInputWaitShootExit();
    void StateShootingEnter();
    void StateShootingUpdate();
    void StateHitShakeEnter();
    void StateHitShakeUpdate();
    void StateHitEnter();
    void StateHitUpdate();
    void StateHitFoulEnter();
    void StateHitFoulUpdate();
    void StateDispPointUpdate();
    void StateInputWaitHitExit();
    void StateHitNextEnter();
    void StateFoulEnter();
    void StateFoulUpdate();
    void StateFoulCameraStopEnter();
    void StateFoulCameraStopUpdate();
    void StateFoulBalloonEnter();
    void StateFoulBalloonUpdate();
    void StateEndFinishEnter();
    void StateFinishEnter();

    Fwk::StateMachine<State> m_State;
    // Shared by many states, and restarted on entry by those that wait on it.
    Timer m_CheckTimer;
    // Separate from m_CheckTimer because StateFoulUpdate tests both, one for the wait before the
    // camera moves and one for the move.
    Timer m_CameraTimer;
    /// Runs out a while into a full draw.
    Timer m_DrawnTimer;
    // Cleared on entry to InputWaitShoot.
    bool m_AimLessonSent = false;
    EffectCacheCreater m_EffectCacheCreater;
    bool m_IsFinishLayoutUIAnimation = false;
    // Each foul state clears this before its announcement and leaves once the callback has set it.
    bool m_IsFinishUIAnimation = false;
    ArcinnRecordManager m_RecordManager;
    // Total over the finished ends. It does not fall, since TallyEnd adds positive scores only.
    int m_PointRecord = 0;
    // Small, medium and large wind. An entry stays null if its object has no EffectComponent.
    std::array<Ref<Fwk::EffectComponent>, 3> m_WindEffect;
    std::array<Fwk::GameObjectHandlePtr, 3> m_WindEffectHandle;
    Fwk::CRI::AudioHandlePtr m_WindSe;
    Fwk::CRI::AudioHandlePtr m_FinishSe;
    // Replaced at the start by the stage's count, or by 0 without a stage parameter.
    int m_EndMax = 5;
    // Null until OnPhaseStart sets it, which is why OnPhaseEnd checks it.
    Ref<ArcinnWork> m_Work;
    Ref<ArcinnParameter> m_Parameter;
    // Holds a real value only while m_IsContactOffsetSet is true.
    float m_PhysicsContactOffset = 0;
    bool m_IsContactOffsetSet = false;
    Fwk::GameObjectHandlePtr m_ArrowRootHandle;
    Fwk::GameObjectHandlePtr m_TargetRootHandle;
    // m_RecordManager is initialized with a reference to this object, so it must not be replaced
    // during a match.
    std::unique_ptr<ArcinnGhostManager> m_GhostManager;
    std::string m_StateName;
};

}  // namespace App::Sports::Arcinn
