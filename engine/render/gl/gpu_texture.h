#pragma once

#include "engine/render/texture.h"

namespace Engine {

/// The device's copy of a texture that has pixels.
class GpuTexture : public GpuResource {
public:
    ~GpuTexture() override;

    /// Binds any texture to a unit, after sending what the device has not seen of it. `dropLevels` skips that many
    /// of its largest mip levels.
    static void Bind(const Texture& texture, int unit, int dropLevels = 0);
    /// The slot that a render texture keeps its GpuTarget in.
    static const GpuSlot& SlotOf(const Texture& texture) { return texture.m_Gpu; }

private:
    void Create(const Texture& texture);
    void SendChanges(const Texture& texture);

    unsigned m_Name = 0;
    int m_DroppedLevels = 0;
};

/// The buffers behind a render texture.
class GpuTarget : public GpuResource {
public:
    ~GpuTarget() override;

    /// Real pixels to a logical one, for every target from now on.
    static void SetPixelScale(Vec2 scale);
    /// The texture's buffers, remade when the pixel scale has changed.
    static GpuTarget& Of(const RenderTexture& texture);

    Vec2Int size() const { return m_Size; }
    unsigned colorTexture() const { return m_Names.color; }
    /// Where a camera draws: multisampled if the texture is.
    unsigned sceneFramebuffer() const { return m_Names.multisampled ? m_Names.multisampled : m_Names.resolved; }
    /// The finished picture.
    unsigned framebuffer() const { return m_Names.resolved; }

    /// Ends a camera's drawing: the picture becomes readable.
    void Resolve() const;
    /// Saves a tiled device from storing the depth.
    void DiscardDepth() const;

private:
    struct Names {
        unsigned color = 0;
        unsigned samples = 0;
        unsigned depth = 0;
        unsigned resolved = 0;
        unsigned multisampled = 0;
    };

    /// Keeps the picture, stretched to the new size.
    void Resize(const RenderTexture& texture, Vec2Int size);
    void Create(const RenderTexture& texture, Vec2Int size);

    Vec2Int m_Size{0};
    Names m_Names;
};

/// The depth of the scene as the sun sees it.
class GpuShadowMap {
public:
    GpuShadowMap() = default;
    GpuShadowMap(const GpuShadowMap&) = delete;
    GpuShadowMap& operator=(const GpuShadowMap&) = delete;
    ~GpuShadowMap();

    /// Makes it the cleared target of the next draws.
    void Begin(int size);
    void Bind(int unit) const;

private:
    int m_Size = 0;
    unsigned m_Texture = 0;
    unsigned m_Framebuffer = 0;
};

}  // namespace Engine
