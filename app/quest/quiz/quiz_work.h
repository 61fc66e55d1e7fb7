#pragma once

#include "app/quest/common/quest_result.h"
#include "app/quest/quiz/quiz_data.h"

namespace masterData {
class quizRecord;
}

namespace App::Sequence::QuestQuiz {

/// One answer as shown: which of the row's four answers it is (0 is the right one), and its text.
struct ChoiceInfo {
    int id = 0;
    std::string name;
};

/// One question of a play, with its answers in the order shown.
struct QuizInfo {
    int id = 0;
    int correctChoiceId = 0;
    QuestionInfo questionInfo;
    std::vector<ChoiceInfo> choiceInfos;
};

struct PlayerWork {
    int currentCorrectCount = 0;
    int currentMissCount = 0;

    void SetResult(bool isCorrect) { ++(isCorrect ? currentCorrectCount : currentMissCount); }
};

/// The questions and the counters of one play.
class QuizWork {
public:
    explicit QuizWork(int level) : level(level) {}

    void Setup(std::shared_ptr<const QuizVariationData> data);
    const QuizInfo& GetCurrentQuiz() const { return m_QuizInfos.at(size_t(currentQuizIndex)); }
    const std::vector<QuizInfo>& quizInfos() const { return m_QuizInfos; }
    /// To the next question; false at the end of a list that does not start over.
    bool ProceedQuiz();
    int remainingCountForCrear() const { return levelSetting->targetCorrectCount() - playerWork.currentCorrectCount; }

    /// The questions of a play: the groups mixed by their weights, shortfalls made up from the whole table, shuffled.
    static void CreateQuizzes(const QuizVariationData::LevelSetting& levelSetting, std::vector<QuizInfo>& quizInfos);
    /// Appends up to `count` random questions of a group; answers how many.
    static int AddQuizInfoByVariation(const QuizVariationData::LevelSetting& levelSetting, int variationId, int count,
                                      std::vector<QuizInfo>& quizInfos);
    /// The row's first `choiceCount` answers, shuffled.
    static QuizInfo CreateQuizInfo(int choiceCount, const masterData::quizRecord& record);

    int currentQuizIndex = 0;
    PlayerWork playerWork;
    std::shared_ptr<const QuizVariationData> variationData;
    const QuizVariationData::LevelSetting* levelSetting = nullptr;
    int level = 0;

private:
    std::vector<QuizInfo> m_QuizInfos;
};

/// The lives that the counter shows: the misses left, and whether they are unlimited, as they are whenever either
/// target is negative.
struct LivesShown {
    int remaining = 0;
    bool isInfinite = false;
};
LivesShown GetLivesShown(const QuizVariationData::LevelSetting& levelSetting, const PlayerWork& playerWork);

/// Decides the quiz: enough right answers win, too many misses lose.
class ResultChecker {
public:
    explicit ResultChecker(const QuizWork& work) : m_QuizWork(work) {}

    void Evaluate() { CheckTargetCount(); }
    void CheckTargetCount();
    bool hasResult() const { return result != nullptr; }

    Quest::ResultPtr result;

private:
    const QuizWork& m_QuizWork;
};

}  // namespace App::Sequence::QuestQuiz
