/*
 * Passes loads and releases on to the `ResourceLoader` singleton and owns the event for failed
 * essential loads. Loads use the instance directly, while releases first check that it exists, so
 * one that comes after the loader has gone does nothing.
 */
#include "framework/resource/resource_organizer.h"

#include "framework/resource/essential_load.h"

#include "framework/resource/resource_loader.h"

namespace Fwk {

REGISTER(ResourceOrganizerComponent);

void ResourceOrganizer::Unload(ResourceHandlePtr& handle) {
    // The caller's variable is emptied before the loader runs, so a second release through it,
    // even from code that this one triggers, finds null.
    const ResourceHandlePtr released = std::exchange(handle, nullptr);
    if (released && ResourceLoader::isExistInstance()) ResourceLoader::instance().Unload(released);
}

void ResourceOrganizer::UnloadAll(MANAGED_LEVEL managedLevel) {
    if (ResourceLoader::isExistInstance()) ResourceLoader::instance().UnloadAll(managedLevel);
}

ResourceHandlePtr ResourceOrganizer::LoadScene(const std::string& filepath, Callback<Ref<Scene>> onFinish) {
    return ResourceLoader::instance().LoadScene(filepath, std::move(onFinish));
}

void ResourceOrganizer::UnloadScene(const ResourceHandlePtr& handle, Callback<> onFinish) {
    if (handle && ResourceLoader::isExistInstance())
        ResourceLoader::instance().UnloadScene(handle, std::move(onFinish));
}

Event<const std::string&>& ResourceOrganizer::onEssentialLoadFailed() {
    // Made at the first call, so it is ready whichever of the loader, `FailEssentialLoad` or a
    // subscriber comes first.
    static Event<const std::string&> event;
    return event;
}

void FailEssentialLoad(const std::string& address, std::string_view problem) {
    ReportFault("\"{}\": {}", address, problem);
    ResourceOrganizer::onEssentialLoadFailed()(address);
}

ResourceHandlePtr ResourceOrganizer::Request(const std::string& filepath, bool (*fits)(Asset&),
                                             const std::type_info& type, Ref<Transform> parent,
                                             MANAGED_LEVEL managedLevel) {
    return ResourceLoader::instance().Load(filepath, fits, type, parent, managedLevel);
}

}  // namespace Fwk
