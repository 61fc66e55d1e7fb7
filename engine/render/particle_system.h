#pragma once

#include "engine/render/renderer.h"

namespace Engine {

/// Where particles start and which way they leave: out of a ball, out of the rim of a level circle, up a cone round
/// +y, or along +z out of a box.
enum class EmitterShape { Sphere, Circle, Cone, Box };
/// How a particle's mesh is turned: to the camera; to the camera with its +x along its way; lying on the emitter's
/// ground; as the emitter is; or spinning round an axis of its own.
enum class ParticleFacing { Camera, Velocity, Ground, Emitter, Tumble };

struct ParticleBurst {
    REFLECT_RECORD(FIELDS(time, count))

    float time = 0.0f;
    int count = 1;
};

/// Emits, moves and draws copies of a small mesh (a unit square when it has none), all in one draw. A Vec2 field
/// is the range that each particle draws its value from. Lengths follow the object's scale.
class ParticleSystem : public Renderer {
    REFLECT(ParticleSystem, Renderer,
            FIELDS(m_Duration, m_Loop, m_PlayOnEnable, m_StartDelay, m_Rate, m_Bursts, m_MaxParticles, m_Shape,
                   m_Radius, m_ConeAngle, m_BoxSize, m_Lifetime, m_Speed, m_Size, m_Rotation, m_Spin, m_StartColor,
                   m_Palette, m_Gravity, m_Drag, m_Orbit, m_SizeOverLifetime, m_ColorOverLifetime, m_WorldSpace,
                   m_SimulationSpeed, m_UnscaledTime, m_Mesh, m_Facing))

public:
    /// Particles are blended, and a shadow map takes only solids.
    ParticleSystem() { SetCastShadows(false); }

    /// Resumes a paused system and starts a stopped one from time 0. This and the next four also act on the systems
    /// below this one, unless told not to.
    void Play(bool withChildren = true);
    /// Ends emission; live particles play out.
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    /// Removes the live particles.
    void Clear(bool withChildren = true);
    /// Advances by hand, from time 0 with `restart`, and leaves the system paused.
    void Simulate(float seconds, bool withChildren = true, bool restart = false);
    void Emit(int count);

    /// Emitting, or playing out its last particles.
    bool isPlaying() const { return m_State == State::Playing; }
    bool isPaused() const { return m_State == State::Paused; }
    bool isStopped() const { return m_State == State::Stopped; }
    bool isEmitting() const { return isPlaying() && m_IsEmitting; }
    int particleCount() const { return int(m_Particles.size()); }

    /// Seconds into the current round of `duration`.
    float time() const { return m_Time; }
    void SetTime(float seconds) { m_Time = seconds; }
    float duration() const { return m_Duration; }
    /// The longest that a particle lives.
    float startLifetime() const { return m_Lifetime.y; }
    bool loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    void SetSimulationSpeed(float speed) { m_SimulationSpeed = speed; }
    /// Particles a second.
    void SetRate(float rate) { m_Rate = rate; }
    /// Tints the particles emitted from now on.
    Color startColor() const { return m_StartColor; }
    void SetStartColor(Color color) { m_StartColor = color; }
    const Gradient& colorOverLifetime() const { return m_ColorOverLifetime; }
    void SetColorOverLifetime(Gradient gradient) { m_ColorOverLifetime = std::move(gradient); }

    /// Advances a playing system by one tick; the tick calls it.
    void Step();
    /// Round the live particles, so that a camera that sees none of them draws nothing; none while there are none.
    std::optional<Bounds> GetBounds() override;
    void Submit(DrawList& list) override;

private:
    enum class State { Stopped, Playing, Paused };

    struct Particle {
        Vec3 position{0};
        Vec3 velocity{0};
        Vec3 axis{0, 0, 1};
        Color color;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
        float angle = 0.0f;
        float spin = 0.0f;
    };

    void OnEnable() override;
    void OnDisable() override;
    /// Keeps the list of playing systems that the tick steps.
    void SetState(State state);

    std::vector<Ref<ParticleSystem>> Family(bool withChildren);
    void Rewind();
    void Advance(float seconds);
    void MoveParticles(float seconds);
    void RunEmitter(float seconds);
    /// A place and a direction in the emitter's space.
    Ray PickStart() const;
    Quat Orient(const Particle& particle, Vec3 worldVelocity, Quat view, Quat emitter) const;
    /// How large the particle is drawn now, for an emitter of this world scale.
    float SizeOf(const Particle& particle, float scale) const;

    // What a step of a playing system reads comes first, together, so that the tick touches few cache lines of it.
    State m_State = State::Stopped;
    bool m_IsEmitting = false;
    bool m_Loop = false;
    bool m_UnscaledTime = false;
    /// Whether particles stay behind when the emitter moves.
    bool m_WorldSpace = false;
    float m_SimulationSpeed = 1.0f;
    float m_Time = 0.0f;
    float m_DelayLeft = 0.0f;
    /// The fraction of a particle that the rate has earned so far.
    float m_Owed = 0.0f;
    float m_Duration = 1.0f;
    float m_Rate = 0.0f;
    float m_Drag = 0.0f;
    /// Degrees a second round the emitter's y axis.
    float m_Orbit = 0.0f;
    std::vector<Particle> m_Particles;
    Vec3 m_Gravity{0};
    int m_MaxParticles = 256;
    std::vector<ParticleBurst> m_Bursts;
    /// Orders the enabled systems by when they were enabled; 0 while disabled.
    uint64_t m_EnableOrder = 0;

    bool m_PlayOnEnable = true;
    float m_StartDelay = 0.0f;

    EmitterShape m_Shape = EmitterShape::Sphere;
    float m_Radius = 0.0f;
    /// Degrees from a cone's axis to its side; for a circle, how far above level particles may leave.
    float m_ConeAngle = 25.0f;
    Vec3 m_BoxSize{1};

    Vec2 m_Lifetime{1};
    Vec2 m_Speed{0};
    Vec2 m_Size{1};
    /// Degrees, and degrees a second.
    Vec2 m_Rotation{0};
    Vec2 m_Spin{0};
    Color m_StartColor;
    /// Each particle takes one of these, times the start colour.
    std::vector<Color> m_Palette;

    Curve m_SizeOverLifetime;
    Gradient m_ColorOverLifetime;

    std::shared_ptr<Mesh> m_Mesh;
    ParticleFacing m_Facing = ParticleFacing::Camera;
};

}  // namespace Engine
