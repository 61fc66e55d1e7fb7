#pragma once

#include "app/ui/common/ui_common_widgets.h"
#include "app/ui/sports/layout/sports_layout.h"
#include "app/ui/sports/parts/announce.h"
#include "app/ui/sports/parts/counters.h"
#include "app/ui/sports/parts/gauges.h"
#include "app/ui/sports/parts/special_button.h"

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace App::UI::Sports::Parts {

UI_PLAIN_PARTS(UISportsBadsinSpButton);

/// Badminton's SP button: held to charge the special smash. It is read while the finger is on it, so it is no part
/// of the UI for the pointer-over-UI test.
class UISportsBadsinSpButtonController
    : public UIController<UISportsBadsinSpButtonModel, UISportsBadsinSpButtonView, UISportsSpecialButtonBase> {
    REFLECT(UISportsBadsinSpButtonController, UISportsSpecialButtonBase, FIELDS(m_NodeEnableClick))

public:
    void SetInteractable(bool interactable) { SetSpInteractable(interactable); }
    /// From the press to the release, whether or not it can be used.
    bool IsHeld() const;

private:
    bool reportsChanges() const override { return false; }
    Ref<GameObject> usableSign() const override { return m_NodeEnableClick; }

    Ref<GameObject> m_NodeEnableClick;
};

UI_PLAIN_PARTS(UISportsBadsinBoostDashButton);

/// The boost-dash button, held to dash, with the sign of a gauge that holds a dash and a pulse that prompts one.
class UISportsBadsinBoostDashButtonController
    : public UIController<UISportsBadsinBoostDashButtonModel, UISportsBadsinBoostDashButtonView,
                          UISportsSpecialButtonBase> {
    REFLECT(UISportsBadsinBoostDashButtonController, UISportsSpecialButtonBase,
            FIELDS(m_NodeEnableClick, m_NodeGaugeMax, m_ButtonEffects))

public:
    void SetInteractable(bool interactable) { SetSpInteractable(interactable); }
    bool IsHeld() const;
    void SetMaxGuage(bool isMax);
    /// The colour and the beat of the rings round the button.
    void SetButtonEffectColor(Color color);
    void SetButtonEffectTime(float time);

private:
    bool reportsChanges() const override { return false; }
    Ref<GameObject> usableSign() const override { return m_NodeEnableClick; }
    void OnUpdate() override;

    Ref<GameObject> m_NodeEnableClick, m_NodeGaugeMax;
    std::vector<Ref<Image>> m_ButtonEffects;
    Color m_EffectColor{1, 1, 1, 1};
    float m_EffectTime = 1;
    float m_EffectClock = 0;
};

}  // namespace App::UI::Sports::Parts

namespace App::UI::Sports::Layout {

UI_PLAIN_PARTS(UILayoutBadsin);

/// The badminton HUD: the scoreboard with both faces and the server's lamp, the ranking scores, the point's big
/// scoreboard, the announcements, the SP gauge and button, the boost-dash button and the gauge that follows the
/// player, the slow-motion frame of a dash and the timing banner. The scoreboard and the boost gauge fade while the
/// shuttle flies behind them.
class UILayoutBadsinController : public UIController<UILayoutBadsinModel, UILayoutBadsinView, UISportsLayout> {
    REFLECT(UILayoutBadsinController, UISportsLayout,
            FIELDS(m_OverlapUiAlphaDuration, m_OverlapUiAlpha, m_CanvasGroupScoreboard, m_CanvasGroupBoostDashGauge,
                   m_Scoreboard, m_RankScore, m_SpGauge, m_SpButton, m_AnnounceScore, m_Evaluation, m_BoostDashButton,
                   m_BoostDashGauge, m_SlowEffect))

public:
    enum class AnnounceType { Start, Finish, ServiceOver, Win, Lose };
    using AnnounceIndex = AnnounceType;

    void PlayAnnounce(AnnounceType announceType, Callback<> onFinish = {});
    /// The score before the point, then the new one; `onChangedScore` as it changes, `onFinish` when it has gone.
    void PlayAnnounceScoreboard(int scoreA, int scoreB, bool isOut, bool isMatchPoint, Callback<> onChangedScore,
                                Callback<> onFinish);
    void SetSpGauge(float value);
    /// Fades the scoreboard and the boost gauge while `target` shows behind them.
    void SetAlphaUiIfOverlapTarget(Vec3 target);
    void ResetAlphaUi();

    Ref<Parts::UISportsScoreboard1on1Controller> scoreboard() const { return m_Scoreboard; }
    const std::vector<Ref<Parts::UISportsRankScoreController>>& rankScore() const { return m_RankScore; }
    Ref<Parts::UISportsGaugeController> spGauge() const { return m_SpGauge; }
    Ref<Parts::UISportsBadsinSpButtonController> spButton() const { return m_SpButton; }
    Ref<Common::UICommonEvaluationController> evaluation() const { return m_Evaluation; }
    Ref<Parts::UISportsBadsinBoostDashButtonController> boostDashButton() const { return m_BoostDashButton; }
    Ref<Parts::UISportsGaugeController> boostDashGauge() const { return m_BoostDashGauge; }
    Ref<GameObject> slowEffect() const { return m_SlowEffect; }

private:
    /// Moves a group's opacity towards faded or full.
    void Fade(const Ref<CanvasGroup>& group, bool faded) const;
    static bool Covers(const Ref<UIBase>& part, Vec2 screenPoint);

    float m_OverlapUiAlphaDuration = 0.1f;
    float m_OverlapUiAlpha = 0.3f;
    Ref<CanvasGroup> m_CanvasGroupScoreboard, m_CanvasGroupBoostDashGauge;
    Ref<Parts::UISportsScoreboard1on1Controller> m_Scoreboard;
    std::vector<Ref<Parts::UISportsRankScoreController>> m_RankScore;
    Ref<Parts::UISportsGaugeController> m_SpGauge;
    Ref<Parts::UISportsBadsinSpButtonController> m_SpButton;
    Ref<Parts::UISportsAnnounceScoreboardController> m_AnnounceScore;
    Ref<Common::UICommonEvaluationController> m_Evaluation;
    Ref<Parts::UISportsBadsinBoostDashButtonController> m_BoostDashButton;
    Ref<Parts::UISportsGaugeController> m_BoostDashGauge;
    Ref<GameObject> m_SlowEffect;
};

}  // namespace App::UI::Sports::Layout
