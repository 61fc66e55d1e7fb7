/*
 * Checks the sorting of draw lists, the camera's conversions and the pixels that a whole rendering
 * gives. Most tests place a few objects before the fixture's camera, call Draw to capture the view
 * into m_Pixels, and ask Shows for the colour at a world point. Shows reads the last capture, so a
 * changed setting, material or line is seen only after another Draw. Where a picture cannot tell,
 * tests compare the counts in Rendering::stats() or take the reported faults. The skinning test
 * compares vertices and draws nothing.
 */
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/rendering.h"
#include "tests/support/engine_fixture.h"

namespace Engine {
namespace {

/// A depth that is not a number, as a transform gone wrong gives, leaves both lists in order for the rest: opaque
/// near to far, blended far to near, with such items after them. More items than an insertion sort takes at once.
TEST(DrawListOrder, DepthsThatAreNotNumbersComeLastAndLeaveTheRestInOrder) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    std::vector<float> depths;
    // Every fourth depth from i = 1 is not a number, 15 of the 60. Those at 0, 26, 39 and 52 are
    // infinite, as 13 falls to the first rule. The other 41 lie from 0 to 22, so equal depths
    // occur too.
    for (int i = 0; i < 60; ++i) depths.push_back(i % 4 == 1 ? nan : i % 13 == 0 ? inf : float(i * 37 % 23));
    const std::shared_ptr<Mesh> mesh = Mesh::Quad({});
    const Material solid(Shader::Unlit);
    DrawList list;
    list.Reset(nullptr);
    for (const float depth : depths) {
        // The two items differ only in their mesh: the one with it is expected among the opaque,
        // the one without among the blended, so each list gets all 60 depths.
        list.Add(DrawItem{.mesh = mesh.get(), .material = &solid, .placement = {.depth = depth}});
        list.Add(DrawItem{.material = &solid, .placement = {.depth = depth}});
    }
    list.Sort();

    // A sign of -1 turns far to near into rising numbers, so one check serves both lists. Depths
    // that are not numbers are filtered out first, as comparing with them tells is_sorted nothing.
    const auto expectInOrder = [&](std::span<const DrawItem> items, float sign) {
        EXPECT_EQ(items.size(), depths.size());
        const auto isNumber = [](const DrawItem& item) { return !std::isnan(item.placement.depth); };
        EXPECT_TRUE(std::ranges::is_partitioned(items, isNumber));
        std::vector<float> numbers;
        for (const DrawItem& item : items | std::views::filter(isNumber))
            numbers.push_back(sign * item.placement.depth);
        EXPECT_TRUE(std::ranges::is_sorted(numbers));
    };
    expectInOrder(list.opaque(), 1);
    expectInOrder(list.blended(), -1);
}

/// A camera at the origin that looks along +z at a blue background.
class Drawing : public Testing::EngineTest {
protected:
    Drawing() {
        m_Camera->SetClearMode(ClearMode::Color);
        m_Camera->SetBackgroundColor(COLOR_BLUE);
        // Assigning the whole settings puts the members not named here back to their defaults, so
        // shadows or an edge filter switched by one test do not reach the next.
        QualitySettings::Current() = {.antiAliasing = 0};
    }

    // The corners run clockwise as the camera sees them, from the bottom left.
    static std::shared_ptr<Mesh> Square(float half) {
        return Mesh::Quad({Vec3(-half, -half, 0), Vec3(-half, half, 0), Vec3(half, half, 0), Vec3(half, -half, 0)});
    }

    // The material comes by value, so the colour goes into this square's own copy and a caller may
    // pass one material for several squares.
    static Ref<MeshRenderer> AddSquare(Vec3 position, float half, Color color,
                                       Material material = Material(Shader::Unlit)) {
        const auto renderer = GameObject::Create()->AddComponent<MeshRenderer>();
        renderer->transform()->SetPosition(position);
        renderer->SetMesh(Square(half));
        material.SetColor("_Color", color);
        renderer->SetSharedMaterial(material.Clone());
        return renderer;
    }

    void Draw() { m_Pixels = Texture::FromImage(Rendering::CaptureScreenshot())->GetPixels(); }

    testing::AssertionResult Shows(Vec3 worldPoint, Color expected) const {
        const Vec2Int at(m_Camera->WorldToScreenPoint(worldPoint));
        // Rows are 750 pixels of four bytes: the point at 100, 2 starts at byte (2 * 750 + 100) *
        // 4 = 6400. The point must lie within the width of the view, or a pixel of another row is
        // read.
        const uint8_t* pixel = &m_Pixels.at((at.y * 750 + at.x) * 4);
        const Vec3 seen = Vec3(pixel[0], pixel[1], pixel[2]) / 255.0f;
        return testing::AssertionResult(Distance(seen, {expected.r, expected.g, expected.b}) < 0.03f)
               << "it shows " << seen.x << " " << seen.y << " " << seen.z;
    }

    Ref<Camera> m_Camera = GameObject::Create()->AddComponent<Camera>();
    std::vector<uint8_t> m_Pixels;
};

TEST_F(Drawing, ConversionsAgreeWithTheProjectionAndWithEachOther) {
    m_Camera->transform()->SetPosition({1, 2, 3});
    m_Camera->transform()->SetEulerAngles({20, 70, 5});
    m_Camera->SetViewport({0.25f, 0, 0.5f, 0.8f});
    const Vec3 point = m_Camera->transform()->TransformPoint({0.1f, -0.2f, 2});
    for (const bool orthographic : {false, true}) {
        m_Camera->SetOrthographic(orthographic);
        const Vec4 clip = m_Camera->projectionMatrix() * m_Camera->viewMatrix() * Vec4(point, 1);
        const Vec3 screen = m_Camera->WorldToScreenPoint(point);
        const Ray ray = m_Camera->ScreenPointToRay(screen);
        // Dividing by w gives -1 to 1, which is halved and shifted to 0 to 1. The third number is
        // the distance before the camera, 2 here, not the depth in clip space.
        EXPECT_LT(Distance(m_Camera->WorldToViewportPoint(point), Vec3(Vec2(clip) / clip.w * 0.5f + 0.5f, 2)), 1e-4f);
        EXPECT_LT(Distance(m_Camera->ScreenToWorldPoint(screen), point), 1e-4f);
        // The cross product vanishes when the point lies on the ray's line.
        EXPECT_LT(Length(Cross(point - ray.origin, ray.direction)), 1e-4f);
        // Many points at once come out as each alone does, to the last bit.
        const std::vector<Vec3> many = m_Camera->WorldToScreenPoints(std::array{point, point * 2.0f});
        EXPECT_EQ(many.at(0), screen);
        EXPECT_EQ(many.at(1), m_Camera->WorldToScreenPoint(point * 2.0f));
    }
}

TEST_F(Drawing, DepthBlendingOverridesAndCulling) {
    AddSquare({0, 0, 1}, 0.04f, COLOR_GREEN.WithAlpha(0.5f), Material(Shader::Unlit, BlendMode::Alpha));
    AddSquare({0, 0, 2}, 0.2f, COLOR_WHITE)->overrides().SetColor("_Color", COLOR_RED);
    AddSquare({0, 0, 3}, 0.4f, COLOR_YELLOW);
    AddSquare({0, 0, -2}, 1, COLOR_WHITE);
    AddSquare({0, 0, 0.5f}, 1, COLOR_WHITE)->gameObject()->SetLayer(Layers::Index("UI"));
    m_Camera->SetCullingMask(~LayerMask::Of({"UI"}));
    Draw();
    // Half green over red gives 0.5, 0.5, 0. Seen from the camera the green square reaches 0.08 at
    // depth 2, so 0.15 there is plain red; the red one reaches 0.3 at depth 3, so 0.35 there is
    // yellow.
    EXPECT_TRUE(Shows({0, 0, 1}, {0.5f, 0.5f, 0}));
    EXPECT_TRUE(Shows({0.15f, 0, 2}, COLOR_RED));
    EXPECT_TRUE(Shows({0, 0.35f, 3}, COLOR_YELLOW));
    EXPECT_TRUE(Shows({0, 0.6f, 3}, COLOR_BLUE));
    // Five squares, less the one behind the camera and the one on the UI layer, which would
    // otherwise hide the points tested.
    EXPECT_EQ(Rendering::stats().draws, 3);
}

TEST_F(Drawing, ShadowsFallAwayFromTheSunUnlessSwitchedOff) {
    Build(R"({"rotation": [45, 0, 0], "components": [{"type": "Light", "m_ShadeColor": [0.5, 0.5, 0.5]}]})");
    Material card(Shader::Toon);
    card.twoSided = true;
    AddSquare({0, 0, 1.5f}, 1, COLOR_WHITE, Material(Shader::Toon));
    AddSquare({0, 0.1f, 1.3f}, 0.05f, COLOR_RED, card);
    Draw();
    // The light slopes down at 45 degrees, so over the 0.2 from card to wall the shadow drops by
    // 0.2, from 0.1 to -0.1. White under a shade of 0.5 is gray.
    EXPECT_TRUE(Shows({0, -0.1f, 1.5f}, COLOR_GRAY));
    EXPECT_TRUE(Shows({0, 0.3f, 1.5f}, COLOR_WHITE));
    QualitySettings::Current().shadows = ShadowQuality::Off;
    Draw();
    EXPECT_TRUE(Shows({0, -0.1f, 1.5f}, COLOR_WHITE));
}

TEST_F(Drawing, OnlyWhatCastsAShadowIntoViewIsDrawnIntoTheShadowMap) {
    Build(R"({"rotation": [45, 0, 0], "components": [{"type": "Light", "m_ShadeColor": [0.5, 0.5, 0.5]}]})");
    Material card(Shader::Toon);
    card.twoSided = true;
    AddSquare({0, 0, 1.5f}, 2, COLOR_WHITE, Material(Shader::Toon));
    // Cards just above and just below the view, a fifth of a unit before the wall: the sun, behind and above the
    // camera, casts the first's shadow down onto the wall in view and the second's below it, out of view.
    const float top = m_Camera->HalfSizeAt(1.3f).y;
    // The card's lower edge is at top + 0.06, out of view, so it reaches the picture only by its
    // shadow, 0.2 lower at top - 0.1.
    AddSquare({0, top + 0.1f, 1.3f}, 0.04f, COLOR_RED, card);
    Draw();
    EXPECT_TRUE(Shows({0, top - 0.1f, 1.5f}, COLOR_GRAY));
    // Kept as a copy, for the next Draw counts anew; equal counts then mean that the lower card
    // was drawn in no pass at all.
    const Rendering::Stats seen = Rendering::stats();
    AddSquare({0, -top - 0.1f, 1.3f}, 0.04f, COLOR_RED, card);
    Draw();
    EXPECT_EQ(Rendering::stats().draws, seen.draws);
    EXPECT_EQ(Rendering::stats().triangles, seen.triangles);
}

TEST_F(Drawing, HazeLaysAShareOfTheSkysHazeOverAMaterialWhateverItsDistance) {
    Build(R"({"components": [{"type": "Sky", "atmosphere": {"fogColor": [1, 1, 1], "fogStart": 50, "fogEnd": 60}}]})");
    Material hazed(Shader::Unlit);
    hazed.SetFloat("_Haze", 0.5f);
    const Ref<MeshRenderer> square = AddSquare({0, 0, 1}, 0.1f, COLOR_RED, hazed);
    Draw();
    // The fog starts at 50 and the square is at 1, so distance adds none: half red and half white
    // haze make 1, 0.5, 0.5.
    EXPECT_TRUE(Shows({0, 0, 1}, {1, 0.5f, 0.5f}));
    square->overrides().SetFloat("_Haze", 0);
    Draw();
    EXPECT_TRUE(Shows({0, 0, 1}, COLOR_RED));
}

TEST_F(Drawing, AShaderThatDoesNotCompileIsOneFaultAndDrawsNothing) {
    Material broken(Shader::Unlit);
    broken.fragmentCode = "color = nonsense;";
    AddSquare({0, 0, 1}, 1, COLOR_RED, broken);
    Draw();
    Draw();
    EXPECT_THAT(Faults::Take(), testing::ElementsAre(testing::HasSubstr("nonsense")));
    EXPECT_TRUE(Shows({0, 0, 1}, COLOR_BLUE));
}

TEST_F(Drawing, TheEdgeFilterSoftensOnlyTheStepsOfAPerspectiveViewWithOneSample) {
    const auto square = AddSquare({0, 0, 2}, 0.5f, COLOR_RED);
    // Tilted, so that its edges cross the pixel rows and columns in steps which the filter can
    // soften.
    square->transform()->SetEulerAngles({0, 0, 20});
    const auto countMixed = [this] {
        int mixed = 0;
        for (size_t i = 0; i < m_Pixels.size(); i += 4) {
            // With one sample a pixel is either red or blue, so whatever lies between the two is
            // the filter's work.
            const bool isRed = m_Pixels[i] > 250 && m_Pixels[i + 2] < 5;
            const bool isBlue = m_Pixels[i] < 5 && m_Pixels[i + 2] > 250;
            mixed += !isRed && !isBlue;
        }
        return mixed;
    };
    struct Case {
        bool filter, orthographic;
        int fewest, most;
    };
    // The square's rim is about 1,300 pixels long; a filtered step blends a pixel or two beside it.
    for (const Case& c : {Case{false, false, 0, 0}, Case{true, false, 800, 6000}, Case{true, true, 0, 0}}) {
        QualitySettings::Current().edgeFilter = c.filter;
        m_Camera->SetOrthographic(c.orthographic);
        Draw();
        const int mixed = countMixed();
        EXPECT_GE(mixed, c.fewest) << c.filter << c.orthographic;
        EXPECT_LE(mixed, c.most) << c.filter << c.orthographic;
        EXPECT_TRUE(Shows({0, 0, 2}, COLOR_RED)) << "flat areas keep their colour";
    }
}

TEST_F(Drawing, SkinFollowsItsBonesByWeightAndIsCulledWhereTheyAre) {
    const auto figure = Build(R"({"children": [{"name": "Hip", "children": [{"name": "Knee", "position": [0, 1, 0]}]},
                                               {"components": [{"type": "SkinnedMeshRenderer"}]}]})");
    const auto mesh = Square(1);
    // The Knee's place at rest, 0, 1, 0, is where the figure has it, so moving it to z = 10 shifts
    // what hangs on it by 10.
    mesh->bones = {{"Hip"}, {"Knee", {0, 1, 0}}};
    mesh->EditVertices()[1].bones = {1};
    mesh->EditVertices()[2].bones = {0, 1};
    // Weights are shares of 255: 204 is 0.8 for the Hip and 51 is 0.2 for the Knee, so z becomes
    // 0.8 * 0 + 0.2 * 10 = 2.
    mesh->EditVertices()[2].weights = {204, 51};
    const auto skin = figure->GetComponentInChildren<SkinnedMeshRenderer>();
    skin->SetMesh(mesh);
    figure->transform()->FindDescendant("Knee")->SetLocalPosition({0, 1, 10});

    // The span looks into the storage of the pose itself: further down it still reads 10 after the
    // Knee has moved, and 4 once Pose has run again.
    const std::span<const Vertex> posed = skin->Pose().vertexList();
    EXPECT_FLOAT_EQ(posed[0].position.z, 0);
    EXPECT_FLOAT_EQ(posed[1].position.z, 10);
    EXPECT_FLOAT_EQ(posed[2].position.z, 2);
    // The mesh at rest is flat at z = 0, so bounds taken from it would miss this vertex and the
    // figure could be culled while in view.
    EXPECT_TRUE(skin->GetBounds()->Contains(posed[1].position));
    // The world places are the pose's, moved by the figure's matrix, and leave the drawn pose as it was.
    figure->transform()->SetPosition({3, 0, -1});
    figure->transform()->FindDescendant("Knee")->SetLocalPosition({0, 1, 4});
    const std::vector<Vec3> world = skin->WorldVertices();
    EXPECT_FLOAT_EQ(posed[1].position.z, 10);
    const Mat4 toWorld = skin->transform()->localToWorld();
    skin->Pose();
    EXPECT_FLOAT_EQ(posed[1].position.z, 4);
    ASSERT_EQ(world.size(), posed.size());
    for (size_t index = 0; index < world.size(); ++index)
        EXPECT_EQ(world[index], Vec3(toWorld * Vec4(posed[index].position, 1)));
}

TEST_F(Drawing, ALineTakesTheColoursAndAlphasOfItsGradientAlongItsLength) {
    // Nine points, a key on every other one: red, fading to nothing in the middle, then green.
    const auto line = Build(R"({"components": [{"type": "LineRenderer", "m_StartWidth": 0.1, "m_EndWidth": 0.1,
        "m_StartColor": [1, 1, 1], "m_EndColor": [1, 1, 1],
        "m_ColorGradient": [[0, [1, 0, 0]], [0.125, [1, 0, 0]], [0.5, [1, 1, 1, 0]], [0.875, [0, 1, 0]]]}]})")
                          ->GetComponent<LineRenderer>();
    line->SetSharedMaterial(Material(Shader::Unlit, BlendMode::Alpha).Clone());
    std::vector<Vec3> points;
    for (int i = 0; i <= 8; ++i) points.emplace_back(-0.4f + 0.1f * float(i), 0, 4);
    line->SetPositions(points);
    Draw();
    EXPECT_TRUE(Shows({-0.35f, 0, 4}, COLOR_RED));
    // The point is 0.2 along a line of 0.8, a share of 0.25, and (0.25 - 0.125) / 0.375 is a
    // third. The colour 1, 1/3, 1/3 at alpha 2/3 over blue gives 2/3, 2/9 and 2/9 + 1/3 = 5/9.
    EXPECT_TRUE(Shows({-0.2f, 0, 4}, {2 / 3.0f, 2 / 9.0f, 5 / 9.0f})) << "a third of the way to clear white";
    EXPECT_TRUE(Shows({0, 0, 4}, COLOR_BLUE));
    EXPECT_TRUE(Shows({0.35f, 0, 4}, COLOR_GREEN)) << "held after the last key";

    line->SetColorGradient({});
    Draw();
    EXPECT_TRUE(Shows({0, 0, 4}, COLOR_WHITE)) << "without keys, the start and end colours";

    // Clear for its first 0.2 units, then growing out of nothing over the next 0.2.
    line->SetClearLength(0.2f);
    line->SetFadeInLength(0.2f);
    Draw();
    EXPECT_TRUE(Shows({-0.35f, 0, 4}, COLOR_BLUE)) << "clear at the start";
    // This point is 0.3 along, so 0.1 into the fade of 0.2: white at one half over blue.
    EXPECT_TRUE(Shows({-0.1f, 0, 4}, {0.5f, 0.5f, 1})) << "half grown in";
    EXPECT_TRUE(Shows({0.15f, 0, 4}, COLOR_WHITE)) << "whole beyond the fade";
}

}  // namespace
}  // namespace Engine
