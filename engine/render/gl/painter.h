#pragma once

#include "engine/render/environment.h"
#include "engine/render/gl/gpu_mesh.h"
#include "engine/render/gl/gpu_texture.h"
#include "engine/render/gl/shader_source.h"
#include "engine/render/rendering.h"
#include "engine/render/shadow_view.h"

namespace Engine {

/// Turns draw lists into the device's draws, and counts them.
class Painter {
public:
    /// Made on first use, when the graphics context must be current.
    static Painter& instance();

    Rendering::Stats& stats() { return m_Stats; }
    void SetTime(float seconds) { m_Time = seconds; }

    /// Fills the shadow map, for the next view that is begun with `shadows`.
    void DrawShadows(const DrawList& casters, const ShadowView& shadows);
    /// Clears as the camera asks, draws the sorted list in its viewport, and leaves the picture readable.
    void DrawView(const DrawList& list, const Camera& camera, const GpuTarget& target, const ShadowView* shadows);
    void DrawOverlay(const DrawList& list, const GpuTarget& target);
    /// Stretches a texture over all of a target.
    void DrawTexture(const Texture& texture, const Material* material, const GpuTarget& target);
    void Clear(const GpuTarget& target, Color color);
    /// Copies the target to the middle of the window, between black bars.
    void Present(const GpuTarget& target, Vec2Int windowSize);
    /// Red, green and blue of each pixel, from the top row down.
    std::vector<uint8_t> ReadPixels(const GpuTarget& target);
    void WaitUntilDrawn();
    /// Compiles the programs that the material is drawn with at the current quality.
    void WarmUp(const Material& material);

private:
    Painter();

    void BeginView(unsigned framebuffer, Vec2Int size, const Rect& viewport);
    void SendView(const ViewUniforms& view);
    void ClearView(const Camera& camera);
    void DrawItems(std::span<const DrawItem> items);
    void DrawSky(const Camera& camera, const Atmosphere& atmosphere);
    void DrawSurface(const DrawItem& item);
    void DrawOutline(const DrawItem& item);
    /// Draws the item whole into the layer texture, then lays that on at the item's layer alpha. False, having drawn
    /// nothing, where the layer cannot stand in for the target.
    bool DrawAsLayer(const DrawItem& item);
    unsigned FeaturesOf(const DrawItem& item) const;
    void Draw(const DrawItem& item, unsigned features, uint32_t indexCount);
    void SetClip(const std::optional<Rect>& clip);

    Rendering::Stats m_Stats;
    float m_Time = 0.0f;
    unsigned m_ViewBuffer = 0;
    GpuMesh m_Stream;
    GpuShadowMap m_ShadowMap;
    std::shared_ptr<Mesh> m_ScreenSquare;
    Material m_CopyMaterial{Shader::Post};
    Material m_SkyMaterial{Shader::Unlit};
    std::shared_ptr<RenderTexture> m_Layer;
    Material m_LayerMaterial{Shader::Ui, BlendMode::Alpha};

    unsigned m_Framebuffer = 0;
    Vec2Int m_TargetSize{1};
    glm::ivec4 m_ViewArea{0};
    ViewUniforms m_View;
    const ShadowView* m_Shadows = nullptr;
    bool m_HasFog = false;
};

}  // namespace Engine
