#pragma once

#include "framework/resource/resource_handle.h"

namespace Fwk {

/// Loads assets, templates and scenes by address. A load never ends inside the call that asks for it.
class ResourceOrganizer {
public:
    using MANAGED_LEVEL = ResourceLevel;
    static constexpr MANAGED_LEVEL MANAGED_LEVEL_GLOBAL = MANAGED_LEVEL::GLOBAL;
    static constexpr MANAGED_LEVEL MANAGED_LEVEL_SEQUENCE = MANAGED_LEVEL::SEQUENCE;

    /// `Load<GameObject>` instantiates a template, keeping its local pose under `parent`. An asset that is missing,
    /// damaged or not a `T` is a fault, reported once, and `onFinish` gets null, so that its caller leaves as it would
    /// without it. A template that fails raises `onEssentialLoadFailed` instead, and `onFinish` is not called.
    /// Nor is it when the load is released first.
    template <class T>
    static ResourceHandlePtr Load(const std::string& filepath, Ref<Transform> parent, Callback<Loaded<T>> onFinish,
                                  MANAGED_LEVEL managedLevel) {
        using Fits = bool (*)(Asset&);
        Fits fits = nullptr;
        if constexpr (!std::is_same_v<T, GameObject>)
            fits = [](Asset& asset) { return dynamic_cast<T*>(&asset) != nullptr; };
        ResourceHandlePtr handle = Request(filepath, fits, typeid(T), parent, managedLevel);
        handle->AddCallBack(Unowned([loaded = handle.get(), onFinish] { onFinish(loaded->asset<T>()); }));
        return handle;
    }
    template <class T>
    static ResourceHandlePtr Load(const std::string& filepath, Callback<Loaded<T>> onFinish = {},
                                  MANAGED_LEVEL managedLevel = MANAGED_LEVEL::SEQUENCE) {
        return Load<T>(filepath, nullptr, std::move(onFinish), managedLevel);
    }

    /// Cancels the load, or lets go of the asset, or destroys the template's object; then clears `handle`.
    /// Releasing nothing, or twice, is harmless.
    static void Unload(ResourceHandlePtr& handle);
    /// Releases the finished loads of a level, or with `NONE` of every level. Loads in flight go on.
    static void UnloadAll(MANAGED_LEVEL managedLevel);

    /// Adds a scene to the open ones. It has no level: its owner ends it with `UnloadScene`.
    static ResourceHandlePtr LoadScene(const std::string& filepath, Callback<Ref<Scene>> onFinish = {});
    static void UnloadScene(const ResourceHandlePtr& handle, Callback<> onFinish = {});

    /// Whether loading `key` as a `T` would deliver something; for optional assets.
    template <class T>
    static bool AddressableResourceExists(const std::string& key) {
        using Stored = std::conditional_t<std::is_same_v<T, GameObject>, Template, T>;
        return Assets::Exists(key) && std::dynamic_pointer_cast<Stored>(Assets::Load(key));
    }

    /// Raised with the address of a template or scene that failed, for which something may now wait for ever.
    static Event<const std::string&>& onEssentialLoadFailed();

private:
    /// `fits` is null for a template, which is instantiated.
    static ResourceHandlePtr Request(const std::string& filepath, bool (*fits)(Asset&), const std::type_info& type,
                                     Ref<Transform> parent, MANAGED_LEVEL managedLevel);
};

namespace ResourceHandleExtention {

/// Releases the load and leaves the caller's variable as it is.
inline void Unload(ResourceHandlePtr handle) {
    ResourceOrganizer::Unload(handle);
}

}  // namespace ResourceHandleExtention

/// Releases a load when its own object is destroyed.
class ResourceOrganizerComponent : public Component {
    REFLECT(ResourceOrganizerComponent, Component)

public:
    void Setup(ResourceHandlePtr handle) { m_Handle = std::move(handle); }

private:
    void OnDestroy() override { ResourceOrganizer::Unload(m_Handle); }

    ResourceHandlePtr m_Handle;
};

}  // namespace Fwk
