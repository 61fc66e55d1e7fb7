/*
 * Loads templates as scenes, unloads them and looks them up; the scene list, the active scene and
 * the root list all live in World. Load builds the tree without create hooks, registers a scene,
 * moves the root into it, and then runs those hooks and the onLoaded event. A scene does not hold
 * its objects: they are found by asking each root for its scene.
 */
#include "engine/scene/scene.h"

#include "engine/core/tick.h"
#include "engine/scene/tree_builder.h"
#include "engine/scene/world.h"

namespace Engine {

std::vector<Ref<GameObject>> Scene::RootObjects() const {
    std::vector<Ref<GameObject>> objects;
    for (const Transform* root : World::instance().roots) {
        if (root->gameObject()->scene() == this) objects.push_back(root->gameObject());
    }
    return objects;
}

namespace Scenes {

Ref<Scene> Load(std::string_view address) {
    const auto source = Assets::Load<Template>(address);
    GameObject* root = source ? TreeBuilder::Build(*source, nullptr) : nullptr;
    if (!root) return nullptr;
    const Ref<Scene> scene = World::instance().scenes.emplace_back(std::make_unique<Scene>(std::string(address))).get();
    if (!active()) SetActive(scene);
    // The nodes were built with the previously active scene as theirs, so the root changes over
    // before a create hook can ask for its scene.
    Move(*root, scene);
    TreeBuilder::BringToLife(*root);
    onLoaded()(scene);
    return scene;
}

void Unload(Ref<Scene> scene) {
    if (!scene) return;
    World& world = World::instance();
    if (scene == active()) {
        const auto other = std::ranges::find_if(world.scenes, [&](const auto& each) { return scene != each.get(); });
        // The switch comes before the destruction, so that objects made meanwhile do not join the
        // dying scene.
        SetActive(other == world.scenes.end() ? nullptr : other->get());
    }
    // RootObjects returns a copy, which stays intact while the world's root list changes.
    for (const Ref<GameObject>& root : scene->RootObjects()) DestroyImmediate(root);
    std::erase_if(world.scenes, [target = scene.get()](const auto& each) { return each.get() == target; });
    onUnloaded()();
}

void LoadAsync(std::string address, Callback<Ref<Scene>> onLoaded) {
    // What the scene refers to is read a share a tick first, as for any asset, so that a large venue stalls no tick.
    Assets::Prefetch(address, Unowned([address, onLoaded] {
                         if (!onLoaded.orphaned()) onLoaded(Load(address));
                     }));
}

Ref<Scene> active() {
    return World::instance().activeScene;
}
void SetActive(Ref<Scene> scene) {
    World::instance().activeScene = scene;
}

std::vector<Ref<Scene>> All() {
    std::vector<Ref<Scene>> scenes;
    for (const auto& scene : World::instance().scenes) scenes.emplace_back(scene.get());
    return scenes;
}

Ref<Scene> Find(std::string_view name) {
    for (const Ref<Scene>& scene : All()) {
        // The name is what follows the last slash, so "venues/hall" is found as "hall"; of two
        // alike, the older wins.
        if (scene->name() == name) return scene;
    }
    return nullptr;
}

void Move(GameObject& root, Ref<Scene> scene) {
    World::MoveToScene(root, scene);
}

Event<Ref<Scene>>& onLoaded() {
    static auto& event = *new Event<Ref<Scene>>;
    return event;
}

Event<>& onUnloaded() {
    static auto& event = *new Event<>;
    return event;
}

const std::vector<Transform*>& rootList() {
    return World::instance().roots;
}
size_t objectCount() {
    return World::instance().objectCount;
}
void NotifyApplicationPause(bool paused) {
    World::instance().NotifyApplicationPause(paused);
}

}  // namespace Scenes
}  // namespace Engine
