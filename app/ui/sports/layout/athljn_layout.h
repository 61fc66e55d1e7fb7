#pragma once

#include "app/ui/common/ui_common_widgets.h"
#include "app/ui/sports/layout/sports_layout.h"
#include "app/ui/sports/parts/counters.h"
#include "app/ui/sports/parts/records.h"

namespace App::UI::Sports::Layout {

UI_PLAIN_PARTS(UISportsAthljnTimingGauge);

/// The warm-up's target: three bands and a ring that shrinks through them. Radii are shares of the gauge's size.
class UISportsAthljnTimingGaugeController
    : public UIController<UISportsAthljnTimingGaugeModel, UISportsAthljnTimingGaugeView> {
    REFLECT(UISportsAthljnTimingGaugeController, UIBase, FIELDS(m_Good, m_Great, m_Perfect, m_Hole, m_Timing))

public:
    /// The Good band from `a` in to `b`, Great from `b` to `c`, Perfect from `c` to `d`.
    void SetHit(float a, float b, float c, float d);
    /// The moving ring's radius, limited to 0..1.
    void SetTiming(float value01);
    float timing() const { return m_Value; }

private:
    Ref<GameObject> m_Good, m_Great, m_Perfect, m_Hole, m_Timing;
    float m_Value = 1;
};

UI_PLAIN_PARTS(UISportsAthljnPlayerResult);

/// The attempt's distance under the pit, or the foul's.
class UISportsAthljnPlayerResultController
    : public UIController<UISportsAthljnPlayerResultModel, UISportsAthljnPlayerResultView> {
    REFLECT(UISportsAthljnPlayerResultController, UIBase, FIELDS(m_Success, m_Foul, m_SuccessText, m_FoulText))

public:
    void SetResult(int record, RecordTypeAlias::Id format, bool isFoul);

private:
    Ref<GameObject> m_Success, m_Foul;
    Ref<Label> m_SuccessText, m_FoulText;
};

UI_PLAIN_PARTS(UILayoutAthljn);

/// The HUD of a long jump.
class UILayoutAthljnController : public UIController<UILayoutAthljnModel, UILayoutAthljnView, UISportsLayout> {
    REFLECT(UILayoutAthljnController, UISportsLayout,
            FIELDS(m_RecordPointList, m_Evaluation, m_RunUpEvaluation, m_Combo, m_PlayerResult, m_TimingGauge,
                   m_Replay))

public:
    enum class AnnounceType { Start, Foul };

    void PlayAnnounce(AnnounceType type, Callback<> onFinish = {}) {
        SetActiveAnnounce(true);
        PlayAnnounceAt(ToInt(type), std::move(onFinish));
    }

    Ref<Parts::UISportsRecordPointListController> recordPointList() const { return m_RecordPointList; }
    /// The grade of a clap, under the clapping target, or of a mark, above the running jumper's head.
    Ref<Common::UICommonEvaluationController> evaluation(bool runUp) const {
        return runUp ? m_RunUpEvaluation : m_Evaluation;
    }
    Ref<Parts::UISportsComboController> combo() const { return m_Combo; }
    Ref<UISportsAthljnPlayerResultController> playerResult() const { return m_PlayerResult; }
    Ref<UISportsAthljnTimingGaugeController> timingGauge() const { return m_TimingGauge; }
    /// The "REPLAY" banner.
    Ref<GameObject> replay() const { return m_Replay; }

private:
    Ref<Parts::UISportsRecordPointListController> m_RecordPointList;
    Ref<Common::UICommonEvaluationController> m_Evaluation, m_RunUpEvaluation;
    Ref<Parts::UISportsComboController> m_Combo;
    Ref<UISportsAthljnPlayerResultController> m_PlayerResult;
    Ref<UISportsAthljnTimingGaugeController> m_TimingGauge;
    Ref<GameObject> m_Replay;
};

}  // namespace App::UI::Sports::Layout
