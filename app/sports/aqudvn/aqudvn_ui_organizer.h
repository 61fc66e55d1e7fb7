#pragma once

#include "app/sports/common/event_ui_organizer.h"
#include "app/ui/sports/layout/aqudvn_layout.h"
#include "app/ui/sports/parts/input_guide.h"

namespace App::Sports::Aqudvn {

/// Loads the high dive's HUD and the input guide, and hides what waits for its moment.
class AqudvnUIOrganizer : public EventLayoutOrganizer<UI::Sports::Layout::UILayoutAqudvnController> {
public:
    using Layout = UI::Sports::Layout::UILayoutAqudvnController;

    Ref<UI::Sports::Parts::UISportsInputController> inputNavi() const { return m_InputNavi; }

private:
    void OnCreateUI() override;
    Task OnInitializeUI() override;

    Ref<UI::Sports::Parts::UISportsInputController> m_InputNavi;
};

}  // namespace App::Sports::Aqudvn
