#pragma once

#include "app/ui/common/ui_common_widgets.h"
#include "app/ui/sports/layout/sports_layout.h"
#include "app/ui/sports/parts/counters.h"
#include "app/ui/sports/parts/gauges.h"
#include "app/ui/sports/parts/special_button.h"
#include "app/ui/sports/parts/stamina_gauge.h"

namespace Engine {
class CanvasGroup;
}

namespace App::UI::Sports::Parts {

UI_PLAIN_PARTS(UISportsTabsinDirection);

/// Table tennis's pad: a left and a right button, held to move and strike, which also catch the flicks that start
/// on them. Presses are polled; `Down` and `Up` last one frame of the notifier.
class UISportsTabsinDirectionController
    : public UIController<UISportsTabsinDirectionModel, UISportsTabsinDirectionView> {
    REFLECT(UISportsTabsinDirectionController, UIBase, FIELDS(m_ButtonLeft, m_ButtonRight))

public:
    enum class ButtonType { Left, Right };
    using ButtonState = HudButtonState;
    using ButtonSetting = HudButtonSetting;

    Callback<ButtonType, ButtonState> onButtonStateChanged;

    using UIBase::SetActive;
    void SetActive(bool active, ButtonType type);
    /// Null for a type that has no button.
    const ButtonSetting* GetButtonSetting(ButtonType type) const;
    void SetInteractableAll(bool interactable);
    void SetInteractable(ButtonType type, bool interactable);
    bool GetButtonDown(ButtonType type) const { return Is(type, TouchState::Down); }
    bool GetButtonPressed(ButtonType type) const { return Is(type, TouchState::Pressed); }
    bool GetButtonUp(ButtonType type) const { return Is(type, TouchState::Up); }
    /// Whether the button's rectangle holds the point, in logical pixels.
    bool IsInside(Vec2 screenPoint, ButtonType type) const;
    void OnStateChanged(ButtonType type, TouchState state) { onButtonStateChanged(type, ToHudButtonState(state)); }

private:
    void OnCreate() override;
    bool Is(ButtonType type, TouchState state) const;

    std::vector<ButtonSetting*> m_ButtonSettings;
    ButtonSetting m_ButtonLeft, m_ButtonRight;
};

}  // namespace App::UI::Sports::Parts

namespace App::UI::Sports::Layout {

UI_PLAIN_PARTS(UILayoutTabsin);

/// The table-tennis HUD: the scoreboard with both faces and the server's lamp, the combo of returns, the rank
/// scores, the timing banner, the announcements with the point's big scoreboard, the pad, a stamina gauge over each
/// player, the SP gauge and the SP button.
class UILayoutTabsinController : public UIController<UILayoutTabsinModel, UILayoutTabsinView, UISportsLayout> {
    REFLECT(UILayoutTabsinController, UISportsLayout,
            FIELDS(m_CanvasGroup, m_AnnounceScoreboard, m_Scoreboard, m_Combo, m_RankScore, m_Evaluation,
                   m_DirectionController, m_StaminaGaugeControllers, m_SPGaugeController, m_CharacterController))

public:
    enum class AnnounceType { ScoreBoard, Win, Lose, Start, Finish, ServiceOver };
    using AnnounceIndex = AnnounceType;

    void PlayAnnounce(AnnounceType announceType, Callback<> onFinish = {});
    Ref<Parts::UISportsAnnounceBase> GetAnnounce(AnnounceType announceType) const;
    /// The score before the point, then the new one; `onChangedScore` as it changes, `onFinish` when it has gone.
    void PlayAnnounceScoreboard(int scoreA, int scoreB, bool isMatchPoint, Callback<> onChangedScore,
                                Callback<> onFinish);
    Ref<Parts::UISportsTabsinStaminaGaugeController> GetStaminaGaugeController(int playerIndex) const;

    Ref<Parts::UISportsScoreboard1on1Controller> scoreboard() const { return m_Scoreboard; }
    Ref<Parts::UISportsComboController> combo() const { return m_Combo; }
    const std::vector<Ref<Parts::UISportsRankScoreController>>& rankScore() const { return m_RankScore; }
    Ref<Common::UICommonEvaluationController> evaluation() const { return m_Evaluation; }
    Ref<Parts::UISportsTabsinDirectionController> direction() const { return m_DirectionController; }
    Ref<Parts::UISportsGaugeController> spGauge() const { return m_SPGaugeController; }
    Ref<Parts::UISportsFeneinCharacterControllerController> characterController() const {
        return m_CharacterController;
    }
    Ref<CanvasGroup> canvasGroup() const { return m_CanvasGroup; }

private:
    Ref<CanvasGroup> m_CanvasGroup;
    Ref<Parts::UISportsAnnounceScoreboardController> m_AnnounceScoreboard;
    Ref<Parts::UISportsScoreboard1on1Controller> m_Scoreboard;
    Ref<Parts::UISportsComboController> m_Combo;
    std::vector<Ref<Parts::UISportsRankScoreController>> m_RankScore;
    Ref<Common::UICommonEvaluationController> m_Evaluation;
    Ref<Parts::UISportsTabsinDirectionController> m_DirectionController;
    std::vector<Ref<Parts::UISportsTabsinStaminaGaugeController>> m_StaminaGaugeControllers;
    Ref<Parts::UISportsGaugeController> m_SPGaugeController;
    Ref<Parts::UISportsFeneinCharacterControllerController> m_CharacterController;
};

}  // namespace App::UI::Sports::Layout
