#pragma once

#include "app/general/message_sender.h"
#include "app/ui/common/ui_element.h"
#include "app/ui/common/window_size_fitter.h"
#include "framework/input/input_organizer.h"

namespace App::UI::Common {

UI_PLAIN_PARTS(UIWindowTutorial);

/// A lesson that a tap anywhere dismisses. No UI takes input while it opens or closes, but a tap that comes while it
/// opens, or before it may close, is kept and closes it as soon as it may: never within its first second, which a
/// reopened window waits out only for a kept tap. A finger put down while it opens is a tap once it lifts, and none
/// if it strokes as far as a swipe first: that finger was walking or flicking in the play as the lesson came up. No
/// finger is heeded before the lesson has shown for a moment, nor while a run of quick taps from the play goes on.
class UIWindowTutorialController : public UIController<UIWindowTutorialModel, UIWindowTutorialView> {
    REFLECT(UIWindowTutorialController, UIBase,
            FIELDS(m_WaitTimeForClick, m_TextTitle, m_WaitingCloseTween, m_RectTransformWindow, m_LayoutTextOnly,
                   m_LayoutTextWithImage, m_PictureWords, m_OpenAddtionalTweens, m_CloseAddtionalTweens),
            METHODS(OnClickClose))

public:
    struct ContentTextOnly {
        std::string message;
    };
    struct ContentTextWithImage {
        std::string message;
        std::shared_ptr<Texture> texture;
        /// The address that the picture was loaded from, by which its words are found.
        std::string picture;
    };
    using IContent = std::variant<std::monostate, ContentTextOnly, ContentTextWithImage>;

    /// The caller closes the window.
    Callback<> onClickClose;

    /// `delayToClsoe` holds the prompt back, and with it the end of the opening. The window stands at
    /// `windowPosition`, or as near it as it can while it leaves `subjects` in view.
    void Setup(const std::string& title, const IContent& content, Vec3 windowPosition,
               std::optional<float> delayToClsoe = {}, const LessonSubjects& subjects = {});
    void Open(Callback<> opened = {}) override;
    void Close(Callback<> closed = {}) override;
    Fwk::TweenGroup::CustomTweenProperties GetOpenCustomTweenProperties() override { return m_OpenAddtionalTweens; }
    Fwk::TweenGroup::CustomTweenProperties GetCloseCustomTweenProperties() override { return m_CloseAddtionalTweens; }

private:
    struct LessonLayout {
        REFLECT_RECORD(FIELDS(m_NodeRoot, m_TextMessage, m_ImageTutorial, m_WindowSizeFitter))
        Ref<GameObject> m_NodeRoot;
        Ref<Label> m_TextMessage;
        Ref<RawImage> m_ImageTutorial;
        Ref<WindowSizeFitter> m_WindowSizeFitter;
    };

    /// Words that a picture shows, such as the word of a start banner that it draws, lettered over it in the
    /// player's language as the play letters its own, where a picture would speak one language only.
    struct PictureWords {
        REFLECT_RECORD(FIELDS(m_Picture, m_NodeWords))
        /// The address of the picture.
        std::string m_Picture;
        Ref<GameObject> m_NodeWords;
    };

    void OnDestroy() override;

    /// Returns the layout shown, or null for none.
    LessonLayout* SetupLayout(const IContent& content);
    void PlaceClearOf(LessonLayout& layout, const LessonSubjects& subjects);
    void Fill(LessonLayout& layout, bool shown, const std::string& message = {}, std::shared_ptr<Texture> texture = {});
    /// Shows the words of the picture from `picture`, and hides those of every other; none for no picture.
    void ShowPictureWords(const std::string& picture);
    Task EnableClickLater();
    /// Follows the fingers put down while the touch area cannot take them, each until it lifts, and keeps a tap.
    Task KeepTapWhileOpening();
    /// How long the window takes to pop into view as it opens, the prompt's delay aside.
    float popSeconds() const;
    /// Takes fingers for the lesson once it has shown long enough to be seen.
    Task HeedFingersLater();
    bool isFollowingFingers() const;
    void OnClickClose();
    void Decide();

    bool m_Decided = false;
    bool m_EnableClick = false;
    bool m_Opening = false;
    bool m_TapKept = false;
    /// A finger put down now is taken for the lesson: it has shown long enough to be seen, and no finger has gone
    /// down for a moment, or it is not showing. Until then the UI takes no input.
    bool m_Heeding = true;
    /// The second before a kept tap may close the window is running.
    bool m_WaitingForClick = false;
    /// By slot, where each finger that went down while the window opened went down; none once it has lifted or
    /// stroked away.
    std::array<std::optional<Vec2>, Fwk::InputOrganizer::fingerMax()> m_FingersDownWhileOpening;
    TaskHandle m_Keeping, m_Unheeding;
    float m_WaitTimeForClick = 1;
    Ref<Label> m_TextTitle;
    Ref<Fwk::TweenAnimation> m_WaitingCloseTween;
    Ref<RectTransform> m_RectTransformWindow;
    LessonLayout m_LayoutTextOnly, m_LayoutTextWithImage;
    std::vector<PictureWords> m_PictureWords;
    Fwk::TweenGroup::CustomTweenProperties m_OpenAddtionalTweens, m_CloseAddtionalTweens;
};

/// Loads the tutorial window and a picture for it, and shows one lesson at a time.
class TutorialWindow : public Trackable {
public:
    struct Option {
        Option(int titleId, int messageId, std::string imageFileName, Vec3 windowPosition,
               std::optional<float> delayToClose = {});

        Callback<> onOpened, onClosed;
        std::string title, message;
        /// Empty for none.
        std::string imageFileName;
        Vec3 windowPosition{0};
        std::optional<float> delayToClose;
        /// What the lesson speaks of on the screen, which the window leaves in view.
        LessonSubjects subjects;
    };

    ~TutorialWindow() override { Release(); }

    /// Does nothing while a lesson is showing.
    void Open(Option option);
    void Release();
    bool isShowing() const { return m_IsShowing; }

private:
    Task LoadAndOpen(Option option);
    /// Holds the closed step back until every finger that is down on the lesson as it closes has lifted, so that no
    /// part of a tap on it reaches the play when it resumes. A finger already held when the lesson came up keeps its
    /// own course, as it does behind the pause window.
    Task FinishClosing(Callback<> closed);
    Task FollowHeldFingers();
    /// Drops from `m_HeldBefore` the fingers that have lifted.
    void ForgetLifted();

    /// The fingers that were down when the lesson began to load.
    std::array<int, Fwk::InputOrganizer::fingerMax()> m_HeldBefore{};
    bool m_IsShowing = false;
    TaskHandle m_Loading, m_Following;
    Ref<UIWindowTutorialController> m_Window;
    Fwk::ResourceHandlePtr m_ResourceHandle, m_ImageResourceHandle;
};

}  // namespace App::UI::Common
