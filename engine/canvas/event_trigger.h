/*
 * Turns a node's press and drag hooks into calls of callbacks kept in one list. Each overridden
 * hook hands its pointer to Raise with the type that matches it, and Raise calls the entries of
 * that type.
 */
#pragma once

#include "engine/canvas/event_system.h"

namespace Engine {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

/// Hands its node's presses and drags to callbacks added in code. Like any handler, it keeps them from the nodes above.
class EventTrigger : public Component, public PressHandler, public DragHandler {
    REFLECT(EventTrigger, Component)

public:
    struct Entry {
        EventTriggerType type = EventTriggerType::PointerClick;
        Callback<const Pointer&> callback;
        // Equal only when both type and callback are, which lets code find an entry in the list to
        // erase it.
        bool operator==(const Entry&) const = default;
    };

    // Duplicates are kept: a pair added twice runs twice.
    void Add(EventTriggerType type, Callback<const Pointer&> callback) {
        triggers.push_back({type, std::move(callback)});
    }

    // Entries of the same type run in this order.
    std::vector<Entry> triggers;

private:
    void OnPointerDown(const Pointer& pointer) override { Raise(EventTriggerType::PointerDown, pointer); }
    void OnPointerUp(const Pointer& pointer) override { Raise(EventTriggerType::PointerUp, pointer); }
    void OnPointerClick(const Pointer& pointer) override { Raise(EventTriggerType::PointerClick, pointer); }
    void OnBeginDrag(const Pointer& pointer) override { Raise(EventTriggerType::BeginDrag, pointer); }
    void OnDrag(const Pointer& pointer) override { Raise(EventTriggerType::Drag, pointer); }
    void OnEndDrag(const Pointer& pointer) override { Raise(EventTriggerType::EndDrag, pointer); }

    void Raise(EventTriggerType type, const Pointer& pointer) const;
};

}  // namespace Engine
