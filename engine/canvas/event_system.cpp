/*
 * Turns touches into calls on the handlers of game objects. On each tick it first lets go of
 * fingers that are gone, then takes each touch through hit testing, hovering, pressing or moving,
 * and lifting. What a finger holds is kept between ticks in its entry of s_Fingers. Targets are
 * found by climbing from the touched object to the nearest ancestor with an active handler of the
 * wanted kind. Handlers run game code, so they are gathered as references before the first one is
 * called.
 */
#include "engine/canvas/event_system.h"

#include <map>
#include <unordered_map>

#include "engine/canvas/canvas_items.h"
#include "engine/canvas/graphic.h"
#include "engine/platform/input.h"

namespace Engine {
namespace {

/// What a finger that is down has taken hold of.
struct Finger {
    Pointer pointer;
    /// The touched node and its ancestors.
    std::vector<Ref<GameObject>> hovered;
    // Set when the touch begins, and emptied when a drag by another object takes the touch over.
    Ref<GameObject> pressed;
    Ref<GameObject> dragged;
    // Once true it stays so until the finger's entry is erased, even if the finger comes back to
    // where it started.
    bool dragging = false;
};

std::vector<Ref<EventSystem>> s_Switches;
std::map<int, Finger> s_Fingers;
std::vector<int> s_FingersOverUI;
std::optional<int> s_FingerLimit;
std::optional<int64_t> s_SkippedTick;

Ref<GameObject> ParentOf(const Ref<GameObject>& object) {
    const Ref<Transform> parent = object->transform()->parent();
    return parent ? parent->gameObject() : Ref<GameObject>();
}

/// The kinds of handler, as bits.
template <class Handler>
constexpr uint8_t KIND = 0;
template <>
constexpr uint8_t KIND<PressHandler> = 1 << 0;
template <>
constexpr uint8_t KIND<HoverHandler> = 1 << 1;
template <>
constexpr uint8_t KIND<DragHandler> = 1 << 2;
template <>
constexpr uint8_t KIND<RaycastFilter> = 1 << 3;

/// The kinds of handler among an object's components, enabled or not. Every touch asks this of the ancestors of its
/// target, and a revision of an object's components is its own and changes with them, so an answer holds while it does.
uint8_t KindsOn(const GameObject& object) {
    static std::unordered_map<uint64_t, uint8_t> s_Known;
    constexpr size_t MOST_KNOWN = 1024;
    const uint64_t revision = object.componentRevision();
    auto known = s_Known.find(revision);
    if (known == s_Known.end()) {
        // Answers for outdated revisions would otherwise pile up. Forgetting them all costs only a
        // fresh look at the components.
        if (s_Known.size() >= MOST_KNOWN) s_Known.clear();
        uint8_t kinds = 0;
        for (const std::unique_ptr<Component>& component : object.componentList()) {
            const Component* const one = component.get();
            if (dynamic_cast<const PressHandler*>(one)) kinds |= KIND<PressHandler>;
            if (dynamic_cast<const HoverHandler*>(one)) kinds |= KIND<HoverHandler>;
            if (dynamic_cast<const DragHandler*>(one)) kinds |= KIND<DragHandler>;
            if (dynamic_cast<const RaycastFilter*>(one)) kinds |= KIND<RaycastFilter>;
        }
        known = s_Known.emplace(revision, kinds).first;
    }
    return known->second;
}

template <class Handler>
std::vector<Ref<Component>> HandlersOn(const Ref<GameObject>& object) {
    static_assert(KIND<Handler> != 0);
    std::vector<Ref<Component>> handlers;
    // The bits answer the common case of no such handler without a walk over the components.
    if (!object || !(KindsOn(*object) & KIND<Handler>)) return handlers;
    // Only the gathering walks the object's own list, and it runs no game code; the handlers are called afterwards.
    for (const std::unique_ptr<Component>& component : object->componentList()) {
        // The bits count disabled components too, so activity has to be checked here, each time.
        if (dynamic_cast<Handler*>(component.get()) && component->activeAndEnabled())
            handlers.emplace_back(component.get());
    }
    return handlers;
}

// Begins with the object itself. The result is empty if nothing up to the root has an active
// handler of this kind.
template <class Handler>
Ref<GameObject> NearestWith(Ref<GameObject> object) {
    while (object && HandlersOn<Handler>(object).empty()) object = ParentOf(object);
    return object;
}

template <class Handler>
void Send(const Ref<GameObject>& object, void (Handler::*message)(const Pointer&), const Pointer& pointer) {
    // An earlier handler may have destroyed a later one, hence the check of each reference before
    // its call. An empty object has no handlers, so callers may send to a target that was never
    // found.
    for (const Ref<Component>& component : HandlersOn<Handler>(object)) {
        if (component) RunGuarded(component.get(), [&] { (dynamic_cast<Handler&>(*component).*message)(pointer); });
    }
}

// One refusal, by the object or by any ancestor, rejects the point for the object.
bool PassesFilters(Ref<GameObject> object, Vec2 screenPoint) {
    for (; object; object = ParentOf(object)) {
        for (const Ref<Component>& filter : HandlersOn<RaycastFilter>(object)) {
            if (!dynamic_cast<RaycastFilter&>(*filter).IsRaycastLocationValid(screenPoint)) return false;
        }
    }
    return true;
}

/// What RaycastAll would give first. The filters, which may be dear, are asked only from the front down to it.
Ref<GameObject> FrontTarget(Vec2 screenPoint) {
    const std::vector<CanvasItem> items = CollectTouchTargets(screenPoint);
    // Items come back to front, so the reversed walk meets the frontmost first.
    for (const CanvasItem& item : std::views::reverse(items)) {
        Ref<GameObject> object = item.node->gameObject();
        if (PassesFilters(object, screenPoint)) return object;
    }
    return {};
}

void Hover(Finger& finger, Ref<GameObject> touched) {
    std::vector<Ref<GameObject>> hovered;
    for (; touched; touched = ParentOf(touched)) hovered.push_back(touched);
    // The new chain is stored before any handler runs. Moving from icon, button, panel to label,
    // button, panel sends an exit to the icon and an enter to the label; the two shared ancestors
    // hear nothing.
    const std::vector<Ref<GameObject>> before = std::exchange(finger.hovered, hovered);
    for (const Ref<GameObject>& object : before) {
        if (!std::ranges::count(hovered, object)) Send(object, &HoverHandler::OnPointerExit, finger.pointer);
    }
    for (const Ref<GameObject>& object : hovered) {
        if (!std::ranges::count(before, object)) Send(object, &HoverHandler::OnPointerEnter, finger.pointer);
    }
}

void Press(Finger& finger, const Ref<GameObject>& touched) {
    finger.pointer.pressPosition = finger.pointer.position;
    // Listeners are told even when nothing was touched, and before the targets are looked up, so a
    // change they make to the scene counts for this press.
    RunGuarded(touched.get(), [&] { EventSystem::onPress()(touched); });
    finger.pressed = EventSystem::PressTargetOf(touched);
    finger.dragged = EventSystem::DragTargetOf(touched);
    Send(finger.pressed, &PressHandler::OnPointerDown, finger.pointer);
    Send(finger.dragged, &DragHandler::OnInitializePotentialDrag, finger.pointer);
}

void CancelPress(Finger& finger) {
    // The flag goes on a copy, because the finger itself carries on with its drag. Emptying the
    // pressed object keeps Lift from sending it a second release.
    Pointer cancelled = finger.pointer;
    cancelled.cancelled = true;
    Send(std::exchange(finger.pressed, {}), &PressHandler::OnPointerUp, cancelled);
}

void Move(Finger& finger) {
    if (!finger.dragging) {
        const float distance = Distance(finger.pointer.position, finger.pointer.pressPosition);
        // The lowest threshold decides for all handlers of the object: with 10 and 20, both start
        // dragging at 10. Without a drag target there are no handlers, so no drag begins.
        finger.dragging = std::ranges::any_of(HandlersOn<DragHandler>(finger.dragged), [&](const auto& handler) {
            return distance >= dynamic_cast<DragHandler&>(*handler).dragThreshold();
        });
        if (!finger.dragging) return;
        // An object that takes both presses and drags keeps its press, and can still be clicked
        // after the drag.
        if (finger.pressed != finger.dragged) CancelPress(finger);
        Send(finger.dragged, &DragHandler::OnBeginDrag, finger.pointer);
    }
    Send(finger.dragged, &DragHandler::OnDrag, finger.pointer);
}

void Lift(Finger& finger, const Ref<GameObject>& touched) {
    // Decided before the release is sent, as its handlers may change what lies above the touched
    // object.
    const bool clicks = !finger.pointer.cancelled && EventSystem::PressTargetOf(touched) == finger.pressed;
    Send(finger.pressed, &PressHandler::OnPointerUp, finger.pointer);
    if (clicks) Send(finger.pressed, &PressHandler::OnPointerClick, finger.pointer);
    if (finger.dragging) Send(finger.dragged, &DragHandler::OnEndDrag, finger.pointer);
    Hover(finger, {});
}

void Deliver(const Touch& touch) {
    // The hit test comes before the checks below, so IsPointerOverUI also knows of touches that
    // are not delivered.
    const Ref<GameObject> touched = FrontTarget(touch.position);
    if (touched) s_FingersOverUI.push_back(touch.fingerId);
    if (!EventSystem::isDelivering() || s_SkippedTick == Time::tick()) return;
    // A limit of 2 lets fingers 0 and 1 through.
    if (s_FingerLimit && touch.fingerId >= *s_FingerLimit) return;

    // A finger whose start was not delivered gets an entry that holds nothing: it can hover, but
    // its moves and its lifting reach no press or drag handler.
    Finger& finger = s_Fingers[touch.fingerId];
    finger.pointer = {touch.fingerId, touch.position, finger.pointer.pressPosition, touch.delta,
                      touch.phase == TouchPhase::Canceled};
    Hover(finger, touched);
    if (touch.phase == TouchPhase::Began)
        Press(finger, touched);
    else if (touch.delta != Vec2(0))
        Move(finger);

    if (!touch.isLifted()) return;
    Lift(finger, touched);
    s_Fingers.erase(touch.fingerId);
}

/// Lets go of what is held by fingers that have vanished, and by all once the switch is off.
void DropLostFingers() {
    // A touch in its Began phase does not continue an old entry with the same id; that entry is
    // let go first, so the new touch starts afresh.
    for (auto entry = s_Fingers.begin(); entry != s_Fingers.end();) {
        const auto goesOn = [&](const Touch& touch) {
            return touch.fingerId == entry->first && touch.phase != TouchPhase::Began;
        };
        if (EventSystem::isDelivering() && std::ranges::any_of(Input::touches(), goesOn)) {
            ++entry;
            continue;
        }
        // Marked as cancelled before the lift, so the object gets its release and any end of drag,
        // but no click.
        entry->second.pointer.cancelled = true;
        Lift(entry->second, {});
        entry = s_Fingers.erase(entry);
    }
}

void DeliverTouches() {
    s_FingersOverUI.clear();
    DropLostFingers();
    // Walks a copy, since handlers run game code during the loop.
    for (const Touch& touch : std::vector(Input::touches())) Deliver(touch);
}

const TickHook s_Hook(TickStep::UiEvents, DeliverTouches);
const ResetHook s_Reset([] {
    s_Fingers.clear();
    s_FingerLimit.reset();
    s_SkippedTick.reset();
    s_FingersOverUI.clear();
});

}  // namespace

REGISTER(EventSystem);

void EventSystem::OnCreate() {
    // Dead references are dropped only here; isDelivering passes over them until then.
    std::erase_if(s_Switches, [](const Ref<EventSystem>& other) { return !other; });
    s_Switches.emplace_back(this);
}

void EventSystem::SetFingerLimit(int limit) {
    s_FingerLimit = limit;
}

// The mark lapses by itself when the tick number moves on. Set from a handler, it also stops the
// touches still waiting in the same tick.
void EventSystem::SkipTouchesOfThisTick() {
    s_SkippedTick = Time::tick();
}

bool EventSystem::isDelivering() {
    // With no event system at all, touches are delivered; a single inactive one stops them.
    return std::ranges::all_of(s_Switches, [](const auto& one) { return !one || one->activeAndEnabled(); });
}

std::vector<Ref<GameObject>> EventSystem::RaycastAll(Vec2 screenPoint) {
    std::vector<Ref<GameObject>> hits;
    for (const CanvasItem& item : CollectTouchTargets(screenPoint)) {
        if (PassesFilters(item.node->gameObject(), screenPoint)) hits.push_back(item.node->gameObject());
    }
    std::ranges::reverse(hits);
    return hits;
}

// Holds for the touches of the latest delivery, as the list is rebuilt each time.
bool EventSystem::IsPointerOverUI(int fingerId) {
    return std::ranges::count(s_FingersOverUI, fingerId) > 0;
}

Ref<GameObject> EventSystem::PressTargetOf(Ref<GameObject> touched) {
    return NearestWith<PressHandler>(touched);
}

Ref<GameObject> EventSystem::DragTargetOf(Ref<GameObject> touched) {
    return NearestWith<DragHandler>(touched);
}

// Created on first use, so it can be subscribed to during static initialisation.
Event<Ref<GameObject>>& EventSystem::onPress() {
    static Event<Ref<GameObject>> s_Event;
    return s_Event;
}

}  // namespace Engine
