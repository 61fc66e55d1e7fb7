/*
 * Draws a frame's views, overlays and copies with OpenGL ES, and keeps the state they share. A
 * pass to a target picks a framebuffer with BeginView, uploads its matrices and light with
 * SendView, and hands its items to DrawSurface, which sets blending, depth and culling before Draw
 * chooses the program and textures. DrawShadows fills the shadow map, so it must run before the
 * DrawView that reads it. DrawView resolves its target at the end, and DrawOverlay, DrawTexture
 * and Present work on the resolved picture. Triangles without a mesh come from m_Stream, which
 * DrawView and DrawOverlay refill from their list.
 */
#include "engine/render/gl/painter.h"

#include <GLES3/gl3.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gl/program.h"
#include "engine/render/quality.h"

namespace Engine {
namespace {

constexpr Rect WHOLE{0, 0, 1, 1};

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

Vec4 Pack(Color color, float w) {
    return {color.r, color.g, color.b, w};
}

/// x, y, width and height in pixels of a part given as fractions.
glm::ivec4 ToPixels(const Rect& area, Vec2Int size) {
    // Rounds the edges, not the size, so neighbouring parts share an edge: in 101 pixels, 0 to 0.3
    // gives 0 to 30 and 0.3 to 1 gives 30 to 101.
    const Vec2Int low(glm::round(area.min() * Vec2(size)));
    const Vec2Int high(glm::round(area.max() * Vec2(size)));
    return {low, glm::max(high - low, 0)};
}

// The item's own texture comes first, then the one under the material's globalTexture name, then
// _AlbedoMap, then _MainTex. A name whose value is null counts as missing, so the search goes on.
const Texture* MainTextureOf(const DrawItem& item) {
    static const std::string MAIN = "_MainTex", ALBEDO = "_AlbedoMap";
    if (item.texture) return item.texture;
    const Material& material = *item.material;
    for (const std::string* name : {&material.globalTexture, &ALBEDO, &MAIN}) {
        const auto* texture = FindShaderValue(&ShaderValues::textures, *name, material, item.overrides);
        if (texture && *texture) return texture->get();
    }
    return nullptr;
}

bool HasRoughEdges(const Texture& texture) {
    const auto* picture = dynamic_cast<const RenderTexture*>(&texture);
    return picture && picture->hasRoughEdges();
}

bool HasOutline(const Material& material) {
    return material.shader == Shader::Toon && material.GetFloat("_OutlineWidth") > 0;
}

/// The faces to drop so that `face` is dropped, also when the matrix mirrors the mesh.
void Cull(GLenum face, const Mat4& matrix) {
    // A negative determinant means that the matrix mirrors the mesh, which swaps front and back:
    // to drop GL_BACK, an unmirrored mesh culls GL_BACK and a mirrored one GL_FRONT.
    const bool isMirrored = glm::determinant(glm::mat3(matrix)) < 0;
    glEnable(GL_CULL_FACE);
    glCullFace(isMirrored == (face == GL_BACK) ? GL_FRONT : GL_BACK);
}

ViewUniforms DescribeView(const DrawList& list, const Camera& camera, const Atmosphere& air,
                          const ShadowView* shadows) {
    const Sunlight sun = Light::Current();
    const Mat4 projection = camera.projectionMatrix();
    // The two values of fogRamp make distance * fogRate - fogStart * fogRate run from 0 at
    // fogStart to 1 at fogEnd: for 12 and 160 the rate is 1/148. The lower limit prevents a
    // division by zero when both are equal.
    const float fogRate = 1.0f / std::max(air.fogEnd - air.fogStart, 1e-3f);
    // Spare w components carry scalars. That of `forward` is, under a perspective projection, the
    // height of one pixel at distance 1: for 60 degrees and 1080 rows, 2 / (1.732 * 1080) =
    // 0.00107. That of `light` is one shadow texel as a fraction of the map, or 0 without shadows.
    return {
        .viewProjection = projection * camera.viewMatrix(),
        .worldToShadow = shadows ? shadows->worldToMap() : Mat4(1),
        .eye = {list.viewPosition(), 0},
        .forward = {list.viewRotation() * VEC3_FORWARD, 2.0f / (projection[1][1] * camera.pixelRect().height)},
        .sun = {-sun.direction, sun.shadowStrength},
        .light = Pack(sun.color, shadows ? 1.0f / float(shadows->mapSize()) : 0.0f),
        .shade = Pack(sun.shade * sun.color, shadows ? shadows->texelSize() : 0.0f),
        .fogColor = Pack(air.fogColor, 1),
        .fogRamp = {fogRate, -air.fogStart * fogRate, 0, 0},
    };
}

}  // namespace

Painter& Painter::instance() {
    // Never destroyed: the context is gone by the time statics are.
    static auto* const s_Instance = new Painter;
    return *s_Instance;
}

// Needs a current GL context. Sets state that no method here changes again: clockwise faces are
// front, a depth equal to the stored one passes, and colours are blended as already multiplied by
// their alpha.
Painter::Painter() : m_ScreenSquare(Mesh::Quad({Vec3(-1, -1, 0), Vec3(-1, 1, 0), Vec3(1, 1, 0), Vec3(1, -1, 0)})) {
    glGenBuffers(1, &m_ViewBuffer);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, m_ViewBuffer);
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_CopyMaterial.depthTest = false;
    m_LayerMaterial.depthTest = false;
}

void Painter::BeginView(unsigned framebuffer, Vec2Int size, const Rect& viewport) {
    const glm::ivec4 area = ToPixels(viewport, size);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(area.x, area.y, area.z, area.w);
    m_Framebuffer = framebuffer;
    m_TargetSize = size;
    m_ViewArea = area;
    // A view starts without shadows and fog; DrawView sets them after this call, and the other
    // passes leave them off.
    m_Shadows = nullptr;
    m_HasFog = false;
}

void Painter::SendView(const ViewUniforms& view) {
    ViewUniforms timed = view;
    // The time goes only into the uploaded copy. m_View keeps what the caller gave, so DrawAsLayer
    // can send it again.
    timed.eye.w = m_Time;
    m_View = view;
    glBindBuffer(GL_UNIFORM_BUFFER, m_ViewBuffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof timed, &timed, GL_STREAM_DRAW);
}

void Painter::DrawShadows(const DrawList& casters, const ShadowView& shadows) {
    m_ShadowMap.Begin(shadows.mapSize());
    SendView({.viewProjection = shadows.viewProjection()});
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    for (const DrawItem& item : casters.opaque()) {
        // Casting from the far side keeps a lit face from shading itself.
        item.material->twoSided ? glDisable(GL_CULL_FACE) : Cull(GL_FRONT, item.matrix);
        const bool isCutOut = item.material->blend == BlendMode::Cutout && MainTextureOf(item);
        // What has no outline on a figure is painted on it, and adds nothing to its shadow.
        const bool isFigure = !item.mesh->bones.empty() && item.mesh->outlinedTriangles > 0;
        Draw(item, FEATURE_DEPTH_PASS | (isCutOut ? FEATURE_TEXTURE : 0u),
             isFigure ? item.mesh->outlinedTriangles * 3 : item.indexCount);
    }
}

void Painter::DrawView(const DrawList& list, const Camera& camera, const GpuTarget& target, const ShadowView* shadows) {
    const Atmosphere atmosphere = Sky::Current();
    // A bare sky, as behind a menu, has no edges to smooth.
    const bool isBare = list.opaque().empty() && list.blended().empty() && camera.fillsTarget();
    BeginView(isBare ? target.framebuffer() : target.sceneFramebuffer(), target.size(), camera.viewport());
    ClearView(camera);
    SendView(DescribeView(list, camera, atmosphere, shadows));
    m_HasFog = QualitySettings::Current().fog && !camera.orthographic();
    m_Shadows = shadows;
    if (shadows) m_ShadowMap.Bind(Program::UNIT_SHADOW);
    if (!list.indices().empty()) m_Stream.Fill(list.vertices(), list.indices());

    // The sky follows the solid items, so the depth test skips the pixels that they cover. Blended
    // items come last, as they need the finished background beneath them.
    DrawItems(list.opaque());
    if (camera.clearMode() == ClearMode::Sky) DrawSky(camera, atmosphere);
    DrawItems(list.blended());
    // A bare view was drawn into the resolved picture, and resolving would overwrite it with the
    // old multisampled one.
    if (!isBare) target.Resolve();
    if (camera.targetTexture() && !camera.keepsDepth()) target.DiscardDepth();
}

void Painter::DrawOverlay(const DrawList& list, const GpuTarget& target) {
    if (list.blended().empty()) return;
    constexpr float DEPTH = 1e4f;
    BeginView(target.framebuffer(), target.size(), WHOLE);
    SendView(
        {.viewProjection = glm::orthoLH_NO(0.0f, float(Screen::WIDTH), 0.0f, float(Screen::HEIGHT), -DEPTH, DEPTH)});
    m_Stream.Fill(list.vertices(), list.indices());
    DrawItems(list.blended());
}

void Painter::DrawTexture(const Texture& texture, const Material* material, const GpuTarget& target) {
    BeginView(target.framebuffer(), target.size(), WHOLE);
    SendView({});
    DrawSurface({.mesh = m_ScreenSquare.get(),
                 .indexCount = 6,
                 .material = material ? material : &m_CopyMaterial,
                 .texture = &texture});
}

void Painter::Clear(const GpuTarget& target, Color color) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
    glClearColor(color.r, color.g, color.b, color.a);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Painter::ClearView(const Camera& camera) {
    if (camera.clearMode() == ClearMode::Nothing) return;
    const glm::ivec4 area = ToPixels(camera.viewport(), m_TargetSize);
    const Color color = camera.backgroundColor();
    // glClear ignores the viewport, so the scissor keeps it within the camera's part of the
    // target.
    Switch(GL_SCISSOR_TEST, camera.viewport() != WHOLE);
    glScissor(area.x, area.y, area.z, area.w);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (camera.clearMode() == ClearMode::Color ? GL_COLOR_BUFFER_BIT : 0));
    glDisable(GL_SCISSOR_TEST);
}

void Painter::DrawItems(std::span<const DrawItem> items) {
    for (const DrawItem& item : items) {
        if (item.placement.layerAlpha < 1 && DrawAsLayer(item)) continue;
        SetClip(item.placement.clip);
        DrawSurface(item);
        if (item.mesh && item.mesh->outlinedTriangles > 0 && HasOutline(*item.material)) DrawOutline(item);
    }
    SetClip(std::nullopt);
}

void Painter::SetClip(const std::optional<Rect>& clip) {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    // The clip is in logical screen units: one that starts at half of Screen::WIDTH starts at
    // pixel 960 of a target 1920 wide.
    const Rect share{clip->x / Screen::WIDTH, clip->y / Screen::HEIGHT, clip->width / Screen::WIDTH,
                     clip->height / Screen::HEIGHT};
    const glm::ivec4 area = ToPixels(share, m_TargetSize);
    glScissor(area.x, area.y, area.z, area.w);
}

void Painter::DrawSky(const Camera& camera, const Atmosphere& atmosphere) {
    const auto flare = camera.GetComponent<FlareLayer>();
    const float spread = std::tan(camera.fieldOfView() * DEG_TO_RAD / 2);
    m_SkyMaterial.SetColor("_Zenith", atmosphere.zenith);
    m_SkyMaterial.SetColor("_Horizon", atmosphere.horizon);
    m_SkyMaterial.SetFloat("_Height", atmosphere.height);
    m_SkyMaterial.SetVector("_SunDisc",
                            {Normalized(atmosphere.sunDirection), std::max(atmosphere.sunSize * DEG_TO_RAD, 1e-6f)});
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    // Scales the square's corners to half the view's width and height at distance 1, then turns
    // them with the camera: for 60 degrees and 16:9, 1.03 and 0.58.
    const Mat4 cornersToRays =
        ComposeMatrix(VEC3_ZERO, camera.transform()->rotation(), {spread * camera.aspect(), spread, 1});
    Draw({.mesh = m_ScreenSquare.get(), .matrix = cornersToRays, .material = &m_SkyMaterial},
         FEATURE_SKY_PASS | (flare && flare->enabled() ? FEATURE_FLARE : 0u), 6);
}

void Painter::DrawSurface(const DrawItem& item) {
    const Material& material = *item.material;
    const bool isDepthTested = material.depthTest && item.placement.depthTest;
    // A fading toon solid still hides its own far side and its outline's.
    const bool isSolid = !material.isBlended() || (item.mesh && HasOutline(material));
    Switch(GL_BLEND, material.isBlended());
    Switch(GL_DEPTH_TEST, isDepthTested);
    glDepthMask(isSolid);
    material.twoSided || !item.mesh ? glDisable(GL_CULL_FACE) : Cull(GL_BACK, item.matrix);
    Draw(item, FeaturesOf(item), item.indexCount);
}

// Draws the item at full strength into an empty layer, then the layer at layerAlpha, so
// overlapping parts do not show through one another. Two opaque parts at 0.5 drawn directly would
// cover 0.75 where they overlap; the layer gives 0.5. Returns false, with nothing drawn, when the
// item or the target does not suit a layer.
bool Painter::DrawAsLayer(const DrawItem& item) {
    // The layer has no depth to test against, and is as large as the screen.
    if (item.mesh || item.placement.depthTest || m_ViewArea != glm::ivec4(0, 0, m_TargetSize)) return false;
    if (!m_Layer) m_Layer = std::make_shared<RenderTexture>(Screen::WIDTH, Screen::HEIGHT, 0);
    const GpuTarget& layer = GpuTarget::Of(*m_Layer);
    if (layer.size() != m_TargetSize) return false;

    // The canvas has cut the box to the item's clip.
    const std::optional<Rect> area = item.placement.layerBox;
    const unsigned target = m_Framebuffer;
    const ViewUniforms view = m_View;

    // Only the framebuffer is switched. BeginView would also reset the viewport area, shadows and
    // fog of the view in progress.
    glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer());
    SetClip(area);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawSurface(item);

    glBindFramebuffer(GL_FRAMEBUFFER, target);
    const float alpha = item.placement.layerAlpha;
    m_LayerMaterial.SetColor("_Color", COLOR_WHITE.WithAlpha(alpha));
    SendView({});
    DrawSurface(
        {.mesh = m_ScreenSquare.get(), .indexCount = 6, .material = &m_LayerMaterial, .texture = m_Layer.get()});
    SendView(view);
    SetClip(std::nullopt);
    return true;
}

// Must directly follow DrawSurface for the same item, whose blend and depth state it reuses. It
// drops the near faces and draws the far ones, which the surface hides except round its edge. The
// outlined triangles come first in the item's indices, so the count alone picks them.
void Painter::DrawOutline(const DrawItem& item) {
    Cull(GL_FRONT, item.matrix);
    Draw(item, FEATURE_OUTLINE_PASS | (FeaturesOf(item) & FEATURE_FOG), item.mesh->outlinedTriangles * 3);
}

// Reads m_HasFog and m_Shadows, so the view must be set up first. The early returns sort the
// items: Ui and Post take nothing from the scene, and what is not a toon mesh takes only fog.
unsigned Painter::FeaturesOf(const DrawItem& item) const {
    const QualitySettings& quality = QualitySettings::Current();
    const Material& material = *item.material;
    unsigned features = item.mesh ? 0u : FEATURE_BATCH;
    if (MainTextureOf(item)) features |= FEATURE_TEXTURE;
    if (item.glyphs) features |= FEATURE_GLYPHS;
    if (material.shader == Shader::Post && (features & FEATURE_TEXTURE) && HasRoughEdges(*MainTextureOf(item))) {
        features |= FEATURE_EDGE_FILTER;
    }
    if (material.shader == Shader::Ui || material.shader == Shader::Post) return features;
    if (m_HasFog && material.fog && material.blend != BlendMode::Additive) features |= FEATURE_FOG;
    if (material.shader != Shader::Toon || !item.mesh) return features;
    if (quality.pixelLightCount > 0) features |= FEATURE_HIGHLIGHT;
    if (m_Shadows && item.receivesShadows && m_Shadows->MayShade(item.bounds)) {
        features |= FEATURE_SHADOWED | (quality.shadows == ShadowQuality::Soft ? FEATURE_SOFT_SHADOW : 0u);
    }
    return features;
}

void Painter::Draw(const DrawItem& item, unsigned features, uint32_t indexCount) {
    if (!Program::For(*item.material, features).Use(*item.material, item.overrides, item.matrix)) return;
    if (features & FEATURE_TEXTURE) {
        const int dropLevels = item.mesh ? QualitySettings::Current().textureLimit : 0;
        GpuTexture::Bind(*MainTextureOf(item), Program::UNIT_TEXTURE, dropLevels);
    }
    if (features & FEATURE_GLYPHS) GpuTexture::Bind(*item.glyphs, Program::UNIT_GLYPHS);
    item.mesh ? GpuMesh::Bind(*item.mesh) : m_Stream.Bind();
    // The offset is in bytes: firstIndex 6 starts at byte 24 of the index buffer bound with the
    // vertex array.
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(item.firstIndex * sizeof(uint32_t)));
    ++m_Stats.draws;
    m_Stats.triangles += int(indexCount / 3);
}

// Requests ahead of time the programs that drawing the material may need, so the feature sets here
// must match those that FeaturesOf, DrawOutline and DrawShadows produce. It overwrites m_Shadows
// and m_HasFog, so it must not run in the middle of a view.
void Painter::WarmUp(const Material& material) {
    const QualitySettings& quality = QualitySettings::Current();
    const bool isBatch = material.shader == Shader::Particle || material.shader == Shader::Ui;
    m_Shadows = nullptr;
    m_HasFog = quality.fog;
    const unsigned features = FeaturesOf({.mesh = isBatch ? nullptr : m_ScreenSquare.get(), .material = &material});
    Program::For(material, features);
    if (material.shader == Shader::Ui) {
        for (const unsigned extra :
             {0u + FEATURE_TEXTURE, 0u + FEATURE_GLYPHS, 0u + FEATURE_TEXTURE + FEATURE_GLYPHS}) {
            Program::For(material, features | extra);
        }
    }
    if (material.shader == Shader::Post && quality.edgeFilter) {
        Program::For(material, features | FEATURE_TEXTURE | FEATURE_EDGE_FILTER);
    }
    if (HasOutline(material)) Program::For(material, FEATURE_OUTLINE_PASS | (features & FEATURE_FOG));
    if (material.shader != Shader::Toon || quality.shadows == ShadowQuality::Off) return;
    Program::For(material, FEATURE_DEPTH_PASS);
    Program::For(material,
                 features | FEATURE_SHADOWED | (quality.shadows == ShadowQuality::Soft ? FEATURE_SOFT_SHADOW : 0u));
}

void Painter::Present(const GpuTarget& target, Vec2Int windowSize) {
    const Vec2Int size = target.size();
    // Centres the picture: 1920 by 1080 in a window of 1920 by 1200 starts at (0, 60). A larger
    // picture gives a negative corner, and the blit drops what lies outside.
    const Vec2Int corner = (windowSize - size) / 2;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (size != windowSize) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer());
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<uint8_t> Painter::ReadPixels(const GpuTarget& target) {
    const size_t width = target.size().x;
    const size_t height = target.size().y;
    std::vector<uint8_t> rgba(width * height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
    glReadPixels(0, 0, GLsizei(width), GLsizei(height), GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<uint8_t> rgb(width * height * 3);
    for (size_t y = 0; y < height; ++y) {
        for (size_t x = 0; x < width; ++x) {
            // GL's first row is the bottom one and the result's is the top: of 4 rows, row 0 is
            // read from row 3. Alpha is left out.
            std::copy_n(&rgba[((height - 1 - y) * width + x) * 4], 3, &rgb[(y * width + x) * 3]);
        }
    }
    return rgb;
}

// Blocks until the device has carried out every command issued so far.
void Painter::WaitUntilDrawn() {
    glFinish();
}

}  // namespace Engine
