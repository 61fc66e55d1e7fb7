/*
 * Exercises development tools against a running engine: a camera that looks at a point, the crane
 * game's inspector, frame timing, dumps of loaded objects, screenshots and mail. Tools that work
 * over frames are stepped before their result is read, and those that write files are checked
 * through the user folder. The frame times fed in are sums of powers of two, so they add up
 * exactly.
 */
#include "app/quest/crane_game/crane_game_controller.h"
#include "debug/tools/debug_cameras.h"
#include "debug/tools/debug_utilities.h"
#include "debug/tools/profiling/fps_graph.h"
#include "debug/tools/profiling/profiling_ui.h"
#include "debug/tools/quest/crane_renderer_debugger.h"
#include "debug/tools/snapshots.h"
#include "tests/support/engine_fixture.h"

namespace Fwk {
namespace {

using testing::HasSubstr;

using DebugTools = Testing::EngineTest;

TEST_F(DebugTools, GazeCameraKeepsAnUpwardViewAndStopsAtItsLimits) {
    const Ref<Camera> view = GameObject::Create("View")->AddComponent<Camera>();
    // A pitch of 350 is 10 degrees above level. Taken as it reads, it would run into the pitch
    // limit and the fitted view would differ.
    view->transform()->SetEulerAngles({350, 40, 0});
    const Ref<GazeCamera> gaze = GameObject::Create("Gaze")->AddComponent<GazeCamera>();
    const auto direction = [&] { return Normalized(gaze->at() - gaze->position()); };

    gaze->FitToMainCamera(*view);
    Step();
    EXPECT_NEAR(glm::dot(direction(), view->transform()->forward()), 1, 1e-5);

    // Both overshoot on purpose: the pitch halts at LIMIT_PITCH, whose sine is the y of a unit
    // direction, and the zoom at 300.
    gaze->Rotate(0, 500);
    gaze->Zoom(-1000);
    Step();
    EXPECT_NEAR(direction().y, std::sin(glm::radians(GazeCamera::LIMIT_PITCH)), 1e-4);
    EXPECT_EQ(gaze->zoom(), 300);
}

TEST_F(DebugTools, CraneInspectorIsLinkedWithTheToolsAndPlacesByAnchorPoints) {
    namespace Development = App::Sequence::QuestCraneGame::Development;
    using Development::UIUtilities::Anchor;
    using Development::UIUtilities::GetAnchorPoint;
    EXPECT_EQ(GetAnchorPoint(Anchor::TopLeft), (Vec2{0, 1}));
    EXPECT_EQ(GetAnchorPoint(Anchor::MiddleCenter), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(GetAnchorPoint(Anchor::BottomRight), (Vec2{1, 0}));
    EXPECT_EQ(GetAnchorPoint(Anchor(42)), (Vec2{0, 0}));

    const auto make = App::Sequence::QuestCraneGame::CraneGameController::MakeRendererDebugger;
    ASSERT_TRUE(make) << "the tools give the crane game's toggle its inspector";
    std::shared_ptr<Development::RendererDebugger> inspector = make();
    EXPECT_TRUE(GameObject::Find("Renderer Debugger"));
    // This is the last owner; the step after it lets the panel's destruction take effect.
    inspector.reset();
    Step();
    EXPECT_FALSE(GameObject::Find("Renderer Debugger")) << "letting go of the inspector takes its panel away";
}

TEST_F(DebugTools, FrameRateIsMeasuredByInterval) {
    FPSGraph::Fps fps;
    // 15 frames of 1/32 s make 0.46875 s, short of the half-second interval, and a zero frame adds
    // nothing. The next one completes it: 16 frames in 0.5 s are 32. Then 32 frames of 1/64 s give
    // 64, and 48 frames over the whole second give the average.
    for (int frame = 0; frame < 15; ++frame) fps.Update(1.0f / 32);
    fps.Update(0);
    EXPECT_EQ(fps.current(), 0);
    fps.Update(1.0f / 32);
    EXPECT_TRUE(fps.isChangedOnFrame());
    for (int frame = 0; frame < 32; ++frame) fps.Update(1.0f / 64);
    EXPECT_EQ(std::tuple(fps.current(), fps.min(), fps.average()), std::tuple(64, 32, 48));

    ProfilingUI::Statistics second;
    // FPS is the count of frames added, not the 64 that 3 / 0.046875 s would give. The
    // milliseconds are cut after three places: 7.8125 reads 7.812 and 23.4375 reads 23.437.
    for (const float seconds : {0.015625f, 0.0078125f, 0.0234375f}) second.Add(seconds);
    EXPECT_EQ(second.Describe(), "FPS:3 (Avg:15.625ms)\nmin-max:7.812ms - 23.437ms");
}

TEST_F(DebugTools, GraphColumnFollowsTheOrderOfTheTick) {
    const Ref<FPSGraph::Manager> graph =
        Instantiate(FPSGraph::Manager::TEMPLATE_PATH)->GetComponent<FPSGraph::Manager>();
    graph->SetDisplayFPSGraph(true);
    Step(3);
    const FPSGraph::FrameTimeline& tick = graph->timeline();
    EXPECT_NEAR(tick.fixedSteps[0].x, 0, 1e-3);
    // A bar runs from x to y, so a second fixed step that did not happen has both equal.
    EXPECT_EQ(tick.fixedSteps[1].x, tick.fixedSteps[1].y) << "one fixed step a tick";
    const std::vector<float> order{tick.fixedSteps[0].y, tick.maxLimit,      tick.updateEnd,
                                   tick.animationEnd,    tick.lateUpdateEnd, tick.guiStart};
    EXPECT_TRUE(std::ranges::is_sorted(order)) << testing::PrintToString(order);
    EXPECT_GT(tick.guiEnd, tick.guiStart);
    EXPECT_EQ(tick.BandAt(-0.1f), FPSGraph::FrameTimeline::None);
    EXPECT_EQ(tick.BandAt((tick.guiStart + tick.guiEnd) / 2), FPSGraph::FrameTimeline::GUI);

    // Paused, no fixed step runs, and every bar is empty.
    Time::SetTimeScale(0);
    Step(3);
    for (const Vec2& bar : graph->timeline().fixedSteps) EXPECT_EQ(bar.x, bar.y);
}

TEST_F(DebugTools, SnapshotsCountWhatIsLoadedTwice) {
    GameObject::Create("Twin");
    const Ref<GameObject> second = GameObject::Create("Twin");
    UnloadAssetsChecker checker;
    checker.InitializeUnloadAssets();
    ResourcesDump::SnapshotResources();
    const std::filesystem::directory_iterator file(userFolder() / "ResourcesShot");
    EXPECT_THAT(Files::Read(*file).bytes, HasSubstr("Twin Engine::GameObject\nTwin Engine::GameObject\n"));
    // The checker's baseline holds both twins, so its dump names the one that has gone since.
    DestroyImmediate(second);
    EXPECT_EQ(checker.DumpUnloadAssets(), "<color=cyan>Unload Assets</color>\nTwin Engine::GameObject\n");

    for (int copy = 0; copy < 2; ++copy) {
        Build(R"({"components": [{"type": "RectTransform"}, {"type": "Image", "m_Sprite": "Sprites/UI/check"}]})");
    }
    // An image without a sprite adds no atlas, and two users of one sprite list it once.
    Build(R"({"components": [{"type": "RectTransform"}, {"type": "Image"}]})");
    const Value atlases = Value::ParseJson(SpriteAtlasTexture::Snapshot::Take())["AnalyzeData"];
    ASSERT_EQ(atlases.size(), 1u);
    EXPECT_EQ(atlases.items()[0]["SpriteNames"].ToJson(), R"(["Sprites/UI/check"])");
}

TEST_F(DebugTools, ScreenshotGoesBelowTheUserFolder) {
    GameObject::Create()->AddComponent<CaptureScreenshot>()->Take("shot1");
    Step(2);
    EXPECT_THAT(Files::Read(userFolder() / "Screenshot/shot1.png").bytes, testing::StartsWith("\x89PNG"));
}

TEST_F(DebugTools, MailFailsLoudlyAndTakesNoForgedHeader) {
    MailSender sender;
    EXPECT_THROW(sender.Send("a@example.org", "", "", "log", {"b@example.org"}), std::runtime_error);
    // Nothing is expected to listen on this local port, so the send fails while connecting.
    sender.Initialize("127.0.0.1", 1, true);
    EXPECT_THROW(sender.Send("a@example.org", "", "", "log", {"b@example.org"}), std::runtime_error);
    // A line break in an address would begin a header of its own. The refusal differs in type from
    // a failed connection, so the address is checked before connecting.
    EXPECT_THROW(sender.Send("a@example.org", "", "", "log", {"b@example.org\r\nBcc: c"}), std::invalid_argument);
}

}  // namespace
}  // namespace Fwk
