/*
 * Checks the crane game's resource manager through a whole life: creation, tracked loads, handing
 * out prizes and props, and asynchronous destruction. The fixture registers templates and physics
 * data first, because the loads are answered from what was provided. Loads are requested, then
 * stepped until the manager reports completion, and the getters are used after that. The second
 * test builds stages with a good, a missing and an unusable crane, and compares what the waiting
 * callback, the load-failure event and the recorded faults each receive.
 */
#include "app/quest/crane_game/resource_manager.h"
#include "app/quest/crane_game/stage_root.h"
#include "engine/core/codec.h"
#include "tests/framework/framework_fixture.h"

namespace App::Sequence::QuestCraneGame::ResourceManagement {
namespace {

class CraneResourcesTest : public Fwk::FrameworkTest {
protected:
    CraneResourcesTest() {
        // The path lookup is dereferenced without a check, so an id listed here must have a file
        // path.
        for (const PrizeId id : {PrizeId::Pellow, PrizeId::Glimbo})
            ProvideTemplate(std::string(*CustomAttributeExtensions::GetFilePath(id)), "Rigidbody");
        ProvideTemplate(std::string(*CustomAttributeExtensions::GetFilePath(PropId::TurnTable)), "Rigidbody");
        ProvideTemplate(ResourceFiles::SCENE);
        auto physics = std::make_shared<DataModels::PhysicsData>();
        ReadContext context;
        ReadFields(*physics, Value::ParseJson(R"({"m_BounceThreshold": 0.5, "m_SleepThreshold": 0.001})"), context);
        Assets::Provide(ResourceFiles::PHYSICS_DATA, physics);
    }
};

TEST_F(CraneResourcesTest, LoadsAreTrackedUntilAllAreDoneAndPrizesComeFromTheirPools) {
    const Ref<GameObject> sequence = GameObject::Create("Sequence");
    ResourceManager::Create(sequence->transform());
    // Create is called twice on purpose: the checks that follow must hold after a repeated call
    // too.
    ResourceManager::Create(sequence->transform());
    ASSERT_TRUE(ResourceManager::isExistInstance());
    ResourceManager& manager = ResourceManager::instance();
    EXPECT_EQ(manager.transform()->parent(), sequence->transform());

    std::shared_ptr<DataModels::PhysicsData> physics;
    manager.LoadPhysics(Unowned([&](std::shared_ptr<DataModels::PhysicsData> data) { physics = data; }));
    bool sceneLoaded = false;
    manager.LoadScene(Unowned([&](Ref<Scene>) { sceneLoaded = true; }));
    // Pellow is requested twice, yet the handle count below is 2: one handle for each distinct id,
    // not one for each request.
    for (const PrizeId id : {PrizeId::Pellow, PrizeId::Glimbo, PrizeId::Pellow}) manager.LoadPrize(id);
    manager.LoadProp(PropId::TurnTable);
    EXPECT_FALSE(manager.isLoadCompleted());
    ASSERT_TRUE(StepUntil([&] { return manager.isLoadCompleted(); }, 2));
    EXPECT_TRUE(sceneLoaded);
    ASSERT_TRUE(physics);
    EXPECT_FLOAT_EQ(physics->bounceThreshold(), 0.5f);

    const Ref<Layoutables::Prize> first = manager.GetPrize(PrizeId::Pellow);
    // A second Get for the same id must give a different instance, since two prizes of one kind
    // can be held together.
    const Ref<Layoutables::Prize> second = manager.GetPrize(PrizeId::Pellow);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_FALSE(first->gameObject()->activeSelf()) << "inactive until the layout places it";
    EXPECT_FALSE(manager.GetPrize(PrizeId::Squonk)) << "never requested";
    EXPECT_TRUE(manager.GetProp(PropId::TurnTable));
    EXPECT_EQ(manager.GetPrizeHandles().size(), 2u);
    EXPECT_EQ(manager.GetPropHandles().size(), 1u);

    bool finished = false;
    // Destruction takes several steps, so the end is awaited through the callback rather than
    // checked straight after the call.
    ResourceManager::Destroy(Unowned([&] { finished = true; }));
    ASSERT_TRUE(StepUntil([&] { return finished; }, 2)) << "after the scene has gone";
    EXPECT_FALSE(ResourceManager::isExistInstance());
    EXPECT_FALSE(first) << "the handed-out prizes went back and were destroyed";
    bool again = false;
    // No step follows this call, so the callback has to run inside Destroy itself.
    ResourceManager::Destroy(Unowned([&] { again = true; }));
    EXPECT_TRUE(again) << "with no manager, at once";
}

TEST_F(CraneResourcesTest, AStageWithoutItsCraneReportsAndEndsTheScreenInsteadOfWaitingForEver) {
    ProvideTemplate("Prefabs/Crane", "QuestCraneGame::Stage::CraneController");
    ProvideTemplate("Prefabs/CraneWithoutController");
    std::vector<std::string> failed;
    const Ref<GameObject> listener = GameObject::Create("Listener");
    // The bound lambda writes to a local vector by reference; the vector is cleared at the start
    // of each case, so addresses do not carry over.
    Fwk::ResourceOrganizer::onEssentialLoadFailed() +=
        Bind(listener.get(), [&failed](const std::string& address) { failed.push_back(address); });
    struct Case {
        std::string_view crane, failedAddress, fault;
    };
    // An empty fault marks the case that succeeds. With no crane name there is no crane address to
    // report, so the scene's address is expected in its place.
    for (const Case& c :
         {Case{"Prefabs/Crane", "", ""}, Case{"", ResourceFiles::SCENE, "the stage names no crane for quality"},
          Case{"Prefabs/CraneWithoutController", "Prefabs/CraneWithoutController",
               "the crane has no CraneController"}}) {
        failed.clear();
        // The same name fills the three template slots, so the outcome does not depend on which
        // quality is chosen.
        const Ref<GameObject> stage = Build(fmt::format(
            R"({{"name": "Stage", "components": [{{"type": "QuestCraneGame::Stage::StageRoot",
                "m_TemplateNames": ["{0}", "{0}", "{0}"]}}]}})",
            c.crane));
        int waited = 0;
        Stage::StageRoot::instance().WaitForCrane(Unowned([&] { ++waited; }));
        // A fixed number of steps is used because the failing cases have no callback to wait for.
        Step(3);
        if (c.fault.empty()) {
            EXPECT_EQ(waited, 1);
            EXPECT_TRUE(failed.empty());
        } else {
            EXPECT_EQ(waited, 0) << c.crane;
            EXPECT_THAT(failed, testing::ElementsAre(std::string(c.failedAddress))) << "which the screen leaves";
            EXPECT_THAT(Faults::Take(), testing::ElementsAre(testing::HasSubstr(std::string(c.fault))));
        }
        // The stage is removed before the next case builds its own, since StageRoot is reached
        // through a static instance.
        DestroyImmediate(stage);
    }
}

}  // namespace
}  // namespace App::Sequence::QuestCraneGame::ResourceManagement
