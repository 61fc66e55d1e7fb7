#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace Engine {

/// The scene module's own state: who is alive, who is updated, who is about to go. Not for other modules.
class World {
public:
    enum FrameHook { FIXED_UPDATE, UPDATE, LATE_UPDATE, FRAME_HOOK_COUNT };

    static World& instance();

    uint64_t NextSerial() { return ++m_LastSerial; }
    void QueueStart(Component& component) { m_Unstarted.emplace_back(&component); }
    /// Mirrors whether the component in a lifetime's slot is live, where the hooks' loop reads it.
    void SetLive(Lifetime lifetime, bool live);
    void RunStarts();
    void RunFrameHook(FrameHook hook);
    void NotifyApplicationPause(bool paused);
    static void MoveToScene(GameObject& root, Ref<Scene> scene) { root.m_Scene = scene; }

    void Doom(Ref<Trackable> victim, float delaySeconds);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    /// Destroys what is due, and frees the memory of everything destroyed in this tick.
    void RunDestruction();
    void Clear();

    /// Each root owns its tree, until the tree is destroyed.
    std::vector<Transform*> roots;
    size_t objectCount = 0;
    std::vector<std::unique_ptr<Scene>> scenes;
    Ref<Scene> activeScene;

private:
    /// Where a component goes on a hook's list: by priority, then in the order of creation.
    struct UpdateOrder {
        int priority = 0;
        uint64_t serial = 0;
        auto operator<=>(const UpdateOrder&) const = default;
    };
    /// A hook's list, as arrays of one length, entry by entry. The loop reads the slot of every entry, and the
    /// component of those whose slot is live: kept apart, the walk over the many entries that are hidden or switched
    /// off reads few cache lines.
    struct HookList {
        std::vector<UpdateOrder> order;
        std::vector<uint32_t> slots;
        std::vector<Component*> components;

        void Insert(UpdateOrder where, Component& component);
        /// Moves entry `from` to `to`, over what was there.
        void Move(size_t from, size_t to);
        void Resize(size_t count);
        /// Keeps the entries whose components `keep` accepts, in their order.
        template <class Keep>
        void Filter(Keep keep);
    };
    struct Doomed {
        Ref<Trackable> victim;
        double time = 0;
    };

    static void RunDestroyHooks(Component& component);
    static void CallFrameHook(Component& component, FrameHook hook);
    void Bury(GameObject& object);
    void FreeTheDead();

    uint64_t m_LastSerial = 0;
    std::vector<Ref<Component>> m_Unstarted;
    std::array<HookList, FRAME_HOOK_COUNT> m_Updated;
    /// By lifetime slot: most of the components on the hooks' lists are hidden or switched off at any one time, and
    /// this tells so without reaching into each of them.
    std::vector<uint8_t> m_LiveBySlot;
    std::vector<Doomed> m_Doomed;
    std::vector<std::unique_ptr<Trackable>> m_Dead;
};

}  // namespace Engine
