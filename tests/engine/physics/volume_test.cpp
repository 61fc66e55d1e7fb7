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

}  // namespace
}  // namespace Engine::Physics
