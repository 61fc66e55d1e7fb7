// Karate's development tools: the volume recorder's recording and stepping, its shapes, and the fighters' notice
// logs' pacing and pooling.

#include <gtest/gtest.h>

#include "app/sports/karinn/debug_ui/karinn_debug_windows.h"
#include "app/sports/karinn/physics/debug_system/karinn_collider_recorder.h"
#include "engine/physics/collider.h"
#include "tests/support/engine_fixture.h"

namespace App::Sports::Karinn {
namespace {

using namespace Physics::DebugSystem::ColliderRecord;

class KarinnColliderRecorder : public Testing::EngineTest {
protected:
    // The same instance receives volumes from the static AddCollider, so what the tests add
    // through the class is recorded here.
    ColliderRecorder& recorder() { return ColliderRecorder::instance(); }
};

TEST_F(KarinnColliderRecorder, RecordsEnabledVolumesAndStepsWithinTheRecording) {
    const Ref<GameObject> body = GameObject::Create("body");
    body->SetLayer(23);
    const Ref<SphereCollider> sphere = body->AddComponent<SphereCollider>();
    sphere->SetRadius(0.5f);
    const Ref<BoxCollider> off = body->AddComponent<BoxCollider>();
    off->SetEnabled(false);
    const Ref<MeshCollider> mesh = body->AddComponent<MeshCollider>();
    // All three volumes are handed over, so leaving out the disabled box and the mesh is the
    // recorder's work and not the caller's.
    for (const Ref<Collider> volume : std::initializer_list<Ref<Collider>>{sphere, off, mesh})
        ColliderRecorder::AddCollider(volume);

    recorder().StartRecording(10);
    for (int frame = 10; frame <= 14; ++frame) recorder().RecordFrame(frame);
    // Frame 15 was never passed to RecordFrame, so the recording covers 10 to 14, five frames.
    recorder().Stop(15);
    EXPECT_EQ(recorder().endFrameCount(), 14) << "the frame in which it stops is not recorded";
    // This has to be an ASSERT, as the next lines dereference the result and would crash on a
    // frame with no records.
    ASSERT_TRUE(recorder().records(12));
    ASSERT_EQ(recorder().records(12)->size(), 1u) << "neither the disabled box nor the mesh";
    const Record& record = recorder().records(12)->front();
    EXPECT_EQ(record.m_Mesh, PrimitiveMesh::Sphere);
    // The scale is the sphere's diameter: radius 0.5 x 2 = 1.0, with the body left unscaled.
    EXPECT_FLOAT_EQ(record.m_Scale.x, 1.0f);
    EXPECT_FLOAT_EQ(record.m_Color.g, 1.0f);
    EXPECT_FLOAT_EQ(record.m_Color.a, 0.4f);

    recorder().Play();
    EXPECT_EQ(recorder().mode(), ColliderRecorder::Mode::Playback);
    // Playback opens on the last recorded frame, not the first.
    EXPECT_EQ(recorder().currentFrameCount(), 14);
    EXPECT_EQ(recorder().shownRecords(), recorder().records(14));
    recorder().Forward();
    EXPECT_EQ(recorder().currentFrameCount(), 14) << "forward at the last frame stays";
    recorder().First();
    // First has already moved to frame 10, so this step has nowhere to go and must not reach 9.
    recorder().Back();
    EXPECT_EQ(recorder().currentFrameCount(), 10) << "back at the first frame stays";
    // The label gives the current frame, then the first and last frames of the recording in
    // brackets.
    EXPECT_EQ(recorder().label(), "再生中 10(10->14)");
    recorder().Stop();
    EXPECT_EQ(recorder().mode(), ColliderRecorder::Mode::None);
    EXPECT_FALSE(recorder().shownRecords());

    recorder().StartRecording(30);
    EXPECT_FALSE(recorder().records(12)) << "a new recording forgets the old";
}

// The scale along the capsule's axis is half the height times that axis's world scale. The other
// two axes take the diameter times the larger absolute world scale of those two. If the height is
// not longer than the diameter, the shape becomes a sphere with one scale on all axes.
TEST(KarinnColliderShapes, CapsulesAreSpheresUnlessLongerThanThick) {
    struct Case {
        int direction;
        float radius, height;
        Vec3 worldScale, scale;
        PrimitiveMesh mesh;
    };
    // In the second case the thickness is 0.1 x 2 x |-3| = 0.6 and the length 1.0 / 2 x 1 = 0.5.
    // In the third the diameter 0.6 exceeds the height 0.5, so a sphere comes out. Direction 5 is
    // no axis and falls back to a unit sphere.
    const Case cases[] = {
        {1, 0.1f, 1.0f, {1, 1, 1}, {0.2f, 0.5f, 0.2f}, PrimitiveMesh::Capsule},
        {1, 0.1f, 1.0f, {2, 1, -3}, {0.6f, 0.5f, 0.6f}, PrimitiveMesh::Capsule},
        {1, 0.3f, 0.5f, {1, 1, 1}, {0.6f, 0.6f, 0.6f}, PrimitiveMesh::Sphere},
        {0, 0.1f, 1.0f, {2, 1, 1}, {1.0f, 0.2f, 0.2f}, PrimitiveMesh::Capsule},
        {2, 0.1f, 1.0f, {1, 1, 1}, {0.2f, 0.2f, 0.5f}, PrimitiveMesh::Capsule},
        {5, 0.1f, 1.0f, {1, 1, 1}, {1, 1, 1}, PrimitiveMesh::Sphere},
    };
    for (const Case& c : cases) {
        Vec3 scale{0};
        // No case expects a cube, so a call that leaves the mesh unwritten fails the check.
        PrimitiveMesh mesh = PrimitiveMesh::Cube;
        const bool longer = Convert::GetCapsuleScale(scale, mesh, c.radius, c.height, c.direction, c.worldScale);
        EXPECT_EQ(mesh, c.mesh) << "axis " << c.direction;
        EXPECT_EQ(longer, c.mesh == PrimitiveMesh::Capsule);
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(scale[axis], c.scale[axis], 1e-5f) << "axis " << c.direction;
    }
    // The largest absolute axis counts, so a mirrored axis still gives a positive size: 0.5 x 2 x
    // 3 = 3.
    EXPECT_FLOAT_EQ(Convert::GetSphereScale(0.5f, {1, -3, 2}), 3.0f);
    EXPECT_EQ(ColliderRecorder::GetColor(25).b, 1.0f);
    EXPECT_EQ(ColliderRecorder::GetColor(7).r, 1.0f);
    EXPECT_EQ(ColliderRecorder::GetColor(7).g, 1.0f);
}

class KarinnNoticeLog : public Testing::EngineTest {
protected:
    KarinnNoticeLog() {
        owner = GameObject::Create("owner");
        parent = GameObject::Create("lines");
        const Ref<GameObject> line = GameObject::Create("line");
        line->AddComponent<DebugUI::NoticeLogItem>();
        // The template line stays inactive and outside the parent, so the child count below covers
        // only lines the log made.
        line->SetActive(false);
        log.Configure(parent->transform(), line, *owner);
    }

    // Declared before the log, so these references are released only after the log has been
    // destroyed.
    Ref<GameObject> owner, parent;
    DebugUI::NoticeLogManager log;
};

TEST_F(KarinnNoticeLog, ABurstComesOutOneIntervalApartNewestFirstAndFinishedLinesAreReused) {
    for (int i = 0; i < 5; ++i) log.EnqueueMessage(fmt::format("m{}", i));
    log.Update(0.1f);
    EXPECT_TRUE(log.activeList().empty()) << "the first line waits one interval";
    for (int shown = 1; shown <= 5; ++shown) {
        log.Update(0.1f);
        ASSERT_EQ(log.activeList().size(), size_t(shown));
        log.Update(0.1f);
        const Ref<Transform> first = parent->transform()->GetChild(0);
        EXPECT_EQ(first->GetComponent<DebugUI::NoticeLogItem>()->message(), fmt::format("m{}", shown - 1))
            << "a new line goes first";
    }
    EXPECT_EQ(log.queued(), 0u);
    // Two more seconds outlast even the newest line's time.
    for (int i = 0; i < 20; ++i) log.Update(0.1f);
    EXPECT_TRUE(log.activeList().empty()) << "each line ends after its time";
    EXPECT_EQ(log.deactiveList().size(), 5u);
    log.EnqueueMessage("again");
    // One step as long as the interval is enough to bring the line out in the same call.
    log.Update(0.2f);
    EXPECT_EQ(log.activeList().size(), 1u);
    EXPECT_EQ(log.deactiveList().size(), 4u) << "a pooled line is taken, not a new one made";
    // Four pooled lines and one shown line are still the five children made by the burst.
    EXPECT_EQ(parent->transform()->childCount(), 5);
}

}  // namespace
}  // namespace App::Sports::Karinn
