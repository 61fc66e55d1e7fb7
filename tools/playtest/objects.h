#pragma once

#include "tools/playtest/script.h"

namespace Playtest {

/// The object whose path ends so, an active one if there is one. Throws when there is none.
Engine::Ref<Engine::GameObject> RequireObject(const Value& path);

/// Lets another area add members to what `node(path)` gives. Describers run by rising `order`.
bool AddNodeDescriber(void (*describe)(Engine::GameObject& object, Value& node), int order = 0);

}  // namespace Playtest
