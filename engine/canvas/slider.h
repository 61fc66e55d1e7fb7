#pragma once

#include "engine/canvas/selectable.h"

namespace Engine {

/// A control whose handle follows the finger along a track: the handle's parent.
class TrackControl : public Selectable, public DragHandler {
    REFLECT(TrackControl, Selectable, FIELDS(m_HandleRect, m_Direction, m_Value, m_OnValueChanged), METHODS(SetValue))

public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float value() const { return m_Value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    float dragThreshold() const override { return 0; }

    /// Raised after the template's handler, and only for a real change.
    Event<float> onValueChanged;

protected:
    void OnCreate() override;

    virtual float Limit(float value) const = 0;
    virtual void ShowValue() = 0;

    /// How far along the parent of `part` a screen point lies: 0 at its start and 1 at its end.
    float ShareAt(const RectTransform& part, Vec2 screenPoint) const;
    /// Anchors `part` between two such shares.
    void Span(RectTransform& part, float from, float to) const;

    Ref<RectTransform> m_HandleRect;
    Direction m_Direction = Direction::LeftToRight;
    float m_Value = 0;

private:
    Axis axis() const { return m_Direction < Direction::BottomToTop ? AXIS_X : AXIS_Y; }
    bool isReversed() const { return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom; }

    Callback<float> m_OnValueChanged;
};

/// A value between a minimum and a maximum, set by dragging a handle along its track.
class Slider : public TrackControl {
    REFLECT(Slider, TrackControl, FIELDS(m_FillRect, m_MinValue, m_MaxValue, m_WholeNumbers))

public:
    float minValue() const { return m_MinValue; }
    float maxValue() const { return m_MaxValue; }
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole) { m_WholeNumbers = whole; }
    float normalizedValue() const { return InverseLerp(m_MinValue, m_MaxValue, m_Value); }
    void SetNormalizedValue(float share) { SetValue(Lerp(m_MinValue, m_MaxValue, share)); }

    /// Raised when the finger lets go.
    Event<> onReleased;

private:
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    float Limit(float value) const override;
    void ShowValue() override;

    Ref<RectTransform> m_FillRect;
    float m_MinValue = 0;
    float m_MaxValue = 1;
    bool m_WholeNumbers = false;
};

/// Its value runs from 0 to 1, and its handle covers `size` of the track.
class ScrollBar : public TrackControl {
    REFLECT(ScrollBar, TrackControl, FIELDS(m_Size))

public:
    ScrollBar() { m_Direction = Direction::BottomToTop; }

    float size() const { return m_Size; }
    void SetSize(float size);

private:
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    float Limit(float value) const override { return Clamp01(value); }
    void ShowValue() override;

    float m_Size = 0.2f;
    /// From the handle's start to the finger, as a share of the track.
    float m_Grip = 0;
};

}  // namespace Engine
