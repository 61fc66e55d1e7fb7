/*
 * Declares small HUD widgets, each split into a model, a view and a controller. A controller's
 * setters write to its model, whose observables or callbacks tell the view, and the view changes
 * the widgets listed in its FIELDS. The jump gauge differs: its controller drives the slider and
 * markers itself and keeps no value in a model. The two score widgets hold their numbers per
 * player and send the player's index with each callback, so that one view serves both sides.
 */
#pragma once

// The HUD's bars and boards. Values run from 0 to 1, and a player index is 0 or 1.

#include "app/data/alias/character_alias.h"
#include "app/ui/common/ui_element.h"
#include "engine/canvas/slider.h"

namespace App::UI::Common {
// Declared ahead because a `Ref` to it is all that this header needs. The source file includes the
// full type before it calls the icon.
class UICommonIconChrController;
}

namespace App::UI::Sports::Parts {

class UISportsGaugeModel : public Component {
    REFLECT(UISportsGaugeModel, Component)

public:
    Callback<> onChangedValue;
    // Members are built in the order of their declaration, so the callback exists before the
    // observable that is handed it. Keep this order in the other models too.
    Observable<float> value{onChangedValue};
};

class UISportsGaugeView : public UIView<UISportsGaugeModel> {
    REFLECT(UISportsGaugeView, Component, FIELDS(m_Slider))

    void OnSetup() override;

    Ref<Slider> m_Slider;
};

class UISportsGaugeController : public UIController<UISportsGaugeModel, UISportsGaugeView> {
    REFLECT(UISportsGaugeController, UIBase, METHODS(SetValue))

public:
    void SetValue(float value) { m_Model->value.Set(value); }
    /// Over a point of the 3D scene.
    void SetPosition(Vec3 worldPosition, Vec2 screenOffset);
};

class UISportsPowerGaugeModel : public Component {
    REFLECT(UISportsPowerGaugeModel, Component)

public:
    // `onChangeDecide` serves both markers, so a change to either one refreshes the pair.
    Callback<> onChangeSliderValue, onChangeSliderFillColor, onChangeDecide;
    Observable<float> sliderValue{onChangeSliderValue};
    Observable<Color> fillColor{onChangeSliderFillColor, COLOR_WHITE};
    /// A marker shows while it has a value, in the place that the template gives it.
    Observable<std::optional<float>> decideStart{onChangeDecide}, decideEnd{onChangeDecide};
};

class UISportsPowerGaugeView : public UIView<UISportsPowerGaugeModel> {
    REFLECT(UISportsPowerGaugeView, Component, FIELDS(m_Slider, m_FillImage, m_DecideStart, m_DecideEnd))

    void OnSetup() override;
    void OnUpdateDecide();

    Ref<Slider> m_Slider;
    Ref<Image> m_FillImage;
    Ref<GameObject> m_DecideStart, m_DecideEnd;
};

class UISportsPowerGaugeController : public UIController<UISportsPowerGaugeModel, UISportsPowerGaugeView> {
    REFLECT(UISportsPowerGaugeController, UIBase, METHODS(SetSliderValue, SetActiveDecideEnd))

public:
    void SetSliderValue(float value) { m_Model->sliderValue.Set(value); }
    void SetSliderFillColor(Color fillColor) { m_Model->fillColor.Set(fillColor); }
    // The number is stored, but the view asks only whether there is one, so 0.2 and 0.8 look the
    // same. `ResetDecide` takes the marker away again.
    void SetActiveDecideStart(float value) { m_Model->decideStart.Set(value); }
    void SetActiveDecideEnd(float value) { m_Model->decideEnd.Set(value); }
    void ResetDecide();
};

// Supplies the model and view types that the controller below names as its template arguments.
UI_PLAIN_PARTS(UISportsAthhunJumpGauge);

/// How high a hurdler is above the track.
class UISportsAthhunJumpGaugeController
    : public UIController<UISportsAthhunJumpGaugeModel, UISportsAthhunJumpGaugeView> {
    REFLECT(UISportsAthhunJumpGaugeController, UIBase, FIELDS(m_Slider, m_DecideStart, m_DecideEnd),
            METHODS(SetSliderValue))

public:
    void SetSliderValue(float value) { m_Slider->SetValue(value); }
    // Takes a value as the power gauge's method of the same name does, but ignores it: the marker
    // is switched on where it stands, and stays on until `ResetDecide`.
    void SetActiveDecideStart(float /*value*/) { m_DecideStart->SetActive(true); }
    void SetActiveDecideEnd(float /*value*/) { m_DecideEnd->SetActive(true); }
    void ResetDecide();

private:
    Ref<Slider> m_Slider;
    Ref<GameObject> m_DecideStart, m_DecideEnd;
};

class UISportsScoreGaugeModel : public Component {
    REFLECT(UISportsScoreGaugeModel, Component)

public:
    /// With the player's index, score and maximum.
    Callback<int, int, int> scoreChanged;

    // Both setters share the private `Set`, and a pointer to member tells it which number to
    // replace. A new maximum therefore moves the bar just as a new score does: at a score of 3,
    // going from a maximum of 10 to 5 takes the bar from 0.3 to 0.6.
    void SetMaxScore(int index, int score) { Set(index, &PlayerParameter::maxScore, score); }
    void SetScore(int index, int score) { Set(index, &PlayerParameter::score, score); }

private:
    struct PlayerParameter {
        // With a starting maximum of 1, a score of 1 given before `SetMaxScore` already fills the
        // bar.
        int maxScore = 1;
        int score = 0;
    };

    void Set(int index, int PlayerParameter::* field, int value);

    std::array<PlayerParameter, 2> m_PlayerParameters;
};

class UISportsScoreGaugeView : public UIView<UISportsScoreGaugeModel> {
    REFLECT(UISportsScoreGaugeView, Component, FIELDS(m_PlayerSettings))

    struct PlayerSetting {
        REFLECT_RECORD(FIELDS(m_SliderScore))
        Ref<Slider> m_SliderScore;
    };

    void OnSetup() override;

    // Read with the same index as the model's array, through `at`, which throws past the end. The
    // template must therefore give an entry for each player, in the same order.
    std::vector<PlayerSetting> m_PlayerSettings;
};

/// How near each of two players is to the winning score.
class UISportsScoreGaugeController : public UIController<UISportsScoreGaugeModel, UISportsScoreGaugeView> {
    REFLECT(UISportsScoreGaugeController, UIBase)

public:
    void SetMaxScore(int index, int score) { m_Model->SetMaxScore(index, score); }
    void SetScore(int index, int score) { m_Model->SetScore(index, score); }
};

class UISportsScoreboard1on1Model : public Component {
    REFLECT(UISportsScoreboard1on1Model, Component)

public:
    // Sizes the model's array and bounds the controller's loops. The view's `m_PlayerSettings` is
    // a vector of its own length, which has to keep up if this number grows.
    static constexpr int MAX_PLAYER = 2;

    /// Each with the player's index first.
    Callback<int, CharacterAlias::Id> onChangedCharacterId;
    // Sent when the stored score really changes, so `ResetScore` on a board that already stands at
    // 0 replays no tween.
    Callback<int, int> onChangedScore;
    Callback<int, bool> onChangedTurn;

    void SetScore(int playerIndex, int score);
    void SetPlayerTurn(int playerIndex, bool isTurn);

private:
    struct PlayerParameter {
        int score = 0;
        // Starting from true means that a first `SetPlayerTurn(index, false)` counts as a change
        // and hides the mark, while a first true sends nothing.
        bool isTurn = true;
    };

    std::array<PlayerParameter, MAX_PLAYER> m_PlayerParameters;
};

class UISportsScoreboard1on1View : public UIView<UISportsScoreboard1on1Model> {
    REFLECT(UISportsScoreboard1on1View, Component, FIELDS(m_PlayerSettings))

    struct PlayerSetting {
        REFLECT_RECORD(FIELDS(m_Icon, m_TweenGroupScore, m_TextScore, m_NodeTurnMark))
        Ref<Common::UICommonIconChrController> m_Icon;
        Ref<Fwk::TweenGroup> m_TweenGroupScore;
        Ref<Label> m_TextScore;
        Ref<GameObject> m_NodeTurnMark;
    };

    void OnSetup() override;

    std::vector<PlayerSetting> m_PlayerSettings;
};

/// The faces and scores of a duel, and whose serve it is.
class UISportsScoreboard1on1Controller : public UIController<UISportsScoreboard1on1Model, UISportsScoreboard1on1View> {
    REFLECT(UISportsScoreboard1on1Controller, UIBase)

public:
    void SetCharacter(int playerIndex, int characterId) {
        // The character is not kept in the model. The callback runs on each call, even for the
        // same id, and needs the view's handler to be bound by then.
        m_Model->onChangedCharacterId(playerIndex, CharacterAlias::Id(characterId));
    }
    void SetScore(int playerIndex, int score) { m_Model->SetScore(playerIndex, score); }
    void SetPlayerTurn(int playerIndex, bool isTurn) { m_Model->SetPlayerTurn(playerIndex, isTurn); }
    void ResetScore();
    void SetAllTurnOff();
};

class UISportsWindInfoModel : public Component {
    REFLECT(UISportsWindInfoModel, Component)

public:
    Callback<> onChangeSpeed, onChangeTextUnit, onChangeDirection, onChangeDirectionInt;
    // Starts at -1, so that a first speed of 0 differs from the stored value.
    Observable<int> speed{onChangeSpeed, -1};
    Observable<std::string> textUnit{onChangeTextUnit};
    Observable<float> direction{onChangeDirection};
    // Picks an entry of `m_ImageArrows`, and -1 picks none.
    Observable<int> directionInt{onChangeDirectionInt, -1};

private:
    void OnStart() override;
};

class UISportsWindInfoView : public UIView<UISportsWindInfoModel> {
    REFLECT(UISportsWindInfoView, Component, FIELDS(m_TextSpeed, m_TextUnit, m_ImageDirection, m_ImageArrows))

    void OnSetup() override;

    Ref<Label> m_TextSpeed, m_TextUnit;
    // Hidden at a speed of 0, yet still turned by a direction that arrives meanwhile, so it points
    // the right way once it shows again.
    Ref<GameObject> m_ImageDirection;
    // The order is the template's, and the numbers given to `SetDirectionInt` must follow it.
    std::vector<Ref<GameObject>> m_ImageArrows;
};

class UISportsWindInfoController : public UIController<UISportsWindInfoModel, UISportsWindInfoView> {
    REFLECT(UISportsWindInfoController, UIBase, METHODS(SetSpeed, SetDirection))

public:
    /// A calm has no direction.
    void SetSpeed(int speed) { m_Model->speed.Set(speed); }
    /// Turns the arrow, in degrees anticlockwise.
    void SetDirection(float direction) { m_Model->direction.Set(direction); }
    /// Shows one of the fixed arrows.
    void SetDirectionInt(int direction) { m_Model->directionInt.Set(direction); }
};

}  // namespace App::UI::Sports::Parts
