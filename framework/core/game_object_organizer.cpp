/*
 * Makes objects, at once when empty or through the resource organizer when they have a template,
 * and files a handle for each under its level and id. Attach gives the object a component that
 * holds the handle, so removal by handle and destruction of the object both arrive in
 * RemoveGameObject. Erasing the entry there decides which call does the work; a later one finds
 * nothing and returns.
 */
#include "framework/core/game_object_organizer.h"

#include "framework/resource/resource_organizer.h"

namespace Fwk {

REGISTER(GameObjectOrganizer);
REGISTER(GameObjectOrganizeComponent);

Task GameObjectOrganizer::Handle::CreateWait() {
    co_await Until([this] { return IsDone(); });
}

Task GameObjectOrganizer::Handle::CreateWait(float seconds) {
    const double until = Time::preciseRealTime() + seconds;
    // Removal ends the wait too, and the check below then keeps quiet, because only a late object
    // is a fault.
    co_await Until([this, until] { return IsDone() || m_Destroy || Time::preciseRealTime() >= until; });
    if (!IsDone() && !m_Destroy) ReportFault("{} was not made within {} s", m_FilePath, seconds);
}

GameObjectHandlePtr GameObjectOrganizer::CreateGameObject(const std::string& filePath, Ref<GameObject> parent,
                                                          Callback<HandlePtr> funcCreated, MANAGED_LEVEL managedLevel) {
    GameObjectOrganizer& self = instance();
    // While the level is GLOBAL, a SEQUENCE request is the larger value and is refused.
    if (managedLevel > self.m_managedLevel) {
        return nullptr;
    }
    const auto handle = std::make_shared<Handle>();
    handle->m_Id = AdvanceHandleId(self.m_generateHandle);
    handle->m_ManagedLevel = managedLevel;
    handle->m_FilePath = filePath;
    // Filed before anything is made, so that funcCreated can already remove the handle.
    self.m_managedDictionary[managedLevel][handle->m_Id] = handle;

    if (filePath.empty()) {
        Attach(handle, GameObject::Create("GameObject"), parent);
        funcCreated(handle);
        return handle;
    }
    // The handle is held weakly, so a pending load does not keep a removed one alive. Once nobody
    // holds it, the callback does nothing.
    const auto onLoaded = [weak = std::weak_ptr(handle), parent, funcCreated](Ref<GameObject> object) {
        if (const HandlePtr loaded = weak.lock()) {
            Attach(loaded, object, parent);
            funcCreated(loaded);
        }
    };
    handle->m_ResourceHandle = ResourceOrganizer::Load<GameObject>(
        filePath, Bind(&self, onLoaded),
        managedLevel == MANAGED_LEVEL::GLOBAL ? ResourceLevel::GLOBAL : ResourceLevel::SEQUENCE);
    return handle;
}

void GameObjectOrganizer::RemoveGameObject(const HandlePtr& handle) {
    // The argument may be the very entry that is erased.
    const HandlePtr removed = handle;
    // During shut-down the organizer may be gone before its objects, so its existence is checked
    // before its table is used.
    if (!removed || !isExistInstance() ||
        instance().m_managedDictionary[removed->m_ManagedLevel].erase(removed->m_Id) == 0) {
        return;
    }
    removed->m_Destroy = true;
    removed->m_FilePath.clear();
    // The field is emptied first, so the handle no longer counts as done when the object's own
    // OnDestroy comes back here.
    Destroy(std::exchange(removed->m_GameObject, {}));
    ResourceOrganizer::Unload(removed->m_ResourceHandle);
}

void GameObjectOrganizer::RemoveGameObjectSequenceChange() {
    // Lowering the level removes the SEQUENCE objects; raising it again lets the next screen make
    // its own.
    SetManagedLevel(MANAGED_LEVEL::GLOBAL);
    SetManagedLevel(MANAGED_LEVEL::SEQUENCE);
}

void GameObjectOrganizer::SetManagedLevel(MANAGED_LEVEL level) {
    instance().m_managedLevel = level;
    for (auto& [handleLevel, handles] : instance().m_managedDictionary) {
        // Takes the first entry afresh each time, since a removal erases it and may set off
        // others, which would invalidate an iterator.
        while (handleLevel > level && !handles.empty()) {
            RemoveGameObject(handles.begin()->second);
        }
    }
}

void GameObjectOrganizer::Attach(const HandlePtr& handle, Ref<GameObject> object, Ref<GameObject> parent) {
    handle->m_GameObject = object;
    if (parent) {
        object->transform()->SetParent(parent->transform(), Keep::LocalPose);
    }
    object->AddComponent<GameObjectOrganizeComponent>()->SetHandle(handle);
}

void GameObjectOrganizeComponent::OnDestroy() {
    GameObjectOrganizer::RemoveGameObject(std::exchange(m_handle, nullptr));
}

}  // namespace Fwk
