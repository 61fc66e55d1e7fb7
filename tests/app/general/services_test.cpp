/*
 * Tries the general services one at a time on the bare engine: the timer, messages between
 * objects, settings chosen for a device, text helpers, shader lists and the handling of failed
 * loads. Tests that load anything first build an object with a ResourceLoader and then step until
 * a callback or a change of screen shows the result. Messages need MessageSender::Create before
 * them and stop with Release. Faults reported on the way are collected with Faults::Take.
 */
#include <gmock/gmock.h>

#include "app/data/timer.h"
#include "app/general/message_sender.h"
#include "app/general/shader_cache.h"
#include "app/general/user_settings.h"
#include "app/general/utility.h"
#include "app/sequence/load_failure_guard.h"
#include "engine/platform/device.h"
#include "engine/platform/platform.h"
#include "framework/resource/resource_organizer.h"
#include "framework/sequence/sequence_manager.h"
#include "tests/support/engine_fixture.h"

namespace App {
namespace {

using Services = Testing::EngineTest;

TEST_F(Services, ATimerRunsOutForExactlyOneStep) {
    Step();
    Timer timer;
    // Two and a half ticks. The first update is paused and the second resumes, so updates two,
    // three and four count 1, 2 and 3 ticks; the fourth passes 2.5 and gives the mark, and the
    // fifth gives none.
    timer.SetStartTime(2.5f * Time::TICK_SECONDS);
    std::string moments;
    for (int i = 0; i < 5; ++i) {
        if (i < 2) timer.Pause(i == 0);
        timer.Update();
        moments += timer.IsTimeOutMoment() ? '!' : '.';
    }
    EXPECT_EQ(moments, "...!.");
    // Unlike the moment, the state of having run out lasts.
    EXPECT_TRUE(timer.IsTimeOutByStarted());
}

TEST_F(Services, ABroadcastSurvivesDeadReceiversAndItsOwnRelease) {
    struct Receiver : Component, MessageReciever {
        void RecieveMessage(MessageData& data) override {
            // The rank counts the receivers reached. The second one releases the sender in the
            // middle of the broadcast.
            if (++data.As<ChangeRankData>()->rank == 2) MessageSender::Release();
        }
    };
    MessageSender::Create();
    for (int i = 0; i < 4; ++i) {
        const auto object = GameObject::Create();
        object->AddComponent<Receiver>();
        MessageSender::AddBroadCastList(object);
        // The first of four receivers is destroyed while still on the list, which leaves three
        // alive. The final rank of 2 shows that the dead one was passed over and that the last was
        // not called after the release.
        if (i == 0) DestroyImmediate(object);
    }
    ChangeRankData message(0);
    MessageSender::Broadcast(message);
    EXPECT_EQ(message.rank, 2);
}

// The receivers on an object are remembered between messages, and must follow its components as they come and go.
TEST_F(Services, AMessageReachesTheEnabledReceiversThatTheTargetHasNowInComponentOrder) {
    struct Receiver : Component, MessageReciever {
        explicit Receiver(std::string* heard, char mark) : heard(heard), mark(mark) {}
        void RecieveMessage(MessageData&) override { *heard += mark; }
        std::string* heard;
        char mark;
    };
    MessageSender::Create();
    std::string heard;
    const auto object = GameObject::Create();
    const auto add = [&](char mark) { return object->AddComponent(std::make_unique<Receiver>(&heard, mark)); };
    const auto send = [&] {
        heard.clear();
        MessageSender::Send(object, MessageId::Start);
        return heard;
    };
    const Ref<Component> a = add('a');
    EXPECT_EQ(send(), "a");
    const Ref<Component> b = add('b');
    EXPECT_EQ(send(), "ab");
    a->SetEnabled(false);
    EXPECT_EQ(send(), "b");
    a->SetEnabled(true);
    // One receiver goes and another comes between two messages, so a remembered list that was only
    // checked for length would still hold the destroyed one.
    DestroyImmediate(b);
    add('c');
    EXPECT_EQ(send(), "ac");
    // Sent again with nothing changed, to cover the remembered list as well as the renewed one.
    EXPECT_EQ(send(), "ac");
    MessageSender::Release();
    // Sending after the release must do nothing, and do it without failing.
    EXPECT_EQ(send(), "");
}

TEST_F(Services, TheFirstSettingsSuitTheDevice) {
    using enum GraphicsQualityLevel;
    // The first two rows sit on either side of the memory limit: 1750 gives Low and 1751 High. The
    // rows with no chip name differ only in clock speed, and the last shows a chip name holding
    // the level at Mid with a clock and memory that gave High above.
    const struct {
        const char *model, *chip;
        int megahertz, megabytes;
        GraphicsQualityLevel expected;
    } cases[] = {
        {"Phone", "Chip", 2400, 1750, Low},
        {"Phone", "Chip", 2400, 1751, High},
        {" ", "", 1900, 4000, Low},
        {" ", "", 3000, 4000, Mid},
        {"SHARP 1", "Chip", 2299, 4000, Low},
        {"SHARP 1", "T880", 2851, 4000, High},
        {"Phone", "Adreno 420", 2400, 4000, Mid},
    };
    for (const auto& device : cases) {
        Device::SetFacts({.model = device.model,
                          .processorMegahertz = device.megahertz,
                          .memoryMegabytes = device.megabytes,
                          .graphicsName = device.chip});
        EXPECT_EQ(UserSettings().ResetSettings().first, device.expected) << device.model << device.megahertz;
    }
    // The facts are shared by the process, so they are put back for the tests that follow.
    Device::SetFacts({});
}

TEST(Utility, NamesLoseTheirTagsAndAreCutByCharacters) {
    // Seventeen characters go in and fifteen come out. Each takes three bytes in UTF-8, so a cut
    // at fifteen bytes would leave only five.
    EXPECT_EQ(Utility::FormatText("<b>あいうえおかきくけこさしすせそたち</b>"), "あいうえおかきくけこさしすせそ");
    // Taking out the inner b tag joins the pieces round it into an i tag, which has to go too; a
    // single pass would leave it.
    EXPECT_EQ(Utility::RemoveRichTextTag("<color=red><<b>i>x</color>"), "x");
}

TEST_F(Services, EveryShaderListWarmsUp) {
    Build(R"({"components": [{"type": "ResourceLoader"}]})");
    // Goes through the enum's own entries, so a new list is tested as soon as it has an id.
    for (const EnumEntry& id : EnumEntries<ShaderCache::Id>()) {
        bool isWarm = false;
        ShaderCache::SharedInstance().CacheAll(ShaderCache::Id(id.value), Unowned([&] { isWarm = true; }));
        ASSERT_TRUE(StepUntil([&] { return isWarm; })) << id.name;
    }
}

TEST_F(Services, AShaderListThatFailsIsReportedAndNotWaitedFor) {
    Build(R"({"components": [{"type": "ResourceLoader"}]})");
    // With the files gone the callback must still come, or whoever waits for the list would wait
    // for ever.
    LoseContentFiles();
    bool isOver = false;
    ShaderCache::SharedInstance().CacheAll(ShaderCache::Id::Athhun, Unowned([&] { isOver = true; }));
    EXPECT_TRUE(StepUntil([&] { return isOver; }));
    EXPECT_THAT(Faults::Take(), testing::ElementsAre(testing::HasSubstr("Athhun")));
}

TEST_F(Services, AFailedScreenReturnsToResetUnlessTheTitleWasNeverReached) {
    const auto screen = std::make_shared<Template>();
    screen->root = Value::ParseJson(R"({"components": [{"type": "SequenceBase"}]})");
    // Only these two screens exist, so a request for any other name fails to load.
    for (const char* name : {"Title", "Reset"}) Assets::Provide(name, screen);
    Build(R"({"components": [{"type": "ResourceLoader"}, {"type": "GameObjectOrganizer"},
                             {"type": "SequenceManager"}, {"type": "LoadFailureGuard"}]})");
    auto& sequences = Fwk::SequenceManager::instance();
    sequences.AddGetSequencePrefabPathEvent([](const std::string& name) { return name; });

    sequences.RequestChange("Title");
    sequences.RequestChange("Broken");
    Step(30);
    // The title was reached before the failure, so the game goes back to Reset and does not quit.
    EXPECT_EQ(sequences.sequenceName(), "Reset");
    EXPECT_FALSE(Platform::isQuitting());

    // This failure comes while Reset is the current screen; here the game quits, with the name of
    // what failed in its error.
    Fwk::ResourceOrganizer::LoadScene("BrokenToo");
    Step(3);
    EXPECT_THAT(Platform::quitError(), testing::HasSubstr("BrokenToo"));
    EXPECT_EQ(Faults::Take().size(), 2u);
}

}  // namespace
}  // namespace App
