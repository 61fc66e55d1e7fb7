#pragma once

#include "framework/prelude.h"

namespace Fwk {

/// How long a load lives. `SEQUENCE` loads are released at each screen change, `GLOBAL` ones only by their owner.
enum class ResourceLevel { NONE = -1, GLOBAL, SEQUENCE };

/// What a load of `T` delivers: a template's new object, or a shared asset.
template <class T>
using Loaded = std::conditional_t<std::is_same_v<T, GameObject>, Ref<GameObject>, std::shared_ptr<T>>;

/// One load, shared by its owner and the loader. Dropping it releases nothing: see `ResourceOrganizer::Unload`.
class ResourceHandle {
public:
    int id() const { return m_Id; }
    const std::string& filePath() const { return m_FilePath; }
    ResourceLevel managedLevel() const { return m_ManagedLevel; }
    /// Whether the address names a template.
    bool isGameObject() const { return m_IsGameObject; }

    /// True once the callbacks have run, also after a failure. Never for a scene that failed, or a cancelled load.
    bool isDone() const { return m_IsDone; }
    float progress() const { return m_IsDone ? 1.0f : 0.0f; }

    /// These are empty until the load ends, when it failed, and after its release.
    template <class T = Asset>
    Loaded<T> asset() const {
        if constexpr (std::is_same_v<T, GameObject>) {
            return m_GameObject;
        } else {
            return std::dynamic_pointer_cast<T>(m_Asset);
        }
    }
    Ref<GameObject> gameObject() const { return m_GameObject; }
    Ref<Scene> scene() const { return m_Scene; }

    /// Adds to what runs when the load ends: when it delivered, and for an asset also when it failed.
    void AddCallBack(Callback<> callBack) { m_CallBack += std::move(callBack); }

private:
    friend class ResourceLoader;

    void SetFinish();

    int m_Id = std::numeric_limits<int>::min();
    bool m_IsDone = false;
    bool m_IsGameObject = false;
    bool m_IsReleased = false;
    std::string m_FilePath;
    /// Whether an asset is of the kind asked for, and that kind, for the fault that says it is not.
    bool (*m_Fits)(Asset&) = nullptr;
    const std::type_info* m_Type = &typeid(Asset);
    ResourceLevel m_ManagedLevel = ResourceLevel::NONE;
    std::shared_ptr<Asset> m_Asset;
    Ref<GameObject> m_GameObject;
    Ref<Scene> m_Scene;
    Event<> m_CallBack;
};

using ResourceHandlePtr = std::shared_ptr<ResourceHandle>;

/// Whether a load has ended, for `Until`.
struct IsLoadDone {
    bool operator()() const { return handle->isDone(); }
    ResourceHandlePtr handle;
};

/// `const auto data = co_await Finished<T>(handle)`: waits in a task for a load to end and gives what it delivered,
/// empty when it failed. The load holds nothing of the task, which may stop while it goes on.
template <class T = Asset>
struct Finished : Until<IsLoadDone> {
    explicit Finished(ResourceHandlePtr handle) : Until<IsLoadDone>(IsLoadDone{std::move(handle)}) {}
    Loaded<T> await_resume() const { return condition.handle->asset<T>(); }
};

/// Steps a counter of handle ids, which starts again at 0 after the largest.
inline int AdvanceHandleId(int& counter) {
    return counter = counter == std::numeric_limits<int>::max() ? 0 : counter + 1;
}

}  // namespace Fwk
