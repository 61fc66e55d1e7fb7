#pragma once

#include "app/sports/athdin/athdin_layout.h"
#include "app/sports/common/event_ui_organizer.h"
#include "app/ui/sports/parts/input_guide.h"

namespace App::Sports::Athdin {

/// Loads the hammer throw's HUD: the layout, the input guide, the choice of hammer and the opening's panel.
class AthdinUIOrganizer : public EventUIOrganizer {
public:
    using Layout = UI::Sports::Layout::UILayoutAthdinController;
    using InputNavi = UI::Sports::Parts::UISportsInputController;
    using SelectHammer = UI::Sports::Parts::UISportsAthdinSelectHammerController;

    static constexpr int TEXT_COMBO_TITLE = 3031;

    Task Create();
    void SetActive(bool active) const {
        if (layout) layout->SetActive(active);
    }
    /// Shows the input guide over the circle, where the turns are tapped.
    void PlayGuideInTurns(UI::Sports::Parts::InputNaviType type) const;
    /// Shows the flight's guide low on the left, clear of the distance, the grade under it and the hammer's path.
    void PlayGuideInFlight(UI::Sports::Parts::InputNaviType type, bool special) const;

    Ref<Layout> layout;
    Ref<InputNavi> inputNavi;
    Ref<SelectHammer> selectHammer;

private:
    void InitializeUI();
};

}  // namespace App::Sports::Athdin
