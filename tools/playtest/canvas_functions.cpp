/*
 * Gives playtest scripts the list of visible UI and the canvas counters, and adds screen
 * rectangles to the description of objects on a canvas. Both the list and the descriptions go
 * through SetBox, so their boxes read alike.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_report.h"
#include "engine/canvas/canvas_update.h"
#include "tools/playtest/objects.h"

namespace Playtest {
namespace {

using namespace Engine;

void SetBox(Value& table, const Rect& box) {
    // The position is the centre, not a corner: a box from 10 to 30 across has x 20 and w 20.
    table.Set("x", box.center().x);
    table.Set("y", box.center().y);
    table.Set("w", box.width);
    table.Set("h", box.height);
}

Value VisibleUI(const Arguments&) {
    Value entries(Value::Kind::Array);
    for (const UIEntry& entry : ListVisibleUI()) {
        Value table = Table({{"path", entry.object->Path()},
                             {"text", entry.text},
                             {"clickable", entry.clickable},
                             {"overflow", entry.overflow},
                             {"missing_glyph", entry.missingGlyph},
                             {"font_size", entry.fontSize}});
        SetBox(table, entry.box);
        entries.Append(std::move(table));
    }
    return entries;
}

Value CanvasStats(const Arguments&) {
    // The time reported below is the canvas step and the UI event step added together.
    const CanvasUpdate::Stats& stats = CanvasUpdate::stats();
    return Table({{"nodes", stats.nodes},
                  {"layouts", stats.layouts},
                  {"meshes", stats.meshes},
                  {"ms", Tick::StepMilliseconds(TickStep::Canvas) + Tick::StepMilliseconds(TickStep::UiEvents)}});
}

void DescribeRectangle(GameObject& object, Value& node) {
    const RectTransform* rect = RectTransform::Of(object.transform().get());
    // An object without a rectangle, or outside any canvas, leaves its node as it was.
    if (rect && Canvas::RootOf(*rect)) SetBox(node, rect->screenRect());
}

/// After the describer that gives every object its place as the main camera sees it.
constexpr int AFTER_CAMERA = 10;

const bool DEFINED =
    Define({{"ui", VisibleUI}, {"canvas_stats", CanvasStats}}) && AddNodeDescriber(DescribeRectangle, AFTER_CAMERA);

}  // namespace
}  // namespace Playtest
