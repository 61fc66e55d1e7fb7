/*
 * Keeps a component's hooks in step with its state. RunCreate runs the create hook once, and then
 * RefreshLive compares the wanted state with the last one and runs the enable or disable hook on a
 * change.
 */
#include "engine/scene/component.h"

#include "engine/core/tick.h"
#include "engine/scene/world.h"

namespace Engine {

REGISTER(Component);

Ref<Transform> Component::transform() const {
    return m_Object ? m_Object->transform() : nullptr;
}
const std::string& Component::name() const {
    return m_Object->name();
}

std::string Component::DebugName() const {
    return fmt::format("{} ({})", m_Object ? m_Object->Path() : "", classInfo().name());
}

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    RefreshLive();
}

void Component::OnFixedUpdate() {
    m_UnusedHooks |= 1 << World::FIXED_UPDATE;
}
void Component::OnUpdate() {
    m_UnusedHooks |= 1 << World::UPDATE;
}
void Component::OnLateUpdate() {
    m_UnusedHooks |= 1 << World::LATE_UPDATE;
}

void Component::RunCreate() {
    // The serial is set before OnCreate runs, so a second call, even from inside that hook, does
    // nothing.
    if (m_Serial != 0 || m_Destroying) return;
    m_Serial = World::instance().NextSerial();
    RunGuarded(this, [this] { OnCreate(); });
    m_Created = true;
    RefreshLive();
}

void Component::RefreshLive() {
    // m_Created is tested before m_Object is used, so SetEnabled also works before the component
    // has an object.
    const bool live = m_Created && m_Enabled && !m_Destroying && m_Object->activeInHierarchy();
    if (live == m_Live) return;
    // Stored before the hook runs: if the hook calls SetEnabled, the nested call compares with the
    // new state.
    m_Live = live;
    World::instance().SetLive(lifetime(), live);
    if (live && !m_Started) World::instance().QueueStart(*this);
    RunGuarded(this, [this, live] { live ? OnEnable() : OnDisable(); });
}

}  // namespace Engine
