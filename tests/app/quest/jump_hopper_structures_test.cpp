/*
 * Builds footholds, enemies, springs, rings and lasers from small JSON models and checks how they
 * load, react to collisions and move as frames are stepped. The fixture registers the models under
 * addresses, Made returns a template pointing at one of them, and Build loads a record's structure
 * and waits for its callback. Collisions are fed in by calling the handlers directly, so no
 * physics contact has to happen first. The culling test uses bare scene objects instead of
 * records, and the template list test runs without the engine fixture.
 */
#include "app/quest/jump_hopper/structure_culling.h"
#include "app/quest/jump_hopper/structure_foothold.h"
#include "app/quest/jump_hopper/structure_rings.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "tests/framework/framework_fixture.h"

namespace App::Sequence::QuestJumpHopper {
namespace {

using namespace DataModels;
using namespace Structure;

/// Models as the content makes them: a cloud with its "root" node, a walker, a spring, a laser emitter with its beam,
/// a ring with a trigger and a dash ring without any collider.
class JumpHopperStructuresTest : public Fwk::FrameworkTest {
protected:
    // The models must be provided before a test body runs, because the templates refer to them by
    // address. GoogleTest constructs a new fixture for each test, so they are provided afresh
    // every time.
    JumpHopperStructuresTest() {
        Model("cloud", R"({"name": "cloud", "components": [{"type": "MeshRenderer"}],
                           "children": [{"name": "root", "position": [0, 0.1, 0]}]})");
        Model("walker", R"({"name": "walker", "components": [{"type": "MeshRenderer"}],
                            "children": [{"name": "Capsule", "components": [{"type": "CapsuleCollider"}]}]})");
        Model("spring", R"({"name": "spring", "components": [{"type": "BoxCollider"}]})");
        Model("ring", R"({"name": "ring", "components": [{"type": "SphereCollider"}]})");
        Model("dash", R"({"name": "dash"})");
        // Both nested nodes start inactive. The beam is visible only if loading the laser switches
        // on the whole chain, which the laser test checks with activeInHierarchy.
        Model("emitter", R"({"name": "emitter", "components": [{"type": "SphereCollider"}],
            "children": [{"name": "eff_muzzle", "active": false,
                "children": [{"name": "laser_effect", "active": false, "components": [{"type": "BoxCollider"}]}]}]})");
    }

    static void Model(const std::string& address, const std::string& json) {
        const auto asset = std::make_shared<Template>();
        asset->root = Value::ParseJson(json);
        Assets::Provide(address, asset);
    }

    // The model argument must be an address passed to Model. The name is independent of it, so two
    // templates can share one model, as "thin" and "cloud" do with the cloud.
    template <class T>
    static std::shared_ptr<T> Made(const std::string& name, const std::string& model) {
        auto made = std::make_shared<T>();
        made->m_TemplateName = name;
        made->m_FilePath = model;
        return made;
    }

    /// Builds a record's structure and steps until it is ready.
    template <class T>
    Ref<T> Build(const BaseStructureData& record, Ref<Transform> parent = {}) {
        // The callback fills this local, whether it is called during Load or in a later step.
        // GoogleTest's ASSERT macros need a function returning void, so a timeout is only recorded
        // here and gives an empty Ref; that is why callers assert the result before using it.
        Ref<BaseStructure> built;
        record.structureTemplate()->Load(parent, record, [&](Ref<BaseStructure> structure) { built = structure; });
        EXPECT_TRUE(StepUntil([&] { return bool(built); }, 1));
        return built.As<T>();
    }
};

TEST_F(JumpHopperStructuresTest, AFootholdCarriesItsRiderInsideItsSpaceOnItsRootNode) {
    const auto cloud = Made<TemplateFootholdData>("cloud", "cloud");
    // The first two numbers are the offset of the space's centre and the last two its size. The
    // record's scale stretches the size but not the offset, which the bounds below show.
    cloud->m_Rect = {1, 2, 4, 1};
    FootholdData record;
    record.m_Template = cloud;
    record.m_Position = {10, 5, 0};
    record.m_Scale = {2, 1, 1};
    record.m_EnableEnemy = true;
    record.m_EnemyData.m_Template = Made<TemplateEnemyData>("walker", "walker");
    record.m_EnemyData.m_StartPosition = {20, 0, 0};
    // Left stands for walking towards +x and Right for walking towards -x: below, the walker goes
    // from 15 down to 13 while its direction reads Right.
    record.m_EnemyData.m_StartDirection = EnemyData::Direction::Left;
    const Ref<GameObject> stage = GameObject::Create("Stage");

    const Ref<Foothold> foothold = Build<Foothold>(record, stage->transform());
    ASSERT_TRUE(foothold);
    EXPECT_EQ(foothold->gameObject()->name(), "Foothold.cloud");
    EXPECT_EQ(foothold->transform()->parent(), stage->transform());
    EXPECT_EQ(foothold->gameObject()->layer(), Layers::Index("Object"));
    EXPECT_EQ(foothold->structureType(), StructureType::Foothold);
    ASSERT_TRUE(foothold->enemy());
    // The rider hangs under the model's "root" node and not directly under the foothold, so it is
    // carried along by whatever moves that node.
    EXPECT_EQ(foothold->enemy()->transform()->parent()->gameObject()->name(), "root");
    EXPECT_EQ(foothold->enemy()->gameObject()->layer(), Layers::Index("Object")) << "the rider is the foothold's";
    const Enemy::SpaceData& space = *foothold->enemySpaceData();
    // Along x the centre is 10 + 1 = 11 and the half width 4 * 2 / 2 = 4, giving 7 to 15. Along y
    // the centre is 5 + 2 = 7 and the half height 0.5, giving 6.5 to 7.5.
    EXPECT_NEAR(space.min.x, 7, 1e-4f);
    EXPECT_NEAR(space.min.y, 6.5f, 1e-4f);
    EXPECT_NEAR(space.max.x, 15, 1e-4f);
    EXPECT_NEAR(space.max.y, 7.5f, 1e-4f);
    const Ref<Transform> walker = foothold->enemy()->structureModel()->transform();
    EXPECT_NEAR(walker->position().x, 15, 1e-4f) << "a start outside the space is pulled in";
    EXPECT_NEAR(walker->position().y, 6.5f, 1e-4f) << "on the bottom of its space";
    EXPECT_FALSE(walker->Find("Capsule")->gameObject()->activeSelf()) << "the model's own capsule meets nothing";

    // Walking towards -x from the far end at the template's speed times the factor, turning at each end.
    Step();
    EXPECT_EQ(foothold->enemy()->direction(), EnemyData::Direction::Right) << "turned at the end it started on";
    // The pace is one unit per second, so two seconds from 15 lead to 13. The next 6.5 seconds use
    // six to reach the end at 7 and half a second to come back to about 7.5, which is below 8 and
    // facing Left again.
    StepSeconds(2);
    EXPECT_NEAR(walker->position().x, 13, 0.05f);
    StepSeconds(6.5f);
    EXPECT_EQ(foothold->enemy()->direction(), EnemyData::Direction::Left) << "back from 7";
    EXPECT_LT(walker->position().x, 8);

    // The enemy is still enabled in the record, so the null template alone decides that no rider
    // is made. The foothold itself must still finish loading, or Build would time out.
    record.m_EnemyData.m_Template = nullptr;
    const Ref<Foothold> lonely = Build<Foothold>(record);
    ASSERT_TRUE(lonely) << "an enemy without a template: loaded without a rider";
    EXPECT_FALSE(lonely->enemy());
}

TEST_F(JumpHopperStructuresTest, AnimatorsRunOnlyWhileTheirRenderersAreInTheMainCamerasView) {
    const Ref<GameObject> stage = GameObject::Create("Stage");
    stage->AddComponent<StructureCulling>();
    const Ref<GameObject> eye = GameObject::Create("Eye");
    // Nothing hands this camera to the culling component; the tag is what marks it as the main
    // one.
    eye->SetTag("MainCamera");
    eye->AddComponent<Camera>()->SetFieldOfView(60);
    eye->transform()->SetPosition({0, 0, -10});
    const auto animated = [&](const std::string& name, Vec3 position) {
        const Ref<GameObject> object = GameObject::Create(name, stage->transform());
        object->transform()->SetPosition(position);
        const Ref<Animator> animator = object->AddComponent<Animator>();
        // The renderer sits on a child of the animator's object, so visibility has to be judged
        // from the renderers below the animator.
        const Ref<GameObject> mesh = GameObject::Create("Mesh", object->transform());
        mesh->AddComponent<MeshRenderer>()->SetMesh(
            Mesh::Quad({Vec3(-1, -1, 0), Vec3(-1, 1, 0), Vec3(1, 1, 0), Vec3(1, -1, 0)}));
        StructureCulling::CullCompletely(animator);
        return animator;
    };
    const Ref<Animator> near = animated("Near", {0, 0, 0}), above = animated("Above", {0, 40, 0}),
                        edge = animated("Edge", {0, 0, 0});
    // At 60 degrees the view reaches 5.77 up at the quads' depth: this one lies just beyond, within the margin.
    edge->transform()->SetPosition({0, 7.2f, 0});
    // The half height of the view is 10 * tan(30°) = 5.77. Edge's quad spans 6.2 to 8.2 and so
    // starts 0.43 outside, while Above's starts at 39, far past any margin this test allows. Edge
    // was moved after it was registered, so its bounds must be current ones and not those from
    // registration.
    Step();
    EXPECT_TRUE(near->enabled());
    EXPECT_FALSE(above->enabled());
    EXPECT_TRUE(edge->enabled());

    // The view now covers about 34.2 to 45.8 in height. Above at 40 is inside it, and Near, whose
    // quad ends at 1, has dropped out.
    eye->transform()->SetPosition({0, 40, -10});
    Step();
    EXPECT_FALSE(near->enabled());
    EXPECT_TRUE(above->enabled()) << "it runs again once the camera reaches it";

    above->GetComponentInChildren<MeshRenderer>()->SetEnabled(false);
    Step();
    EXPECT_FALSE(above->enabled()) << "a cloud that is hidden, broken, is not posed";

    // Above's renderer is still disabled at this point, yet its animator has to run: the missing
    // camera takes precedence over the check for hidden renderers.
    eye->SetActive(false);
    Step();
    EXPECT_TRUE(near->enabled() && above->enabled()) << "without a camera everything runs";
}

TEST_F(JumpHopperStructuresTest, ABreakingCloudVanishesOnItsLastLandingAndComesBack) {
    const auto cloud = Made<TemplateFootholdData>("thin", "cloud");
    cloud->m_BreakSetting.m_Enable = true;
    cloud->m_BreakSetting.m_Durability = 3;
    cloud->m_BreakSetting.m_RespawnTime = 1;
    FootholdData record;
    record.m_Template = cloud;
    const Ref<Foothold> foothold = Build<Foothold>(record);
    ASSERT_TRUE(foothold);
    // The renderer is fetched once and kept, since breaking and respawning toggle this same
    // component and do not rebuild the model.
    const Ref<Renderer> renderer = foothold->structureModel()->GetComponent<Renderer>();

    foothold->OnCollided({}, CollisionType::Body);
    EXPECT_EQ(foothold->currentDurability(), 3) << "only the feet land";
    // The check before each landing catches a cloud that breaks too early. Durability goes 3, 2,
    // 1, 0, and only the third landing breaks it.
    for (int landing = 1; landing <= 3; ++landing) {
        EXPECT_FALSE(foothold->isBroken());
        foothold->OnCollided({}, CollisionType::Foot);
    }
    EXPECT_TRUE(foothold->isBroken());
    EXPECT_FALSE(renderer->enabled());
    foothold->OnCollided({}, CollisionType::Foot);
    EXPECT_EQ(foothold->currentDurability(), 0) << "a broken cloud takes no landing";
    // 0.9 seconds stay short of the respawn time of 1, and the further 0.2 pass it at 1.1. Coming
    // back restores the full durability together with the renderer.
    StepSeconds(0.9f);
    EXPECT_TRUE(foothold->isBroken());
    StepSeconds(0.2f);
    EXPECT_FALSE(foothold->isBroken());
    EXPECT_EQ(foothold->currentDurability(), 3);
    EXPECT_TRUE(renderer->enabled());

    // The record shares this template by pointer, so the next Build sees the changed setting
    // without a new record.
    cloud->m_BreakSetting.m_Enable = false;
    const Ref<Foothold> solid = Build<Foothold>(record);
    // Five landings exceed the durability of 3 that is still set, so the cloud survives only
    // because breaking is disabled.
    for (int landing = 0; landing < 5; ++landing) solid->OnCollided({}, CollisionType::Foot);
    EXPECT_FALSE(solid->isBroken()) << "a cloud that does not break never does";
    EXPECT_TRUE(solid->structureModel()->GetComponent<Renderer>()->enabled());
}

TEST_F(JumpHopperStructuresTest, AnEnemyHitFromBelowTurnsOverOnceAndWalksNoMore) {
    FootholdData record;
    record.m_Template = Made<TemplateFootholdData>("cloud", "cloud");
    record.m_Template->m_Rect = {0, 0, 2, 0.2f};
    record.m_EnableEnemy = true;
    record.m_EnemyData.m_Template = Made<TemplateEnemyData>("walker", "walker");
    const Ref<Foothold> foothold = Build<Foothold>(record);
    ASSERT_TRUE(foothold && foothold->enemy());
    const Ref<Enemy> enemy = foothold->enemy();
    const Ref<Transform> model = enemy->structureModel()->transform();

    enemy->OnCollide({});
    EXPECT_TRUE(enemy->isDead());
    // Half a second lets the turn finish, so the position taken next is the final one. It is later
    // compared exactly, and even one small step of walking or a second turn would show.
    StepSeconds(0.5f);
    const Vec3 rest = model->position();
    EXPECT_NEAR(model->localEulerAngles().z, 180, 1e-3f) << "upside down";
    enemy->OnCollide({});
    StepSeconds(1);
    EXPECT_EQ(model->position(), rest) << "a dead enemy neither walks nor moves again";
}

TEST_F(JumpHopperStructuresTest, SpringsPushAlongTheirAxisAndRecordsKeepOnlyTheirOwnTemplates) {
    const auto spring = Made<TemplateBumperData>("spring", "spring");
    spring->m_OffsetJumpPoint = 0.5f;
    BumperData record;
    record.m_Template = spring;
    record.m_Rotation = 90;
    record.m_PowerFactor = 1.5f;
    record.m_Position = {1, 2, 0};
    const Ref<Bumper> bumper = Build<Bumper>(record);
    ASSERT_TRUE(bumper);
    // The spring pushes along its local up axis. A rotation of 90 degrees turns (0, 1) into (-1,
    // 0), and the base power of 1000 times the factor 1.5 gives -1500 along x. The jump point
    // moves along the same turned axis: 1 - 0.5 = 0.5.
    const Vec3 power = bumper->GetPower();
    EXPECT_NEAR(power.x, -1500, 0.01f);
    EXPECT_NEAR(power.y, 0, 0.01f);
    EXPECT_NEAR(bumper->GetJumpPoint().x, 0.5f, 1e-4f);
    // The spring's JSON does not ask for a trigger, so loading has to turn the model's own
    // collider into one.
    EXPECT_TRUE(bumper->structureModel()->GetComponent<Collider>()->isTrigger());
    bumper->OnCollided({}, CollisionType::Foot);  // a model without a spring clip springs without it

    BumperData wrong;
    // A template of another kind is dropped and leaves the record's template null. The record
    // therefore never holds one whose type does not match its own.
    wrong.SetTemplate(Made<TemplateAirDashRingData>("dash", "dash"));
    EXPECT_EQ(wrong.structureTemplate(), nullptr);
    // The template decides the concrete record type, so a caller holding only a base template
    // still gets a BumperData already linked to it and placed at the given position.
    const auto created = BaseTemplate::CreateStructureData(spring, {3, 4, 0});
    ASSERT_TRUE(dynamic_cast<BumperData*>(created.get()));
    EXPECT_EQ(created->structureTemplate(), spring.get());
    EXPECT_EQ(dynamic_cast<BumperData&>(*created).position(), Vec3(3, 4, 0));
}

TEST_F(JumpHopperStructuresTest, AFlyingEnemyPatrolsItsLineFacingItsWay) {
    const auto flyer = Made<TemplateFlyingEnemyData>("bat", "walker");
    flyer->m_Speed = 2;
    FlyingEnemyData record;
    record.m_Template = flyer;
    record.m_TargetPosition = {4, 0, 0};
    const Ref<FlyingEnemy> enemy = Build<FlyingEnemy>(record);
    ASSERT_TRUE(enemy);
    EXPECT_EQ(enemy->direction(), FlyingEnemy::Direction::Left) << "towards +x";
    const Ref<Transform> model = enemy->structureModel()->transform();
    // At speed 2 the line of 4 units takes two seconds. The remaining 0.05 seconds carry the enemy
    // about 0.1 back, to roughly 3.9.
    StepSeconds(2.05f);
    EXPECT_NEAR(model->localPosition().x, 3.9f, 0.15f);
    EXPECT_EQ(enemy->direction(), FlyingEnemy::Direction::Right) << "turned at the far end";
    // The way home from 3.9 takes about 1.95 of these 2.1 seconds, so the enemy has reached its
    // start and turned outwards again.
    StepSeconds(2.1f);
    EXPECT_LT(model->localPosition().x, 0.3f);
    EXPECT_EQ(enemy->direction(), FlyingEnemy::Direction::Left);

    // A path of length zero has no direction to normalise. The exact comparison below would also
    // fail for a position that had become NaN.
    record.m_TargetPosition = {0, 0, 0};
    const Ref<FlyingEnemy> still = Build<FlyingEnemy>(record);
    StepSeconds(1);
    EXPECT_EQ(still->structureModel()->transform()->localPosition(), Vec3(0)) << "no path, no patrol";
}

TEST_F(JumpHopperStructuresTest, RingsVanishWhenTakenDashRingsGetATriggerAndLasersFaceAcrossTheirBeam) {
    RingData ringRecord;
    ringRecord.m_Template = Made<TemplateRingData>("ring", "ring");
    const Ref<Ring> ring = Build<Ring>(ringRecord);
    ASSERT_TRUE(ring);
    EXPECT_TRUE(ring->structureModel()->GetComponent<Collider>()->isTrigger());
    // Taking the ring changes its availability at once, while the model is checked only after a
    // step. Code that asks whether a ring can be taken should use isAvailable and not the model's
    // visibility.
    ring->OnCollided({});
    EXPECT_FALSE(ring->isAvailable());
    Step();
    EXPECT_FALSE(ring->structureModel()->activeSelf());

    AirDashRingData dashRecord;
    dashRecord.m_Template = Made<TemplateAirDashRingData>("dash", "dash");
    const Ref<AirDashRing> dash = Build<AirDashRing>(dashRecord);
    ASSERT_TRUE(dash);
    const Ref<Collider> added = dash->structureModel()->GetComponent<BoxCollider>();
    ASSERT_TRUE(added) << "a model without a collider gets a box";
    EXPECT_TRUE(added->isTrigger());

    LaserData laserRecord;
    laserRecord.m_Template = Made<TemplateLaserData>("laser", "emitter");
    // The beam runs three units straight up. Its z scale is that length divided by 0.14, about
    // 21.43, which is the same factor as the template's inverseLaserScale.
    laserRecord.m_TargetPosition = {0, 3, 0};
    const Ref<Laser> laser = Build<Laser>(laserRecord);
    ASSERT_TRUE(laser && laser->laserObject());
    EXPECT_TRUE(laser->laserObject()->gameObject()->activeInHierarchy());
    EXPECT_NEAR(laser->laserObject()->localScale().z, 3 / 0.14f, 1e-3f);
    const Vec3 root = laser->structureModel()->transform()->position();
    const Vec3 other = laser->otherSideLaser()->transform()->position();
    EXPECT_NEAR(other.y - root.y, 3, 1e-4f);
    // The emitter looks up along the beam and its counterpart at the far end looks down, so the
    // dot products with the up vector are 1 and -1 and the two face each other.
    EXPECT_NEAR(glm::dot(laser->structureModel()->transform()->forward(), VEC3_UP), 1, 1e-3f);
    EXPECT_NEAR(glm::dot(laser->otherSideLaser()->transform()->forward(), VEC3_UP), -1, 1e-3f);
}

TEST(JumpHopperTemplateListTest, OnlyLocatableGroupsPlaceAndAnUnknownGroupIsANewDefault) {
    TemplateList list;
    EXPECT_TRUE(list.GetLocatableTemplates().empty());
    const auto cloud = std::make_shared<TemplateFootholdData>();
    const auto spring = std::make_shared<TemplateBumperData>();
    TemplateList::TemplateGroupSetting clouds{.m_GroupName = "clouds", .m_Locatable = true, .m_Templates = {cloud}};
    TemplateList::TemplateGroupSetting hidden{.m_GroupName = "hidden", .m_Locatable = false, .m_Templates = {spring}};
    // The hidden group comes first, so a list that merely returned the first group's templates
    // would fail here.
    list.SetTemplateGroupSettings({hidden, clouds});
    ASSERT_EQ(list.GetLocatableTemplates().size(), 1u);
    EXPECT_EQ(list.GetLocatableTemplates()[0], cloud);
    EXPECT_EQ(list.GetTemplateGroupSetting("hidden").templates().size(), 1u);
    // An unknown name yields a default group and no error. That default is locatable, so callers
    // cannot use the flag to tell whether the group exists; its empty name shows that it was not
    // found.
    const TemplateList::TemplateGroupSetting none = list.GetTemplateGroupSetting("none");
    EXPECT_TRUE(none.groupName().empty());
    EXPECT_TRUE(none.locatable());
    EXPECT_TRUE(none.templates().empty());
    EXPECT_FLOAT_EQ(TemplateFootholdData().GetPower().y, 4000);
    EXPECT_FALSE(TemplateFootholdData().breakSetting().m_Enable);
    // This is 1 / 0.14, the factor that turns a beam length into a scale.
    EXPECT_NEAR(TemplateLaserData().inverseLaserScale(), 7.142857f, 1e-5f);
}

}  // namespace
}  // namespace App::Sequence::QuestJumpHopper
