// The karate venue: its scene, and the places that the bout reads from it.

#include <gtest/gtest.h>

#include "app/sports/karinn/object/karinn_stadium_root.h"
#include "tests/support/engine_fixture.h"

namespace App::Sports::Karinn {
namespace {

using KarinnVenue = Testing::EngineTest;

TEST_F(KarinnVenue, TheFightersStartOnTheMatFacingEachOther) {
    EXPECT_TRUE(Assets::Exists("Scenes/StadiumQZL_karinn01"));
    Instantiate("Prefabs/Stadium/StadiumRoot_karinn01");
    ASSERT_TRUE(KarinnStadiumRoot::isExistInstance());
    const KarinnStadiumRoot& root = KarinnStadiumRoot::instance();
    const auto [left, right] = root.GetMatLimitsX();
    EXPECT_LT(left, root.startPositionL()->position().x);
    EXPECT_LT(root.startPositionL()->position().x, root.startPositionR()->position().x);
    EXPECT_LT(root.startPositionR()->position().x, right);
    // Each faces the other along x.
    const Vec3 userFacing = root.startPositionL()->rotation() * Vec3(0, 0, 1);
    const Vec3 rivalFacing = root.startPositionR()->rotation() * Vec3(0, 0, 1);
    EXPECT_GT(userFacing.x, 0.99f);
    EXPECT_LT(rivalFacing.x, -0.99f);
    EXPECT_NEAR(root.refereePosition()->position().x, 0, 1e-5f);
}

}  // namespace
}  // namespace App::Sports::Karinn
