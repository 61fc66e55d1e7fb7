/*
 * Drives the SequenceManager through screen changes and compares the order of the calls that its
 * screens receive. Three screen names share one logging component, which appends its calls to a
 * global log; Settle lets the manager run and then takes that log. The tests cover queued, stacked
 * and overwriting requests, waiting for a connection and for fades, the clean-up at a change, and
 * a screen that cannot be loaded. The log and the opening hook are globals, because the manager
 * creates the screens itself.
 */
#include "framework/sequence/sequence_manager.h"

#include "tests/framework/framework_fixture.h"

namespace Fwk {
namespace {

// Outlives the screens, so the calls made while one is being closed can still be read.
std::string s_Log;
/// Runs inside the next `Open`.
Callback<> s_OnOpen;

class LoggingScreen : public SequenceBase {
    REFLECT(LoggingScreen, SequenceBase)

    void Note(const std::string& what) { s_Log += m_Name + "." + what + " "; }
    void Bootstrap(const SequenceParameters& parameters, bool forward) override {
        // Kept from the start, since the manager's current name may already be another one when
        // later calls such as Close arrive.
        m_Name = SequenceManager::instance().sequenceName();
        // Without such a parameter the pointer is null and the log shows 0, which tells a plain
        // start from one that was given a number.
        const int* number = parameters.Find<int>("number");
        Note(fmt::format("{}({})", forward ? "boot" : "back", number ? *number : 0));
    }
    // The 9 takes the place of the number the screen was started with, so a later back(9) proves
    // that the backed up parameters were handed over.
    void Backup(SequenceParameters& parameters) override { parameters.Set("number", 9); }
    void ConnectFinish(const std::any&, bool success) override { Note(success ? "answer" : "failure"); }
    // Emptied before it is called, so the hook runs for one opening only, even if it asks for
    // another screen. Without a hook an empty callback is called, which must do nothing.
    void Open() override { std::exchange(s_OnOpen, nullptr)(); }
    void Opened() override { Note("opened"); }
    void Close() override { Note("close"); }

    std::string m_Name;
};
REGISTER(LoggingScreen);

class SequenceManagerTest : public FrameworkTest {
protected:
    SequenceManagerTest() {
        s_Log.clear();
        // The templates differ only in name; the screen learns which one it is from the manager.
        for (const char* name : {"A", "B", "C"}) ProvideTemplate(name, "LoggingScreen");
        manager.AddGetSequencePrefabPathEvent([](const std::string& name) { return name; });
    }

    static std::string Settle() {
        // Enough ticks for the queued changes of these tests to finish. Taking the log also
        // empties it, so each expectation covers just what happened since the last one.
        Step(30);
        return std::exchange(s_Log, {});
    }

    // Initialised before the constructor's body runs, which already registers a callback with it.
    SequenceManager& manager = Add<SequenceManager>();
};

TEST_F(SequenceManagerTest, RunsRequestsInOrderAndGoesBackToTheLastStackedScreen) {
    EXPECT_FALSE(manager.Back());
    manager.RequestChange("A", {{"number", 1}});
    manager.RequestChange("B");
    // The false keeps B, the screen being left, off the stack, so going back from C leads to A.
    manager.RequestChange("C", false);
    EXPECT_EQ(Settle(), "A.boot(1) A.opened A.close B.boot(0) B.opened B.close C.boot(0) C.opened ");

    EXPECT_TRUE(manager.Back());
    // A is built anew with what Backup stored: 9, not the 1 of the first request.
    EXPECT_EQ(Settle(), "C.close A.back(9) A.opened ");
    EXPECT_EQ(manager.GetOldSequenceName(), "A");
    EXPECT_FALSE(manager.isPlaying());
}

TEST_F(SequenceManagerTest, OverwritingAtAnyTickLeavesOnlyTheNewScreen) {
    // Lets the second request fall on ten different moments of the first change. How much of A
    // gets logged depends on the moment, so only the end of the log is compared.
    for (int ticks = 0; ticks < 10; ++ticks) {
        manager.RequestChange("A");
        Step(ticks);
        manager.RequestChange("B", true, true);
        EXPECT_THAT(Settle(), testing::EndsWith("B.boot(0) B.opened ")) << ticks;
        // A screen whose loading was cut short must not turn up later beside the new one.
        EXPECT_EQ(GameObject::FindComponents<SequenceBase>().size(), 1u) << ticks;
    }
}

TEST_F(SequenceManagerTest, AScreenMayOverwriteItsOwnOpening) {
    // The request comes from inside A's Open. A is closed without ever being told that it is
    // opened, and B starts as usual.
    s_OnOpen = [] { SequenceManager::instance().RequestChange("B", true, true); };
    manager.RequestChange("A");
    EXPECT_EQ(Settle(), "A.boot(0) A.close B.boot(0) B.opened ");
}

TEST_F(SequenceManagerTest, WaitsForTheServerAndForFades) {
    // Static, so that the callbacks below can use them without capturing anything.
    static Callback<> fail;
    static bool isFading;
    // Returning true makes the manager wait for an answer; the failure callback is kept, so the
    // test decides when it comes.
    manager.AddGetConnectionInformationEvent([](const std::string&, bool, Callback<std::any>, Callback<> onFailure) {
        fail = onFailure;
        return true;
    });
    manager.AddIsFadeEvent([](const std::string&, const std::string&) { return true; });
    manager.AddFadeInEvent([] { isFading = true; });
    manager.AddIsFadePlayingEvent([] { return isFading; });

    manager.RequestChange("A");
    // The log stops here however many ticks pass, until the connection answers.
    EXPECT_EQ(Settle(), "A.boot(0) ");
    fail();
    // A failed connection does not end the change: the screen is told, and then the fade holds
    // back the opening until isFading is false.
    EXPECT_EQ(Settle(), "A.failure ");
    isFading = false;
    EXPECT_EQ(Settle(), "A.opened ");
}

TEST_F(SequenceManagerTest, AChangeEndsWhatBelongsToTheScreenOnly) {
    using Level = GameObjectOrganizer::MANAGED_LEVEL;
    ProvideTemplate("Prop");
    manager.RequestChange("A");
    Settle();
    // An empty address gives no handle, and the changes after it must still work.
    EXPECT_FALSE(GameObjectOrganizer::CreateGameObject(""));
    manager.RequestChange("B");
    Settle();

    const auto global = GameObjectOrganizer::CreateGameObject("Prop", {}, {}, Level::GLOBAL);
    const auto local = GameObjectOrganizer::CreateGameObject("Prop");
    const auto loaded = ResourceOrganizer::Load<GameObject>("Prop");
    Settle();
    // Not stepped before the change is requested, so its creation is still under way when the
    // screen ends.
    const auto pending = GameObjectOrganizer::CreateGameObject("Prop");
    manager.RequestChange("C");
    Settle();
    EXPECT_TRUE(global->IsDone());
    // The finished object, the one still being made and the loaded asset all end with the screen,
    // while the global one stays.
    EXPECT_TRUE(local->destroy() && pending->destroy() && !loaded->gameObject());
    // A global object is ended by hand. The step lets the destruction take effect, after which its
    // handle must know of it.
    Destroy(global->gameObject());
    Step();
    EXPECT_TRUE(global->destroy());
    EXPECT_FALSE(GameObject::Find("Prop"));
}

TEST_F(SequenceManagerTest, AMissingScreenIsReportedAndTheQueueGoesOn) {
    ResourceOrganizer::onEssentialLoadFailed() +=
        Bind(&manager, [](const std::string& address) { s_Log += address + "! "; });
    // No template has this name, so the load fails. The listener logs the address, the fault is
    // recorded, and the next request runs nonetheless.
    manager.RequestChange("Missing");
    manager.RequestChange("A");
    EXPECT_EQ(Settle(), "Missing! A.boot(0) A.opened ");
    EXPECT_THAT(Faults::Take(), testing::ElementsAre(testing::HasSubstr("Missing")));
}

}  // namespace
}  // namespace Fwk
