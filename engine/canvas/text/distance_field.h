#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace Engine {

/// For each pixel of an anti-aliased shape, its distance in pixels to the shape's edge: positive inside.
std::vector<float> SignedDistances(std::span<const uint8_t> coverage, glm::ivec2 size);

}  // namespace Engine
