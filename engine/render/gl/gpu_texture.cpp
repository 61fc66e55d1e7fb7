/*
 * Makes and updates the device's side of textures, render targets and the shadow map.
 * GpuTexture::Bind is the way in for any texture: a render texture leads to its GpuTarget, and any
 * other is created on first use and then sent only its changed rows. A target is drawn through its
 * scene framebuffer, and Resolve turns that into the texture that others read. GpuTarget::Of
 * remakes the buffers when the texture's size times the pixel scale gives a new size, and keeps
 * the picture.
 */
#include "engine/render/gl/gpu_texture.h"

#include <GLES3/gl3.h>

#include <bit>

#include "engine/render/packed_picture.h"
#include "engine/render/quality.h"

namespace Engine {
namespace {

constexpr GLenum MAX_ANISOTROPY = 0x84FE;
/// Textures are made on a unit that no shader reads, so that making one never disturbs a draw being set up.
constexpr GLenum SCRATCH_UNIT = GL_TEXTURE15;

Vec2 s_PixelScale{1};

GLuint MakeTexture(GLenum minFilter, GLenum wrap) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glActiveTexture(SCRATCH_UNIT);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GLint(minFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GLint(wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GLint(wrap));
    return name;
}

GLuint MakeFramebuffer() {
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    return name;
}

GLuint AttachRenderbuffer(GLenum attachment, GLenum format, int samples, Vec2Int size) {
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, name);
    return name;
}

/// A band at a time, so that a large picture is never unpacked in memory as a whole.
void SendPacked(PictureReader reader) {
    constexpr int BAND_ROWS = 32;
    std::vector<PicturePixel> band(size_t(reader.width()) * BAND_ROWS);
    for (int y = 0; y < reader.height(); y += BAND_ROWS) {
        // A height of 70 goes in bands of 32, 32 and 6 rows.
        const int rows = std::min(BAND_ROWS, reader.height() - y);
        reader.Read(std::span(band).first(size_t(reader.width()) * rows), true);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, reader.width(), rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
    }
}

void SendRows(const Texture& texture, int begin, int end, std::vector<uint8_t> rows) {
    const bool isRgba = texture.format() == TextureFormat::Rgba8;
    // The painter blends with premultiplied colours. `rows` is a copy, so the texture's own pixels
    // stay as they are.
    if (isRgba) Premultiply(AsPixels(rows));
    // Rows of a one-byte format may have a width that is not a multiple of 4, the default
    // alignment.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, begin, texture.width(), end - begin, isRgba ? GL_RGBA : GL_RED,
                    GL_UNSIGNED_BYTE, rows.data());
}

bool WantsAnisotropy(const Texture& texture) {
    static const bool isSupported =
        std::string_view(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS))).find("filter_anisotropic") !=
        std::string_view::npos;
    return isSupported && texture.isRepeating() &&
           QualitySettings::Current().anisotropicFiltering != AnisotropicFiltering::Off;
}

}  // namespace

GpuTexture::~GpuTexture() {
    glDeleteTextures(1, &m_Name);
}

void GpuTexture::Bind(const Texture& texture, int unit, int dropLevels) {
    if (const auto* target = dynamic_cast<const RenderTexture*>(&texture)) {
        // Of may remake the target, which changes the active unit, so it comes before
        // glActiveTexture.
        const GLuint name = GpuTarget::Of(*target).colorTexture();
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, name);
        return;
    }
    auto& gpu = texture.m_Gpu.Get<GpuTexture>();
    if (!gpu.m_Name) gpu.Create(texture);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, gpu.m_Name);
    gpu.SendChanges(texture);
    if (std::exchange(gpu.m_DroppedLevels, dropLevels) != dropLevels) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_LOD, float(dropLevels));
    }
}

void GpuTexture::Create(const Texture& texture) {
    // Mip levels are made once, for a texture that keeps no pixels in memory. One that keeps them
    // can change later, and SendChanges would leave its smaller levels stale, so it has a single
    // level.
    const bool hasMips = texture.m_Pixels.empty();
    const bool isRgba = texture.format() == TextureFormat::Rgba8;
    m_Name =
        MakeTexture(hasMips ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR, texture.m_Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // Enough levels to get down to one pixel: 256 by 64 gives bit_width(256) = 9.
    const int levels = hasMips ? std::bit_width(unsigned(std::max(texture.width(), texture.height()))) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, isRgba ? GL_RGBA8 : GL_R8, texture.width(), texture.height());
    if (texture.m_Packed.empty()) {
        SendRows(texture, 0, texture.height(), texture.GetPixels());
    } else {
        SendPacked(PictureReader(texture.m_Packed));
    }
    if (hasMips) glGenerateMipmap(GL_TEXTURE_2D);
    if (WantsAnisotropy(texture)) glTexParameterf(GL_TEXTURE_2D, MAX_ANISOTROPY, 4.0f);
    // All rows have just been sent, so SendChanges finds an empty range and sends nothing.
    texture.m_DirtyBegin = texture.m_DirtyEnd = 0;
}

void GpuTexture::SendChanges(const Texture& texture) {
    const int begin = std::exchange(texture.m_DirtyBegin, 0);
    const int end = std::exchange(texture.m_DirtyEnd, 0);
    if (begin >= end) return;
    const bool isRgba = texture.format() == TextureFormat::Rgba8;
    // With 64 RGBA pixels to a row the stride is 256 bytes, so a range from row 2 up to but not
    // including row 5 is bytes 512 to 1280.
    const ptrdiff_t stride = ptrdiff_t(texture.width()) * (isRgba ? 4 : 1);
    SendRows(texture, begin, end, {texture.m_Pixels.begin() + begin * stride, texture.m_Pixels.begin() + end * stride});
}

GpuTarget::~GpuTarget() {
    // Names that were never made are 0, which the delete calls ignore.
    for (const GLuint name : {m_Names.resolved, m_Names.multisampled}) glDeleteFramebuffers(1, &name);
    for (const GLuint name : {m_Names.samples, m_Names.depth}) glDeleteRenderbuffers(1, &name);
    glDeleteTextures(1, &m_Names.color);
}

void GpuTarget::SetPixelScale(Vec2 scale) {
    s_PixelScale = scale;
}

GpuTarget& GpuTarget::Of(const RenderTexture& texture) {
    auto& target = GpuTexture::SlotOf(texture).Get<GpuTarget>();
    // A texture of 320 by 180 at a scale of 1.5 gets 480 by 270 pixels. A side never falls below
    // 1, since storage of size 0 is an error.
    const Vec2Int size = glm::max(Vec2Int(glm::round(Vec2(texture.width(), texture.height()) * s_PixelScale)), 1);
    if (size != target.m_Size) target.Resize(texture, size);
    return target;
}

void GpuTarget::Resize(const RenderTexture& texture, Vec2Int size) {
    GLint boundBefore = 0;
    // A target may be remade while another is being drawn to, so the binding is put back at the
    // end.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &boundBefore);
    GpuTarget old;
    old.m_Size = m_Size;
    // Leaves m_Names all zero, which Create relies on as it sets some names only when needed.
    // `old` deletes the former buffers when it goes out of scope.
    std::swap(old.m_Names, m_Names);
    Create(texture, size);
    if (old.m_Names.resolved) {
        glBindFramebuffer(GL_FRAMEBUFFER, m_Names.resolved);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, old.m_Names.resolved);
        glBlitFramebuffer(0, 0, old.m_Size.x, old.m_Size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, boundBefore);
}

void GpuTarget::Create(const RenderTexture& texture, Vec2Int size) {
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    const int samples = texture.antiAliasing() > 1 ? std::min(texture.antiAliasing(), maxSamples) : 0;

    m_Size = size;
    m_Names.color = MakeTexture(GL_LINEAR, GL_CLAMP_TO_EDGE);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    m_Names.resolved = MakeFramebuffer();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Names.color, 0);
    glClearBufferfv(GL_COLOR, 0, std::array<float, 4>{}.data());
    if (samples > 0) {
        m_Names.multisampled = MakeFramebuffer();
        m_Names.samples = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, size);
    }
    // Attaches to the framebuffer made last, which is the one that sceneFramebuffer returns. Its
    // sample count must match the colour's.
    if (texture.depthBits() > 0)
        m_Names.depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, size);
}

void GpuTarget::DiscardDepth() const {
    const GLenum depth = GL_DEPTH_ATTACHMENT;
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer());
    glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &depth);
}

void GpuTarget::Resolve() const {
    if (!m_Names.multisampled) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Names.multisampled);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_Names.resolved);
    glBlitFramebuffer(0, 0, m_Size.x, m_Size.y, 0, 0, m_Size.x, m_Size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

GpuShadowMap::~GpuShadowMap() {
    glDeleteFramebuffers(1, &m_Framebuffer);
    glDeleteTextures(1, &m_Texture);
}

void GpuShadowMap::Begin(int size) {
    if (!m_Framebuffer) m_Framebuffer = MakeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    if (std::exchange(m_Size, size) != size) {
        // Storage made by glTexStorage2D cannot change size, so a new size needs a new texture.
        glDeleteTextures(1, &m_Texture);
        m_Texture = MakeTexture(GL_LINEAR, GL_CLAMP_TO_EDGE);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
        // Reads compare a depth with the map and give the share of texels that pass, smoothed by
        // the linear filter. Without comparison a depth texture may not be filtered linearly.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_Texture, 0);
    }
    glViewport(0, 0, size, size);
    // glClear obeys the depth mask, which the last draw may have turned off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void GpuShadowMap::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_Texture);
}

}  // namespace Engine
