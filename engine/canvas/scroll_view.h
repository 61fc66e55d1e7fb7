#pragma once

#include "engine/canvas/slider.h"

namespace Engine {

/// Moves its content, a child of the viewport, with the finger. It runs in real time, so also in a pause.
/// A row that handles drags itself forwards them to the four drag handlers.
class ScrollView : public UIComponent, public DragHandler {
    REFLECT(ScrollView, UIComponent,
            FIELDS(m_Content, m_Viewport, m_Horizontal, m_Vertical, m_Movement, m_Inertia, m_DecelerationRate,
                   m_SnapStep, m_HorizontalBar, m_VerticalBar))

public:
    enum class Movement { Elastic, Clamped, Unrestricted };

    Ref<RectTransform> content() const { return m_Content; }
    void SetContent(Ref<RectTransform> content) { m_Content = content; }
    RectTransform& viewport() const { return m_Viewport ? *m_Viewport : rectTransform(); }
    bool horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool scrolls) { m_Horizontal = scrolls; }
    bool vertical() const { return m_Vertical; }
    void SetVertical(bool scrolls) { m_Vertical = scrolls; }
    Movement movement() const { return m_Movement; }
    void SetMovement(Movement movement) { m_Movement = movement; }

    /// From 0 at the left and at the bottom to 1 at the right and at the top; beyond while pulled over an end.
    Vec2 normalizedPosition() const { return {NormalizedPosition(AXIS_X), NormalizedPosition(AXIS_Y)}; }
    float verticalNormalizedPosition() const { return NormalizedPosition(AXIS_Y); }
    /// These lay the content out first, so they may follow at once on filling it.
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(AXIS_X, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(AXIS_Y, position); }

    /// Canvas units a second.
    Vec2 velocity() const { return m_Velocity; }
    void SetVelocity(Vec2 velocity) { m_Velocity = velocity; }
    void StopMovement() { m_Velocity = {0, 0}; }
    bool isDragging() const { return m_Finger.has_value(); }

    void OnInitializePotentialDrag(const Pointer&) override { StopMovement(); }
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;

    /// Raised with the normalised position in each tick in which the content has moved.
    Event<Vec2> onValueChanged;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    /// The anchored positions of the content at normalised positions 1 and 0.
    struct Range {
        float low = 0;
        float high = 0;
    };

    bool Scrolls(Axis axis) const { return axis == AXIS_X ? m_Horizontal : m_Vertical; }
    Range RangeOf(Axis axis) const;
    float NormalizedPosition(Axis axis) const;
    void SetNormalizedPosition(Axis axis, float position);
    float Glide(Axis axis, float position, float seconds);
    float Settle(Axis axis, float position, float seconds);
    void ShowOnBar(Axis axis, const Ref<ScrollBar>& bar) const;

    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_Viewport;
    bool m_Horizontal = false;
    bool m_Vertical = true;
    Movement m_Movement = Movement::Elastic;
    bool m_Inertia = true;
    /// The share of its speed that is left after a second.
    float m_DecelerationRate = 0.135f;
    /// Canvas units between the places where the content comes to rest, measured from the top or the left end: a
    /// list's row pitch, so that no row is left cut in half at the start. 0 lets it rest anywhere.
    float m_SnapStep = 0;
    Ref<ScrollBar> m_HorizontalBar;
    Ref<ScrollBar> m_VerticalBar;

    std::optional<int> m_Finger;
    /// From the finger to the content's anchored position.
    Vec2 m_Grip{0};
    Vec2 m_Velocity{0};
    Vec2 m_LastPosition{0};
    /// Per axis: easing into a resting place, which a drag interrupts.
    std::array<bool, 2> m_Settling{false, false};
};

}  // namespace Engine
