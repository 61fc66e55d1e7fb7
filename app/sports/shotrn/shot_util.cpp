/*
 * Computes drag-free ballistic flight from plain values, with no state kept between calls. The
 * launch speed is solved first from both points and the angle; that speed then feeds the position
 * at a time and the time of arrival. The swerve is a separate offset for the caller to add.
 */
#include "app/sports/shotrn/shot_util.h"

namespace App::Sports::Shotrn {
namespace {

float Horizontal(Vec3 from, Vec3 to) {
    return glm::length(Vec2(to.x - from.x, to.z - from.z));
}

}  // namespace

float ShotUtil::CalculateInitVelocity(Vec3 startPos, Vec3 endPos, float verticalAngle, float gravityScale) {
    const float d = Horizontal(startPos, endPos);
    const float dy = endPos.y - startPos.y;
    const float theta = glm::radians(verticalAngle);
    const float cosine = std::cos(theta);
    // The trajectory equation solved for speed squared. With d 10, dy 0, 45 degrees and gravity
    // 9.8 it gives 980 / 10 = 98, a speed of about 9.9.
    const float v2 = d * d * gravityScale / (-2 * cosine * cosine * (dy - d * std::tan(theta)));
    // An end point on or above the launch line makes the divisor zero or negative, hence the test.
    return std::isfinite(v2) && v2 > 0 ? std::sqrt(v2) : 0.0f;
}

Vec3 ShotUtil::CalculateObliqueProjectionByTime(Vec3 startPos, float v0, float verticalAngle, float horizontalAngle,
                                                float gravityScale, float t) {
    const float theta = glm::radians(verticalAngle), phi = glm::radians(horizontalAngle);
    const float s = v0 * t;
    return {startPos.x + s * std::cos(theta) * std::sin(phi),
            startPos.y + s * std::sin(theta) - 0.5f * gravityScale * t * t,
            startPos.z + s * std::cos(theta) * std::cos(phi)};
}

float ShotUtil::CalculateTimeWhenDropped(Vec3 startPos, Vec3 endPos, float v0, float verticalAngle) {
    const float speed = std::cos(glm::radians(verticalAngle)) * v0;
    return speed > 0 ? Horizontal(startPos, endPos) / speed : 0.0f;
}

Vec3 ShotUtil::AddCurve(Vec3 direction, const Curve& curveAnimation, float curve, float t) {
    const Vec3 side = Euler(0, 90, 0) * direction;
    return side * (curve * Clamp01(curveAnimation.Evaluate(t)));
}

}  // namespace App::Sports::Shotrn
