/*
 * Gives the hurdles' play typed access to its own widgets over the shared track screen. The combo
 * and gauge accessors fetch their widget from the layout on each call, so the base's m_Layout must
 * be set before they are used.
 */
#pragma once

#include "app/sports/common/track/track_ui_organizer.h"

namespace App::Sports::Athhun {

class AthhunUIOrganizer : public TrackUIOrganizer {
public:
    void SetActiveGauges(bool active) override;
    void HideCombos() const;

    /// Hurdles cleared in a row, and special dashes in a row.
    Ref<UI::Sports::UISportsComboController> combo0() const { return hurdlesLayout()->combo0(); }
    Ref<UI::Sports::UISportsComboController> combo1() const { return hurdlesLayout()->combo1(); }
    Ref<UI::Sports::Parts::UISportsAthhunJumpGaugeController> jumpGauge() const { return hurdlesLayout()->jumpGauge(); }
    Ref<InputNavi> inputNavi2() const { return m_InputNavi2; }

private:
    using HurdlesLayout = UI::Sports::Layout::UILayoutAthhunController;

    void OnCreateUI() override;
    void InitializeUI() override;
    Ref<HurdlesLayout> hurdlesLayout() const { return m_Layout.As<HurdlesLayout>(); }

    // Made in OnCreateUI and dereferenced unchecked in InitializeUI.
    Ref<InputNavi> m_InputNavi2;
};

}  // namespace App::Sports::Athhun
