#pragma once

#include "framework/prelude.h"

/// The climbing race's arithmetic, apart from the objects that it moves. Angles are degrees; a wall direction of angle
/// a is (0, sin a, cos a), so 90 is straight up and 0 points along +z. Lengths are units unless they say tenths.
namespace App::Sports::Spocln::SpoclnRules {

Vec3 WallDirection(float degrees);
/// The roll of a climber whose body points along `direction`: 0 upright, positive leaning towards +z.
float BodyLean(Vec3 direction);

/// The aim on a two-hand hold of a pull from where the finger went down to where it is (`pull` = down - now, in
/// screen axes with y up), kept inside the cone of half-width `cone` round straight up. A pull sideways or upwards
/// aims at an edge of the cone.
float AimAngle(Vec2 pull, float cone);
/// The pull, in `AimAngle`'s axes, of a leap on the wall from `from` towards `to`: along the wall, +z to the left.
Vec2 WallPull(Vec3 from, Vec3 to);
/// Where `ray` meets the plane x = `planeX`; none when it runs along the plane or points away from it.
std::optional<Vec3> OnPlaneX(const Ray& ray, float planeX);
/// Of `holds`, the lowest that a leap from `from` reaches inside its aim: above it, no further than `reach`, and no
/// more than `cone` degrees off straight up. None when no hold is.
std::optional<size_t> LowestInAim(Vec3 from, const std::vector<Vec3>& holds, float reach, float cone);

/// A jump: it leaves at `velocity`, speeds up by `acceleration` for `pushTime`, slows by `resistance` to its top,
/// and falls back by `gravity`.
struct Jump {
    float velocity = 0;
    float acceleration = 0;
    float pushTime = 0;
    float resistance = 0;
    float gravity = 0;
};

/// speed x time + acceleration x time² / 2.
float CalcDistance(float speed, float time, float acceleration);
/// In tenths: how far the jump goes along its direction before its speed is spent. A resistance of 0 or below
/// never spends it; such tuning is refused on load, and here it gives the push alone.
float JumpReachTenths(const Jump& jump);

/// The phases of a jump's flight.
enum class FlightPhase { Push = 0, Coast = 1, Fall = 2 };
/// One step of a flight: the move along y and z, and whether the jump reached its top in it.
struct FlightStep {
    float dy = 0;
    float dz = 0;
    bool apex = false;
};
/// Advances the speed and the phase; `pushOver` says the push has run out. `lean` is the body's roll.
FlightStep StepFlight(FlightPhase& phase, float& velocity, bool pushOver, const Jump& jump, float lean, float dt);

/// A rail from the resting point to `end`: out and back along it as the phase runs from 0 to 2.
Vec3 LineOffset(Vec3 end, float ratio);
/// `speed` is units a second along a rail of `length`.
float AdvanceLine(float ratio, float speed, float length, float dt);
/// An ellipse of radii `end.y` (up) and `end.z` (across); a negative speed turns it the other way.
Vec3 CircleOffset(Vec3 end, float ratio, float speed);
/// `speed` is units a second along the circle of the larger radius.
float AdvanceCircle(float ratio, float speed, Vec3 end, float dt);

/// How much of a fading hold shows: it fades in over `inOutTime`, shows for `showTime`, fades out, and stays hidden
/// for `hideTime`, starting shown and fading out when `isShowStart`.
class OpacityCycle {
public:
    enum class Phase { Initialize, InAnimation, Show, OutAnimation, Hide };

    OpacityCycle() = default;
    OpacityCycle(bool isShowStart, float inOutTime, float showTime, float hideTime)
        : m_IsShowStart(isShowStart), m_InOutTime(inOutTime), m_ShowTime(showTime), m_HideTime(hideTime) {}

    /// The rate of this frame, then the frame's time passes.
    float Update(float dt);
    Phase phase() const { return m_Phase; }
    float rate() const { return m_Rate; }

private:
    void Restart(float seconds, Phase phase);
    float elapsedFraction() const { return m_Length <= 0 ? 1.0f : 1.0f - std::max(m_Left, 0.0f) / m_Length; }

    bool m_IsShowStart = false;
    float m_InOutTime = 0;
    float m_ShowTime = 0;
    float m_HideTime = 0;
    Phase m_Phase = Phase::Initialize;
    float m_Rate = 1;
    float m_Left = 0;
    float m_Length = 0;
};

/// Whole gauge points drained at `perSecond` over frames of any length: the fraction of a point that a frame leaves
/// is carried into the next, so a slow drain still ends.
class SpDrain {
public:
    int Take(float dt, float perSecond);
    void Reset() { m_Carry = 0; }

private:
    float m_Carry = 0;
};

/// The race camera for a climber at height `y`: 3 in special mode, else 2 above `race2Y`, 1 above `race1Y`, 0 below.
int ChooseRaceCamera(float y, float race1Y, float race2Y, bool special);

/// A computer climber's share of the way up at race time `seconds`, reaching 1 at its goal time. A goal time of 0
/// or below counts as 1 ms.
float ComRiseRatio(float seconds, int goalMilliseconds);

/// The heights at which to draw the computer climbers' badges, which rise in one column, from their true heights:
/// badges closer than `gap` are moved apart, each run of them about its true middle and in the same order, so that no
/// badge covers another, and a run that would rise above `top` comes down under it.
std::vector<float> SpreadBadges(const std::vector<float>& heights, float gap, float top);

/// The crowd's control at height `y` on a wall of `wallHeight`.
float CrowdValue(float y, float wallHeight, float targetMin, float targetMax);

/// The race camera's height: it rises with `bodyY`, sinks at most `chase` below its highest point `maxY`, and keeps
/// between `minY` and `stopY`.
float CameraTargetHeight(float bodyY, float maxY, float chase, float minY, float stopY);

/// The top of the start block at the foot of the lane, its half width across the lane, and the top of the mats.
inline constexpr float START_BLOCK_TOP = 0.2574f;
inline constexpr float START_BLOCK_HALF_WIDTH = 0.11f;
inline constexpr float MAT_TOP = 0.03f;
/// How far a standing climber's feet reach either side of its middle.
inline constexpr float FOOT_HALF_WIDTH = 0.03f;
/// The floor under a climber `across` units from the middle of the lane: the start block where either foot is over
/// it, else the mats.
float GroundHeight(float across);

}  // namespace App::Sports::Spocln::SpoclnRules
