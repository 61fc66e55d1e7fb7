/*
 * Covers the parts that surround a run: distance banners, camera framing, the flyer's steering and
 * speeds, the width of the stage, the loading of its structures and the grid of the stage editor.
 * The first tests call plain functions and value types, while the later ones need game objects and
 * stepped frames, because loading ends some frames after it is asked for. The manager and the
 * editor are created under a sequence object and reached through a shared instance, so destroying
 * the sequence is how a test ends them. Tests of failing loads also take the reported faults and
 * compare them exactly.
 */
#include "app/quest/jump_hopper/jump_hopper_controller.h"
#include "app/quest/jump_hopper/jump_hopper_flyer.h"
#include "app/quest/jump_hopper/jump_hopper_world.h"
#include "app/quest/jump_hopper/resource_manager.h"
#include "app/quest/jump_hopper/stage_editor.h"
#include "app/quest/jump_hopper/structure_foothold.h"
#include "app/quest/jump_hopper/structure_rings.h"
#include "app/quest/jump_hopper/ui_quest_jump_hopper_layout.h"
#include "framework/resource/resource_organizer.h"
#include "tests/framework/framework_fixture.h"

namespace App::Sequence::QuestJumpHopper {
namespace {

using namespace DataModels;
using ResourceManagement::ResourceManager;
using UI::QuestJumpHopper::AnnounceIndex;
using UI::QuestJumpHopper::DistanceAnnouncer;

// Update takes the starting height, the present height and the goal. It rounds the distance left
// and returns a banner only in the call that first drops below a mark, and nothing in the others.
TEST(JumpHopperHudTest, EachHundredLeftIsAnnouncedOnceAndTheLastBelowFifty) {
    // From 0 to a goal of 250: "200" once the rounded distance left is 199, "100" at 99, the last banner at 49.
    DistanceAnnouncer announcer;
    std::vector<std::pair<float, int>> seen;
    // Steps of 0.25 are exact in a float, which is what lets the first distance be compared for
    // equality.
    for (float height = 0; height <= 250; height += 0.25f) {
        if (const auto announce = announcer.Update(0, height, 250))
            seen.emplace_back(250 - height,
                              announce->index == AnnounceIndex::RemaingDistanceLittle ? -1 : announce->meter);
    }
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], (std::pair<float, int>{199.25f, 200})) << "199.5 still rounds to 200";
    EXPECT_EQ(seen[1].second, 100);
    EXPECT_NEAR(seen[1].first, 99.25f, 0.01f);
    EXPECT_EQ(seen[2].second, -1);
    EXPECT_NEAR(seen[2].first, 49.25f, 0.01f);

    struct Case {
        float start;
        bool announcesThreeHundred;
    };
    // With 299 left, the 300 mark counts only if the run began at 300 or more; a run that starts
    // at 299 never crossed it.
    for (const Case c : {Case{350, true}, Case{300, true}, Case{299, false}}) {
        DistanceAnnouncer fresh;
        const auto announce = fresh.Update(1000 - c.start, 1000 - 299, 1000);
        EXPECT_EQ(announce.has_value() && announce->meter == 300, c.announcesThreeHundred) << c.start;
    }
    DistanceAnnouncer jump;
    EXPECT_FALSE(jump.Update(0, 0, 250).has_value()) << "nothing at the start";
    // One call goes from 250 left to 20 left, past 200, 100 and 50. Only the last banner comes,
    // and the skipped ones are not made up for in the next call.
    EXPECT_EQ(jump.Update(0, 230, 250)->index, AnnounceIndex::RemaingDistanceLittle) << "marks jumped past are skipped";
    EXPECT_FALSE(jump.Update(0, 260, 250).has_value()) << "the last banner comes once, past the goal too";
}

// At 1 the result must equal the play framing exactly, not nearly, or the view would jump when the
// play camera takes over. The same holds at 0 for the launch framing.
TEST(JumpHopperCameraTest, TheLaunchFramingEasesIntoThePlayFramingExactly) {
    StartCameraData3 start;
    PlayCameraData play;
    play.m_BackDistance = 16;
    play.m_AtOffset = {0, 2, 0};
    play.m_TargetRotation = Euler({0, 30, 0});
    const FollowCameraData end = FollowCameraData::Lerp(start, play, 1);
    EXPECT_EQ(end.m_BackDistance, 16);
    EXPECT_EQ(end.m_AtOffset, play.m_AtOffset);
    EXPECT_EQ(end.m_TargetRotation, play.m_TargetRotation);
    const FollowCameraData half = FollowCameraData::Lerp(start, play, 0.5f);
    EXPECT_FLOAT_EQ(half.m_BackDistance, (start.m_BackDistance + 16) / 2);
    EXPECT_EQ(FollowCameraData::Lerp(start, play, 0).m_BackDistance, start.m_BackDistance);
}

TEST(JumpHopperControllerTest, StageTwoHasItsOwnPresetAndVariationsArePadded) {
    EXPECT_EQ(JumpHopperController::GetPerformanceSettingType(StageId::QuestJumpHopper02),
              PerformanceTypes::SettingType::QuestJumpHopper02);
    // An id without a preset of its own falls back to that of the first stage.
    EXPECT_EQ(JumpHopperController::GetPerformanceSettingType(StageId(7)),
              PerformanceTypes::SettingType::QuestJumpHopper01);
    // The number is padded to two digits, which has to match the names of the assets.
    EXPECT_EQ(ResourceManager::VariationPath(7),
              "ScriptableObjects/Sequence/QuestJumpHopper/VariationData/VariationData_07");
    EXPECT_EQ(ResourceManager::VariationPath(12),
              "ScriptableObjects/Sequence/QuestJumpHopper/VariationData/VariationData_12");
}

// The third argument is the time step, so at 45 units a second one call moves at most 45 / 60 =
// 0.75, however far the finger is. At 5 away the finger is well past both zones and gets that
// whole step.
TEST(JumpHopperFlyerTest, TheFingerSteersOutsideTheDeadZoneAtMostAStepAndEasesInOverTheBreakZone) {
    VerticalScrollingPlayerData data;  // dead zone 1, break zone 1, 45 units a second
    const float dt = 1.0f / 60;
    struct Case {
        float finger, expected;
    };
    for (const Case c : {Case{0.5f, 0}, Case{-0.99f, 0}, Case{5, 45 * dt}, Case{-5, -45 * dt}}) {
        SCOPED_TRACE(c.finger);
        EXPECT_NEAR(SteerTowards(c.finger, 0, dt, data), c.expected, 1e-5f);
    }
    // 1.5 away: the step limit of 0.75 eased by half, since half the break zone is left.
    EXPECT_NEAR(SteerTowards(1.5f, 0, dt, data), 45 * dt * 0.5f, 1e-5f);
    // Without a break zone there is nothing to ease over, so the step must come whole rather than
    // from a division by 0.
    data.inputSetting().m_BreakZone = 0;
    EXPECT_NEAR(SteerTowards(1.5f, 0, dt, data), 45 * dt, 1e-5f) << "no break zone steers at once";
}

TEST(JumpHopperFlyerTest, TheBaseClimbStaysWithinItsBoundsAndTheBoostComesWhole) {
    VerticalScrollingPlayerData data;  // the base climbs between 0.1 and 2
    FlyerVelocity velocity;
    velocity.SetLimitter(BaseSpeedLimitter(data.movementSetting()), ForceType::BaseSpeed);
    FlyerAcc acc;
    acc.Add({0, 110}, ForceType::BaseSpeed);
    acc.Add({3, 0}, ForceType::ImpulseAdditionalSpeed);
    acc.Add({0, 60}, ForceType::AdditionalSpeed);
    velocity.Add(acc, 0.5f);
    EXPECT_EQ(velocity.Get(ForceType::BaseSpeed), (Vec2{0, 2})) << "a launch above the top climbs at the top";
    EXPECT_EQ(velocity.Get(ForceType::ImpulseAdditionalSpeed), (Vec2{3, 0})) << "an impulse comes whole";
    EXPECT_EQ(velocity.Get(ForceType::AdditionalSpeed), (Vec2{0, 30})) << "a force comes over the step";
    EXPECT_EQ(velocity.TotalVelocity(), (Vec2{3, 32}));
    EXPECT_EQ(velocity.GetAdditionalSpeed(), (Vec2{3, 30}));
    velocity.Clear();
    acc.Clear();
    // Clear drops the speeds but not the limiter, so even an empty set of forces lifts the base
    // from 0 to its lower bound of 0.1.
    velocity.Add(acc, 0.5f);
    EXPECT_EQ(velocity.Get(ForceType::BaseSpeed), (Vec2{0, 0.1f})) << "after damage the climb resumes at the bottom";
    // A ray from z = 10 straight down the z axis meets the stage plane at z = 0, with x and y
    // unchanged.
    EXPECT_EQ(SlideGesture2::OnStagePlane({.origin = {1, 2, 10}, .direction = glm::normalize(Vec3{0, 0, -1})}),
              (Vec3{1, 2, 0}));
}

class JumpHopperWorldTest : public Fwk::FrameworkTest {};

// The usable width depends on the work that is set up at the moment, and is 0 without one. With an
// offset of -2, a view of 8 gives 6, which is less than the walls' 9; a view of 20 gives 18, so
// the walls decide.
TEST_F(JumpHopperWorldTest, TheColumnIsTheNarrowerOfViewAndWallsOnceTheWorkIsReady) {
    const Ref<GameObject> object = GameObject::Create("Sequence");
    WorldManager& world = *object->AddComponent<WorldManager>();
    EXPECT_EQ(world.minStageWidth(), 0) << "no work: no walls";

    auto variation = std::make_shared<VariationData>();
    ReadContext context;
    ReadFields(*variation, Value::ParseJson(R"({"m_LevelSettings": [{"m_StageData": {"type": "StageData",
        "m_StageSetting": {"m_StageWidthOffset": -2, "m_StageWallWidth": 9}}}]})"),
               context);
    ASSERT_TRUE(variation->levelSetting(0) && variation->levelSetting(0)->stageData());
    JumpHopperWork work(0);
    work.Setup(variation, {}, {});
    ASSERT_TRUE(work.ready());
    world.SetStageWidth(8);
    EXPECT_FLOAT_EQ(world.stageWidth(), 6) << "the offset narrows the view";
    EXPECT_FLOAT_EQ(world.minStageWidth(), 6);
    world.SetStageWidth(20);
    EXPECT_FLOAT_EQ(world.minStageWidth(), 9) << "the walls are narrower";
    // Releasing the work also gives up the shared instance, after which the width falls back to 0
    // although the world was told 20.
    work.Release();
    EXPECT_EQ(JumpHopperWork::instance(), nullptr);
    EXPECT_EQ(world.minStageWidth(), 0);
}

TEST_F(JumpHopperWorldTest, AStageWithNothingToBuildIsLoadedAtOnceAndRecordsWithoutTemplatesAreSkippedAndReported) {
    ResourceManager::StageLoader empty;
    // With no structures there is no load whose end could mark the loader as done, so it has to be
    // done straight away.
    empty.Load(std::make_shared<StageData>(), {});
    EXPECT_TRUE(empty.isDone()) << "rather than never";

    ProvideTemplate("cloud");
    auto cloud = std::make_shared<TemplateFootholdData>();
    cloud->m_FilePath = "cloud";
    auto stage = std::make_shared<StageData>();
    FootholdData placed;
    placed.m_Template = cloud;
    stage->Add(placed);
    // This record has no template, so there is nothing to create from it. It is reported and
    // skipped, and must not keep the loader from finishing.
    BumperData untemplated;
    stage->Add(untemplated);
    const Ref<GameObject> parent = GameObject::Create("Manager");
    ResourceManager::StageLoader loader;
    loader.Load(stage, parent->transform());
    EXPECT_FALSE(loader.isDone());
    ASSERT_TRUE(StepUntil([&] { return loader.isDone(); }, 1));
    EXPECT_EQ(loader.structurePool.GetAllStructures().size(), 1u);
    EXPECT_THAT(Faults::Take(),
                testing::ElementsAre(testing::HasSubstr("an object that the content promised is missing")))
        << "the bumper, which the stage lacks";
    // The one structure is found as a BaseStructure but not as a Foothold, although its record was
    // a FootholdData.
    EXPECT_EQ(loader.structurePool.GetStructures<Structure::BaseStructure>().size(), 1u);
    EXPECT_TRUE(loader.structurePool.GetStructures<Structure::Foothold>().empty()) << "filed under the kind named";
    bool released = false;
    // Release empties the pool and calls back before it returns, so no frame is stepped before the
    // checks.
    loader.Release(Unowned([&] { released = true; }));
    EXPECT_TRUE(released);
    EXPECT_TRUE(loader.structurePool.GetAllStructures().empty());
}

TEST_F(JumpHopperWorldTest, ABatchWhoseManagerIsGoneBeforeItsLoadsEndIsWrittenToByNone) {
    // As when the quest is left while it loads: the level data arrives after the manager and its loaders are freed.
    const Ref<GameObject> sequence = GameObject::Create("Sequence");
    ResourceManager::Create(sequence->transform());
    ResourceManager::instance().BatchLoad(1, 0, {});
    // The manager hangs below the sequence and goes with it while the load is still under way. The
    // steps that follow give the late result time to arrive.
    DestroyImmediate(sequence);
    Step(5);
    EXPECT_FALSE(ResourceManager::isExistInstance());
}

TEST_F(JumpHopperWorldTest, AVariationThatDoesNotLoadLeavesTheQuestRatherThanWaitForEver) {
    // Variation 7 is missing; 8 is a text where the data should be.
    Assets::Provide(ResourceManager::VariationPath(8), std::make_shared<TextAsset>());
    // Both ways of failing, a missing asset and one of the wrong type, must take the same path:
    // the failure event names the address once, one fault is reported, and the loaded callback is
    // not called.
    for (const auto& [variation, fault] : {std::pair(7, "there is no asset"), std::pair(8, "is a TextAsset, not a")}) {
        const Ref<GameObject> sequence = GameObject::Create("Sequence");
        ResourceManager::Create(sequence->transform());
        std::vector<std::string> failed;
        Fwk::ResourceOrganizer::onEssentialLoadFailed() +=
            Bind(sequence.get(), [&failed](const std::string& address) { failed.push_back(address); });
        bool loaded = false;
        ResourceManager::instance().BatchLoad(variation, 0, Unowned([&] { loaded = true; }));
        EXPECT_TRUE(StepUntil([&] { return !failed.empty(); }, 1)) << variation;
        EXPECT_FALSE(loaded);
        EXPECT_THAT(failed, testing::ElementsAre(ResourceManager::VariationPath(variation)))
            << "which the screen leaves";
        EXPECT_THAT(Faults::Take(), testing::ElementsAre(testing::HasSubstr(fault))) << "once, by the load";
        // The handler writes to `failed` by reference, so the sequence it is bound to is destroyed
        // before that vector goes out of scope.
        DestroyImmediate(sequence);
    }
}

TEST_F(JumpHopperWorldTest, TheEditorSnapsToItsGridAndSharesACellOutAlongTheRow) {
    const Ref<GameObject> sequence = GameObject::Create("Sequence");
    ResourceManager::Create(sequence->transform());
    Edit::StageEditor::Create(sequence->transform());
    ASSERT_TRUE(Edit::StageEditor::isExistInstance());
    Edit::StageEditor& editor = Edit::StageEditor::instance();
    EXPECT_FALSE(Edit::StageEditor::isActive()) << "nothing opens it";
    // Three structures in one cell of the default grid of 0.1: the first keeps it, the next goes right, the last left.
    std::vector<Ref<Transform>> placed;
    // All three x values round to 0 on a grid of 0.1 and share the height 0.3, so they compete for
    // one cell.
    for (const float x : {0.04f, 0.01f, -0.02f}) {
        const Ref<GameObject> object = GameObject::Create("Ornament", ResourceManager::instance().transform());
        object->AddComponent<Structure::Ornament>();
        object->transform()->SetLocalPosition({x, 0.3f, 0.5f});
        placed.push_back(object->transform());
    }
    bool taken = false;
    // Only x and y are rounded, and the depth becomes 0. The position is returned even when the
    // cell is occupied; the flag tells the caller so.
    EXPECT_EQ(editor.AdjustToGrid({0.02f, 0.31f, 3}, taken), (Vec3{0, 0.3f, 0}));
    EXPECT_TRUE(taken);
    // The forced variant looks for a free cell instead, and finds the next one to the right.
    EXPECT_EQ(editor.AdjustToGridForcibly({0.02f, 0.31f, 3}), (Vec3{0.1f, 0.3f, 0}));
    editor.AdjustStructuresToGrid();
    EXPECT_NEAR(placed[0]->localPosition().x, 0, 1e-6f);
    EXPECT_NEAR(placed[1]->localPosition().x, 0.1f, 1e-6f);
    EXPECT_NEAR(placed[2]->localPosition().x, -0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(placed[2]->localPosition().z, 0.5f) << "the depth is kept";
    EXPECT_EQ(editor.AdjustToGrid({0.25f, 0.3f, 0}, taken).x, 0.3f) << "halves away from zero";
    EXPECT_FALSE(taken);

    editor.SetupGridLines();
    const auto& grid = editor.gridRenderer();
    // Both counts follow from the cell size of 0.1: 90 / 0.1 = 900 rows, and 5 / 0.1 = 50 columns
    // on each side.
    EXPECT_EQ(grid.m_Lines.size(), 900u + 2 * 50u) << "rows to 90 and columns either side to 5";
    EXPECT_EQ(grid.m_RectMin, (Vec3{-5, 0, 0}));
    EXPECT_NEAR(grid.m_RectMax.x, 5, 1e-5f);
    editor.ClearGridLines();
    EXPECT_TRUE(editor.gridRenderer().m_Lines.empty());
}

}  // namespace
}  // namespace App::Sequence::QuestJumpHopper
