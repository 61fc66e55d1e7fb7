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

void DescribeScreenPosition(GameObject& object, Value& node) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 point = camera->WorldToScreenPoint(object.transform()->position());
    node.Set("x", point.x);
    node.Set("y", point.y);
    node.Set("depth", point.z);
}

const bool DEFINED = Define({{"screenshot", Screenshot}}) && AddNodeDescriber(DescribeScreenPosition, -1);

}  // namespace
}  // namespace Playtest
