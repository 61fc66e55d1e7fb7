/*
 * Builds small canvases from JSON text, changes them through the component API and checks the
 * sizes, positions, meshes and draw counts that come out. The fixture supplies a canvas named
 * "Canvas" and the helpers that build, find and step objects. Layouts and meshes are brought up to
 * date by a step, so tests that read them step first, while positions, sizes and the list of root
 * canvases are in places read with no step between, which checks that they are right on demand.
 */
#include "engine/canvas/layout.h"

#include "engine/canvas/canvas_update.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "tests/support/canvas_fixture.h"

namespace Engine {
namespace {

using CanvasLayoutTest = Testing::CanvasTest;

// With the anchors on the parent's opposite corners, the size delta is added to the parent's size,
// so this rect is 20 narrower and 40 lower than its parent.
constexpr char STRETCH[] = R"("m_AnchorMin": [0, 0], "m_AnchorMax": [1, 1], "m_SizeDelta": [-20, -40])";

class SizeWitness : public UIComponent {
    REFLECT(SizeWitness, UIComponent)

public:
    Vec2 seen{0};

private:
    // Reads the size while the object is still being created, before a step could have laid
    // anything out.
    void OnCreate() override { seen = rectTransform().size(); }
};
REGISTER(SizeWitness);

/// Keeps the first quad of the mesh alone.
class FirstQuadOnly : public MeshModifier {
    REFLECT(FirstQuadOnly, MeshModifier)

public:
    void ModifyMesh(CanvasMesh& mesh) override { mesh.KeepFirstQuads(1); }
};
REGISTER(FirstQuadOnly);

TEST_F(CanvasLayoutTest, AModifierAddedSwitchedOrRemovedLaterChangesTheMeshAtTheNextStep) {
    Label& label = *Show(Node("Text", Box(300, 40), R"({"type": "Label", "m_Text": "123"})"))->GetComponent<Label>();
    Step();
    // The label makes one quad for each of these characters, so the quad count tells whether the
    // modifier ran: 3 without it, 1 with it.
    EXPECT_EQ(label.mesh().quadCount(), 3u);
    const Ref<FirstQuadOnly> modifier = label.gameObject()->AddComponent<FirstQuadOnly>();
    Step();
    EXPECT_EQ(label.mesh().quadCount(), 1u);
    modifier->SetEnabled(false);
    Step();
    EXPECT_EQ(label.mesh().quadCount(), 3u);
    modifier->SetEnabled(true);
    // Four characters would give four quads. Changing the text together with the switch shows that
    // the modifier is applied to the newly built mesh.
    label.SetText("4567");
    Step();
    EXPECT_EQ(label.mesh().quadCount(), 1u);
    // Destroys the component alone. The label lives on, and its next mesh has both quads of "89"
    // again.
    DestroyImmediate(Ref<Component>(modifier));
    label.SetText("89");
    Step();
    EXPECT_EQ(label.mesh().quadCount(), 2u);
}

TEST_F(CanvasLayoutTest, SizeIsRightInsideACreateHookOfANewCanvas) {
    Build(Node("Own", "", R"({"type": "Canvas"})", Node("Inner", STRETCH, R"({"type": "SizeWitness"})")));
    EXPECT_FLOAT_EQ(Find<SizeWitness>("Inner").seen.x, 620);
    // The canvas is 640 units wide here, so 640 - 20 gives 620 across. The height keeps the 750 by
    // 1334 shape of the screen: 1334 * 640 / 750 is about 1138.35, less 40 is about 1098.35.
    EXPECT_NEAR(Find<SizeWitness>("Inner").seen.y, 1334 * 640 / 750.0f - 40, 0.01f);
}

TEST_F(CanvasLayoutTest, AnchoredAndLocalPositionFollowEachOtherAndTheParent) {
    Show(Node("Parent", Box(200, 100), "", Node("Pinned", R"("m_AnchorMin": [1, 1], "m_AnchorMax": [1, 1])")));
    RectTransform& pinned = Find("Pinned");
    // The anchor is the parent's top right corner. Measured from the centre of a 200 by 100 parent
    // it lies at (100, 50), and an anchored position of zero puts the child there.
    EXPECT_EQ(pinned.localPosition(), Vec3(100, 50, 0));
    pinned.SetLocalPosition({90, 40, 0});
    // The anchored position is the local one less the anchor: (90, 40) - (100, 50).
    EXPECT_EQ(pinned.anchoredPosition(), Vec2(-10, -10));
    // Widening the parent to 400 moves its corner to (200, 50). The child keeps its offset of
    // (-10, -10) and so lands on (190, 40), without a step in between.
    Find("Parent").SetSizeDelta({400, 100});
    EXPECT_EQ(pinned.LocalToScreenPoint({0, 0}), MIDDLE + Vec2(190, 40));

    // The new parent has another size, so the anchor lies elsewhere. Keeping the world pose means
    // that the anchored position must be worked out anew, and the step checks that the next layout
    // does not undo it.
    pinned.SetParent(&Find("Canvas"), Keep::WorldPose);
    Step();
    EXPECT_EQ(pinned.LocalToScreenPoint({0, 0}), MIDDLE + Vec2(190, 40));
}

TEST_F(CanvasLayoutTest, ACameraSeesItsCanvasWhereTouchesFindIt) {
    const Ref<Camera> camera =
        Build(R"({"position": [3, 4, 5], "rotation": [0, 40, 0], "components": [{"type": "Camera"}]})")
            ->GetComponent<Camera>();
    Show(Node("Spot", Box(10, 10, 120, -300)));
    Find<Canvas>("Canvas").SetCamera(camera);
    // The canvas now stands in the world before a moved and turned camera. Projecting the spot's
    // world position must still give the pixel at its canvas offset from the middle, to within a
    // tenth of a pixel.
    EXPECT_LT(Distance(Vec2(camera->WorldToScreenPoint(Find("Spot").position())), MIDDLE + Vec2(120, -300)), 0.1f);
}

// A root keeps its last fit while nothing that the fit comes from has changed: after each change it must stand where a
// canvas fitted afresh stands.
TEST_F(CanvasLayoutTest, ACanvasBeforeACameraFollowsTheCameraAndItsOwnSettings) {
    const Ref<GameObject> eye =
        Build(R"({"position": [3, 4, 5], "rotation": [0, 40, 0], "components": [{"type": "Camera"}]})");
    const Ref<Camera> camera = eye->GetComponent<Camera>();
    Canvas& canvas = Find<Canvas>("Canvas");
    canvas.SetCamera(camera);
    float match = 0;
    // Compares the long-lived canvas with one built on the spot from the same settings. The new
    // one is read without a step, and the comparison is exact, so both must come from the same
    // arithmetic.
    const auto expectFitted = [&](std::string_view after) {
        Step();
        const Ref<Canvas> fresh =
            Build(Node("Fresh", "", R"({"type": "Canvas", "m_ReferenceResolution": [750, 1334]})"))
                ->GetComponent<Canvas>();
        fresh->SetMatchWidthOrHeight(match);
        fresh->SetPlaneDistance(canvas.planeDistance());
        fresh->SetCamera(canvas.camera());
        const RectTransform& fitted = canvas.rectTransform();
        const RectTransform& expected = fresh->rectTransform();
        EXPECT_EQ(fitted.position(), expected.position()) << after;
        EXPECT_EQ(fitted.rotation(), expected.rotation()) << after;
        EXPECT_EQ(fitted.localScale(), expected.localScale()) << after;
        EXPECT_EQ(fitted.sizeDelta(), expected.sizeDelta()) << after;
        // Removed before the next round, so that just one "Fresh" canvas exists at a time.
        DestroyImmediate(fresh->gameObject());
    };
    expectFitted("the first fit");
    eye->transform()->SetPosition({1, 2, 3});
    expectFitted("a move of the camera");
    eye->transform()->SetRotation(Euler(10, 20, 0));
    expectFitted("a turn of the camera");
    camera->SetFieldOfView(50);
    expectFitted("a wider view");
    canvas.SetPlaneDistance(4);
    expectFitted("a farther plane");
    // The assignment inside the call also updates the variable that the lambda captured by
    // reference, so later fresh canvases get the same match.
    canvas.SetMatchWidthOrHeight(match = 1);
    expectFitted("a match of the height");
    // A root's pose and size belong to the fit, so values written from outside have to be
    // overwritten at the next step.
    canvas.rectTransform().SetPosition({9, 9, 9});
    canvas.rectTransform().SetSizeDelta({10, 10});
    expectFitted("a move of the canvas itself");
    canvas.SetCamera({});
    expectFitted("no camera");
}

TEST_F(CanvasLayoutTest, TheRootCanvasesFollowMovesSwitchesAndAdditions) {
    Canvas& outer = Find<Canvas>("Canvas");
    const Ref<GameObject> other = Build(Node("Other", "", R"({"type": "Canvas"})"));
    const auto roots = [] {
        std::vector<std::string> names;
        for (const Ref<Canvas>& canvas : Canvas::Roots()) names.push_back(canvas->name());
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(roots(), (Names{"Canvas", "Other"}));

    // A canvas below another canvas is not a root. Once detached it returns to its former place in
    // the list.
    other->transform()->SetParent(outer.transform(), Keep::LocalPose);
    EXPECT_EQ(roots(), Names{"Canvas"});
    other->transform()->SetParent(nullptr, Keep::LocalPose);
    EXPECT_EQ(roots(), (Names{"Canvas", "Other"}));

    outer.SetEnabled(false);
    EXPECT_EQ(roots(), Names{"Other"});
    outer.SetEnabled(true);
    // Switching off and on again, unlike a change of parent, puts the canvas at the end of the
    // list.
    EXPECT_EQ(roots(), (Names{"Other", "Canvas"}));

    // A canvas added above another makes it an inner one, switched on or not.
    const Ref<GameObject> holder = Build(Node("Holder", ""));
    other->transform()->SetParent(holder->transform(), Keep::LocalPose);
    // The holder has no canvas yet, so having a parent does not stop "Other" from being a root.
    EXPECT_EQ(roots(), (Names{"Other", "Canvas"}));
    holder->AddComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(roots(), Names{"Canvas"});
    other->transform()->SetParent(nullptr, Keep::LocalPose);
    EXPECT_EQ(roots(), (Names{"Other", "Canvas"}));
}

TEST_F(CanvasLayoutTest, ARowSharesWhatIsLeftAndSkipsHiddenChildren) {
    Show(Node("Row", Box(400, 50), R"({"type": "HorizontalLayout", "m_Spacing": 10, "m_Padding": [20, 0, 20, 0]})",
              Node("Fixed", Box(100, 30)) + "," +
                  Node("Grows", Box(0, 30), R"({"type": "LayoutElement", "m_FlexibleWidth": 1})")));
    Step();
    // The row is 400 wide and centred at x 375, so it starts at 175, and the left padding moves
    // the first child to 195. Centred at y 667, a height of 30 starts at 652.
    EXPECT_EQ(Find("Fixed").screenRect(), (Rect{195, 652, 100, 30}));
    // 400 less 40 of padding, 10 of spacing and 100 for the fixed child leaves 250, starting at
    // 195 + 100 + 10 = 305.
    EXPECT_EQ(Find("Grows").screenRect(), (Rect{305, 652, 250, 30}));
    Find("Fixed").gameObject()->SetActive(false);
    Step();
    // A hidden child takes neither width nor spacing, so the other gets 400 - 40 = 360.
    EXPECT_EQ(Find("Grows").screenRect(), (Rect{195, 652, 360, 30}));
}

TEST_F(CanvasLayoutTest, AGridWrapsAndFitsItsRows) {
    std::string cells = Node("Cell0", "");
    for (int i = 1; i < 5; ++i) cells += "," + Node(fmt::format("Cell{}", i), "");
    Show(Node("Grid", Box(320, 0),
              R"({"type": "GridLayout", "m_Spacing": [10, 10]}, {"type": "ContentFitter", "m_FitHeight": true})",
              cells));
    Step();
    // Cells of 100 with gaps of 10 fit three times into 320. Five cells need two rows, hence a
    // height of 100 + 10 + 100 = 210.
    EXPECT_EQ(Find("Grid").size(), Vec2(320, 210));
    // Cell4 is the second cell of the second row: centred across, and 105 - 100 - 10 - 50 = -55
    // from the grid's centre.
    EXPECT_EQ(Find("Cell4").localPosition(), Vec3(0, -55, 0));
}

TEST_F(CanvasLayoutTest, OnlyWhatChangedIsRebuilt) {
    Show(Node("Column", Box(200, 0),
              R"({"type": "Image"}, {"type": "ContentFitter", "m_FitHeight": true},
                 {"type": "VerticalLayout", "m_ExpandChildWidth": true, "m_ControlChildHeight": true})",
              Node("Text", "", R"({"type": "Label", "m_Text": "Tin", "m_FontSize": 20})")));
    Step();
    EXPECT_EQ(Find("Column").size().y, 25);

    Find<Image>("Column").SetColor(COLOR_RED);
    Find("Column").SetAnchoredPosition({5, 5});
    // Setting the text it already has must not count as a change. Nor may a new colour or position
    // cause a layout or a mesh to be rebuilt.
    Find<Label>("Text").SetText("Tin");
    Step();
    EXPECT_EQ(CanvasUpdate::stats().layouts + CanvasUpdate::stats().meshes, 0);

    Find<Label>("Text").SetText("A text that needs a second line");
    Step();
    EXPECT_EQ(Find("Column").size().y, 50);
    EXPECT_EQ(CanvasUpdate::stats().layouts, 1);
    // The label's own mesh, and that of the column's image, which has grown from 25 to 50 high
    // with the second line.
    EXPECT_EQ(CanvasUpdate::stats().meshes, 2);
}

TEST_F(CanvasLayoutTest, FillsCoverTheirShare) {
    const auto area = [](const CanvasMesh& mesh) {
        float sum = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Vec2 a = mesh.vertices[mesh.indices[i + 1]].position - mesh.vertices[mesh.indices[i]].position;
            const Vec2 b = mesh.vertices[mesh.indices[i + 2]].position - mesh.vertices[mesh.indices[i]].position;
            // Half the cross product of two edges is a triangle's area. The absolute value makes
            // the winding irrelevant, and overlapping triangles would count twice and show up as
            // too much.
            sum += std::abs(a.x * b.y - a.y * b.x) / 2;
        }
        return sum;
    };
    Show(Node("Gauge", "", R"({"type": "Image", "m_Type": "Filled"})"));
    Image& image = Find<Image>("Gauge");
    for (const auto method : {Image::FillMethod::Horizontal, Image::FillMethod::Vertical, Image::FillMethod::Radial}) {
        for (const float amount : {0.0f, 0.125f, 0.75f, 1.0f}) {
            image.SetFillMethod(method);
            // Flips the direction from one amount to the next, since the covered area must not
            // depend on the end from which the fill starts.
            image.SetFillReversed(!image.fillReversed());
            image.SetFillAmount(amount);
            Step();
            EXPECT_NEAR(area(image.mesh()), amount * 100 * 100, 1) << EnumName(method);
        }
    }
}

TEST_F(CanvasLayoutTest, DrawsAreMergedOnlyPastWhatTheyDoNotCover) {
    const std::shared_ptr<Texture> textures[] = {std::make_shared<Texture>(2, 2), std::make_shared<Texture>(2, 2)};
    for (int i = 0; i < 6; ++i) {
        Show(Node(std::to_string(i), Box(50, 50, 0, 60.0f * i), R"({"type": "RawImage"})"))
            ->GetComponent<RawImage>()
            ->SetTexture(textures[i % 2]);
    }
    const auto draws = [] {
        Step();
        DrawList list;
        list.Reset(nullptr);
        Rendering::onCollect()(list);
        return list.blended().size();
    };
    // The squares are 50 high and 60 apart, so none covers another and the two alternating
    // textures can be gathered into one draw each.
    EXPECT_EQ(draws(), 2u);
    Find("4").SetAnchoredPosition(Find("3").anchoredPosition());
    // Square 4 now lies on square 3, which has the other texture, so it may not be drawn before it
    // and needs a third draw. Square 5 overlaps neither and still joins the draw of 1 and 3.
    EXPECT_EQ(draws(), 3u);
}

}  // namespace
}  // namespace Engine
