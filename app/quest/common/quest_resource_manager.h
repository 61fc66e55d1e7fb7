#pragma once

// What the quests' resource managers share: the loads they track, the stage scene, the call made once both are done,
// and the tear-down that lets them go and destroys the manager once the scene has gone.

#include "app/general/shader_cache.h"
#include "framework/core/singleton.h"
#include "framework/resource/resource_handle.h"
#include "framework/resource/resource_organizer.h"

namespace App::Quest {

/// `T` is the quest's manager: it names `SingletonBehaviour` as its reflected base, adds its loads to
/// `m_ResourceHandles` and `m_SceneResourceHandle`, and lets its own instances go in `TearDown` before `UnloadAll`.
template <class T>
class QuestResourceManager : public Fwk::SingletonBehaviour<T> {
public:
    /// A manager on "ResourceManager" under `parent`, unless one exists.
    static void Create(Ref<Transform> parent) {
        if (QuestResourceManager::isExistInstance()) return;
        const Ref<GameObject> object = GameObject::Create("ResourceManager");
        object->transform()->SetParent(parent, Keep::LocalPose);
        object->AddComponent<T>();
    }
    /// Lets everything go, if there is a manager, and then calls `finished`: at once without one, else once the stage
    /// scene has gone.
    static void Destroy(Callback<> finished) {
        if (QuestResourceManager::isExistInstance())
            static_cast<QuestResourceManager&>(QuestResourceManager::instance()).TearDown(std::move(finished));
        else
            finished();
    }

    /// The scene is there and every tracked load is done: what the quest's load task waits for.
    virtual bool isLoadCompleted() const {
        return m_SceneResourceHandle && m_SceneResourceHandle->isDone() &&
               std::ranges::all_of(m_ResourceHandles, [](const auto& handle) { return !handle || handle->isDone(); });
    }

protected:
    virtual void TearDown(Callback<> finished) { UnloadAll(std::move(finished)); }

    /// Unloads the tracked loads and the scene. The manager goes once the scene has gone, and only then is
    /// `finished` called, so that the screen is finalised after it.
    void UnloadAll(Callback<> finished) {
        for (Fwk::ResourceHandlePtr& handle : m_ResourceHandles) Fwk::ResourceOrganizer::Unload(handle);
        m_ResourceHandles.clear();
        const auto end = [](Ref<T> manager, const Callback<>& done) {
            ShaderCache::SharedInstance().ReleaseAll();
            if (manager) DestroyImmediate(manager->gameObject());
            done();
        };
        const Ref<T> self(static_cast<T*>(this));
        if (!m_SceneResourceHandle) return end(self, finished);
        const Fwk::ResourceHandlePtr scene = m_SceneResourceHandle;
        Fwk::ResourceOrganizer::UnloadScene(scene, Unowned([self, finished, end] {
                                                if (self) self->m_SceneResourceHandle.reset();
                                                end(self, finished);
                                            }));
    }

    std::vector<Fwk::ResourceHandlePtr> m_ResourceHandles;
    Fwk::ResourceHandlePtr m_SceneResourceHandle;
};

}  // namespace App::Quest
