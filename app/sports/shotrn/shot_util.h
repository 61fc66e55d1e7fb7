#pragma once

#include "framework/prelude.h"

namespace App::Sports::Shotrn {

/// The flight formulas of clays. Angles are degrees; y is up and the horizontal is x and z; `gravityScale` is the
/// downward acceleration.
struct ShotUtil {
    /// The launch speed that carries a shot at `verticalAngle` from `startPos` through `endPos`; 0 when it cannot.
    static float CalculateInitVelocity(Vec3 startPos, Vec3 endPos, float verticalAngle, float gravityScale);
    /// Where the shot is `t` after its launch; `horizontalAngle` 0 points along +z.
    static Vec3 CalculateObliqueProjectionByTime(Vec3 startPos, float v0, float verticalAngle, float horizontalAngle,
                                                 float gravityScale, float t);
    /// When the shot has covered the horizontal distance to `endPos`.
    static float CalculateTimeWhenDropped(Vec3 startPos, Vec3 endPos, float v0, float verticalAngle);
    /// The sideways swerve at normalised time `t`: `direction` turned a quarter about y, times `curve` and the
    /// curve's value held to 0 .. 1.
    static Vec3 AddCurve(Vec3 direction, const Curve& curveAnimation, float curve, float t);
};

}  // namespace App::Sports::Shotrn
