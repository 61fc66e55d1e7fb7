#pragma once

#include "app/sports/common/effect/effect_table.h"
#include "framework/effect/effect_organizer.h"

/// Creates effects by id. Each call returns its handle at once, and calls `funcCreated` when the object exists.
namespace App::AppEffectOrganizer {

using Level = Fwk::GameObjectOrganizer::MANAGED_LEVEL;
using OnCreated = Callback<Fwk::GameObjectHandlePtr>;
using OnDestroyed = Callback<Ref<Fwk::EffectComponent>>;

/// At its parent's origin; it stays until it is removed.
Fwk::GameObjectHandlePtr CreateEffectLoop(EffectTable::ID id, Ref<GameObject> parent, OnCreated funcCreated = {},
                                          OnDestroyed onDestroy = {}, Level managedLevel = Level::SEQUENCE);
/// At a place in the world.
Fwk::GameObjectHandlePtr CreateEffectOneShot(EffectTable::ID id, Vec3 position, Quat rotation, bool autoDestroy = true,
                                             OnCreated funcCreated = {}, OnDestroyed onDestroy = {},
                                             Level managedLevel = Level::SEQUENCE);
/// At its parent's origin.
Fwk::GameObjectHandlePtr CreateEffectOneShotFollow(EffectTable::ID id, Ref<GameObject> parent, bool autoDestroy = true,
                                                   OnCreated funcCreated = {}, OnDestroyed onDestroy = {},
                                                   Level managedLevel = Level::SEQUENCE);

}  // namespace App::AppEffectOrganizer
