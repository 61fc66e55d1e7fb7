/*
 * Follows the quiz quest from its settings to its screen: which questions are drawn, what choices
 * and pictures they carry, when the targets end the round and what the layout shows. Level
 * settings are written as JSON and read by the normal field reader, so the defaults of absent
 * fields are covered too. QuizWork draws the questions for a setting, and ResultChecker and
 * GetLivesShown then hold the player's counts against its targets. A negative target means there
 * is no limit. The tests compare groups and ids, not the order of the questions.
 */
#include "app/quest/quiz/quiz_work.h"
#include "app/quest/quiz/ui_quest_quiz_layout.h"
#include "engine/core/codec.h"
#include "tests/app/ui/ui_fixture.h"

namespace App::Sequence::QuestQuiz {
namespace {

using LevelSetting = QuizVariationData::LevelSetting;

/// The quiz table as shipped: twelve rows in each of the groups 1, 2 and 3.
class QuizTest : public UITest {
protected:
    // Wraps one level's JSON in the list that the data type reads, and returns a copy because the
    // data is local. The doubled braces are how fmt writes a single one.
    static LevelSetting Setting(std::string_view json) {
        QuizVariationData data;
        ReadContext context;
        ReadFields(data, Value::ParseJson(fmt::format(R"({{"m_LevelSettings": [{}]}})", json)), context);
        return data.levelSettings().at(0);
    }
    static std::map<int, int> GroupsOf(const std::vector<QuizInfo>& quizzes) {
        std::map<int, int> groups;
        // The thousands of an id are its group, so 2001 belongs to group 2.
        for (const QuizInfo& quiz : quizzes) ++groups[quiz.id / 1000];
        return groups;
    }
};

TEST_F(QuizTest, TheQuestionsMixTheGroupsByWeightAndMakeUpShortfalls) {
    struct Case {
        const char* setting;
        std::map<int, int> groups;
    };
    // Each draw holds as many questions as the two targets add up to. In the second case that is 3
    // + 2 = 5: equal ratios give group 1 a share of 2.5, rounded to 3, and group 2 the other 2.
    // The repeated entry for group 1 changes nothing, despite its ratio of 5. In the third case
    // group 7 has no rows, so group 3 supplies all six.
    const Case cases[] = {
        {R"({"m_TargetCorrectCount": 3, "m_TargetIncorrectCount": 3,
             "m_QuizVariations": [{"m_Variation": 1, "m_Ratio": 1}, {"m_Variation": 2, "m_Ratio": 1}]})",
         {{1, 3}, {2, 3}}},
        // 2.5 rounds up, and the last group takes what is left.
        {R"({"m_TargetCorrectCount": 3, "m_TargetIncorrectCount": 2,
             "m_QuizVariations": [{"m_Variation": 1, "m_Ratio": 1}, {"m_Variation": 2, "m_Ratio": 1},
                                  {"m_Variation": 1, "m_Ratio": 5}]})",
         {{1, 3}, {2, 2}}},
        // A group without rows passes its share on.
        {R"({"m_TargetCorrectCount": 4, "m_TargetIncorrectCount": 2,
             "m_QuizVariations": [{"m_Variation": 7, "m_Ratio": 1}, {"m_Variation": 3, "m_Ratio": 1}]})",
         {{3, 6}}},
        {R"({"m_TargetCorrectCount": 8, "m_TargetIncorrectCount": 8,
             "m_QuizVariations": [{"m_Variation": 2, "m_Ratio": 1}]})",
         {}},  // twelve of group 2, and four made up from the whole table
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        const LevelSetting setting = Setting(c.setting);
        std::vector<QuizInfo> quizzes;
        QuizWork::CreateQuizzes(setting, quizzes);
        EXPECT_EQ(int(quizzes.size()), setting.quizCount());
        if (!c.groups.empty()) {
            EXPECT_EQ(GroupsOf(quizzes), c.groups);
        } else {
            // The setting asks for 16 and group 2 has 12. The other four may come from any group,
            // so only a lower bound can be checked.
            EXPECT_GE(GroupsOf(quizzes)[2], 12) << "the group gives all it has before the table makes up the rest";
        }
    }
}

TEST_F(QuizTest, AQuestionKeepsTheRightAnswerAmongTheFirstChoices) {
    const auto& record = MasterDataManager::instance().quiz().GetRecord(2001);
    // Six is more than the four answers a row offers, so the count stops at 4.
    for (const int count : {1, 2, 4, 6}) {
        const QuizInfo quiz = QuizWork::CreateQuizInfo(count, record);
        EXPECT_EQ(int(quiz.choiceInfos.size()), std::min(count, 4));
        std::set<int> ids;
        for (const ChoiceInfo& choice : quiz.choiceInfos) ids.insert(choice.id);
        // Id 0 is the right answer and must be there however few choices are asked for, even just
        // one.
        EXPECT_TRUE(ids.contains(0));
        // The set is ordered, so its last id is the highest. Two choices must be ids 0 and 1, not
        // any two of the four.
        EXPECT_EQ(*ids.rbegin(), std::min(count, 4) - 1) << "the row's first answers";
        EXPECT_EQ(quiz.questionInfo.imageType, ImageType::NationalFlag);
        EXPECT_EQ(quiz.questionInfo.imageAssetName, "JPN");
    }
    // Asking for no choices leaves out the right answer too.
    EXPECT_TRUE(QuizWork::CreateQuizInfo(0, record).choiceInfos.empty());
}

TEST_F(QuizTest, ThePictureRuleReadsTheFileName) {
    struct Case {
        const char* file;
        ImageType type;
        const char* asset;
    };
    // A flag's name is cut down to its country code, while a character's whole file name goes
    // behind a folder. The match is case-sensitive, and a name that fits neither rule is kept as
    // it is, without a picture type.
    const Case cases[] = {{"pic_flag_national_FRA", ImageType::NationalFlag, "FRA"},
                          {"pic_chr_rend_korrin", ImageType::Character, "Textures/CharaImages/pic_chr_rend_korrin"},
                          {"", ImageType::None, ""},
                          {"Pic_Flag_National_FRA", ImageType::None, "Pic_Flag_National_FRA"}};
    for (const Case& c : cases) {
        const QuestionInfo info("?", c.file);
        EXPECT_EQ(info.imageType, c.type) << c.file;
        EXPECT_EQ(info.imageAssetName, c.asset) << c.file;
    }
    // A negative target gives a count of 0 instead of being added to the other target's default.
    EXPECT_EQ(Setting(R"({"m_TargetCorrectCount": -1})").quizCount(), 0);
    EXPECT_EQ(Setting("{}").quizCount(), 6);
}

TEST_F(QuizTest, TheTargetsDecideAndAnEndlessListStartsOver) {
    struct Case {
        int right, misses, correct, missed;
        const char* expected;
    };
    // Three right answers meet the target of 3, and three misses meet theirs. With -1 as either
    // target neither side is decided, even at nine right and nine missed. A miss target of 0 is
    // already met before the first answer, so that round fails at once.
    const Case cases[] = {{3, 3, 3, 2, "success"},
                          {3, 3, 1, 3, "failure"},
                          {3, -1, 1, 9, "none"},
                          {-1, 3, 9, 9, "none"},
                          {2, 0, 0, 0, "failure"}};
    for (const Case& c : cases) {
        // Shared because the work is set up with it and the checks below still read from it.
        auto data = std::make_shared<QuizVariationData>();
        ReadContext context;
        ReadFields(*data,
                   Value::ParseJson(fmt::format(R"({{"m_LevelSettings": [{{"m_TargetCorrectCount": {},
                       "m_TargetIncorrectCount": {}}}]}})",
                                                c.right, c.misses)),
                   context);
        QuizWork work(0);
        work.Setup(data);
        // The counts are put in by hand, as if that many questions had been answered.
        work.playerWork = {c.correct, c.missed};
        ResultChecker checker(work);
        checker.CheckTargetCount();
        const std::string outcome = Quest::IsSuccess(checker.result)   ? "success"
                                    : Quest::IsFailure(checker.result) ? "failure"
                                                                       : "none";
        EXPECT_EQ(outcome, c.expected) << c.right << "/" << c.misses;
        const int size = int(work.quizInfos().size());
        // Size - 1 steps lead from the first question to the last, and each must succeed.
        for (int i = 1; i < size; ++i) EXPECT_TRUE(work.ProceedQuiz());
        EXPECT_EQ(work.ProceedQuiz(), data->GetLevelSetting(0).infiniteQuiz()) << "the end of the list";
        // An endless list goes back to index 0. A finite one refuses the step and stays on its
        // last question, so six questions stop at index 5.
        EXPECT_EQ(work.currentQuizIndex, data->GetLevelSetting(0).infiniteQuiz() ? 0 : size - 1);
    }
}

TEST_F(QuizTest, LivesAreUnlimitedWhenEitherTargetIsNegative) {
    struct Case {
        const char* setting;
        int remaining;
        bool infinite;
    };
    // What remains is the miss target less the misses: 3 - 1 = 2. The subtraction is done for
    // unlimited lives as well, giving -1 - 1 = -2, so isInfinite has to be looked at before the
    // number.
    const Case cases[] = {{R"({"m_TargetCorrectCount": 5, "m_TargetIncorrectCount": 3})", 2, false},
                          {R"({"m_TargetCorrectCount": 5, "m_TargetIncorrectCount": -1})", -2, true},
                          {R"({"m_TargetCorrectCount": -1, "m_TargetIncorrectCount": 3})", 2, true}};
    for (const Case& c : cases) {
        const LivesShown lives =
            GetLivesShown(Setting(c.setting), PlayerWork{.currentCorrectCount = 0, .currentMissCount = 1});
        EXPECT_EQ(lives.remaining, c.remaining) << c.setting;
        EXPECT_EQ(lives.isInfinite, c.infinite) << c.setting;
    }
}

TEST_F(QuizTest, TheLayoutShowsTimeLivesAndTargets) {
    const auto layout =
        Create<UI::QuestQuiz::UIQuestQuizLayoutController>(UI::QuestQuiz::UIQuestQuizLayoutController::PATH);
    auto& view = layout->view();
    struct Time {
        float elapsed;
        const char* text;
        float bar;
    };
    // The text is the time left rounded to whole seconds, and the bar is the fraction left. At 4.5
    // of 10 seconds, 5.5 remain, shown as 6 with the bar at 0.55. A remaining 0.5 still reads 1,
    // but 0.4 reads 0 while the bar is not yet empty. Past the limit both stay at 0.
    for (const Time t : {Time{0, "10", 1}, Time{4.5f, "6", 0.55f}, Time{9.5f, "1", 0.05f}, Time{9.6f, "0", 0.04f},
                         Time{10.02f, "0", 0}}) {
        view.SetTime(t.elapsed, 10);
        EXPECT_EQ(view.timeText(), t.text) << t.elapsed;
        EXPECT_NEAR(view.timeBar(), t.bar, 0.001f) << t.elapsed;
    }
    view.SetRemainingLives(-1, false);
    EXPECT_EQ(view.remainingLivesText(), "0");
    view.SetRemainingLives(2, true);
    EXPECT_EQ(view.remainingLivesText(), "---");
    // A target already passed reads as zero more, never as a negative number.
    view.SetTargetCorrectCount(-2);
    EXPECT_EQ(view.targetCorrectText(), "0 more to go");
}

}  // namespace
}  // namespace App::Sequence::QuestQuiz
