#include <set>

#include "app/general/performance/performance_settings_data.h"
#include "app/general/user_settings.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/rendering.h"
#include "framework/effect/effect_component.h"
#include "tools/playtest/objects.h"

namespace Playtest {
namespace {

using namespace Engine;

void Screenshot(const Arguments& arguments) {
    const std::filesystem::path file = std::filesystem::absolute(arguments[0].AsString());
    std::filesystem::create_directories(file.parent_path());
    if (!Rendering::SaveScreenshot(file)) throw std::runtime_error("cannot write " + file.string());
}

Value DrawFrame(const Arguments& arguments) {
    Rendering::DrawOffscreen({arguments[0].AsInt(), arguments[1].AsInt()});
    return Rendering::stats().milliseconds;
}

/// `quality(level, framesPerSecond)`: the frame rate setting is 60 unless 30 is asked for. The player's settings
/// take the same values, as the options would set them, since every match and quest applies those when it starts.
void Quality(const Arguments& arguments) {
    auto level = App::GraphicsQualityLevel::Mid;
    Overlay(level, arguments[0]);
    const int rate = arguments[1].IsNull() ? 60 : arguments[1].AsInt();
    if (rate != 30 && rate != 60) throw std::runtime_error(fmt::format("there is no frame rate setting of {}", rate));
    const auto frameRate = rate == 30 ? App::FrameRateType::Low : App::FrameRateType::High;
    App::PerformanceSettingsData::SharedInstance().Boot(level, frameRate);
    App::UserSettings& user = App::UserSettings::SharedInstance();
    user.ChangeGraphicsQualityLevel(level);
    user.ChangeFrameRateType(frameRate);
    user.Apply();
}

/// Sets a shader value on every renderer at and below a node, as a game's property block would: a number, or four.
void SetShaderValue(const Arguments& arguments) {
    const Ref<GameObject> object = RequireObject(arguments[0]);
    const std::string name = arguments[1].AsString();
    const Value& value = arguments[2];
    for (const Ref<Renderer>& renderer : object->GetComponentsInChildren<Renderer>(Inactive::Include)) {
        if (value.IsNumber()) {
            renderer->overrides().SetFloat(name, value.AsFloat());
        } else {
            const std::vector<Value>& v = value.items();
            renderer->overrides().SetVector(
                name, {v.at(0).AsFloat(), v.at(1).AsFloat(), v.at(2).AsFloat(), v.at(3).AsFloat()});
        }
    }
}

void DescribeScreenPosition(GameObject& object, Value& node) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 point = camera->WorldToScreenPoint(object.transform()->position());
    node.Set("x", point.x);
    node.Set("y", point.y);
    node.Set("depth", point.z);
}

/// An effect's state: `emitting` while any of its systems still sends out particles, and `particles`, those alive.
void DescribeEffect(GameObject& object, Value& node) {
    const Ref<Fwk::EffectComponent> effect = object.GetComponent<Fwk::EffectComponent>();
    if (!effect) return;
    bool emitting = false;
    int particles = 0;
    for (const Ref<ParticleSystem>& system : effect->particles()) {
        if (!system) continue;
        emitting = emitting || system->isEmitting();
        particles += system->particleCount();
    }
    node.Set("emitting", emitting);
    node.Set("particles", particles);
}

/// The world points that outline what a renderer draws: a figure's vertices as its bones now bend it, or the corners
/// of another renderer's box.
std::vector<Vec3> OutlinePoints(Renderer& renderer) {
    std::vector<Vec3> points;
    if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(&renderer); skinned && skinned->mesh()) {
        points = skinned->WorldVertices();
    } else if (const std::optional<Bounds> bounds = renderer.GetBounds()) {
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
            points.push_back(bounds->center + bounds->extents * sign);
        }
    }
    return points;
}

/// The names of a node and of everything below it.
void CollectNames(const Transform& transform, std::set<std::string>& names) {
    names.insert(transform.gameObject()->name());
    for (int index = 0; index < transform.childCount(); ++index) CollectNames(*transform.GetChild(index), names);
}

/// The vertices of the figure that a bone belongs to which that bone or one below it leads, as the bones now bend
/// them: what of a figure a bone such as its head carries. Empty when the node is not a bone of a drawn figure.
std::vector<Vec3> BonePoints(const GameObject& bone) {
    std::set<std::string> names;
    CollectNames(*bone.transform(), names);
    for (Ref<Transform> above = bone.transform()->parent(); above; above = above->parent()) {
        for (const Ref<SkinnedMeshRenderer>& figure :
             above->gameObject()->GetComponentsInChildren<SkinnedMeshRenderer>()) {
            if (!figure->enabled() || !figure->mesh()) continue;
            const std::vector<MeshBone>& bones = figure->mesh()->bones;
            // Whether each bone is the node's or one below it, by its index in the mesh.
            std::vector<bool> led(bones.size());
            for (size_t index = 0; index < bones.size(); ++index) led[index] = names.contains(bones[index].name);
            std::vector<Vec3> points;
            const std::span<const Vertex> rest = figure->mesh()->vertexList();
            const std::vector<Vec3> bent = figure->WorldVertices();
            for (size_t index = 0; index < rest.size() && index < bent.size(); ++index) {
                const size_t lead = rest[index].bones[0];
                if (lead < bones.size() && led[lead]) points.push_back(bent[index]);
            }
            if (!points.empty()) return points;
        }
    }
    return {};
}

/// `screen_box(path)`: the part of the screen that the drawn renderers at and below a node cover as the main camera
/// sees them, clipped to the screen: `{x, y, w, h, cut}` with x and y its centre and `cut` true when the screen's edge
/// cut some of it off, or nil when nothing of it shows. A bone of a figure covers the vertices that it and the bones
/// below it lead, so that the head's path gives the head.
Value ScreenBox(const Arguments& arguments) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    const Ref<GameObject> object = RequireObject(arguments[0]);
    std::vector<Vec3> points;
    for (const Ref<Renderer>& renderer : object->GetComponentsInChildren<Renderer>()) {
        if (!renderer->enabled()) continue;
        std::ranges::copy(OutlinePoints(*renderer), std::back_inserter(points));
    }
    if (points.empty()) points = BonePoints(*object);
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vec3& point : camera->WorldToScreenPoints(points)) {
        if (point.z <= 0) continue;
        low = glm::min(low, Vec2(point));
        high = glm::max(high, Vec2(point));
    }
    const Rect screen = camera->pixelRect();
    const Vec2 shownLow = glm::max(low, screen.min()), shownHigh = glm::min(high, screen.min() + screen.size());
    if (shownLow.x >= shownHigh.x || shownLow.y >= shownHigh.y) return {};
    const bool cut = shownLow != low || shownHigh != high;
    return Table({{"x", (shownLow.x + shownHigh.x) / 2},
                  {"y", (shownLow.y + shownHigh.y) / 2},
                  {"w", shownHigh.x - shownLow.x},
                  {"h", shownHigh.y - shownLow.y},
                  {"cut", cut}});
}

/// `screen_point(position)`: where a point of the world stands on the screen as the main camera sees it, `{x, y,
/// depth}`, depth being its distance in front of the camera; nil with no camera.
Value ScreenPoint(const Arguments& arguments) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    Vec3 position{0};
    Overlay(position, arguments[0]);
    const Vec3 point = camera->WorldToScreenPoint(position);
    return Table({{"x", point.x}, {"y", point.y}, {"depth", point.z}});
}

/// The pixels of the screen between `low` and `high`, three bytes each, row by row from the bottom, as drawn now.
std::string PixelsBetween(Vec2Int low, Vec2Int high) {
    const std::vector<uint8_t> picture = Rendering::CapturePixels();
    std::string rgb;
    rgb.reserve(size_t(high.x - low.x) * (high.y - low.y) * 3);
    for (int y = low.y; y < high.y; ++y) {
        const size_t row = size_t(Screen::HEIGHT - 1 - y) * Screen::WIDTH;
        rgb.append(reinterpret_cast<const char*>(&picture[(row + low.x) * 3]), size_t(high.x - low.x) * 3);
    }
    return rgb;
}

/// `screen_pixels(box, path)`: draws the frame at the logical size and returns the pixels of a screen box
/// (`{x, y, w, h}` as `screen_box` gives it, x and y its centre), clipped to the screen: `{w, h, rgb}`, `rgb` holding
/// three bytes a pixel, row by row from the bottom; nil when the box lies off the screen. With a path, or a list of
/// them, `behind` holds the same pixels drawn once more without the renderers at and below those nodes: what the
/// figure stands in front of. They are only passed over by the cameras for that drawing, as a canvas's own renderers
/// are, and stay enabled, since a particle system that is disabled loses its particles and one that is enabled again
/// starts afresh. With `shadows` true they still cast their shadows, so that the ground stays as it was.
Value ScreenPixels(const Arguments& arguments) {
    const Value& box = arguments[0];
    const Vec2 centre(box["x"].AsFloat(), box["y"].AsFloat());
    const Vec2 half = Vec2(box["w"].AsFloat(), box["h"].AsFloat()) / 2.0f;
    const Vec2Int low = glm::max(Vec2Int(glm::round(centre - half)), Vec2Int(0));
    const Vec2Int high = glm::min(Vec2Int(glm::round(centre + half)), Vec2Int(Screen::WIDTH, Screen::HEIGHT));
    if (low.x >= high.x || low.y >= high.y) return {};
    Value pixels =
        Table({{"w", high.x - low.x}, {"h", high.y - low.y}, {"rgb", Value::Binary(PixelsBetween(low, high))}});
    if (!arguments[1].IsNull()) {
        const std::vector<Value> paths = arguments[1].IsArray() ? arguments[1].items() : std::vector{arguments[1]};
        const bool shadows = !arguments[2].IsNull() && arguments[2].AsBool();
        std::vector<Ref<Renderer>> hidden;
        for (const Value& path : paths) {
            for (const Ref<Renderer>& renderer : RequireObject(path)->GetComponentsInChildren<Renderer>()) {
                if (!renderer->enabled() || renderer->isHosted() || renderer->isShadowOnly()) continue;
                shadows ? renderer->SetShadowOnly(true) : renderer->SetHosted(true);
                hidden.push_back(renderer);
            }
        }
        pixels.Set("behind", Value::Binary(PixelsBetween(low, high)));
        for (const Ref<Renderer>& renderer : hidden)
            shadows ? renderer->SetShadowOnly(false) : renderer->SetHosted(false);
    }
    return pixels;
}

const bool DEFINED = Define({{"screenshot", Screenshot},
                             {"screen_box", ScreenBox},
                             {"screen_point", ScreenPoint},
                             {"screen_pixels", ScreenPixels},
                             {"draw_frame", DrawFrame},
                             {"quality", Quality},
                             {"set_shader_value", SetShaderValue}}) &&
                     AddNodeDescriber(DescribeScreenPosition, -1) && AddNodeDescriber(DescribeEffect);

}  // namespace
}  // namespace Playtest
