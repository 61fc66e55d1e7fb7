#include "app/data/performance/performance_settings_data.h"
#include "app/general/user_settings.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/rendering.h"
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

const bool DEFINED = Define({{"screenshot", Screenshot},
                             {"draw_frame", DrawFrame},
                             {"quality", Quality},
                             {"set_shader_value", SetShaderValue}}) &&
                     AddNodeDescriber(DescribeScreenPosition, -1);

}  // namespace
}  // namespace Playtest
