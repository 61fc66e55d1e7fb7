#pragma once

#include "engine/canvas/rect_transform.h"

namespace Engine {

class Camera;

/// The root of a UI. It fills the screen: in front of its camera, or without one as an overlay whose world units are
/// logical pixels. Inside another canvas it only gives its subtree a drawing order of its own.
class Canvas : public UIComponent {
    REFLECT(Canvas, UIComponent,
            FIELDS(m_SortingOrder, m_Camera, m_PlaneDistance, m_ReferenceResolution, m_MatchWidthOrHeight))

public:
    /// The enabled canvases that lie in no other, oldest first.
    static std::vector<Ref<Canvas>> Roots();
    /// The outermost canvas on or above a node.
    static Ref<Canvas> RootOf(const Transform& node);

    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    Ref<Camera> camera() const { return m_Camera; }
    void SetCamera(Ref<Camera> camera);
    float planeDistance() const { return m_PlaneDistance; }
    void SetPlaneDistance(float distance);
    Vec2 referenceResolution() const { return m_ReferenceResolution; }
    void SetMatchWidthOrHeight(float match);

    /// Logical pixels per canvas unit.
    float scaleFactor() const;
    /// The screen, in canvas units.
    Vec2 size() const;
    Mat4 canvasToScreenMatrix() const;

    /// Gives a root canvas the screen's size and its place in the world.
    void FitToScreen();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnHierarchyChanged() override;

    /// What a fit to the screen is worked out from, and what it came to.
    struct FitInputs {
        const Camera* camera = nullptr;
        Vec3 cameraPosition{0};
        Quat cameraRotation = QUAT_IDENTITY;
        float fieldOfView = 0;
        bool orthographic = false;
        float orthographicSize = 0;
        float aspect = 0;
        float planeDistance = 0;
        float match = 0;
        Vec2 referenceResolution{0};
        bool operator==(const FitInputs&) const = default;
    };
    struct Fit {
        Vec3 centre{0};
        Quat rotation = QUAT_IDENTITY;
        float scale = 1;
        Vec2 size{0};
    };
    FitInputs CurrentFitInputs() const;
    Fit ComputeFit() const;

    int m_SortingOrder = 0;
    Ref<Camera> m_Camera;
    float m_PlaneDistance = 1;
    Vec2 m_ReferenceResolution{640, 1136};
    float m_MatchWidthOrHeight = 0;
    /// The generation of the list of roots that last held this canvas.
    uint64_t m_RootGeneration = 0;
    /// The last fit, kept while its inputs stay the same: every root is fitted on every tick.
    std::optional<FitInputs> m_FittedTo;
    Fit m_Fit;
};

/// Fades, disables or lets touches through a node and all below it, whole canvases included.
class CanvasGroup : public UIComponent {
    REFLECT(CanvasGroup, UIComponent, FIELDS(m_Alpha, m_Interactable, m_BlocksRaycasts))

public:
    /// The enabled group of a node, which need not have a rectangle; null when there is none.
    static const CanvasGroup* On(const Transform& node);
    /// Whether every group on or above a node lets its controls work.
    static bool AllowsInteraction(const Transform& node);

    float alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = alpha; }
    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    bool blocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_BlocksRaycasts = blocks; }

private:
    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
};

/// Confines the drawing and the touches of a node, and of all below it, to the upright box around its rectangle.
class RectClip : public UIComponent {
    REFLECT(RectClip, UIComponent)
};

}  // namespace Engine
