/*
 * Simulates particles on the CPU and draws each system as one batch. The tick walks the list of
 * playing systems; a step first moves the living particles and drops the expired, then lets the
 * emitter add new ones. State changes go through SetState, which together with OnEnable keeps that
 * list in line with the states. Particles are held in world space or in the object's own space,
 * and drawing and bounds apply the object's matrix in the second case.
 */
#include "engine/render/particle_system.h"

namespace Engine {
namespace {

/// Simulating by hand moves in steps no longer than this.
constexpr float MAX_STEP = 1.0f / 60;

/// The playing systems among the enabled ones, in the order in which they were enabled, by that order: the tick
/// steps only these, and so never reaches into an idle system.
std::vector<std::pair<uint64_t, ParticleSystem*>> s_Playing;
// Orders start at 1, because 0 marks a system that is not enabled.
uint64_t s_LastEnableOrder = 0;

void StepParticles() {
    // A system that stops in its step leaves the list; nothing else changes it meanwhile.
    for (size_t i = 0; i < s_Playing.size();) {
        ParticleSystem* const system = s_Playing[i].second;
        system->Step();
        // When a system has left the list, the next one has slid into its place, so the index
        // stays. If A stops in A, B, C, then B is now at 0 and is stepped next.
        if (i < s_Playing.size() && s_Playing[i].second == system) ++i;
    }
}

const TickHook PARTICLE_HOOK(TickStep::Particles, StepParticles);

float Pick(float low, float high) {
    return Random::looks().Range(low, high);
}

float Pick(Vec2 range) {
    return Pick(range.x, range.y);
}

/// Evenly among the directions whose y lies in a range.
Vec3 PickDirection(float lowY = -1, float highY = 1) {
    // Bands of equal height on a sphere have equal area, so an even y gives even directions. A
    // range of 0 to 0 gives level ones.
    const float y = Pick(lowY, highY);
    const float angle = Pick(0, 2 * PI);
    const float level = std::sqrt(std::max(1 - y * y, 0.0f));
    return {level * std::sin(angle), y, level * std::cos(angle)};
}

const Mesh& UnitSquare() {
    static const auto s_Square =
        Mesh::Quad({Vec3(-0.5f, -0.5f, 0), Vec3(-0.5f, 0.5f, 0), Vec3(0.5f, 0.5f, 0), Vec3(0.5f, -0.5f, 0)});
    return *s_Square;
}

}  // namespace

REGISTER(ParticleSystem);

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // The newest order is the highest, so adding at the end keeps the list sorted. It must be set
    // before Play, since SetState leaves the list alone while the order is 0.
    m_EnableOrder = ++s_LastEnableOrder;
    if (isPlaying()) s_Playing.emplace_back(m_EnableOrder, this);
    if (m_PlayOnEnable) Play(false);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    m_Particles.clear();
    // This must come before the order is cleared, or the list would keep a pointer to a disabled
    // system.
    SetState(State::Stopped);
    m_EnableOrder = 0;
    m_IsEmitting = false;
}

void ParticleSystem::SetState(State state) {
    const bool wasPlaying = isPlaying();
    m_State = state;
    // The list changes just when an enabled system starts or ceases to play. Going from paused to
    // stopped does not touch it.
    if (m_EnableOrder == 0 || wasPlaying == isPlaying()) return;
    const auto place =
        std::ranges::lower_bound(s_Playing, m_EnableOrder, {}, &std::pair<uint64_t, ParticleSystem*>::first);
    if (isPlaying()) {
        s_Playing.emplace(place, m_EnableOrder, this);
    } else if (place != s_Playing.end() && place->second == this) {
        s_Playing.erase(place);
    }
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Family(bool withChildren) {
    if (withChildren) return gameObject()->GetComponentsInChildren<ParticleSystem>();
    return {this};
}

// Starts the emitter's round afresh, delay included, and leaves living particles alone.
void ParticleSystem::Rewind() {
    m_IsEmitting = true;
    m_Time = 0;
    m_Owed = 0;
    m_DelayLeft = m_StartDelay;
}

void ParticleSystem::Play(bool withChildren) {
    for (const auto& system : Family(withChildren)) {
        if (!system->activeAndEnabled()) continue;
        // A paused system goes on from where it was, and one still emitting is not restarted. One
        // that has ceased to emit begins a new round while its old particles live on.
        if (!system->isPaused() && !system->m_IsEmitting) system->Rewind();
        system->SetState(State::Playing);
    }
}

void ParticleSystem::Stop(bool withChildren) {
    for (const auto& system : Family(withChildren)) {
        system->m_IsEmitting = false;
        // Particles that are left must still age, so the system plays on, even if it was paused,
        // until Step finds it empty.
        system->SetState(system->m_Particles.empty() ? State::Stopped : State::Playing);
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (const auto& system : Family(withChildren)) {
        if (system->isPlaying()) system->SetState(State::Paused);
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (const auto& system : Family(withChildren)) {
        system->m_Particles.clear();
        // A system that is still emitting keeps its state and will fill up again.
        if (!system->m_IsEmitting) system->SetState(State::Stopped);
    }
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    for (const auto& system : Family(withChildren)) {
        if (restart) system->m_Particles.clear();
        if (restart || system->isStopped()) system->Rewind();
        // Simulating 0.04 seconds takes two steps of 1/60 and one of about 0.007. The system ends
        // up paused, so the tick leaves it there until Play.
        for (float left = seconds; left > 0; left -= MAX_STEP) system->Advance(std::min(left, MAX_STEP));
        system->SetState(State::Paused);
    }
}

void ParticleSystem::Step() {
    if (!isPlaying()) return;
    const float seconds = (m_UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * m_SimulationSpeed;
    if (seconds > 0) Advance(seconds);
    if (!m_IsEmitting && m_Particles.empty()) SetState(State::Stopped);
}

void ParticleSystem::Advance(float seconds) {
    // Moving comes first, so that new particles are still at age 0 and at their starting place
    // when first drawn.
    MoveParticles(seconds);
    if (m_IsEmitting) RunEmitter(seconds);
}

void ParticleSystem::MoveParticles(float seconds) {
    if (m_Particles.empty()) return;
    const Transform* const space = m_WorldSpace ? transform().get() : nullptr;
    // World-space particles do not pass through the object's matrix when drawn, so the object's
    // scale is applied to gravity here.
    const Vec3 pull = m_Gravity * (seconds * (space ? space->worldScale().y : 1.0f));
    // With drag of zero or more this stays above 0 and at most 1, however long the step. Drag 2
    // over half a second halves the speed, where 1 - drag * seconds would already be 0.
    const float slowing = 1 / (1 + m_Drag * seconds);
    for (Particle& particle : m_Particles) {
        particle.age += seconds;
        particle.angle += particle.spin * seconds;
        particle.velocity = (particle.velocity + pull) * slowing;
        particle.position += particle.velocity * seconds;
    }
    // Few systems orbit, and working out the turn costs more than moving their particles.
    if (m_Orbit != 0) {
        const Vec3 hub = space ? space->position() : VEC3_ZERO;
        const Quat orbit = AngleAxis(m_Orbit * seconds, space ? space->rotation() * VEC3_UP : VEC3_UP);
        for (Particle& particle : m_Particles) {
            particle.position = hub + orbit * (particle.position - hub);
            // The velocity turns too; otherwise particles would keep their old heading and drift
            // off the orbit.
            particle.velocity = orbit * particle.velocity;
        }
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmitter(float seconds) {
    const float waited = std::min(seconds, m_DelayLeft);
    m_DelayLeft -= waited;
    seconds -= waited;
    // A floor on the duration lets each round use up some time, so that a looping system of zero
    // length cannot hang the loop below.
    const float duration = std::max(m_Duration, MAX_STEP);
    while (seconds > 0 && m_IsEmitting) {
        const float span = Clamp(duration - m_Time, 0.0f, seconds);
        // A step may cross the end of a round. With a duration of 1, a time of 0.9 and a step of
        // 0.25, a looping system spends 0.1 on this round and 0.15 on the next; one that does not
        // loop ceases to emit.
        const bool endsRound = m_Time + seconds >= duration;
        for (const ParticleBurst& burst : m_Bursts) {
            // The start of the span counts and its end does not, so a burst on the border between
            // two steps fires once.
            if (burst.time >= m_Time && burst.time < m_Time + span) Emit(burst.count);
        }
        m_Owed += m_Rate * span;
        Emit(int(m_Owed));
        // The fraction is carried over: 30 a second at steps of 1/60 owes half a particle a step,
        // and so emits one every second step. The whole part goes even if Emit had no room, so no
        // backlog builds up.
        m_Owed -= std::floor(m_Owed);
        seconds -= span;
        m_Time = endsRound && m_Loop ? 0 : m_Time + span;
        m_IsEmitting = m_Loop || !endsRound;
    }
}

Ray ParticleSystem::PickStart() const {
    switch (m_Shape) {
        case EmitterShape::Circle: {
            // The angle is the steepest climb above the level: 30 degrees allows y up to 0.5.
            // Particles start on the rim, on the side they fly towards.
            const Vec3 direction = PickDirection(0, std::sin(m_ConeAngle * DEG_TO_RAD));
            return {Normalized(Vec3(direction.x, 0, direction.z)) * m_Radius, direction};
        }
        case EmitterShape::Cone: {
            const Vec3 direction = PickDirection(std::cos(m_ConeAngle * DEG_TO_RAD), 1);
            // The square root spreads the starts evenly over the disc. Half of them lie beyond
            // 0.71 of the radius, as does half the area.
            return {PickDirection(0, 0) * m_Radius * std::sqrt(Pick(0, 1)), direction};
        }
        case EmitterShape::Box:
            return {Vec3{Pick(-0.5f, 0.5f), Pick(-0.5f, 0.5f), Pick(-0.5f, 0.5f)} * m_BoxSize, VEC3_FORWARD};
        case EmitterShape::Sphere: break;
    }
    const Vec3 direction = PickDirection();
    return {direction * m_Radius, direction};
}

void ParticleSystem::Emit(int count) {
    // Particles beyond the maximum are dropped, not put off until there is room.
    count = std::min(count, m_MaxParticles - particleCount());
    if (count <= 0) return;
    // A stopped system must play for its particles to age. The emitter stays off, so it stops
    // again once they are gone.
    if (isStopped()) SetState(State::Playing);
    const Mat4 space = m_WorldSpace ? transform()->localToWorld() : Mat4(1);
    for (int i = 0; i < count; ++i) {
        const Ray start = PickStart();
        const Color tint = m_Palette.empty() ? COLOR_WHITE : m_Palette[Random::looks().Range(0, int(m_Palette.size()))];
        // Position takes w = 1 and velocity w = 0, so that the object's place does not add to the
        // speed. The lifetime is kept above zero because ages are divided by it.
        m_Particles.push_back({.position = space * Vec4(start.origin, 1),
                               .velocity = space * Vec4(start.direction * Pick(m_Speed), 0),
                               .axis = m_Facing == ParticleFacing::Tumble ? PickDirection() : VEC3_FORWARD,
                               .color = m_StartColor * tint,
                               .lifetime = std::max(Pick(m_Lifetime), 1e-4f),
                               .size = Pick(m_Size),
                               .angle = Pick(m_Rotation),
                               .spin = Pick(m_Spin)});
    }
}

Quat ParticleSystem::Orient(const Particle& particle, Vec3 worldVelocity, Quat view, Quat emitter) const {
    const Quat spin = AngleAxis(particle.angle, particle.axis);
    switch (m_Facing) {
        case ParticleFacing::Velocity: {
            // In the view's axes the motion gives an angle on the screen, and the mesh's x axis is
            // turned to it. Motion straight up gives 90 degrees. Spin is not used here.
            const Vec3 seen = Inverse(view) * worldVelocity;
            return view * AngleAxis(std::atan2(seen.y, seen.x) * RAD_TO_DEG, VEC3_FORWARD);
        }
        // The quarter turn about x lays an upright square flat in the emitter's own level plane.
        case ParticleFacing::Ground: return emitter * Euler(90, 0, 0) * spin;
        case ParticleFacing::Emitter: return emitter * spin;
        case ParticleFacing::Camera:
        case ParticleFacing::Tumble: break;
    }
    return view * spin;
}

float ParticleSystem::SizeOf(const Particle& particle, float scale) const {
    const float life = particle.age / particle.lifetime;
    return particle.size * scale * (m_SizeOverLifetime.keys.empty() ? 1 : m_SizeOverLifetime.Evaluate(life));
}

std::optional<Bounds> ParticleSystem::GetBounds() {
    if (m_Particles.empty()) return std::nullopt;
    const Bounds& shape = (m_Mesh ? *m_Mesh : UnitSquare()).bounds();
    // However a particle is turned, its mesh stays within this distance of its centre.
    const float reach = Length(glm::abs(shape.center) + shape.extents);
    const Mat4 space = m_WorldSpace ? Mat4(1) : transform()->localToWorld();
    // The y scale stands for all three axes, so an unevenly scaled object does not stretch its
    // particles.
    const float scale = std::abs(transform()->worldScale().y);
    Vec3 low(std::numeric_limits<float>::max());
    Vec3 high = -low;
    for (const Particle& particle : m_Particles) {
        const Vec3 center = space * Vec4(particle.position, 1);
        // A size curve may go below zero, which would swap the corners of the box without the
        // absolute value.
        const Vec3 around(std::abs(SizeOf(particle, scale)) * reach);
        low = glm::min(low, center - around);
        high = glm::max(high, center + around);
    }
    return Bounds::FromMinMax(low, high);
}

void ParticleSystem::Submit(DrawList& list) {
    if (m_Particles.empty()) return;
    const Mesh& mesh = m_Mesh ? *m_Mesh : UnitSquare();
    const Mat4 space = m_WorldSpace ? Mat4(1) : transform()->localToWorld();
    const Quat emitter = transform()->rotation();
    const float scale = std::abs(transform()->worldScale().y);
    std::vector<BatchVertex> vertices;
    std::vector<uint32_t> indices;
    vertices.reserve(m_Particles.size() * mesh.vertexList().size());
    indices.reserve(m_Particles.size() * mesh.indexList().size());
    for (const Particle& particle : m_Particles) {
        const float life = particle.age / particle.lifetime;
        const float size = SizeOf(particle, scale);
        const Color color = particle.color * m_ColorOverLifetime.Evaluate(life);
        const Quat rotation = Orient(particle, space * Vec4(particle.velocity, 0), list.viewRotation(), emitter);
        const Mat4 pose = ComposeMatrix(space * Vec4(particle.position, 1), rotation, Vec3(size));
        // The indices go in before the vertices, while the vertex count is still where this
        // particle's first vertex will land. With the unit square, the third particle starts at 8.
        for (const uint32_t index : mesh.indexList()) indices.push_back(uint32_t(vertices.size()) + index);
        for (const Vertex& vertex : mesh.vertexList()) {
            vertices.push_back({pose * Vec4(vertex.position, 1), vertex.uv, vertex.color.ToColor() * color});
        }
    }
    Batch batch = MakeBatch(list, transform()->position());
    batch.vertices = vertices;
    batch.indices = indices;
    list.Add(batch);
}

}  // namespace Engine
