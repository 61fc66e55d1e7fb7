/*
 * Works out the climbing race's motion and layout numbers from plain values: aims and jumps along
 * the wall, moving and fading holds, gauge drain, rival progress, badge spacing, crowd level and
 * camera height. The free functions keep nothing between calls, so a flight's phase and speed, or
 * a rail's ratio, belong to the caller and must be passed back in at the next step. Only the fade
 * cycle and the drain remember their own progress.
 */
#include "app/sports/spocln/spocln_rules.h"

#include "engine/core/ordered_float.h"

namespace App::Sports::Spocln::SpoclnRules {
namespace {

constexpr float TWO_PI = 6.2831855f;

}  // namespace

Vec3 WallDirection(float degrees) {
    const float radians = glm::radians(degrees);
    return Normalized(Vec3(0, std::sin(radians), std::cos(radians)));
}

// The arguments of atan2 are swapped from the usual order so that the angle is measured from
// straight up: (0, 1, 1) gives 45 and (0, 0, 1) gives 90.
float BodyLean(Vec3 direction) {
    if (direction.y == 0 && direction.z == 0) return 0;
    return glm::degrees(std::atan2(direction.z, direction.y));
}

float AimAngle(Vec2 pull, float cone) {
    const Vec2 p = Normalized(pull);
    const float a = glm::degrees(std::atan2(p.y, -p.x));
    // Angles in the lower half need their own cases, because atan2 jumps from 180 to -180. With a
    // cone of 30, clamping -170 directly would give 60, the opposite edge, where this gives 120.
    if (a <= -90) return 90 + cone;
    if (a <= 0) return 90 - cone;
    return std::clamp(a, 90 - cone, 90 + cone);
}

Vec2 WallPull(Vec3 from, Vec3 to) {
    return {from.z - to.z, to.y - from.y};
}

std::optional<Vec3> OnPlaneX(const Ray& ray, float planeX) {
    if (std::abs(ray.direction.x) < 1e-6f) return std::nullopt;
    const float distance = (planeX - ray.origin.x) / ray.direction.x;
    if (distance <= 0) return std::nullopt;
    return ray.GetPoint(distance);
}

std::optional<size_t> LowestInAim(Vec3 from, const std::vector<Vec3>& holds, float reach, float cone) {
    std::optional<size_t> lowest;
    for (size_t i = 0; i < holds.size(); ++i) {
        const float rise = holds[i].y - from.y, across = holds[i].z - from.z;
        // A hold level with `from` is left out too, so the one being held is not picked. Comparing
        // squares avoids a square root.
        if (rise <= 0 || rise * rise + across * across > reach * reach) continue;
        if (glm::degrees(std::atan2(std::abs(across), rise)) > cone) continue;
        if (!lowest || holds[i].y < holds[*lowest].y) lowest = i;
    }
    return lowest;
}

float CalcDistance(float speed, float time, float acceleration) {
    return speed * time + 0.5f * acceleration * time * time;
}

// Adds the push and the coast that follows it. With velocity 2, acceleration 4, push time 0.5 and
// resistance 8, the push covers 1.5 and ends at speed 4, the coast covers 1 in 0.5 seconds, and
// the result is 25 tenths.
float JumpReachTenths(const Jump& jump) {
    const float top = jump.velocity + jump.acceleration * jump.pushTime;
    float reach = CalcDistance(jump.velocity, jump.pushTime, jump.acceleration);
    if (jump.resistance > 0) {
        const float coast = top / jump.resistance;
        reach += top * coast - 0.5f * jump.resistance * coast * coast;
    }
    return reach / 0.1f;
}

FlightStep StepFlight(FlightPhase& phase, float& velocity, bool pushOver, const Jump& jump, float lean, float dt) {
    FlightStep step;
    float along = 0;
    switch (phase) {
        case FlightPhase::Push:
            along = CalcDistance(velocity, dt, jump.acceleration);
            velocity += jump.acceleration * dt;
            // The phase changes after this step's move, so the step in which the push runs out is
            // still accelerated in full.
            if (pushOver) phase = FlightPhase::Coast;
            break;
        case FlightPhase::Coast:
            along = CalcDistance(velocity, dt, -jump.resistance);
            velocity -= jump.resistance * dt;
            if (velocity <= 0) {
                // Dropping the speed below zero lets the fall start from rest.
                velocity = 0;
                step.apex = true;
                phase = FlightPhase::Fall;
            }
            break;
        case FlightPhase::Fall:
            step.dy = CalcDistance(velocity, dt, -jump.gravity);
            velocity -= jump.gravity * dt;
            // A fall returns before the lean is applied, so it goes straight down.
            return step;
    }
    const float radians = glm::radians(lean);
    step.dy = along * std::cos(radians);
    step.dz = along * std::sin(radians);
    return step;
}

Vec3 LineOffset(Vec3 end, float ratio) {
    // The second half of the phase runs backwards: 1.25 gives 0.75 of the way to `end`.
    const float along = ratio >= 1 ? 2 - ratio : ratio;
    return end * std::clamp(along, 0.0f, 1.0f);
}

float AdvanceLine(float ratio, float speed, float length, float dt) {
    if (length > 0) ratio += speed / length * dt;
    return ratio >= 2 ? std::fmod(ratio, 2.0f) : ratio;
}

Vec3 CircleOffset(Vec3 end, float ratio, float speed) {
    float angle = ratio * 360 * 0.017453292f;
    // The reverse turn starts from 360 less the angle, in radians as it stands: a phase, not a mirror.
    if (speed < 0) angle = 360 - angle;
    return {0, std::cos(angle) * end.y, std::sin(angle) * end.z};
}

float AdvanceCircle(float ratio, float speed, Vec3 end, float dt) {
    const float radius = std::max(std::abs(end.y), std::abs(end.z));
    // The speed's sign is dropped here because `CircleOffset` applies the direction; the ratio
    // itself only grows. With both radii 0 it stands still.
    if (radius > 0) ratio += std::abs(speed) / (radius * TWO_PI) * dt;
    return ratio >= 1 ? std::fmod(ratio, 1.0f) : ratio;
}

void OpacityCycle::Restart(float seconds, Phase phase) {
    m_Length = m_Left = seconds;
    m_Phase = phase;
}

// The rate is taken before the time passes, and a new phase shows from the next call. Starting
// hidden with a fade of 1 second and steps of 0.25, the calls return 0, 0.25, 0.5, 0.75 and 1.
// Time left over at the end of a phase is not carried into the next.
float OpacityCycle::Update(float dt) {
    switch (m_Phase) {
        case Phase::Initialize:
            Restart(m_InOutTime, m_IsShowStart ? Phase::OutAnimation : Phase::InAnimation);
            m_Rate = m_IsShowStart ? 1.0f : 0.0f;
            break;
        case Phase::InAnimation:
            m_Rate = elapsedFraction();
            if (m_Left <= 0) Restart(m_ShowTime, Phase::Show);
            break;
        case Phase::Show:
            m_Rate = 1;
            if (m_Left <= 0) Restart(m_InOutTime, Phase::OutAnimation);
            break;
        case Phase::OutAnimation:
            m_Rate = 1 - elapsedFraction();
            if (m_Left <= 0) Restart(m_HideTime, Phase::Hide);
            break;
        case Phase::Hide:
            m_Rate = 0;
            if (m_Left <= 0) Restart(m_InOutTime, Phase::InAnimation);
            break;
    }
    m_Left -= dt;
    return m_Rate;
}

int SpDrain::Take(float dt, float perSecond) {
    // Sixty frames of a sixtieth should make a whole second despite rounding.
    constexpr float ROUNDING = 1e-4f;
    m_Carry += dt * perSecond;
    const float whole = std::floor(m_Carry + ROUNDING);
    // The carry can fall slightly below zero when the rounding allowance completes a point, which
    // evens out over later frames. At 10 points a second and steps of 0.04, three calls return 0,
    // 0 and 1, leaving about 0.2.
    m_Carry -= whole;
    return static_cast<int>(whole);
}

int ChooseRaceCamera(float y, float race1Y, float race2Y, bool special) {
    if (special) return 3;
    if (y > race2Y) return 2;
    return y > race1Y ? 1 : 0;
}

float ComRiseRatio(float seconds, int goalMilliseconds) {
    const float goal = static_cast<float>(std::max(goalMilliseconds, 1)) / 1000;
    return std::min(seconds / goal, 1.0f);
}

std::vector<float> SpreadBadges(const std::vector<float>& heights, float gap, float top) {
    std::vector<size_t> order(heights.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Pairing each height with its index keeps badges of equal height in their input order.
    std::ranges::sort(order, {}, [&](size_t i) { return std::pair(OrderedFloat{heights[i]}, i); });
    // Runs of badges, lowest first, each as its first badge in `order`, its count and its lowest drawn height.
    struct Run {
        size_t first, count;
        float bottom;
    };
    std::vector<Run> runs;
    for (size_t k = 0; k < order.size(); ++k) {
        Run run{k, 1, heights[order[k]]};
        // A run stands round the middle of its badges' true heights, and merges with the run below while they touch.
        while (true) {
            float sum = 0;
            for (size_t j = run.first; j < run.first + run.count; ++j) sum += heights[order[j]];
            const float span = gap * static_cast<float>(run.count - 1);
            // The second bound puts the run's highest badge at `top` at most. Heights 1.0 and 1.2
            // with a gap of 0.5 merge round 1.1 and are drawn at 0.85 and 1.35; with `top` at 1.2
            // they come down to 0.7 and 1.2.
            run.bottom = std::min(sum / static_cast<float>(run.count) - span / 2, top - span);
            if (runs.empty() || runs.back().bottom + gap * static_cast<float>(runs.back().count) <= run.bottom) break;
            // The merged run goes round the loop again, since its new position may touch the next
            // run below. Its bottom of 0 is replaced there before it is read.
            run = Run{runs.back().first, runs.back().count + run.count, 0};
            runs.pop_back();
        }
        runs.push_back(run);
    }
    std::vector<float> drawn(heights.size());
    for (const Run& run : runs) {
        for (size_t j = 0; j < run.count; ++j) drawn[order[run.first + j]] = run.bottom + gap * static_cast<float>(j);
    }
    return drawn;
}

float CrowdValue(float y, float wallHeight, float targetMin, float targetMax) {
    const float height = wallHeight > 0 ? std::clamp(y / wallHeight, 0.0f, 1.0f) : 0.0f;
    return height * std::clamp(targetMax - targetMin, 0.0f, 1.0f) + targetMin;
}

float CameraTargetHeight(float bodyY, float maxY, float chase, float minY, float stopY) {
    // `minY` is applied last, so it wins over `stopY`. With `maxY` 6 and `chase` 1, a body that
    // drops to 3 leaves the camera at 5, if the limits allow.
    return std::max(minY, std::min(stopY, std::max(maxY - chase, bodyY)));
}

float GroundHeight(float across) {
    return std::abs(across) < START_BLOCK_HALF_WIDTH + FOOT_HALF_WIDTH ? START_BLOCK_TOP : MAT_TOP;
}

}  // namespace App::Sports::Spocln::SpoclnRules
