#pragma once

#include "app/sports/common/event_ui_organizer.h"
#include "app/ui/sports/layout/spocln_layout.h"
#include "app/ui/sports/parts/input_guide.h"

namespace App::Sports::Spocln {

/// Loads the climbing HUD with the input guide and the opening panel, and gives them their starting look.
class SpoclnUIOrganizer : public EventUIOrganizer {
public:
    using Layout = UI::Sports::Layout::UILayoutSpoclnController;
    using InputNavi = UI::Sports::Parts::UISportsInputController;

    Task Create();
    void InitializeUI();
    void SetActive(bool active);
    Layout::ButtonState GetButtonState(Layout::ButtonType type) const;

    /// Empty until `Create` has ended.
    Ref<Layout> layout() const { return m_Layout; }
    Ref<InputNavi> inputNavi() const { return m_InputNavi; }

private:
    Ref<Layout> m_Layout;
    Ref<InputNavi> m_InputNavi;
};

}  // namespace App::Sports::Spocln
