/*
 * Holds a picture as raw pixels that can be rewritten, as an encoded image file, or as a packed
 * picture. The last two stay encoded in memory: their size is read up front, and each call of
 * GetPixels decodes them anew. When a texture is loaded, LoadBytes must come before OnLoaded,
 * which checks what it stored.
 */
#include "engine/render/texture.h"

#include <stb_image.h>

#include "engine/render/packed_picture.h"

namespace Engine {
namespace {

size_t BytesPerPixel(TextureFormat format) {
    return format == TextureFormat::Rgba8 ? 4 : 1;
}

bool ReadSize(std::span<const uint8_t> file, int& width, int& height) {
    return stbi_info_from_memory(file.data(), int(file.size()), &width, &height, nullptr);
}

}  // namespace

REGISTER(Texture);
REGISTER(RenderTexture);

Texture::Texture(int width, int height, TextureFormat format)
    : m_Width(width), m_Height(height), m_Format(format), m_Pixels(size_t(width) * height * BytesPerPixel(format)) {}

std::shared_ptr<Texture> Texture::FromImage(std::span<const uint8_t> file) {
    auto texture = std::make_shared<Texture>();
    texture->m_Png.assign(file.begin(), file.end());
    return ReadSize(file, texture->m_Width, texture->m_Height) ? texture : nullptr;
}

void Texture::LoadBytes(std::string bytes) {
    // The bytes themselves tell the two kinds apart. An image file's size is left for OnLoaded to
    // read.
    if (!PictureReader::IsPicture(bytes)) return m_Png.assign(bytes.begin(), bytes.end());
    m_Packed = std::move(bytes);
    // Reads from the member, since `bytes` has been moved from.
    const PictureReader reader(m_Packed);
    m_Width = reader.width();
    m_Height = reader.height();
}

void Texture::OnLoaded() {
    if (m_Packed.empty() && !ReadSize(m_Png, m_Width, m_Height)) throw DataError("The texture's file is not a picture");
}

void Texture::SetPixels(int x, int y, int width, int height, std::span<const uint8_t> pixels) {
    const size_t pixelSize = BytesPerPixel(m_Format);
    const size_t rowSize = size_t(width) * pixelSize;
    // A texture kept as a file has no raw pixels and refuses the call. Everything is checked
    // before the first byte is written.
    if (m_Pixels.empty() || std::min({x, y, width, height}) < 0 || x + width > m_Width || y + height > m_Height ||
        pixels.size() < rowSize * height) {
        throw std::out_of_range("The pixels do not fit the texture");
    }
    for (int row = 0; row < height; ++row) {
        std::copy_n(pixels.data() + row * rowSize, rowSize,
                    m_Pixels.data() + (size_t(y + row) * m_Width + x) * pixelSize);
    }
    // The changed rows run from begin up to but not including end. Rows 2 to 4 and then 10 to 11
    // give 2 and 12, with the untouched rows between them included.
    m_DirtyBegin = m_DirtyBegin < m_DirtyEnd ? std::min(m_DirtyBegin, y) : y;
    m_DirtyEnd = std::max(m_DirtyEnd, y + height);
}

std::vector<uint8_t> Texture::GetPixels() const {
    if (m_Png.empty() && m_Packed.empty()) return m_Pixels;
    const size_t rowSize = size_t(m_Width) * 4;
    std::vector<uint8_t> pixels(rowSize * m_Height);
    if (!m_Packed.empty()) {
        PictureReader(m_Packed).Read(AsPixels(pixels));
        return pixels;
    }
    int width = 0;
    int height = 0;
    const std::unique_ptr<uint8_t, void (*)(void*)> decoded(
        stbi_load_from_memory(m_Png.data(), int(m_Png.size()), &width, &height, nullptr, 4), stbi_image_free);
    if (!decoded) {
        // The caller still gets a buffer of the full size, all zeros.
        ReportFault("A texture does not decode: {}", stbi_failure_reason());
        return pixels;
    }
    for (int row = 0; row < m_Height; ++row) {
        // The decoder puts the top row first and these pixels start at the bottom: with 4 rows,
        // row 0 is taken from decoded row 3.
        std::copy_n(decoded.get() + (m_Height - 1 - row) * rowSize, rowSize, pixels.data() + row * rowSize);
    }
    return pixels;
}

RenderTexture::RenderTexture(int width, int height, int depthBits, int antiAliasing)
    : m_DepthBits(depthBits), m_AntiAliasing(antiAliasing) {
    // Set here because an initialiser list cannot name a base's members, and the base constructor
    // that takes a size would also allocate pixels.
    m_Width = width;
    m_Height = height;
}

}  // namespace Engine
