// The bout's queue of timed events, and the skip of the opening.

#include <gtest/gtest.h>

#include "app/sports/karinn/karinn_time_events.h"
#include "tests/framework/framework_fixture.h"

namespace App::Sports::Karinn {
namespace {

/// The opening: six skippable events (the close-ups and bows), then stance camera, stance and play.
class KarinnOpening : public Fwk::FrameworkTest {
protected:
    KarinnOpening() {
        const std::array<float, 9> waits{3, 0.5f, 1, 2, 0.5f, 1, 2, 1, 2};
        for (size_t index = 0; index < waits.size(); ++index)
            events.Add(index < 6, waits[index], [this, index] { fired.push_back({int(index) + 1, elapsed}); });
    }

    /// One frame as the phase runs it.
    void Frame() {
        Step();
        elapsed += 1.0f / 60;
        events.UpdateTimer();
        events.UpdateTimeEvent();
    }
    void RunFor(float seconds) {
        for (int frame = 0; frame < int(seconds * 60 + 0.5f); ++frame) Frame();
    }

    KarinnTimeEvents events;
    std::vector<std::pair<int, float>> fired;
    float elapsed = 0;
};

TEST_F(KarinnOpening, EachEventWaitsAfterTheOneBefore) {
    RunFor(13.2f);
    ASSERT_EQ(fired.size(), 9u);
    for (size_t index = 0; index < fired.size(); ++index) EXPECT_EQ(fired[index].first, int(index) + 1);
    // Each event may come up to a frame late, since the next wait starts counting in the frame after; the first
    // wait starts in the first frame.
    for (const auto& [event, second] : {std::pair{0, 3.0f}, std::pair{6, 10.0f}, std::pair{8, 13.0f}}) {
        EXPECT_GE(fired[size_t(event)].second, second - 0.01f);
        EXPECT_LE(fired[size_t(event)].second, second + float(event + 2) / 60 + 0.01f);
    }
    EXPECT_TRUE(events.skipped()) << "the first event that cannot be skipped was taken";
}

TEST_F(KarinnOpening, ATouchDropsTheBowsAndRunsTheStanceAtOnce) {
    RunFor(1);
    events.Skip();
    events.UpdateTimeEvent();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].first, 7);
    RunFor(3.1f);
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_EQ(fired[1].first, 8);
    EXPECT_NEAR(fired[1].second - fired[0].second, 1, 0.05f);
    EXPECT_NEAR(fired[2].second - fired[1].second, 2, 0.05f);
}

TEST_F(KarinnOpening, ATouchAfterTheBowsChangesNothing) {
    RunFor(8.1f);
    EXPECT_EQ(fired.size(), 6u);
    events.Skip();
    events.UpdateTimeEvent();
    EXPECT_EQ(fired.size(), 6u);
    RunFor(5.1f);
    EXPECT_EQ(fired.size(), 9u);
}

TEST_F(KarinnOpening, AnActionMayRefillTheQueue) {
    events.Reset();
    int later = 0;
    events.Add(false, 0, [this, &later] {
        events.Reset();
        events.Add(false, 0.5f, [&later] { ++later; });
    });
    Frame();
    EXPECT_EQ(events.queued(), 0u);
    RunFor(0.6f);
    EXPECT_EQ(later, 1);
    events.Add(false, 1, [&later] { ++later; });
    Frame();
    events.DropPending();
    RunFor(1.2f);
    EXPECT_EQ(later, 1) << "a dropped action never runs";
}

}  // namespace
}  // namespace App::Sports::Karinn
