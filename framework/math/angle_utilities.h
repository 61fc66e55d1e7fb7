#pragma once

#include "framework/prelude.h"

namespace Fwk::AngleUtilities {

/// Splits an angle in degrees into whole turns `d` (rounded down) and a remainder `r` in 0..359.
void CorrectAngle(int& d, int& r, int angle);

/// Shifts `from` by whole turns to within 180 degrees of `to`. A shifted angle is rounded to whole degrees.
float CorrectAngle(float from, float to);
Vec2 CorrectAngle(Vec2 angle, Vec2 idealAngle);

}  // namespace Fwk::AngleUtilities
