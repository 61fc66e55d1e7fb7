/*
 * Declares the HUD layouts of the track events. UITrackLayout holds the parts they share and loads
 * a speed meter, whose template path comes from the concrete layout through speedMeterPath. Values
 * to be shown go into a model made of observables, and each observable is tied to a callback that
 * passes the change on. The hurdles layout extends both halves: its model adds counts and titles
 * for two combos, and its controller binds their callbacks in OnCreate.
 */
#pragma once

#include "app/ui/common/icons/ui_common_icons.h"
#include "app/ui/common/ui_common_widgets.h"
#include "app/ui/sports/layout/sports_layout.h"
#include "app/ui/sports/parts/counters.h"
#include "app/ui/sports/parts/gauges.h"
#include "app/ui/sports/parts/records.h"
#include "app/ui/sports/parts/speed_meter.h"

namespace App::UI::Sports::Layout {

/// The HUD of a race on the track.
class UITrackLayout : public UISportsLayout {
    REFLECT(UITrackLayout, UISportsLayout, FIELDS(m_Timer, m_Rank, m_Icon, m_Evaluation, m_StartDelayTimer))

public:
    // PlayAnnounce passes on only the number: Ready is 0, Go is 1 and Finish is 2. Reordering
    // these changes which announcement is asked for.
    enum class AnnounceType { Ready, Go, Finish };

    /// Loads the speed meter, which is a template of its own.
    void Load(Callback<> onFinish);
    void PlayAnnounce(AnnounceType announceType, Callback<> onFinish = {}) {
        PlayAnnounceAt(ToInt(announceType), std::move(onFinish));
    }
    void SetSpeedMeterSpeedRate(int speed);

    Ref<Parts::UISportsRecordTimerController> timer() const { return m_Timer; }
    Ref<Parts::UISportsRankController> rank() const { return m_Rank; }
    Ref<Common::UICommonIconChrController> icon() const { return m_Icon; }
    Ref<Common::UICommonEvaluationController> evaluation() const { return m_Evaluation; }
    Ref<Parts::UISportsStartDelayTimerController> startDelayTimer() const { return m_StartDelayTimer; }
    /// Empty until `Load` has reported.
    Ref<UISportsSpeedMeterController> speedMeter() const { return m_SpeedMeter; }

private:
    // Load calls this for the template to fetch, so a concrete layout has to supply a path.
    virtual const char* speedMeterPath() const = 0;
    void OnDestroy() override;

    // Left out of the reflected fields, unlike the parts below, because the callback in Load fills
    // it.
    Ref<UISportsSpeedMeterController> m_SpeedMeter;
    std::vector<Fwk::ResourceHandlePtr> m_ResourceHandles;
    Ref<Parts::UISportsRecordTimerController> m_Timer;
    Ref<Parts::UISportsRankController> m_Rank;
    Ref<Common::UICommonIconChrController> m_Icon;
    Ref<Common::UICommonEvaluationController> m_Evaluation;
    Ref<Parts::UISportsStartDelayTimerController> m_StartDelayTimer;
};

class UITrackLayoutModel : public Component {
public:
    // Each observable below is built on one of these callbacks. They start empty and are assigned
    // later by whoever wants to hear of a change.
    Callback<> onChangeTitleMiniText, onChangeTitleMainText, onChangeSportsId, onChangeSpeedMeterSpeed;
    Observable<std::string> titleMiniText{onChangeTitleMiniText};
    Observable<std::string> titleMainText{onChangeTitleMainText};
    Observable<int> sportsId{onChangeSportsId, -1};
    Observable<float> speedMeterSpeed{onChangeSpeedMeterSpeed};
};

// Adds no state; it gives the sprint controller a model type of its own to name.
class UILayoutAth10nModel : public UITrackLayoutModel {
    REFLECT(UILayoutAth10nModel, Component)
};

class UILayoutAth10nView : public UIView<UILayoutAth10nModel> {
    REFLECT(UILayoutAth10nView, Component)
};

/// The sprints.
class UILayoutAth10nController : public UIController<UILayoutAth10nModel, UILayoutAth10nView, UITrackLayout> {
    REFLECT(UILayoutAth10nController, UITrackLayout)

    static constexpr const char* PATH_SPEED_METER = "Prefabs/UI/Sports/Parts/UISportsAth10nSpeedMeter";

    const char* speedMeterPath() const override { return PATH_SPEED_METER; }
};

class UILayoutAthhunModel : public UITrackLayoutModel {
    REFLECT(UILayoutAthhunModel, Component)

public:
    Callback<> onChangeCombo0TitleText, onChangeCombo0Count, onChangeCombo1TitleText, onChangeCombo1Count;
    // Both start at -1, which no real count uses, so even a first count of 0 differs from the
    // stored value.
    Observable<int> combo0Count{onChangeCombo0Count, -1}, combo1Count{onChangeCombo1Count, -1};

    void SetCombo0TitleText(int id) { m_Combo0TitleText.Set(id); }
    void SetCombo1TitleText(int id) { m_Combo1TitleText.Set(id); }
    int combo0TitleText() const { return m_Combo0TitleText(); }
    int combo1TitleText() const { return m_Combo1TitleText(); }

private:
    // These hold text ids, not strings. The callbacks bound in OnCreate read them back through the
    // getters above, so an id set before that does not reach a combo.
    Observable<int> m_Combo0TitleText{onChangeCombo0TitleText}, m_Combo1TitleText{onChangeCombo1TitleText};
};

class UILayoutAthhunView : public UIView<UILayoutAthhunModel> {
    REFLECT(UILayoutAthhunView, Component)
};

/// The hurdles, which add two combos and the height of the jump.
class UILayoutAthhunController : public UIController<UILayoutAthhunModel, UILayoutAthhunView, UITrackLayout> {
    REFLECT(UILayoutAthhunController, UITrackLayout, FIELDS(m_Combo0, m_Combo1, m_JumpGauge))

public:
    // Goes through the model and not straight to the widget. A new count of 3 is stored in
    // combo0Count, whose callback calls SetComboCount(3) on m_Combo0.
    void SetCombo0Count(int comboCount) { m_Model->combo0Count.Set(comboCount); }
    void SetCombo1Count(int comboCount) { m_Model->combo1Count.Set(comboCount); }

    Ref<UISportsComboController> combo0() const { return m_Combo0; }
    Ref<UISportsComboController> combo1() const { return m_Combo1; }
    Ref<Parts::UISportsAthhunJumpGaugeController> jumpGauge() const { return m_JumpGauge; }

private:
    static constexpr const char* PATH_SPEED_METER = "Prefabs/UI/Sports/Parts/UISportsAthhunSpeedMeter";

    const char* speedMeterPath() const override { return PATH_SPEED_METER; }
    void OnCreate() override;

    // The callbacks from OnCreate use both without a check, so the template has to fill them
    // before a title or count changes.
    Ref<UISportsComboController> m_Combo0, m_Combo1;
    Ref<Parts::UISportsAthhunJumpGaugeController> m_JumpGauge;
};

UI_PLAIN_ELEMENT(UILayoutAth3sn);

}  // namespace App::UI::Sports::Layout
