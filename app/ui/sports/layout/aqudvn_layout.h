#pragma once

#include "app/ui/common/ui_common_widgets.h"
#include "app/ui/sports/layout/sports_layout.h"
#include "app/ui/sports/parts/counters.h"
#include "app/ui/sports/parts/input_navi_target.h"
#include "app/ui/sports/parts/records.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Fwk {
class TweenGroup;
}

namespace App::UI::Sports::Layout {

class UISportsAqudvnScoreModel : public Component {
    REFLECT(UISportsAqudvnScoreModel, Component)

public:
    /// Raises `onChangedScore` only when a value differs.
    void SetScore(int total, int performance, int rolling, int landing, RecordTypeAlias::Id format);

    int totalScore = 0, performanceScore = 0, rollingScore = 0, landingScore = 0;
    RecordTypeAlias::Id scoreFormat = RecordTypeAlias::Id::PointType_XX_XX;
    Callback<> onChangedScore;
};

class UISportsAqudvnScoreView : public UIView<UISportsAqudvnScoreModel> {
    REFLECT(UISportsAqudvnScoreView, Component,
            FIELDS(m_TextTotalScore, m_TextPerformanceScore, m_TextRollingScore, m_TextLandingScore))

public:
    /// How often the texts were written; a watcher of the HUD reads it.
    int redrawCount = 0;

private:
    void OnSetup() override;

    Ref<Label> m_TextTotalScore, m_TextPerformanceScore, m_TextRollingScore, m_TextLandingScore;
};

/// The points of one dive: its total, and what the rings, the rolls and the entry gave.
class UISportsAqudvnScoreController : public UIController<UISportsAqudvnScoreModel, UISportsAqudvnScoreView> {
    REFLECT(UISportsAqudvnScoreController, UIBase, FIELDS(m_TotalScoreAnimation))

public:
    void SetScore(int total, int performance, int rolling, int landing, RecordTypeAlias::Id format) {
        m_Model->SetScore(total, performance, rolling, landing, format);
    }
    /// Opens the panel and brings in the total, with its sound; `onOpened` runs once both are in, so that a panel
    /// that closes as soon as it has opened still shows its total.
    void Open(Callback<> onOpened = {}) override;
    /// Jumps the panel's tweens to their end.
    void SkipAnimation();
    int redrawCount() const { return m_View ? m_View->redrawCount : 0; }

private:
    void OnCreate() override;
    /// The panel's opening or its total is in; the last of them reports the panel opened.
    void OnPartOpened();

    Ref<Fwk::TweenGroup> m_TotalScoreAnimation;
    Callback<> m_OnOpened;
    int m_OpeningParts = 0;
};

UI_PLAIN_PARTS(UILayoutAqudvn);

/// The HUD of a high dive: announcements and the end count, the entry's grade, the score panel, three counters,
/// the marker on the board, the ranking, and the stick drawn under the finger while the diver is drawn back.
class UILayoutAqudvnController : public UIController<UILayoutAqudvnModel, UILayoutAqudvnView, UISportsLayout> {
    REFLECT(UILayoutAqudvnController, UISportsLayout,
            FIELDS(m_Evaluation, m_Score, m_RotationCombo, m_SpCombo, m_InputCombo, m_InputNaviTarget, m_NodeRootPoints,
                   m_RecordPointList, m_StickBase, m_Stick))

public:
    enum class AnnounceType { Start, Foul, Finish, EndNum };

    void PlayAnnounce(AnnounceType type, Callback<> onFinish = {}) { PlayAnnounceAt(ToInt(type), std::move(onFinish)); }
    /// "count + 1/max", then `onFinish` once it has closed.
    void OpenEndCount(int count, int max, Callback<> onFinish = {});
    void ShowRecord();
    void HideRecord();
    void ShowStick();
    void HideStick();
    /// Screen points: the knob follows the finger, the base stays where it went down.
    void SetStickPos(Vec2 basePos, Vec2 stickPos);

    Ref<Common::UICommonEvaluationController> evaluation() const { return m_Evaluation; }
    Ref<UISportsAqudvnScoreController> score() const { return m_Score; }
    Ref<Parts::UISportsComboController> rotationCombo() const { return m_RotationCombo; }
    Ref<Parts::UISportsComboController> spCombo() const { return m_SpCombo; }
    Ref<Parts::UISportsComboController> inputCombo() const { return m_InputCombo; }
    Ref<Parts::UISportsAqudvnInputNaviTargetController> inputNaviTarget() const { return m_InputNaviTarget; }
    Ref<Parts::UISportsRecordPointListController> recordPointList() const { return m_RecordPointList; }

private:
    Ref<Common::UICommonEvaluationController> m_Evaluation;
    Ref<UISportsAqudvnScoreController> m_Score;
    Ref<Parts::UISportsComboController> m_RotationCombo, m_SpCombo, m_InputCombo;
    Ref<Parts::UISportsAqudvnInputNaviTargetController> m_InputNaviTarget;
    Ref<GameObject> m_NodeRootPoints;
    Ref<Parts::UISportsRecordPointListController> m_RecordPointList;
    Ref<Image> m_StickBase, m_Stick;
};

}  // namespace App::UI::Sports::Layout
