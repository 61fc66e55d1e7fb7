#pragma once

// A development panel that lists every mesh drawn in the scene and switches the renderers of each on and off, to find
// which models cost the most. It is built in code; the debug menu's page "QuestCraneGame" opens it.

#include "framework/prelude.h"

namespace Engine {
class Mesh;
class RectTransform;
class Renderer;
class ScrollView;
}  // namespace Engine

namespace App::Sequence::QuestCraneGame::Development {

/// Small builders of plain UI objects, placed by anchors.
namespace UIUtilities {

enum class Anchor {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

/// The anchor as a point of the parent, (0, 0) at the bottom left; (0, 0) for an unknown value.
Vec2 GetAnchorPoint(Anchor anchor);
void SetRectTransform(RectTransform& rectTransform, Vec2 anchoredPosition, Vec2 anchorMax, Vec2 anchorMin, Vec2 pivot,
                      Vec2 sizeDelta);
Ref<GameObject> CreateButton(Ref<Transform> parent, Vec2 anchoredPosition, Vec2 anchorMax, Vec2 anchorMin, Vec2 pivot,
                             Vec2 sizeDelta);
Ref<GameObject> CreateToggle(Ref<Transform> parent, Vec2 anchoredPosition, Vec2 anchorMax, Vec2 anchorMin, Vec2 pivot,
                             Vec2 sizeDelta);
Ref<GameObject> CreateImage(Ref<Transform> parent, Vec2 anchoredPosition, Vec2 anchorMax, Vec2 anchorMin, Vec2 pivot,
                            Vec2 sizeDelta);
/// Centred both ways, shrunk to fit up to size 64, black; touches pass through it.
Ref<GameObject> CreateText(Ref<Transform> parent, Vec2 anchoredPosition, Vec2 anchorMax, Vec2 anchorMin, Vec2 pivot,
                           Vec2 sizeDelta);
Ref<GameObject> CreateButtonView(Ref<Transform> parent, Anchor anchor, Vec2 anchoredPosition, Vec2 sizeDelta,
                                 Callback<> callback, const std::string& message);
Ref<GameObject> CreateToggleView(Ref<Transform> parent, Anchor anchor, Vec2 anchoredPosition, Vec2 sizeDelta,
                                 Callback<bool> callback, const std::string& message, bool isOn);
Ref<GameObject> CreateImageView(Ref<Transform> parent, Anchor anchor, Vec2 anchoredPosition, Vec2 sizeDelta,
                                const std::string& message);
/// A vertically scrolling view with a clipping "Viewport" and a "Content" at its top left.
Ref<ScrollView> CreateScrollView(Ref<Transform> parent, Anchor anchor, Vec2 anchoredPosition, Vec2 scrollRectSizeDelta,
                                 Vec2 contentSizeDelta);

}  // namespace UIUtilities

class RendererDebugger : public Trackable {
public:
    /// The panel over UI layer 7, with its two buttons.
    RendererDebugger();
    ~RendererDebugger() override;
    void Dispose();

    /// Lists every mesh drawn now, sorted by name, each with a toggle of its renderers.
    void CollectRenderers();
    void SwitchRenderers(const std::shared_ptr<Mesh>& mesh, bool on);
    /// Shows the list when hidden and hides it when shown.
    void SwitchScrollRect();

private:
    Ref<RectTransform> m_RectTransform;
    Ref<ScrollView> m_ScrollRect;
    std::vector<std::pair<std::shared_ptr<Mesh>, std::vector<Ref<Renderer>>>> m_Pairs;
};

}  // namespace App::Sequence::QuestCraneGame::Development
