#pragma once

#include "app/sports/common/event_ui_organizer.h"
#include "app/ui/sports/layout/athljn_layout.h"
#include "app/ui/sports/parts/input_guide.h"

namespace App::Sports::Athljn {

/// Loads the long jump's HUD and the input guide, and hides what waits for its moment.
class AthljnUIOrganizer : public EventLayoutOrganizer<UI::Sports::Layout::UILayoutAthljnController> {
public:
    using Layout = UI::Sports::Layout::UILayoutAthljnController;

    Ref<UI::Sports::Parts::UISportsInputController> inputNavi() const { return m_InputNavi; }

private:
    void OnCreateUI() override;
    Task OnInitializeUI() override;

    Ref<UI::Sports::Parts::UISportsInputController> m_InputNavi;
};

}  // namespace App::Sports::Athljn
