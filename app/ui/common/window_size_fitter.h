#pragma once

#include "engine/canvas/label.h"
#include "framework/prelude.h"

namespace App::UI::Common {

/// Grows a window with its text; past a greatest height it shrinks the text instead.
class WindowSizeFitter : public Component {
    REFLECT(WindowSizeFitter, Component,
            FIELDS(m_WindowOriginalPosition, m_ManualUpdate, m_MaxWindowHeight, m_TargetWindow, m_TargetText,
                   m_RectSetting, m_Pivot))

public:
    /// The edge that stays in place as the window grows.
    enum class Pivot { Original, Top, Bottom };

    struct RectSetting {
        REFLECT_RECORD(FIELDS(margin))
        /// Added to the text's height.
        float margin = 0;
    };

    /// Runs after every update, unless the fitter is manual.
    void UpdateFitting();
    /// Sets the position that the window grows from.
    void UpdateWindowPosition() { UpdateWindowPosition(m_TargetWindow->anchoredPosition()); }
    void UpdateWindowPosition(Vec2 anchoredPosition) { m_WindowOriginalPosition = anchoredPosition; }
    float GetTextHeight() const { return m_TargetText->preferredHeight(); }

    Ref<RectTransform> targetWindow() const { return m_TargetWindow; }
    void SetTargetWindow(Ref<RectTransform> window);
    Ref<Label> targetText() const { return m_TargetText; }
    void SetTargetText(Ref<Label> text) { m_TargetText = text; }
    Pivot pivot() const { return m_Pivot; }
    void SetPivot(Pivot pivot) { m_Pivot = pivot; }
    bool manualUpdate() const { return m_ManualUpdate; }

private:
    void OnLateUpdate() override;

    Vec2 m_WindowOriginalPosition{0};
    bool m_ManualUpdate = false;
    float m_MaxWindowHeight = 1000;
    Ref<RectTransform> m_TargetWindow;
    Ref<Label> m_TargetText;
    RectSetting m_RectSetting;
    Pivot m_Pivot = Pivot::Original;
};

}  // namespace App::UI::Common
