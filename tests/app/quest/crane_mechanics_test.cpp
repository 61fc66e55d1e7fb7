#include "app/quest/crane_game/crane_mechanics.h"
#include "engine/core/codec.h"
#include "engine/physics/physics.h"
#include "tests/app/sound/sound_fixture.h"

namespace App::Sequence::QuestCraneGame::Stage {
namespace {

/// The parts play their travel and bar sounds as they move.
class CraneMechanicsTest : public Sound::SoundFixture {
protected:
    /// A machine whose carriage goes from home (0.2, 0.15) to (-0.2, -0.15) at 0.4 a second, and whose bar lowers
    /// 0.3 at 0.5 a second.
    static std::shared_ptr<DataModels::CraneData> Data() {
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
    EXPECT_EQ(carriage->position(), (Vec3{0.2f, 0.77f, 0.15f})) << "home is the range's maximum, at the height";

    travel->SetState(CraneTranslationController::State::Right);
    StepSeconds(0.25f);
    EXPECT_NEAR(travel->position().x, 0.1f, 0.01f) << "right lowers x";
    EXPECT_EQ(travel->position().y, 0.15f);
    EXPECT_TRUE(travel->isPlaying);
    travel->SetState(CraneTranslationController::State::None);
    Step(2);
    EXPECT_FALSE(travel->isPlaying) << "still once no travel runs";

    travel->SetState(CraneTranslationController::State::Forward);
    StepSeconds(3);
    EXPECT_EQ(travel->position().y, -0.15f) << "forward lowers z and stops at the range";
    EXPECT_FALSE(travel->isPlaying);
    EXPECT_NEAR(carriage->position().z, -0.15f, 1e-5f);

    travel->SetState(CraneTranslationController::State::Return);
    ASSERT_TRUE(StepUntil([&] { return !travel->isPlaying; }, 3));
    EXPECT_EQ(travel->position(), (Vec2{0.2f, 0.15f})) << "the return ends exactly at home";
    EXPECT_EQ(carriage->position(), (Vec3{0.2f, 0.77f, 0.15f}));
}

TEST_F(CraneMechanicsTest, TheBarLowersUntilItsProbeFindsAnObjectJustBelowAndLiftsToTheTop) {
    struct Case {
        std::optional<float> floorTop;  // of a box on the layer "Object", or none
        float lowest;                   // how far the bar gets
    };
    for (const Case& c : {Case{std::nullopt, -0.3f}, Case{0.6f, -0.1f}}) {
        const Ref<GameObject> machine = GameObject::Create("Crane");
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
        EXPECT_LE(bar->scale(), expected + CraneBarController::MaxDistance + 1e-4f);
        EXPECT_GE(bar->scale(), expected - 1e-4f);
        EXPECT_EQ(bar->isStopped(), c.floorTop.has_value());
        EXPECT_NEAR(claw->localPosition().y, bar->scale(), 1e-6f);

        bar->SetState(CraneBarController::State::Contracting);
        ASSERT_TRUE(StepUntil([&] { return !bar->isPlaying; }, 3));
        EXPECT_EQ(bar->scale(), 0);
        DestroyImmediate(machine);
        if (floor) DestroyImmediate(floor);
        Step();
    }
}

}  // namespace
}  // namespace App::Sequence::QuestCraneGame::Stage
