/*
 * Checks which scene the stadium table gives for an event, and how a stadium's shade dims the
 * light. The shade test calls the zone's collision callbacks by hand, then steps time so that the
 * fade shows in the light's intensity.
 */
#include "app/sports/common/stadium/stadium.h"

#include "app/sports/common/stadium/stadium_shadow.h"
#include "engine/render/environment.h"
#include "tests/support/engine_fixture.h"

namespace App::Sports {
namespace {

using StadiumTest = Testing::EngineTest;

TEST_F(StadiumTest, TheAthleticsEventsShareAScene) {
    const auto table = Instantiate(StadiumSceneTable::PATH)->GetComponent<StadiumSceneTable>();
    EXPECT_TRUE(Assets::Exists(table->GetSceneFileName(SportsAlias::Id::Ath40n)));
    EXPECT_EQ(table->GetSceneFileName(SportsAlias::Id::Athdin), "Scenes/StadiumQZA_athhun01");
    EXPECT_EQ(table->GetSceneFileName(SportsAlias::Id::Karinn), "Scenes/StadiumQZL_karinn01");
}

TEST_F(StadiumTest, TheShadeFollowsOnlyTheUsersAthlete) {
    Build(R"({"name": "Stadium", "components": [{"type": "TimeManager"}, {"type": "Light"},
        {"type": "StadiumShadowCollisionOrganizer", "m_Collisions": ["Zone"], "m_ReflectionProbe": "."}], "children": [
        {"name": "Zone", "components": [{"type": "StadiumShadowCollision"}]},
        {"name": "Player00", "children": [{"name": "User", "components": [{"type": "SphereCollider"}]}]},
        {"name": "Player01", "children": [{"name": "Rival", "components": [{"type": "SphereCollider"}]}]}]})");
    const auto zone = GameObject::FindComponent<StadiumShadowCollision>();
    const auto light = GameObject::FindComponent<Light>();
    const auto user = GameObject::Find("User")->GetComponent<Collider>();

    // The rival's collider sits under Player01, so a full second after it enters, the light is
    // still at 1.
    zone->onEnter(GameObject::Find("Rival")->GetComponent<Collider>());
    StepSeconds(1);
    EXPECT_EQ(light->intensity(), 1);

    // A stay with no enter before it is enough to start the shade, and 0.25 s takes the light
    // about halfway down.
    zone->onStay(user);
    StepSeconds(0.25f);
    EXPECT_NEAR(light->intensity(), 0.5f, 0.05f);
    // Had this enter restarted the fade, 0.3 s would not be enough to reach 0.
    zone->onEnter(user);
    zone->onExit(user);
    StepSeconds(0.3f);
    EXPECT_EQ(light->intensity(), 0) << "a second zone neither restarts nor ends the shade";

    // The light is back at 1 with no time stepped in between.
    StadiumShadowCollisionOrganizer::instance().SetExitParam();
    EXPECT_EQ(light->intensity(), 1);
}

}  // namespace
}  // namespace App::Sports
