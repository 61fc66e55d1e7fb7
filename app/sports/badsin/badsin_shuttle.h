#pragma once

#include "app/data/alias/se_alias.h"
#include "app/data/timer.h"
#include "app/general/message_sender.h"
#include "app/sports/badsin/object/badsin_signs.h"
#include "app/sports/badsin/orbit/badsin_fomula.h"

namespace Engine {
class PhysicsMaterial;
class Renderer;
class Rigidbody;
}  // namespace Engine

namespace Fwk {
class EffectComponent;
class TrailComponent;
}  // namespace Fwk

namespace App::Sports {
class BadsinReceiveSign;
class BadsinTrailShaker;
}  // namespace App::Sports

namespace App::Sports::Badsin {

class BadsinPlayer;
class BadsinWork;

/// The shuttlecock. Each hit computes its whole flight in advance, 30 samples a second, and plays it back; a flight
/// through the net is refused unless the hitter says to ignore the net. On landing it tells the match and passes to
/// the physics, sliding on the floor. Around the flight it drives the rally's speed-up, the crowd, the hit sound,
/// the trail, the fall-point and timing signs and its shadow.
class BadsinShuttle : public Component, public MessageReciever {
    REFLECT(BadsinShuttle, Component, FIELDS(m_ElapsedTimeFromImpact, m_RallyCount, m_OrbitType, m_CalculateResult))

public:
    /// One shot, as its hitter asks for it.
    struct ImpactSettings {
        Ref<BadsinPlayer> who;
        Vec3 from{0};
        Vec3 to{0};
        /// Seconds before the rally's speed-up.
        float time = 1;
        BadsinOrbitType orbitType = BadsinOrbitType::Clear;
        float velocityScale = 1;
        float fallPointScale = 1;
        bool isFlick = false;
        bool isBest = false;
        bool isIgnoreNet = false;
    };

    enum class TimingEffectType { Disable, First, Best, Smash };

    static constexpr float ShadowHeight = 0.00005f;
    static constexpr int SimulationBufferSize = 300;

    /// False when the flight would pass through the net and the net is not ignored; nothing changes then.
    bool Impact(const ImpactSettings& settings);
    /// Readies the shuttle to be held for a serve, and starts a new rally.
    void TakeUp();
    /// Ends the playback and its effects where it stands.
    void Stop();
    void SetVisible(bool visible);
    bool isVisible() const;
    void SetShadow(Ref<Renderer> renderer);

    /// The flight from now on, 1/30 s a state, without the landing one; `rootTime` is the time since the impact.
    const BadsinComputer::Trace& Predict(float& rootTime, int& validationCount);
    /// Where the flight will be `time` seconds from now.
    Vec3 PredictPosition(float time) const;
    /// The state at a time since the impact.
    BadsinTraceData PullStatus(float timeFromImpact) const;
    float CalculateTimeDeltaFromImpact(float time) const { return time - m_ElapsedTimeFromImpact; }
    float elapsedTimeFromImpact() const { return m_ElapsedTimeFromImpact; }
    bool isLanded() const { return m_ElapsedTimeFromImpact >= m_CalculateResult.landingTime; }
    bool isBest() const { return m_Impact.isBest; }
    const BadsinOrbitComputeResult& calculateResult() const { return m_CalculateResult; }
    const ImpactSettings& impact() const { return m_Impact; }
    BadsinOrbitType orbitType() const { return m_OrbitType; }

    void RecieveMessage(MessageData& message) override;
    void ResetReceiveSign();

    Ref<Fwk::TrailComponent> trail;
    Ref<BadsinTrailShaker> trailShaker;
    std::shared_ptr<BadsinFallPointSign> effectFallPoint;
    std::shared_ptr<BadsinReceiveSign> effectReceiveTiming;
    Ref<Fwk::EffectComponent> effectHit, effectBestHit, effectLanded, effectAppendBest, effectAppendSp;

    /// The rally's speed-up: the share of its time that the n-th shot takes.
    float GetRallyTimeRate(int rallyCount) const;
    /// Whether the straight steps of a flight stay clear of the net.
    bool CanThroughOnOrbit(const BadsinComputer::Trace& trace, int count) const;
    /// The development drawing of the flight in the air.
    void DebugDrawOrbit() const;
    static SeAlias::Id SelectImpactSE(BadsinOrbitType orbitType);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    void CheckShotCrowd(int rallyCount, bool isSmash);
    void UpdatePose();
    void UpdateReceiveSign();
    /// Whether the main camera shows the shuttle.
    bool IsInView() const;
    void UpdateShadow();
    void MightPlayHit(bool isBest);
    void MightPlayTrail(BadsinOrbitType orbitType, bool isFlick, bool isBest);
    void MightStopTrail();
    void MightStopHit();
    void MightPlayLanded();
    void MightStopLanded();
    void ActivePhysics(BadsinOrbitType orbitType);
    void ClearComputeData();
    /// A flight that never comes down flies straight to its destination instead.
    void FlyStraight(Vec3 from, Vec3 to, float time);

    Ref<BadsinWork> m_Work;
    BadsinOrbitType m_OrbitType = BadsinOrbitType::Max;
    std::vector<Ref<Renderer>> m_Renderers;
    bool m_Visible = true;
    ImpactSettings m_Impact;
    ImpactSettings m_ImpactOriginal;
    bool m_IsPlayTrail = false;
    IBadsinOrbitFomula* m_CurrentFomula = nullptr;
    BadsinFomulaBundle m_FomulaBundle;
    float m_ElapsedTimeFromImpact = 0;
    BadsinComputer::Trace m_Orbits = BadsinComputer::CreateTraceArray();
    BadsinOrbitComputeResult m_CalculateResult;
    BadsinComputer::Trace m_ReceiveSimulationBuffer = BadsinComputer::Trace(SimulationBufferSize);
    Vec3 m_CurrentVelocity{0};
    std::shared_ptr<PhysicsMaterial> m_PhysicMaterial;
    Ref<Rigidbody> m_Rigid;
    bool m_IsJustOnLand = false;
    bool m_IsEnableDisappear = false;
    bool m_IsTriggeredDisappear = false;
    float m_StartDisappearProgressRate = 0.8f;
    float m_DisappearTime = 0.3f;
    Timer m_DisappearTimer;
    int m_RallyCount = 0;
    float m_RallySpeedUpTimeRate = 0;
    float m_BaseTimeRateMax = 1;
    float m_BaseTimeRate = 1;
    BadsinShuttleShadow m_Shadow;
    float m_TimingEffectBaseScale = 1;
    TimingEffectType m_LastPlayTimingEffect = TimingEffectType::First;
    /// Whether this flight's receive sign has asked for the return's lesson.
    bool m_ReceiveSignTaught = false;
};

}  // namespace App::Sports::Badsin
