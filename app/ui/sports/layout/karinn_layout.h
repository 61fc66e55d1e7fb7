/*
 * Gives the karate event one object through which it reads the fighting buttons, plays the
 * referee's calls and reaches the gauges and counters. Button input comes out in three ways:
 * polled through the GetButton methods, pushed on each touch change through the callback given to
 * SetOnButtonStateChanged, or as a click through onClickCharacterController. The first two rest on
 * the notifiers in the settings record, while the clicks arrive through the OnClickButton methods
 * and do not touch the notifiers.
 */
#pragma once

#include "app/ui/sports/layout/sports_layout.h"
#include "app/ui/sports/parts/counters.h"
#include "app/ui/sports/parts/gauges.h"
#include "app/ui/sports/parts/special_button.h"

namespace Engine {
// A forward declaration is enough here because the header only holds a Ref to it; the source file
// includes the full type to call it.
class Button;
}

namespace App::UI::Sports::Layout {

UI_PLAIN_PARTS(UILayoutKarinn);

/// The karate HUD: the scoreboard and the points gauge of both fighters, the rank scores, the combo, the acquired
/// points, each fighter's SP gauge and skill notice, the four fighting buttons, and the referee's calls.
class UILayoutKarinnController : public UIController<UILayoutKarinnModel, UILayoutKarinnView, UISportsLayout> {
    // Fields and click methods are listed by name, so renaming a member means changing this list
    // too. The class itself never assigns these fields, it only reads them.
    REFLECT(UILayoutKarinnController, UISportsLayout,
            FIELDS(m_Scoreboard, m_ScoreGauge, m_Combo, m_AcquiredScore, m_RankScore, m_RankScoreChallenge, m_SpGauge1,
                   m_SpGauge2, m_PlaySkillNotice1, m_PlaySkillNotice2, m_CharacterControllerSetting),
            METHODS(OnClickButtonPunch, OnClickButtonKick, OnClickButtonSP, OnClickButtonThrow))

public:
    // The order matters: PlayAnnounce casts the value to an index into the layout's m_Announces,
    // so Start plays entry 0 and Lose entry 3. Reordering the names without the list would play
    // the wrong call.
    enum class AnnounceType { Start, Finish, Win, Lose };
    enum class ButtonType { Punch, Kick, SP, Throw };
    using ButtonState = Parts::HudButtonState;

    /// The four buttons; the event polls their notifiers.
    struct CharacterControllerSetting {
        // The callback below is left out of this list because it is set from code, through
        // SetOnButtonStateChanged.
        REFLECT_RECORD(FIELDS(m_RootNode, m_ButtonSp, m_IconFullSp, m_KickNotifier, m_PunchNotifier, m_SpNotifier,
                              m_ThrowNotifier))
        Callback<ButtonType, ButtonState> onButtonStateChanged;
        Ref<GameObject> m_RootNode;
        Ref<Button> m_ButtonSp;
        Ref<GameObject> m_IconFullSp;
        // Any of these may be null: OnCreate then hooks nothing for that button, and polling it
        // gives false for every state.
        Ref<Parts::TouchStateNotifier> m_KickNotifier, m_PunchNotifier, m_SpNotifier, m_ThrowNotifier;

        /// None for any other type.
        Ref<Parts::TouchStateNotifier> GetNotifier(ButtonType type) const;
    };

    // Told only which button was clicked, with no state; the touch changes go to the callback in
    // the settings record instead.
    Callback<ButtonType> onClickCharacterController;

    void PlayAnnounce(AnnounceType announceType, Callback<> onFinish = {});
    void SetActiveCharacterController(bool value);
    // The three polls test for one exact state each, so at most one of them is true for a button
    // at a given moment. Pressed is therefore false while the state is still Down.
    bool GetButtonDown(ButtonType type) const { return Is(type, Parts::TouchState::Down); }
    bool GetButtonPressed(ButtonType type) const { return Is(type, Parts::TouchState::Pressed); }
    bool GetButtonUp(ButtonType type) const { return Is(type, Parts::TouchState::Up); }
    /// The SP button can be pressed, and its sign shows, exactly while `value`.
    void SetInteractableSPButton(bool value);
    // Replaces the previous callback. It may be set before or after OnCreate, since the notifier
    // hooks look the member up at each change rather than keeping a copy.
    void SetOnButtonStateChanged(Callback<ButtonType, ButtonState> callback) {
        m_CharacterControllerSetting.onButtonStateChanged = std::move(callback);
    }
    void OnClickButtonPunch() { onClickCharacterController(ButtonType::Punch); }
    void OnClickButtonKick() { onClickCharacterController(ButtonType::Kick); }
    void OnClickButtonSP() { onClickCharacterController(ButtonType::SP); }
    void OnClickButtonThrow() { onClickCharacterController(ButtonType::Throw); }

    Ref<Parts::UISportsScoreboard1on1Controller> scoreboard() const { return m_Scoreboard; }
    Ref<Parts::UISportsScoreGaugeController> scoreGauge() const { return m_ScoreGauge; }
    Ref<Parts::UISportsComboController> combo() const { return m_Combo; }
    Ref<Parts::UISportsAcquiredScoreController> acquiredScore() const { return m_AcquiredScore; }
    Ref<Parts::UISportsRankScoreController> rankScore() const { return m_RankScore; }
    Ref<Parts::UISportsRankScoreController> rankScoreChallenge() const { return m_RankScoreChallenge; }
    Ref<Parts::UISportsGaugeController> spGauge1() const { return m_SpGauge1; }
    Ref<Parts::UISportsGaugeController> spGauge2() const { return m_SpGauge2; }
    Ref<Parts::UISportsPlaySkillNoticeController> playSkillNotice1() const { return m_PlaySkillNotice1; }
    Ref<Parts::UISportsPlaySkillNoticeController> playSkillNotice2() const { return m_PlaySkillNotice2; }

private:
    void OnCreate() override;
    void OnStateChanged(ButtonType type, Parts::TouchState state);
    bool Is(ButtonType type, Parts::TouchState state) const;

    Ref<Parts::UISportsScoreboard1on1Controller> m_Scoreboard;
    Ref<Parts::UISportsScoreGaugeController> m_ScoreGauge;
    Ref<Parts::UISportsComboController> m_Combo;
    Ref<Parts::UISportsAcquiredScoreController> m_AcquiredScore;
    Ref<Parts::UISportsRankScoreController> m_RankScore, m_RankScoreChallenge;
    Ref<Parts::UISportsGaugeController> m_SpGauge1, m_SpGauge2;
    Ref<Parts::UISportsPlaySkillNoticeController> m_PlaySkillNotice1, m_PlaySkillNotice2;
    CharacterControllerSetting m_CharacterControllerSetting;
};

}  // namespace App::UI::Sports::Layout
