#pragma once

#include "app/sports/common/event_ui_organizer.h"
#include "app/ui/sports/layout/track_layouts.h"
#include "app/ui/sports/parts/input_guide.h"

namespace App::Sports {

/// The HUD of a race on the track. Its parts exist once `Initialize` has ended.
class TrackUIOrganizer : public EventLayoutOrganizer<UI::Sports::Layout::UITrackLayout> {
public:
    using Layout = UI::Sports::Layout::UITrackLayout;
    using InputNavi = UI::Sports::Parts::UISportsInputController;

    void Release() override;
    void SetActive(bool active);
    /// The parts that show only from the marks to the finish.
    virtual void SetActiveGauges(bool active) { speedMeter()->SetActive(active); }

    Ref<InputNavi> inputNavi() const { return m_InputNavi; }
    Ref<UI::Sports::Parts::UISportsRecordTimerController> recordTimer() const { return m_Layout->timer(); }
    Ref<UI::Sports::Parts::UISportsRankController> rank() const { return m_Layout->rank(); }
    Ref<UI::Common::UICommonEvaluationController> evaluation() const { return m_Layout->evaluation(); }
    Ref<UI::Sports::UISportsSpeedMeterController> speedMeter() const { return m_Layout->speedMeter(); }
    Ref<UI::Sports::Parts::UISportsStartDelayTimerController> startDelayTimer() const {
        return m_Layout->startDelayTimer();
    }

protected:
    void OnCreateUI() override;
    /// Loads the speed meter, then gives every part its starting state.
    Task OnInitializeUI() override;
    virtual void InitializeUI();

private:
    Ref<InputNavi> m_InputNavi;
    bool m_IsLayoutLoaded = false;
};

}  // namespace App::Sports
