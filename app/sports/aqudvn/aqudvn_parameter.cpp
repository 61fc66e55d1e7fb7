/*
 * Passes the tuning values that need a limit to the parameter check, each under its own name. The
 * game and sequence values come first, then those of each character's row.
 */
#include "app/sports/aqudvn/aqudvn_parameter.h"

#include "framework/resource/parameter_check.h"

namespace App::Sports::Aqudvn {

REGISTER(AqudvnParameter);

void AqudvnParameter::OnCheck(Fwk::ParameterCheck& check) {
    // Without time to show the end count, "Start" never comes.
    check.Above("game.FirstEndDisplayTime", game.FirstEndDisplayTime, 0.0f, 1.25f);
    check.Above("game.DefaultEndDisplayTime", game.DefaultEndDisplayTime, 0.0f, 0.5f);
    check.Above("game.Gravity", game.Gravity, 0.0f, 1.0f);
    check.Above("game.MinSwipeDistance", game.MinSwipeDistance, 0.0f, 30.0f);
    // AimOfDrag divides by this distance; at zero it would skip the division and give full power
    // with no bend.
    check.Above("game.MaxSwipeDistance", game.MaxSwipeDistance, 0.0f, 360.0f);
    check.Above("game.CenterOfGravityMovementSwipeDistance", game.CenterOfGravityMovementSwipeDistance, 0.0f, 60.0f);
    check.Above("game.DiveAngleLimitGame", game.DiveAngleLimitGame, 0.0f, 45.0f);
    check.Above("sequence.WalkingDuration", sequence.WalkingDuration, 0.0f, 2.0f);
    // An empty list gets one default row, so the first row exists afterwards; a list that is
    // merely short is not filled up.
    if (characters.empty()) characters.resize(1);
    for (size_t i = 0; i < characters.size(); ++i) {
        Character& row = characters[i];
        // Puts the row into the name, as in "characters[2].GravityRatio".
        const std::string at = fmt::format("characters[{}].", i);
        check.Above(at + "GravityRatio", row.GravityRatio, 0.0f, 1.0f);
        check.AtLeast(at + "PathPointCount", row.PathPointCount, 1, 15);
        check.Above(at + "PathPointSamplingDuration", row.PathPointSamplingDuration, 0.0f, 0.1f);
        // AimOfDrag clamps the launch between these two, which needs the minimum not to exceed the
        // maximum.
        check.NotAbove(at + "FireAngleMin", row.FireAngleMin, at + "FireAngleMax", row.FireAngleMax);
        check.NotAbove(at + "NormalJumpVelocityMin", row.NormalJumpVelocityMin, at + "NormalJumpVelocityMax",
                       row.NormalJumpVelocityMax);
        check.Above(at + "MultiJumpMotionTime", row.MultiJumpMotionTime, 0.0f, 1.25f);
    }
}

}  // namespace App::Sports::Aqudvn
