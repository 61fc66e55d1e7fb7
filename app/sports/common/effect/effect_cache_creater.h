#pragma once

#include "app/sports/common/effect/effect_table.h"
#include "framework/core/game_object_organizer.h"

namespace App {

/// Keeps one hidden copy of each of an event's effects, so that creating them during play loads nothing.
class EffectCacheCreater : public Trackable {
public:
    void Load(Ref<GameObject> parent, std::span<const EffectTable::ID> effectIdArray);
    /// Hides the copies as they arrive, and ends with the last.
    Task IsLoadComplete();
    void Release();

private:
    std::vector<Fwk::GameObjectHandlePtr> m_CacheTable;
};

}  // namespace App
