/*
 * Carries a phase from start to end around the hooks of its derived class. The start waits a tick,
 * makes the phase's root objects and awaits the derived start; updates and messages pass only
 * after that has ended normally. The end stops the start task, calls the derived end, runs the
 * registered releases, and last removes the roots. An exception during the start goes to the phase
 * control as text with the class name.
 */
#include "app/sports/common/phase/phase_base.h"

#include "app/sound/cri_sound_manager.h"
#include "app/sports/common/phase/phase_control.h"
#include "app/sports/common/sports_information.h"
#include "app/ui/common/common_ui_organizer.h"
#include "app/ui/common/ui_common_tips.h"
#include "framework/camera/world_root.h"

namespace App::Sports {

using Fwk::GameObjectOrganizer;

REGISTER(PhaseComponent);
REGISTER(PhaseBase);

Task PhaseBase::SystemStart() {
    m_SportsSequence = SportsInformation::sportsSequence();
    m_PhaseControl = SportsInformation::phaseControl();
    // The objects of the phase before are gone only at the end of this tick.
    co_await NextTick();
    try {
        CreatePhaseRoot();
        // Stays false if the phase ends during the wait above or the roots cannot be made;
        // PhaseEnd is then skipped.
        m_HasBegun = true;
        co_await PhaseStart();
        m_IsRunning = true;
    } catch (const std::exception& error) {
        m_PhaseControl->onFailed(fmt::format("{}: {}", classInfo().name(), error.what()));
    }
}

void PhaseBase::SystemEnd() {
    // Stopped first, so that the start cannot go on making things behind the clean-up. The
    // releases run before the roots go, as they may still use objects below them.
    m_StartupCoroutine.Stop();
    m_IsRunning = false;
    if (m_HasBegun) RunGuarded(this, [this] { PhaseEnd(); });
    ReleaseAll();
    EndLifetime();
    ReleasePhaseRoot();
    CRISoundManager::instance().Stop();
    Tick::Defer(&Assets::UnloadUnused);
}

void PhaseBase::SystemUpdate() {
    if (m_IsRunning) PhaseUpdate();
}

void PhaseBase::SystemRecieveMessage(MessageData& data) {
    if (m_IsRunning) PhaseRecieveMessage(data);
}

void PhaseBase::ReleaseAll() {
    // The list is moved out first, so a release that registers another does not change the list
    // being run. Registered as A, B, C, they run as C, B, A.
    for (std::vector<Callback<>> releases = std::exchange(m_Releases, {}); !releases.empty(); releases.pop_back()) {
        RunGuarded(this, [&releases] { releases.back()(); });
    }
}

Task PhaseBase::WaitForTips() {
    // Without a tips object the wait ends at once.
    const auto tips = CommonUIOrganizer::instance().tips();
    co_await Until([tips] { return !tips || tips->IsTimeoutLimitTimer(); });
}

void PhaseBase::CreatePhaseRoot() {
    m_WorldRootHandle = GameObjectOrganizer::CreateGameObject("", Fwk::WorldRoot::instance().gameObject());
    m_WorldRootHandle->gameObject()->SetName("SportsWorldRoot");
    SportsInformation::SetSportsWorldRoot(m_WorldRootHandle->gameObject());

    m_EffectCacheRootHandle = GameObjectOrganizer::CreateGameObject("", m_WorldRootHandle->gameObject());
    m_EffectCacheRootHandle->gameObject()->SetName("EffectCacheRoot");
    SportsInformation::SetEffectCacheRoot(m_EffectCacheRootHandle->gameObject());
}

void PhaseBase::ReleasePhaseRoot() {
    // Switched off first, so that nothing of the phase runs in what is left of the tick.
    if (m_WorldRootHandle && m_WorldRootHandle->IsDone()) m_WorldRootHandle->gameObject()->SetActive(false);
    // The cache root lies below the world root, so it is removed before its parent.
    GameObjectOrganizer::RemoveGameObject(std::exchange(m_EffectCacheRootHandle, nullptr));
    GameObjectOrganizer::RemoveGameObject(std::exchange(m_WorldRootHandle, nullptr));
}

}  // namespace App::Sports
