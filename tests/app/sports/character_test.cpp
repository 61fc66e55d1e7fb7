/*
 * Exercises characters as live prefabs, from their bones and update gating to faces, spring bones,
 * wind, the referee and a bystander's gaze. The fixture sets up the services first and then loads
 * save and master data. Tests of a whole character take it from Model and pass it to Start, which
 * initializes it, opens its updates and runs two steps; other tests add or fetch a single
 * component and drive that directly. Results are read after stepping, from bone transforms,
 * animator states or renderer overrides.
 */
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data.h"
#include "app/sports/common/character/character_spring_bone.h"
#include "app/sports/common/character/character_spring_bone_controller.h"
#include "app/sports/common/character/npc_look_at.h"
#include "app/sports/common/character/referee_glimbo.h"
#include "app/sports/common/sports_information.h"
#include "engine/render/mesh_renderer.h"
#include "framework/core/time_manager.h"
#include "framework/resource/resource_loader.h"
#include "tests/support/engine_fixture.h"

namespace App::Sports {
namespace {

using Id = CharacterAlias::Id;
using NodeType = CharacterConstants::NodeType;

// Counts how often the base class lets the character update.
class CountingCharacter : public CharacterBase {
public:
    void OnCharacterUpdate() override { ++updates; }

    int updates = 0;
};

class CharacterTest : public Testing::EngineTest {
protected:
    CharacterTest() {
        const auto services = GameObject::Create("Services");
        // The pause tests reach this through TimeManager::instance(), so the component has to
        // exist before they run.
        services->AddComponent<Fwk::TimeManager>();
        services->AddComponent<Fwk::ResourceLoader>();
        services->AddComponent<Fwk::GameObjectOrganizer>();
        Fwk::GameObjectOrganizer::SetManagedLevel(Fwk::GameObjectOrganizer::MANAGED_LEVEL::SEQUENCE);
        services->AddComponent<AppSaveData>()->StartTask(AppSaveData::LoadAll());
        MasterDataManager::instance().LoadImmediately();
    }

    static Ref<CountingCharacter> Model(std::string_view file = "tavrin") {
        return Instantiate(fmt::format("Prefabs/Characters/chr_{}_m", file))->AddComponent<CountingCharacter>();
    }
    static void Start(Ref<CharacterBase> character, CharacterBase::SetupParameter setup = {Id::Tavrin}) {
        character->StartTask(character->Initialize(setup));
        character->SetUpdateStart(true);
        // These two steps already count as updates, which the pause test relies on when it expects
        // exactly 2.
        Step(2);
    }
    /// Degrees to the right that a z-up bone faces.
    static float Heading(Ref<GameObject> bone) {
        // On a z-up bone the face points along minus up. The angle is measured from +z towards +x,
        // so a facing of (1, 0, 1) gives 45 and (-1, 0, 2) gives -26.6.
        const Vec3 facing = -bone->transform()->up();
        return std::atan2(facing.x, facing.z) * RAD_TO_DEG;
    }
};

TEST_F(CharacterTest, EveryModelHasItsBonesAndItsHeight) {
    for (int number = 1; number < ToInt(Id::Max); ++number) {
        const Id id = Id(number);
        std::string file(CharacterAlias::Name(id));
        // The prefab files start in lower case, as in chr_tavrin_m.
        file[0] = char(std::tolower(file[0]));
        SCOPED_TRACE(file);
        const auto character = Model(file);
        Start(character, {id});
        for (int node = 0; node < ToInt(NodeType::Max); ++node) EXPECT_TRUE(character->GetNodeObject(NodeType(node)));
        const float top = character->GetComponentInChildren<SkinnedMeshRenderer>()->mesh()->bounds().max().y;
        // Yselle is the exception: the top of her mesh is compared with a fixed 0.16 instead of
        // her height().
        EXPECT_NEAR(top, id == Id::Yselle ? 0.16f : character->height(), 0.006f);
    }
}

TEST_F(CharacterTest, WorksOnlyOnceStartedAndNotWhilePaused) {
    const auto character = Model();
    Step(3);
    // Initialize and SetUpdateStart have not been called, so the three steps reach no update.
    EXPECT_EQ(character->updates, 0);
    // The second setup value leaves out the neck and facial controllers, as the last two checks
    // confirm.
    Start(character, {Id::Tavrin, true});
    Fwk::TimeManager::instance().Pause();
    Step(3);
    // Both updates come from Start; the three paused steps add none.
    EXPECT_EQ(character->updates, 2);
    EXPECT_FALSE(character->neckController());
    EXPECT_FALSE(character->facialController());
}

TEST_F(CharacterTest, TheHeadTurnsWithinItsLimitAndComesBack) {
    // Squonk is turned by the spine node instead of the head, so each entry names the bone to
    // measure.
    for (const auto& [id, file, node] :
         {std::tuple(Id::Tavrin, "tavrin", NodeType::Head), {Id::Squonk, "squonk", NodeType::Spine}}) {
        const auto character = Model(file);
        Start(character, {id});
        const Ref<GameObject> bone = character->GetNodeObject(node);
        const auto neck = character->neckController();
        neck->SetEnable(true);
        // Speed 0 means no turn, although the first target is 45 degrees to the right. The second
        // lies at atan2(-1, 2) = -26.6 and is reached. The third lies about 169 degrees to the
        // right, so the turn stops at the limit of 45.
        const struct {
            Vec3 offset;
            float speed, heading;
        } looks[] = {{{1, 0, 1}, 0, 0}, {{-1, 0, 2}, 5, -26.6f}, {{1, 0, -5}, 5, 45}};
        // Twice: a head that has come back to rest turns again.
        for (int round = 0; round < 2; ++round) {
            for (const auto& look : looks) {
                // The target is placed relative to the bone, so the offset alone sets the wanted
                // direction wherever the model's head is.
                neck->SetTargetPosition(bone->transform()->position() + look.offset, look.speed);
                Step(30);
                EXPECT_NEAR(Heading(bone), look.heading, 2.0f) << file << " in round " << round;
            }
            neck->SetForward(5);
            Step(60);
            EXPECT_NEAR(Heading(bone), 0, 2.0f);
        }
    }
}

TEST_F(CharacterTest, OnlyFreezingRestartsTheSameFace) {
    const auto character = Model();
    Start(character);
    // Layer 1 of the animator plays the face.
    const auto face = [&] { return character->GetComponent<Animator>()->GetCurrentState(1); };
    EXPECT_EQ(face().name, "tav_fit1_khn_loop_face");
    character->facialController()->ChangeFacial(FacialType::Fight, 0.5f);
    // The fight face is already playing, so the request does not restart it or move it to another
    // point.
    EXPECT_LT(face().normalizedTime, 0.5f);
    // Freezing does act on the same face: it jumps to the given point of the clip and stays there.
    // The hold ends by itself between the 30th and the 70th step.
    character->facialController()->FreezeFacial(FacialType::Fight, 0.5f);
    Step(30);
    EXPECT_EQ(face().normalizedTime, 0.5f);
    Step(40);
    EXPECT_GT(face().normalizedTime, 0.5f);
}

TEST_F(CharacterTest, TheSpecialFormReplacesTheMeshAndGlows) {
    const auto character = Model();
    const auto form = Instantiate("Prefabs/Characters/chr_tavrin_l_spform", character->transform());
    character->SetSpActionModel(form);
    Start(character);
    const auto glow = [&] {
        // The form is inactive until the change, and a search without Inactive::Include would not
        // find its renderer.
        return form->GetComponentInChildren<SkinnedMeshRenderer>(Inactive::Include)->overrides().GetFloat("_RimOn");
    };
    EXPECT_FALSE(form->activeSelf());
    character->ChangeSpActionModel(true);
    Step(7);
    // The glow rises evenly: half after 7 steps, and full well before the 17 of the next check.
    EXPECT_NEAR(glow(), 0.5f, 0.01f);
    // The normal mesh is hidden at once, while the glow is still rising.
    EXPECT_FALSE(character->transform()->Find("mesh")->gameObject()->activeSelf());
    Step(10);
    EXPECT_EQ(glow(), 1.0f);
    character->ChangeSpActionModel(false);
    Step(15);
    EXPECT_EQ(glow(), 0.0f);
}

TEST_F(CharacterTest, AScarfTrailsBehindAndHoldsWhenPausedDisabledOrCalmed) {
    const Ref<Transform> body = Model()->transform();
    const Ref<Transform> scarf = body->FindDescendant("Spring1_1");
    const auto springs = body->gameObject()->AddComponent<CharacterSpringBoneController>();
    springs->Initialize(
        Assets::Load<CharacterSpringBoneSetting>("ScriptableObjects/SpringBone/Ath10n_chr_tavrin_m_springbone"));
    // Pushes the body to the right at one unit per second, then returns how many degrees the scarf
    // bone is away from its rest rotation.
    const auto swingAfter = [&](int ticks) {
        for (; ticks > 0; --ticks) {
            body->SetPosition(body->position() + VEC3_RIGHT * Time::deltaTime());
            Step();
        }
        return Angle(scarf->localRotation(), QUAT_IDENTITY);
    };
    const float swing = swingAfter(180);
    EXPECT_GT(swing, 15.0f);
    Fwk::TimeManager::instance().Pause();
    // The swing keeps its angle through the pause instead of falling back to rest.
    EXPECT_NEAR(swingAfter(30), swing, 1.0f);
    Fwk::TimeManager::instance().PauseBreak();
    // Calming takes the swing out within three steps even though the body keeps moving and the
    // springs stay enabled.
    springs->CalmDown();
    EXPECT_LT(swingAfter(3), 3.0f);
    springs->SetEnable(false);
    // Disabled springs let the bone go back to rest, with no new swing from the movement.
    EXPECT_LT(swingAfter(120), 0.1f);
}

TEST_F(CharacterTest, TheWindGustsSidewaysWhileItIsActive) {
    const auto bone = GameObject::Create()->AddComponent<CharacterSpringBone>();
    // The bone's own simulation is not needed, as only the force that the wind writes into it is
    // read.
    bone->SetEnabled(false);
    const auto wind = GameObject::Create()->AddComponent<RandomWind>();
    wind->Setup({bone});
    std::set<float> gusts;
    for (int sample = 0; sample < 5; ++sample) {
        // Time has to pass between samples for the gust to change; five of them must give at least
        // three different values.
        StepSeconds(0.3f);
        wind->UpdateRandomWind();
        EXPECT_THAT(bone->springForce.x, testing::AllOf(testing::Ge(0), testing::Le(0.005f)));
        gusts.insert(bone->springForce.x);
    }
    EXPECT_GT(gusts.size(), 2u);
    wind->isWindActive = false;
    // An inactive wind still has to be updated once, because that call clears the last gust from
    // the bone.
    wind->UpdateRandomWind();
    EXPECT_EQ(bone->springForce, VEC3_ZERO);
}

TEST_F(CharacterTest, TheRefereeArrivesReadyWithItsSixStates) {
    SportsInformation::Create({.sportsId = SportsAlias::Id::Fenein});
    // The referee is placed below this root, as its path shows, so the root is set before Create.
    SportsInformation::SetSportsWorldRoot(GameObject::Create("World"));
    Ref<RefereeGlimbo> referee;
    // Owns the running task, so it has to stay in scope until the callback has delivered the
    // referee.
    Trackable owner;
    owner.StartTask(RefereeGlimbo::Create(Unowned([&](Ref<RefereeGlimbo> created) { referee = created; })));
    ASSERT_TRUE(StepUntil([&] { return bool(referee); }));
    EXPECT_THAT(referee->gameObject()->Path(), testing::StartsWith("World/NonPlayer[chr_glimbo"));
    EXPECT_EQ(referee->gameObject()->tag(), "Player");
    EXPECT_TRUE(referee->updateStart());

    using State = RefereeGlimbo::AnimationStateNameHash;
    for (const int state : {State::WaitLoop, State::RaiseLeftHand, State::RaiseRightHand, State::WaitLoopFlag,
                            State::RaiseRightHandFlag, State::RaiseLeftHandFlag}) {
        referee->animator().ChangeState(state);
    }
    referee->RaiseRightHand();
    // The hands are compared only after the clip has ended, when the right one is fully raised.
    ASSERT_TRUE(StepUntil([&] { return referee->animator().IsCurrentStateFinish(State::RaiseRightHand); }));
    const auto heightOf = [&](NodeType node) { return referee->GetNodeObject(node)->transform()->position().y; };
    EXPECT_GT(heightOf(NodeType::RightHand), heightOf(NodeType::LeftHand) + 0.02f);
}

TEST_F(CharacterTest, ClipsMatchWithoutTheirPrefixOnlyInCharacterMode) {
    const auto animator = Model("glimbo")->GetComponent<Animator>();
    // In character mode the first part of a clip name is ignored, so a request for the tav_ clip
    // finds this model's gli_ clip. Its 48 frames last 0.8 seconds, by name and by hash alike.
    const Fwk::AnimatorSimple character(animator, true), plain(animator, false);
    EXPECT_FLOAT_EQ(character.GetStateTotalFrame("tav_jdgcmn_khn_upL_00"), 48);
    EXPECT_FLOAT_EQ(character.GetStateTotalSec(StateHash("tav_jdgcmn_khn_upL_00")), 0.8f);
    // Without that mode the name has to match in full, and an unknown clip gives 0 instead of an
    // error.
    EXPECT_EQ(plain.GetStateTotalSec("tav_jdgcmn_khn_upL_00"), 0);
    EXPECT_FLOAT_EQ(plain.GetStateTotalSec(StateHash("gli_jdgcmn_khn_upL_00")), 0.8f);
}

TEST_F(CharacterTest, ABystanderKeepsLookingWhereItsTargetWas) {
    const auto bystander = Build(R"({ "template": "Prefabs/Characters/chr_harlo_m",
        "components": [{ "type": "NpcLookAt", "m_Head": "Head", "m_IsZUp": true }] })");
    const Ref<GameObject> head = bystander->transform()->FindDescendant("Head")->gameObject();
    const auto runner = GameObject::Create("Runner");
    runner->transform()->SetPosition({1, 0.1f, 2});
    const auto lookAt = bystander->GetComponent<NpcLookAt>();
    lookAt->SetTargetObject(runner);
    Step(30);
    // Having a target is not enough: the head stays still until Initialize is called.
    EXPECT_NEAR(Heading(head), 0, 2.0f);
    lookAt->Initialize();
    // One step with the runner still there lets the look-at take in its position.
    Step();
    DestroyImmediate(runner);
    Step(60);
    // The head goes on to atan2(1, 2) = 26.6 degrees, the direction of the last known position.
    EXPECT_NEAR(Heading(head), 26.6f, 2.0f);
}

}  // namespace
}  // namespace App::Sports
