/*
 * Writes the JSON of canvas nodes and feeds finger input to them. Node adds a comma only in front
 * of a part that isn't empty, so the JSON stays valid when one is left out. Hold and Lift step
 * after the input, so widgets have seen it on return.
 */
#include "tests/support/canvas_fixture.h"

namespace Testing {

using namespace Engine;

std::string CanvasTest::Node(std::string_view name, std::string_view rect, std::string_view components,
                             std::string_view children) {
    return fmt::format(R"({{"name": "{}", "components": [{{"type": "RectTransform"{}{}}}{}{}], "children": [{}]}})",
                       name, rect.empty() ? "" : ",", rect, components.empty() ? "" : ",", components, children);
}

std::string CanvasTest::Box(float width, float height, float x, float y) {
    return fmt::format(R"("m_SizeDelta": [{}, {}], "m_AnchoredPosition": [{}, {}])", width, height, x, y);
}

// Calling this again with the same finger moves it, which is how tests drag.
void CanvasTest::Hold(Vec2 position, int finger) {
    InputFeed::Press(finger, MIDDLE + position);
    Step();
}

void CanvasTest::Lift(int finger) {
    InputFeed::Release(finger);
    Step();
}

}  // namespace Testing
