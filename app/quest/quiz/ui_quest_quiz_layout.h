/*
 * Shows a quiz on screen, with its question, answer buttons, counters, timer and result mark, and
 * reports the answer that the player picks. The quiz talks to UIQuestQuizLayoutController, which
 * passes most calls straight on to its view or to the question window, and the choice comes back
 * through onChoice. Pictures take a path of their own: Preload has the model load them ahead of
 * time, and GetTextureData later hands them out by name. The screen objects are mostly reflected
 * references, so the methods work on objects that come with the layout.
 */
#pragma once

#include "app/general/message_sender.h"
#include "app/quest/quiz/quiz_work.h"
#include "app/ui/quest/ui_quest_background.h"
#include "app/ui/quest/ui_quest_widgets.h"

namespace Engine {
class Slider;
}

namespace Fwk {
class TweenAnimation;
}

namespace Fwk::Graphics::UI {
class GraphicsGroup;
}

namespace App::UI::Settings {
class NationalFlagsSetting;
}

namespace App::UI::QuestQuiz {

using Sequence::QuestQuiz::ChoiceInfo;
using Sequence::QuestQuiz::ImageType;
using Sequence::QuestQuiz::QuestionInfo;
using Sequence::QuestQuiz::QuizStageData;

UI_PLAIN_PARTS(UIQuestQuizChoice);

/// What an answer button holds: which of the row's answers it is, and its text.
struct UIQuestQuizChoiceData {
    REFLECT_RECORD(FIELDS(id, name))
    int id = 0;
    std::string name;
};

/// One answer button: it shows an answer, marks the chosen one and, when the answer is revealed, dims the wrong ones.
class UIQuestQuizChoiceController : public UIController<UIQuestQuizChoiceModel, UIQuestQuizChoiceView> {
    REFLECT(UIQuestQuizChoiceController, UIBase,
            FIELDS(m_Data, m_TextSelect, m_GraphicsGroup, m_IncorrectColor, m_NodeSelect, m_CorrectAnimation),
            METHODS(OnTap))

public:
    using Data = UIQuestQuizChoiceData;

    // It carries no argument, so a listener must already know its button or read the answer from
    // data().
    Callback<> onTap;

    void Setup(Data value);
    void Clear();
    void OnTap();
    void SetCorrect(bool isCorrect);
    void Select();
    void ResetSelect();
    void ResetCorrectColor();
    void SetActiveText(bool active);
    // Empty while the button holds no answer, so test it before reading. The reference is to the
    // member itself: copy the value if it must outlast a change of the button's answer.
    const std::optional<Data>& data() const { return m_Data; }

private:
    std::optional<Data> m_Data;
    Ref<Label> m_TextSelect;
    Ref<Fwk::Graphics::UI::GraphicsGroup> m_GraphicsGroup;
    Color m_IncorrectColor{1, 1, 1, 1};
    Ref<GameObject> m_NodeSelect;
    Ref<Fwk::TweenAnimation> m_CorrectAnimation;
};

UI_PLAIN_MODEL(UIQuestionWindow);

/// The question: its text alone, with a flag, or with a character's picture that is shown as a silhouette first.
class UIQuestionWindowView : public UIView<UIQuestionWindowModel> {
    REFLECT(UIQuestionWindowView, Component, FIELDS(m_LayoutTextOnly, m_LayoutFlag, m_LayoutCharacter))

public:
    // The texture arrives as a shared owner, so it stays alive for the whole call even if the
    // model drops its own entry meanwhile.
    void SetQuestion(const QuestionInfo& questionInfo, std::shared_ptr<Texture> texture);
    void ShowCorrectImage();
    // Clearing means hiding: it goes through the same switch that turns all three layouts on or
    // off together.
    void ClearQuestion() { SetActiveAllLayout(false); }
    void SetActiveAllLayout(bool active);

private:
    // Each of the three layouts has its own node and its own question label, so one can be shown
    // while the others are off. Their methods can be const because they act on the referenced
    // objects and leave the references as they are.
    struct LayoutTextOnly {
        REFLECT_RECORD(FIELDS(m_Node, m_TextQuestion))
        void Setup(const std::string& question) const;
        void SetActive(bool active) const;
        Ref<GameObject> m_Node;
        Ref<Label> m_TextQuestion;
    };

    struct LayoutFlag {
        REFLECT_RECORD(FIELDS(m_Node, m_Image, m_TextQuestion, m_NationalFlagsSetting))
        void Setup(const std::string& question, const std::string& code) const;
        void SetActive(bool active) const;
        Ref<GameObject> m_Node;
        Ref<Image> m_Image;
        Ref<Label> m_TextQuestion;
        // A forward declaration of the type is enough here, since a shared_ptr takes its deleter
        // when it is created. A unique_ptr would need the full type wherever the view is
        // destroyed.
        std::shared_ptr<Settings::NationalFlagsSetting> m_NationalFlagsSetting;
    };

    struct LayoutCharacter {
        REFLECT_RECORD(FIELDS(m_Node, m_RawImage, m_TextQuestion, m_TweenShow, m_TimeToShow))
        void Setup(const std::string& question, std::shared_ptr<Texture> texture) const;
        void SetActive(bool active) const;
        Ref<GameObject> m_Node;
        Ref<RawImage> m_RawImage;
        Ref<Label> m_TextQuestion;
        Ref<Fwk::TweenAnimation> m_TweenShow;
        float m_TimeToShow = 0.3f;
    };

    // The delay is in seconds. Being a Task, it can go on after the call that started it has
    // returned, so another question may arrive while it waits.
    Task RevealAfter(float seconds);

    LayoutTextOnly m_LayoutTextOnly;
    LayoutFlag m_LayoutFlag;
    LayoutCharacter m_LayoutCharacter;
    TaskHandle m_Reveal;
};

// Adds no state of its own to the view and calls m_View directly, so the view must be in place
// before the first call.
class UIQuestionWindowController : public UIController<UIQuestionWindowModel, UIQuestionWindowView> {
    REFLECT(UIQuestionWindowController, UIBase)

public:
    void SetQuestion(const QuestionInfo& questionInfo, std::shared_ptr<Texture> texture) {
        m_View->SetQuestion(questionInfo, std::move(texture));
    }
    void ShowCorrectImage() { m_View->ShowCorrectImage(); }
    void Clear() { m_View->ClearQuestion(); }
};

/// The quiz layout's model: the background and the character pictures that its questions use.
class UIQuestQuizLayoutModel : public Quest::UIQuestBackgroundModel {
    REFLECT(UIQuestQuizLayoutModel, UIQuestBackgroundModel)

public:
    // The end of the loading is told through onFinish, not by the return of the call. Wait for it
    // before showing a question that needs a picture.
    void PreloadTextures(const QuizStageData* stageData, const std::vector<QuestionInfo>& questionInfos,
                         Callback<> onFinish);
    // A const lookup that cannot add to m_Pictures: a picture has to be there already from the
    // preload.
    std::shared_ptr<Texture> GetTextureData(const std::string& textureName) const;

protected:
    void OnDestroy() override;

private:
    // The loaded resource and the texture belonging to it share one entry, so erasing the entry
    // lets go of both at once.
    struct TextureData {
        Fwk::ResourceHandlePtr handle;
        std::shared_ptr<Texture> texture;
    };

    // Keyed by texture name, so two questions that use the same picture share one entry.
    std::map<std::string, TextureData> m_Pictures;
};

/// Draws the counters, the timer, the line, the answers and the result mark.
class UIQuestQuizLayoutView : public UIView<UIQuestQuizLayoutModel> {
    REFLECT(UIQuestQuizLayoutView, Component,
            FIELDS(m_ImageBg, m_NodeBg, m_TextRemainingLives, m_TextTargetCorrectCount, m_TextCharacterLine, m_TextTime,
                   m_SliderTime, m_CanvasGroup, m_NodeTimer, m_HeartIcon, m_QuizResultSetting, m_Choices,
                   m_NodeAnnounces, m_Announces, m_HostSetting))

public:
    // The answer is passed by reference. Copy it if it is needed after the callback returns.
    Callback<const ChoiceInfo&> onChoice;

    // The view lends its image and node to the model, which holds the background and applies it to
    // them.
    void SetBg() const { m_Model->ApplyBg(m_ImageBg, m_NodeBg); }
    void SetChoices(const std::vector<ChoiceInfo>& choices);
    void ClearChoices();
    void SetCorrectChoice(int correctId);
    void ShowAnnounce(int type, Callback<> onFinish);
    void ShowAnnounceQuizIndex(int questionIndex, Callback<> onFinish);
    void HideAnnounce();
    void ShowQuizResult(bool isCorrect) const;
    void HideQuizResult() const;
    void SetTime(float elapsedTime, float maxTime);
    void ResetTime();
    void SetActiveTimer(bool active);
    /// The timer, the right answers to reach and the lives left: what the quiz's lesson speaks of.
    LessonSubjects counters() const;
    void SetCharacterLine(int textId);
    // The controller passes its count of lives as remainingQuestion.
    void SetRemainingLives(int remainingQuestion, bool isInfinite);
    void PlayMissAnimation();
    void SetTargetCorrectCount(int targetCorrectCount);
    void EnableRaycastsUI(bool value);

    // These four return copies, so a value read earlier does not follow later changes of the
    // screen.
    std::string remainingLivesText() const;
    std::string targetCorrectText() const;
    std::string timeText() const;
    float timeBar() const;

private:
    struct QuizResultSetting {
        REFLECT_RECORD(FIELDS(m_Node, m_Correct, m_Incorrect))
        Ref<GameObject> m_Node;
        Ref<UIBase> m_Correct, m_Incorrect;
    };

    // The mark starts hidden whatever state the layout was saved in, so none shows before the
    // first answer.
    void OnSetup() override { HideQuizResult(); }

    Ref<RawImage> m_ImageBg;
    Ref<RectTransform> m_NodeBg;
    Ref<Label> m_TextRemainingLives, m_TextTargetCorrectCount, m_TextCharacterLine, m_TextTime;
    Ref<Slider> m_SliderTime;
    Ref<CanvasGroup> m_CanvasGroup;
    Ref<GameObject> m_NodeTimer;
    Ref<Quest::UIQuestHeartIcon> m_HeartIcon;
    QuizResultSetting m_QuizResultSetting;
    // The buttons are a reflected list, while SetChoices receives the answers as a separate one.
    // Nothing in these types ties the two lengths together.
    std::vector<Ref<UIQuestQuizChoiceController>> m_Choices;
    Ref<GameObject> m_NodeAnnounces;
    std::vector<Ref<Quest::UIQuestAnnounceController>> m_Announces;
    /// The quizmaster: at ease while a question stands, and her reaction to the answer while its mark shows.
    Quest::UIQuestHostPoses m_HostSetting;
};

/// The quiz's whole screen. It decides nothing; the quiz drives it and hears of the chosen answer.
class UIQuestQuizLayoutController : public UIController<UIQuestQuizLayoutModel, UIQuestQuizLayoutView> {
    REFLECT(UIQuestQuizLayoutController, UIBase, FIELDS(m_QuestionWindow))

public:
    static constexpr const char* PATH = "Prefabs/UI/QuestQuiz/UIQuestQuizLayout";
    // ShowAnnounce takes a plain int, so a value needs a cast: Start becomes 0 and QuestionIndex
    // 1. Add new values at the end to keep these numbers.
    enum class AnnounceIndex { Start, QuestionIndex };

    // OnChoice calls this without a test, so set it before a choice can arrive.
    Callback<const ChoiceInfo&> onChoice;

    // The controller arrives through onFinish and the handle as the return value. Keep both, since
    // Destory asks for the two together.
    static Fwk::ResourceHandlePtr Create(Callback<Ref<UIQuestQuizLayoutController>> onFinish);
    static void Destory(Ref<UIQuestQuizLayoutController>& controller, Fwk::ResourceHandlePtr& handle);

    void Setup();
    void Preload(const QuizStageData* stageData, const std::vector<QuestionInfo>& questionInfos, Callback<> onFinish) {
        m_Model->PreloadTextures(stageData, questionInfos, std::move(onFinish));
    }
    void CleanUpQuiz();
    // Touches the question window alone; the answers, the timer and the result mark stay as they
    // are.
    void HideQuestion() { m_QuestionWindow->Clear(); }
    void ShowQuestion(const QuestionInfo& questionInfo);
    // Tells whether a reveal has anything to show. That is so for a Character question, whose
    // picture starts as a silhouette; for every other image type it is false.
    static bool HasCorrectImage(const QuestionInfo& questionInfo) {
        return questionInfo.imageType == ImageType::Character;
    }
    void ShowCorrectImage(const QuestionInfo& questionInfo);
    void SetChoices(const std::vector<ChoiceInfo>& choices) { m_View->SetChoices(choices); }
    void SetCorrectChoice(int correctId) { m_View->SetCorrectChoice(correctId); }
    void ShowQuizResult(bool isCorrect) { m_View->ShowQuizResult(isCorrect); }
    void HideQuizResult() { m_View->HideQuizResult(); }
    void ShowAnnounce(int type, Callback<> onFinish) { m_View->ShowAnnounce(type, std::move(onFinish)); }
    void ShowAnnounceQuizIndex(int questionIndex, Callback<> onFinish) {
        m_View->ShowAnnounceQuizIndex(questionIndex, std::move(onFinish));
    }
    void SetTime(float elapsedTime, float maxTime) { m_View->SetTime(elapsedTime, maxTime); }
    void SetActiveTimer(bool active) { m_View->SetActiveTimer(active); }
    void SetCharacterLine(int textId) { m_View->SetCharacterLine(textId); }
    void SetRemainingLives(int count, bool isInfinite) { m_View->SetRemainingLives(count, isInfinite); }
    void PlayMissAnimation() { m_View->PlayMissAnimation(); }
    void SetTargetCorrectCount(int count) { m_View->SetTargetCorrectCount(count); }
    void SetEnableUI(bool value) { m_View->EnableRaycastsUI(value); }
    void SetCurrentQuestionId(int id) { m_CurrentQuestionId = id; }
    int currentQuestionId() const { return m_CurrentQuestionId; }
    UIQuestQuizLayoutView& view() const { return *m_View; }

private:
    void OnCreate() override;
    void OnChoice(const ChoiceInfo& choiceInfo) { onChoice(choiceInfo); }

    // 0 until the quiz sets it. The setter stores whatever id it gets, without checking it against
    // the question on screen.
    int m_CurrentQuestionId = 0;
    Ref<UIQuestionWindowController> m_QuestionWindow;
};

}  // namespace App::UI::QuestQuiz
