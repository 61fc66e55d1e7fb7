#include "engine/physics/internal/volume.h"

#include <gtest/gtest.h>

#include <array>

namespace Engine::Physics {
namespace {

/// A floor of two triangles, two units square, at height 0.
Volume Floor() {
    static const std::array<Vec3, 6> corners = {Vec3{-1, 0, -1}, Vec3{1, 0, -1}, Vec3{1, 0, 1},
                                                Vec3{-1, 0, -1}, Vec3{1, 0, 1},  Vec3{-1, 0, 1}};
    return {Shape::Triangles(corners), {}};
}

// Rays that keep to an axis or a plane are turned away by the bounds on the axes they do not move along, and only
// those: each case meets or misses the floor and a box below it just as its place says, however far the ray may go.
TEST(VolumeTest, ARayMeetsWhatSpansItsStartOnTheAxesItDoesNotMoveAlong) {
    const Volume box(Shape::Box({1, 0.5f, 1}), {{0, -0.5f, 0}});
    const Vec3 down{0, -1, 0};
    constexpr float UNLIMITED = std::numeric_limits<float>::infinity();
    struct Case {
        Vec3 origin, direction;
        float maxDistance;
        std::optional<float> floor, box;
    };
    const std::array cases = {
        Case{{0.99f, 1, -0.99f}, down, 2, 1.0f, 1.0f},
        Case{{0.99f, 1, -0.99f}, down, UNLIMITED, 1.0f, 1.0f},
        Case{{1.2f, 1, 0}, down, UNLIMITED, std::nullopt, std::nullopt},
        Case{{0, 1, -1.2f}, down, 2, std::nullopt, std::nullopt},
        Case{{0, 1, 0}, down, 0.5f, std::nullopt, std::nullopt},
        Case{{-5, -0.25f, 0.5f}, {1, 0, 0}, 10, std::nullopt, 4.0f},
        Case{{-5, -0.25f, 1.5f}, {1, 0, 0}, 10, std::nullopt, std::nullopt},
        Case{{-5, 5, 0.5f}, Normalized(Vec3{1, -1, 0}), 10, 5 * std::sqrt(2.0f), 5 * std::sqrt(2.0f)},
    };
    for (const Case& c : cases) {
        const std::optional<Impact> floor = Floor().Raycast({c.origin, c.direction}, c.maxDistance);
        const std::optional<Impact> onBox = box.Raycast({c.origin, c.direction}, c.maxDistance);
        ASSERT_EQ(floor.has_value(), c.floor.has_value()) << c.origin.x << ", " << c.origin.z;
        ASSERT_EQ(onBox.has_value(), c.box.has_value()) << c.origin.x << ", " << c.origin.z;
        if (floor) EXPECT_NEAR(floor->distance, *c.floor, 1e-4f);
        if (onBox) EXPECT_NEAR(onBox->distance, *c.box, 1e-4f);
    }
}

// A sphere of radius 0.1 swept from a height of 1: straight down over 1 unit it touches the floor after 0.9 and would
// end 0.1 deep; slanting at 45 degrees over 1.4 it touches after 0.9 * sqrt 2 and would end the rest of its way over
// sqrt 2 deep. The sweep reports the touch just when that depth reaches the least that is asked, on a mesh as on a box.
TEST(VolumeTest, ASweepStopsAtWhatItWouldEnterAtLeastTheLeastDepthAndPassesWhatItWouldNot) {
    const Volume box(Shape::Box({1, 0.5f, 1}), {{0, -0.5f, 0}});
    const Vec3 down{0, -1, 0}, slant = Normalized(Vec3{1, -1, 0});
    const float slantTouch = 0.9f * std::sqrt(2.0f), slantDepth = (1.4f - slantTouch) / std::sqrt(2.0f);
    struct Case {
        Vec3 direction;
        float maxDistance, minDepth;
        std::optional<float> touch;
    };
    const std::array cases = {
        Case{down, 1, 0, 0.9f},
        Case{down, 1, 0.099f, 0.9f},
        Case{down, 1, 0.101f, std::nullopt},
        Case{down, 0.85f, 0, std::nullopt},
        Case{slant, 1.4f, slantDepth * 0.99f, slantTouch},
        Case{slant, 1.4f, slantDepth * 1.01f, std::nullopt},
    };
    for (const Volume& target : {Floor(), box}) {
        for (const Case& c : cases) {
            const Volume sphere(Shape::Sphere(0.1f), {{0, 1, 0}});
            const std::optional<Impact> impact = target.Sweep(sphere, c.direction, c.maxDistance, c.minDepth);
            SCOPED_TRACE(testing::Message() << "mesh " << target.shape().isMesh() << ", way " << c.maxDistance
                                            << ", least depth " << c.minDepth);
            ASSERT_EQ(impact.has_value(), c.touch.has_value());
            if (!impact) continue;
            EXPECT_NEAR(impact->distance, *c.touch, 1e-4f);
            EXPECT_NEAR(impact->normal.y, 1, 1e-4f);
        }
    }
}

// Capsules of radius 0.1 and half length 0.3, lying along x or standing along y, swept 0.5 down, or sideways towards
// the floor's edge at x = 1. What starts inside the floor, by an end of its segment or where the segment passes
// through it, is never hit, however shallow the overlap; what starts just clear of it, over it or beside its edge, is.
TEST(VolumeTest, ACapsuleSweptAgainstAMeshPassesWhatItStartsInAndHitsWhatItStartsClearOf) {
    struct Case {
        int axis;
        Vec3 centre, direction;
        std::optional<float> touch;
    };
    const Vec3 down{0, -1, 0}, left{-1, 0, 0};
    const std::array cases = {
        Case{0, {0, 0.1f - 1e-4f, 0}, down, std::nullopt},
        Case{0, {0.5f, 0.1f - 1e-4f, 0.5f}, left, std::nullopt},
        Case{1, {0, 0.35f, 0}, down, std::nullopt},
        Case{1, {0.3f, 0, -0.2f}, down, std::nullopt},
        Case{0, {0, 0.1f + 1e-4f, 0}, down, 1e-4f},
        Case{1, {0, 0.4f + 1e-4f, 0.9f}, down, 1e-4f},
        Case{1, {1.2f, 0, 0}, left, 0.1f},
        Case{0, {1.5f, 0.05f, 0}, left, 0.2f - std::sqrt(0.1f * 0.1f - 0.05f * 0.05f)},
    };
    const Volume floor = Floor();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "axis " << c.axis << ", from " << c.centre.x << " " << c.centre.y << " "
                                        << c.centre.z);
        const Volume capsule(Shape::Capsule(0.1f, 0.3f, c.axis), {c.centre});
        const std::optional<Impact> impact = floor.Sweep(capsule, c.direction, 0.5f);
        ASSERT_EQ(impact.has_value(), c.touch.has_value());
        if (impact) EXPECT_NEAR(impact->distance, *c.touch, 1e-5f);
    }
}

// A capsule of radius 0.1 standing beside the floor's edge at x = 1, 0.1 clear of it, or far off, swept towards it:
// the floor is passed by without being measured only where the way, or the stretch of it that can still go the least
// depth deep, ends short of the touch.
TEST(VolumeTest, ACapsuleSweptTowardsAnEdgeBesideItsWayHitsItJustWithinReach) {
    struct Case {
        float from, maxDistance, minDepth;
        std::optional<float> touch;
    };
    const std::array cases = {
        Case{1.2f, 0.1001f, 0, 0.1f},   Case{1.2f, 0.0999f, 0, std::nullopt},
        Case{1.2f, 0.5f, 0.399f, 0.1f}, Case{1.2f, 0.5f, 0.401f, std::nullopt},
        Case{20.1f, 19.0001f, 0, 19},   Case{20.1f, 18.9999f, 0, std::nullopt},
    };
    const Volume floor = Floor();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << ", way " << c.maxDistance << ", least depth "
                                        << c.minDepth);
        const Volume capsule(Shape::Capsule(0.1f, 0.3f, 1), {{c.from, 0, 0}});
        const std::optional<Impact> impact = floor.Sweep(capsule, {-1, 0, 0}, c.maxDistance, c.minDepth);
        ASSERT_EQ(impact.has_value(), c.touch.has_value());
        if (impact) EXPECT_NEAR(impact->distance, *c.touch, 1e-4f);
    }
}

}  // namespace
}  // namespace Engine::Physics
