/*
 * Draws a frame by letting the cameras fill a picture of the screen one after another, adding an
 * overlay, and then showing, reading back or waiting for that picture. The public ways to draw a
 * frame go through DrawMeasured, which makes the device current, has the picture drawn, runs the
 * finishing step and records the cost. For each camera the things in view are collected first,
 * because the shadow pass looks at that list to decide whether a map is needed. The lists and
 * targets are reused, so one frame must not be started from inside another.
 */
#include "engine/render/rendering.h"

#include <stb_image_write.h>

#include <fstream>

#include "engine/platform/screen.h"
#include "engine/render/gl/painter.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"

namespace Engine::Rendering {
namespace {

constexpr Vec2 LOGICAL_SIZE{Screen::WIDTH, Screen::HEIGHT};

Stats s_Stats;
uint64_t s_FrameNumber = 0;
float s_ShaderTime = 0.0f;

void StepShaderTime() {
    // Starting over now and then keeps the shaders' sines precise.
    constexpr float PERIOD = 3600.0f;
    const auto& globals = ShaderValues::Globals().floats;
    const auto speed = globals.find("_Global_GameSpeed");
    // A speed that nobody has set counts as 1. At 3599.99 seconds a step of 0.02 wraps round to
    // 0.01.
    s_ShaderTime = Repeat(s_ShaderTime + Time::deltaTime() * (speed == globals.end() ? 1.0f : speed->second), PERIOD);
}

// Shader time moves with ticks, so drawing extra frames, as a screenshot does, leaves it where it
// was.
const TickHook SHADER_TIME_HOOK(TickStep::Particles, StepShaderTime);

/// Draws frames into a picture of the screen, keeping its lists and targets from one to the next.
class FrameDrawer {
public:
    // Made by the first frame and never deleted, so no destructor releases its targets during
    // exit, when the graphics context may already be gone.
    static FrameDrawer& instance() {
        static auto* const s_Instance = new FrameDrawer;
        return *s_Instance;
    }

    const GpuTarget& Draw(Vec2Int size) {
        ++s_FrameNumber;
        // The painter adds up its figures over the whole frame, and DrawMeasured reads them at the
        // end.
        m_Painter.stats() = {};
        m_Painter.SetTime(s_ShaderTime);
        // Real pixels for each logical one: an area twice the logical size both ways gives 2 and
        // 2.
        GpuTarget::SetPixelScale(Vec2(size) / LOGICAL_SIZE);
        const GpuTarget& screen = GpuTarget::Of(m_Screen);
        m_Painter.Clear(screen, COLOR_BLACK);
        for (const Ref<Camera>& camera : Camera::All()) {
            if (camera) DrawCamera(*camera);
        }
        // The list still holds the last camera's items, which would otherwise be drawn again in
        // the overlay.
        m_List.Reset(nullptr);
        onCollect()(m_List);
        m_List.Sort();
        m_Painter.DrawOverlay(m_List, screen);
        return screen;
    }

private:
    void DrawCamera(Camera& camera) {
        // Raised before the target and the view are read, so a handler can still change either for
        // this frame.
        camera.onBeforeRender();
        // This copy of the pointer keeps the texture alive to the end, even if a handler gives the
        // camera another.
        const std::shared_ptr<RenderTexture> own = camera.targetTexture();
        RenderTexture& texture = own ? *own : NeedsSmoothing(camera) ? SmoothScreen() : m_Screen;
        const GpuTarget& target = GpuTarget::Of(texture);

        CollectView(camera);
        const std::optional<ShadowView> shadows = DrawShadows(camera);
        m_Painter.DrawView(m_List, camera, target, shadows ? &*shadows : nullptr);
        if (camera.fillsTarget() && !camera.orthographic()) {
            // The filter stands in for samples and does not add to them: with the filter on, a
            // texture of 1 sample is marked and one of 4 is not.
            texture.SetRoughEdges(QualitySettings::Current().edgeFilter && texture.antiAliasing() <= 1);
        }
        camera.onAfterRender(texture);
        // Comes after onAfterRender, so that what a handler draws into the texture reaches the
        // screen too.
        if (&texture == m_SmoothScreen.get()) Blit(texture, m_Screen);
    }

    /// The screen itself is neither multisampled nor filtered, since the UI has no need of it.
    static bool NeedsSmoothing(const Camera& camera) {
        const QualitySettings& quality = QualitySettings::Current();
        return camera.fillsTarget() && !camera.orthographic() && (quality.antiAliasing > 1 || quality.edgeFilter);
    }

    RenderTexture& SmoothScreen() {
        // The edge filter alone can lead here with antiAliasing at 0, which then means one sample.
        // The texture is rebuilt just when the count differs from the one it was made with.
        const int samples = std::max(QualitySettings::Current().antiAliasing, 1);
        if (!m_SmoothScreen || m_SmoothScreen->antiAliasing() != samples) {
            m_SmoothScreen = std::make_unique<RenderTexture>(Screen::WIDTH, Screen::HEIGHT, 24, samples);
        }
        return *m_SmoothScreen;
    }

    static bool Sees(const Camera& camera, const Renderer& renderer) {
        return !renderer.isHosted() && camera.cullingMask().Contains(renderer.gameObject()->layer());
    }

    void CollectView(const Camera& camera) {
        const Frustum frustum(camera.projectionMatrix() * camera.viewMatrix());
        m_List.Reset(&camera);
        m_Casters.clear();
        // The span looks straight into the list of enabled renderers, so GetBounds and Submit must
        // not enable or disable one.
        for (Renderer* renderer : Renderer::All()) {
            if (!Sees(camera, *renderer)) continue;
            const std::optional<Bounds> bounds = renderer->GetBounds();
            if (!renderer->isShadowOnly() && (!bounds || frustum.Touches(*bounds))) renderer->Submit(m_List);
            // Casters are kept even when they lie outside the view, since their shadows may fall
            // into it. A renderer without bounds is drawn but casts nothing, as there is no box to
            // test against the map.
            if (bounds && renderer->castShadows()) m_Casters.emplace_back(renderer, *bounds);
        }
        onCollect()(m_List);
        m_List.Sort();
    }

    /// None when nothing in view would show a shadow.
    std::optional<ShadowView> DrawShadows(const Camera& camera) {
        if (QualitySettings::Current().shadows == ShadowQuality::Off) return std::nullopt;
        const ShadowView shadows(camera, Light::Current().direction);
        // One opaque Toon item that receives shadows and touches the map's box is enough to make
        // the map worth drawing.
        const auto isShaded = [&](const DrawItem& item) {
            return item.receivesShadows && item.material->shader == Shader::Toon && shadows.MayShade(item.bounds);
        };
        if (std::ranges::none_of(m_List.opaque(), isShaded)) return std::nullopt;

        // Casters get a list of their own, because DrawView has yet to draw m_List.
        m_CasterList.Reset(&camera);
        for (const auto& [renderer, bounds] : m_Casters) {
            if (shadows.MayCast(bounds)) renderer->Submit(m_CasterList);
        }
        // Casters may submit nothing but blended batches, and then the view is drawn without a
        // map.
        if (m_CasterList.opaque().empty()) return std::nullopt;
        m_Painter.DrawShadows(m_CasterList, shadows);
        return shadows;
    }

    Painter& m_Painter = Painter::instance();
    RenderTexture m_Screen{Screen::WIDTH, Screen::HEIGHT};
    std::unique_ptr<RenderTexture> m_SmoothScreen;
    DrawList m_List;
    DrawList m_CasterList;
    // Filled by CollectView and read by DrawShadows for the same camera. The pointers are not to
    // be used after that.
    std::vector<std::pair<Renderer*, Bounds>> m_Casters;
};

/// Draws a frame, hands it to `finish`, and records its figures.
void DrawMeasured(Vec2Int size, const std::function<void(const GpuTarget&)>& finish) {
    const double start = Time::WallSeconds();
    Display::MakeCurrent();
    finish(FrameDrawer::instance().Draw(size));
    // This replaces the whole record, so the time has to be written after it. Both come after
    // `finish`, whose work is counted.
    s_Stats = Painter::instance().stats();
    s_Stats.milliseconds = (Time::WallSeconds() - start) * 1000;
}

}  // namespace

void DrawFrame(int windowWidth, int windowHeight) {
    // A minimised window may report a size of 0, and one pixel keeps the sizes above zero.
    const Vec2Int window = glm::max(Vec2Int(windowWidth, windowHeight), 1);
    const Display::Viewport area = Display::Letterbox(window);
    DrawMeasured(glm::max(Vec2Int(area.width, area.height), 1),
                 [&](const GpuTarget& screen) { Painter::instance().Present(screen, window); });
}

void DrawOffscreen(Vec2Int size) {
    DrawMeasured(size, [](const GpuTarget&) { Painter::instance().WaitUntilDrawn(); });
}

std::vector<uint8_t> CapturePixels() {
    std::vector<uint8_t> pixels;
    DrawMeasured(Vec2Int(LOGICAL_SIZE),
                 [&](const GpuTarget& screen) { pixels = Painter::instance().ReadPixels(screen); });
    return pixels;
}

Bytes CaptureScreenshot() {
    const std::vector<uint8_t> pixels = CapturePixels();
    Bytes png;
    const auto append = [](void* context, void* data, int size) {
        auto& file = *static_cast<Bytes*>(context);
        file.insert(file.end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    };
    // The last argument is the length of a row in bytes, so the pixels must be packed with no
    // padding between rows.
    stbi_write_png_to_func(append, &png, Screen::WIDTH, Screen::HEIGHT, 3, pixels.data(), Screen::WIDTH * 3);
    return png;
}

bool SaveScreenshot(const std::filesystem::path& file) {
    const Bytes png = CaptureScreenshot();
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    // Closing writes out what is still buffered, so a full disk shows in the result. A file that
    // did not open has failed already, and the write did nothing.
    stream.close();
    return stream.good();
}

const Stats& stats() {
    return s_Stats;
}

uint64_t frameNumber() {
    return s_FrameNumber;
}

// Made on first use, so that code which subscribes during static initialisation finds it ready.
Event<DrawList&>& onCollect() {
    static Event<DrawList&> s_Event;
    return s_Event;
}

void Blit(const Texture& source, RenderTexture& target, const Material* material) {
    Painter::instance().DrawTexture(source, material, GpuTarget::Of(target));
}

}  // namespace Engine::Rendering
