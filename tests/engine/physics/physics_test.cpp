/*
 * Drives the physics engine through its components and queries in small scenes, and checks what
 * listeners were told, where bodies ended and what rays, casts and overlaps returned. The
 * fixture's builders put a recording listener on each object they make, and the tests read its
 * strings back as a log, one character for each call, in order. A typical test builds, steps once
 * so that the scene is known to the engine, then moves things and steps again. The logs grow
 * through a whole test, so an expected string covers the steps from the start. The rider tests
 * reuse the fixture with a stronger gravity.
 */
#include "engine/physics/physics.h"

#include "engine/render/mesh.h"
#include "tests/support/engine_fixture.h"

namespace Engine {
namespace {

using Physics::Probe;

// The tolerance is the radius of a ball around the expected point, not a limit for each axis:
// being off by 0.01 on both x and y fails a tolerance of 0.01.
MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    // The bound is inclusive, and Vec3(expected) lets the matcher be given whatever converts to a
    // vector.
    return Distance(arg, Vec3(expected)) <= tolerance;
}

/// Writes "<" for an enter, "=" for a stay and ">" for an exit.
class Witness : public Component, public TriggerListener, public CollisionListener {
public:
    // The records are written before onEnter runs, so a callback that throws or destroys objects
    // still leaves its "<" behind. The tests of throwing and destroying listeners rely on that
    // order.
    void OnTriggerEnter(Ref<Collider> other) override {
        triggers += '<';
        met.push_back(other);
        touching.push_back(other);
        onEnter();
    }
    // A stay goes into touching but not into met, so met keeps the order of the enters alone.
    void OnTriggerStay(Ref<Collider> other) override {
        triggers += '=';
        touching.push_back(other);
    }
    // An exit takes nothing out of touching. A test that wants the contacts of a single step has
    // to clear the list before that step.
    void OnTriggerExit(Ref<Collider>) override { triggers += '>'; }
    // Collisions are kept for enters only, so the size of hits is the number of enters, and the
    // points and impulses in it are those of the first contact.
    void OnCollisionEnter(const Collision& collision) override {
        collisions += '<';
        hits.push_back(collision);
    }
    void OnCollisionStay(const Collision&) override { collisions += '='; }
    void OnCollisionExit(const Collision&) override { collisions += '>'; }

    std::string triggers, collisions;
    std::vector<Ref<Collider>> met;
    /// What it entered or stayed in, since the test last cleared it.
    std::vector<Ref<Collider>> touching;
    std::vector<Collision> hits;
    Callback<> onEnter;
};

class PhysicsTest : public Testing::EngineTest {
protected:
    // The position is in world space even under a parent. It is set before the collider is added,
    // so the collider does not begin at the origin and get moved from there.
    template <class T>
    static Ref<T> Add(Vec3 position, Ref<Transform> parent = {}) {
        const Ref<GameObject> object = GameObject::Create("Thing", parent);
        object->transform()->SetPosition(position);
        object->AddComponent<Witness>();
        return object->AddComponent<T>();
    }

    // The size is the full length of each edge: Floor puts a box 0.02 high at -0.01, and its top
    // comes out at -0.01 + 0.01 = 0. The box has no body until BodyOf gives it one.
    static Ref<BoxCollider> Box(Vec3 position, Vec3 size, bool isTrigger = false) {
        const Ref<BoxCollider> box = Add<BoxCollider>(position);
        box->SetSize(size);
        box->SetIsTrigger(isTrigger);
        return box;
    }

    static Ref<SphereCollider> Ball(Vec3 position, float radius) {
        const Ref<SphereCollider> ball = Add<SphereCollider>(position);
        ball->SetRadius(radius);
        return ball;
    }

    /// Its top is at height 0.
    static Ref<BoxCollider> Floor() { return Box({0, -0.01f, 0}, {10, 0.02f, 10}); }

    /// A strip along +x at height 0, of many narrow triangles.
    static Ref<MeshCollider> Road() {
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;
        for (uint32_t i = 0; i <= 200; ++i) {
            // Each i adds two vertices, the even one at z = -0.5 and the odd one at z = 0.5. With
            // i up to 200 the strip runs from x = -0.5 to 200 * 0.03 - 0.5 = 5.5.
            for (const float z : {-0.5f, 0.5f}) vertices.push_back({.position = {float(i) * 0.03f - 0.5f, 0, z}});
            // Joins this pair of vertices to the one before, so the first pair adds nothing. For i
            // = 1 the triangles are 0, 1, 2 and 2, 1, 3, both wound so that their normals point
            // up.
            if (i > 0) indices.insert(indices.end(), {2 * i - 2, 2 * i - 1, 2 * i, 2 * i, 2 * i - 1, 2 * i + 1});
        }
        const Ref<MeshCollider> road = Add<MeshCollider>(VEC3_ZERO);
        road->SetMesh(std::make_shared<Mesh>(vertices, indices));
        return road;
    }

    // The body goes on the collider's own object, so it shares the Witness that Add put there. Any
    // component will do as the argument, and a bare Transform makes a body without a collider of
    // its own.
    static Ref<Rigidbody> BodyOf(Ref<Component> collider, bool isKinematic = false) {
        const Ref<Rigidbody> body = collider->gameObject()->AddComponent<Rigidbody>();
        body->SetIsKinematic(isKinematic);
        return body;
    }

    // The combine rules let this material decide for the pair: the minimum with a friction of 0 is
    // 0 whatever the other surface has, and the maximum makes the bounce at least the given one.
    static std::shared_ptr<PhysicsMaterial> Slippery(float bounciness) {
        const auto material = std::make_shared<PhysicsMaterial>();
        material->staticFriction = material->dynamicFriction = 0;
        material->frictionCombine = CombineRule::Minimum;
        material->bounciness = bounciness;
        material->bounceCombine = CombineRule::Maximum;
        return material;
    }

    // Sets the transform directly and steps after each stride, so every stride is the motion of
    // one step. The position is read anew each time, which adds the stride to whatever the step
    // left.
    static void Move(Ref<Component> thing, Vec3 stride, int ticks) {
        for (int i = 0; i < ticks; ++i) {
            thing->transform()->SetPosition(thing->transform()->position() + stride);
            Step();
        }
    }

    // The object must carry a Witness. Objects made with GameObject::Create directly have none
    // until a test adds it. Where an object has two, this finds the one added first.
    static Witness& Seen(Ref<Component> thing) { return *thing->GetComponent<Witness>(); }
};

TEST_F(PhysicsTest, AStrideThroughAThinTriggerIsReportedToBothButAJumpIsNot) {
    const auto gate = Box({0.25f, 0, 0}, {0.001f, 1, 1}, true);
    const auto runner = Ball(VEC3_ZERO, 0.01f);
    runner->SetIsTrigger(true);
    BodyOf(runner, true);
    Step();
    // The strides end at 0.1, 0.2, 0.3 and so on. The ball, 0.01 in radius, is clear of the gate
    // at 0.25 at both 0.2 and 0.3, so the enter can come only from the way between them.
    Move(runner, {0.1f, 0, 0}, 6);
    EXPECT_EQ(Seen(gate).triggers, "<>");
    EXPECT_EQ(Seen(runner).triggers, "<>");

    // Going from 0.6 back to 0.2 in one step spans the gate as well, but a position set that far
    // away counts as a jump and is not heard.
    Move(runner, {-0.4f, 0, 0}, 1);
    runner->ForgetMotion();
    // The same stride from 0.2 to 0.3 that was heard above is silent here, because ForgetMotion
    // was called before it.
    Move(runner, {0.1f, 0, 0}, 1);
    EXPECT_EQ(Seen(gate).triggers, "<>");
}

// Scenery that has lain still for some steps is measured afresh once code moves or resizes it: a stride from where it
// rested passes through a thin gate, and growing onto the gate is news.
TEST_F(PhysicsTest, SceneryAtRestThatIsMovedOrResizedIsMeasuredAfresh) {
    const auto gate = Box({0.25f, 0, 0}, {0.001f, 1, 1}, true);
    const auto slider = Box(VEC3_ZERO, Vec3(0.02f), true);
    Step(3);
    // One stride from 0 to 0.29 carries the slider past the gate at 0.25. Its near face ends at
    // 0.28, so the enter is followed by an exit and not by a stay.
    Move(slider, {0.29f, 0, 0}, 1);
    Step(3);
    EXPECT_EQ(Seen(gate).triggers, "<>");
    // Grown to 0.2, the slider reaches from 0.19 to 0.39 and covers the gate without having moved,
    // which is a new enter and then a stay.
    slider->SetSize(Vec3(0.2f));
    Step(2);
    EXPECT_EQ(Seen(gate).triggers, "<><=");
    EXPECT_EQ(Seen(slider).triggers, "<><=");
}

// A tall level lines everything up along x: the pairs must come out the same whatever axis they are sorted on.
TEST_F(PhysicsTest, AClimberUpATowerOfTriggersEntersAndLeavesEachOnceAndNoOtherPairIsReported) {
    std::vector<Ref<BoxCollider>> steps;
    // The steps share x and z and differ in height alone, from 0.5 to 6, so a search sorted along
    // x finds all of them in the same place.
    for (int i = 0; i < 12; ++i) steps.push_back(Box({0, 0.5f * float(i + 1), 0}, {0.2f, 0.05f, 0.2f}, true));
    // The wall's near face is at x = 0.29 and the climber reaches only to 0.02. They share their
    // range of heights for nearly the whole climb, yet must not be reported.
    const auto wall = Box({0.3f, 3, 0}, {0.02f, 7, 0.4f});
    const auto climber = Ball({0, 0, 0.02f}, 0.02f);
    climber->SetIsTrigger(true);
    BodyOf(climber, true);
    Step();
    // 140 strides of 0.05 lead to a height of 7, above the last step. Ball and step overlap within
    // 0.045 of the step's height, so one stride ends in each step and the next leaves it: "<>"
    // with no stay.
    Move(climber, {0, 0.05f, 0}, 140);
    for (const auto& step : steps) EXPECT_EQ(Seen(step).triggers, "<>");
    EXPECT_EQ(Seen(climber).met.size(), steps.size());
    EXPECT_EQ(Seen(wall).triggers, "");
}

// A jumper on a kinematic body with a foot and a body trigger, thrown up through three thin clouds in one step.
TEST_F(PhysicsTest, AKinematicBodyMovedByCodeTouchesAllOnItsWayInTheOrderMetHoweverFarItGoes) {
    std::vector<Ref<BoxCollider>> clouds;
    // Built out of height order, so that the order 0.3, 0.6, 0.9 expected below can come only from
    // the way up and not from the order of creation.
    for (const float height : {0.9f, 0.3f, 0.6f}) clouds.push_back(Box({0, height, 0}, {0.2f, 0.01f, 0.2f}));
    const auto jumper = Add<Rigidbody>(VEC3_ZERO);
    jumper->SetIsKinematic(true);
    const auto foot = Box({0, -0.01f, 0}, {0.03f, 0.02f, 0.03f}, true);
    // The foot becomes a collider of the jumper's body, which has none of its own. What the foot
    // meets is therefore heard by the Witness on the jumper.
    foot->transform()->SetParent(jumper->transform());
    Step();

    // The whole way of 1.2 is made in one step and ends above the highest cloud at 0.9, so each
    // cloud gets its enter in this step and its exit in the next.
    jumper->MovePosition({0, 1.2f, 0});
    Step();
    EXPECT_THAT(Seen(jumper).met, testing::ElementsAre(clouds[1], clouds[2], clouds[0]));
    Step();
    for (const auto& cloud : clouds) EXPECT_EQ(Seen(cloud).triggers, "<>");

    jumper->SetPosition(VEC3_ZERO);
    Step();
    EXPECT_EQ(Seen(clouds[0]).triggers, "<>") << "a position that is set far away is a jump";
    // The way runs from (2, 0, 0) to (0, 1.2, 0). At the height of the top cloud, 0.9, it is still
    // at x = 0.5, clear of clouds that reach to 0.1. A start at the body's place in the last step,
    // the origin, would cross all three.
    jumper->SetPosition({2, 0, 0});
    jumper->MovePosition({2, 1.2f, 0});
    jumper->MovePosition({0, 1.2f, 0});
    Step();
    EXPECT_EQ(Seen(clouds[0]).triggers, "<>") << "the move starts where the first call found the body";
    // Straight down through all three clouds, and silent only because the foot forgets its motion
    // before the step. Forgetting works after MovePosition has been called, too.
    jumper->MovePosition(VEC3_ZERO);
    foot->ForgetMotion();
    Step();
    EXPECT_EQ(Seen(clouds[0]).triggers, "<>");
}

TEST_F(PhysicsTest, AKinematicBatMovedFarInOneStepPushesABallOnItsWayAndHitsIt) {
    const auto ball = Ball({0.5f, 0, 0}, 0.02f);
    BodyOf(ball)->SetUseGravity(false);
    const auto bat = Box(VEC3_ZERO, Vec3(0.1f));
    const auto body = BodyOf(bat, true);
    Step();
    body->MovePosition({1, 0, 0});
    Step(2);
    // The bat's front face ends at 1 + 0.05 = 1.05, so a ball beyond that was pushed ahead of it.
    // A ball that the bat had passed over would still be near 0.5.
    EXPECT_GT(ball->transform()->position().x, 1.05f);
    EXPECT_THAT(Seen(ball).collisions, testing::StartsWith("<"));
}

TEST_F(PhysicsTest, EnablingAnOverlappingVolumeRaisesAFreshEnter) {
    const auto volume = Box(VEC3_ZERO, VEC3_ONE, true);
    const auto fighter = Ball(VEC3_ZERO, 0.1f);
    BodyOf(fighter, true);
    Step(2);
    // Off and on again between two steps: no exit is told for the old overlap, and the next step
    // begins a new one. The log is thus "<=", then "<=", then ">" as the fighter leaves.
    volume->SetEnabled(false);
    volume->SetEnabled(true);
    Step(2);
    Move(fighter, {2, 0, 0}, 1);
    EXPECT_EQ(Seen(fighter).triggers, "<=<=>");
}

TEST_F(PhysicsTest, SceneryWithoutBodiesIsSilentUntilItMovesAndLayersThatDoNotMeetAlways) {
    const auto floor = Floor();
    const auto ring = Box(VEC3_ZERO, VEC3_ONE, true);
    const auto ghost = Ball(VEC3_ZERO, 0.1f);
    ghost->gameObject()->SetLayer(Layers::Index("Ghost"));
    // Only the ghost's side is changed, and the default layer's own mask still names all layers.
    // One side's refusal is enough to keep a pair apart.
    Physics::SetCollidingLayers(Layers::Index("Ghost"), LayerMask::Of({"Ghost"}));
    EXPECT_EQ(Physics::CollidingLayers(Layers::Index("Ghost")), LayerMask::Of({"Ghost"}));
    EXPECT_EQ(Physics::CollidingLayers(Layers::DEFAULT), LayerMask::All());
    BodyOf(ghost);
    StepSeconds(1);
    EXPECT_EQ(Seen(ring).triggers, "");
    // The ghost has fallen through the solid floor, so the layer mask holds for contacts in the
    // solver as well as for triggers.
    EXPECT_LT(ghost->transform()->position().y, -0.4f);
    // Ring and floor have overlapped in silence since they were built. One small move of the ring
    // makes that overlap news, and the floor, no trigger itself, hears of it.
    Move(ring, {0.01f, 0, 0}, 1);
    EXPECT_EQ(Seen(floor).triggers, "<");
}

// A field of scenery, some of it built overlapping, crossed by movers with bodies and by scenery that code moves now
// and then: on every step each trigger hears of exactly the others that it overlaps, where one of the two has a body or
// has moved since it was built.
TEST_F(PhysicsTest, TriggersInAFieldOfSceneryHearOfAllThatTheyOverlapAndOfNothingElse) {
    struct Thing {
        Ref<SphereCollider> ball;
        bool hasBody = false;
        bool hasMoved = false;
    };
    RandomSource random(7);
    std::vector<Thing> things;
    // The place and the radius are drawn in a fixed order from a seeded source, so a failure names
    // the same balls on the next run. A draw added here shifts everything that follows.
    const auto place = [&](bool hasBody) {
        const Vec3 at{random.Range(-1.0f, 1.0f), random.Range(-0.1f, 0.1f), random.Range(-0.3f, 0.3f)};
        const auto ball = Ball(at, random.Range(0.02f, 0.12f));
        ball->SetIsTrigger(true);
        if (hasBody) BodyOf(ball, true);
        things.push_back({ball, hasBody});
    };
    for (int i = 0; i < 60; ++i) place(false);
    for (int i = 0; i < 6; ++i) place(true);
    Step();
    // Holds ordered pairs, listener first, because each of two overlapping balls has to hear of
    // the other.
    std::set<std::pair<Collider*, Collider*>> expected;
    // The gap between two surfaces, below zero where they overlap: centres 0.1 apart with radii of
    // 0.06 each give 0.1 - 0.12 = -0.02.
    const auto overlap = [](const Thing& a, const Thing& b) {
        return Distance(a.ball->transform()->position(), b.ball->transform()->position()) -
               (a.ball->radius() + b.ball->radius());
    };
    for (int tick = 0; tick < 120; ++tick) {
        for (Thing& thing : things) {
            // Cleared for every ball before the step, so that the list then holds just what this
            // step told, whether as an enter or as a stay.
            Seen(thing.ball).touching.clear();
            // A ball with a body moves on every tick. For the others a number is drawn, and they
            // stay where they are unless it is 0.
            if (!thing.hasBody && random.Range(0, 40) != 0) continue;
            thing.hasMoved = thing.hasMoved || !thing.hasBody;
            // At most 0.01 along x and along z, against radii of at least 0.02. No ball is carried
            // past another in one step, so the places at its end say what was met.
            const Vec3 stride{random.Range(-0.01f, 0.01f), 0, random.Range(-0.01f, 0.01f)};
            thing.ball->transform()->SetPosition(thing.ball->transform()->position() + stride);
        }
        // Some join halfway, among those that the search has already put in order.
        if (tick == 60) {
            for (int i = 0; i < 5; ++i) place(true);
        }
        Step();
        std::set<std::pair<Collider*, Collider*>> now;
        for (size_t i = 0; i < things.size(); ++i) {
            for (size_t j = 0; j < things.size(); ++j) {
                const Thing &a = things[i], &b = things[j];
                const float gap = overlap(a, b);
                const auto pair = std::pair(a.ball.get(), b.ball.get());
                // Two balls without bodies that were built overlapping stay silent until one of
                // them moves. From then on that ball counts as moved for the rest of the test.
                const bool mayBegin = a.hasBody || b.hasBody || a.hasMoved || b.hasMoved;
                // A ball's gap to itself is minus its diameter, so it passes the check for near
                // misses below and is held to a count of 0: no ball may hear itself.
                if (i != j && gap < 0 && (mayBegin || expected.contains(pair))) now.insert(pair);
                // What touches only just is left to the rounding either way.
                if (std::abs(gap) < 1e-3f) continue;
                const auto& touching = Seen(a.ball).touching;
                // Counting, and not just looking for the ball, also catches a pair that is
                // reported twice in one step.
                EXPECT_EQ(std::ranges::count(touching, b.ball), now.contains(pair) ? 1 : 0)
                    << "tick " << tick << ", balls " << i << " and " << j << ", apart by " << gap;
            }
        }
        expected = now;
    }
}

// A long zone on the ground begins far before a rider along every axis, and a pad on it begins after him as he comes
// and before him once he is on it: both hear him each step that he overlaps them, and the two, built overlapping and
// never moved, never hear each other.
TEST_F(PhysicsTest, StillZonesHearAMoverOverThemWhicheverBeginsFirst) {
    const auto ground = Box(VEC3_ZERO, {4, 0.1f, 1}, true);
    const auto pad = Box({0.5f, 0, 0}, {0.2f, 0.1f, 0.2f}, true);
    const auto rider = Ball({0.25f, 0, 0}, 0.1f);
    BodyOf(rider, true);
    Step();
    // The rider's front starts at 0.35, short of the pad, which begins at 0.4, and the first
    // stride takes it to 0.42. His back passes the pad's far edge at 0.6 on the seventh stride,
    // from 0.57 to 0.64.
    Move(rider, {0.07f, 0, 0}, 8);
    // One enter from the first step, then a stay for each of the eight strides, since the ground
    // reaches to x = 2.
    EXPECT_EQ(Seen(ground).triggers, "<========");
    EXPECT_EQ(Seen(pad).triggers, "<=====>");
}

// Still scenery is filed apart from what may begin to overlap, and filed anew when it changes: a gate moved onto a
// rider whose layer it does not meet, and left still there, hears him once the layers meet and until he leaves, and
// a post enabled again under him hears him too.
TEST_F(PhysicsTest, StillSceneryIsFiledAnewWhenItMovesOrComesBackOrTheLayersThatMeetChange) {
    const auto gate = Box(VEC3_ZERO, VEC3_ONE, true);
    const auto post = Box({10, 0, 4}, VEC3_ONE, true);
    const auto rider = Ball({10, 0, 0}, 0.1f);
    BodyOf(rider, true);
    rider->gameObject()->SetLayer(Layers::Index("Ghost"));
    Physics::SetCollidingLayers(Layers::Index("Ghost"), LayerMask::Of({"Ghost"}));
    Step(2);
    gate->transform()->SetPosition({10, 0, 0});
    Step(3);
    EXPECT_EQ(Seen(gate).triggers, "");
    // Nothing moves here: the change of the mask alone has to bring the resting gate and the rider
    // together.
    Physics::SetCollidingLayers(Layers::Index("Ghost"), LayerMask::All());
    Step(2);
    post->SetEnabled(false);
    Step(2);
    // The rider leaves the gate and stops where the post stands disabled, so the post stays silent
    // until it is enabled.
    rider->transform()->SetPosition({10, 0, 4});
    Step(2);
    post->SetEnabled(true);
    Step(2);
    // Two steps after the mask changed give "<=", two with the post disabled give "==", and the
    // rider's departure gives ">".
    EXPECT_EQ(Seen(gate).triggers, "<===>");
    EXPECT_EQ(Seen(post).triggers, "<=");
}

// Only bodies move in the solver's part of a step, and a collider without one ends its step as it begins it: a small
// trigger on the child of a body thrown down ends each step where the body took it, so that it is seen to pass
// through a thin plate that no step leaves it in, and a still zone that it stays in hears it stay.
TEST_F(PhysicsTest, ATriggerBelowABodyEndsEachStepWhereTheBodyTookIt) {
    const auto plate = Box({0, -0.55f, 0}, {4, 0.02f, 4}, true);
    const auto zone = Box({0, -0.5f, 0}, {4, 2, 4}, true);
    const Ref<GameObject> holder = GameObject::Create("Holder");
    const Ref<Rigidbody> body = holder->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    // At 6 a second the body falls 0.1 in each step. The sensor ends one step at -0.5 and the next
    // at -0.6, and with a radius of 0.01 it is clear of the plate, from -0.56 to -0.54, both
    // times.
    body->SetVelocity({0, -6, 0});
    const auto sensor = Add<SphereCollider>(VEC3_ZERO, holder->transform());
    sensor->SetRadius(0.01f);
    sensor->SetIsTrigger(true);
    Step(10);
    EXPECT_LT(sensor->transform()->position().y, -0.9f);
    EXPECT_EQ(Seen(plate).triggers, "<>");
    // The zone reaches from 0.5 down to -1.5 and holds the sensor for all ten steps: one enter and
    // nine stays.
    EXPECT_EQ(Seen(zone).triggers, "<=========");
}

// Two pieces of scenery that code put together keep hearing of each other while still, and so does a third that
// stayed where the one before them in the list overlapped them and then went.
TEST_F(PhysicsTest, StillTriggersPutTogetherStayTogetherAfterOneThatTheyOverlappedLeaves) {
    const auto gone = Box({0, 0, 0}, VEC3_ONE, true);
    const auto bridge = Box({10, 0, 0}, {3, 1, 1}, true);
    const auto end = Box({3, 0, 0}, VEC3_ONE, true);
    const auto after = Box({3.2f, 0, 0}, VEC3_ONE, true);
    Step();
    // The bridge now spans x from 0 to 3 and overlaps all the others. The last two have overlapped
    // each other since they were built and, never moved, do not hear of that.
    bridge->transform()->SetPosition({1.5f, 0, 0});
    Step(2);
    gone->SetEnabled(false);
    Step(2);
    EXPECT_EQ(Seen(end).triggers, "<===");
    EXPECT_EQ(Seen(after).triggers, "<===");
    // Three enters, three stays in the second step, then two in each of the last two. Disabling
    // the first box takes its stay away without an exit.
    EXPECT_EQ(Seen(bridge).triggers, "<<<=======");
}

TEST_F(PhysicsTest, AListenerMayDestroyWhatItMeets) {
    const auto trap = Box(VEC3_ZERO, VEC3_ONE, true);
    const auto first = Ball({0.1f, 0, 0}, 0.01f), second = Ball({-0.1f, 0, 0}, 0.01f);
    BodyOf(first);
    BodyOf(second);
    // Both balls begin to overlap the trap in the same step. The first enter destroys them both,
    // so the second must be dropped while the step is still telling its news, and no exit or stay
    // may follow.
    Seen(trap).onEnter = Unowned([=] {
        DestroyImmediate(first->gameObject());
        DestroyImmediate(second->gameObject());
    });
    Step(3);
    EXPECT_EQ(Seen(trap).triggers, "<");
}

// What a collider tells is looked up once and remembered, and must still reach listeners that come later.
TEST_F(PhysicsTest, ListenersAddedLaterToAColliderOrItsBodyHearFromTheNextStep) {
    // Built first and kept by no reference in the test: all that is checked is heard on the wheel
    // and the rider.
    Box(VEC3_ZERO, VEC3_ONE, true);
    const Ref<GameObject> rider = GameObject::Create("Rider");
    BodyOf(rider->transform(), true);
    const auto wheel = Ball(VEC3_ZERO, 0.1f);
    wheel->transform()->SetParent(rider->transform());
    Step(2);
    const Ref<Witness> lateOnWheel = wheel->gameObject()->AddComponent<Witness>();
    const Ref<Witness> onRider = rider->AddComponent<Witness>();
    Step();
    Move(rider->transform(), {2, 0, 0}, 1);
    EXPECT_EQ(Seen(wheel).triggers, "<==>");
    // A listener that comes during an overlap gets no enter made up for it. It starts with the
    // stay of the next step.
    EXPECT_EQ(lateOnWheel->triggers, "=>");
    EXPECT_EQ(onRider->triggers, "=>");
}

// A listener's fault names the component that threw, whether it hears for its own collider or for its body's, and
// the others still hear.
TEST_F(PhysicsTest, AListenerThatThrowsIsNamedAndTheOthersStillHear) {
    Box(VEC3_ZERO, VEC3_ONE, true);
    const Ref<GameObject> rider = GameObject::Create("Rider");
    BodyOf(rider->transform(), true);
    const Ref<Witness> onRider = rider->AddComponent<Witness>();
    // The Witness on the rider hears for the body, since the rider has no collider, while the one
    // on the wheel hears for the collider itself. Both throw on the same enter.
    onRider->onEnter = Unowned([] { throw std::runtime_error("rider broke"); });
    const auto wheel = Ball(VEC3_ZERO, 0.1f);
    wheel->transform()->SetParent(rider->transform());
    wheel->gameObject()->SetName("Wheel");
    Seen(wheel).onEnter = Unowned([] { throw std::runtime_error("wheel broke"); });
    const Ref<Witness> late = wheel->gameObject()->AddComponent<Witness>();
    Step(2);
    using testing::AllOf, testing::EndsWith, testing::StartsWith;
    // The path names the object that holds the throwing listener, not the one that was met.
    // Matching the whole list also shows that each fault was reported once, as the stay that
    // follows does not throw.
    EXPECT_THAT(Faults::Take(),
                testing::UnorderedElementsAre(AllOf(StartsWith("Rider/Wheel ("), EndsWith("): wheel broke")),
                                              AllOf(StartsWith("Rider ("), EndsWith("): rider broke"))));
    EXPECT_EQ(late->triggers, "<=");
    EXPECT_EQ(onRider->triggers, "<=");
}

// The step looks up each collider's body once; one that joins another body between steps is part of it from the next.
TEST_F(PhysicsTest, AColliderThatJoinsABodyBetweenStepsNoLongerMeetsItsOtherColliders) {
    const Ref<GameObject> rider = GameObject::Create("Rider");
    BodyOf(rider->transform(), true);
    const auto sensor = Box(VEC3_ZERO, VEC3_ONE, true);
    sensor->transform()->SetParent(rider->transform());
    const auto bell = Ball(VEC3_ZERO, 0.1f);
    const Ref<Rigidbody> own = BodyOf(bell, true);
    Step(2);
    // The bell's own body goes first. With it gone, the new parent makes the rider's body the one
    // that the bell belongs to, as the last line checks.
    DestroyImmediate(own);
    bell->transform()->SetParent(rider->transform());
    Step(2);
    // Sensor and bell now move as parts of one body. The exit came in the first step after the
    // bell joined, and this move must not begin the overlap again.
    Move(rider->transform(), {0.01f, 0, 0}, 1);
    EXPECT_EQ(Seen(sensor).triggers, "<=>");
    EXPECT_EQ(bell->attachedRigidbody(), rider->GetComponent<Rigidbody>());
}

TEST_F(PhysicsTest, PushesAndDragFollowTheirFormulasAndFrozenAxesHold) {
    const auto body = BodyOf(Ball(VEC3_ZERO, 0.01f));
    body->SetMass(2);
    body->SetDrag(6);
    body->SetConstraints({Freeze::PositionY});
    body->AddForce({120, 0, 0});
    body->AddForce({60, 0, 0}, ForceMode::Acceleration);
    body->AddForce({0, 0, 2.2f}, ForceMode::Impulse);
    body->AddForce({0, 5, 1.1f}, ForceMode::VelocityChange);
    Step();
    // Along x, 120 / 2 + 60 = 120 over a sixtieth of a second gives 2. Along z, 2.2 / 2 + 1.1 =
    // 2.2. Drag then divides by 1 + 6 / 60 = 1.1, which leaves 2 / 1.1 and 2. The frozen y takes
    // neither gravity nor the push of 5.
    EXPECT_THAT(body->velocity(), IsNear(Vec3(2 / 1.1f, 0, 2), 1e-5f));
    // The step moves the body by its new velocity, after forces and drag, and not by the one it
    // began with.
    EXPECT_THAT(body->position(), IsNear(body->velocity() / 60.0f, 1e-6f));
}

// The solver keeps what it was told of a body from step to step: a change made between steps has to reach it.
TEST_F(PhysicsTest, AMassChangedBetweenStepsCountsAtTheNextContact) {
    const auto ball = [](float x) {
        const auto body = BodyOf(Ball({x, 0, 0}, 0.05f));
        body->SetUseGravity(false);
        return body;
    };
    const auto mover = ball(0), target = ball(0.3f);
    Step();
    mover->SetVelocity({6, 0, 0});
    Step();
    // The mover has gone 0.1 of the 0.2 between the surfaces, so the mass changes before they
    // touch. With equal masses the target would be driven off at a good part of the speed of 6; at
    // 1000 it hardly stirs.
    target->SetMass(1000);
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_LT(Length(target->velocity()), 0.1f);
    EXPECT_LT(mover->velocity().x, 0.1f);
}

TEST_F(PhysicsTest, AMaterialGivenToAStillFloorBetweenStepsCountsAtTheNextStep) {
    const auto floor = Floor();
    const auto body = BodyOf(Box({0, 0.02f, 0}, Vec3(0.04f)));
    StepSeconds(1);
    body->SetVelocity({0.1f, 0, 0});
    StepSeconds(0.5f);
    EXPECT_LT(body->velocity().x, 1e-3f);

    // Only the floor changes. The box keeps its own material, and the floor's rule of taking the
    // minimum brings the pair's friction to 0, so the speed lasts this time.
    floor->SetMaterial(Slippery(0));
    body->SetVelocity({0.1f, 0, 0});
    StepSeconds(0.5f);
    EXPECT_NEAR(body->velocity().x, 0.1f, 1e-3f);
}

TEST_F(PhysicsTest, AFastSmallBallBouncesOffAThinTableWithItsMaterial) {
    const auto table = Box(VEC3_ZERO, {2, 0.002f, 2});
    const auto ball = Ball({0, 0.23f, 0}, 0.004f);
    ball->SetMaterial(Slippery(0.8f));
    const auto body = BodyOf(ball);
    body->SetUseGravity(false);
    // At 6 a second the ball goes 0.1 down in each step, from 0.03 to -0.07 past a table 0.002
    // thick. It bounces although the test does not ask for continuous motion.
    body->SetVelocity({1, -6, 0});
    Step(8);
    // The speed into the table, 6, comes back as 6 * 0.8 = 4.8, and without friction the 1 along x
    // is kept.
    EXPECT_THAT(body->velocity(), IsNear(Vec3(1, 4.8f, 0), 0.01f));
    ASSERT_EQ(Seen(ball).collisions, "<>");
    const Collision& hit = Seen(ball).hits[0];
    EXPECT_EQ(hit.collider, table);
    EXPECT_THAT(hit.contacts.at(0).normal, IsNear(VEC3_UP, 1e-3f));
    EXPECT_NEAR(hit.contacts.at(0).point.y, 0.001f, 2e-4f);
    // Seen from the ball: the table's velocity less the ball's, 0 - (1, -6, 0).
    EXPECT_THAT(hit.relativeVelocity, IsNear(Vec3(-1, 6, 0), 0.01f));
    // The change of speed, 4.8 + 6 = 10.8, times the ball's mass of 1.
    EXPECT_THAT(hit.impulse, IsNear(Vec3(0, 10.8f, 0), 0.02f));
    EXPECT_THAT(Seen(table).hits.at(0).impulse, IsNear(-hit.impulse, 1e-6f));
}

TEST_F(PhysicsTest, AnArrowStopsWithItsTipInAThinTargetEvenOneThatIsSimulated) {
    for (const bool targetIsSimulated : {false, true}) {
        Tick::Reset();
        const auto target = Box({0, 0, 1}, {0.2f, 0.2f, 0.002f});
        // Frozen on all axes, the simulated target cannot be pushed back, so the same tip position
        // is expected in both rounds.
        if (targetIsSimulated) BodyOf(target)->SetConstraints(FREEZE_ALL);
        const auto arrow = Add<CapsuleCollider>(VEC3_ZERO);
        arrow->SetDirection(CapsuleCollider::Direction::Z);
        arrow->SetRadius(0.001f);
        arrow->SetHeight(0.06f);
        const auto body = BodyOf(arrow);
        body->SetUseGravity(false);
        body->SetIsContinuous(true);
        body->SetVelocity({0, 0, 9});
        ASSERT_TRUE(StepUntil([&] { return !Seen(arrow).hits.empty(); }, 1));
        // The height of 0.06 includes the caps, so the tip is 0.03 ahead of the centre. The
        // target's front face is at 1 - 0.001 = 0.999. In one step the arrow covers 0.15, far more
        // than the target's thickness.
        EXPECT_NEAR(body->position().z + 0.03f, 0.999f, 5e-4f);
    }
}

TEST_F(PhysicsTest, ABodyRestsSleepsAndIsWokenAndCarriedByAKinematicMover) {
    const auto lift = Box({0, -0.01f, 0}, {0.4f, 0.02f, 0.4f});
    BodyOf(lift, true);
    const auto prize = BodyOf(Box({0, 0.03f, 0}, Vec3(0.04f)));
    ASSERT_TRUE(StepUntil([&] { return prize->isSleeping(); }, 3));
    EXPECT_THAT(prize->position(), IsNear(Vec3(0, 0.02f, 0), 5e-4f));

    // The prize is asleep as the lift sets off and must be woken by it: 100 strides of 0.001 carry
    // it from 0.02 to 0.12.
    Move(lift, {0, 0.001f, 0}, 100);
    EXPECT_THAT(prize->position(), IsNear(Vec3(0, 0.12f, 0), 5e-4f));
    // Sideways only friction takes it along, which is why the tolerance along the way is wider
    // than for the lift upwards.
    Move(lift, {0.0005f, 0, 0}, 200);
    EXPECT_THAT(prize->position(), IsNear(Vec3(0.1f, 0.12f, 0), 0.01f));

    ASSERT_TRUE(StepUntil([&] { return prize->isSleeping(); }, 3));
    // The support vanishes under a sleeping body. Had the body slept on, it would hang at 0.12.
    lift->SetEnabled(false);
    StepSeconds(1);
    EXPECT_LT(prize->position().y, 0);
}

TEST_F(PhysicsTest, SwingingKinematicArmsScoopUpABallCarryItAndDropIt) {
    Floor();
    const auto prize = BodyOf(Ball({0, 0.03f, 0}, 0.03f));
    const Ref<Transform> claw = GameObject::Create("Claw")->transform();
    claw->SetPosition({0, 0.11f, 0});
    const auto addArm = [&](float yaw) {
        const Ref<Transform> pivot = Add<Rigidbody>(claw->position(), claw)->transform();
        pivot->GetComponent<Rigidbody>()->SetIsKinematic(true);
        // The finger is placed in world space while the pivot is still unturned. The pivot's yaw
        // and tilt, set afterwards, swing the finger to its own side, so the order of these lines
        // matters.
        const auto finger = Add<BoxCollider>(claw->position() + Vec3(0.03f, -0.09f, 0), pivot);
        finger->SetSize({0.04f, 0.004f, 0.02f});
        finger->transform()->SetLocalEulerAngles({0, 0, 40});
        pivot->SetLocalEulerAngles({0, yaw, 40});
        return pivot;
    };
    const std::array arms = {addArm(0), addArm(120), addArm(240)};
    const auto swing = [&](float degreesPerTick) {
        for (int tick = 0; tick < 40; ++tick) {
            for (const Ref<Transform>& arm : arms) arm->Rotate({0, 0, degreesPerTick});
            Step();
        }
    };
    // 40 ticks of -1 degree undo the 40 degrees of tilt that each arm was built with, and the
    // fingers close under the ball. The same swing with +1 opens them again.
    swing(-1);
    Move(claw, {0, 0.002f, 0}, 100);
    Move(claw, {0.001f, 0, 0}, 100);
    // Up by 0.002 * 100 = 0.2 and then 0.1 along x. The wide tolerance allows for how the ball
    // settles among the fingers.
    EXPECT_THAT(prize->position(), IsNear(Vec3(0.1f, 0.235f, 0), 0.02f));
    EXPECT_THAT(Seen(arms[0]).collisions, testing::HasSubstr("<==="));
    swing(1);
    StepSeconds(1);
    EXPECT_NEAR(prize->position().y, 0.03f, 1e-3f);
}

TEST_F(PhysicsTest, ABodyPutToSleepHangsUntilItsTransformIsMoved) {
    const auto body = BodyOf(Ball({0, 1, 0}, 0.01f));
    body->Sleep();
    Step(10);
    EXPECT_EQ(body->position().y, 1);
    body->transform()->SetPosition({5, 2, 0});
    StepSeconds(1);
    // A sixtieth of a second at a time, with the speed raised before each move, the fall is g /
    // 3600 * (1 + 2 + ... + 60) = g * 0.5083, or 0.4987 for a gravity of 0.981.
    EXPECT_THAT(body->position(), IsNear(Vec3(5, 2 - 0.4987f, 0), 1e-3f));
}

TEST_F(PhysicsTest, ABodyIsMadeOfTheCollidersBelowItAndHearsTheirContacts) {
    Floor();
    const auto bench = Add<Rigidbody>({0, 0.1f, 0});
    for (const float x : {-0.05f, 0.05f}) Add<BoxCollider>({x, 0.05f, 0}, bench->transform())->SetSize(Vec3(0.02f));
    ASSERT_TRUE(StepUntil([&] { return bench->isSleeping(); }, 3));
    // The boxes are 0.02 high and centred at 0.05, so their undersides are at 0.04. The bench
    // comes down by that much, from 0.1 to 0.06.
    EXPECT_THAT(bench->position(), IsNear(Vec3(0, 0.06f, 0), 1e-3f));
    // One enter for each of the two colliders, both heard on the body's object, and thisCollider
    // tells them apart.
    ASSERT_EQ(Seen(bench).hits.size(), 2u);
    EXPECT_NE(Seen(bench).hits[0].thisCollider, Seen(bench).hits[1].thisCollider);
}

TEST_F(PhysicsTest, ACapsuleDrivenOverAMeshDoesNotTripOnItsSeams) {
    Road();
    const auto rider = Add<CapsuleCollider>({0, 0.075f, 0});
    rider->SetRadius(0.025f);
    rider->SetHeight(0.15f);
    rider->SetMaterial(Slippery(0));
    const auto body = BodyOf(rider);
    body->SetConstraints(FREEZE_ROTATION);
    body->SetDrag(10);
    for (int tick = 0; tick < 120; ++tick) {
        body->AddForce({20, 0, 0});
        Step();
        ASSERT_NEAR(body->position().y, 0.075f, 5e-4f) << tick;
    }
    // The speed at which push and drag balance: a step adds 20 / 60 and divides by 1 + 10 / 60,
    // which leaves 2 unchanged.
    EXPECT_THAT(body->velocity(), IsNear(Vec3(2, 0, 0), 0.02f));
    // The rider crosses many triangles, but they belong to one collider, so there is one enter for
    // the whole way.
    EXPECT_EQ(Seen(rider).hits.size(), 1u);
}

TEST_F(PhysicsTest, QueriesSeeWhatHasJustBeenMovedScaledOrShown) {
    const auto road = Road();
    const auto ball = Ball({9, 9, 9}, 0.1f);
    const auto cloud = Box({0, 2, 0}, Vec3(0.2f), true);
    cloud->gameObject()->SetLayer(Layers::Index("Sky"));
    Step();
    ball->transform()->SetPosition({0, 1, 0});
    // A sphere stays a sphere under an uneven scale and takes the largest factor: 0.1 * 2 = 0.2,
    // so its top is at 1.2. No step follows, and the queries below must see this at once.
    ball->transform()->SetLocalScale({2, 1, 1});

    // The direction has a length of 5. Distances must still come out in world units, as 3 minus
    // the height.
    const Ray down{{0, 3, 0}, {0, -5, 0}};
    const std::vector<RaycastHit> hits = Physics::RaycastAll(down);
    ASSERT_EQ(hits.size(), 3u);
    const float heights[] = {2.1f, 1.2f, 0};
    for (size_t i = 0; i < hits.size(); ++i) {
        EXPECT_THAT(hits[i].point, IsNear(Vec3(0, heights[i], 0), 1e-4f));
        EXPECT_THAT(hits[i].normal, IsNear(VEC3_UP, 1e-4f));
        EXPECT_NEAR(hits[i].distance, 3 - heights[i], 1e-4f);
    }
    // The nearest top is the cloud's, 0.9 away, just out of reach.
    EXPECT_FALSE(Physics::Raycast(down, 0.8f));
    EXPECT_EQ(Physics::Raycast(down, 9, LayerMask::Of({"Default"}))->collider, ball);
    EXPECT_EQ(Physics::Raycast(down, 9, {LayerMask::All(), Physics::Triggers::Ignore})->collider, ball);
    // A ray that starts inside the ball does not hit it and goes on to the road.
    EXPECT_EQ(Physics::Raycast({{0, 1, 0}, -VEC3_UP})->collider, road);
    ball->gameObject()->SetActive(false);
    EXPECT_EQ(Physics::Raycast({{0, 1.5f, 0}, -VEC3_UP})->collider, road);
}

TEST_F(PhysicsTest, NearestHitsAreTheStartOfTheWholeList) {
    // Made out of height order, with two tops at the same height, so that the kept hits are shuffled and tied.
    Box({0, 0.5f, 0}, {1, 0.2f, 1});
    Box({0, 1.5f, 0}, {1, 0.2f, 1});
    Box({0, 0.5f, 0}, {0.5f, 0.2f, 0.5f});
    Box({0, 2.5f, 0}, {1, 0.2f, 1});
    Box({0, 1, 0}, {1, 0.2f, 1}, true);
    Step();
    const Ray down{{0, 3, 0}, {0, -2, 0}};
    for (const Physics::Filter filter :
         {Physics::Filter(), Physics::Filter(LayerMask::All(), Physics::Triggers::Ignore)}) {
        const std::vector<RaycastHit> all = Physics::RaycastAll(down, 9, filter);
        ASSERT_GE(all.size(), 4u);
        // Makes sure that the scene holds the tie it was built for: the two lowest tops are both
        // 2.4 away. The size check above keeps the index in range.
        ASSERT_EQ(all[all.size() - 2].distance, all.back().distance);
        // From room for one hit to room for one more than there are, so that a buffer too small,
        // just right and too large are all tried.
        for (size_t room = 1; room <= all.size() + 1; ++room) {
            std::vector<RaycastHit> nearest(room);
            const size_t count = Physics::RaycastNearest(down, 9, filter, nearest);
            ASSERT_EQ(count, std::min(room, all.size()));
            for (size_t i = 0; i < count; ++i) {
                // With tied hits the colliders must match too: the short list breaks ties as the
                // whole list does, even where its room ends between the two.
                EXPECT_EQ(nearest[i].collider, all[i].collider) << room << " " << i;
                EXPECT_EQ(nearest[i].distance, all[i].distance);
            }
        }
        EXPECT_EQ(Physics::Raycast(down, 9, filter)->collider, all.front().collider);
    }
    RaycastHit unused;
    // A ray without a direction finds nothing, though there is room for a hit.
    EXPECT_EQ(Physics::RaycastNearest({{0, 3, 0}, VEC3_ZERO}, 9, {}, std::span(&unused, 1)), 0u);
}

TEST_F(PhysicsTest, AQueryThatIgnoresTriggersSeesEachColliderAsItIsNow) {
    const auto low = Box({0, 0.5f, 0}, {1, 0.2f, 1}), high = Box({0, 1.5f, 0}, {1, 0.2f, 1}, true);
    Step();
    const Ray down{{0, 3, 0}, -VEC3_UP};
    const Physics::Filter solids(LayerMask::All(), Physics::Triggers::Ignore);
    // Gives an empty reference where nothing is hit. No step runs between the changes below, so
    // each answer has to reflect the change just made.
    const auto first = [&] {
        const auto hit = Physics::Raycast(down, 9, solids);
        return hit ? hit->collider : Ref<Collider>();
    };
    EXPECT_EQ(first(), low);
    high->SetIsTrigger(false);
    EXPECT_EQ(first(), high);
    high->gameObject()->SetActive(false);
    EXPECT_EQ(first(), low);
    high->gameObject()->SetActive(true);
    EXPECT_EQ(first(), high);
    high->SetIsTrigger(true);
    low->SetIsTrigger(true);
    EXPECT_EQ(first(), Ref<Collider>());
    const auto late = Box({0, 1, 0}, {1, 0.2f, 1});
    EXPECT_EQ(first(), late);
    // Without the filter triggers do count, and the upper box is again the first.
    EXPECT_EQ(Physics::Raycast(down, 9)->collider, high);
}

TEST_F(PhysicsTest, ProbesCastAndOverlap) {
    const auto road = Road();
    const auto wall = Box({2, 1, 0}, {0.2f, 1, 1});
    // Beside each probe is its reach along x and y. The capsule reaches 0.2 + 0.1 = 0.3 up and
    // down. The box is given by half its edges, and a quarter turn about y brings its 0.3 from z
    // to x.
    const std::pair<Probe, Vec2> probesAndReach[] = {
        {Probe::Sphere({0, 1, 0}, 0.1f), {0.1f, 0.1f}},
        {Probe::Capsule({0, 0.8f, 0}, {0, 1.2f, 0}, 0.1f), {0.1f, 0.3f}},
        {Probe::Box({0, 1, 0}, {0.1f, 0.2f, 0.3f}, Euler(0, 90, 0)), {0.3f, 0.2f}},
    };
    for (auto [probe, reach] : probesAndReach) {
        EXPECT_NEAR(Physics::Cast(probe, VEC3_RIGHT).value().distance, 1.9f - reach.x, 1e-4f);
        EXPECT_NEAR(Physics::Cast(probe, -VEC3_UP).value().distance, 1 - reach.y, 1e-4f);
        EXPECT_THAT(Physics::Overlap(probe), testing::IsEmpty());
        // Lowers the probe until it dips 0.001 into the road, so that the overlap begins within
        // that of the reach.
        probe.center.y = reach.y - 0.001f;
        EXPECT_THAT(Physics::Overlap(probe), testing::ElementsAre(road));
        probe.center = {2, 1, 0};
        // From inside the wall a single cast reports nothing, while the list of all hits starts
        // with the wall.
        EXPECT_FALSE(Physics::Cast(probe, VEC3_RIGHT));
        EXPECT_EQ(Physics::CastAll(probe, VEC3_RIGHT).at(0).collider, wall);
    }
    EXPECT_THAT(wall->ClosestPoint({0, 5, 0}), IsNear(Vec3(1.9f, 1.5f, 0), 1e-5f));
    // A point inside the collider is its own closest point and is returned unchanged.
    EXPECT_EQ(wall->ClosestPoint({2, 1, 0.1f}), Vec3(2, 1, 0.1f));
    EXPECT_THAT(Ball({0, 5, 0}, 1)->ClosestPoint({3, 5, 0}), IsNear(Vec3(1, 5, 0), 1e-5f));
    EXPECT_THAT(wall->bounds().size(), IsNear(Vec3(0.2f, 1, 1), 1e-5f));
}

// A hammer lands on numbered panels and casts its sphere down by its radius; a course editor drops a ring from above.
TEST_F(PhysicsTest, AProbeOverlapsATurnedBoxWhereverTheBoxIsAndNowhereElseInItsBounds) {
    const auto box = Box(VEC3_ZERO, Vec3(1), true);
    // Turned by 45 degrees, the box has bounds that reach to 0.707 along x and z, while its faces
    // are 0.5 from the centre. The point (0.5, 0, 0.5) is 0.707 out along a face's normal: within
    // the bounds, but outside the box.
    box->transform()->SetRotation(Euler(0, 45, 0));
    Step();
    // A corner of the box's bounds, beyond its face, and a probe through that face.
    const std::pair<Probe, bool> cases[] = {
        {Probe::Sphere(VEC3_ZERO, 0.05f), true},
        {Probe::Capsule({-0.2f, -0.3f, 0}, {0.2f, 0.3f, 0}, 0.05f), true},
        {Probe::Box({0, 0.2f, 0}, Vec3(0.1f), Euler(30, 0, 10)), true},
        {Probe::Sphere({0.5f, 0, 0.5f}, 0.05f), false},
        {Probe::Box({0.5f, 0.4f, 0.5f}, Vec3(0.05f)), false},
        {Probe::Capsule({0.2f, 0, 0.2f}, {0.6f, 0, 0.6f}, 0.05f), true},
    };
    for (const auto& [probe, overlaps] : cases) {
        EXPECT_EQ(Physics::Overlap(probe).size(), overlaps ? 1u : 0u)
            << "at " << probe.center.x << ", " << probe.center.y << ", " << probe.center.z;
    }
}

TEST_F(PhysicsTest, ACastListsWhatItStartsInFirstAndSkipsInactiveObjects) {
    const int panels = Layers::Index("Object");
    const auto panel = [&](Vec3 position, Ref<Transform> parent = {}) {
        const auto box = Add<BoxCollider>(position, parent);
        box->SetSize({0.2f, 0.01f, 0.2f});
        box->gameObject()->SetLayer(panels);
        return box;
    };
    // The tops are at -0.02, 0 and -0.005. The hammer's lowest point is at -0.015, so it starts in
    // the last two and has 0.005 to go to the first.
    const auto lower = panel({0, -0.025f, 0}), touched = panel({0.05f, -0.005f, 0}), under = panel({0, -0.01f, 0});
    // This and the next panels lie where the hammer starts but must not be listed: one is on an
    // inactive object, one is a disabled collider, one has an inactive parent, and the last box is
    // on another layer.
    panel({0, -0.008f, 0})->gameObject()->SetActive(false);
    panel({0, -0.009f, 0})->SetEnabled(false);
    const Ref<Transform> pool = GameObject::Create("Pool")->transform();
    pool->gameObject()->SetActive(false);
    panel({0, -0.007f, 0}, pool);
    Box({0, -0.005f, 0}, {0.2f, 0.01f, 0.2f});
    Step();
    const Probe hammer = Probe::Sphere(VEC3_ZERO, 0.015f);
    const std::vector<RaycastHit> hits = Physics::CastAll(hammer, -VEC3_UP, 0.015f, LayerMask::Of({"Object"}));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[1].distance, 0);
    EXPECT_THAT((std::vector{hits[0].collider, hits[1].collider}), testing::UnorderedElementsAre(touched, under));
    // For a panel that the probe starts in, the normal points back against the cast.
    EXPECT_THAT(hits[0].normal, IsNear(VEC3_UP, 1e-6f));
    EXPECT_EQ(hits[2].collider, lower);
    EXPECT_NEAR(hits[2].distance, 0.005f, 1e-5f);
    EXPECT_EQ(Physics::Cast(hammer, -VEC3_UP, 0.015f, LayerMask::Of({"Object"}))->collider, lower)
        << "a first hit is where the probe comes to touch";

    // An inactive ball in the way of the drop. If it counted, the probe would stop at its top at
    // 1.05 and not at height 0.
    const auto ring = Ball({0, 1, 0}, 0.05f);
    ring->gameObject()->SetActive(false);
    const std::optional<RaycastHit> drop = Physics::Cast(Probe::Sphere({0, 3, 0}, 0.05f), -VEC3_UP);
    ASSERT_TRUE(drop);
    EXPECT_NEAR(drop->point.y, 0, 1e-4f);
    // An empty mask meets nothing, even without a limit on the distance.
    EXPECT_FALSE(Physics::Cast(Probe::Sphere({0, 3, 0}, 0.05f), -VEC3_UP, Physics::UNLIMITED, LayerMask()));
}

/// A BMX rider: a capsule 0.15 tall on its feet, rotation frozen, pushed along +x with drag and a strong gravity.
class RiderTest : public PhysicsTest {
protected:
    static Ref<Rigidbody> Rider(Vec3 feet) {
        const auto capsule = Add<CapsuleCollider>(feet);
        capsule->SetRadius(0.025f);
        capsule->SetHeight(0.15f);
        // Raises the capsule by half its height, so the body's position is at the rider's feet and
        // a height of 0 means standing on the ground. The riders start 0.0002 above it, so that
        // they do not begin inside it.
        capsule->SetCenter({0, 0.075f, 0});
        capsule->SetMaterial(Slippery(0));
        const auto body = BodyOf(capsule);
        body->SetConstraints(FREEZE_ROTATION);
        body->SetDrag(2);
        body->SetIsContinuous(true);
        return body;
    }

    /// A wedge rising along +x from `from` over `length` to `height`, `width` across, as one mesh.
    static Ref<MeshCollider> Kicker(float from, float length, float height, float width) {
        const float a = from, b = from + length, w = width / 2;
        std::vector<Vertex> vertices;
        for (const Vec3& p :
             {Vec3(a, 0, -w), Vec3(a, 0, w), Vec3(b, height, -w), Vec3(b, height, w), Vec3(b, 0, -w), Vec3(b, 0, w)})
            vertices.push_back({.position = p});
        // Two triangles for the slope, two for the upright back and one for each side. There is no
        // underside, so a ray straight down meets the ramp once.
        const std::vector<uint32_t> indices{0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5, 0, 2, 4, 1, 5, 3};
        const Ref<MeshCollider> ramp = Add<MeshCollider>(VEC3_ZERO);
        ramp->SetMesh(std::make_shared<Mesh>(vertices, indices));
        return ramp;
    }

    void SetUp() override {
        // The base's set-up runs first, so that the gravity written below is the one the tests
        // start with.
        PhysicsTest::SetUp();
        Physics::settings().gravity = {0, -4, 0};
    }
};

TEST_F(RiderTest, ARiderTakingAKickerAtTopSpeedFliesAndLandsWithoutTunnellingOrBouncing) {
    Road();
    Kicker(0.5f, 0.45f, 0.06f, 0.6f);
    const Ref<Rigidbody> rider = Rider({-0.4f, 0.0002f, 0});
    float highest = 0;
    bool flew = false;
    for (int tick = 0; tick < 150; ++tick) {
        // With a drag of 2 the push of 2.5 leads towards a speed of 2.5 / 2 = 1.25 on the flat.
        rider->AddForce({2.5f, 0, 0});
        const float x = rider->position().x;
        // The lip is at 0.95, so the push upwards comes on the last part of the slope. The flag
        // keeps it to a single tick, since x stays beyond 0.85 afterwards.
        if (!flew && x > 0.85f) {
            rider->AddForce({0, 0.9f, 0}, ForceMode::VelocityChange);
            flew = true;
        }
        Step();
        highest = std::max(highest, rider->position().y);
        ASSERT_GE(rider->position().y, -0.002f) << "under the road at tick " << tick;
    }
    EXPECT_GT(highest, 0.09f) << "the jump leaves the lip";
    EXPECT_GT(rider->position().x, 1.6f);
    EXPECT_NEAR(rider->position().y, 0, 0.003f) << "landed, and resting on the road";
    EXPECT_NEAR(rider->velocity().y, 0, 0.02f) << "no bounce after the landing";
}

TEST_F(RiderTest, ARiderAgainstARampsSideHearsAStayWithPointsAndNormalsEachStep) {
    Floor();
    const auto side = Box({0.2f, 0.03f, 0}, {0.1f, 0.06f, 0.6f});
    side->gameObject()->SetTag("Cycbmn_jump_ramp_mini_red");
    const Ref<Rigidbody> rider = Rider({0, 0.0002f, 0});
    for (int tick = 0; tick < 40; ++tick) {
        rider->AddForce({2, 0, 0});
        Step();
    }
    const Witness& seen = Seen(rider);
    ASSERT_GE(seen.collisions.size(), 20u);
    // The log mixes contacts with the floor and with the side. After the first enter, three steps
    // in a row must each be told as a stay.
    EXPECT_EQ(seen.collisions.substr(seen.collisions.find('<'), 4), "<===") << seen.collisions;
    bool sideways = false;
    for (const Collision& hit : seen.hits) {
        // The rider's first contact is with the floor, whose normal points up, so only hits on the
        // box count.
        if (hit.collider != side) continue;
        ASSERT_FALSE(hit.contacts.empty());
        sideways = std::abs(hit.contacts.front().normal.x) > 0.9f;
    }
    EXPECT_TRUE(sideways) << "the side's normal points back along the way";
}

TEST_F(RiderTest, TwoRidersThatTouchBothHearTheBegin) {
    Floor();
    const Ref<Rigidbody> left = Rider({-0.2f, 0.0002f, 0});
    const Ref<Rigidbody> right = Rider({0.2f, 0.0002f, 0});
    for (int tick = 0; tick < 30; ++tick) {
        left->AddForce({3, 0, 0});
        right->AddForce({-3, 0, 0});
        Step();
    }
    const auto met = [](const Witness& seen, const Ref<Rigidbody>& other) {
        // Each rider has the floor among its hits as well, so the whole list is searched for the
        // other.
        return std::ranges::any_of(seen.hits,
                                   [&](const Collision& hit) { return hit.gameObject() == other->gameObject(); });
    };
    EXPECT_TRUE(met(Seen(left), right));
    EXPECT_TRUE(met(Seen(right), left));
}

TEST_F(RiderTest, ARobotThatSwitchesItselfOffOnATriggerEnterLeavesTheRiderItsEnter) {
    Floor();
    const auto robot = Add<CapsuleCollider>({0.3f, 0.05f, 0});
    robot->SetIsTrigger(true);
    robot->SetRadius(0.04f);
    robot->SetHeight(0.1f);
    // Switches off the robot's whole object from within the telling of an enter. The rider's half
    // of the same pair still has to be told.
    Seen(robot).onEnter = Bind(robot, [robot] { robot->gameObject()->SetActive(false); });
    const Ref<Rigidbody> rider = Rider({0, 0.0002f, 0});
    for (int tick = 0; tick < 40; ++tick) {
        rider->AddForce({3, 0, 0});
        Step();
    }
    EXPECT_FALSE(robot->gameObject()->activeSelf());
    EXPECT_EQ(Seen(robot).triggers, "<");
    EXPECT_EQ(Seen(rider).triggers.substr(0, 1), "<") << "the rider heard the robot too";
}

TEST_F(RiderTest, TheGroundRayTheSphereCastAndTheBoxCastThatSeesTriggersAnswer) {
    const auto road = Road();
    Kicker(0.5f, 0.45f, 0.06f, 0.6f)->gameObject()->SetLayer(Layers::Index("JumpRamp"));
    const auto mud = Box({1.5f, 0.05f, 0}, {0.4f, 0.1f, 0.4f}, true);
    mud->gameObject()->SetLayer(Layers::Index("Object"));
    Step();
    const LayerMask ground = LayerMask::Of({"Default", "JumpRamp"});
    const std::vector<RaycastHit> onRamp =
        Physics::RaycastAll({{0.9f, 0.2f, 0}, -VEC3_UP}, 10, {ground, Physics::Triggers::Ignore});
    ASSERT_EQ(onRamp.size(), 2u) << "the ramp's surface and the road under it";
    EXPECT_GT(onRamp[0].point.y, onRamp[1].point.y);
    EXPECT_GT(onRamp[0].normal.y, 0.9f);
    // The slope rises 0.06 over 0.45, which gives a normal of about (-0.13, 0.99, 0).
    EXPECT_LT(onRamp[0].normal.x, -0.05f) << "the ramp's slope tilts its normal back";
    // The mud is the only thing on this layer, and as a trigger it is left out, so the ray finds
    // nothing.
    EXPECT_FALSE(
        Physics::Raycast({{1.5f, 0.2f, 0}, -VEC3_UP}, 10, {LayerMask::Of({"Object"}), Physics::Triggers::Ignore}));
    const auto probe = Physics::Cast(Probe::Sphere({0, 1, 0}, 0.01f), -VEC3_UP, Physics::UNLIMITED,
                                     {~LayerMask::Of({"Event"}), Physics::Triggers::Ignore});
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->collider, road);
    EXPECT_NEAR(probe->point.y, 0, 1e-4f);
    // The box starts within the road and at the ramp's foot, but the mask admits neither. Its
    // front, at 0.525, reaches the mud at 1.3 after 0.775, well within the 1.5 allowed.
    const std::vector<RaycastHit> ahead = Physics::CastAll(Probe::Box({0.5f, 0, 0}, {0.025f, 1, 0.01f}), VEC3_RIGHT,
                                                           1.5f, {LayerMask::Of({"Object"}), Physics::Triggers::Hit});
    ASSERT_EQ(ahead.size(), 1u);
    EXPECT_EQ(ahead[0].collider, mud);
}

}  // namespace
}  // namespace Engine
