/*
 * Runs the crane's moving parts, the prizes, the props and the stage in the physics simulation,
 * stepping time until each part reports that it has stopped. The parts share one pattern: they get
 * their transforms or colliders first, then Initialize with the data, and after that a state sets
 * them moving while isPlaying tells whether they still are. The later tests join these pieces: a
 * prize falls into the outlet, a production shows it and counts it, and a whole claw picks up a
 * ball. Prizes, productions and their texts go through the current CraneGameWork.
 */
#include "app/quest/crane_game/crane_mechanics.h"
#include "app/quest/crane_game/crane_game_work.h"
#include "app/quest/crane_game/layoutables.h"
#include "app/quest/crane_game/producibles.h"
#include "app/quest/crane_game/stage_root.h"
#include "engine/core/codec.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "tests/app/sound/sound_fixture.h"

namespace App::Sequence::QuestCraneGame::Stage {
namespace {

/// The parts play their travel and bar sounds as they move.
class CraneMechanicsTest : public Sound::SoundFixture {
protected:
    /// A machine whose carriage goes from home (0.2, 0.15) to (-0.2, -0.15) at 0.4 a second, and whose bar lowers
    /// 0.3 at 0.5 a second.
    static std::shared_ptr<DataModels::CraneData> Data() {
        // No height is given, so the machine stands at the default of 0.77.
        auto data = std::make_shared<DataModels::CraneData>();
        ReadContext context;
        ReadFields(*data, Value::ParseJson(R"({"m_MovementRangeSetting": {"m_Min": [-0.2, -0.15], "m_Max": [0.2, 0.15]},
            "m_MovementSpeed": 0.4, "m_BarRangeSetting": {"m_Min": -0.3, "m_Max": 0}, "m_BarSpeed": 0.5})"),
                   context);
        return data;
    }
};

TEST_F(CraneMechanicsTest, TheCarriageTravelsRightThenForwardWithinItsRangeAndReturnsHome) {
    const Ref<GameObject> machine = GameObject::Create("Crane");
    const Ref<Transform> carriage = GameObject::Create("Carriage", machine->transform())->transform();
    const auto travel = machine->AddComponent<CraneTranslationController>();
    travel->SetTransform(carriage);
    travel->Initialize(Data());
    // The range is a pair of numbers on the ground plane: its second one, 0.15, becomes the
    // carriage's z, and the height fills y.
    EXPECT_EQ(carriage->position(), (Vec3{0.2f, 0.77f, 0.15f})) << "home is the range's maximum, at the height";

    travel->SetState(CraneTranslationController::State::Right);
    // A quarter of a second at 0.4 a second covers 0.1, from 0.2 down to 0.1. The tolerance allows
    // for the length of a frame.
    StepSeconds(0.25f);
    EXPECT_NEAR(travel->position().x, 0.1f, 0.01f) << "right lowers x";
    // The y of this two-part position is the carriage's z, which a move to the right must leave
    // alone.
    EXPECT_EQ(travel->position().y, 0.15f);
    EXPECT_TRUE(travel->isPlaying);
    travel->SetState(CraneTranslationController::State::None);
    // The flag follows the movement in the update, so setting the state to None does not clear it
    // until the simulation has stepped.
    Step(2);
    EXPECT_FALSE(travel->isPlaying) << "still once no travel runs";

    travel->SetState(CraneTranslationController::State::Forward);
    // The way from 0.15 to -0.15 takes 0.75 seconds at this speed. Three seconds are far more, so
    // it is the range that ends the move and not the clock.
    StepSeconds(3);
    EXPECT_EQ(travel->position().y, -0.15f) << "forward lowers z and stops at the range";
    EXPECT_FALSE(travel->isPlaying);
    EXPECT_NEAR(carriage->position().z, -0.15f, 1e-5f);

    travel->SetState(CraneTranslationController::State::Return);
    // The carriage comes back from about 0.1 and -0.15, with both axes away from home. The last
    // step has to end on the target itself, because later moves start from there.
    ASSERT_TRUE(StepUntil([&] { return !travel->isPlaying; }, 3));
    EXPECT_EQ(travel->position(), (Vec2{0.2f, 0.15f})) << "the return ends exactly at home";
    EXPECT_EQ(carriage->position(), (Vec3{0.2f, 0.77f, 0.15f}));
}

TEST_F(CraneMechanicsTest, TheBarLowersUntilItsProbeFindsAnObjectJustBelowAndLiftsToTheTop) {
    struct Case {
        std::optional<float> floorTop;  // of a box on the layer "Object", or none
        float lowest;                   // how far the bar gets
    };
    // Without a floor the bar runs to the end of its range, -0.3. A floor at 0.6 stops it at about
    // -0.1, well inside the range.
    for (const Case& c : {Case{std::nullopt, -0.3f}, Case{0.6f, -0.1f}}) {
        const Ref<GameObject> machine = GameObject::Create("Crane");
        // With the bar fully up the claw is at 0.77, the height from which the expected stop below
        // is worked out.
        machine->transform()->SetPosition({0, 0.77f, 0});
        const Ref<Transform> claw = GameObject::Create("Claw", machine->transform())->transform();
        const Ref<SphereCollider> probe = GameObject::Create("Probe", claw)->AddComponent<SphereCollider>();
        probe->SetRadius(0.02f);
        probe->SetIsTrigger(true);
        probe->transform()->SetLocalPosition({0, -0.05f, 0});
        Ref<GameObject> floor;
        if (c.floorTop) {
            floor = GameObject::Create("Floor");
            floor->SetLayer(Layers::Index("Object"));
            // The box is 0.1 thick, so its centre lies 0.05 under the wanted top.
            floor->transform()->SetPosition({0, *c.floorTop - 0.05f, 0});
            floor->AddComponent<BoxCollider>()->SetSize({1, 0.1f, 1});
        }
        const auto bar = machine->AddComponent<CraneBarController>();
        bar->SetParts(probe, {claw});
        bar->Initialize(Data());
        bar->SetState(CraneBarController::State::Expanding);
        ASSERT_TRUE(StepUntil([&] { return !bar->isPlaying; }, 3));
        // The probe's lowest point stops within the ray's reach above the floor.
        const float expected = c.floorTop ? *c.floorTop - 0.77f + 0.05f + 0.02f : c.lowest;
        // For the floor at 0.6 the expected value is 0.6 - 0.77 + 0.05 + 0.02 = -0.1: the probe
        // hangs 0.05 below the claw and reaches 0.02 further down, so there it would just touch.
        // The bar may stop up to MaxDistance sooner, but not lower.
        EXPECT_LE(bar->scale(), expected + CraneBarController::MaxDistance + 1e-4f);
        EXPECT_GE(bar->scale(), expected - 1e-4f);
        // isStopped tells the two endings apart: it is true after the probe found something, and
        // false when the range ran out.
        EXPECT_EQ(bar->isStopped(), c.floorTop.has_value());
        EXPECT_NEAR(claw->localPosition().y, bar->scale(), 1e-6f);

        bar->SetState(CraneBarController::State::Contracting);
        ASSERT_TRUE(StepUntil([&] { return !bar->isPlaying; }, 3));
        EXPECT_EQ(bar->scale(), 0);
        // Both objects must be gone before the next round, or its probe could meet the old floor.
        // The first round has no floor, so its reference is empty.
        DestroyImmediate(machine);
        if (floor) DestroyImmediate(floor);
        Step();
    }
}

TEST_F(CraneMechanicsTest, APlacedPrizeWeighsItsKindTimesItsVolumeAndLiesAsleep) {
    // Initialize is not handed any masses; the prize finds them through the current work, which
    // must exist and hold the prize data by then.
    CraneGameWork work(0);
    auto prizes = std::make_shared<DataModels::PrizeData>();
    ReadContext context;
    ReadFields(*prizes, Value::ParseJson(R"({"m_PrizeSettings": [{"m_Mass": 1}, {"m_Mass": 2}, {"m_Mass": 0.5}]})"),
               context);
    work.SetupPrizeData(prizes);
    const Ref<GameObject> object = GameObject::Create("Prize");
    object->AddComponent<SphereCollider>()->SetRadius(0.02f);
    const Ref<Rigidbody> body = object->AddComponent<Rigidbody>();
    const auto prize = object->AddComponent<Layoutables::Prize>();
    // Switching the object off first shows that Initialize turns it on again.
    object->SetActive(false);
    prize->Initialize(PrizeId::Squonk, {0.1f, 0.5f, 0}, QUAT_IDENTITY, {2, 1, 1.5f});
    EXPECT_TRUE(object->activeSelf());
    // Squonk is entry 2 with a mass of 0.5, and the scale has a volume of 2 * 1 * 1.5 = 3, which
    // makes 1.5.
    EXPECT_FLOAT_EQ(body->mass(), 1.5f);
    EXPECT_EQ(prize->localScale(), (Vec3{2, 1, 1.5f}));
    // A body that was awake would drop more than a metre in half a second of free fall, so an
    // unchanged height proves that it sleeps.
    StepSeconds(0.5f);
    EXPECT_TRUE(prize->isSleeping());
    EXPECT_FLOAT_EQ(prize->height(), 0.5f) << "hangs where it was laid until something wakes it";
    EXPECT_FALSE(prize->hasAnimator());
    prize->SetAnimationShake();  // without an animation it changes nothing
}

TEST_F(CraneMechanicsTest, OnlyAPropWithABodyAndASpeedTurnsAndItsAnglesWrap) {
    // Each prop is asked to play as soon as it is laid out. Whether it does depends on the body
    // and the speed it was made with.
    const auto make = [](bool body, Vec3 speed) {
        const Ref<GameObject> object = GameObject::Create("Prop");
        object->AddComponent<BoxCollider>()->SetSize({0.2f, 0.02f, 0.2f});
        if (body) object->AddComponent<Rigidbody>()->SetIsKinematic(true);
        const auto prop = object->AddComponent<Layoutables::Prop>();
        prop->SetEulerAngleSpeeds(speed);
        prop->Initialize(PropId::TurnTable, {0, 0.1f, 0}, Quat(glm::radians(Vec3{0, 30, 0})), Vec3{1});
        prop->SetIsPlaying(true);
        return prop;
    };
    // A prop without a body, or with a speed of zero on each axis, ignores the request to play.
    EXPECT_FALSE(make(false, {0, 90, 0})->isPlaying());
    EXPECT_FALSE(make(true, {0, 0, 0})->isPlaying());
    const auto forward = make(true, {0, 200, 0});
    const auto backward = make(true, {0, -200, 0});
    EXPECT_TRUE(forward->isPlaying());
    // Two seconds at 200 degrees give 400, which wraps to 40; backwards, -400 wraps to 320. The 30
    // degrees it was laid out with are not part of this angle, or the first value would be 70.
    StepSeconds(2.0f);
    EXPECT_NEAR(forward->eulerAngles().y, 400 - 360, 1.0f) << "from no rotation, below 360";
    EXPECT_NEAR(backward->eulerAngles().y, 360 - 40, 1.0f) << "above 0";
    forward->SetIsPlaying(false);
    const Vec3 held = forward->eulerAngles();
    Step(5);
    EXPECT_EQ(forward->eulerAngles(), held);
}

TEST_F(CraneMechanicsTest, TheOutletKeepsEachPrizeThatFallsInOnceInOrderAndInitialisationWaitsForTheCrane) {
    const Ref<GameObject> stage = GameObject::Create("Stage");
    // The boxes are made as solid colliders; SetColliders turns the outlet into a trigger, without
    // which a prize would land on it and not fall in.
    const auto trigger = [&](const char* name, Vec3 at) {
        const Ref<BoxCollider> box = GameObject::Create(name, stage->transform())->AddComponent<BoxCollider>();
        box->transform()->SetPosition(at);
        box->SetSize({0.1f, 0.05f, 0.1f});
        return box;
    };
    const auto outlet = trigger("Outlet", {0, 0, 0});
    const auto sound = trigger("FallSound", {0, 0.1f, 0});
    const auto root = stage->AddComponent<StageRoot>();
    EXPECT_THAT(Faults::Take(), testing::ElementsAre(testing::HasSubstr("names no crane"))) << "this stage has none";
    root->SetColliders(outlet, sound);
    EXPECT_TRUE(outlet->isTrigger());

    int waited = 0;
    // The call is kept until a crane is set. Calls made after that run at once, which gives the
    // two counts below.
    root->WaitForCrane(Unowned([&] { ++waited; }));
    Step();
    EXPECT_EQ(waited, 0) << "no crane yet";
    const auto crane = GameObject::Create("Crane")->AddComponent<CraneController>();
    root->SetCraneController(crane);
    root->WaitForCrane(Unowned([&] { ++waited; }));
    EXPECT_EQ(waited, 2) << "the waiting call ran as the crane came, a later one at once";

    root->SetFallSoundEventEnabled(true);
    std::vector<Ref<Layoutables::Prize>> dropped;
    // The height depends on x: the first ball starts at 0.22 and the second at 0.18, so the one
    // made last arrives first. They are 0.04 apart sideways with a radius of 0.01 and do not
    // touch.
    for (const float x : {0.02f, -0.02f}) {
        const Ref<GameObject> ball = GameObject::Create("Ball");
        ball->transform()->SetPosition({x, 0.2f + x, 0});
        ball->AddComponent<SphereCollider>()->SetRadius(0.01f);
        ball->AddComponent<Rigidbody>();
        dropped.push_back(ball->AddComponent<Layoutables::Prize>());
    }
    // The prizes go to sleep as their components start, which takes a step. Waking them sooner
    // would be undone.
    Step(2);
    for (const auto& prize : dropped) {
        EXPECT_TRUE(prize->isSleeping()) << "a new prize is put to sleep";
        prize->rigidbody()->WakeUp();  // as a touch of the claw would
    }
    StepSeconds(1);
    ASSERT_EQ(root->prizes().size(), 2u) << "each once, though it stays inside";
    EXPECT_EQ(root->prizes()[0], dropped[1]) << "the lower one came first";
    // Taking removes the prize from the front, so the order of arrival is the order of handing
    // out. An empty queue gives an empty reference.
    EXPECT_EQ(root->TakePrize(), dropped[1]);
    EXPECT_EQ(root->TakePrize(), dropped[0]);
    EXPECT_FALSE(root->TakePrize());
}

TEST_F(CraneMechanicsTest, AProductionRaisesThePrizeBeforeTheCameraRevealsItAndOnlyAGenuineOneCounts) {
    CraneGameWork work(0);
    ReadContext context;
    auto prizes = std::make_shared<DataModels::PrizeData>();
    // The entries stand at their prize ids: 0 is Pellow, 1 is Spudrelle and 4 is Glimbo, whose
    // name id of 0 means no name.
    ReadFields(*prizes, Value::ParseJson(R"({"m_PrizeSettings": [{"m_NameId": 920005, "m_MessageId": 0},
        {"m_NameId": 920005}, {}, {}, {"m_NameId": 0}]})"),
               context);
    work.SetupPrizeData(prizes);
    auto produce = std::make_shared<DataModels::ProduceData>();
    ReadFields(*produce, Value::ParseJson(R"({"m_CameraSetting": {"m_Position": [0.3, 0.5, 0.6], "m_NearClipPlane": 0.2,
        "m_FarClipPlane": 0.4}, "m_TargetSettings": [{"m_Extent": 0.5}], "m_WaitTimeSetting": {"m_Up": 0.5,
        "m_Open": 0.25, "m_Close": 0.25}})"),
               context);
    work.SetupProduceData(produce);

    struct Case {
        PrizeId id;
        bool genuine;
        int speaker;
        float top;  // where the rise ends
    };
    // The rise ends at the camera's height of 0.5, less the extent times the prize's y scale.
    // Pellow has an extent of 0.5 and a scale of 0.2, so it ends at 0.5 - 0.1 = 0.4. The others
    // are beyond the end of the target list, have an extent of 0 and end at 0.5.
    for (const Case& c : {Case{PrizeId::Pellow, true, 0, 0.5f - 0.5f * 0.2f}, Case{PrizeId::Spudrelle, false, 0, 0.5f},
                          Case{PrizeId::Glimbo, true, 1, 0.5f}}) {
        SCOPED_TRACE(int(c.id));
        const Ref<GameObject> object = GameObject::Create("Prize");
        object->transform()->SetLocalScale({1, 0.2f, 1});
        object->AddComponent<SphereCollider>()->SetRadius(0.02f);
        object->AddComponent<Rigidbody>();
        const auto prize = object->AddComponent<Layoutables::Prize>();
        // Initialize is not called here, so the id is set by hand; it decides which production is
        // made and whether it counts.
        prize->id = c.id;
        const std::unique_ptr<Producibles::IProducible> production = Producibles::CreateProducible(prize);
        ASSERT_TRUE(production);
        EXPECT_EQ(production->isGenuine(), c.genuine);
        EXPECT_EQ(production->speechBubblesIndex(), c.speaker);
        // The production moves the prize itself, so the body must no longer answer to gravity and
        // touches.
        EXPECT_TRUE(prize->rigidbody()->isKinematic());
        // The prize starts at a height of 0, under the camera's x. Its z is half way between the
        // near and far planes, (0.2 + 0.4) / 2 = 0.3 in front of the camera's 0.6.
        EXPECT_THAT(prize->localPosition(), testing::Eq(Vec3{0.3f, 0, 0.6f - 0.3f})) << "between the planes";

        // Clears what the last round left, so that a text found at the end was written by this
        // production.
        work.PlayProductionText("", "");
        float highest = 0;
        int frames = 0;
        // The limit of 200 frames ends the loop if the production never finishes; the duration
        // check below then fails.
        for (; !production->isDone() && frames < 200; ++frames) {
            Step();
            production->Update();
            highest = std::max(highest, prize->localPosition().y);
        }
        // The waits add up to 0.5 + 0.25 + 0.25 = 1 second.
        EXPECT_NEAR(frames * Time::TICK_SECONDS, 1.0f, 0.1f) << "rise, open and close";
        EXPECT_NEAR(highest, c.top, 1e-4f);
        EXPECT_FALSE(object->activeSelf()) << "hidden at the end";
        EXPECT_EQ(work.productionText().first.empty(), c.id == PrizeId::Glimbo) << "a name id of 0 has no name";
        EXPECT_EQ(work.productionText().second, "");
        // The count is read after the production is done and again after Dispose, because it is
        // Dispose that adds the win.
        const int before = work.playStats.successfulCount;
        production->Dispose();
        EXPECT_EQ(work.playStats.successfulCount - before, c.genuine ? 1 : 0);
    }
    // Without a prize there is no production, so a caller has to check the result.
    EXPECT_FALSE(Producibles::CreateProducible({}));
}

TEST_F(CraneMechanicsTest, ATurningTurntableCarriesAPrizeByFriction) {
    const Ref<GameObject> table = GameObject::Create("TurnTable");
    table->AddComponent<BoxCollider>()->SetSize({0.3f, 0.02f, 0.3f});
    table->AddComponent<Rigidbody>()->SetIsKinematic(true);
    const auto prop = table->AddComponent<Layoutables::Prop>();
    // 45 degrees a second for the two seconds of play make a quarter turn.
    prop->SetEulerAngleSpeeds({0, 45, 0});
    prop->Initialize(PropId::TurnTable, {0, 0, 0}, QUAT_IDENTITY, Vec3{1});
    const Ref<GameObject> object = GameObject::Create("Prize");
    object->AddComponent<BoxCollider>()->SetSize(Vec3{0.03f});
    object->AddComponent<Rigidbody>();
    const auto prize = object->AddComponent<Layoutables::Prize>();
    // The table's top is at 0.01 and half the prize is 0.015, so it would rest at 0.025. It is
    // laid 0.001 above that and hangs there asleep.
    prize->Initialize(PrizeId::Pellow, {0.1f, 0.026f, 0}, QUAT_IDENTITY, Vec3{1});
    StepSeconds(0.5f);
    ASSERT_TRUE(prize->isSleeping()) << "a placed prize lies asleep until the table moves";
    prop->SetIsPlaying(true);
    StepSeconds(2);
    const Vec3 at = prize->position();
    // After a quarter turn x should be near 0. The bound of 0.08 lets the prize slip behind a good
    // deal, but it must have gone round by about 37 degrees at least, as 0.1 * cos(37) is 0.08.
    EXPECT_NEAR(glm::length(Vec2{at.x, at.z}), 0.1f, 0.02f) << "it stays on its circle";
    EXPECT_LT(at.x, 0.08f) << "carried round by about 90 degrees, not left behind";
    EXPECT_GT(at.y, 0.0f) << "still on the table";
}

/// A claw of two fingers over a ball on the floor: it lowers, closes on the ball, lifts it and opens to drop it.
class CraneClawTest : public CraneMechanicsTest {
protected:
    // The movement range is a single point, so the carriage stays over the ball at x and z 0 and
    // just the bar and the arms move. The arms open to -30 and close towards 25.
    static std::shared_ptr<DataModels::CraneData> ClawData(int armPower) {
        auto data = std::make_shared<DataModels::CraneData>();
        ReadContext context;
        ReadFields(*data,
                   Value::ParseJson(fmt::format(R"({{"m_ArmRangeSetting": {{"m_Min": -30, "m_Max": 25}},
            "m_ArmSpeed": 60, "m_ArmPower": {}, "m_BarRangeSetting": {{"m_Min": -0.4, "m_Max": 0}}, "m_BarSpeed": 0.3,
            "m_MovementRangeSetting": {{"m_Min": [0, 0], "m_Max": [0, 0]}}, "m_Height": 0.4}})",
                                                armPower)),
                   context);
        return data;
    }

    // Puts the ball on the floor and a ready crane above it, then waits until the ball lies still.
    // It returns nothing because ASSERT_TRUE can stand just in such a function.
    void Build(int armPower) {
        const Ref<GameObject> floor = GameObject::Create("Floor");
        floor->SetLayer(Layers::Index("Object"));
        // The floor's top is at 0, half its thickness above its centre; the ball's centre is at
        // its radius, so it starts out touching the floor.
        floor->transform()->SetPosition({0, -0.05f, 0});
        floor->AddComponent<BoxCollider>()->SetSize({1, 0.1f, 1});

        const Ref<GameObject> ball = GameObject::Create("Ball");
        ball->transform()->SetPosition({0, 0.03f, 0});
        ball->AddComponent<SphereCollider>()->SetRadius(0.03f);
        ball->AddComponent<Rigidbody>();
        prize = ball->AddComponent<Layoutables::Prize>();

        const Ref<GameObject> root = GameObject::Create("Crane");
        const Ref<Transform> carriage = GameObject::Create("Carriage", root->transform())->transform();
        claw = GameObject::Create("Claw", carriage)->transform();
        const Ref<SphereCollider> probe = GameObject::Create("Probe", claw)->AddComponent<SphereCollider>();
        probe->SetRadius(0.005f);
        probe->SetIsTrigger(true);
        probe->transform()->SetLocalPosition({0, -0.01f, 0});
        std::vector<Ref<CraneArmController>> arms;
        for (const auto& [x, direction] : {std::pair{0.035f, CraneArmController::Direction::Right},
                                           std::pair{-0.035f, CraneArmController::Direction::Left}}) {
            // The pivots hang under the claw, so the bar carries the fingers along when it moves
            // the claw. The arm controllers sit under the root instead and reach their pivot
            // through SetPivot.
            const Ref<GameObject> pivot = GameObject::Create("Pivot", claw);
            pivot->transform()->SetLocalPosition({x, 0, 0});
            pivot->AddComponent<Rigidbody>()->SetIsKinematic(true);
            const Ref<GameObject> finger = GameObject::Create("Finger", pivot->transform());
            // Half the finger's length of 0.08 puts its upper end at the pivot, which makes the
            // finger swing from there like a hinge.
            finger->transform()->SetLocalPosition({0, -0.04f, 0});
            finger->AddComponent<BoxCollider>()->SetSize({0.006f, 0.08f, 0.03f});
            const Ref<CraneArmController> arm =
                GameObject::Create("Arm", root->transform())->AddComponent<CraneArmController>();
            arm->SetPivot(pivot->transform(), direction);
            arms.push_back(arm);
        }
        const auto bar = GameObject::Create("Bar", root->transform())->AddComponent<CraneBarController>();
        bar->SetParts(probe, {claw});
        const auto travel = root->AddComponent<CraneTranslationController>();
        travel->SetTransform(carriage);
        crane = root->AddComponent<CraneController>();
        // The parts and the data must be in place before Initialize, and Initialize before any
        // state is set.
        crane->SetParts(arms, bar, travel, ClawData(armPower));
        Step();  // the arms start, and their fingers turn solid
        crane->Initialize();
        crane->ResetParameters();
        ASSERT_TRUE(StepUntil([&] { return prize->isSleeping(); }, 3));
    }

    /// Sets a part going and waits until it reports that it has stopped.
    [[nodiscard]] bool Run(const std::function<void()>& start, const std::function<bool()>& playing) {
        start();
        // A part reports that it plays once it has been updated. Without this step the wait could
        // see it still at rest from before and end at once.
        Step();
        return StepUntil([&] { return !playing(); }, 5);
    }

    // Build fills these three references; until it has run they are empty.
    Ref<Layoutables::Prize> prize;
    Ref<Transform> claw;
    Ref<CraneController> crane;
};

TEST_F(CraneClawTest, TheClawLowersClosesOnABallLiftsItAndDropsItWhenItOpens) {
    Build(10);
    ASSERT_TRUE(
        Run([&] { crane->SetBarState(CraneBarController::State::Expanding); }, [&] { return crane->isBarPlaying(); }));
    crane->SetBarState(CraneBarController::State::None);
    // The range alone would let the claw down from 0.4 to the floor itself, so a stop before that
    // must come from the probe.
    EXPECT_TRUE(crane->bar()->isStopped()) << "stopped by the floor below the probe, not by the range";
    EXPECT_LT(claw->position().y, 0.1f);

    ASSERT_TRUE(
        Run([&] { crane->SetArmState(CraneArmController::State::Closing); }, [&] { return crane->isArmPlaying(); }));
    for (const auto& arm : crane->arms()) {
        EXPECT_TRUE(arm->isStopped()) << "the ball stops each arm before its range ends";
        EXPECT_LT(arm->angle(), 25);
        // The arms were given a power of 10, and an arm that the ball has stopped must have
        // counted at least as many hits.
        EXPECT_GE(arm->hitCount(), 10);
    }
    // The arms are set to None before the bar lifts, and the grip has to hold without them being
    // driven further.
    crane->SetArmState(CraneArmController::State::None);

    ASSERT_TRUE(Run([&] { crane->SetBarState(CraneBarController::State::Contracting); },
                    [&] { return crane->isBarPlaying(); }));
    crane->SetBarState(CraneBarController::State::None);
    EXPECT_NEAR(claw->position().y, 0.4f, 1e-4f) << "the bar's top, at the carriage's height";
    // The wait gives a weak grip time to fail: a ball that slips would be well below 0.3 after
    // half a second.
    StepSeconds(0.5f);
    EXPECT_GT(prize->height(), 0.3f) << "lifted with the claw, and still held";

    ASSERT_TRUE(
        Run([&] { crane->SetArmState(CraneArmController::State::Opening); }, [&] { return crane->isArmPlaying(); }));
    // Nothing is in the way when the arms open, so they end exactly on the lower limit of their
    // range.
    for (const auto& arm : crane->arms()) EXPECT_EQ(arm->angle(), -30);
    StepSeconds(1.5f);
    // The ball's centre rests at its radius above the floor, 0.03. The fall takes about a quarter
    // of a second, and the rest of the wait lets it settle.
    EXPECT_NEAR(prize->height(), 0.03f, 0.005f) << "dropped back onto the floor";
}

}  // namespace
}  // namespace App::Sequence::QuestCraneGame::Stage

namespace App::Sequence::QuestCraneGame::Stage {
namespace {

TEST_F(CraneMechanicsTest, TheEditorsPartsOfTheCraneGoAsItIsMade) {
    Template part;
    // The component to test is named by its type with its namespace and sits on a child, so the
    // body itself must outlive the removal.
    part.root = Value::ParseJson(R"({"name": "Body", "components": [{"type": "MeshRenderer"}],
        "children": [{"name": "Guide", "components": [{"type": "QuestCraneGame::Stage::CraneGameObjectDestroyer"}]}]})");
    const Ref<GameObject> body = part.Instantiate();
    // The child is still there straight after the template is made; it takes a step until it is
    // gone.
    EXPECT_EQ(body->transform()->childCount(), 1u);
    Step();
    EXPECT_EQ(body->transform()->childCount(), 0u) << "the editor's part is gone";
}

}  // namespace
}  // namespace App::Sequence::QuestCraneGame::Stage
