/*
 * Queues tutorials and shows them one at a time while the owner pauses. CheckEvent filters and
 * queues a request, and Update counts play time and starts the next one. Show marks the organizer
 * as showing, notifies the owner, builds the texts and opens the window; the window's close
 * callback undoes the mark and restarts the clock. A count shared by all organizers follows that
 * mark.
 */
#include "app/ui/common/tutorial_organizer.h"

#include "app/data/master_data_manager.h"
#include "app/ui/common/windows/ui_window_tutorial.h"
#include "framework/core/strings.h"
#include "framework/core/time_manager.h"
#include "schema/master_data/story.pb.h"

namespace App {

using UI::Common::TutorialWindow;

TutorialOrganizer::TutorialOrganizer(ITutorialWork& tutorialWork) : m_TutorialWork(tutorialWork) {}

TutorialOrganizer::~TutorialOrganizer() {
    // Gives back this organizer's share of the static count if it is destroyed while showing.
    SetShowing(false);
}

void TutorialOrganizer::CheckEvent(int eventId, std::optional<float> delayToOpen, TutorialTextParameters parameters,
                                   LessonSubjects subjects) {
    // An id is remembered only once it applies, so one that is refused now can be offered again;
    // the insertion then drops repeats.
    if (m_TutorialWork.CheckEventId(eventId) && m_CheckedIds.insert(eventId).second) {
        // If 0.4 seconds of play have passed since closing and nothing waits, the request is held
        // for the other 0.6. Before any window has closed the clock is infinite, so the first
        // request is not held.
        const bool afterClose = !m_ShowingTutorialWindow && m_Requests.empty() && m_PlaySinceClosed < APART_SECONDS;
        m_Requests.push_back({eventId, delayToOpen, std::move(parameters), std::move(subjects), afterClose});
    }
}

void TutorialOrganizer::Update() {
    if (m_TutorialWork.isPaused() || m_ShowingTutorialWindow) {
        return;
    }
    m_PlaySinceClosed += Fwk::TimeManager::unscaledDelta();
    // Dropped ids stay in m_CheckedIds and are not queued again.
    if (m_TutorialWork.requestsClear()) {
        m_Requests.clear();
    } else if (!m_Requests.empty() && !(m_Requests.front().afterClose && m_PlaySinceClosed < APART_SECONDS)) {
        Request request = std::move(m_Requests.front());
        m_Requests.pop_front();
        Show(std::move(request));
    }
}

void TutorialOrganizer::Release() {
    if (m_TutorialWindow) {
        m_TutorialWindow->Release();
    }
    SetShowing(false);
}

void TutorialOrganizer::SetShowing(bool showing) {
    // Counts only real changes, so repeated calls with the same value leave the count right.
    if (std::exchange(m_ShowingTutorialWindow, showing) != showing) s_ShowingCount += showing ? 1 : -1;
}

void TutorialOrganizer::Show(Request request) {
    // An unknown id is reported and its request is used up, without pausing the owner.
    const auto* record = MasterDataManager::instance().tutorial()[request.eventId];
    if (!record) {
        ReportFault("there is no tutorial {}", request.eventId);
        return;
    }
    if (!m_TutorialWindow) {
        m_TutorialWindow = std::make_unique<TutorialWindow>();
    }
    // From now, and not once the window has opened: nothing else may take over the pause meanwhile.
    SetShowing(true);
    ++m_OpenedCount;
    m_TutorialWork.OnTutorialWindowOpen(request.eventId);

    const std::string& picture = record->resourceid();
    const bool hasPicture = !picture.empty() && picture != "none";
    TutorialWindow::Option option(record->headnametextid(), record->bodynametextid(),
                                  hasPicture ? m_TutorialWork.textureDirectory() + picture : "",
                                  m_TutorialWork.windowPosition());
    // Applied in order, so a later placeholder also matches inside a value put in earlier.
    for (const auto& [placeholder, value] : request.parameters) {
        option.title = Fwk::ReplaceAll(std::move(option.title), placeholder, value);
        option.message = Fwk::ReplaceAll(std::move(option.message), placeholder, value);
    }
    option.delayToClose = request.delayToOpen;
    option.subjects = request.subjects;
    // The mark is cleared before the owner is told, so isAnyShowing no longer counts this
    // organizer when the owner reacts.
    option.onClosed = Bind(this, [this, eventId = request.eventId] {
        SetShowing(false);
        m_PlaySinceClosed = 0.0f;
        m_TutorialWork.OnTutorialWindowClosed(eventId);
    });
    m_TutorialWindow->Open(option);
}

}  // namespace App
