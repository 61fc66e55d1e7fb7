#pragma once

#include "app/quest/common/base_quest_sequence.h"
#include "app/quest/common/quest_debug_menu.h"
#include "app/quest/quiz/quiz_work.h"

namespace App::Quest {
class EffectHandle;
}

namespace App::UI::QuestQuiz {
class UIQuestQuizLayoutController;
}

namespace App::Sequence::QuestQuiz {

/// The quiz: questions from the quiz table with a time limit each. Enough right answers win; too many misses, wrong
/// answers or time-outs alike, lose.
class QuizController : public Quest::BaseQuestController<QuizController> {
public:
    enum class State { None, Begining, ShowQuestion, Answer, ShowCorrect, Ending };
    static constexpr int TUTORIAL_EVENT_ID = 10210;
    static constexpr int INITIAL_COUNT_DOWN_SE_INDEX = 3;

    QuizController(Ref<GameObject> root, int level);
    ~QuizController() override;

    bool IsCorrect(const std::optional<ChoiceInfo>& choice) const;
    std::string stateName() const override;
    const QuizWork& work() const { return m_Work; }

    ResultChecker resultChecker;
    std::optional<ChoiceInfo> currentChoice;

private:
    class BaseState;
    class StateBegining;
    class StateShowQuestion;
    class StateAnswer;
    class StateShowCorrect;
    class StateEnding;
    using Layout = UI::QuestQuiz::UIQuestQuizLayoutController;

    void OnLoad(Callback<> onFinish) override;
    void OnInitialize() override;
    void OnRelease() override;
    void OnUpdate() override {}
    void OnFinish(Fwk::SequenceParameters&) override {}
    std::vector<UI::Quest::ResultFigure> resultFigures() const override;
    /// The level data, the effect and the layout together, then the pictures of the questions.
    Task Load(Callback<> onFinish);
    /// The lives left, or "---" for a quiz whose targets leave it endless or its misses free.
    void ShowRemainingLives();

    Ref<GameObject> m_Root;
    QuizWork m_Work;
    Fwk::ResourceHandlePtr m_VariationDataHandle;
    Ref<Quest::EffectHandle> m_CongratulationsEffectHandle;
    Fwk::ResourceHandlePtr m_ViewHandle;
    Ref<Layout> m_View;
};

/// The quiz's screen. A debug boot may hand it the quiz's switches.
class QuestQuiz : public Quest::BaseQuestSequence {
    REFLECT(QuestQuiz, BaseQuestSequence)

private:
    void OnBoostrap(const Fwk::SequenceParameters& parameters, bool forward) override;
    std::unique_ptr<Quest::QuestControllerBase> CreateController() override;
    std::string questSoundSheet() const override { return "se_quest_quiz"; }

    std::optional<Quest::QuestDebugMenu::DebugQuizBootInfo> m_DebugQuizBootInfo;
};

}  // namespace App::Sequence::QuestQuiz
