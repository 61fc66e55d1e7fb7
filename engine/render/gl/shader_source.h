#pragma once

#include <string>

#include "engine/render/material.h"

namespace Engine {

/// What one draw asks of a material's shader, as bits.
enum ShaderFeature : unsigned {
    FEATURE_BATCH = 1 << 0,
    FEATURE_TEXTURE = 1 << 1,
    FEATURE_GLYPHS = 1 << 2,
    FEATURE_SHADOWED = 1 << 3,
    FEATURE_SOFT_SHADOW = 1 << 4,
    FEATURE_FOG = 1 << 5,
    FEATURE_HIGHLIGHT = 1 << 6,
    FEATURE_OUTLINE_PASS = 1 << 7,
    FEATURE_DEPTH_PASS = 1 << 8,
    FEATURE_SKY_PASS = 1 << 9,
    FEATURE_FLARE = 1 << 10,
    FEATURE_EDGE_FILTER = 1 << 11,
};

/// The shaders' uniform block "View", laid out as they read it.
struct ViewUniforms {
    Mat4 viewProjection{1};
    Mat4 worldToShadow{1};
    /// The camera's position, and the shaders' time.
    Vec4 eye{0};
    /// The camera's forward axis, and the size of a logical pixel at a clip-space w of 1.
    Vec4 forward{0, 0, 1, 0};
    /// Toward the sun, and the shadows' strength.
    Vec4 sun{0};
    /// The lit tone, and the size of a shadow texel in the map.
    Vec4 light{1};
    /// The shaded tone, and the size of a shadow texel in the world.
    Vec4 shade{1};
    Vec4 fogColor{0};
    /// Fog is depth times x plus y.
    Vec4 fogRamp{0};
};

struct ShaderSource {
    std::string vertex;
    std::string fragment;

    auto operator<=>(const ShaderSource&) const = default;
};

/// The GLSL for a material. Each of its values becomes a uniform, with a HAS macro that switches its feature on.
ShaderSource ComposeShader(const Material& material, unsigned features);

}  // namespace Engine
