#pragma once

#include "app/sports/common/event_ui_organizer.h"
#include "app/ui/sports/layout/gymtrn_layout.h"
#include "app/ui/sports/parts/input_guide.h"

namespace App::Sports::Gymtrn {

/// Loads the routine's HUD and hands its parts out.
class GymtrnUIOrganizer : public EventUIOrganizer {
public:
    using Layout = UI::Sports::Layout::UILayoutGymtrnController;

    Task Create();
    /// Shows or hides the whole layout at once; nothing before it exists.
    void SetActive(bool active);

    Ref<Layout> layout() const { return m_Layout; }
    Ref<UI::Sports::Parts::UISportsInputController> inputNavi() const { return m_InputNavi; }

private:
    void InitializeUI();

    Ref<Layout> m_Layout;
    Ref<UI::Sports::Parts::UISportsInputController> m_InputNavi;
};

}  // namespace App::Sports::Gymtrn
