/*
 * Runs the quiz quest as a chain of states: opening, question, answer, verdict, then the next
 * question or the ending. Load brings in the variation data, the effects and the layout together,
 * and OnInitialize, which relies on all of them, registers the states and enters the first. Most
 * states queue timed events on entry, the last of which changes the state; the answer state
 * instead waits for a choice or for the clock. The states share the controller's m_Work for the
 * counts and currentChoice for the answer, which the answer state writes and the verdict state
 * reads.
 */
#include "app/quest/quiz/quiz_controller.h"

#include "app/data/alias/bgm_alias.h"
#include "app/quest/common/effect_handle.h"
#include "app/quest/common/effect_manager.h"
#include "app/quest/quiz/quiz_debug_menu.h"
#include "app/quest/quiz/ui_quest_quiz_layout.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sound/se.h"
#include "app/ui/quest/ui_quest_windows.h"
#include "engine/core/awaited.h"
#include "framework/core/time_manager.h"
#include "framework/resource/resource_organizer.h"

namespace App::Sequence::QuestQuiz {
namespace {

using EffectID = EffectTable::ID;
using Quest::EffectManager;
namespace Evt = Quest::Evt;

constexpr int LINE_QUESTION = 5180;
constexpr int LINE_RIGHT = 5190;
constexpr int LINE_WRONG = 5200;
constexpr int BANNER_START = 0;

}  // namespace

REGISTER(QuestQuiz);

// The states ----------------------------------------------------------------------------------------------------------

class QuizController::BaseState : public Quest::BaseState<QuizController> {
protected:
    Layout& view() const { return *instance().m_View; }
    QuizWork& work() const { return instance().m_Work; }
    const QuizVariationData::LevelSetting& setting() const { return *work().levelSetting; }
    template <class F>
    auto Owned(F function) const {
        // Callbacks are bound to the controller rather than to the state, since the controller is
        // the object that the binding can follow.
        return Bind(&instance(), std::move(function));
    }
};

class QuizController::StateBegining : public BaseState {
    void Enter() override {
        CRISoundManager::instance().PlayBGM(ToInt(BgmAlias::Id::BGM_QUEST1), true);
        view().SetTargetCorrectCount(setting().targetCorrectCount() - work().playerWork.currentCorrectCount);
        instance().ShowRemainingLives();
        view().SetCharacterLine(LINE_QUESTION);
        instance().AddEvent(Evt::Time(2.0f));
        // The event hands its done callback to the banner, so the change of state queued after it
        // waits until the banner has finished.
        instance().AddEvent(Evt::Wait(Owned([this](Callback<> done) { view().ShowAnnounce(BANNER_START, done); })));
        instance().AddEvent(Evt::Action(Owned([this] { instance().ChangeState(State::ShowQuestion); })));
    }
};

class QuizController::StateShowQuestion : public BaseState {
    void Enter() override {
        // The previous question is cleared before the number of the new one is announced; the new
        // question and its choices appear after that announcement.
        view().CleanUpQuiz();
        view().SetTargetCorrectCount(work().remainingCountForCrear());
        view().SetCharacterLine(LINE_QUESTION);
        PlaySe(SeAlias::Id::SE_QUEST_QUIZ_SET);
        // Copied now, so the announcement shows the index that was current on entry.
        const int index = work().currentQuizIndex;
        instance().AddEvent(
            Evt::Wait(Owned([this, index](Callback<> done) { view().ShowAnnounceQuizIndex(index, done); })));
        instance().AddEvent(Evt::Action(Owned([this] {
            const QuizInfo& quiz = work().GetCurrentQuiz();
            view().SetCurrentQuestionId(quiz.id);
            view().ShowQuestion(quiz.questionInfo);
            view().SetChoices(quiz.choiceInfos);
            instance().ChangeState(State::Answer);
        })));
    }
};

class QuizController::StateAnswer : public BaseState {
    void Enter() override {
        // Choices are accepted in this state alone: Exit removes the handler and switches the UI
        // off again.
        view().onChoice = Owned([this](const ChoiceInfo& choice) { OnChoice(choice); });
        view().SetEnableUI(true);
        // The last question's answer must not survive, because running out of time leaves this
        // empty and the verdict then counts as wrong.
        instance().currentChoice.reset();
        m_ElapsedTime = 0;
        m_CountDownSeIndex = INITIAL_COUNT_DOWN_SE_INDEX;
    }

    void Update() override {
        // Without a limit the clock stands still, so the state ends by a choice and no countdown
        // sounds.
        if (setting().noLimitTime() || QuizDebugMenu::enableNoLimitTime()) return;
        const float limit = float(setting().limitTimeSec());
        m_ElapsedTime += Fwk::TimeManager::delta();
        view().SetTime(m_ElapsedTime, limit);
        // One sound for each whole second near the end. With a limit of 10 and the index at 3, it
        // plays once the time left drops below about 3.5 seconds, then 2.5, then 1.5; at index 0
        // it stays silent.
        if (m_CountDownSeIndex > 0 && m_CountDownSeIndex >= int(std::round(limit - m_ElapsedTime))) {
            PlaySe(Se::QUEST_CMN_COUNTDOWN);
            --m_CountDownSeIndex;
        }
        if (m_ElapsedTime >= limit) instance().ChangeState(State::ShowCorrect);
    }

    void Exit() override {
        view().SetEnableUI(false);
        view().onChoice = {};
    }

    void OnChoice(const ChoiceInfo& choice) {
        instance().currentChoice = choice;
        instance().ChangeState(State::ShowCorrect);
    }

    float m_ElapsedTime = 0;
    int m_CountDownSeIndex = INITIAL_COUNT_DOWN_SE_INDEX;
};

class QuizController::StateShowCorrect : public BaseState {
    void Enter() override {
        QuizController& quiz = instance();
        const bool right = quiz.IsCorrect(quiz.currentChoice);
        // The result is recorded at once, while its display is queued. The test for remaining
        // answers further down therefore already counts this one, although the player sees the
        // change later.
        work().playerWork.SetResult(right);
        const QuizInfo& question = work().GetCurrentQuiz();
        view().ShowCorrectImage(question.questionInfo);
        // A question with a picture for its answer holds the verdict back by 0.3 + 1.0 = 1.3
        // seconds; others go on without a pause.
        if (Layout::HasCorrectImage(question.questionInfo)) {
            quiz.AddEvent(Evt::Time(0.3f));
            quiz.AddEvent(Evt::Time(1.0f));
        }
        quiz.AddEvent(Evt::Action(Owned([this, right] {
            instance().ShowRemainingLives();
            if (!right) view().PlayMissAnimation();
        })));
        if (work().remainingCountForCrear() == 0) {
            quiz.AddEvent(Evt::Action(Owned([this] { view().SetTargetCorrectCount(0); })));
        }
        // Taken by value, as the action that uses it runs later from the queue.
        const int correctId = question.correctChoiceId;
        quiz.AddEvent(Evt::Action(Owned([this, right, correctId] {
            view().SetCorrectChoice(correctId);
            view().SetCharacterLine(right ? LINE_RIGHT : LINE_WRONG);
            PlaySe(right ? SeAlias::Id::SE_QUEST_QUIZ_RIGHT : SeAlias::Id::SE_QUEST_QUIZ_WRONG);
            view().ShowQuizResult(right);
        })));
        quiz.AddEvent(Evt::Time(2.0f));
        quiz.AddEvent(Evt::Action(Owned([this] {
            // The work moves on before the target is checked, and the value returned tells whether
            // a question is left. The quest ends when none is left or when the checker has a
            // result, whichever comes first.
            const bool more = work().ProceedQuiz();
            instance().resultChecker.CheckTargetCount();
            view().HideQuizResult();
            const bool end = !more || instance().resultChecker.hasResult();
            instance().ChangeState(end ? State::Ending : State::ShowQuestion);
        })));
    }
};

class QuizController::StateEnding : public BaseState {
    void Enter() override {
        // The debug switch goes back to asking before any result is reported.
        if (QuizDebugMenu::enableNeverEnding()) return instance().ChangeState(State::ShowQuestion);
        const bool success = Quest::IsSuccess(instance().resultChecker.result);
        instance().GoToResult(success);
        if (success) {
            if (instance().m_CongratulationsEffectHandle) instance().m_CongratulationsEffectHandle->Play();
            PlaySe(Se::QUEST_CMN_CLEAR);
        } else {
            PlaySe(Se::QUEST_CMN_FAILED);
        }
    }
};

// The controller ------------------------------------------------------------------------------------------------------

QuizController::QuizController(Ref<GameObject> root, int level) : resultChecker(m_Work), m_Root(root), m_Work(level) {}
QuizController::~QuizController() = default;

std::string QuizController::stateName() const {
    return currentStateName<State>();
}

bool QuizController::IsCorrect(const std::optional<ChoiceInfo>& choice) const {
    // No choice, as after a timeout, is never correct.
    return choice && choice->id == m_Work.GetCurrentQuiz().correctChoiceId;
}

void QuizController::ShowRemainingLives() {
    const LivesShown lives = GetLivesShown(*m_Work.levelSetting, m_Work.playerWork);
    m_View->SetRemainingLives(lives.remaining, lives.isInfinite);
}

void QuizController::OnLoad(Callback<> onFinish) {
    StartTask(Load(std::move(onFinish)));
}

Task QuizController::Load(Callback<> onFinish) {
    int number = variation();
    Quest::QuestDebugMenu::SetVariation(number, questId());
    const std::string path = fmt::format(QuizVariationData::PATH_FORMAT, number);
    m_VariationDataHandle = Fwk::ResourceOrganizer::Load<QuizVariationData>(
        path, Bind(this, [this, path](std::shared_ptr<QuizVariationData> data) {
            // The load has told why; the quest cannot start without its variation, and leaves.
            if (!data) return Fwk::ResourceOrganizer::onEssentialLoadFailed()(path);
            m_Work.Setup(data);
        }));
    EffectManager::Create(m_Root->transform());
    const EffectManager::Parameter effects[] = {{EffectID::QUEST_CONGRATULATIONS, 1}};
    EffectManager::instance().Initialize(effects);
    m_ViewHandle = Layout::Create(Bind(this, [this](Ref<Layout> view) { m_View = view; }));
    // The three loads run side by side, and the lines below need them all: the effect is attached
    // to the view, and the preload reads the questions from the work.
    co_await Until([this] { return m_Work.levelSetting && m_View && EffectManager::instance().isLoadCompleted(); });
    m_CongratulationsEffectHandle = EffectManager::instance().GetEffect(EffectID::QUEST_CONGRATULATIONS);
    // The effect is hung on the view and stopped now, so that the ending can play it at once on
    // success.
    m_CongratulationsEffectHandle->SetParent(m_View->transform());
    m_CongratulationsEffectHandle->ResetPositionAndRotation();
    m_CongratulationsEffectHandle->StopImmediate();
    std::vector<QuestionInfo> questions;
    for (const QuizInfo& quiz : m_Work.quizInfos()) questions.push_back(quiz.questionInfo);
    Awaited<> preloaded;
    m_View->Preload(&m_Work.variationData->stageData(), questions, preloaded.callback());
    co_await preloaded;
    onFinish();
}

// Must run after Load has finished, because the view and the level setting are used here without a
// test.
void QuizController::OnInitialize() {
    CheckTutorialEvent(TUTORIAL_EVENT_ID, std::nullopt, {}, m_View->view().counters());
    m_View->Setup();
    // Input stays off through the opening and the question, until the answer state switches it on.
    m_View->SetEnableUI(false);
    // A negative limit hides the timer; a limit of zero still shows it.
    m_View->SetActiveTimer(m_Work.levelSetting->limitTimeSec() >= 0);
    // This state has no class of its own; the machine leaves it for the opening at the end of this
    // method.
    AddState(State::None);
    AddState<StateBegining>(State::Begining);
    AddState<StateShowQuestion>(State::ShowQuestion);
    AddState<StateAnswer>(State::Answer);
    AddState<StateShowCorrect>(State::ShowCorrect);
    AddState<StateEnding>(State::Ending);
    ChangeState(State::Begining);
}

void QuizController::OnRelease() {
    Layout::Destory(m_View, m_ViewHandle);
    // The quest can be released before Load has created the manager, hence the test.
    if (EffectManager::isExistInstance()) EffectManager::Destroy();
    Fwk::ResourceOrganizer::Unload(m_VariationDataHandle);
}

void QuestQuiz::OnBoostrap(const Fwk::SequenceParameters& parameters, bool) {
    using Quest::QuestDebugMenu::DebugQuizBootInfo;
    // Present when the quest was started from the debug menu; the values are copied, so the
    // parameters need not outlive this call.
    if (const auto* info = parameters.Find<DebugQuizBootInfo>(Quest::QuestDebugMenu::QUEST_DEBUG_BOOTSTRAP_NAME)) {
        m_DebugQuizBootInfo = *info;
    }
}

std::unique_ptr<Quest::QuestControllerBase> QuestQuiz::CreateController() {
    return std::make_unique<QuizController>(gameObject(), clampedLevel());
}

std::vector<UI::Quest::ResultFigure> QuizController::resultFigures() const {
    using namespace UI::Quest;
    const PlayerWork& player = m_Work.playerWork;
    // Before the level is set up there is no target or limit to show, and -1 stands in for both.
    const int target = m_Work.levelSetting ? m_Work.levelSetting->targetCorrectCount() : -1;
    const int limit = m_Work.levelSetting ? m_Work.levelSetting->targetIncorrectCount() : -1;
    return {CountFigure(ResultText::RIGHT_ANSWERS, player.currentCorrectCount, target),
            CountFigure(ResultText::MISSES, player.currentMissCount, limit)};
}

}  // namespace App::Sequence::QuestQuiz
