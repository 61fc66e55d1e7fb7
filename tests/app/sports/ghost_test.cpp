/*
 * Records short ghosts with one GhostController, turns them into bytes through
 * ChallengeLetterDataOrganizer, and plays those bytes in a second controller to check the order of
 * values, block looping and the refusal of bad streams. Recording makes the bytes, Load hands them
 * to the fixture's ghost, and Play gathers the first output value of each tick. Load has to come
 * before Play, and the loop and block settings stay on the shared ghost from one Play to the next.
 */
#include "app/sports/common/ghost/challenge_letter_data_organizer.h"
#include "app/sports/common/ghost/ghost_controller.h"
#include "engine/core/gzip.h"
#include "tests/support/engine_fixture.h"

namespace App::Sports {
namespace {

class GhostTest : public Testing::EngineTest {
protected:
    using Mode = GhostController::PlayMode;
    static constexpr auto FORMAT = ChallengeLetterConstants::RecordFormat::F2;

    /// Frame n holds n, and the number of its block of four.
    static std::string Recording(int frames) {
        GhostController recorder;
        recorder.Initialize(
            {.playMode = Mode::Record, .recordFormat = FORMAT, .characterId = CharacterAlias::Id::Brugo});
        recorder.RecordStart();
        for (int frame = 0; frame < frames; ++frame) {
            // Integer division gives the block number: frames 4 to 7 carry 1 in the second value.
            recorder.SetInputData({static_cast<float>(frame), static_cast<float>(frame / 4)});
            recorder.UpdateRecord();
        }
        recorder.SetRecordScore(9580);
        ChallengeLetterDataOrganizer organizer;
        recorder.Release(organizer);
        return organizer.outPutByteData();
    }
    bool Load(std::string bytes) {
        return ghost.Initialize({.playMode = Mode::Play, .recordFormat = FORMAT, .byteData = bytes});
    }
    std::vector<float> Play(int ticks) {
        std::vector<float> values;
        // PlayStart is the loop's initialiser, so it runs once per call, even when no ticks are
        // asked for.
        for (ghost.PlayStart(); ticks > 0; --ticks) {
            ghost.UpdatePlay();
            values.push_back(ghost.GetOutputData()[0]);
        }
        return values;
    }

    GhostController ghost;
};

TEST_F(GhostTest, ReplaysWhatWasRecordedAndHoldsTheEnd) {
    ASSERT_TRUE(Load(Recording(3)));
    EXPECT_EQ(ghost.GetRecordScore(), 9580);
    EXPECT_EQ(ghost.characterId(), CharacterAlias::Id::Brugo);
    EXPECT_THAT(Play(5), testing::ElementsAre(0, 1, 2, 2, 2));
}

TEST_F(GhostTest, LoopsOneBlock) {
    ASSERT_TRUE(Load(Recording(12)));
    ghost.SetPlayLoop();
    ghost.SetPlayBlock(1, 0);
    // The loop returns to the block's second frame: 0 is played once, then 1, 2, 3 repeat.
    EXPECT_THAT(Play(8), testing::ElementsAre(0, 1, 2, 3, 1, 2, 3, 1));
    // Twelve frames fill blocks 0 to 2, so block 7 has no frames and the value stays at the 1 last
    // played.
    ghost.SetPlayBlock(1, 7);
    EXPECT_THAT(Play(2), testing::ElementsAre(1, 1));
    // A later block starts at its own first frame at once.
    ghost.SetPlayBlock(1, 1);
    EXPECT_THAT(Play(5), testing::ElementsAre(4, 5, 6, 7, 5));
}

TEST_F(GhostTest, RefusesBadStreams) {
    constexpr auto TAVRIN = CharacterAlias::Id::Tavrin;
    constexpr int NOT_A_NUMBER = 0x7FC00000;
    const std::string streams[] = {
        Recording(50).substr(0, 40),
        Gzip(std::string(8 << 20, '\1')),
        LetterStream{0, TAVRIN, {0}}.Pack(),
        LetterStream{2, TAVRIN, {0, 0, 0, 0}}.Pack(),
        LetterStream{1, CharacterAlias::Id{200}, {0, 0, 0, 0}}.Pack(),
        LetterStream{1, TAVRIN, {0, NOT_A_NUMBER, 0, 0}}.Pack(),
    };
    // The faults are taken within the loop, so each refused stream must report exactly one of its
    // own and leave the output at 0.
    for (const std::string& stream : streams) {
        EXPECT_FALSE(Load(stream));
        EXPECT_EQ(Faults::Take().size(), 1u);
        EXPECT_THAT(Play(1), testing::ElementsAre(0));
    }
}

}  // namespace
}  // namespace App::Sports
