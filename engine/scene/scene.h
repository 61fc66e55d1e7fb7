#pragma once

#include "engine/scene/game_object.h"

namespace Engine {

/// A group of root objects that are unloaded together: a template's tree, and whatever was made without a parent
/// while the scene was the active one.
class Scene : public Trackable {
public:
    explicit Scene(std::string address) : m_Address(std::move(address)) {}

    const std::string& address() const { return m_Address; }
    std::string_view name() const { return std::string_view(m_Address).substr(m_Address.rfind('/') + 1); }
    std::vector<Ref<GameObject>> RootObjects() const;

private:
    std::string m_Address;
};

namespace Scenes {

/// Adds the template at `address` as a scene; the first one loaded becomes the active one. Empty, with a fault
/// reported, when it cannot be loaded.
Ref<Scene> Load(std::string_view address);
void Unload(Ref<Scene> scene);
/// The same in the next tick.
void LoadAsync(std::string address, Callback<Ref<Scene>> onLoaded);

/// When the active scene is unloaded, the oldest one takes its place.
Ref<Scene> active();
void SetActive(Ref<Scene> scene);
std::vector<Ref<Scene>> All();
Ref<Scene> Find(std::string_view name);
/// Hands a root object to another scene; with an empty one, it outlives them all.
void Move(GameObject& root, Ref<Scene> scene);

Event<Ref<Scene>>& onLoaded();
Event<>& onUnloaded();

/// The roots of all scenes, in order. For the engine's own walks, during which no game code runs.
const std::vector<Transform*>& rootList();
size_t objectCount();
/// Runs the pause hook of every component on an active object.
void NotifyApplicationPause(bool paused);

}  // namespace Scenes
}  // namespace Engine
