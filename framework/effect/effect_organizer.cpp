/*
 * Builds effects on top of GameObjectOrganizer: the creation callback poses the object, adds an
 * EffectComponent, lists it in the dictionary, initializes it and only then hands the handle to
 * the caller.
 */
#include "framework/effect/effect_organizer.h"

namespace Fwk {

REGISTER(EffectOrganizer);

GameObjectHandlePtr EffectOrganizer::CreateEffectCore(const std::string& filePath, std::optional<Vec3> position,
                                                      std::optional<Quat> rotation, Ref<GameObject> parent,
                                                      bool autoDestroy, Callback<GameObjectHandlePtr> funcCreated,
                                                      Callback<Ref<EffectComponent>> onDestroy,
                                                      GameObjectOrganizer::MANAGED_LEVEL managedLevel) {
    // Captures by value, so it does not depend on this call's parameters if it runs after the
    // return.
    const auto onCreated = [=](GameObjectHandlePtr handle) {
        GameObject& object = *handle->gameObject();
        Transform& pose = *object.transform();
        if (position) parent ? pose.SetLocalPosition(*position) : pose.SetPosition(*position);
        if (rotation) parent ? pose.SetLocalRotation(*rotation) : pose.SetRotation(*rotation);
        const Ref<EffectComponent> effect = object.AddComponent<EffectComponent>();
        // This entry is what later lets the component's OnDestroy run the onDestroy callback.
        instance().m_Dictionary[&object] = effect;
        effect->Initialize(autoDestroy, onDestroy);
        funcCreated(handle);
    };
    return GameObjectOrganizer::CreateGameObject(filePath, parent, Bind(&instance(), onCreated), managedLevel);
}

}  // namespace Fwk
