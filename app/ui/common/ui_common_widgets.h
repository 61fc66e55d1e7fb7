#pragma once

#include "app/ui/common/ui_element.h"

namespace App::UI::Common {

UI_PLAIN_ELEMENT(UICommonBackground);
UI_PLAIN_ELEMENT(UICommonLoading);
UI_PLAIN_ELEMENT(UICommonReplay);
UI_PLAIN_ELEMENT(UICommonGestureFlickUp);
UI_PLAIN_ELEMENT(UICommonGestureFlickDown);
UI_PLAIN_ELEMENT(UICommonGestureFlickLeft);
UI_PLAIN_ELEMENT(UICommonGestureFlickRight);

class UICommonCountDownModel : public Component {
    REFLECT(UICommonCountDownModel, Component)

public:
    Callback<> onChangeNum;
    Observable<int> count{onChangeNum, -1};
};

class UICommonCountDownView : public UIView<UICommonCountDownModel> {
    REFLECT(UICommonCountDownView, Component, FIELDS(m_Text))

    void OnSetup() override;

    Ref<Label> m_Text;
};

/// A big number that pops up and fades.
class UICommonCountDownController : public UIController<UICommonCountDownModel, UICommonCountDownView> {
    REFLECT(UICommonCountDownController, UIBase, METHODS(Play))

public:
    void Play(int count);
};

enum class EvaluationType { Perfect, Great, Good, Miss, Max };

UI_PLAIN_PARTS(UICommonEvaluation);

/// The banner that grades a move.
class UICommonEvaluationController : public UIController<UICommonEvaluationModel, UICommonEvaluationView> {
    REFLECT(UICommonEvaluationController, UIBase, FIELDS(m_Evaluation))

public:
    /// Starts afresh on every call; `callback` runs when the banner has faded.
    void Play(EvaluationType type, Callback<> callback = {}, bool isPlaySe = true);

private:
    std::array<Ref<GameObject>, ToInt(EvaluationType::Max)> m_Evaluation;
};

/// A button that leaves the click gate shut: the screen or window that reacts opens it again.
template <UISound SOUND>
class UILeaveButton : public UIBase {
    REFLECT_TEMPLATE(UIBase, FIELDS(m_OnClickEvent), METHODS(OnClickButton))

public:
    Callback<> onClickButton;

    void OnClickButton() {
        if (!AcceptClick(SOUND)) return;
        onClickButton();
        m_OnClickEvent();
    }

private:
    Event<> m_OnClickEvent;
};

UI_PLAIN_PARTS(UICommonBackButton);
UI_PLAIN_PARTS(UICommonCloseButton);

/// The back button of screens.
class UICommonBackButtonController
    : public UIController<UICommonBackButtonModel, UICommonBackButtonView, UILeaveButton<UISound::Cancel>> {
    REFLECT(UICommonBackButtonController, UIController)
};

/// The close button of windows.
class UICommonCloseButtonController
    : public UIController<UICommonCloseButtonModel, UICommonCloseButtonView, UILeaveButton<UISound::WindowClose>> {
    REFLECT(UICommonCloseButtonController, UIController)
};

}  // namespace App::UI::Common
