#pragma once

#include "engine/canvas/event_system.h"
#include "engine/canvas/scroll_view.h"
#include "framework/prelude.h"

namespace Fwk::Graphics::UI {

/// Reports a press that is held. Like all receivers it counts real time, so a pause does not affect it.
class LongTapReceiver : public Component, public PressHandler {
    REFLECT(LongTapReceiver, Component, FIELDS(m_LongTapDuration, m_OnBeginLongTap, m_OnEndLongTap))

public:
    enum class State { None, Check, Enabled };
    using OnLongTapEvent = Event<Ref<GameObject>>;

    OnLongTapEvent& onBeginLongTap() { return m_OnBeginLongTap; }
    OnLongTapEvent& onEndLongTap() { return m_OnEndLongTap; }

protected:
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnDisable() override { m_State = State::None; }

    State m_State = State::None;

private:
    void OnUpdate() override;

    float m_LongTapDuration = 0.5f;
    OnLongTapEvent m_OnBeginLongTap;
    OnLongTapEvent m_OnEndLongTap;
    double m_LastTapTime = 0;
};

/// Tells a click, a long tap and a drag apart: a press is only ever one of them.
class TouchReceiver : public LongTapReceiver, public DragHandler {
    REFLECT(TouchReceiver, LongTapReceiver, FIELDS(m_DragDistanceThreshold, m_OnClick))

public:
    using OnClickEvent = Event<Ref<GameObject>>;
    using OnDragEvent = Event<Ref<GameObject>, const Pointer&>;

    OnClickEvent& onClick() { return m_OnClick; }
    OnDragEvent& onInitializePotentialDrag() { return m_OnInitializePotentialDrag; }
    OnDragEvent& onBeginDrag() { return m_OnBeginDrag; }
    OnDragEvent& onDrag() { return m_OnDrag; }
    /// Raised also for a drag that a long tap kept from beginning.
    OnDragEvent& onEndDrag() { return m_OnEndDrag; }

private:
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnInitializePotentialDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    float dragThreshold() const override { return m_DragDistanceThreshold; }

    float m_DragDistanceThreshold = 10;
    OnClickEvent m_OnClick;
    OnDragEvent m_OnInitializePotentialDrag;
    OnDragEvent m_OnBeginDrag;
    OnDragEvent m_OnDrag;
    OnDragEvent m_OnEndDrag;
    bool m_Dragging = false;
};

namespace TouchReceiverExtention {

/// Lets a row that has a receiver still drag the list that it is in.
void AddScrollRectEvent(Ref<TouchReceiver> receiver, Ref<ScrollView> scrollRect);

}  // namespace TouchReceiverExtention

/// Repeats an event while it is held; the press itself raises none.
class RepeatTrigger : public Component, public PressHandler {
    REFLECT(RepeatTrigger, Component, FIELDS(m_Delay, m_Interval, m_OnRepeatEvent))

public:
    using OnRepeatEvent = Event<Ref<GameObject>>;

    OnRepeatEvent& onRepeatEvent() { return m_OnRepeatEvent; }

private:
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer&) override { m_Touch = false; }
    void OnDisable() override { m_Touch = false; }
    void OnUpdate() override;

    float m_Delay = 0.5f;
    float m_Interval = 0.1f;
    OnRepeatEvent m_OnRepeatEvent;
    bool m_Touch = false;
    float m_CheckTime = 0;
    double m_LastTapTime = 0;
};

/// Confines the touches of its node to a circle or an ellipse about the pivot.
class CanvasRaycastShape : public UIComponent, public RaycastFilter {
    REFLECT(CanvasRaycastShape, UIComponent, FIELDS(m_Shape, m_Radius))

public:
    enum class Shape { None, Circle, Ellipse };

    bool IsRaycastLocationValid(Vec2 screenPoint) const override;

private:
    void OnCreate() override;

    Shape m_Shape = Shape::None;
    /// Half the node's size unless both are given. A circle uses x.
    Vec2 m_Radius{0};
};

}  // namespace Fwk::Graphics::UI
