#pragma once

#include "engine/canvas/event_trigger.h"
#include "framework/ui_system/ui_organizer.h"

namespace Fwk::Core::Utilities {

inline bool IsPointerOverEventSystem(int fingerId) {
    return EventSystem::IsPointerOverUI(fingerId);
}

/// Makes `call` the only thing that the object's event trigger does.
inline void AddPointerClickListener(Ref<GameObject> go, Callback<const Pointer&> call) {
    go->GetOrAddComponent<EventTrigger>()->triggers = {{EventTriggerType::PointerClick, std::move(call)}};
}

/// Moves an object into UI layer 0, where it keeps its place in the world, and returns its `T`.
template <class T>
Ref<T> SetUI(Ref<GameObject> go) {
    go->transform()->SetParent(UIOrganizer::GetLayer()->transform());
    return go->GetComponent<T>();
}

}  // namespace Fwk::Core::Utilities
