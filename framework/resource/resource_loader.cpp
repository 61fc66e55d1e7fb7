/*
 * Carries an asset or template load from request to release. `Load` only queues it, `OnUpdate`
 * starts it through `Start`, the result arrives in a bound callback that ends in `SetFinish`, and
 * `OnUpdate` then moves the finished handle to the loaded list, the one that `UnloadAll` goes
 * through. Scene loads stay out of these containers and are closed through `UnloadScene`.
 * Callbacks may call back into the loader, so loops that run them work on copies.
 */
#include "framework/resource/resource_loader.h"

#include "framework/resource/resource_organizer.h"

namespace Fwk {

REGISTER(ResourceLoader);

// The test is made anew for each listener: if the first of three calls `Unload`, the other two are
// skipped. `m_IsDone` is set last, so `OnUpdate` lists the handle as loaded only after its
// listeners have run.
void ResourceHandle::SetFinish() {
    for (const Callback<>& callBack : std::vector(m_CallBack.listeners())) {
        // An earlier callback may have released the load. An asset that failed is answered with null; a template
        // that failed raises `onEssentialLoadFailed` instead.
        if (m_IsGameObject ? bool(m_GameObject) : !m_IsReleased) RunGuarded(m_GameObject.get(), callBack);
    }
    m_CallBack.Clear();
    m_IsDone = true;
}

ResourceHandlePtr ResourceLoader::Load(const std::string& filepath, bool (*fits)(Asset&), const std::type_info& type,
                                       Ref<Transform> parent, ResourceLevel managedLevel) {
    const ResourceHandlePtr handle = MakeHandle(filepath);
    handle->m_IsGameObject = !fits;
    handle->m_Fits = fits;
    handle->m_Type = &type;
    handle->m_ManagedLevel = managedLevel;
    // Nothing starts here, which lets the caller add its callbacks to the returned handle first,
    // as `ResourceOrganizer::Load` does.
    m_RequestHandleList[handle->id()] = {handle, parent};
    return handle;
}

ResourceHandlePtr ResourceLoader::LoadScene(const std::string& filepath, Callback<Ref<Scene>> onFinish) {
    const ResourceHandlePtr handle = MakeHandle(filepath);
    Scenes::LoadAsync(filepath, Bind(this, [handle, onFinish](Ref<Scene> scene) {
                          // A scene that fails leaves the handle undone, and neither `onFinish`
                          // nor the handle's listeners run.
                          if (!scene) return ResourceOrganizer::onEssentialLoadFailed()(handle->filePath());
                          handle->m_Scene = scene;
                          RunGuarded(scene.get(), [&] { onFinish(scene); });
                          handle->SetFinish();
                      }));
    return handle;
}

void ResourceLoader::UnloadScene(const ResourceHandlePtr& handle, Callback<> onFinish) {
    // The scene is looked up only then, as it may still be loading now.
    Tick::Defer(Bind(this, [handle, onFinish] {
        if (handle->m_Scene) Scenes::Unload(handle->m_Scene);
        onFinish();
    }));
}

void ResourceLoader::Unload(const ResourceHandlePtr& handle) {
    // `handle` may refer to an element of a container that is erased from below; the copy keeps
    // the load alive to the end.
    const ResourceHandlePtr released = handle;
    LoadCancel(released);
    released->m_IsReleased = true;
    std::erase(m_LoadedHandleList, released);
    released->m_Asset.reset();
    Destroy(std::exchange(released->m_GameObject, nullptr));
}

void ResourceLoader::UnloadAll(ResourceLevel managedLevel) {
    for (const ResourceHandlePtr& handle : std::vector(m_LoadedHandleList)) {
        if (managedLevel == ResourceLevel::NONE || handle->managedLevel() == managedLevel) Unload(handle);
    }
}

bool ResourceLoader::LoadCancel(const ResourceHandlePtr& handle) {
    const int id = handle->id();
    return m_RequestHandleList.erase(id) + m_OperationList.erase(id) > 0;
}

void ResourceLoader::OnUpdate() {
    // The queue is swapped for an empty one, so a load requested while these start waits for the
    // next poll.
    for (const auto& [id, request] : std::exchange(m_RequestHandleList, {})) Start(request);
    std::erase_if(m_OperationList, [this](const auto& entry) {
        const ResourceHandlePtr& handle = entry.second.handle;
        if (handle->isDone()) m_LoadedHandleList.push_back(handle);
        return handle->isDone();
    });
}

ResourceHandlePtr ResourceLoader::MakeHandle(const std::string& filepath) {
    const auto handle = std::make_shared<ResourceHandle>();
    handle->m_Id = GenerateHandle();
    handle->m_FilePath = filepath;
    return handle;
}

void ResourceLoader::Start(const Request& request) {
    const ResourceHandlePtr handle = request.handle;
    // A `std::map` keeps its elements in place when others come and go, so `Bind` can hold the
    // address of this one.
    Operation& operation = m_OperationList[handle->id()];
    operation.handle = handle;
    if (!handle->isGameObject()) {
        // Read as `Assets::LoadAsync` does, and checked to be of the kind asked for: one that is missing, damaged or
        // of another kind is reported, naming it and why, and answered with null.
        Assets::Prefetch(handle->filePath(), Bind(&operation, [handle] {
                             handle->m_Asset = Assets::LoadChecked(handle->filePath(), handle->m_Fits, *handle->m_Type);
                             handle->SetFinish();
                         }));
        return;
    }
    InstantiateAsync(handle->filePath(), request.parent,
                     Bind(&operation, [request](Ref<GameObject> object) { OnInstantiated(request, object); }));
}

void ResourceLoader::OnInstantiated(const Request& request, Ref<GameObject> object) {
    ResourceHandle& handle = *request.handle;
    handle.m_GameObject = object;
    // Only a root object is moved, as one under a parent belongs where its parent is. This
    // precedes `SetFinish`, so listeners find the object in its final place.
    if (object && handle.managedLevel() == ResourceLevel::GLOBAL && !object->transform()->parent()) {
        Scenes::Move(*object, nullptr);
    }
    handle.SetFinish();
    // A parent that was given and has since been destroyed explains a missing object, and is no
    // failure. `assigned()` is asked of the object too, because a listener may have destroyed one
    // that was made.
    const bool lostItsParent = request.parent.lifetime().assigned() && !request.parent;
    if (!object.lifetime().assigned() && !lostItsParent) ResourceOrganizer::onEssentialLoadFailed()(handle.filePath());
}

}  // namespace Fwk
