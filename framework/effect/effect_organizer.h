#pragma once

#include "framework/core/game_object_organizer.h"
#include "framework/effect/effect_component.h"

namespace Fwk {

/// Creates effects from templates and knows those that live.
class EffectOrganizer : public SingletonBehaviour<EffectOrganizer> {
    REFLECT(EffectOrganizer, Component)

public:
    /// The pose is local when there is a parent. Null when the level is refused.
    static GameObjectHandlePtr CreateEffectCore(
        const std::string& filePath, std::optional<Vec3> position, std::optional<Quat> rotation, Ref<GameObject> parent,
        bool autoDestroy, Callback<GameObjectHandlePtr> funcCreated = {}, Callback<Ref<EffectComponent>> onDestroy = {},
        GameObjectOrganizer::MANAGED_LEVEL managedLevel = GameObjectOrganizer::MANAGED_LEVEL::SEQUENCE);

    const std::map<const GameObject*, Ref<EffectComponent>>& dictionary() const { return m_Dictionary; }
    /// False when the object is no effect of this organizer's.
    bool Forget(const GameObject& effect) { return m_Dictionary.erase(&effect) > 0; }

private:
    /// An effect takes its entry out as it is destroyed.
    std::map<const GameObject*, Ref<EffectComponent>> m_Dictionary;
};

}  // namespace Fwk
