/*
 * Checks the rules of the card matching game apart from its screen: how a board is dealt, how
 * lookups outside a list fall back, and how a round is decided. Cards() builds picture data whose
 * name ids show which list a picture came from, so a shuffled board can still be checked as a set.
 * The result test fills in the counters by hand and then asks the work for its verdict.
 */
#include "app/quest/pelmanism/pelmanism_work.h"
#include "engine/core/codec.h"
#include "tests/support/engine_fixture.h"

namespace App::Sequence::QuestPelmanism {
namespace {

class PelmanismTest : public Testing::EngineTest {
protected:
    /// Card data with `always` pictures on every board and `others` to choose from; names are 100 + i and 200 + i.
    static PelmanismCardData Cards(int always, int others) {
        std::string json = R"({"m_AlwaysContainSpriteSettings": [)";
        // The comma goes before each entry but the first, so an empty list gives valid JSON as
        // well.
        for (int i = 0; i < always; ++i) json += fmt::format("{}{{\"m_NameId\": {}}}", i ? "," : "", 100 + i);
        json += R"(], "m_SpriteSettings": [)";
        for (int i = 0; i < others; ++i) json += fmt::format("{}{{\"m_NameId\": {}}}", i ? "," : "", 200 + i);
        json += "]}";
        PelmanismCardData data;
        ReadContext context;
        ReadFields(data, Value::ParseJson(json), context);
        return data;
    }
};

TEST_F(PelmanismTest, ABoardHoldsTheAlwaysPicturesThenARandomChoiceInPairs) {
    struct Case {
        int always, others, count;
        std::set<int> names;  // the names that must be on the board; empty: any
        int emptySlots;
    };
    const Case cases[] = {
        {2, 5, 4, {100, 101}, 0},  // exactly the two that every board has
        {3, 0, 4, {100, 101}, 0},  // more of those than pairs: the first ones in order
        {0, 3, 6, {200, 201, 202}, 0}, {1, 2, 10, {100, 200, 201}, 4},  // too few pictures: empty slots
        {1, 5, 2, {100}, 0},
    };
    // The choice and order of cards are random, so each board is checked by its properties and not
    // card by card. With 1 always, 2 others and 10 cards, three pictures fill 6 cards and leave 4
    // slots empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} always, {} others, {} cards", c.always, c.others, c.count));
        const PelmanismCardData data = Cards(c.always, c.others);
        const std::vector<CardInfo> board = CardInfo::CreateCardInfos(c.count, data);
        // Empty slots are part of the board, so its size is the requested count even when pictures
        // run out.
        ASSERT_EQ(int(board.size()), c.count);
        std::map<int, int> perPair;
        std::set<int> names, ids;
        int empty = 0;
        for (const CardInfo& card : board) {
            // A negative unique id marks an empty slot. It has to be skipped before the sprite
            // setting is read further down.
            if (card.uniqueId < 0) {
                ++empty;
                continue;
            }
            ++perPair[card.pairId];
            // A pair's id is the even unique id of its first card, and its second card has the
            // next odd one: pair 4 is made of cards 4 and 5. Two cards match when their pair ids
            // are equal, while their unique ids still differ.
            EXPECT_EQ(card.pairId % 2, 0);
            EXPECT_TRUE(card.uniqueId == card.pairId || card.uniqueId == card.pairId + 1);
            EXPECT_TRUE(ids.insert(card.uniqueId).second) << "unique ids are unique";
            names.insert(card.spriteSetting->nameId());
        }
        EXPECT_EQ(empty, c.emptySlots);
        for (const auto& [pair, count] : perPair) EXPECT_EQ(count, 2) << "pair " << pair;
        // Comparing sets also proves that no picture outside the expected ones was dealt.
        EXPECT_EQ(names, c.names);
    }
}

TEST_F(PelmanismTest, TheLevelsAndPicturesFallBackInsideTheirLists) {
    PelmanismVariationData variation;
    ReadContext context;
    ReadFields(variation,
               Value::ParseJson(R"({"m_LevelSettings": [{"m_CardCount": 12}, {"m_CardCount": 10}, {"m_CardCount": 8,
                   "m_MaxLife": -1}]})"),
               context);
    // A level past the end takes the last entry, and a negative one takes the first.
    EXPECT_EQ(variation.GetLevelSetting(5).cardCount(), 8);
    EXPECT_EQ(variation.GetLevelSetting(-1).cardCount(), 12);
    // A negative maximum means unlimited lives; zero is a real limit and means none.
    EXPECT_TRUE(variation.GetLevelSetting(2).infiniteLife());
    EXPECT_EQ(variation.GetLevelSetting(0).maxLife(), 5) << "the default";

    const PelmanismCardData cards = Cards(0, 3);
    // Pictures fall back differently from levels: an index past the end gives the first picture,
    // here 200, and not the last.
    EXPECT_EQ(cards.GetSpriteSetting(3).nameId(), 200);
    EXPECT_EQ(cards.GetSpriteSetting(-1).nameId(), 200);
    EXPECT_EQ(cards.GetSpriteSetting(0).acquisitionTextId(), 5040) << "0 stands for the shared line";
}

TEST_F(PelmanismTest, TheChecksDecideOnceWithThePairsFirst) {
    struct Case {
        int pairs, maxLife, found, life;
        const char* expected;  // "success", "failure" or "none"
    };
    const Case cases[] = {
        {1, 0, 1, 0, "success"},  // no lives, but the one pair completes the board
        {2, 0, 1, 0, "failure"},  // no lives: the first resolved pair fails, right or wrong
        {3, -1, 1, -9, "none"},   // unlimited lives never run out
        {3, 4, 3, 1, "success"}, {3, 4, 1, 0, "failure"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} pairs, {} lives", c.pairs, c.maxLife));
        // A decided work keeps its result, so each case needs one of its own.
        PelmanismWork work(0);
        work.targetPairCount = c.pairs;
        work.playerWork = {
            .currentLife = c.life, .currentPairCount = c.found, .isInfiniteLife = c.maxLife < 0, .maxLife = c.maxLife};
        // Pairs are checked before lives. In the first case the life is already 0, but 1 of 1
        // pairs is found, so it is a success; with 1 of 2 found the same life is a failure.
        work.CalculateResult();
        const std::string outcome = Quest::IsSuccess(work.result)   ? "success"
                                    : Quest::IsFailure(work.result) ? "failure"
                                                                    : "none";
        EXPECT_EQ(outcome, c.expected);
        // The finished flag and the result must agree, so an undecided round is not closed.
        EXPECT_EQ(work.isFinished, outcome != "none");
        // Takes the lives far below zero and judges again. A success must not turn into a failure,
        // and the unlimited round must not become a success.
        work.playerWork.currentLife = -5;
        work.CalculateResult();
        EXPECT_EQ(Quest::IsSuccess(work.result), outcome == "success") << "a decided result stays";
    }
}

}  // namespace
}  // namespace App::Sequence::QuestPelmanism
