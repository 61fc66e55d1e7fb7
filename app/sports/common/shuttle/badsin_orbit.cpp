/*
 * Decides whether a flight sample is hidden.
 */
#include "app/sports/common/shuttle/badsin_orbit.h"

#include "app/sports/common/shuttle/badsin_math.h"

namespace App::Sports {

bool BadsinTraceDataExtensions::IsHide(const BadsinTraceData& state, Vec3 direction) {
    if (state.isHide) return true;
    if (BadsinMath::IsZero(Dot(state.velocity, state.velocity))) return false;
    const Vec3 level = Normalized(ToVelocityXZ(state));
    // The size of this is the sine of the turn, so motion straight back along `direction` also
    // counts as not leaving it.
    return !BadsinMath::IsZero(Cross(direction, level).y);
}

}  // namespace App::Sports
