/*
 * Builds the list of questions for one play, steps through it and decides when the play is won or
 * lost. Setup picks the level's settings and has CreateQuizzes draw records from the master data;
 * ProceedQuiz then moves the index that GetCurrentQuiz reads. ResultChecker compares the counters
 * in PlayerWork with the same settings, so Setup must run before either of them is used.
 */
#include "app/quest/quiz/quiz_work.h"

#include "app/data/master_data_manager.h"
#include "app/data/text.h"
#include "app/quest/quiz/quiz_debug_menu.h"
#include "engine/core/random.h"
#include "schema/master_data/quest.pb.h"

namespace App::Sequence::QuestQuiz {
namespace {

/// Each element gets a random key from 0 to 1, and they are put in order of their keys; equal keys keep their order.
template <class T>
void Shuffle(std::vector<T>& items) {
    // The pairs sort by key first and by original index second, which is what keeps equal keys in
    // order. Elements are moved out once, as each index occurs in one pair.
    std::vector<std::pair<float, size_t>> keys;
    keys.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) keys.emplace_back(Random::logic().Range(0.0f, 1.0f), i);
    std::ranges::sort(keys);
    std::vector<T> shuffled;
    shuffled.reserve(items.size());
    for (const auto& [key, index] : keys) shuffled.push_back(std::move(items.at(index)));
    items = std::move(shuffled);
}

// The pointers refer to records inside the master data, so they are for use at once and not for
// keeping.
std::vector<const masterData::quizRecord*> Records(int variationId) {
    std::vector<const masterData::quizRecord*> pool;
    for (const auto& record : MasterDataManager::instance().quiz().records()) {
        if (variationId == 0 || record.variation() == variationId) pool.push_back(&record);
    }
    return pool;
}

}  // namespace

void QuizWork::Setup(std::shared_ptr<const QuizVariationData> data) {
    variationData = std::move(data);
    // Points into variationData, which is kept as a shared pointer so that the setting stays alive
    // with it.
    levelSetting = &variationData->GetLevelSetting(level);
    m_QuizInfos.clear();
    CreateQuizzes(*levelSetting, m_QuizInfos);
}

bool QuizWork::ProceedQuiz() {
    ++currentQuizIndex;
    if (currentQuizIndex < int(m_QuizInfos.size())) return true;
    if (levelSetting->infiniteQuiz() || QuizDebugMenu::enableNeverEnding()) {
        // Starting over repeats the list in the same order; it is not shuffled again.
        currentQuizIndex = 0;
        return true;
    }
    // Steps back onto the last question, so GetCurrentQuiz still finds an entry after the end of a
    // list that is not empty.
    currentQuizIndex = std::max(0, int(m_QuizInfos.size()) - 1);
    return false;
}

QuizInfo QuizWork::CreateQuizInfo(int choiceCount, const masterData::quizRecord& record) {
    std::vector<ChoiceInfo> choices{{0, GetText(record.answertextid1())},
                                    {1, GetText(record.answertextid2())},
                                    {2, GetText(record.answertextid3())},
                                    {3, GetText(record.answertextid4())}};
    // Cut before shuffling: the right answer is in front with id 0, so any count from 1 up keeps
    // it. A count of 2 leaves ids 0 and 1.
    choices.resize(size_t(std::clamp(choiceCount, 0, 4)));
    Shuffle(choices);
    return QuizInfo{.id = record.id(),
                    .correctChoiceId = 0,
                    .questionInfo = QuestionInfo(GetText(record.questiontextid()), record.imagefile()),
                    .choiceInfos = std::move(choices)};
}

int QuizWork::AddQuizInfoByVariation(const QuizVariationData::LevelSetting& levelSetting, int variationId, int count,
                                     std::vector<QuizInfo>& quizInfos) {
    if (count == 0) return 0;
    std::vector<const masterData::quizRecord*> pool = Records(variationId);
    // Shuffling the whole pool and taking its front draws at random without repeating a record
    // within this call.
    Shuffle(pool);
    if (pool.empty()) return 0;
    const int taken = std::min(count, int(pool.size()));
    for (int i = 0; i < taken; ++i)
        quizInfos.push_back(CreateQuizInfo(levelSetting.choiceCount(), *pool.at(size_t(i))));
    // A negative count takes nothing and answers 0.
    return std::max(taken, 0);
}

void QuizWork::CreateQuizzes(const QuizVariationData::LevelSetting& levelSetting, std::vector<QuizInfo>& quizInfos) {
    // Takes the whole table in its own order, past the weights and the final shuffle.
    if (QuizDebugMenu::enableAllQuestions()) {
        for (const auto* record : Records(0)) quizInfos.push_back(CreateQuizInfo(levelSetting.choiceCount(), *record));
        return;
    }
    // Targets of 3 and 3 give 6 questions, enough to reach one of them. An endless quiz has no
    // such sum and uses the size of the table.
    const int count = levelSetting.infiniteQuiz() ? int(Records(0).size()) : levelSetting.quizCount();
    std::vector<QuizVariationData::QuizVariation> variations;
    for (const auto& entry : levelSetting.quizVariations()) {
        // When a group is listed twice, its first entry counts and the later weight is dropped.
        if (std::ranges::none_of(variations, [&](const auto& kept) { return kept.variation() == entry.variation(); })) {
            variations.push_back(entry);
        }
    }
    int ratioSum = 0;
    for (const auto& entry : variations) ratioSum += entry.ratio();
    if (variations.empty() || ratioSum == 0) {
        AddQuizInfoByVariation(levelSetting, 0, count, quizInfos);
    } else {
        int open = count;
        // For 6 questions and weights 1 and 3, the first share is 1.5, rounded to 2, and the last
        // group takes the 4 left. If the first group has just 1 question, its shortfall is carried
        // on and the last group is asked for 5.
        for (size_t i = 0; i < variations.size(); ++i) {
            const bool last = i + 1 == variations.size();
            const int share =
                last ? open : int(std::round(float(variations[i].ratio()) / float(ratioSum) * float(count)));
            const int carry = last ? 0 : open - share;
            const int added = AddQuizInfoByVariation(levelSetting, variations[i].variation(), share, quizInfos);
            open = carry + (share - added);
        }
        if (open > 0) AddQuizInfoByVariation(levelSetting, 0, open, quizInfos);
    }
    // Without this the questions would come group by group.
    Shuffle(quizInfos);
}

LivesShown GetLivesShown(const QuizVariationData::LevelSetting& levelSetting, const PlayerWork& playerWork) {
    return {levelSetting.targetIncorrectCount() - playerWork.currentMissCount, levelSetting.infiniteQuiz()};
}

void ResultChecker::CheckTargetCount() {
    const auto& setting = *m_QuizWork.levelSetting;
    // A result once set stays. A negative target of right answers leaves the quiz without a result
    // here, however many misses there are.
    if (hasResult() || setting.targetCorrectCount() < 0) return;
    const PlayerWork& player = m_QuizWork.playerWork;
    if (player.currentCorrectCount >= setting.targetCorrectCount()) {
        result = Quest::MakeSuccess();
    } else if (setting.targetIncorrectCount() >= 0 && player.currentMissCount >= setting.targetIncorrectCount()) {
        result = Quest::MakeFailure();
    }
}

}  // namespace App::Sequence::QuestQuiz
