/*
 * Moves angles by whole turns towards a target, joining the remainder of one angle to the turns of
 * the other.
 */
#include "framework/math/angle_utilities.h"

namespace Fwk::AngleUtilities {

void CorrectAngle(int& d, int& r, int angle) {
    // The second modulo makes negative angles work: -30 gives r = 330 and d = -1.
    r = (angle % 360 + 360) % 360;
    d = (angle - r) / 360;
}

float CorrectAngle(float from, float to) {
    if (std::abs(from - to) <= 180.0f) {
        return from;
    }
    int turns = 0;
    int remainder = 0;
    int unused = 0;
    CorrectAngle(unused, remainder, RoundToInt(from));
    CorrectAngle(turns, unused, RoundToInt(to));
    const auto angle = [&] { return static_cast<float>(remainder + 360 * turns); };
    // From 350 towards 10, 340 degrees apart, one turn comes off and gives -10.
    while (angle() - to > 180.0f) {
        --turns;
    }
    while (angle() - to < -180.0f) {
        ++turns;
    }
    return angle();
}

Vec2 CorrectAngle(Vec2 angle, Vec2 idealAngle) {
    return {CorrectAngle(angle.x, idealAngle.x), CorrectAngle(angle.y, idealAngle.y)};
}

}  // namespace Fwk::AngleUtilities
