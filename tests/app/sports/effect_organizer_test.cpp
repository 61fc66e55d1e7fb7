/*
 * Checks how an effect organizer counts and hands out instances when ids are registered for
 * everyone, for one player, or both. A small subclass registers the effects, the fixture sets up
 * the framework objects that loading relies on, and each test loads, queries by id and index, then
 * releases.
 */
#include "framework/effect/effect_organizer.h"
#include "app/sports/common/effect/sports_effect_organizer_base.h"
#include "app/sports/common/sports_information.h"
#include "framework/resource/resource_loader.h"
#include "tests/support/engine_fixture.h"

namespace App::Sports {
namespace {

using EffectTable::ID;

/// Two auras for the players, and a pool of sparks that is registered twice.
class AuraEffects : public SportsEffectOrganizerBase {
public:
    AuraEffects(ID first, ID second) : m_Auras{first, second} {}

private:
    void OnRegisterEffects() override {
        Register(ID::AURA_BLUE_LOOP, 1);
        Register(ID::AURA_RED_LOOP, 1);
        // Counts add up: 1 and 2 make three instances, at indices 0 to 2.
        Register(ID::AURA_RED_LOOP, 2);
        for (int player = 0; player < 2; ++player) RegisterForPlayer(m_Auras.at(player), player);
        // Player 0 registers the same aura again. That must neither add an instance nor make the
        // effect count as shared, which the tests check through index 2 of the pink aura and
        // IsShared of the blue one.
        RegisterForPlayer(m_Auras[0], 0);
    }

    std::array<ID, 2> m_Auras;
};

class SportsEffectOrganizerTest : public Testing::EngineTest {
protected:
    SportsEffectOrganizerTest() {
        GameObject::Create()->AddComponent<Fwk::GameObjectOrganizer>();
        GameObject::Create()->AddComponent<Fwk::EffectOrganizer>();
        GameObject::Create()->AddComponent<Fwk::ResourceLoader>();
        Fwk::GameObjectOrganizer::SetManagedLevel(Fwk::GameObjectOrganizer::MANAGED_LEVEL::SEQUENCE);
        SportsInformation::Create({.sportsId = SportsAlias::Id::Fenein});
        SportsInformation::SetSportsWorldRoot(GameObject::Create("SportsWorldRoot"));
    }
    // The sports information is global, so it is released after each test.
    ~SportsEffectOrganizerTest() override { SportsInformation::Release(); }

    // Initialize is a task, so it is started and then stepped before any effect is queried.
    void Load(AuraEffects& effects) {
        effects.StartTask(effects.Initialize());
        Step(10);
    }
};

TEST_F(SportsEffectOrganizerTest, PlayersWhoShareAnEffectGetAnInstanceEach) {
    AuraEffects shared(ID::AURA_PINK_LOOP, ID::AURA_PINK_LOOP);
    Load(shared);
    const auto first = shared.GetPlayerEffect(ID::AURA_PINK_LOOP, 0);
    const auto second = shared.GetPlayerEffect(ID::AURA_PINK_LOOP, 1);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(shared.IsShared(ID::AURA_PINK_LOOP));
    // Two players make two instances, so index 2 is past the end.
    EXPECT_FALSE(shared.GetEffect(ID::AURA_PINK_LOOP, 2));
    // An id registered twice has one pool with both counts.
    EXPECT_TRUE(shared.GetEffect(ID::AURA_RED_LOOP, 2));
    EXPECT_FALSE(shared.GetEffect(ID::AURA_RED_LOOP, 3));
    shared.Release();
    EXPECT_FALSE(shared.GetPlayerEffect(ID::AURA_PINK_LOOP, 0));
}

TEST_F(SportsEffectOrganizerTest, APlayerTakesItsInstanceAfterThoseRegisteredForAllAndOthersHaveNone) {
    AuraEffects apart(ID::AURA_BLUE_LOOP, ID::AURA_GRAY_LOOP);
    Load(apart);
    EXPECT_FALSE(apart.IsShared(ID::AURA_BLUE_LOOP));
    // One blue aura is registered for all and takes index 0, so player 0's own comes next, at
    // index 1. Gray has none for all, so player 1's is at index 0.
    EXPECT_EQ(apart.GetPlayerEffect(ID::AURA_BLUE_LOOP, 0), apart.GetEffect(ID::AURA_BLUE_LOOP, 1));
    EXPECT_EQ(apart.GetPlayerEffect(ID::AURA_GRAY_LOOP, 1), apart.GetEffect(ID::AURA_GRAY_LOOP, 0));
    // Gray was registered for player 1 alone, so player 0 gets nothing.
    EXPECT_FALSE(apart.GetPlayerEffect(ID::AURA_GRAY_LOOP, 0));
    apart.Release();
}

}  // namespace
}  // namespace App::Sports
