/*
 * Builds a small debugging panel that lists the meshes in use and switches the renderers of each
 * on or off. The helpers at the top create canvas nodes from code, and the debugger assembles its
 * two buttons and its scroll list from them. Collecting groups the renderers by mesh and makes one
 * toggle row for each group; a row's callback looks its mesh up in those groups again. The
 * debugger owns its root object and list, and destroys both when disposed of.
 */
#include "debug/tools/quest/crane_renderer_debugger.h"

#include "app/quest/crane_game/crane_game_controller.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/toggle.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "framework/core/utilities.h"
#include "framework/ui_system/ui_layer.h"

namespace App::Sequence::QuestCraneGame::Development {

namespace UIUtilities {

namespace {

constexpr int DEBUG_LAYER = 7;

// The maximum anchor comes before the minimum here and in the creators below. Both are `Vec2`, so
// swapping them would still compile.
Ref<GameObject> CreateNode(const char* name, const Ref<Transform>& parent, Vec2 anchoredPosition, Vec2 anchorMax,
                           Vec2 anchorMin, Vec2 pivot, Vec2 sizeDelta) {
    const Ref<GameObject> object = GameObject::Create<RectTransform>(name, parent);
    SetRectTransform(*object->GetComponent<RectTransform>(), anchoredPosition, anchorMax, anchorMin, pivot, sizeDelta);
    return object;
}

void AddLabel(const Ref<GameObject>& owner, const std::string& message) {
    // Anchors from corner to corner with no size delta make the label fill its owner.
    const Ref<GameObject> text = CreateText(owner->transform(), {0, 0}, {1, 1}, {0, 0}, {0.5f, 0.5f}, {0, 0});
    text->GetComponent<Label>()->SetText(message);
}

// Both anchors and the pivot share one point, so `sizeDelta` is the node's real size and the
// position is the offset from that point of the parent to the same point of the node. `create` is
// one of the creators below, which share this signature.
Ref<GameObject> Placed(Ref<GameObject> (*create)(Ref<Transform>, Vec2, Vec2, Vec2, Vec2, Vec2),
                       const Ref<Transform>& parent, Anchor anchor, Vec2 anchoredPosition, Vec2 sizeDelta) {
    const Vec2 point = GetAnchorPoint(anchor);
    return create(parent, anchoredPosition, point, point, point, sizeDelta);
}

}  // namespace

// Fractions of the parent's rectangle, with y rising from 0 at the bottom to 1 at the top.
Vec2 GetAnchorPoint(Anchor anchor) {
    switch (anchor) {
        case Anchor::TopLeft: return {0, 1};
        case Anchor::TopCenter: return {0.5f, 1};
        case Anchor::TopRight: return {1, 1};
        case Anchor::MiddleLeft: return {0, 0.5f};
        case Anchor::MiddleCenter: return {0.5f, 0.5f};
        case Anchor::MiddleRight: return {1, 0.5f};
        case Anchor::BottomLeft: return {0, 0};
        case Anchor::BottomCenter: return {0.5f, 0};
        case Anchor::BottomRight: return {1, 0};
    }
    // Reached only by a value outside the enum, which is treated as the bottom left.
    return {0, 0};
}

void SetRectTransform(RectTransform& rectTransform, Vec2 anchoredPosition, Vec2 anchorMax, Vec2 anchorMin, Vec2 pivot,
                      Vec2 sizeDelta) {
    rectTransform.SetAnchoredPosition(anchoredPosition);
    // `SetAnchors` takes the minimum first, the reverse of this function's own order.
    rectTransform.SetAnchors(anchorMin, anchorMax);
    rectTransform.SetPivot(pivot);
    rectTransform.SetSizeDelta(sizeDelta);
}

Ref<GameObject> CreateButton(Ref<Transform> parent, Vec2 anchoredPosition, Vec2 anchorMax, Vec2 anchorMin, Vec2 pivot,
                             Vec2 sizeDelta) {
    const Ref<GameObject> object =
        CreateNode("Button", parent, anchoredPosition, anchorMax, anchorMin, pivot, sizeDelta);
    object->AddComponent<Image>();
    object->AddComponent<Button>();
    return object;
}

Ref<GameObject> CreateToggle(Ref<Transform> parent, Vec2 anchoredPosition, Vec2 anchorMax, Vec2 anchorMin, Vec2 pivot,
                             Vec2 sizeDelta) {
    const Ref<GameObject> object =
        CreateNode("Toggle", parent, anchoredPosition, anchorMax, anchorMin, pivot, sizeDelta);
    object->AddComponent<Image>();
    object->AddComponent<Toggle>();
    return object;
}

Ref<GameObject> CreateImage(Ref<Transform> parent, Vec2 anchoredPosition, Vec2 anchorMax, Vec2 anchorMin, Vec2 pivot,
                            Vec2 sizeDelta) {
    const Ref<GameObject> object =
        CreateNode("Image", parent, anchoredPosition, anchorMax, anchorMin, pivot, sizeDelta);
    // An image here is decoration: as a toggle's check mark it covers the whole toggle and must
    // not take the pointer from it.
    object->AddComponent<Image>()->SetRaycastTarget(false);
    return object;
}

Ref<GameObject> CreateText(Ref<Transform> parent, Vec2 anchoredPosition, Vec2 anchorMax, Vec2 anchorMin, Vec2 pivot,
                           Vec2 sizeDelta) {
    const Ref<GameObject> object = CreateNode("Text", parent, anchoredPosition, anchorMax, anchorMin, pivot, sizeDelta);
    const Ref<Label> label = object->AddComponent<Label>();
    label->SetAlignment(Alignment::MiddleCenter);
    label->SetBestFit(true);
    label->SetFontSize(64);
    label->SetColor(COLOR_BLACK);
    // The text lies over the button or toggle it names, so it has to let the pointer through.
    label->SetRaycastTarget(false);
    return object;
}

Ref<GameObject> CreateButtonView(Ref<Transform> parent, Anchor anchor, Vec2 anchoredPosition, Vec2 sizeDelta,
                                 Callback<> callback, const std::string& message) {
    const Ref<GameObject> object = Placed(CreateButton, parent, anchor, anchoredPosition, sizeDelta);
    object->GetComponent<Button>()->onClick += std::move(callback);
    AddLabel(object, message);
    return object;
}

Ref<GameObject> CreateToggleView(Ref<Transform> parent, Anchor anchor, Vec2 anchoredPosition, Vec2 sizeDelta,
                                 Callback<bool> callback, const std::string& message, bool isOn) {
    const Ref<GameObject> object = Placed(CreateToggle, parent, anchor, anchoredPosition, sizeDelta);
    const Ref<GameObject> check = CreateImage(object->transform(), {0, 0}, {1, 1}, {0, 0}, {0.5f, 0.5f}, {0, 0});
    check->GetComponent<Image>()->SetColor(COLOR_RED);
    const Ref<Toggle> toggle = object->GetComponent<Toggle>();
    // The toggle shows the red image for its on state.
    toggle->SetOnNode(check);
    toggle->SetIsOn(isOn);
    // Added after the initial state is set, so that creating the view does not itself call back.
    toggle->onValueChanged += std::move(callback);
    AddLabel(object, message);
    return object;
}

Ref<GameObject> CreateImageView(Ref<Transform> parent, Anchor anchor, Vec2 anchoredPosition, Vec2 sizeDelta,
                                const std::string& message) {
    const Ref<GameObject> object = Placed(CreateImage, parent, anchor, anchoredPosition, sizeDelta);
    AddLabel(object, message);
    return object;
}

// Nests three nodes: the scroll view with its background, a viewport that fills it and clips, and
// the content that moves inside. The content's size is fixed by the caller and does not follow the
// rows added later.
Ref<ScrollView> CreateScrollView(Ref<Transform> parent, Anchor anchor, Vec2 anchoredPosition, Vec2 scrollRectSizeDelta,
                                 Vec2 contentSizeDelta) {
    const Vec2 point = GetAnchorPoint(anchor);
    const Ref<GameObject> object =
        CreateNode("Scroll View", parent, anchoredPosition, point, point, point, scrollRectSizeDelta);
    object->AddComponent<Image>()->SetColor(Color{1, 1, 1, 0.8f});
    const Ref<GameObject> viewport =
        CreateNode("Viewport", object->transform(), {0, 0}, {1, 1}, {0, 0}, {0.5f, 0.5f}, {0, 0});
    viewport->AddComponent<RectClip>();
    // Anchors and pivot are all the top left corner, so a taller content extends downwards from
    // the top of the viewport.
    const Ref<GameObject> content =
        CreateNode("Content", viewport->transform(), {0, 0}, {0, 1}, {0, 1}, {0, 1}, contentSizeDelta);
    const Ref<ScrollView> scroll = object->AddComponent<ScrollView>();
    scroll->SetContent(content->GetComponent<RectTransform>());
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    return scroll;
}

}  // namespace UIUtilities

using namespace UIUtilities;

// Hangs the root under the debug UI layer if there is one; otherwise the root stays without a
// parent and keeps its own layer.
RendererDebugger::RendererDebugger() {
    const Ref<GameObject> root = GameObject::Create<RectTransform>("Renderer Debugger");
    Ref<Fwk::UILayer> layer;
    // Asks whether the organizer exists before touching its instance, since the debugger must also
    // work without it.
    if (Fwk::UILayerOrganizer::isExistInstance())
        if (const Ref<GameObject> object = Fwk::UILayerOrganizer::instance().GetLayerObject(DEBUG_LAYER))
            layer = object->GetComponent<Fwk::UILayer>();
    if (layer) root->transform()->SetParent(layer->PanelRectTransform(), Keep::LocalPose);
    m_RectTransform = root->GetComponent<RectTransform>();
    SetRectTransform(*m_RectTransform, {0, 0}, {1, 1}, {0, 0}, {0.5f, 0.5f}, {0, 0});
    root->AddComponent<Canvas>();
    // The pivot is the top centre, so offsets of -32 and 32 with a width of 64 place the two
    // buttons side by side, meeting in the middle, 64 units below the top.
    CreateButtonView(root->transform(), Anchor::TopCenter, {-32, -64}, {64, 64},
                     Bind(this, &RendererDebugger::CollectRenderers), "Collect renderers");
    CreateButtonView(root->transform(), Anchor::TopCenter, {32, -64}, {64, 64},
                     Bind(this, &RendererDebugger::SwitchScrollRect), "Switch renderers");
    // Comes last so that the buttons made above are there to receive the layer too.
    if (layer) Fwk::Core::Utilities::SetLayerAll(root->transform(), layer->gameObject()->layer());
}

RendererDebugger::~RendererDebugger() {
    Dispose();
}

// Can be called more than once: the references are cleared, so the destructor finds nothing left
// to destroy after an explicit call.
void RendererDebugger::Dispose() {
    if (m_ScrollRect) Destroy(m_ScrollRect->gameObject());
    if (m_RectTransform) Destroy(m_RectTransform->gameObject());
    m_ScrollRect = {};
    m_RectTransform = {};
    m_Pairs.clear();
}

// Starts over each time: the old list and groups go first, then the scene is searched again.
// Renderers created later appear only after another call.
void RendererDebugger::CollectRenderers() {
    if (m_ScrollRect) Destroy(m_ScrollRect->gameObject());
    m_Pairs.clear();
    // Groups by the mesh object itself, not its address: two renderers that share a mesh get one
    // row, while two separate meshes with the same address get two. A renderer without a mesh is
    // left out.
    const auto add = [this](const std::shared_ptr<Mesh>& mesh, Ref<Renderer> renderer) {
        if (!mesh) return;
        auto found = std::ranges::find(m_Pairs, mesh, [](const auto& pair) { return pair.first; });
        // Inserting may move the vector's storage, so `found` is taken anew from the result.
        if (found == m_Pairs.end()) found = m_Pairs.insert(m_Pairs.end(), {mesh, {}});
        found->second.push_back(std::move(renderer));
    };
    for (const Ref<SkinnedMeshRenderer>& renderer : GameObject::FindComponents<SkinnedMeshRenderer>())
        add(renderer->mesh(), renderer);
    for (const Ref<MeshRenderer>& renderer : GameObject::FindComponents<MeshRenderer>())
        add(renderer->mesh(), renderer);
    // Sorting must come before the rows are made, as each row's position is its index in this
    // order.
    std::ranges::sort(m_Pairs, {}, [](const auto& pair) { return pair.first->address(); });
    // After `Dispose` there is no root to hold a list, so only the groups are filled.
    if (!m_RectTransform) return;
    // Each row is 32 units high: 25 meshes make a content of 800, of which the 640 high window
    // shows 20 rows at a time.
    const float count = float(m_Pairs.size());
    m_ScrollRect = CreateScrollView(m_RectTransform, Anchor::MiddleCenter, {0, 0}, {512, 640}, {512, 32 * count});
    const Ref<Transform> content = m_ScrollRect->content();
    for (size_t row = 0; row < m_Pairs.size(); ++row) {
        // The callback captures the mesh and not the row number, so it stays correct if the groups
        // are rebuilt or reordered. The captured pointer also keeps the mesh alive as long as the
        // callback exists.
        const std::shared_ptr<Mesh> mesh = m_Pairs[row].first;
        // Rows hang from the top edge of the content: row 3 starts at -96.
        CreateToggleView(content, Anchor::TopCenter, {0, -32.0f * float(row)}, {512, 32},
                         Bind(this, [this, mesh](bool on) { SwitchRenderers(mesh, on); }),
                         std::string(mesh->addressName()), true);
    }
    // The rows are new objects, so the root's layer has to be passed down to them after each
    // rebuild.
    Fwk::Core::Utilities::SetLayerAll(m_ScrollRect->transform(), m_RectTransform->gameObject()->layer());
}

void RendererDebugger::SwitchRenderers(const std::shared_ptr<Mesh>& mesh, bool on) {
    const auto found = std::ranges::find(m_Pairs, mesh, [](const auto& pair) { return pair.first; });
    // A mesh that is no longer in the groups is ignored.
    if (found == m_Pairs.end()) return;
    // A renderer may have been destroyed since it was collected, so each reference is tested
    // before use.
    for (const Ref<Renderer>& renderer : found->second)
        if (renderer) renderer->SetEnabled(on);
}

void RendererDebugger::SwitchScrollRect() {
    // Hides or shows the list without rebuilding it, so the toggles are still there afterwards.
    // Before the first collection there is no list and nothing happens.
    if (m_ScrollRect) m_ScrollRect->gameObject()->SetActive(!m_ScrollRect->gameObject()->activeSelf());
}

namespace {

// Linking the tools is what lets the crane game's toggle make the inspector.
const struct Hook {
    Hook() {
        // Each call makes a separate debugger, and its objects are destroyed when the last shared
        // pointer to it goes.
        CraneGameController::MakeRendererDebugger = [] { return std::make_shared<RendererDebugger>(); };
    }
} s_Hook;

}  // namespace

}  // namespace App::Sequence::QuestCraneGame::Development
