/*
 * Turns effect ids into template paths and passes them to the framework's effect creation. A loop
 * is a follow effect with auto-destroy off, a follow effect has a parent and a zero local pose,
 * and a one-shot has a world pose and no parent.
 */
#include "app/sports/common/effect/app_effect_organizer.h"

namespace App::AppEffectOrganizer {

using Fwk::EffectOrganizer;
using Fwk::GameObjectHandlePtr;

GameObjectHandlePtr CreateEffectLoop(EffectTable::ID id, Ref<GameObject> parent, OnCreated funcCreated,
                                     OnDestroyed onDestroy, Level managedLevel) {
    // The false turns auto-destroy off, so whoever asks for a loop has to keep the handle and
    // remove the object through it.
    return CreateEffectOneShotFollow(id, parent, false, std::move(funcCreated), std::move(onDestroy), managedLevel);
}

GameObjectHandlePtr CreateEffectOneShot(EffectTable::ID id, Vec3 position, Quat rotation, bool autoDestroy,
                                        OnCreated funcCreated, OnDestroyed onDestroy, Level managedLevel) {
    return EffectOrganizer::CreateEffectCore(EffectTable::GetFilePath(id), position, rotation, nullptr, autoDestroy,
                                             std::move(funcCreated), std::move(onDestroy), managedLevel);
}

GameObjectHandlePtr CreateEffectOneShotFollow(EffectTable::ID id, Ref<GameObject> parent, bool autoDestroy,
                                              OnCreated funcCreated, OnDestroyed onDestroy, Level managedLevel) {
    return EffectOrganizer::CreateEffectCore(EffectTable::GetFilePath(id), Vec3(0), QUAT_IDENTITY, parent, autoDestroy,
                                             std::move(funcCreated), std::move(onDestroy), managedLevel);
}

}  // namespace App::AppEffectOrganizer
