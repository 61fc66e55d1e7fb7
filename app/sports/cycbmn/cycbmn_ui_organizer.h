#pragma once

#include "app/sports/common/event_ui_organizer.h"
#include "app/ui/sports/layout/cycbmn_layout.h"
#include "app/ui/sports/parts/input_guide.h"

namespace App::Sports::Cycbmn {

/// Loads the BMX HUD with the input guide and the opening panel, and gives them their starting look.
class CycbmnUIOrganizer : public EventUIOrganizer {
public:
    using Layout = UI::Sports::Layout::UILayoutCycbmnController;
    using InputNavi = UI::Sports::Parts::UISportsInputController;

    Task Create();
    void InitializeUI();
    /// Nothing before the layout exists.
    void SetActive(bool active);
    void Release() override;

    /// Empty until `Create` has ended.
    Ref<Layout> layout() const { return m_Layout; }
    Ref<InputNavi> inputNavi() const { return m_InputNavi; }

private:
    Ref<Layout> m_Layout;
    Ref<InputNavi> m_InputNavi;
};

}  // namespace App::Sports::Cycbmn
