/*
 * Checks the text AutoSportsLog writes around a match by pointing it at a string the fixture owns
 * and comparing whole lines. Each test logs fixed start or end data and then takes the lines out,
 * which empties the string for the next call. The writer, the mode and the readers are static
 * state of the log, so the fixture attaches its string before a test and resets all three after
 * it.
 */
#include "app/sports/global/auto_sports_log.h"

#include <gmock/gmock.h>

#include "app/data/character_data_utility.h"
#include "tests/app/game_fixture.h"

namespace App::Sports {
namespace {

using Mode = AutoSportsLog::Mode;

class AutomaticTestLog : public GameTest {
protected:
    AutomaticTestLog() { AutoSportsLog::SetWriteTo(&m_Log); }
    ~AutomaticTestLog() override {
        // The log would otherwise keep a pointer to m_Log after the fixture is gone, and the next
        // test would inherit this one's mode and readers.
        AutoSportsLog::SetWriteTo(nullptr);
        AutoSportsLog::SetMode({});
        AutoSportsLog::SetReaders({});
    }

    /// The lines written since the last call, the empty one after each block included.
    std::vector<std::string> TakeLines() {
        // Exchanging the buffer for an empty string is what limits each call to the lines written
        // since the one before.
        const std::string text = std::exchange(m_Log, {});
        std::vector<std::string> lines;
        // Only text closed by a newline counts as a line, so "a\n\n" gives "a" and an empty line,
        // and an unfinished tail is dropped.
        for (size_t begin = 0, end = 0; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1) {
            lines.push_back(text.substr(begin, end - begin));
        }
        return lines;
    }

    static AutoSportsLog::Start Sprint(bool isBoss) {
        return {.sportsId = SportsAlias::Id::Ath10n,
                .isBoss = isBoss,
                .sportsVariation = 2,
                .totalSportsBootCount = 7,
                .players = {{0, CharacterAlias::Id::Tavrin, 50}, {1, CharacterAlias::Id::Brugo, 60}}};
    }

    static AutoSportsLog::End Result(std::vector<int> records) {
        AutoSportsLog::End end{.recordType = RecordTypeAlias::Id::TimeType_XX_XXX};
        // The index serves as player index and as rank, and one record fills both the score and
        // the ranking score, so the expected lines show the same number twice.
        for (int index = 0; index < std::ssize(records); ++index) {
            end.players.push_back({index, CharacterAlias::Id::Tavrin, index, records[index], records[index]});
        }
        return end;
    }

    std::string m_Log;
};

TEST_F(AutomaticTestLog, EachModeKeepsTheLinesOfItsKindAndEveryBlocksBrackets) {
    // Fixed readers take the place of live measurements, so the performance lines can be compared
    // word for word.
    AutoSportsLog::SetReaders(
        {.fps = [] { return std::array{30.0f, 12.5f, 29.0f}; },
         .samplers = [] { return std::vector<AutoSportsLog::Readers::Sampler>{{"PlayerLoop", 1, 33.5f, 16}}; },
         .managedMemory = [] { return std::string("Heap: managed"); },
         .totalMemory = [] { return std::string("Total: all"); }});
    const std::string sprint = "【Ath10n】" + [] {
        std::string bar;
        for (int i = 0; i < 72; ++i) bar += "■";
        return bar;
    }();
    // The leading space belongs to the line: a boss match puts its mark in front of it, as the
    // next test shows.
    const std::string boot = " バリエ:2, 通算競技起動回数:7";
    struct Case {
        Mode mode;
        std::vector<std::string> start, end, afterStart, finish;
    };
    const std::vector<std::string> status = {"[バッテリー] -100[%] / ステータス:Unknown", "[メモリ]", "Heap: managed",
                                             "Total: all"};
    // The three frame rates are read in the order current, minimum, average. The sampler's name is
    // padded on the left to 20 characters.
    const std::vector<std::string> frames = {
        "[FPS] Current: 30 / Min: 12.5 / Avg: 29",
        "[          PlayerLoop] Count:     1 / Max:       33.5[ms] / Avg:         16[ms]"};
    // Each block ends with one empty line, so it is added here once, after all the parts.
    const auto join = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> lines;
        for (const auto& part : parts) lines.insert(lines.end(), part.begin(), part.end());
        lines.push_back("");
        return lines;
    };
    const std::vector<std::string> players = {"[プレイヤーIdx:0] キャラ:Tavrin, AILv:50",
                                              "[プレイヤーIdx:1] キャラ:Brugo, AILv:60"};
    // The first mode keeps everything, the second loses the player and result lines, and the third
    // loses the status and frame lines. Headings and brackets stay in all three.
    const std::vector<Case> cases = {
        {{true, true},
         join({{sprint, boot}, players, {"----- 開始情報ここまで -----"}}),
         join({{"[P-Idx:0] キャラ:" + CharacterDataUtility::GetJapanName(CharacterAlias::Id::Tavrin) +
                    ", 順位:0, スコア:10403(10.403), ランキングスコア:10403",
                "【競技終了】---------------------------------"}}),
         join({{"----- 競技初期化後ここから -----"}, status, {"----- 競技初期化後ここまで -----"}}),
         join({{"----- 終了情報ここから -----"}, frames})},
        {{.game = false},
         join({{sprint, boot, "----- 開始情報ここまで -----"}}),
         join({{"【競技終了】---------------------------------"}}),
         join({{"----- 競技初期化後ここから -----"}, status, {"----- 競技初期化後ここまで -----"}}),
         join({{"----- 終了情報ここから -----"}, frames})},
        {{.performance = false},
         join({{sprint, boot}, players, {"----- 開始情報ここまで -----"}}),
         join({{"[P-Idx:0] キャラ:" + CharacterDataUtility::GetJapanName(CharacterAlias::Id::Tavrin) +
                    ", 順位:0, スコア:10403(10.403), ランキングスコア:10403",
                "【競技終了】---------------------------------"}}),
         join({{"----- 競技初期化後ここから -----", "----- 競技初期化後ここまで -----"}}),
         join({{"----- 終了情報ここから -----"}})},
    };
    for (const Case& test : cases) {
        AutoSportsLog::SetMode(test.mode);
        AutoSportsLog::Log(Sprint(false));
        EXPECT_EQ(TakeLines(), test.start);
        AutoSportsLog::Log(Result({10403}));
        EXPECT_EQ(TakeLines(), test.end);
        AutoSportsLog::LogOnPostPhaseStart();
        EXPECT_EQ(TakeLines(), test.afterStart);
        AutoSportsLog::LogFinish();
        EXPECT_EQ(TakeLines(), test.finish);
    }
}

TEST_F(AutomaticTestLog, ABossMatchIsMarkedOnItsSecondLine) {
    AutoSportsLog::Log(Sprint(true));
    EXPECT_EQ(TakeLines().at(1), "[ボス戦] バリエ:2, 通算競技起動回数:7");
}

TEST_F(AutomaticTestLog, AveragesGoOnAcrossMatchesAndTruncateTowardZero) {
    // The caller owns the running sums, one per player index, and the log adds each record to
    // them. The records 10, 11 and 12 make 33, which over 3 matches is the 11 expected below.
    std::array<int64_t, 4> sums{};
    const auto averageLine = [&](int record, int bootCount) {
        AutoSportsLog::Log(Result({record, -record}), sums, bootCount);
        return TakeLines();
    };
    averageLine(10, 1);
    averageLine(11, 2);
    const std::vector<std::string> lines = averageLine(12, 3);
    // Each player has a result line followed by an average line, so the averages stand at indices
    // 1 and 3.
    EXPECT_EQ(lines.at(1), "[平均スコア]11(0.011) 試行回数:3");
    // -33 / 3 would be -11 either way; -34 / 3 shows whether it rounds toward zero.
    sums = {0, -34};
    // A record of 0 leaves the sum at -34, so the average is -11.33; rounding down would print -12
    // instead of -11.
    AutoSportsLog::Log(Result({0, 0}), sums, 3);
    EXPECT_THAT(TakeLines().at(3), testing::StartsWith("[平均スコア]-11("));
    EXPECT_EQ(sums[0], 0);
}

TEST_F(AutomaticTestLog, NothingIsWrittenWithoutABuffer) {
    AutoSportsLog::SetWriteTo(nullptr);
    AutoSportsLog::LogSpec();
    AutoSportsLog::Log(Sprint(false));
    EXPECT_TRUE(m_Log.empty());
    // Attaching the buffer again shows that the silence came from the missing writer and not from
    // the mode.
    AutoSportsLog::SetWriteTo(&m_Log);
    AutoSportsLog::LogOnPrePhaseEnd();
    EXPECT_EQ(TakeLines().front(), "----- 競技始末前ここから -----");
}

}  // namespace
}  // namespace App::Sports
