/*
 * Calls the entries of one event type in list order.
 */
#include "engine/canvas/event_trigger.h"

namespace Engine {

REGISTER(EventTrigger);

void EventTrigger::Raise(EventTriggerType type, const Pointer& pointer) const {
    // Loops over a copy, so a callback may change the list.
    for (const Entry& entry : std::vector(triggers)) {
        if (entry.type == type) entry.callback(pointer);
    }
}

}  // namespace Engine
