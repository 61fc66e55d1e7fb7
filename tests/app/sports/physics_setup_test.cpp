/*
 * Changes the global physics settings through SportsPhysicsSetup and checks that the earlier
 * values return, either when the object goes out of scope or on Restore. What matters is that the
 * first value before any change is kept, however often a setting is changed. Physics state
 * outlives a test, so whatever a test changes directly, past the setup object, it puts back itself
 * at its end.
 */
#include "app/sports/common/sports_physics_setup.h"
#include "engine/physics/physics.h"
#include "tests/support/engine_fixture.h"

namespace App::Sports {
namespace {

class SportsPhysicsSetupTest : public Testing::EngineTest {
protected:
    static bool Meet(std::string_view a, std::string_view b) {
        return Physics::LayersCollide(Layers::Index(a), Layers::Index(b));
    }
};

TEST_F(SportsPhysicsSetupTest, AFencingTableHoldsForTheMatchAndIsGoneAfterIt) {
    const std::array<std::string_view, 7> layers{
        "FeneinPlayer1-HitBox", "FeneinPlayer2-HitBox",   "FeneinPlayer1-HurtBox", "FeneinPlayer2-HurtBox",
        "PlayerSpace",          "FeneinPlayer1-GuardBox", "FeneinPlayer2-GuardBox"};
    // Starts this layer from a mask other than the full one, so the check at the end can tell a
    // return to the earlier value from a plain reset to all layers.
    Physics::SetCollidingLayers(Layers::Index("PlayerSpace"), LayerMask::Of({"PlayerSpace", "Default"}));
    const LayerMask spaceBefore = Physics::CollidingLayers(Layers::Index("PlayerSpace"));
    {
        // The inner block stands for the match: nothing calls Restore, so leaving the scope has to
        // undo the changes.
        SportsPhysicsSetup setup;
        // Each pair of fencing layers is listed from both sides, and a layer meets only what its
        // row names.
        setup.SetCollisionMatrix({
            {"FeneinPlayer1-HitBox", {"FeneinPlayer2-HurtBox", "FeneinPlayer2-GuardBox", "FeneinPlayer2-HitBox"}},
            {"FeneinPlayer2-HitBox", {"FeneinPlayer1-HurtBox", "FeneinPlayer1-GuardBox", "FeneinPlayer1-HitBox"}},
            {"FeneinPlayer1-HurtBox", {"FeneinPlayer2-HitBox"}},
            {"FeneinPlayer2-HurtBox", {"FeneinPlayer1-HitBox"}},
            {"PlayerSpace", {"PlayerSpace"}},
            {"FeneinPlayer1-GuardBox", {"FeneinPlayer2-HitBox"}},
            {"FeneinPlayer2-GuardBox", {"FeneinPlayer1-HitBox"}},
        });
        EXPECT_TRUE(Meet("FeneinPlayer1-HitBox", "FeneinPlayer2-HurtBox"));
        EXPECT_TRUE(Meet("FeneinPlayer2-GuardBox", "FeneinPlayer1-HitBox"));
        EXPECT_TRUE(Meet("FeneinPlayer1-HitBox", "FeneinPlayer2-HitBox"));
        EXPECT_FALSE(Meet("FeneinPlayer1-HitBox", "FeneinPlayer1-HurtBox"));
        EXPECT_FALSE(Meet("FeneinPlayer1-HurtBox", "FeneinPlayer2-HurtBox"));
        // The mask set at the start allowed this pair, so the table's row replaces the old mask
        // rather than adding to it.
        EXPECT_FALSE(Meet("PlayerSpace", "Default"));
        EXPECT_FALSE(Meet("FeneinPlayer1-GuardBox", "Default"));
        // Changed twice, a layer still gets back what it had first.
        setup.SetCollidingLayers("PlayerSpace", {});
        EXPECT_TRUE(setup.isChanged());
    }
    // These layers were not touched before the match, so they are expected to have full masks
    // again; PlayerSpace is compared with its saved mask instead.
    for (const std::string_view layer : layers) {
        if (layer != "PlayerSpace") EXPECT_EQ(Physics::CollidingLayers(Layers::Index(layer)), LayerMask::All());
    }
    EXPECT_EQ(Physics::CollidingLayers(Layers::Index("PlayerSpace")), spaceBefore);
    EXPECT_TRUE(Meet("FeneinPlayer1-HurtBox", "FeneinPlayer2-HurtBox"));
    // The mask set at the start did not go through the setup object, so it is undone by hand.
    Physics::SetCollidingLayers(Layers::Index("PlayerSpace"), LayerMask::All());
}

TEST_F(SportsPhysicsSetupTest, GravityAndThresholdsComeBackAfterAnyNumberOfChanges) {
    // This has to be a copy, since settings() gives access to the live values that the lines below
    // change.
    const Physics::Settings before = Physics::settings();
    SportsPhysicsSetup setup;
    setup.SetGravity({0, -2.5f, 0});
    setup.SetBounceThreshold(0.01f);
    // The second change of gravity must not replace the remembered value: Restore has to go back
    // to the original, not to -2.5.
    setup.SetGravity({0, -3, 0});
    setup.SetSleepThreshold(0.5f);
    EXPECT_EQ(Physics::settings().gravity, Vec3(0, -3, 0));
    EXPECT_FLOAT_EQ(Physics::settings().bounceThreshold, 0.01f);
    EXPECT_FLOAT_EQ(Physics::settings().sleepThreshold, 0.5f);
    setup.Restore();
    EXPECT_FALSE(setup.isChanged());
    EXPECT_EQ(Physics::settings().gravity, before.gravity);
    EXPECT_FLOAT_EQ(Physics::settings().bounceThreshold, before.bounceThreshold);
    EXPECT_FLOAT_EQ(Physics::settings().sleepThreshold, before.sleepThreshold);

    // Restored, it leaves alone what others change afterwards.
    Physics::settings().bounceThreshold = 0.2f;
    // After the first Restore nothing is remembered, so this one must leave 0.2 in place.
    setup.Restore();
    EXPECT_FLOAT_EQ(Physics::settings().bounceThreshold, 0.2f);
    // Undoes the direct change to 0.2, which the setup object knows nothing of.
    Physics::settings() = before;
}

}  // namespace
}  // namespace App::Sports
