/*
 * Takes components from their first start to their deletion. RunStarts starts the queued ones and
 * enters them in the three hook lists, which RunFrameHook walks in order of priority. Destroying
 * runs the destroy hooks at once but only moves the memory into m_Dead, because the lists and any
 * running loop still hold plain pointers to it. RunDestruction then destroys the delayed victims
 * that are due, and FreeTheDead strikes the dead off the lists before deleting them.
 */
#include "engine/scene/world.h"

#include "engine/core/tick.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

const TickHook s_Start(TickStep::Start, [] { World::instance().RunStarts(); });
const TickHook s_FixedUpdate(TickStep::FixedUpdate, [] { World::instance().RunFrameHook(World::FIXED_UPDATE); });
const TickHook s_Update(TickStep::Update, [] { World::instance().RunFrameHook(World::UPDATE); });
const TickHook s_LateUpdate(TickStep::LateUpdate, [] { World::instance().RunFrameHook(World::LATE_UPDATE); });
const TickHook s_Destruction(TickStep::Destruction, [] { World::instance().RunDestruction(); });

/// Objects go first, while the modules that their destroy hooks call are still whole.
constexpr int BEFORE_THE_MODULES = -1000;
const ResetHook s_Reset([] { World::instance().Clear(); }, BEFORE_THE_MODULES);

}  // namespace

World& World::instance() {
    static auto& world = *new World;
    return world;
}

// One index, found before the arrays grow, serves all three, so that entry i stays the same
// component in each. With (priority, serial) entries (0,1), (0,5), (10,2), a new (0,7) goes to
// index 2.
void World::HookList::Insert(UpdateOrder where, Component& component) {
    const auto at = std::ranges::upper_bound(order, where) - order.begin();
    order.insert(order.begin() + at, where);
    slots.insert(slots.begin() + at, component.lifetime().slot());
    components.insert(components.begin() + at, &component);
}

void World::HookList::Move(size_t from, size_t to) {
    order[to] = order[from];
    slots[to] = slots[from];
    components[to] = components[from];
}

void World::HookList::Resize(size_t count) {
    order.resize(count);
    slots.resize(count);
    components.resize(count);
}

template <class Keep>
void World::HookList::Filter(Keep keep) {
    size_t kept = 0;
    for (size_t i = 0; i < components.size(); ++i) {
        if (!keep(*components[i])) continue;
        if (kept != i) Move(i, kept);
        ++kept;
    }
    Resize(kept);
}

void World::RunStarts() {
    // OnStart may lead to more components being queued, so the queue is taken whole, again and
    // again, until a round adds none.
    while (!m_Unstarted.empty()) {
        std::vector<std::pair<UpdateOrder, Component*>> batch;
        for (const Ref<Component>& component : std::exchange(m_Unstarted, {})) {
            if (component) batch.push_back({{component->updatePriority(), component->m_Serial}, component.get()});
        }
        std::ranges::sort(batch);
        for (const auto& [where, started] : batch) {
            Component& component = *started;
            // A component that is not live leaves the queue with m_Started still false, so a later
            // QueueStart can start it. One queued twice starts once.
            if (!component.m_Live || std::exchange(component.m_Started, true)) continue;
            for (HookList& list : m_Updated) list.Insert(where, component);
            RunGuarded(&component, [&] { component.OnStart(); });
        }
    }
}

void World::CallFrameHook(Component& component, FrameHook hook) {
    try {
        switch (hook) {
            case FIXED_UPDATE: return component.OnFixedUpdate();
            case UPDATE: return component.OnUpdate();
            default: return component.OnLateUpdate();
        }
    } catch (const std::exception& error) {
        ReportException(&component, error);
    }
}

void World::RunFrameHook(FrameHook hook) {
    RunStarts();
    // Only RunStarts adds to the lists, and destroyed components stay in memory, so hooks cannot disturb this loop. It
    // runs for every component, every tick: it reads the entries through plain pointers, and moves them only once one
    // has left, which is seldom after a component's first tick.
    HookList& list = m_Updated[hook];
    // Taken after RunStarts, whose inserts can move the arrays. m_LiveBySlot is indexed afresh
    // instead, because a hook may make SetLive resize it.
    const uint32_t* const slots = list.slots.data();
    Component* const* const components = list.components.data();
    const size_t count = list.components.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        // A slot that a later object has taken may still read live: the component's own flag has the last word.
        if (m_LiveBySlot[slots[i]] && components[i]->m_Live) {
            Component& component = *components[i];
            CallFrameHook(component, hook);
            // The hook's number picks the bit: 0b101 takes the component off the fixed and late
            // lists but not the update list. Entries that are not live skip this test and stay.
            if (component.m_UnusedHooks >> hook & 1) continue;
        }
        if (kept != i) list.Move(i, kept);
        ++kept;
    }
    list.Resize(kept);
}

void World::SetLive(Lifetime lifetime, bool live) {
    if (lifetime.slot() >= m_LiveBySlot.size()) m_LiveBySlot.resize(lifetime.slot() + 1);
    m_LiveBySlot[lifetime.slot()] = live;
}

void World::NotifyApplicationPause(bool paused) {
    for (const Ref<Component>& component : GameObject::FindComponents<Component>()) {
        if (component) RunGuarded(component.get(), [&] { component->OnApplicationPause(paused); });
    }
}

void World::Doom(Ref<Trackable> victim, float delaySeconds) {
    // The small allowance forgives rounding in the clock: half a second asked for at 10.0 is due
    // from 10.49999 on.
    if (victim) m_Doomed.push_back({victim, Time::preciseTime() + delaySeconds - 1e-5});
}

void World::RunDestroyHooks(Component& component) {
    if (std::exchange(component.m_Destroying, true)) return;
    component.RefreshLive();
    // NextSerial begins at 1, so serial 0 means that none was given, and OnDestroy is skipped.
    if (component.m_Serial != 0) RunGuarded(&component, [&] { component.OnDestroy(); });
}

void World::DestroyNow(Component& component) {
    if (component.m_Destroying) return;
    GameObject& object = *component.m_Object;
    if (&component == object.m_Transform) throw std::logic_error("a transform is destroyed with its object");
    RunDestroyHooks(component);
    component.EndLifetime();
    // Looked up after the hook, which may itself have changed m_Components. m_Dead takes over
    // ownership, since the hook lists may still point here.
    const auto owner = std::ranges::find(object.m_Components, &component, &std::unique_ptr<Component>::get);
    m_Dead.push_back(std::move(*owner));
    object.m_Components.erase(owner);
    object.m_ComponentRevision = GameObject::NextComponentRevision();
}

void World::DestroyNow(GameObject& object) {
    if (std::exchange(object.m_Destroying, true)) return;
    // Hooks may add to the tree, or move things out of it: go on until all that is left in it has had its hooks.
    for (bool again = true; again && object.lifetime().alive();) {
        again = false;
        for (const Ref<Component>& component : object.GetComponentsInChildren<Component>(Inactive::Include)) {
            if (!component || component->m_Destroying || !component->transform()->IsChildOf(*object.m_Transform))
                continue;
            RunDestroyHooks(*component);
            again = true;
        }
    }
    // A hook may have destroyed an ancestor, and this tree with it.
    if (!object.lifetime().alive()) return;
    // Read before Unlink detaches the tree; the parent is told last, once the tree is buried.
    Transform* parent = object.m_Transform->m_Parent;
    object.m_Transform->Unlink();
    Bury(object);
    if (parent) parent->OnChildrenChanged();
}

// Expects the destroy hooks to have run. Children go first: a root with two children puts three
// objects into m_Dead and lowers objectCount by 3.
void World::Bury(GameObject& object) {
    for (Transform* child : std::exchange(object.m_Transform->m_Children, {})) Bury(*child->m_Object);
    for (const auto& component : object.m_Components) component->EndLifetime();
    object.m_ActiveInHierarchy = false;
    object.EndLifetime();
    m_Dead.emplace_back(&object);
    --objectCount;
}

void World::RunDestruction() {
    // Destroy hooks may doom more.
    for (size_t i = 0; i < m_Doomed.size(); ++i) {
        if (m_Doomed[i].time > Time::preciseTime()) continue;
        // The emptied victim marks the entry as done for the erase_if below, while entries not yet
        // due keep theirs. The local copy survives a hook that makes m_Doomed reallocate.
        const Ref<Trackable> victim = std::exchange(m_Doomed[i].victim, nullptr);
        RunGuarded(victim.get(), [victim] {
            DestroyImmediate(victim.As<GameObject>());
            DestroyImmediate(victim.As<Component>());
        });
    }
    std::erase_if(m_Doomed, [](const Doomed& doomed) { return !doomed.victim; });
    FreeTheDead();
}

void World::FreeTheDead() {
    // Destructors may destroy more.
    while (!m_Dead.empty()) {
        // Filter reads m_Destroying through the plain pointers, so it has to run while the dead
        // are still in memory.
        for (HookList& list : m_Updated)
            list.Filter([](const Component& component) { return !component.m_Destroying; });
        std::exchange(m_Dead, {}).clear();
    }
}

void World::Clear() {
    while (!roots.empty()) DestroyNow(*roots.back()->m_Object);
    // Cleared after the roots, whose destroy hooks may doom or queue more. The scenes go last,
    // still there for hooks and destructors.
    m_Doomed.clear();
    m_Unstarted.clear();
    FreeTheDead();
    scenes.clear();
}

}  // namespace Engine
