#pragma once

#include "app/data/timer.h"
#include "app/general/message_sender.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sports/athjan/athjan_flight.h"
#include "framework/core/game_object_organizer.h"

namespace Engine {
class ClipPlayer;
}

namespace Fwk {
class EffectComponent;
class TrailComponent;
}  // namespace Fwk

namespace App::Sports::Athjan {

class AthjanPlayer;
class AthjanPlayerControl;
struct AthjanHit;

/// The javelin: held in the hand until the release, then flown on its own as closed-form arcs that the swipes
/// bend, the rings speed up and launch anew, the flying robot bounces once and the wind drifts, until its tip meets
/// the ground and it sticks. Its flight state is the pose of the handle "Javelin_Handle"; the model lies turned
/// -90 degrees about the vertical inside it, so that the model's +x, from "tail" to "head", points along the flight.
class AthjanJavelin : public Component {
    REFLECT(AthjanJavelin, Component,
            FIELDS(Speed, AddSpeed, SubSpeed, AddGravity, Angle, ElapsedTime, FirstPoint, Blur, IsThrow, IsLanded,
                   RingCount))

public:
    using SimulateParameter = AthjanFlight::SimulateParameter;

    /// Finds the head and tail, makes the handle and the flight's effects; ends when all exist.
    Task Initialize();
    /// The trail to play behind the tail; the thrower makes it.
    void SetTrail(Ref<Fwk::TrailComponent> trail);
    /// Back into `hand`, with every flight effect stopped.
    void Take(Ref<Transform> hand);
    void Throw(Ref<AthjanPlayer> owner, const SimulateParameter& record);
    /// One tick of the flight, steered by the control's swipe.
    void ManualUpdate(AthjanPlayerControl& control);
    void OnReceiveMessage(MessageData& message);

    Vec3 Simulate(const SimulateParameter& record, bool includeWind) const;
    Vec3 SimulateHighestPoint(const SimulateParameter& record, bool includeWind) const;
    static float SimulateHighestArriveTime(const SimulateParameter& record) {
        return AthjanFlight::SimulateHighestArriveTime(record);
    }
    static float SimulateLandingTime(const SimulateParameter& record) {
        return AthjanFlight::SimulateLandingTime(record);
    }
    static Vec3 CalculateVelocity(const SimulateParameter& record) { return AthjanFlight::CalculateVelocity(record); }

    /// The point the throw is measured to: `CaveInLength` behind the head along the shaft.
    Vec3 CalculateMeasurePoint() const;
    Vec3 HeadPoint() const;
    Vec3 HeadForward() const;
    Ref<GameObject> handle() const { return m_InternalHandle; }
    void DebugUpdateEffectParameter();

    /// In units a second.
    float Speed = 1.0f;
    float AddSpeed = 0;
    float SubSpeed = 0;
    float AddGravity = 0;
    /// The elevation of the present arc, in degrees.
    float Angle = 45;
    float ElapsedTime = 0;
    Vec3 FirstPoint{0};
    Vec3 Blur{0};
    bool IsThrow = false;
    bool IsLanded = false;
    int RingCount = 0;

private:
    void OnDestroy() override;
    void MoveUpdate(AthjanPlayerControl& control, float seconds);
    void Land();
    void OnHitObject(const AthjanHit& hit);
    void OnDash(float addSpeed, Ref<Transform> ring);
    void Bounce(const AthjanHit& hit);
    void Reflect(Quat orientation);
    void PlayTrail(float speed);
    void StopTrail();
    float SwipeInput(float input) const;
    void PlayEffect(const Ref<Fwk::EffectComponent>& effect, float scale);
    static void StopEffect(const Ref<Fwk::EffectComponent>& effect, bool immediate);

    Ref<AthjanPlayer> m_Owner;
    Ref<GameObject> m_InternalHandle;
    Ref<Transform> m_Head, m_Tail;
    Ref<ClipPlayer> m_Anime;
    Vec3 m_XZForward{0, 0, 1};
    Vec3 m_LastGravityForce{0};
    Vec2 m_InputVelocity{0};
    float m_LastElapsedTime = 0;
    Ref<Fwk::TrailComponent> m_Trail;
    Timer m_TailEffectTimer;
    Ref<Fwk::EffectComponent> m_EffectAppendTailHigh, m_EffectAppendTailMiddle, m_EffectWindHigh, m_EffectWindMiddle,
        m_EffectDash, m_EffectStick;
    std::vector<Fwk::GameObjectHandlePtr> m_EffectHandles;
    Fwk::GameObjectHandlePtr m_HandleHandle;
    Fwk::CRI::AudioHandlePtr m_FlySeHandle;
};

}  // namespace App::Sports::Athjan
