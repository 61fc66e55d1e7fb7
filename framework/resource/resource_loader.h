#pragma once

#include "framework/core/singleton.h"
#include "framework/resource/resource_handle.h"

namespace Fwk {

/// Steps the loads behind `ResourceOrganizer`. A load is queued, starts at the next poll, ends in the tick after
/// that, and is then kept until it is released.
class ResourceLoader : public SingletonBehaviour<ResourceLoader> {
    REFLECT(ResourceLoader, Component)

public:
    /// A load that has started. Its result is not made at all once it is gone.
    struct Operation : Trackable {
        ResourceHandlePtr handle;
    };

    /// How much of a frame, and of memory, uploads to the graphics device may take.
    struct UploadBudget {
        int milliseconds = 3;
        int megabytes = 32;
    };

    /// Instantiates a template when `fits` is null; otherwise loads an asset, which `fits` checks to be a `type`.
    ResourceHandlePtr Load(const std::string& filepath, bool (*fits)(Asset&), const std::type_info& type,
                           Ref<Transform> parent, ResourceLevel managedLevel);
    ResourceHandlePtr LoadScene(const std::string& filepath, Callback<Ref<Scene>> onFinish);
    void UnloadScene(const ResourceHandlePtr& handle, Callback<> onFinish);
    void Unload(const ResourceHandlePtr& handle);
    void UnloadAll(ResourceLevel managedLevel);
    /// Whether the load was still queued or running.
    bool LoadCancel(const ResourceHandlePtr& handle);
    int GenerateHandle() { return AdvanceHandleId(m_generateHandle); }

    const std::map<int, Operation>& OperationList() const { return m_OperationList; }
    const std::vector<ResourceHandlePtr>& loadedHandles() const { return m_LoadedHandleList; }
    bool isInitializedAddressable() const { return m_IsInitializedAddressable; }
    void CheckAddressableInitialized() { m_IsInitializedAddressable = true; }

    /// A match raises the budget while it is built. The renderer uploads on first use, whatever the budget.
    void SetupAupLoadParameter() { m_UploadBudget = {32, 128}; }
    void SetupAupDefaultParameter() { m_UploadBudget = {}; }

private:
    struct Request {
        ResourceHandlePtr handle;
        Ref<Transform> parent;
    };

    void OnCreateSingleton() override { CheckAddressableInitialized(); }
    void OnUpdate() override;

    ResourceHandlePtr MakeHandle(const std::string& filepath);
    void Start(const Request& request);
    static void OnInstantiated(const Request& request, Ref<GameObject> object);

    std::map<int, Request> m_RequestHandleList;
    std::map<int, Operation> m_OperationList;
    std::vector<ResourceHandlePtr> m_LoadedHandleList;
    bool m_IsInitializedAddressable = false;
    int m_generateHandle = 0;
    UploadBudget m_UploadBudget;
};

}  // namespace Fwk
