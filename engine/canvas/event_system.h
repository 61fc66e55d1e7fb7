#pragma once

#include "engine/prelude.h"

namespace Engine {

/// One finger as the UI sees it. Positions are logical screen pixels.
struct Pointer {
    int fingerId = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Since the last tick.
    Vec2 delta{0};
    /// The press ends without having been meant: the system took the finger, or a drag above it began.
    bool cancelled = false;
};

// A component receives touches by deriving from these. A press or a drag goes to the nearest node, from the touched one
// upwards, that has an enabled handler for it, and there to every such handler.

class PressHandler {
public:
    virtual void OnPointerDown(const Pointer&) {}
    /// Wherever the finger is by then.
    virtual void OnPointerUp(const Pointer&) {}
    /// After the up, when the finger is still on the node.
    virtual void OnPointerClick(const Pointer&) {}

protected:
    ~PressHandler() = default;
};

/// Hears of fingers that come over, or leave, its node or any below it.
class HoverHandler {
public:
    virtual void OnPointerEnter(const Pointer&) {}
    virtual void OnPointerExit(const Pointer&) {}

protected:
    ~HoverHandler() = default;
};

class DragHandler {
public:
    /// At the press.
    virtual void OnInitializePotentialDrag(const Pointer&) {}
    virtual void OnBeginDrag(const Pointer&) {}
    /// On every move, the one that began the drag included.
    virtual void OnDrag(const Pointer&) {}
    virtual void OnEndDrag(const Pointer&) {}
    /// How far, in logical pixels, a finger moves before it drags.
    virtual float dragThreshold() const { return 10; }

protected:
    ~DragHandler() = default;
};

/// Narrows where its node, and all below it, can be touched.
class RaycastFilter {
public:
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;

protected:
    ~RaycastFilter() = default;
};

/// Delivers touches to the UI at the start of each tick. That needs no instance; one in the scene is the global switch,
/// and while it is disabled nothing is delivered.
class EventSystem : public Component {
    REFLECT(EventSystem, Component)

public:
    static bool isDelivering();

    /// The touch targets at a point, the front one first.
    static std::vector<Ref<GameObject>> RaycastAll(Vec2 screenPoint);
    /// Whether that finger is on a touch target in this tick, also if it has just been lifted.
    static bool IsPointerOverUI(int fingerId);
    /// The node that a press on `touched` goes to.
    static Ref<GameObject> PressTargetOf(Ref<GameObject> touched);
    static Ref<GameObject> DragTargetOf(Ref<GameObject> touched);

    /// Fingers from this id up are not delivered.
    static void SetFingerLimit(int limit);
    /// For something that has acted in this tick ahead of the touches, which are then not delivered.
    static void SkipTouchesOfThisTick();

    /// Raised with the touched node, or none, before a press is delivered.
    static Event<Ref<GameObject>>& onPress();

private:
    void OnCreate() override;
};

}  // namespace Engine
