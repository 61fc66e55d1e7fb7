#pragma once

#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "framework/prelude.h"

namespace Fwk::Graphics::UI {

/// A press as a state to poll. `Down` and `Up` last exactly one frame each.
class TouchStateSource : public Component, public PressHandler, public HoverHandler {
    REFLECT(TouchStateSource, Component)

public:
    enum class State { None, Down, Pressed, Up };

    State state() const { return m_State; }
    bool isPointerDown() const { return m_IsPointerDown; }
    virtual bool isPointerInside() const { return m_IsPointerInside; }
    bool IsActive() const { return activeAndEnabled(); }

    Callback<State> onStateChanged;

protected:
    void OnPointerDown(const Pointer&) override { m_IsPointerDown = true; }
    void OnPointerUp(const Pointer&) override { m_IsPointerDown = false; }
    void OnPointerEnter(const Pointer&) override { m_IsPointerInside = true; }
    void OnPointerExit(const Pointer&) override { m_IsPointerInside = false; }
    void OnDisable() override;

    void StepState();
    void ForgetPointer();
    virtual void DoStateTransition(State, bool /*instant*/) {}

    bool m_IsPointerDown = false;

private:
    void SetState(State state);

    State m_State = State::None;
    bool m_IsPointerInside = false;
};

/// The press state of a HUD button. A press ends when the UI's touches are switched off.
class TouchStateNotifier : public TouchStateSource {
    REFLECT(TouchStateNotifier, TouchStateSource)

private:
    void OnUpdate() override;
};

/// A press state that tints a graphic, and can follow the finger out of the node and back in.
class Touchable : public TouchStateSource {
    REFLECT(Touchable, TouchStateSource, FIELDS(m_DetectBoundaryRect, m_TargetGraphic, m_Colors))

public:
    struct ColorBlock {
        REFLECT_RECORD(FIELDS(normalColor, pressedColor, fadeDuration, colorMultiplier))

        Color normalColor;
        Color pressedColor{0.8f, 0.8f, 0.8f, 1};
        float fadeDuration = 0.1f;
        float colorMultiplier = 1;
    };

    void DoStateTransition(State state, bool instant) override;

protected:
    void OnEnable() override { DoStateTransition(state(), true); }
    void OnPointerEnter(const Pointer& pointer) override;
    void OnPointerExit(const Pointer& pointer) override;

private:
    void OnUpdate() override { StepState(); }

    bool m_DetectBoundaryRect = false;
    Ref<Graphic> m_TargetGraphic;
    ColorBlock m_Colors;
};

}  // namespace Fwk::Graphics::UI
