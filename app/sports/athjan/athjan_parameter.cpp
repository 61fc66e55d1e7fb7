/*
 * Supplies the javelin's tuning: starting values for the camera shots, lookups that pick a
 * character's table, and a check of values that other code divides by, clamps with or draws
 * between. Both lookups return references into this object, so a result must not outlive it, and a
 * character without a table of its own gets a shared one.
 */
#include "app/sports/athjan/athjan_parameter.h"

#include "framework/resource/parameter_check.h"

namespace App::Sports::Athjan {

REGISTER(AthjanParameter);

// The aim and flight shots derive from this record, so a change here moves the starting values of
// all seven shots.
AthjanParameter::CameraCommon::CameraCommon() {
    FrontDistance = 4;
    BackDistance = 0.34f;
    AtOffset = {0, 0.1f, 0};
    PositionOffset = {0, 0.48f, 0};
    PositionAngle = {15, 0, 0};
    Fovy = 65;
    NearClip = 0.01f;
    FarClip = 1000;
    InterpolateTime = 0;
}

const AthjanParameter::CharacterUnique& AthjanParameter::FindUnique(CharacterAlias::Id who) const {
    switch (who) {
        case CharacterAlias::Id::Lisse: return lisseUnique;
        case CharacterAlias::Id::Gravon: return gravonUnique;
        case CharacterAlias::Id::Dastro: return dastroUnique;
        case CharacterAlias::Id::Vorlune: return morUnique;
        default: return tavrinUnique;
    }
}

const AthjanParameter::Animation& AthjanParameter::FindAnimation(CharacterAlias::Id who) const {
    return who == CharacterAlias::Id::Mordax ? morAnime : anime;
}

void AthjanParameter::OnCheck(Fwk::ParameterCheck& check) {
    // The phase resets each end on its second tick of the fade, so the fade must outlast a tick.
    check.Above("sequence.CrossFadeTime", sequence.CrossFadeTime, 1 / 30.0f, 1.0f);
    check.AtLeast("sequence.StartTimeMin", sequence.StartTimeMin, 0.0f, 0.0f);
    // Equal ends are accepted, as in the defaults of 0 and 0, and make the wait fixed.
    check.NotAbove("sequence.StartTimeMin", sequence.StartTimeMin, "sequence.StartTimeMax", sequence.StartTimeMax);
    // Steering and the sight divide by these differences.
    check.That("input.HandlingMaxDistance", input.HandlingMaxDistance,
               input.HandlingMaxDistance > input.HandlingMinDistance, "must be above input.HandlingMinDistance",
               input.HandlingMinDistance + 120);
    // Only equality makes the divisor zero, so the far distance may lie below the near one, unlike
    // the steering pair above.
    check.That("ui.SightFarDistance", ui.SightFarDistance, ui.SightFarDistance != ui.SightNearDistance,
               "must differ from ui.SightNearDistance", ui.SightNearDistance + 30);
    check.Above("player.Gravity", player.Gravity, 0.0f, 9.81f);
    check.Above("player.MinJavelinSpeed", player.MinJavelinSpeed, 0.0f, 1.0f);
    // The pairs from here on are bounds for clamping, drawing or stepping, so a minimum above its
    // maximum would leave no valid value between them.
    check.NotAbove("player.AimVerticalAngleMin", player.AimVerticalAngleMin, "player.AimVerticalAngleMax",
                   player.AimVerticalAngleMax);
    check.NotAbove("player.VerticalAccumulateMin", player.VerticalAccumulateMin, "player.VerticalAccumulateMax",
                   player.VerticalAccumulateMax);
    check.NotAbove("player.BlurSpeedRateMin", player.BlurSpeedRateMin, "player.BlurSpeedRateMax",
                   player.BlurSpeedRateMax);
    check.NotAbove("player.BlurRotationRangeMin", player.BlurRotationRangeMin, "player.BlurRotationRangeMax",
                   player.BlurRotationRangeMax);
    check.NotAbove("player.ThresholdSwipeRateLv1", player.ThresholdSwipeRateLv1, "player.ThresholdSwipeRateLv2",
                   player.ThresholdSwipeRateLv2);
    // Both tables get the same checks because FindAnimation can return either; the prefix tells
    // their entries apart, as in "morAnime.StartMoveFrame".
    for (auto [name, motions] : {std::pair{"anime", &anime}, std::pair{"morAnime", &morAnime}}) {
        const std::string prefix = std::string(name) + ".";
        // A frame before the clip's first never passes, and the throw would never release.
        check.AtLeast(prefix + "ThrowReleaseFrame", motions->ThrowReleaseFrame, 1, 54);
        // Frame 0 is allowed here, unlike for the release; the default 51 means 0.85 seconds at 60
        // frames a second.
        check.AtLeast(prefix + "StartMoveFrame", motions->StartMoveFrame, 0, 51);
        check.NotAbove(prefix + "ThrowLeftStartFrame", motions->ThrowLeftStartFrame, prefix + "ThrowLeftEndFrame",
                       motions->ThrowLeftEndFrame);
        check.NotAbove(prefix + "ThrowEndMoveStartFrame", motions->ThrowEndMoveStartFrame,
                       prefix + "ThrowEndMoveEndFrame", motions->ThrowEndMoveEndFrame);
    }
}

}  // namespace App::Sports::Athjan
