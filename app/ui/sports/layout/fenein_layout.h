#pragma once

#include "app/ui/sports/layout/sports_layout.h"
#include "app/ui/sports/parts/announce.h"
#include "app/ui/sports/parts/counters.h"
#include "app/ui/sports/parts/gauges.h"
#include "app/ui/sports/parts/special_button.h"

namespace App::UI::Sports::Parts {

using FeneinButtonType = UISportsSpecialButtonBase::ButtonType;

UI_PLAIN_PARTS(UISportsFeneinActionGauge);

/// A fencer's action gauge in whole segments: the pending bar shows the amount, the action bar what can be spent,
/// and a flash tells that an action could not be paid.
class UISportsFeneinActionGaugeController
    : public UIController<UISportsFeneinActionGaugeModel, UISportsFeneinActionGaugeView> {
    REFLECT(UISportsFeneinActionGaugeController, UIBase, FIELDS(m_PendingBar, m_ActionBar, m_Failure, m_SegmentCount),
            METHODS(SetActionGauge, DrawFailuer))

public:
    /// `ratio` from 0 to 1.
    void SetActionGauge(float ratio);
    void DrawFailuer();

private:
    Ref<UISportsGaugeController> m_PendingBar, m_ActionBar;
    /// Flashes as it is shown.
    Ref<GameObject> m_Failure;
    int m_SegmentCount = 4;
    float m_Ratio = 1;
};

}  // namespace App::UI::Sports::Parts

namespace App::UI::Sports::Layout {

UI_PLAIN_PARTS(UILayoutFenein);

/// The fencing HUD: the scoreboard with both faces and the scorer's lamp, the rank scores, the combo of touches,
/// each fencer's skill notice and action gauge, the SP button, and the calls of the referee.
class UILayoutFeneinController : public UIController<UILayoutFeneinModel, UILayoutFeneinView, UISportsLayout> {
    REFLECT(UILayoutFeneinController, UISportsLayout,
            FIELDS(m_Scoreboard, m_RankScore, m_Combo, m_SkillNotices, m_CharacterController, m_OwnActionGuage,
                   m_OpponentActionGauge, m_AnnounceScore, m_Group))

public:
    enum class AnnounceType { Allez, Halte, Win, Lose, StatusChanged };

    void SetAlphaAll(float alpha);
    void PlayAnnounce(AnnounceType type, Callback<> onFinish = {});
    /// The score before the point, then the new one; `onScoreChanged` as it changes, `onFinish` when it has gone.
    void PlayAnnounceScoreboard(int userScore, int comScore, bool matchPoint, Callback<> onScoreChanged,
                                Callback<> onFinish);
    Ref<Parts::UISportsPlaySkillNoticeController> GetPlaySkillNoticeController(int playerIndex) const;

    Ref<Parts::UISportsScoreboard1on1Controller> scoreboard() const { return m_Scoreboard; }
    const std::vector<Ref<Parts::UISportsRankScoreController>>& rankScore() const { return m_RankScore; }
    Ref<Parts::UISportsComboController> combo() const { return m_Combo; }
    Ref<Parts::UISportsFeneinCharacterControllerController> characterController() const {
        return m_CharacterController;
    }
    Ref<Parts::UISportsFeneinActionGaugeController> ownActionGuage() const { return m_OwnActionGuage; }
    Ref<Parts::UISportsFeneinActionGaugeController> opponentActionGauge() const { return m_OpponentActionGauge; }

private:
    Ref<Parts::UISportsScoreboard1on1Controller> m_Scoreboard;
    std::vector<Ref<Parts::UISportsRankScoreController>> m_RankScore;
    Ref<Parts::UISportsComboController> m_Combo;
    std::vector<Ref<Parts::UISportsPlaySkillNoticeController>> m_SkillNotices;
    Ref<Parts::UISportsFeneinCharacterControllerController> m_CharacterController;
    Ref<Parts::UISportsFeneinActionGaugeController> m_OwnActionGuage, m_OpponentActionGauge;
    Ref<Parts::UISportsAnnounceScoreboardController> m_AnnounceScore;
    Ref<CanvasGroup> m_Group;
};

}  // namespace App::UI::Sports::Layout
