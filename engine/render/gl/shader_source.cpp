/*
 * Builds the GLSL ES text of a material's vertex and fragment stages. ComposeShader sets the
 * macros and uniforms from Declarations before the common block, then adds a surface or sky body
 * with the material's own code spliced in by WithCode. The bodies hold the optional effects side
 * by side, and macros for the shader, blend mode, feature bits and value names choose among them.
 * The text also serves as the key by which programs are shared, so it holds the names of values
 * but not the values.
 */
#include "engine/render/gl/shader_source.h"

namespace Engine {
namespace {

// Listed by bit number of ShaderFeature: "SHADOWED" stands at index 3 for 1 << 3. A new feature
// needs its place in both.
constexpr const char* FEATURE_MACROS[] = {"BATCH",       "TEXTURE",  "GLYPHS",    "SHADOWED",
                                          "SOFT_SHADOW", "FOG",      "HIGHLIGHT", "OUTLINE_PASS",
                                          "DEPTH_PASS",  "SKY_PASS", "FLARE",     "EDGE_FILTER"};
// Indexed by the integer values of Shader, as the next table is by those of BlendMode, so the
// order must follow the enums.
constexpr const char* SHADER_MACROS[] = {"TOON", "UNLIT", "WATER", "PARTICLE", "UI", "POST"};
constexpr const char* BLEND_MACROS[] = {"OPAQUE", "CUTOUT", "ALPHA", "ADDITIVE"};

// The block must match ViewUniforms member for member: two matrices and seven vec4s, which std140
// packs without gaps. VARYING becomes `out` or `in`, so one list of varyings serves both stages.
// `ramp` also runs downward when `from` is the larger: ramp(0.5, 0.44, x) is 0 at 0.5 and 1 at
// 0.44.
constexpr std::string_view COMMON = R"(
layout(std140) uniform View {
    mat4 uViewProjection, uWorldToShadow;
    vec4 uEye, uForward, uSun, uLight, uShade, uFogColor, uFogRamp;
};
#define time uEye.w
const vec3 INK = vec3(0.106, 0.129, 0.251);
float ramp(float from, float to, float x) { return clamp((x - from) / (to - from), 0.0, 1.0); }
#if defined(TOON) && !defined(BATCH) && !defined(OUTLINE_PASS) && !defined(DEPTH_PASS)
#define LIT
#endif
VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING vec3 vWorld;
VARYING vec3 vShadow, vGloss;
VARYING float vFog, vEdge, vSun, vRim;
)";

constexpr std::string_view SURFACE_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aNormal;
layout(location = 4) in vec4 aOutline;
layout(location = 5) in vec4 aSway;
layout(location = 6) in float aEdge;
uniform mat4 uModel;

void main() {
    vec3 position = aPosition;
    vec2 uv = aUv;
    vec4 color = aColor;
#if defined(HAS_WaveSize) && !defined(BATCH)
    float cycle = time * _WaveSpeed + aSway.w;
#ifdef HAS_WaveCycle
    cycle += _WaveCycle * 0.37;
#endif
    position += aSway.xyz * (_WaveSize * _WavePower * sin(6.2831853 * fract(cycle)));
#endif
#ifdef HAS_Scroll
    uv += fract(_Scroll.xy * time);
#endif
#ifdef HAS_Color
    color *= _Color;
#endif
#ifdef HAS_MaterialColor
    color *= _MaterialColor;
#endif
    { MATERIAL_CODE }
    vec3 world = (uModel * vec4(position, 1.0)).xyz;
    gl_Position = uViewProjection * vec4(world, 1.0);

#ifdef OUTLINE_PASS
    // The line has a width in the world, but stays between a hair and a brush stroke on the screen.
    float scale = length(uModel[1].xyz);
    float pixel = abs(gl_Position.w) * uForward.w;
    float width = clamp(_OutlineWidth * scale, 1.3 * pixel, 7.0 * pixel);
    world += mat3(uModel) * aOutline.xyz * (2.0 * aOutline.w * width / max(scale, 1e-6));
    gl_Position = uViewProjection * vec4(world, 1.0);
#ifdef HAS_OutlineColor
    color = _OutlineColor;
#else
    color.rgb = INK;
#endif
#endif

#ifdef LIT
    vec3 normal = normalize(mat3(uModel) * aNormal.xyz + 1e-9);
    vec3 toEye = normalize(uEye.xyz - world);
    vSun = mix(dot(normal, uSun.xyz) * 22.0 + 1.5, 100.0, aNormal.w);
    vRim = 1.0 - dot(normal, toEye);
    vGloss = normal - normalize(uSun.xyz + toEye) + aNormal.w;
#ifdef SHADOWED
    vShadow = (uWorldToShadow * vec4(world + normal * uShade.w, 1.0)).xyz;
#endif
#endif

#ifdef HAS_Opacity
    color.a *= _Opacity;
#endif
#ifdef HAS_AlphaMultiplier
    color.a *= _AlphaMultiplier;
#endif
#ifdef HAS_ShadowPower
    color.a *= _ShadowPower;
#endif
#ifdef HAS_RateRatio
    color.a *= _RateRatio;
#endif
    vColor = color;
    vUv = uv;
    vWorld = world;
    vFog = dot(world - uEye.xyz, uForward.xyz) * uFogRamp.x + uFogRamp.y;
#ifdef GLYPHS
    vEdge = aEdge;
#endif
}
)";

// Without CUTOUT a depth pass leaves main empty; with it, the alpha must still be worked out for
// the discard. A vEdge above 0 reads the glyph field and 0 keeps the texture, so one batch can mix
// both. Since paint is premultiplied, haze and fog are weighted by its alpha, or they would tint
// clear texels. CUTOUT divides that alpha out after the discard has removed zero: red 0.4 at alpha
// 0.8 becomes 0.5. ADDITIVE writes alpha 0. Shadows fade out from 0.44 to 0.5 off the map's
// centre, so its border does not show as a hard edge.
constexpr std::string_view SURFACE_FRAGMENT = R"(
uniform sampler2D uTexture, uGlyphs;
uniform highp sampler2DShadow uShadowMap;
out vec4 outColor;

#ifdef SHADOWED
float shadow() {
#ifdef SOFT_SHADOW
    vec3 a = vec3(0.7, 0.4, 0.0) * uLight.w, b = vec3(-0.4, 0.7, 0.0) * uLight.w;
    float lit = 0.25 * (texture(uShadowMap, vShadow + a) + texture(uShadowMap, vShadow - a) +
                        texture(uShadowMap, vShadow + b) + texture(uShadowMap, vShadow - b));
#else
    float lit = texture(uShadowMap, vShadow);
#endif
    vec3 fromCenter = abs(vShadow - 0.5);
    return (1.0 - lit) * uSun.w * ramp(0.5, 0.44, max(max(fromCenter.x, fromCenter.y), fromCenter.z));
}
#endif

#ifdef EDGE_FILTER
float luma(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }

// A picture drawn with one sample per pixel, with its stair-stepped edges softened. The four diagonal neighbours
// give the edge's direction; where the contrast is marked, the pixel takes the mean of a few reads along the edge,
// as far as it runs straight, but never a mean that leaves the range of the pixels around it (a corner or a thin
// line). Flat areas cost five reads.
vec4 edgeFiltered(vec2 uv) {
    vec2 texel = 1.0 / vec2(textureSize(uTexture, 0));
    vec4 middle = texture(uTexture, uv);
    float nw = luma(texture(uTexture, uv + vec2(-texel.x, texel.y)).rgb);
    float ne = luma(texture(uTexture, uv + texel).rgb);
    float sw = luma(texture(uTexture, uv - texel).rgb);
    float se = luma(texture(uTexture, uv + vec2(texel.x, -texel.y)).rgb);
    float m = luma(middle.rgb);
    float darkest = min(m, min(min(nw, ne), min(sw, se)));
    float brightest = max(m, max(max(nw, ne), max(sw, se)));
    if (brightest - darkest < max(0.05, brightest * 0.18)) return middle;

    // At right angles to the rise of the luma, scaled so that its shorter side is about a pixel.
    vec2 edge = vec2((sw + se) - (nw + ne), (ne + se) - (nw + sw));
    float damp = max((nw + ne + sw + se) * 0.03, 0.008);
    vec2 along = clamp(edge / (min(abs(edge.x), abs(edge.y)) + damp), -4.0, 4.0) * texel;
    vec4 near = 0.5 * (texture(uTexture, uv - along * 0.17) + texture(uTexture, uv + along * 0.17));
    vec4 far = 0.5 * near + 0.25 * (texture(uTexture, uv - along * 0.5) + texture(uTexture, uv + along * 0.5));
    float farLuma = luma(far.rgb);
    return farLuma < darkest || farLuma > brightest ? near : far;
}
#endif

#ifdef WATER
// Rows of short wavy crests that drift, swell and fade, and thin out with distance.
float crests() {
    vec2 p = vWorld.xz / _RippleSize * vec2(1.0, 1.6);
    float blur = fwidth(p.y);
    float row = floor(p.y);
    p.x += row * 0.37 + time * 0.06;
    vec2 cell = fract(p) - 0.5;
    float swell = abs(fract(time * 0.17 + floor(p.x) * 0.38 + row * 0.61) - 0.5);
    float line = abs(cell.y - 0.06 * sin(cell.x * 24.0));
    return ramp(0.035 + blur, 0.035 - blur, line) * ramp(0.0, 0.03, swell * 0.6 - abs(cell.x)) * ramp(0.5, 0.1, blur);
}

#ifdef TEXTURE
// A water's texture is the picture of what lies under it: read where this point is on the screen, bent by the
// ripples (less far off, where the picture is finer), and tinted by the water's colour.
vec3 refracted() {
    vec4 clip = uViewProjection * vec4(vWorld, 1.0);
    vec2 screen = clip.xy / clip.w * 0.5 + 0.5;
    vec2 p = vWorld.xz / _RippleSize * 6.2831853;
    vec2 bend = vec2(sin(p.y * 1.3 + time * 1.9) + 0.5 * sin(p.x * 2.1 - time * 1.3),
                     cos(p.x * 1.1 + time * 1.6) + 0.5 * cos(p.y * 1.7 + time * 2.3)) *
                (0.004 * clamp(2.0 / clip.w, 0.25, 1.0));
    return texture(uTexture, clamp(screen + bend, 0.002, 0.998)).rgb * vColor.rgb;
}
#endif
#endif

void main() {
#if !defined(DEPTH_PASS) || defined(CUTOUT)
    vec2 uv = vUv;
    vec4 color = vColor;
    // Textures are premultiplied: `paint` weighs the colour and the alpha alike.
    vec4 paint = vec4(1.0);
#if defined(EDGE_FILTER)
    paint = edgeFiltered(uv);
#elif defined(TEXTURE) && !defined(WATER)
    paint = texture(uTexture, uv);
#endif
#ifdef GLYPHS
    float field = texture(uGlyphs, uv).r;
    float cover = clamp((field - vEdge) / max(length(vec2(dFdx(field), dFdy(field))), 1e-4) + 0.5, 0.0, 1.0);
    paint = vEdge > 0.0 ? vec4(cover) : paint;
#endif
#ifdef POST
    paint.a = 1.0;
#endif
    color.rgb *= paint.rgb;

#ifdef WATER
#ifdef TEXTURE
    color.rgb = mix(color.rgb, refracted(), 0.55);
#endif
#ifdef HAS_FoamColor
    color = mix(color, vec4(_FoamColor.rgb, 1.0), crests() * _FoamColor.a);
#else
    color = mix(color, vec4(1.0), crests() * 0.6);
#endif
#endif
#ifdef HAS_Saturation
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), _Saturation);
#endif
#ifdef HAS_GammaValue
    color.rgb = mix(color.rgb, color.rgb * color.rgb * 0.8, _GammaValue * 0.4);
#endif
#ifdef HAS_color
    color.rgb *= _color.rgb;
#endif
    { MATERIAL_CODE }

#ifdef LIT
    float sun = clamp(vSun, 0.0, 1.0);
#ifdef SHADOWED
    sun *= 1.0 - shadow();
#endif
    color.rgb *= mix(uShade.rgb, uLight.rgb, sun);
#if defined(HAS_Gloss) && defined(HIGHLIGHT)
    color.rgb = mix(color.rgb, vec3(1.0), _Gloss * ramp(0.27, 0.25, length(vGloss)) * sun);
#endif
#ifdef HAS_RimOn
#ifdef HAS_GlowColor
    vec3 glow = _GlowColor.rgb;
#else
    vec3 glow = vec3(1.0, 0.96, 0.7);
#endif
    color.rgb = mix(color.rgb, glow, _RimOn * (0.2 + 0.8 * ramp(0.4, 0.5, vRim)));
#endif
#endif

#ifdef HAS_Haze
    // Set back as if further off than it stands: a share of the atmosphere's haze, whatever the distance.
    color.rgb = mix(color.rgb, uFogColor.rgb * paint.a, _Haze);
#endif
#ifdef FOG
    color.rgb = mix(color.rgb, uFogColor.rgb * paint.a, clamp(vFog, 0.0, 1.0));
#endif
#if defined(CUTOUT)
    if (color.a * paint.a < 0.5) discard;
    outColor = vec4(color.rgb / paint.a, 1.0);
#elif defined(OPAQUE)
    outColor = vec4(color.rgb, 1.0);
#elif defined(ADDITIVE)
    outColor = vec4(color.rgb * color.a, 0.0);
#else
    outColor = vec4(color.rgb, paint.a) * color.a;
#endif
#endif
}
)";

/// The sky is a screen-filling square on the far plane; uModel turns its corners into directions.
constexpr std::string_view SKY_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;

void main() {
    gl_Position = vec4(aPosition.xy, 1.0, 1.0);
    vWorld = mat3(uModel) * vec3(aPosition.xy, 1.0);
}
)";

constexpr std::string_view SKY_FRAGMENT = R"(
out vec4 outColor;

void main() {
    vec3 direction = normalize(vWorld);
    vec3 color = mix(_Horizon.rgb, _Zenith.rgb, clamp(direction.y / _Height, 0.0, 1.0));
    float radii = distance(direction, _SunDisc.xyz) / _SunDisc.w;
    float sun = ramp(1.02, 0.98, radii);
#ifdef FLARE
    sun = max(sun, 0.16 * (ramp(1.52, 1.48, radii) + ramp(2.22, 2.18, radii)));
#endif
    outColor = vec4(mix(color, vec3(1.0, 0.98, 0.92), sun), 1.0);
}
)";

// The version directive has to open the shader, so this text must come first in each stage.
std::string Declarations(const Material& material, unsigned features) {
    std::string text = "#version 300 es\nprecision highp float;\n";
    const auto define = [&](std::string_view macro) { text += fmt::format("#define {}\n", macro); };
    const auto declare = [&](std::string_view type, const auto& values) {
        // The name is joined to HAS as it stands: a float `_Gloss` gives `#define HAS_Gloss` and
        // `uniform float _Gloss;`. Names must therefore be valid GLSL and match the bodies'
        // spelling and case; `_Color` and `_color` switch on different steps.
        for (const auto& [name, value] : values) text += fmt::format("#define HAS{1}\nuniform {0} {1};\n", type, name);
    };
    define(SHADER_MACROS[int(material.shader)]);
    define(BLEND_MACROS[int(material.blend)]);
    for (unsigned bit = 0; bit < std::size(FEATURE_MACROS); ++bit) {
        // Features of 9, binary 1001, define BATCH and SHADOWED.
        if (features >> bit & 1) define(FEATURE_MACROS[bit]);
    }
    declare("float", material.floats);
    declare("vec4", material.colors);
    declare("sampler2D", material.textures);
    return text;
}

// Replaces the first mark with the code. A body without one comes back unchanged, which is how the
// sky bodies pass over a material's code.
std::string WithCode(std::string_view body, std::string_view code) {
    constexpr std::string_view MARK = "MATERIAL_CODE";
    std::string text(body);
    if (const size_t at = text.find(MARK); at != std::string::npos) {
        // The line breaks let the code open with a preprocessor directive or end in a line comment
        // without swallowing the brace that follows. The braces around the mark keep its local
        // names out of the rest of main.
        text.replace(at, MARK.size(), fmt::format("\n{}\n", code));
    }
    return text;
}

}  // namespace

ShaderSource ComposeShader(const Material& material, unsigned features) {
    const std::string declarations = Declarations(material, features);
    const bool isSky = features & FEATURE_SKY_PASS;
    const auto stage = [&](std::string_view varying, const std::string& body) {
        // The GLSL goes in as arguments, not as part of the format string, so its own braces are
        // left alone.
        return fmt::format("{}#define VARYING {}\n{}{}", declarations, varying, COMMON, body);
    };
    // An outline keeps the vertex code, so that it follows a shape which that code bends, but
    // drops the fragment code, which could repaint the line.
    const std::string_view fragmentCode = features & FEATURE_OUTLINE_PASS ? std::string_view() : material.fragmentCode;
    return {stage("out", WithCode(isSky ? SKY_VERTEX : SURFACE_VERTEX, material.vertexCode)),
            stage("in", WithCode(isSky ? SKY_FRAGMENT : SURFACE_FRAGMENT, fragmentCode))};
}

}  // namespace Engine
