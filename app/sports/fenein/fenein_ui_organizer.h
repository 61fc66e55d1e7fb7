#pragma once

#include "app/general/message_sender.h"
#include "app/sports/common/event_ui_organizer.h"
#include "app/ui/sports/layout/fenein_layout.h"
#include "app/ui/sports/parts/input_guide.h"

namespace App::Sports::Fenein {

/// The fencing HUD: its layout and the touch guide, with the opening panels of a letter or a chain.
class FeneinUIOrganizer : public EventUIOrganizer {
public:
    using Layout = UI::Sports::Layout::UILayoutFeneinController;
    using InputNavi = UI::Sports::Parts::UISportsInputController;

    Task Create();
    /// Hides the scoreboard, the rank scores, the SP button, both gauges and both skill notices.
    void DeactivateUI();
    void OnRecieveMessage(MessageData& data);
    void StopPlaySkillNotice(int playerIndex);
    void SetActive(bool active);

    Ref<Layout> layout() const { return m_Layout; }
    Ref<InputNavi> inputNavi() const { return m_InputNavi; }

private:
    void InitializeUI();

    Ref<Layout> m_Layout;
    Ref<InputNavi> m_InputNavi;
};

}  // namespace App::Sports::Fenein
