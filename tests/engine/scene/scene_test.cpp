/*
 * Checks the life of scene objects: loading from templates, callbacks and their order, cloning,
 * destruction, transforms and which scene owns what. SceneProbe writes each callback it gets to
 * s_Log with its object's name, and tests compare that log with the order they expect.
 * Asynchronous loads and queued destruction do their work in Tick::Run, so such a test acts, runs
 * a tick and then looks. The fixture offers the template Test/Pair, two objects that refer to each
 * other, and fails a test that leaves a fault behind.
 */
#include <gmock/gmock.h>

#include "engine/prelude.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Shared by all the tests, so SetUp empties it; a test empties it again when only what comes next
// matters.
std::vector<std::string> s_Log;

class SceneProbe : public Component {
    // The fields listed here can be set by name from a template's JSON, and the methods named
    // there as handlers. The priority is not listed, so tests set it in code.
    REFLECT(SceneProbe, Component, FIELDS(other, onPress, number), METHODS(SetNumber, Vanish))

public:
    void SetNumber(int value) { number = value; }
    // Notes its name after destroying its own object, so the component must stay usable until the
    // running callback returns.
    void Vanish() {
        DestroyImmediate(gameObject());
        Note("gone");
    }

    Ref<SceneProbe> other;
    Callback<> onPress;
    int number = 0;
    int priority = 0;

private:
    void Note(std::string_view what) { s_Log.push_back(fmt::format("{} {}", what, name())); }
    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDestroy() override { Note("destroy"); }
    int updatePriority() const override { return priority; }
};

REGISTER(SceneProbe);

class SceneTest : public testing::Test {
protected:
    void SetUp() override {
        // Hidden is inactive, sits at x = 1, and its onPress sets the number of Top to 5. The
        // references are by node name and form a circle.
        Provide("Test/Pair", R"({"name": "Top", "components": [{"type": "SceneProbe", "other": "Hidden"}], "children": [
            {"name": "Hidden", "active": false, "position": [1, 0, 0], "components": [{"type": "SceneProbe",
             "other": "Top", "onPress": {"target": "Top", "method": "SetNumber", "argument": 5}}]}]})");
        s_Log.clear();
    }
    void TearDown() override {
        Tick::Reset();
        // Comes after the reset, so that faults raised during it count too.
        EXPECT_THAT(Faults::Take(), testing::IsEmpty());
    }
    static void Provide(std::string address, std::string_view rootJson) {
        auto source = std::make_shared<Template>();
        source->root = Value::ParseJson(rootJson);
        Assets::Provide(std::move(address), source);
    }
};

TEST_F(SceneTest, LoadCreatesChildrenFirstThenCallsBackThenStarts) {
    InstantiateAsync("Test/Pair", {}, [](Ref<GameObject>) { s_Log.push_back("loaded"); });
    EXPECT_TRUE(s_Log.empty());
    Tick::Run();
    // Hidden is created although it is inactive, but gets neither a start nor an update.
    EXPECT_THAT(s_Log, ElementsAre("create Hidden", "create Top", "loaded", "start Top", "update Top"));
}

TEST_F(SceneTest, LoadMakesNothingOnceItsRequesterOrParentIsGone) {
    const Ref<GameObject> requester = GameObject::Create();
    // Bound to the requester, this callback must not run after its death. The one below is not
    // bound and, if it runs, must be handed an empty reference.
    InstantiateAsync("Test/Pair", {}, Bind(requester, [](Ref<GameObject>) { FAIL(); }));
    InstantiateAsync("Test/Pair", requester->transform(), [](Ref<GameObject> made) { EXPECT_FALSE(made); });
    DestroyImmediate(requester);
    Tick::Run();
    EXPECT_EQ(Scenes::objectCount(), 0u);
}

TEST_F(SceneTest, UpdatesGoByPriorityThenCreation) {
    for (const char* name : {"a", "b", "c"}) GameObject::Create(name)->AddComponent<SceneProbe>();
    GameObject::Find("a")->GetComponent<SceneProbe>()->priority = PRIORITY_CAMERA;
    Tick::Run();
    s_Log.clear();
    Tick::Run();
    EXPECT_THAT(s_Log, ElementsAre("update b", "update c", "update a"));
}

TEST_F(SceneTest, UpdatesKeepTheirOrderAsComponentsComeAndGo) {
    const auto add = [](const char* name, int priority) {
        GameObject::Create(name)->AddComponent<SceneProbe>()->priority = priority;
    };
    add("a", 0);
    add("b", 0);
    add("c", PRIORITY_CAMERA);
    // A tick between the changes puts the order to use, so that later comers must be fitted into
    // one that already exists.
    Tick::Run();
    DestroyImmediate(GameObject::Find("b"));
    add("d", 0);
    add("e", PRIORITY_INPUT);
    Tick::Run();
    add("f", 0);
    Tick::Run();
    s_Log.clear();
    Tick::Run();
    EXPECT_THAT(s_Log, ElementsAre("update e", "update a", "update d", "update f", "update c"));
}

TEST_F(SceneTest, CloneRemapsInnerReferencesAndHandlersOnly) {
    const Ref<SceneProbe> top = Instantiate("Test/Pair")->GetComponent<SceneProbe>();
    const Ref<SceneProbe> copy = top->gameObject()->Clone()->GetComponent<SceneProbe>();
    // The copy's other is the copied Hidden, whose own reference and handler lead to the copied
    // Top, so the 5 reaches the copy and the original keeps its 0.
    EXPECT_NE(copy->other, top->other);
    EXPECT_EQ(copy->other->other, copy);
    copy->other->onPress();
    EXPECT_EQ(copy->number, 5);
    EXPECT_EQ(top->number, 0);
    // Only Hidden is cloned here; Top lies outside the copy, so the reference still leads to the
    // original.
    EXPECT_EQ(top->other->gameObject()->Clone()->GetComponent<SceneProbe>()->other, top);
}

TEST_F(SceneTest, ComponentMayDestroyItselfFromItsOwnCallback) {
    const Ref<SceneProbe> top = Instantiate("Test/Pair")->GetComponent<SceneProbe>();
    Tick::Run();
    s_Log.clear();
    top->onPress = Bind(top, &SceneProbe::Vanish);
    // This only queues the object, so top is still there for the call below, which destroys it at
    // once. The tick then meets an object already gone and must not destroy it a second time.
    Destroy(top->gameObject());
    top->onPress();
    EXPECT_FALSE(top);
    Tick::Run();
    EXPECT_THAT(s_Log, ElementsAre("destroy Top", "destroy Hidden", "gone Top"));
}

TEST_F(SceneTest, NestedTemplateIsOverlaidAndKeepsItsOwnReferences) {
    Provide("Test/Outer", R"({"children": [{"template": "Test/Pair"},
        {"template": "Test/Pair", "name": "Top", "scale": 2, "components": [{"type": "SceneProbe", "number": 3}]}]})");
    const Ref<SceneProbe> second = Instantiate("Test/Outer")->transform()->GetChild(1)->GetComponent<SceneProbe>();
    // The overlay changes the number in the template's own SceneProbe and leaves its other as it
    // was.
    EXPECT_EQ(second->number, 3);
    // Both children hold nodes named Top and Hidden, so names must be looked up within each nested
    // template.
    EXPECT_EQ(second->other->other, second);
    // Hidden's local x of 1 times the overlaid scale of 2.
    EXPECT_EQ(second->other->transform()->position(), Vec3(2, 0, 0));
}

TEST_F(SceneTest, ContentMistakesAreReportedByName) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"components": [{"type": "Nonesuch"}]})", "unknown class \"Nonesuch\""},
        {R"({"components": [{"type": "SceneProbe", "m_Typo": 1}]})", "unknown field \"m_Typo\""},
        {R"({"components": [{"type": "SceneProbe", "other": "Lost"}]})", "no node \"Lost\""},
        {R"({"components": [{"type": "SceneProbe", "onPress": "OnTypo"}]})", "unknown handler \"OnTypo\""},
        {R"({"children": [{"template": "Test/Bad"}]})", "contains itself"},
    };
    for (const auto& [json, message] : cases) {
        // Takes the place of the template from the round before. The last case names this same
        // address, which is how it comes to contain itself.
        Provide("Test/Bad", json);
        Instantiate("Test/Bad");
        EXPECT_THAT(Faults::Take(), ElementsAre(HasSubstr(message)));
    }
}

TEST_F(SceneTest, ReparentingKeepsThePoseAskedFor) {
    const Ref<Transform> parent = GameObject::Create()->transform(), child = GameObject::Create()->transform();
    parent->SetEulerAngles({0, 90, 0});
    parent->SetLocalScale(Vec3(2));
    child->SetPosition({0, 0, 1});
    child->SetParent(parent, Keep::LocalPose);
    // The local place 0, 0, 1 is doubled to 0, 0, 2, and the quarter turn about y takes +z to +x.
    EXPECT_LT(Distance(child->position(), Vec3(2, 0, 0)), 1e-5f);
    child->SetParent({}, Keep::WorldPose);
    EXPECT_LT(Distance(child->position(), Vec3(2, 0, 0)), 1e-5f);
    // The parent's scale of 2 has to move into the child for its size in the world to stay.
    EXPECT_EQ(child->localScale(), Vec3(2));
}

// A move of an object whose descendants are all still waiting to work out their pose skips them, so the way in
// which parts of a chain are read between moves must not leave a stale pose behind.
TEST_F(SceneTest, DescendantsFollowEveryMoveWhateverWasReadBetween) {
    const Ref<Transform> top = GameObject::Create()->transform(), middle = GameObject::Create()->transform(),
                         leaf = GameObject::Create()->transform(), other = GameObject::Create()->transform();
    middle->SetParent(top, Keep::LocalPose);
    leaf->SetParent(middle, Keep::LocalPose);
    other->SetParent(top, Keep::LocalPose);
    middle->SetLocalPosition({0, 1, 0});
    leaf->SetLocalPosition({0, 0, 1});
    // Which transforms are read after each move of the top: none, the top alone, a branch, one end, all.
    const std::vector<std::vector<Ref<Transform>>> reads = {{},           {top},         {other}, {middle}, {leaf},
                                                            {top, other}, {leaf, other}, {},      {middle}, {leaf}};
    for (size_t i = 0; i < reads.size(); ++i) {
        const float x = float(i + 1);
        top->SetLocalPosition({x, 0, 0});
        // The result is dropped: the call is there to make this transform work out its pose.
        for (const Ref<Transform>& read : reads[i]) read->position();
        EXPECT_EQ(leaf->position(), Vec3(x, 1, 1)) << i;
        EXPECT_EQ(other->position(), Vec3(x, 0, 0)) << i;
        // The quarter turn takes the leaf's offset from 0, 0, 1 to 1, 0, 0, hence x + 1, 1, 0. It
        // is undone at the end of the round, since the next one expects the straight chain.
        middle->SetLocalRotation(Euler(0, 90, 0));
        EXPECT_LT(Distance(leaf->position(), Vec3(x + 1, 1, 0)), 1e-5f) << i;
        middle->SetLocalRotation(QUAT_IDENTITY);
    }
}

// Rotation and scale are worked out without the matrices when they are all that is read, which leaves fresh rotations
// under stale poses; every turn or scale of the top must still reach all below, and give the same numbers as a chain
// whose poses are only ever worked out whole.
TEST_F(SceneTest, RotationsReadAloneFollowEveryTurnAbove) {
    const auto chain = [] {
        std::array<Ref<Transform>, 3> levels;
        for (size_t i = 0; i < levels.size(); ++i) {
            levels[i] = GameObject::Create()->transform();
            if (i > 0) levels[i]->SetParent(levels[i - 1], Keep::LocalPose);
            levels[i]->SetLocalPosition({0.5f, float(i), 1});
            levels[i]->SetLocalEulerAngles({float(i) * 10, 30, 0});
        }
        return levels;
    };
    // Two equal chains: the first is read in parts between the turns, the second only in the
    // checks that end a round, as the measure for the first.
    const std::array<Ref<Transform>, 3> read = chain(), whole = chain();
    // ROTATION and POSE stand only in the second place of a pair, so it does no harm that they
    // share their values with TOP and MIDDLE.
    enum { TOP, MIDDLE, LEAF, ROTATION = 0, POSE = 1 };
    // Which levels are read, and how, between two turns of the top.
    const std::vector<std::vector<std::pair<int, int>>> reads = {
        {},
        {{MIDDLE, ROTATION}},
        {{LEAF, ROTATION}},
        {{MIDDLE, ROTATION}, {LEAF, ROTATION}},
        {{LEAF, ROTATION}, {MIDDLE, POSE}},
        {{MIDDLE, POSE}},
        {{TOP, ROTATION}},
        {{LEAF, POSE}, {MIDDLE, ROTATION}},
        {},
    };
    uint32_t version = read[LEAF]->poseVersion();
    const auto turn = [&](float degrees) {
        for (const auto& levels : {read, whole}) {
            levels[TOP]->SetLocalEulerAngles({0, degrees, 5});
            levels[TOP]->SetLocalScale(Vec3(1 + degrees / 40));
        }
    };
    for (size_t i = 0; i < reads.size(); ++i) {
        turn(float(i) * 20);
        for (const auto& [level, how] : reads[i]) {
            if (how == ROTATION)
                read[level]->rotation();
            else
                read[level]->position();
        }
        // Another angle and scale than before the reads: round 1 goes from 20 degrees and 1.5 to
        // 27 degrees and 1.675, so a value kept from the first turn would show.
        turn(float(i) * 20 + 7);
        EXPECT_EQ(read[LEAF]->rotation(), whole[LEAF]->rotation()) << i;
        EXPECT_EQ(read[MIDDLE]->rotation(), whole[MIDDLE]->rotation()) << i;
        EXPECT_EQ(read[LEAF]->worldScale(), whole[LEAF]->worldScale()) << i;
        EXPECT_EQ(read[LEAF]->position(), whole[LEAF]->position()) << i;
        // The exchange hands back the version of the round before and stores this one, so each
        // round must have moved it on.
        EXPECT_NE(read[LEAF]->poseVersion(), std::exchange(version, read[LEAF]->poseVersion())) << i;
    }
}

// The way into an object's space walks its ancestors from the root down, and takes the levels above a fixed depth by
// a call of its own; an axis of scale 0 reads as 0.
TEST_F(SceneTest, PointsGoIntoAnObjectsSpaceAtAnyDepth) {
    std::vector<Ref<Transform>> chain = {GameObject::Create()->transform()};
    for (int depth = 1; depth < 40; ++depth) {
        const Ref<Transform> level = GameObject::Create()->transform();
        level->SetParent(chain.back(), Keep::LocalPose);
        level->SetLocalPosition({0.5f, -0.25f, float(depth % 3)});
        level->SetLocalEulerAngles({float(depth * 7), float(depth * 11), 0});
        // An uneven scale above a turned child shears the space, so the way in cannot be one turn
        // and one scale. As 1.25 * 0.8 is 1, the volume stays the same down the chain.
        level->SetLocalScale(depth % 4 == 0 ? Vec3(1.25f, 0.8f, 1) : Vec3(1));
        chain.push_back(level);
    }
    for (const size_t depth : {0, 1, 30, 31, 32, 33, 39}) {
        const Vec3 local(0.3f, -1.5f, 2);
        EXPECT_LT(Distance(chain[depth]->InverseTransformPoint(chain[depth]->TransformPoint(local)), local), 1e-3f)
            << depth;
    }
    chain[39]->SetLocalScale({1, 0, 1});
    EXPECT_EQ(chain[39]->InverseTransformPoint(Vec3(3)).y, 0) << "nothing divides by a scale of 0";
}

TEST_F(SceneTest, ParentlessObjectsDieWithTheSceneThatWasActive) {
    const Ref<Scene> first = Scenes::Load("Test/Pair"), second = Scenes::Load("Test/Pair");
    // Loading the second scene left the first one active, so this object belongs to the first and
    // outlives the unloading below.
    const Ref<GameObject> early = GameObject::Create();
    Scenes::SetActive(second);
    const Ref<GameObject> late = GameObject::Create();
    Scenes::Unload(second);
    EXPECT_TRUE(early);
    EXPECT_FALSE(late);
    EXPECT_EQ(Scenes::active(), first);
}

}  // namespace
}  // namespace Engine
