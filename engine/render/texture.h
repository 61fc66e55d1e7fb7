#pragma once

#include <cstdint>
#include <span>

#include "engine/prelude.h"
#include "engine/render/gpu_resource.h"

namespace Engine {

enum class TextureFormat { Rgba8, R8 };

/// A picture, from a file (packed by the cook, or a PNG) or filled by code. Texture coordinates run from (0, 0) at the
/// bottom left, and pixel rows are counted from the bottom too.
class Texture : public Asset {
    REFLECT(Texture, Asset, FIELDS(m_Png, m_Repeat))

public:
    Texture() = default;
    /// A texture of zeros, to be filled with SetPixels.
    Texture(int width, int height, TextureFormat format = TextureFormat::Rgba8);

    /// Null when `file` is not a PNG or JPEG picture.
    static std::shared_ptr<Texture> FromImage(std::span<const uint8_t> file);

    int width() const { return m_Width; }
    int height() const { return m_Height; }
    TextureFormat format() const { return m_Format; }
    bool isRepeating() const { return m_Repeat; }

    /// Replaces a rectangle of a texture made by size; `pixels` are tightly packed rows, from row `y` on.
    void SetPixels(int x, int y, int width, int height, std::span<const uint8_t> pixels);
    /// All rows, from the bottom; a file is decoded on each call.
    std::vector<uint8_t> GetPixels() const;

protected:
    int m_Width = 0;
    int m_Height = 0;

private:
    friend class GpuTexture;

    void LoadBytes(std::string bytes) override;
    void OnLoaded() override;

    Bytes m_Png;
    /// See packed_picture.h.
    std::string m_Packed;
    bool m_Repeat = false;
    TextureFormat m_Format = TextureFormat::Rgba8;
    std::vector<uint8_t> m_Pixels;
    /// The rows changed since the device last saw them.
    mutable int m_DirtyBegin = 0, m_DirtyEnd = 0;
    GpuSlot m_Gpu;
};

/// A texture that cameras draw into. Its size is in logical pixels; the real one follows the window's.
class RenderTexture : public Texture {
    REFLECT(RenderTexture, Texture)

public:
    RenderTexture() = default;
    /// `depthBits` is 0 or 24; `antiAliasing` is the number of samples, 1 for none.
    RenderTexture(int width, int height, int depthBits = 24, int antiAliasing = 1);

    int depthBits() const { return m_DepthBits; }
    int antiAliasing() const { return m_AntiAliasing; }
    /// Whether the last view drawn into it wants the edge filter where it is copied on (see QualitySettings).
    bool hasRoughEdges() const { return m_HasRoughEdges; }
    void SetRoughEdges(bool rough) { m_HasRoughEdges = rough; }

private:
    int m_DepthBits = 24;
    int m_AntiAliasing = 1;
    bool m_HasRoughEdges = false;
};

}  // namespace Engine
