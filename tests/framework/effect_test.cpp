/*
 * Plays effects, trails and a spin built from JSON templates and checks them after counted ticks,
 * 60 to the second. Effects go through the organizer, which makes them from a provided template,
 * calls back when one is destroyed and drops it from its dictionary. The tests therefore hold a
 * reference to the effect and watch it, the callback count and the dictionary together.
 */
#include "framework/effect/effect_organizer.h"
#include "framework/effect/game_object_geometry.h"
#include "framework/effect/trail.h"
#include "tests/framework/framework_fixture.h"

namespace Fwk {
namespace {

class EffectTest : public FrameworkTest {
protected:
    static std::shared_ptr<Template> Parse(std::string_view json) {
        const auto asset = std::make_shared<Template>();
        asset->root = Value::ParseJson(json);
        return asset;
    }

    /// An effect that emits for half a second, of particles that live as long.
    Ref<EffectComponent> Create(bool loops) {
        Assets::Provide("Puff", Parse(fmt::format(R"({{"children": [{{"scale": [3, 3, 3], "components": [{{
            "type": "ParticleSystem", "m_Loop": {}, "m_Duration": 0.5, "m_Rate": 30, "m_Lifetime": [0.5, 0.5]}}]}}]}})",
                                                  loops)));
        const auto handle = EffectOrganizer::CreateEffectCore("Puff", Vec3(1, 2, 3), {}, {}, true, {},
                                                              Unowned([this](Ref<EffectComponent>) { ++m_Destroyed; }),
                                                              GameObjectOrganizer::MANAGED_LEVEL::GLOBAL);
        // Creation is asynchronous, so a few ticks are allowed for the handle to finish before its
        // object is read.
        for (int tick = 0; tick < 5 && !handle->IsDone(); ++tick) Step();
        return handle->gameObject()->GetComponent<EffectComponent>();
    }

    EffectOrganizer& m_Organizer = Add<EffectOrganizer>();
    int m_Destroyed = 0;
};

TEST_F(EffectTest, AOneShotRemovesItselfAndALoopWaitsToBeDeleted) {
    const auto once = Create(false);
    const auto loop = Create(true);
    EXPECT_EQ(once->transform()->position(), Vec3(1, 2, 3));
    // Emission of 0.5 s and a particle life of 0.5 s make about 60 ticks: the one-shot is still
    // there after 50 and gone after 65.
    Step(50);
    EXPECT_TRUE(once);
    Step(15);
    EXPECT_FALSE(once);
    EXPECT_EQ(m_Destroyed, 1);

    loop->Delete(false);
    loop->Play();
    loop->Delete(true);
    Step(20);
    // Deleting the loop stops emission first and keeps the object while particles live, at most 30
    // ticks more. It is still readable at 20 and gone by 35, and two calls to Delete add one to
    // the count.
    EXPECT_FALSE(loop->particles()[0]->isEmitting());
    Step(15);
    EXPECT_EQ(m_Destroyed, 2);
    EXPECT_TRUE(m_Organizer.dictionary().empty());
}

TEST_F(EffectTest, ScaleIsRelativeToTheTemplate) {
    const auto effect = Create(true);
    for (const float scale : {2.0f, 1.0f}) {
        effect->SetScale(Vec3(scale));
        // The child is 3 in the template, so the scales give 6 and then 3 again; a scale
        // multiplied onto the last one would leave 6.
        EXPECT_EQ(effect->particles()[0]->transform()->localScale(), Vec3(3 * scale));
    }
    effect->Delete(true);
    Step();
}

TEST_F(EffectTest, TrailsKeepTheirProportionsAndFadeWhenPaused) {
    const auto owner = Parse(R"({
        "components": [{"type": "TrailComponent", "m_infos": [{"m_EffectType": "RED", "m_TrailEffect": "Red"}]}],
        "children": [{"name": "Red", "active": false, "components": [{"type": "TrailEffect", "m_trails": ["A", "B"]}],
            "children": [{"name": "A", "components": [{"type": "TrailRenderer", "m_StartWidth": 0.1}]},
                         {"name": "B", "components": [{"type": "TrailRenderer", "m_StartWidth": 0.05}]}]}]})")
                           ->Instantiate();
    const auto trails = owner->GetComponent<TrailComponent>();
    // The trail object starts inactive, so the search has to include inactive ones.
    const auto red = owner->GetComponentInChildren<TrailEffect>(Inactive::Include);
    trails->Play("BLUE", 1);
    EXPECT_FALSE(red->gameObject()->activeSelf());
    trails->Play("RED", 0.5f);
    trails->SetStartWidth(0.2f);
    // The widths 0.1 and 0.05 keep their ratio: with the first at 0.2, the second becomes 0.1.
    EXPECT_FLOAT_EQ(red->trails()[1]->startWidth(), 0.1f);

    trails->Pause();
    Step(30);
    // Half of the 0.5 given to Play is left after 30 ticks; after 62 the object is switched off.
    EXPECT_NEAR(red->time(), 0.25f, 1e-3f);
    Step(32);
    EXPECT_FALSE(red->gameObject()->activeSelf());
}

TEST_F(EffectTest, ASpinGoesOnPastAQuarterTurnOfPitch) {
    auto& spin = Add<GameObjectGeometryAddRotation>();
    spin.addXRotationPerSecound = 90;
    Step(120);
    // 90 degrees a second for 2 seconds is 180. Rotations are compared by the angle between them,
    // because Euler angles read back past 90 of pitch can come out as a different triple.
    EXPECT_LT(Angle(spin.transform()->localRotation(), Euler(180, 0, 0)), 0.5f);
}

}  // namespace
}  // namespace Fwk
