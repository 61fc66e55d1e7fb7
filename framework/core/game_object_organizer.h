#pragma once

#include "framework/core/singleton.h"
#include "framework/resource/resource_handle.h"

namespace Fwk {

/// Creates scene objects, from templates or empty, and destroys them by handle or when their screen ends.
class GameObjectOrganizer : public SingletonBehaviour<GameObjectOrganizer> {
    REFLECT(GameObjectOrganizer, Component)

public:
    /// A larger value is a shorter life. Not interchangeable with the resource organizer's levels.
    enum class MANAGED_LEVEL { NONE, GLOBAL, SEQUENCE };

    class Handle : public Trackable {
    public:
        int id() const { return m_Id; }
        MANAGED_LEVEL managedLevel() const { return m_ManagedLevel; }
        const std::string& filePath() const { return m_FilePath; }
        const ResourceHandlePtr& resourceHandle() const { return m_ResourceHandle; }
        /// Empty while the template loads, and after removal.
        Ref<GameObject> gameObject() const { return m_GameObject; }
        /// Whether the object has been removed.
        bool destroy() const { return m_Destroy; }
        bool IsDone() const { return static_cast<bool>(m_GameObject); }
        bool created() const { return IsDone(); }
        /// Ends once the object exists.
        Task CreateWait();
        /// Ends once the object exists or is removed, or after `seconds` of unpaused play, when it reports a fault
        /// naming the template: the caller then goes on without the object.
        Task CreateWait(float seconds);

    private:
        friend class GameObjectOrganizer;

        int m_Id = std::numeric_limits<int>::min();
        MANAGED_LEVEL m_ManagedLevel = MANAGED_LEVEL::SEQUENCE;
        std::string m_FilePath;
        ResourceHandlePtr m_ResourceHandle;
        Ref<GameObject> m_GameObject;
        bool m_Destroy = false;
    };
    using HandlePtr = std::shared_ptr<Handle>;

    /// An empty `filePath` makes an empty object, which is complete, and reported, before the call returns.
    /// Null for a level above the current one: the first screen cannot make `SEQUENCE` objects.
    static HandlePtr CreateGameObject(const std::string& filePath, Ref<GameObject> parent = {},
                                      Callback<HandlePtr> funcCreated = {},
                                      MANAGED_LEVEL managedLevel = MANAGED_LEVEL::SEQUENCE);
    /// Destroys the object, or stops its creation. A null or removed handle is ignored.
    static void RemoveGameObject(const HandlePtr& handle);
    /// Destroys every `SEQUENCE` object.
    static void RemoveGameObjectSequenceChange();

    static MANAGED_LEVEL managedLevel() { return instance().m_managedLevel; }
    /// Also destroys every object of a larger level.
    static void SetManagedLevel(MANAGED_LEVEL level);

private:
    static void Attach(const HandlePtr& handle, Ref<GameObject> object, Ref<GameObject> parent);

    int m_generateHandle = 0;
    MANAGED_LEVEL m_managedLevel = MANAGED_LEVEL::GLOBAL;
    std::map<MANAGED_LEVEL, std::map<int, HandlePtr>> m_managedDictionary;
};

using GameObjectHandlePtr = GameObjectOrganizer::HandlePtr;

/// Sits on every object that the organizer made, and removes its handle however the object is destroyed.
class GameObjectOrganizeComponent : public Component {
    REFLECT(GameObjectOrganizeComponent, Component)

public:
    const GameObjectHandlePtr& handle() const { return m_handle; }
    void SetHandle(GameObjectHandlePtr handle) { m_handle = std::move(handle); }

private:
    void OnDestroy() override;

    GameObjectHandlePtr m_handle;
};

}  // namespace Fwk
