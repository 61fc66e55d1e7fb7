#pragma once

#include "engine/canvas/rect_transform.h"
#include "framework/prelude.h"

namespace Fwk {

/// Keeps a panel on the part of the screen that no notch or system bar covers.
class BoundsSafeArea : public Component {
    REFLECT(BoundsSafeArea, Component, FIELDS(panel))

public:
    Ref<RectTransform> panel;

private:
    void OnStart() override { OnUpdate(); }
    void OnUpdate() override;

    Rect lastSafeArea;
};

/// Makes a child of a safe-area panel cover the whole screen. Elsewhere it changes nothing.
class UIIgnorePanelSetting : public UIComponent {
    REFLECT(UIIgnorePanelSetting, UIComponent)

private:
    void OnEnable() override { Apply(); }
    void OnHierarchyChanged() override { Apply(); }
    void Apply();

    bool m_IsApply = false;
};

}  // namespace Fwk
