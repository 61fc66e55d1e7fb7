/*
 * Keeps track of enabled canvases, fits the root ones to the screen or to their camera's view, and
 * answers whether groups let controls work. Canvas changes mark the cached roots as stale, and the
 * next request rebuilds them under a new generation number. Each canvas remembers the generation
 * that last listed it, so a fit can recognise a root without walking up the hierarchy.
 */
#include "engine/canvas/canvas.h"

#include <unordered_map>

#include "engine/canvas/selectable.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"

namespace Engine {
namespace {

constexpr Vec2 SCREEN_SIZE{Screen::WIDTH, Screen::HEIGHT};

// In the order of enabling, which the roots inherit: a canvas switched off and on again moves to
// the end.
std::vector<Ref<Canvas>> s_Enabled;

/// The roots, worked out again only after a canvas has come or gone, been switched on or off, or moved in the
/// hierarchy: the canvas steps ask for them several times a tick, and a walk up from every canvas is not free.
struct KnownRoots {
    std::vector<Ref<Canvas>> canvases;
    uint64_t generation = 0;
    bool isValid = false;
};
KnownRoots s_Roots;

void ForgetRoots() {
    s_Roots.isValid = false;
}

}  // namespace

REGISTER(Canvas);
REGISTER(CanvasGroup);
REGISTER(RectClip);

std::vector<Ref<Canvas>> Canvas::Roots() {
    if (!s_Roots.isValid) {
        s_Roots.canvases.clear();
        // Raised before any canvas is listed, so the 0 that a new canvas starts with never matches
        // a valid list.
        ++s_Roots.generation;
        for (const Ref<Canvas>& canvas : s_Enabled) {
            if (!canvas || RootOf(canvas->rectTransform()) != canvas) continue;
            canvas->m_RootGeneration = s_Roots.generation;
            s_Roots.canvases.push_back(canvas);
        }
        s_Roots.isValid = true;
    }
    // A copy without the canvases that have gone since the list was built. Callers may switch
    // canvases on or off while going through it.
    std::vector<Ref<Canvas>> roots;
    roots.reserve(s_Roots.canvases.size());
    std::ranges::copy_if(s_Roots.canvases, std::back_inserter(roots),
                         [](const Ref<Canvas>& canvas) { return bool(canvas); });
    return roots;
}

// Walks to the very top and lets each canvas found replace the one before, so the outermost
// remains. Nodes without a rectangle are passed over, and the result is null if there is no
// canvas.
Ref<Canvas> Canvas::RootOf(const Transform& node) {
    Ref<Canvas> root;
    for (const Transform* above = &node; above; above = above->parent().get()) {
        const RectTransform* rect = RectTransform::Of(above);
        if (rect && rect->parts().canvas) root = rect->parts().canvas;
    }
    return root;
}

void Canvas::OnCreate() {
    ForgetRoots();
    FitToScreen();
}

void Canvas::OnEnable() {
    ForgetRoots();
    s_Enabled.emplace_back(this);
    FitToScreen();
}

void Canvas::OnDisable() {
    ForgetRoots();
    std::erase_if(s_Enabled, [this](const Ref<Canvas>& canvas) { return !canvas || canvas.get() == this; });
}

void Canvas::OnDestroy() {
    ForgetRoots();
}

void Canvas::OnHierarchyChanged() {
    ForgetRoots();
}

void Canvas::SetCamera(Ref<Camera> camera) {
    m_Camera = camera;
    FitToScreen();
}

void Canvas::SetPlaneDistance(float distance) {
    m_PlaneDistance = distance;
    FitToScreen();
}

void Canvas::SetMatchWidthOrHeight(float match) {
    m_MatchWidthOrHeight = match;
    FitToScreen();
}

// Blends the width and height ratios by powers: a match of 0 gives the width's, 1 the height's.
// Ratios of 2 and 8 with a match of 0.5 give 2 * 4^0.5 = 4.
float Canvas::scaleFactor() const {
    const Vec2 fitting = SCREEN_SIZE / m_ReferenceResolution;
    return fitting.x * std::pow(fitting.y / fitting.x, m_MatchWidthOrHeight);
}

Vec2 Canvas::size() const {
    return SCREEN_SIZE / scaleFactor();
}

// The canvas has its origin in the middle, so (0, 0) lands on the centre of the screen.
Mat4 Canvas::canvasToScreenMatrix() const {
    return ComposeMatrix({SCREEN_SIZE / 2.0f, 0}, QUAT_IDENTITY, Vec3(scaleFactor()));
}

// Must hold every changeable value that `ComputeFit` depends on; one left out would let an old fit
// stay in use after it changed. The screen's size is constant and needs no place here.
Canvas::FitInputs Canvas::CurrentFitInputs() const {
    FitInputs inputs{
        .planeDistance = m_PlaneDistance, .match = m_MatchWidthOrHeight, .referenceResolution = m_ReferenceResolution};
    if (m_Camera) {
        inputs.camera = m_Camera.get();
        inputs.cameraPosition = m_Camera->transform()->position();
        inputs.cameraRotation = m_Camera->transform()->rotation();
        inputs.fieldOfView = m_Camera->fieldOfView();
        inputs.orthographic = m_Camera->orthographic();
        inputs.orthographicSize = m_Camera->orthographicSize();
        inputs.aspect = m_Camera->aspect();
    }
    return inputs;
}

Canvas::Fit Canvas::ComputeFit() const {
    Fit fit{.centre = Vec3(SCREEN_SIZE / 2.0f, 0), .scale = scaleFactor(), .size = size()};
    if (m_Camera) {
        fit.centre = m_Camera->ViewportToWorldPoint({0.5f, 0.5f, m_PlaneDistance});
        fit.rotation = m_Camera->transform()->rotation();
        // The distance from the middle of the view to its upper edge is half the visible height at
        // the plane. If that is 5 world units and the canvas is 1000 units tall, the scale is 5 *
        // 2 / 1000 = 0.01.
        fit.scale = Distance(fit.centre, m_Camera->ViewportToWorldPoint({0.5f, 1, m_PlaneDistance})) * 2 / fit.size.y;
    }
    return fit;
}

void Canvas::FitToScreen() {
    RectTransform& rect = rectTransform();
    const bool isKnownRoot = s_Roots.isValid && m_RootGeneration == s_Roots.generation;
    // An outdated generation proves nothing either way, so only then is the hierarchy walked. A
    // canvas inside another is left as it is.
    if (!isKnownRoot && RootOf(rect).get() != this) return;

    const FitInputs inputs = CurrentFitInputs();
    // Only the calculation is skipped for unchanged inputs; the result is still applied below,
    // which undoes changes made to the rectangle in between.
    if (m_FittedTo != inputs) {
        m_Fit = ComputeFit();
        m_FittedTo = inputs;
    }
    rect.SetPivot(Vec2(0.5f));
    rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect.SetSizeDelta(m_Fit.size);
    if (rect.position() != m_Fit.centre) rect.SetPosition(m_Fit.centre);
    if (rect.rotation() != m_Fit.rotation) rect.SetRotation(m_Fit.rotation);
    if (rect.localScale() != Vec3(m_Fit.scale)) rect.SetLocalScale(Vec3(m_Fit.scale));
}

const CanvasGroup* CanvasGroup::On(const Transform& node) {
    if (const RectTransform* rect = RectTransform::Of(&node)) return IfEnabled(rect->parts().group);
    // The walks above root canvases ask this of the same plain nodes on every tick. A revision of an object's
    // components is its own and changes with them, so what was found under it holds while it does.
    static std::unordered_map<uint64_t, Ref<CanvasGroup>> s_Found;
    constexpr size_t MOST_FOUND = 1024;
    const uint64_t revision = node.gameObject()->componentRevision();
    auto found = s_Found.find(revision);
    if (found == s_Found.end()) {
        // Each change of components brings a new revision and leaves the old entry behind, so the
        // map is emptied when full. Entries lost this way are simply searched for again.
        if (s_Found.size() >= MOST_FOUND) s_Found.clear();
        // A null result is stored as well, so nodes without a group are also searched only once
        // per revision.
        found = s_Found.emplace(revision, node.GetComponent<CanvasGroup>()).first;
    }
    return IfEnabled(found->second);
}

// A disabled group does not block, because `On` returns only enabled ones.
bool CanvasGroup::AllowsInteraction(const Transform& node) {
    for (const Transform* above = &node; above; above = above->parent().get()) {
        const CanvasGroup* group = On(*above);
        if (group && !group->interactable()) return false;
    }
    return true;
}

void CanvasGroup::SetInteractable(bool interactable) {
    // The new value is stored before the controls are refreshed, so one that asks
    // `AllowsInteraction` meanwhile gets the new answer.
    if (std::exchange(m_Interactable, interactable) == interactable) return;
    for (const Ref<Selectable>& control : GetComponentsInChildren<Selectable>()) control->RefreshState();
}

}  // namespace Engine
