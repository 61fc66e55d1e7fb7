#include "app/data/performance/performance_settings_data.h"
#include "engine/render/camera.h"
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

void Quality(const Arguments& arguments) {
    auto level = App::GraphicsQualityLevel::Mid;
    Overlay(level, arguments[0]);
    App::PerformanceSettingsData::SharedInstance().Boot(level, App::FrameRateType::High);
}

void DescribeScreenPosition(GameObject& object, Value& node) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 point = camera->WorldToScreenPoint(object.transform()->position());
    node.Set("x", point.x);
    node.Set("y", point.y);
    node.Set("depth", point.z);
}

const bool DEFINED = Define({{"screenshot", Screenshot}, {"draw_frame", DrawFrame}, {"quality", Quality}}) &&
                     AddNodeDescriber(DescribeScreenPosition, -1);

}  // namespace
}  // namespace Playtest
