#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/internal/volume.h"
#include "engine/physics/surface.h"

namespace Engine::Physics {

/// One solid collider. Ids last from step to step, and no two things ever share one.
struct Solid {
    uint64_t id = 0;
    Volume volume;
    int layer = 0;
    /// The layers that it meets.
    uint32_t layerMask = 0;
    SurfaceValue staticFriction, dynamicFriction, bounciness;
};

/// A solid that nothing pushes. It travels from `from` to where its volume is in the course of the step.
struct Obstacle {
    Solid solid;
    Pose from;
};

/// A simulated body. The step changes its pose, its velocities and whether it sleeps.
struct Body {
    uint64_t id = 0;
    std::vector<Solid> solids;
    float mass = 1;
    /// 1 for each world axis along or about which it may move, otherwise 0.
    Vec3 linearFreedom{1}, angularFreedom{1};
    /// Whether it is also swept against other bodies, as every body is against obstacles.
    bool isContinuous = false;
    /// Whether something other than the solver has moved or pushed it since the last step.
    bool wasDisturbed = false;

    Pose pose;
    Vec3 velocity{0}, angularVelocity{0};
    bool isAsleep = false;
};

/// One point at which two solids touch. Vectors are as the first solid feels them.
struct SolverContact {
    uint64_t first = 0, second = 0;
    Vec3 point{0}, normal{0};
    float separation = 0;
    Vec3 impulse{0}, relativeVelocity{0};
};

struct SolverSettings {
    float seconds = 0;
    float bounceSpeed = 0;
    float sleepSpeed = 0;
    float contactOffset = 0;
};

/// Resolves contacts and moves bodies. It is told the whole world each step, and keeps what it can from the last.
class Solver {
public:
    Solver();
    ~Solver();

    std::vector<SolverContact> Step(std::span<const Obstacle> obstacles, std::span<Body> bodies,
                                    const SolverSettings& settings);

private:
    class World;
    std::unique_ptr<World> m_World;
};

}  // namespace Engine::Physics
