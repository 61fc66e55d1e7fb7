#pragma once

#include "app/sports/common/event_ui_organizer.h"
#include "app/ui/sports/layout/gymtrn_layout.h"
#include "app/ui/sports/parts/input_guide.h"

namespace App::Sports::Gymtrn {

/// Loads the routine's HUD and the input guide, and hides what waits for its moment.
class GymtrnUIOrganizer : public EventLayoutOrganizer<UI::Sports::Layout::UILayoutGymtrnController> {
public:
    using Layout = UI::Sports::Layout::UILayoutGymtrnController;

    /// Shows or hides the whole layout at once; nothing before it exists.
    void SetActive(bool active);

    Ref<UI::Sports::Parts::UISportsInputController> inputNavi() const { return m_InputNavi; }

private:
    void OnCreateUI() override;
    Task OnInitializeUI() override;

    Ref<UI::Sports::Parts::UISportsInputController> m_InputNavi;
};

}  // namespace App::Sports::Gymtrn
