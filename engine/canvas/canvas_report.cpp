/*
 * Lists the labels and controls that show on the screen, with the state that a test would ask
 * about. It walks the canvas items in their touch pose, keeps those that are visible and are
 * either a legible label or a control, and asks the event system whether a touch at the centre
 * would reach them. Labels also lend their text to the control they sit on, if that is already
 * listed.
 */
#include "engine/canvas/canvas_report.h"

#include "engine/canvas/canvas_items.h"
#include "engine/canvas/label.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text/shaped_text.h"
#include "engine/platform/screen.h"

namespace Engine {
namespace {

constexpr Rect WHOLE_SCREEN{0, 0, Screen::WIDTH, Screen::HEIGHT};
constexpr float FAINTEST_ALPHA = 0.02f;

bool IsVisible(const CanvasItem& item) {
    if (!item.rectTransform || item.alpha < FAINTEST_ALPHA || !Unproject(item.matrix, {0, 0})) return false;
    const Rect view = item.clip ? Intersection(*item.clip, WHOLE_SCREEN) : WHOLE_SCREEN;
    return BoxAround(item.rect, item.matrix).Overlaps(view);
}

Label* LegibleLabelOf(const CanvasItem& item) {
    // The cast gives null for a null graphic too, so items without an enabled one drop out here.
    auto* label = dynamic_cast<Label*>(item.graphic());
    return label && !label->text().empty() && label->color().a * label->tint().a >= FAINTEST_ALPHA ? label : nullptr;
}

bool LacksGlyph(const Label& label) {
    const Font& font = label.font() ? *label.font() : *Font::Default();
    return std::ranges::any_of(font.Shape(label.text(), false), &ShapedGlyph::standIn);
}

// The search for a target starts at the object itself, so getting the same object back means that
// it has an active handler of its own.
bool IsControl(const Ref<GameObject>& object) {
    return EventSystem::PressTargetOf(object) == object || EventSystem::DragTargetOf(object) == object;
}

bool IsClickable(const Ref<GameObject>& object, Vec2 point) {
    if (!EventSystem::isDelivering() || !WHOLE_SCREEN.Contains(point)) return false;
    // An object that handles drags but not presses is judged by its drag target, even inside a
    // button. Everything else, labels included, is judged by its press target.
    const bool onlyDrags = IsControl(object) && EventSystem::PressTargetOf(object) != object;
    const auto targetOf = onlyDrags ? EventSystem::DragTargetOf : EventSystem::PressTargetOf;
    const Ref<GameObject> control = targetOf(object);
    if (!control) return false;

    const Ref<Selectable> selectable = control->GetComponent<Selectable>();
    if (selectable && !selectable->IsInteractable()) return false;
    const std::vector<Ref<GameObject>> hits = EventSystem::RaycastAll(point);
    // The front hit need not be the object, only lead to the same control: a label on a button
    // passes, while a panel lying over both fails.
    return !hits.empty() && targetOf(hits.front()) == control;
}

void LendTextToControl(std::vector<UIEntry>& entries, const UIEntry& label) {
    const Ref<GameObject> control = EventSystem::PressTargetOf(label.object);
    if (const auto entry = std::ranges::find(entries, control, &UIEntry::object); entry != entries.end()) {
        // Only an empty text is filled, so later labels do not replace the first.
        if (entry->text.empty()) entry->text = label.text;
    }
}

}  // namespace

std::vector<UIEntry> ListVisibleUI() {
    std::vector<UIEntry> entries;
    for (const CanvasItem& item : CollectCanvasItems(CanvasPose::AsTouched)) {
        const Ref<GameObject> object = item.node->gameObject();
        Label* label = LegibleLabelOf(item);
        if (!IsVisible(item) || (!label && !IsControl(object))) continue;

        const Rect box = BoxAround(item.rect, item.matrix);
        const UIEntry entry{object,
                            label ? label->plainText() : "",
                            box,
                            IsClickable(object, box.center()),
                            label && label->overflows(),
                            label && LacksGlyph(*label),
                            label ? label->fittedFontSize() : 0};
        if (label) LendTextToControl(entries, entry);
        entries.push_back(entry);
    }
    return entries;
}

}  // namespace Engine
