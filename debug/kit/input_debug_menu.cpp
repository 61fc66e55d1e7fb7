/*
 * Lets a developer tune swipe and flick detection from a debug menu page. The controls write
 * fields of a single shared object, and a separate update call copies those fields into the input
 * organizer while the switch is on.
 */
#include "debug/kit/input_debug_menu.h"

#include "debug/kit/debug_menu.h"
#include "framework/input/input_organizer.h"

namespace App {

std::unique_ptr<InputDebugMenu::Implement> InputDebugMenu::m_Implement;

void InputDebugMenu::AddDebugMenu() {
    if (m_Implement) {
        return;
    }
    // Created with or without the menu; the check above makes later calls do nothing.
    m_Implement = std::make_unique<Implement>();
    if (DebugMenu::Manager::isExistInstance()) {
        m_Implement->AddDebugMenu();
    }
}

// Switching the override off stops the copying but restores nothing here, so the last values stay
// in force until something else sets them.
void InputDebugMenu::DebugCheckInputUpdate() {
    if (debugSwipeFlickEnable()) {
        auto& input = Fwk::InputOrganizer::instance();
        input.SetSwipeDistance(swipeDistance());
        input.SetFlickDistance(flickDistance());
        input.SetFlickTime(flickTime());
    }
}

void InputDebugMenu::Implement::AddDebugMenu() {
    constexpr const char* PAGE = "全体(入力)";
    auto& menu = DebugMenu::Manager::instance();
    const auto addSlider = [&](const char* label, float& field, float maxValue) {
        // `field` refers to the member itself, not to a local of this lambda, so the callback can
        // outlive this function.
        menu.AddSlider(PAGE, label, Bind(this, [&field](float value) { field = value; }), 0, 0, maxValue);
    };
    menu.AddToggle(PAGE, "入力デバッグ有効", Bind(this, [this](bool isOn) { debugSwipeFlickEnable = isOn; }),
                   debugSwipeFlickEnable);
    addSlider("スワイプ距離", swipeDistance, 500);
    addSlider("フリック距離", flickDistance, 500);
    addSlider("フリック時間", flickTime, 2);
}

}  // namespace App
