// The high-diving course: its pools, the laying out of each end from the stage data, the hidden rings' fade and
// the hit effects, on the shipped object templates.

#include <gtest/gtest.h>

#include "app/sports/aqudvn/aqudvn_parameter.h"
#include "app/sports/aqudvn/aqudvn_stage.h"
#include "app/sports/aqudvn/aqudvn_work.h"
#include "app/sports/common/sports_information.h"
#include "framework/effect/effect_organizer.h"
#include "tests/framework/framework_fixture.h"

namespace App::Sports::Aqudvn {
namespace {

using Data = AqudvnStadiumDataModel;

class AqudvnPool : public Testing::EngineTest {};

TEST_F(AqudvnPool, TakesInTheOrderKeptAndKeepsNothingWithoutAKey) {
    AqudvnItemPool& pool = *GameObject::Create("Pool")->AddComponent<AqudvnItemPool>();
    const Ref<AqudvnItem> first = GameObject::Create("First")->AddComponent<AqudvnSpring>();
    const Ref<AqudvnItem> second = GameObject::Create("Second")->AddComponent<AqudvnSpring>();
    pool.Retain("Spring", first);
    pool.Retain("Spring", second);
    pool.Retain("", GameObject::Create("Lost")->AddComponent<AqudvnSpring>());
    EXPECT_EQ(pool.GetPoolCount(), 2);
    EXPECT_EQ(first->transform()->parent(), pool.transform());
    EXPECT_FALSE(pool.TryGetValue("Ring"));
    EXPECT_EQ(pool.TryGetValue("Spring"), first);
    EXPECT_EQ(pool.TryGetValue("Spring"), second);
    EXPECT_FALSE(pool.TryGetValue("Spring"));
    // Clearing destroys what the pool holds, not what was taken out and placed elsewhere.
    second->transform()->SetParent({});
    pool.Retain("Spring", first);
    pool.Clear();
    Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
}

/// A stage of three ends of different sizes, laid out by a stadium over the shipped templates and effects.
class AqudvnStadiumTest : public Fwk::FrameworkTest {
protected:
    AqudvnStadiumTest() {
        Add<Fwk::EffectOrganizer>();
        Fwk::GameObjectOrganizer::SetManagedLevel(Fwk::GameObjectOrganizer::MANAGED_LEVEL::SEQUENCE);
        SportsInformation::Create({.sportsId = SportsAlias::Id::Aqudvn});
        SportsInformation::SetSportsWorldRoot(GameObject::Create("SportsWorldRoot"));
        m_Work = GameObject::Create("Work")->AddComponent<AqudvnWork>();
        m_Work->parameter = GameObject::Create("Parameter")->AddComponent<AqudvnParameter>();
        const auto stage = std::make_shared<AqudvnStageDataModel>();
        Data first;
        first.RingDataList = {Ring({0, 1, 4}, false), Ring({0, 1.2f, 4.5f}, true), Ring({0, 1.4f, 5}, false)};
        first.SwitchDataList = {Data::SwitchData{{{0, 0.8f, 4.2f}}, true}};
        first.OffsetPosV = 0.5f;
        Data second;
        second.RingDataList = {Ring({0, 1, 4}, false)};
        second.SpringDataList = {Data::SpringData{{{0, 0.5f, 4}}, {1, 1}, 2, false, 0.5f}};
        stage->StadiumDataList = {first, second, Data{}};
        Assets::Provide(AqudvnStadiumRoot::GetStageDataPath(STAGE), stage);
        m_Stadium = SportsInformation::sportsWorldRoot()->AddComponent<AqudvnStadiumRoot>();
        Run(m_Stadium->Init(*m_Work));
        Run(m_Stadium->LoadStageDataAsync(STAGE));
        Run(m_Stadium->PoolObjects());
    }
    ~AqudvnStadiumTest() override { SportsInformation::Release(); }

    static constexpr int STAGE = 91;

    static Data::RingData Ring(Vec3 position, bool hidden) { return {{position}, hidden}; }

    void Run(Task task) {
        m_Stadium->StartTask(std::move(task));
        Step(30);
    }

    /// The pooled effects under a key, counted by taking them all and keeping them again.
    int PooledEffects(std::string_view key) const {
        std::vector<Ref<Fwk::EffectComponent>> taken;
        while (const Ref<Fwk::EffectComponent> effect = m_Stadium->effectPool()->TryGetValue(key))
            taken.push_back(effect);
        for (const Ref<Fwk::EffectComponent>& effect : taken) m_Stadium->effectPool()->Retain(key, effect);
        return std::ssize(taken);
    }

    Ref<AqudvnWork> m_Work;
    Ref<AqudvnStadiumRoot> m_Stadium;
};

TEST_F(AqudvnStadiumTest, EachKindIsPooledForTheFullestEndAndPlacedFromItsRecords) {
    // Three rings and a switch at most in one end, one spring; no special ring or boingor anywhere.
    EXPECT_EQ(m_Stadium->objectPool()->GetPoolCount(), 5);
    EXPECT_EQ(PooledEffects(AqudvnStadiumRoot::POOL_KEY_RING_EFFECT), 3);
    EXPECT_EQ(PooledEffects(AqudvnStadiumRoot::POOL_KEY_SWITCH_EFFECT), 1);
    EXPECT_EQ(PooledEffects(AqudvnStadiumRoot::POOL_KEY_SPECIAL_RING_EFFECT), 0);
    EXPECT_EQ(PooledEffects(AqudvnStadiumRoot::POOL_KEY_DUMMY_SPRING_EFFECT), 0);

    m_Stadium->SetupStadium(0);
    ASSERT_EQ(m_Stadium->rings().size(), 3u);
    EXPECT_EQ(m_Stadium->activeItems().size(), 4u);
    EXPECT_EQ(m_Stadium->objectPool()->GetPoolCount(), 1);
    // The end's vertical offset lifts every object; the records are taken from the last to the first.
    EXPECT_FLOAT_EQ(m_Stadium->rings().front()->transform()->position().y, 1.9f);
    const auto hidden = [this] { return std::ranges::count_if(m_Stadium->rings(), &AqudvnRing::isHidden); };
    EXPECT_EQ(hidden(), 1);
    m_Stadium->SwitchRingsVisiblity();
    EXPECT_EQ(hidden(), 2);

    // A smaller end leaves the rest pooled and hidden, and sets every object up fresh.
    m_Stadium->SetupStadium(1);
    EXPECT_EQ(m_Stadium->activeItems().size(), 2u);
    EXPECT_EQ(hidden(), 0);
    EXPECT_EQ(m_Stadium->objectPool()->GetPoolCount(), 3);
    // An empty end, and one past the last, place nothing.
    for (const int end : {2, 3, 9}) {
        m_Stadium->SetupStadium(end);
        EXPECT_TRUE(m_Stadium->activeItems().empty()) << end;
        EXPECT_EQ(m_Stadium->objectPool()->GetPoolCount(), 5) << end;
    }
}

TEST_F(AqudvnStadiumTest, AMissingStageIsOneEmptyEnd) {
    Run(m_Stadium->LoadStageDataAsync(STAGE + 1));
    EXPECT_EQ(m_Stadium->GetMaxEndCount(), 1);
    EXPECT_TRUE(m_Stadium->GetStudiumData(0).RingDataList.empty());
    m_Stadium->SetupStadium(0);
    EXPECT_TRUE(m_Stadium->activeItems().empty());
}

TEST_F(AqudvnStadiumTest, AStageLoadWhoseTaskStopsInFlightWritesNothingWhenItEnds) {
    // As when the match starts again while the stage loads: the waiting task is freed before the load ends.
    m_Stadium->StartTask(m_Stadium->LoadStageDataAsync(STAGE)).Stop();
    Step(3);
    EXPECT_EQ(m_Stadium->GetMaxEndCount(), 1);
    Run(m_Stadium->LoadStageDataAsync(STAGE));
    EXPECT_EQ(m_Stadium->GetMaxEndCount(), 3);
}

TEST_F(AqudvnStadiumTest, TheHiddenRingsFadeAStepEachFrame) {
    m_Stadium->SetupStadium(0);
    m_Stadium->SetHiddenRingAlpha(2.5f);
    m_Stadium->UpdateStadium();
    EXPECT_FLOAT_EQ(m_Stadium->hiddenRingAlpha(), 1.05f);
    for (int frame = 1; frame < 40; ++frame) m_Stadium->UpdateStadium();
    EXPECT_FLOAT_EQ(m_Stadium->hiddenRingAlpha(), 2.5f);
    m_Stadium->SetHiddenRingAlpha(1.5f);
    for (int frame = 0; frame < 10; ++frame) m_Stadium->UpdateStadium();
    EXPECT_NEAR(m_Stadium->hiddenRingAlpha(), 2, 1e-4f);
    for (int frame = 0; frame < 20; ++frame) m_Stadium->UpdateStadium();
    EXPECT_FLOAT_EQ(m_Stadium->hiddenRingAlpha(), 1.5f);
}

TEST_F(AqudvnStadiumTest, AHitPastThePreloadedEffectsShowsOnceItsEffectIsMade) {
    for (int hit = 0; hit < 3; ++hit) m_Stadium->ShowRingEffect({0, 1, 4});
    EXPECT_EQ(PooledEffects(AqudvnStadiumRoot::POOL_KEY_RING_EFFECT), 0);
    const auto playing = [this] {
        return std::ranges::count_if(m_Stadium->GetComponentsInChildren<Fwk::EffectComponent>(),
                                     [](const Ref<Fwk::EffectComponent>& effect) { return effect->isPlaying(); });
    };
    EXPECT_EQ(playing(), 3);
    m_Stadium->ShowRingEffect({0, 1, 5});
    EXPECT_EQ(playing(), 3);
    Step(10);
    EXPECT_EQ(playing(), 4);
    EXPECT_EQ(PooledEffects(AqudvnStadiumRoot::POOL_KEY_RING_EFFECT), 0);
}

TEST_F(AqudvnStadiumTest, TheEdgesStandWhereTheTuningPutsThem) {
    const AqudvnParameter::Game& game = m_Work->parameter->game;
    const std::vector<Ref<AqudvnSafeArea>> areas = m_Stadium->safeAreas();
    ASSERT_EQ(areas.size(), 3u);
    ASSERT_TRUE(areas[0] && areas[1] && areas[2]);
    EXPECT_TRUE(areas[0]->IsMatching(AqudvnSafeArea::AreaType::Left));
    EXPECT_FALSE(areas[0]->IsMatching(AqudvnSafeArea::AreaType::LeftDown));
    EXPECT_EQ(areas[2]->transform()->position(), game.SaveAreaPosU);
    struct Case {
        int area;
        Vec3 position;
        bool entered;
    };
    const float middle = (game.SaveAreaPosL.z + game.SaveAreaPosR.z) / 2;
    for (const Case& c : {Case{0, {0, 1, game.SaveAreaPosL.z - 0.04f}, true}, Case{0, {0, 1, middle}, false},
                          Case{1, {0, 1, game.SaveAreaPosR.z + 0.04f}, true}, Case{1, {0, 1, middle}, false},
                          Case{2, {0, game.SaveAreaPosU.y, middle}, true}, Case{2, {0, 1, middle}, false}})
        EXPECT_EQ(areas.at(c.area)->IsEntered(c.position, 0.05f), c.entered) << c.area << " " << c.position.z;
}

}  // namespace
}  // namespace App::Sports::Aqudvn
