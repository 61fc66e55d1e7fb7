#pragma once

#include "app/general/message_sender.h"
#include "framework/prelude.h"

namespace App {

namespace UI::Common {
class TutorialWindow;
}

/// What a match or quest tells the tutorial organizer.
class ITutorialWork {
public:
    virtual ~ITutorialWork() = default;

    /// Whether this tutorial applies now.
    virtual bool CheckEventId(int eventId) = 0;
    /// The owner pauses here, and must report `isPaused` until the window has closed.
    virtual void OnTutorialWindowOpen(int eventId) = 0;
    virtual void OnTutorialWindowClosed(int eventId) = 0;
    virtual bool isPaused() const = 0;
    /// Whether the waiting tutorials are to be dropped.
    virtual bool requestsClear() const = 0;
    /// The folder of the pictures, with its closing slash.
    virtual std::string textureDirectory() const = 0;
    virtual Vec3 windowPosition() const = 0;
};

/// A placeholder of a lesson's texts and what it reads in this match or quest, such as `{"<limit>", "40"}`.
struct TutorialTextParameter {
    std::string placeholder;
    std::string value;
};
using TutorialTextParameters = std::vector<TutorialTextParameter>;

/// Shows the explanations of a match or quest one after another, each at most once. One that the play asks for less
/// than `APART_SECONDS` of play after the last one closed waits until they have passed, so that a player who has just
/// gone back to play is not stopped again at once; those asked for together, or while one shows, follow at once.
class TutorialOrganizer : public Trackable {
public:
    static constexpr float APART_SECONDS = 1.0f;

    /// `tutorialWork` must outlive the organizer.
    explicit TutorialOrganizer(ITutorialWork& tutorialWork);
    ~TutorialOrganizer() override;

    void Initialize() { SetShowing(false); }
    /// Offers a row of the tutorial table. `delayToOpen` is the seconds before its window can be closed; `parameters`
    /// fill the placeholders of its title and message; the window stands clear of `subjects`, what the lesson speaks of
    /// on the screen, as far as the screen allows.
    void CheckEvent(int eventId, std::optional<float> delayToOpen = std::nullopt,
                    TutorialTextParameters parameters = {}, LessonSubjects subjects = {});
    /// To be called each frame.
    void Update();
    void Release();

    bool showingTutorialWindow() const { return m_ShowingTutorialWindow; }
    /// Whether any organizer shows a lesson now, from the moment it stops the play for one until that has closed.
    static bool isAnyShowing() { return s_ShowingCount > 0; }
    /// How many windows have opened so far: a control that sees it change while a finger was held knows that the
    /// finger may have lifted to tap a lesson.
    int openedCount() const { return m_OpenedCount; }

private:
    struct Request {
        int eventId = 0;
        std::optional<float> delayToOpen;
        TutorialTextParameters parameters;
        LessonSubjects subjects;
        /// Asked for by the play after a window had closed, with none waiting before it.
        bool afterClose = false;
    };

    void Show(Request request);
    void SetShowing(bool showing);

    /// The organizers that show a lesson now.
    static inline int s_ShowingCount = 0;

    ITutorialWork& m_TutorialWork;
    std::deque<Request> m_Requests;
    std::set<int> m_CheckedIds;
    std::unique_ptr<UI::Common::TutorialWindow> m_TutorialWindow;
    bool m_ShowingTutorialWindow = false;
    int m_OpenedCount = 0;
    /// Unpaused seconds since the last window closed; none has yet.
    float m_PlaySinceClosed = std::numeric_limits<float>::infinity();
};

}  // namespace App
