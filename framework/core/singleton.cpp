/*
 * Turns away refused singletons; the warning tells a duplicate from a component of the wrong type.
 */
#include "framework/core/singleton.h"

#include "framework/core/log.h"

namespace Fwk {

REGISTER(SystemRoot);

void RejectSingleton(Component& component, const std::type_info& type, bool isDuplicate) {
    Log::Warning(TypeName(type) + (isDuplicate ? ":既にインスタンスが存在している" : ":シングルトンの型がおかしい"));
    Destroy(component.gameObject());
}

}  // namespace Fwk
