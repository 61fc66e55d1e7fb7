#pragma once

#include "app/sports/common/event_ui_organizer.h"
#include "app/ui/sports/layout/athjan_layout.h"
#include "app/ui/sports/parts/input_guide.h"

namespace App::Sports::Athjan {

/// Loads the javelin's HUD: the layout, the input guide, the sight, the aim switch and the opening's panel.
class AthjanUIOrganizer : public EventUIOrganizer {
public:
    using Layout = UI::Sports::Layout::UILayoutAthjanController;
    using InputNavi = UI::Sports::Parts::UISportsInputController;
    using Aim = UI::Sports::Parts::UISportsAthjanAimController;
    using LongTouch = UI::Sports::Parts::UISportsAthjanInputNaviLongTouchController;

    static constexpr int TEXT_RING_COUNT = 958000;
    static constexpr int TEXT_AIR_DASH_COUNT = 958001;

    Task Initialize() override;
    void Release() override;
    void SetActive(bool active) const {
        if (layout) layout->SetActive(active);
    }

    Ref<Layout> layout;
    Ref<InputNavi> inputNavi;
    Ref<Aim> aim;
    Ref<LongTouch> longTouchInput;

private:
    void InitializeUI();
};

}  // namespace App::Sports::Athjan
