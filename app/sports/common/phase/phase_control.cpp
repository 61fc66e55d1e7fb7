/*
 * Takes a match from one phase to the next. A request notes the class and stops the running
 * start-up; a later Update ends the old phase, creates the new one and starts its task, so a phase
 * can ask for its successor from within its own code. The tasks run on a component that Start
 * creates and the phases share. A class name that is not found goes to onFailed and leaves the
 * current phase running.
 */
#include "app/sports/common/phase/phase_control.h"

#include "app/data/sports/sports_constants.h"
#include "app/sports/common/sports_information.h"
#include "debug/kit/auto_sports_organizer.h"

namespace App::Sports {

Task PhaseControl::Start(Ref<GameObject> host) {
    m_Old = m_Request = m_Active = nullptr;
    m_ActivePhase.reset();
    Fwk::GameObjectOrganizer::RemoveGameObject(m_CoroutineObject);
    m_CoroutineObject = Fwk::GameObjectOrganizer::CreateGameObject("", host);
    m_CoroutineObject->gameObject()->SetName("PhaseControl");
    m_PhaseComponent = m_CoroutineObject->gameObject()->AddComponent<PhaseComponent>();
    co_await NextTick();
}

void PhaseControl::Update() {
    if (m_Request) {
        const bool isHeld = activePhase() && AutoSportsOrganizer::isExistInstance() &&
                            AutoSportsOrganizer::instance().WaitPrePhaseEndProcess();
        // Returning here also skips the old phase's update while the automatic run holds back the
        // switch.
        if (isHeld) return;
        SwitchPhase();
    }
    if (m_ActivePhase) m_ActivePhase->SystemUpdate();
}

void PhaseControl::SwitchPhase() {
    // Taken first, because End clears the request.
    const ClassInfo* const next = m_Request;
    End();
    m_Old = std::exchange(m_Active, next);
    // The old phase is destroyed by this assignment, after End and after the new one has been
    // built.
    m_ActivePhase = next->Create<PhaseBase>();
    m_ActivePhase->m_PhaseComponent = m_PhaseComponent;
    m_ActivePhase->m_StartupCoroutine = m_PhaseComponent->StartTask(m_ActivePhase->SystemStart());
}

void PhaseControl::End() {
    if (activePhase()) m_ActivePhase->SystemEnd();
    m_Request = nullptr;
}

void PhaseControl::RecieveMessage(MessageData& data) {
    if (m_ActivePhase) m_ActivePhase->SystemRecieveMessage(data);
}

void PhaseControl::RequestPhase(const ClassInfo& type) {
    m_Request = &type;
    if (m_ActivePhase) m_ActivePhase->m_StartupCoroutine.Stop();
}

void PhaseControl::RequestPhase(std::string_view className) {
    if (const ClassInfo* type = ClassInfo::Find(className)) return RequestPhase(*type);
    onFailed(fmt::format("there is no phase {}", className));
}

void PhaseControl::RequestSportsPhase() {
    RequestPhase(SportsConstants::GetModuleName_PascalCase(SportsInformation::sportsId()) + "PlayPhase");
}

}  // namespace App::Sports
