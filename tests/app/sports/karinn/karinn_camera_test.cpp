// The framing of karate's bout and finish cameras as the fighters part and close.

#include <gtest/gtest.h>

#include "app/sports/karinn/camera/karinn_camera_framing.h"

namespace App::Sports::Karinn::Camera {
namespace {

// Gaps of 0.1 to 0.4 map to back distances of 0.4 to 0.7 and to a turn of 0 to 30 degrees. One
// blend serves position, rotation and distance, so the three settle at the same pace.
Parameters::KarinnCameraPlayParameter Play(float blend) {
    Parameters::KarinnCameraPlayParameter play;
    play.minBetweenDistance = 0.1f;
    play.maxBetweenDistance = 0.4f;
    play.nearBackDistance = 0.4f;
    play.farBackDistance = 0.7f;
    play.targetFarRotation = Quat(Vec3(0, glm::radians(30.0f), 0));
    play.targetPositionInterpolationDeray = play.derayTargetRotation = play.derayBackDistance = blend;
    return play;
}

TEST(KarinnCameraFraming, ThePlayViewSettlesNearOrFarByTheGap) {
    const auto play = Play(0.2f);
    KarinnFraming close;
    // The gap of 0.05 is below the minimum and is held at the near end. The target settles midway
    // between the fighters: (-0.02 + 0.03) / 2 = 0.005.
    for (int frame = 0; frame < 200; ++frame) close.StepPlay(play, -0.02f, 0.03f);
    EXPECT_NEAR(close.backDistance, 0.4f, 1e-4f);
    EXPECT_NEAR(close.targetRotationRatio, 0, 1e-4f);
    EXPECT_NEAR(close.targetX, 0.005f, 1e-4f);
    KarinnFraming apart;
    // A gap of 1 is far past the maximum, so the view stops at 0.7 and the full turn instead of
    // going on outwards.
    for (int frame = 0; frame < 200; ++frame) apart.StepPlay(play, -0.5f, 0.5f);
    EXPECT_NEAR(apart.backDistance, 0.7f, 1e-4f);
    EXPECT_NEAR(apart.targetRotationRatio, 1, 1e-4f);
    // For unit quaternions a dot product of 1 means the same rotation, so one number compares all
    // four components.
    EXPECT_NEAR(glm::dot(apart.targetRotation, play.targetFarRotation), 1, 1e-4f);
    KarinnFraming between;
    // A gap of 0.25 is halfway from 0.1 to 0.4, so the distance is 0.4 + 0.5 * 0.3 = 0.55 and the
    // turn ratio 0.5.
    for (int frame = 0; frame < 200; ++frame) between.StepPlay(play, 0, 0.25f);
    EXPECT_NEAR(between.backDistance, 0.55f, 1e-4f);
    EXPECT_NEAR(between.targetRotationRatio, 0.5f, 1e-4f);
}

TEST(KarinnCameraFraming, ABlendOfOneJumpsAndZeroFreezes) {
    KarinnFraming jump;
    // With a blend of 1 a single step arrives: the gap of 0.4 is the maximum and the middle is
    // 0.2.
    jump.StepPlay(Play(1), 0, 0.4f);
    EXPECT_NEAR(jump.backDistance, 0.7f, 1e-5f);
    EXPECT_NEAR(jump.targetX, 0.2f, 1e-5f);
    KarinnFraming frozen{0.3f, 0.5f, 0.25f};
    frozen.StepPlay(Play(0), 0, 0.4f);
    // A blend of 0 must leave the values exactly as they were, hence the comparisons without
    // tolerance.
    EXPECT_EQ(frozen.targetX, 0.3f);
    EXPECT_EQ(frozen.backDistance, 0.5f);
    EXPECT_EQ(frozen.targetRotationRatio, 0.25f);
}

TEST(KarinnCameraFraming, ASettledViewStartsWhereTheSlowOneEndsUp) {
    const auto play = Play(0.05f);
    KarinnFraming slow;
    for (int frame = 0; frame < 600; ++frame) slow.StepPlay(play, -0.1f, 0.15f);
    // Starts far from the goal on purpose: settling must depend on the fighters alone and not on
    // the values held before.
    KarinnFraming settled{0.9f, 0.1f, 0};
    settled.SettlePlay(play, -0.1f, 0.15f);
    EXPECT_NEAR(settled.backDistance, slow.backDistance, 1e-4f);
    EXPECT_NEAR(settled.targetRotationRatio, slow.targetRotationRatio, 1e-4f);
    EXPECT_NEAR(settled.targetX, slow.targetX, 1e-4f);
    // Stepping on from there stays put while the fighters do.
    const float back = settled.backDistance;
    settled.StepPlay(play, -0.1f, 0.15f);
    // A step from the settled place has nothing left to close; a jump here would show as a twitch
    // when the view starts.
    EXPECT_NEAR(settled.backDistance, back, 1e-6f);
}

TEST(KarinnCameraFraming, TheFinishViewCentresWhereItsRatioSays) {
    Parameters::KarinnCameraFinishParameter finish;
    finish.minBetweenDistance = 0.1f;
    finish.maxBetweenDistance = 0.4f;
    finish.nearBackDistance = 0.3f;
    finish.farBackDistance = 0.6f;
    finish.targetPositionInterpolationDeray = finish.derayBackDistance = 1;
    // The ratio runs from the first fighter to the second: -0.1 + ratio * 0.4 gives -0.1, 0.1 and
    // 0.3 for 0, 0.5 and 1.
    for (const auto [ratio, x] : {std::pair{0.0f, -0.1f}, std::pair{1.0f, 0.3f}, std::pair{0.5f, 0.1f}}) {
        finish.targetPositionPlayerRatio = ratio;
        // A new framing for each ratio, so no result leans on the one before.
        KarinnFraming framing;
        framing.StepFinish(finish, -0.1f, 0.3f);
        EXPECT_NEAR(framing.targetX, x, 1e-5f) << ratio;
        EXPECT_NEAR(framing.backDistance, 0.6f, 1e-5f);
    }
}

}  // namespace
}  // namespace App::Sports::Karinn::Camera
