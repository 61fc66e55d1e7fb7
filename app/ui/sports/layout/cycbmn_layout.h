#pragma once

#include "app/ui/common/ui_common_widgets.h"
#include "app/ui/sports/layout/sports_layout.h"
#include "app/ui/sports/parts/counters.h"
#include "app/ui/sports/parts/gauges.h"
#include "app/ui/sports/parts/records.h"
#include "app/ui/sports/parts/special_button.h"

namespace App::UI::Sports::Parts {

UI_PLAIN_MODEL(UISportsCycbmnStartSignal);

/// The lamps of the start, each a lit and a dark picture.
class UISportsCycbmnStartSignalView : public Fwk::UIView<UISportsCycbmnStartSignalModel> {
    REFLECT(UISportsCycbmnStartSignalView, Component, FIELDS(m_SignalSettings))

public:
    struct SignalSetting {
        REFLECT_RECORD(FIELDS(m_NodeEnable, m_NodeDisable))
        void SetEnable(bool enable) const;
        Ref<GameObject> m_NodeEnable;
        Ref<GameObject> m_NodeDisable;
    };

    std::vector<SignalSetting> m_SignalSettings;
};

/// The row of start lamps; the race lights them one by one as the start nears.
class UISportsCycbmnStartSignalController
    : public UIController<UISportsCycbmnStartSignalModel, UISportsCycbmnStartSignalView> {
    REFLECT(UISportsCycbmnStartSignalController, UIBase)

public:
    /// Lights one lamp, the index clamped to the row; the others stay as they are.
    void SetSignal(int signalIndex);
    void ResetSignals();
    int maxSignals() const;
};

}  // namespace App::UI::Sports::Parts

namespace App::UI::Sports::Layout {

UI_PLAIN_PARTS(UILayoutCycbmn);

/// The BMX HUD: clock, place, the start's grade, the jump combo, the start lamps, the ring-dash gauge and button, and
/// the announcements.
class UILayoutCycbmnController : public UIController<UILayoutCycbmnModel, UILayoutCycbmnView, UISportsLayout> {
    REFLECT(UILayoutCycbmnController, UISportsLayout,
            FIELDS(m_Timer, m_Rank, m_Evaluation, m_Combo, m_StartSignal, m_RingDashGauge, m_RingDashButton))

public:
    enum class AnnounceType { Ready, Go, Goal, Finish, Win };
    using AnnounceIndex = AnnounceType;

    void PlayAnnounce(AnnounceType type, Callback<> onFinish = {}) { PlayAnnounceAt(ToInt(type), std::move(onFinish)); }

    Ref<Parts::UISportsRecordTimerController> Timer() const { return m_Timer; }
    Ref<Parts::UISportsRankController> Rank() const { return m_Rank; }
    Ref<Common::UICommonEvaluationController> eveluation() const { return m_Evaluation; }
    Ref<Parts::UISportsComboController> combo() const { return m_Combo; }
    Ref<Parts::UISportsCycbmnStartSignalController> startSignal() const { return m_StartSignal; }
    Ref<Parts::UISportsGaugeController> ringDashGauge() const { return m_RingDashGauge; }
    Ref<Parts::UISportsCycbmnRingDashButtonController> ringDashButton() const { return m_RingDashButton; }

private:
    Ref<Parts::UISportsRecordTimerController> m_Timer;
    Ref<Parts::UISportsRankController> m_Rank;
    Ref<Common::UICommonEvaluationController> m_Evaluation;
    Ref<Parts::UISportsComboController> m_Combo;
    Ref<Parts::UISportsCycbmnStartSignalController> m_StartSignal;
    Ref<Parts::UISportsGaugeController> m_RingDashGauge;
    Ref<Parts::UISportsCycbmnRingDashButtonController> m_RingDashButton;
};

}  // namespace App::UI::Sports::Layout
