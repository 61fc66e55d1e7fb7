/*
 * Covers several services, mostly through the shared fixture: singletons, time scale, loading and
 * unloading, tuning files and Lua scripts, then reactive fields, encryption and JSON without it.
 * Loads and scripts go on over ticks, so those tests start something, step, and look at callbacks,
 * handles and recorded faults. Many of them end or refuse the work midway to see that nothing is
 * left behind and that each waiting party gets an answer.
 */
#include "engine/core/gzip.h"
#include "framework/core/reactive_field.h"
#include "framework/resource/parameter_data_file.h"
#include "framework/script/lua_organizer.h"
#include "framework/serialization/crypto.h"
#include "framework/serialization/serializers.h"
#include "tests/framework/framework_fixture.h"

namespace Fwk {
namespace {

class Tuning : public ParameterDataFile {
    REFLECT(Tuning, ParameterDataFile, FIELDS(speed, laps))

public:
    float speed = 1;
    int laps = 3;
};
REGISTER(Tuning);

struct Stage : Trackable {
    enum class Side { Left, Right };

    // Makes Say callable from a script under that name.
    LuaMethods luaMethods() { return {{"Say", LuaMethod(*this, &Stage::Say)}}; }
    void Say(const std::string& line, Side side) {
        log += fmt::format("{}@{} ", line, EnumName(side));
        // The coroutine is what a script has to wait for: Say itself returns at once, and the next
        // line should run only after the second is over.
        LuaOrganizer::instance().StartApplicationCoroutine(Speak());
    }
    Task Speak() { co_await Seconds(1); }

    std::string log;
};

TEST_F(FrameworkTest, ASecondSingletonIsDestroyedAndTheFirstStays) {
    TimeManager& first = TimeManager::instance();
    // A Ref turns empty when its object is destroyed, so it can be checked after the step without
    // touching freed memory.
    const Ref<TimeManager> second = &Add<TimeManager>();
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(&TimeManager::instance(), &first);
}

TEST_F(FrameworkTest, PausesDoNotNest) {
    TimeManager::SetScale(0.5f);
    TimeManager::instance().Pause();
    TimeManager::instance().Pause();
    EXPECT_EQ(TimeManager::scale(), 0);
    // One break ends both pauses and brings back 0.5. If the second Pause had stored the current
    // scale, 0 would come back instead.
    TimeManager::instance().PauseBreak();
    EXPECT_EQ(TimeManager::scale(), 0.5f);
}

TEST_F(FrameworkTest, AScaleSetDuringAPauseWaitsForItsEnd) {
    TimeManager::SetScale(0.3f);
    TimeManager::instance().Pause();
    // Does not end the pause: the new scale is remembered and replaces the 0.3 that would
    // otherwise return.
    TimeManager::SetScale(1);
    EXPECT_EQ(TimeManager::scale(), 0);
    TimeManager::instance().PauseBreak();
    EXPECT_EQ(TimeManager::scale(), 1);
    TimeManager::SetScale(0.5f);
    EXPECT_EQ(TimeManager::scale(), 0.5f);
}

TEST_F(FrameworkTest, ALoadReleasedAtAnyTimeLeavesNothingBehind) {
    ProvideTemplate("Prop");
    // Releases the load before, during and after its completion.
    for (int ticks = 0; ticks < 4; ++ticks) {
        int calls = 0;
        auto handle = ResourceOrganizer::Load<GameObject>("Prop", Unowned([&](Ref<GameObject>) { ++calls; }));
        Step(ticks);
        ResourceOrganizer::Unload(handle);
        // Gives a load that was still running the time to arrive, so that a late object or
        // callback would be noticed.
        Step(3);
        // The load needs two ticks: released after 0 or 1 the callback stays silent, after 2 or 3
        // it has run once.
        EXPECT_EQ(calls, ticks >= 2) << ticks;
        EXPECT_FALSE(GameObject::Find("Prop")) << ticks;
        EXPECT_TRUE(ResourceLoader::instance().loadedHandles().empty());
    }
}

TEST_F(FrameworkTest, AnAssetThatIsMissingOrOfAnotherKindIsReportedOnceAndAnsweredWithNull) {
    ProvideTemplate("Prop");
    struct Case {
        const char* address;
        const char* fault;
    };
    // One address has nothing behind it, the other holds a template where a text is asked for.
    for (const Case& each :
         {Case{"Missing", "there is no asset \"Missing\""}, Case{"Prop", "\"Prop\" is a Template, not a"}}) {
        struct Waiter : Trackable {
            Task Wait(ResourceHandlePtr handle) {
                awaited = co_await Finished<TextAsset>(handle);
                done = true;
            }
            // An empty pointer is also the initial value, so done is needed to show that the wait
            // really came to its end.
            std::shared_ptr<TextAsset> awaited;
            bool done = false;
        } waiter;
        std::vector<std::shared_ptr<TextAsset>> answers;
        const auto handle = ResourceOrganizer::Load<TextAsset>(
            each.address, Unowned([&](std::shared_ptr<TextAsset> text) { answers.push_back(text); }));
        // A second party waits on the same handle, and still a single fault may be recorded.
        waiter.StartTask(waiter.Wait(handle));
        Step(3);
        EXPECT_TRUE(handle->isDone()) << each.address;
        EXPECT_THAT(answers, testing::ElementsAre(nullptr)) << each.address;
        EXPECT_TRUE(waiter.done && !waiter.awaited) << each.address;
        EXPECT_THAT(Faults::Take(), testing::ElementsAre(testing::HasSubstr(each.fault)));
    }
}

TEST_F(FrameworkTest, AWaitForAnObjectWithALimitEndsAndSaysWhatWasNotMade) {
    ProvideTemplate("Prop");
    struct Waiter : Trackable {
        Task Wait(GameObjectOrganizer::HandlePtr handle) {
            co_await handle->CreateWait(1);
            done = true;
        }
        bool done = false;
    };
    const auto create = [](const std::string& address) {
        return GameObjectOrganizer::CreateGameObject(address, {}, {}, GameObjectOrganizer::MANAGED_LEVEL::GLOBAL);
    };
    Waiter made, missing;
    made.StartTask(made.Wait(create("Prop")));
    missing.StartTask(missing.Wait(create("Missing")));
    // Five ticks are enough to make the object but lie within the limit of one second; the 60 that
    // follow go past it.
    Step(5);
    EXPECT_TRUE(made.done);
    EXPECT_FALSE(missing.done);
    Step(60);
    EXPECT_TRUE(missing.done);
    // Looks for one fault among others, since the missing asset is reported as well.
    EXPECT_THAT(Faults::Take(), testing::Contains(testing::HasSubstr("Missing was not made within 1 s")));
}

TEST_F(FrameworkTest, ASceneCanBeUnloadedWhileItLoads) {
    ProvideTemplate("Stadium");
    // Unloads with no tick in between, so the scene has had no chance to appear; the steps after
    // it would show one that arrives late.
    ResourceOrganizer::UnloadScene(ResourceOrganizer::LoadScene("Stadium"));
    Step(3);
    EXPECT_FALSE(GameObject::Find("Stadium"));
}

TEST_F(FrameworkTest, AParameterFileOverlaysTheDefaults) {
    // Leaves out laps, which must keep its 3, and adds a field that the class does not have, which
    // must not make the load fail.
    ProvideText("Parameter/Tuning", R"({"speed": 2.5, "unknown": 1})");
    Tuning& tuning = Add<Tuning>();
    // A missing file is reported and answered with false, yet the same object can be set up again
    // afterwards.
    EXPECT_FALSE(tuning.Setup("Parameter/Absent"));
    EXPECT_THAT(Faults::Take(),
                testing::ElementsAre(R"(there is no tuning "Parameter/Absent", so Tuning keeps its defaults)"));
    EXPECT_TRUE(tuning.Setup("Parameter/Tuning"));
    EXPECT_EQ(tuning.speed, 2.5f);
    EXPECT_EQ(tuning.laps, 3);
}

TEST_F(FrameworkTest, AScriptWaitsForTheListedCalls) {
    // Scripts are expected compressed. The first call uses a dot and the second a colon, and both
    // must reach the same method.
    ProvideText("Lua/Talk",
                Gzip("function Update()\n  stage.Say('a', Side.Right)\n\n  stage:Say('b', Side.Left)\nend"));
    LuaOrganizer& lua = Add<LuaOrganizer>();
    Stage stage;
    // Types and globals are set before Initialize, so the script finds stage and Side when it
    // runs.
    lua.RegisterType<Stage>();
    lua.SetGlobals("stage", stage);
    lua.RegisterType<Stage::Side>();
    lua.SetGlobalsEnum<Stage::Side>("Side");
    lua.onEndScript = Bind(&stage, [&] { stage.log += "end"; });
    // The list names the calls whose coroutines the script waits for. Playing starts from the
    // callback, as the script is not ready before.
    lua.Initialize("Talk", {"Say"}, Bind(&lua, [&](bool) { lua.Play(); }));

    // Still within the first call's second, so the second line has not run. After 150 ticks in
    // all, both waits are over.
    Step(50);
    EXPECT_EQ(stage.log, "a@Right ");
    Step(100);
    EXPECT_EQ(stage.log, "a@Right b@Left end");
}

TEST_F(FrameworkTest, AScriptThatIsMissingOrNotCompressedReportsFailure) {
    ProvideText("Lua/Plain", "function Update() end");
    std::vector<bool> results;
    Add<LuaOrganizer>();
    // The first text exists but is not compressed, the second does not exist. Each must be
    // answered with false exactly once, or the list would have another length.
    for (const char* name : {"Plain", "Missing"}) {
        LuaOrganizer::instance().Initialize(name, {}, Unowned([&](bool success) { results.push_back(success); }));
    }
    Step(2);
    EXPECT_THAT(results, testing::ElementsAre(false, false));
}

TEST(ReactiveField, TellsEachObserverOncePerChange) {
    static std::vector<int> seen;
    // A plain function pointer cannot capture, hence the static list. It also lets the field
    // recognise the second registration as the same observer.
    void (*const observe)(int) = [](int value) { seen.push_back(value); };
    ReactiveField<int> field(1);
    field.AddObserve(observe);
    field.AddObserve(observe);
    // The field starts at 1, so setting 1 changes nothing, the first 2 is told once, and the
    // second 2 is no change either.
    for (const int value : {1, 2, 2}) field.SetValue(value);
    EXPECT_THAT(seen, testing::ElementsAre(2));
}

TEST(Crypto, RoundTripsAndGivesNothingOnAnyError) {
    const std::string key(16, 'k'), iv(16, 'v');
    const Crypto crypto(key, iv);
    EXPECT_EQ(crypto.DecryptText(crypto.EncryptText("Mirenza")), "Mirenza");
    // Binary data is encrypted as its hex digits, which is what comes out when it is decrypted as
    // text.
    EXPECT_EQ(crypto.DecryptText(crypto.EncryptBinary("\x0A\xFF")), "0AFF");
    // The fifth digit has no partner and is dropped, so two bytes remain.
    EXPECT_EQ(crypto.DecryptBinary(crypto.EncryptText("0AFF1")), "\x0A\xFF");
    // A wrong key, a text that is no ciphertext and an IV of 32 bytes all give an empty string and
    // throw nothing.
    EXPECT_EQ(Crypto(iv, iv).DecryptText(crypto.EncryptText("Mirenza")), "");
    EXPECT_EQ(crypto.DecryptText("!"), "");
    EXPECT_EQ(Crypto(key, iv + iv).EncryptText("Mirenza"), "");
}

TEST(Serializers, JsonIsCompactAndPassesErrorsOn) {
    const Json<std::optional<std::vector<int>>> json;
    EXPECT_EQ(json.Serialize(json.Deserialize("[ 1, 2 ]")), "[1,2]");
    // A null is a valid value for an optional and gives an empty one, whereas the cut off text
    // below is an error and throws.
    EXPECT_FALSE(json.Deserialize("null"));
    EXPECT_THROW(json.Deserialize("[1,"), DataError);
}

}  // namespace
}  // namespace Fwk
