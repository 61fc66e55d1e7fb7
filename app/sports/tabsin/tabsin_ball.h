#pragma once

#include "app/data/timer.h"
#include "app/general/message_sender.h"
#include "app/sports/common/sports_physics_setup.h"
#include "app/sports/tabsin/orbit/tabsin_orbit_fomula.h"
#include "framework/core/state_machine.h"

namespace Engine {
class Rigidbody;
class SphereCollider;
}  // namespace Engine
namespace Fwk {
class EffectComponent;
class TrailComponent;
}  // namespace Fwk

namespace App::Sports {
class BadsinReceiveSign;
class BadsinTrailShaker;
}  // namespace App::Sports

namespace App::Sports::Tabsin {

class TabsinWork;

/// The match's one ball. It flies each shot's plan along closed-form arcs, shows its bounces, trail and effects, and
/// gives itself to the physics only once it reaches the floor or strikes a player, which ends the rally.
class TabsinBall : public Component, public IReset, public MessageReciever {
    REFLECT(TabsinBall, Component, FIELDS(m_ModeNumber, m_ShooterIndex, m_OrbitNumber, m_ShotNumber, m_LandingRatio))

public:
    enum class MoveMode { Freeze, Simulate, Physics };

    static constexpr std::string_view BALL_PATH = "Prefabs/Objects/o_tabsin_ball";

    TabsinBall();
    ~TabsinBall() override;

    void Initialize(TabsinWork& work);
    /// Gives the physics back its gravity and bounce threshold.
    void OnRelease();
    void Reset() override;
    void RecieveMessage(MessageData& data) override;

    /// When the current plan reaches `pos`; 0 without a plan.
    float CalcPos2Time(Vec3 pos);
    /// The point of the plan's last arc nearest in height to `pos`; `pos` without a plan.
    Vec3 GetNearestPosByY(Vec3 pos);
    /// The timing grade and power of the toss at this instant.
    void CalcEvaluationByCurrent(int& power, EvaluationType& evaluationType);
    bool IsEvaluationTiming(EvaluationType evaluationType);
    float elapsedTimeFromImpact();
    bool onGround() const { return m_State.currentState() == MoveMode::Physics; }
    float radius() const;
    MoveMode mode() const { return m_State.currentState(); }

    TabsinOrbitType currentOrbitType = TabsinOrbitType::None;
    /// The shooter's own record, not a copy.
    const ShotMessage* currentShotMessage = nullptr;
    ITabsinOrbitFomula* currentOrbitFomula() const { return m_CurrentOrbitFomula; }
    Vec3 direction{0};
    Vec3 prevPos{0};

    Ref<Rigidbody> rigidBody;
    Ref<SphereCollider> sphereCollider;
    Ref<Fwk::EffectComponent> powerEffect, spinEffect, cutEffect, smashEffect, spSpinEffect, spCutEffect, spSmashEffect,
        tableHitEffect, hitEffect, bestHitEffect;
    Ref<Fwk::TrailComponent> trail;
    Ref<BadsinTrailShaker> trailShaker;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    void Impact(const ShotMessage& shot);
    void StartTrail(const ShotMessage& shot);
    void FireOrbitEffect(TabsinShotType shotType, bool isSp);
    void UpdateTossSign();
    void UpdateSmashSign();
    void TurnOrbitEffect();
    const TabsinOrbitParameter& orbitParameter() const;

    void StateFreezeEnter();
    void StateSimulateEnter();
    void StateSimulateUpdate();
    void StatePhysicsEnter();
    void StatePhysicsUpdate();

    Ref<TabsinWork> m_Work;
    TabsinOrbitFomulaBundle m_OrbitFomulaBundle;
    ITabsinOrbitFomula* m_CurrentOrbitFomula = nullptr;
    BadsinTraceData m_CurrentOrbit;
    std::shared_ptr<BadsinReceiveSign> m_ReceiveSign;
    Ref<Fwk::EffectComponent> m_CurrentOrbitEffect;
    std::vector<float> m_LandingTimesOnTable;
    size_t m_LandingTimeIndex = 0;
    bool m_ViewReceiveSign = false;
    /// Frames that the smash's ring has shown over the match, and how many it shows before its lesson opens.
    int m_SmashSignFrames = 0;
    static constexpr int SMASH_LESSON_FRAMES = 6;
    bool m_Updated = false;
    bool m_HitPlayer = false;
    /// The match's gravity and bounce threshold, given back on release.
    SportsPhysicsSetup m_Physics;
    Fwk::StateMachine<MoveMode> m_State;
    Timer m_EffectStopTimer;
    /// For the debug view and the tests: the mode, the current plan's shooter, kinds and landing ratio.
    int m_ModeNumber = 0;
    int m_ShooterIndex = -1;
    int m_OrbitNumber = 0;
    int m_ShotNumber = 0;
    float m_LandingRatio = 0;
};

}  // namespace App::Sports::Tabsin
