#pragma once

#include "app/data/alias/record_type_alias.h"
#include "app/general/message_sender.h"
#include "app/ui/common/icons/ui_common_icons.h"
#include "app/ui/sports/layout/sports_layout.h"
#include "app/ui/sports/parts/gauges.h"
#include "app/ui/sports/parts/input_guide.h"
#include "app/ui/sports/parts/records.h"
#include "framework/ui_system/graphics/touchable.h"
#include "framework/ui_system/tween/tween_group.h"
#include "framework/ui_system/ui_controller.h"

namespace Engine {
class Label;
class Button;
}  // namespace Engine

namespace App::UI::Sports::Layout {

class UILayoutArcinnModel : public Component {
    REFLECT(UILayoutArcinnModel, Component)

public:
    Callback<int> onChangeWindInfoPosition;
};

class UILayoutArcinnView : public UIView<UILayoutArcinnModel> {
    REFLECT(UILayoutArcinnView, Component, FIELDS(m_WindInfoObject, m_NodeWindInfo))

    void OnSetup() override;
    void OnChangeWindInfoPosition(int index);

    Ref<GameObject> m_WindInfoObject;
    std::vector<Ref<GameObject>> m_NodeWindInfo;
};

/// The score of the last arrow: its ring, its closeness to the centre and their sum.
class UISportsArcinnScoreModel : public Component {
    REFLECT(UISportsArcinnScoreModel, Component)
};

class UISportsArcinnScoreView : public UIView<UISportsArcinnScoreModel> {
    REFLECT(UISportsArcinnScoreView, Component)
};

class UISportsArcinnScoreController : public UIController<UISportsArcinnScoreModel, UISportsArcinnScoreView> {
    REFLECT(UISportsArcinnScoreController, UIBase, FIELDS(m_TextBaseScore, m_TextCenterScore, m_TextTotalScore))

public:
    void SetScore(int baseScore, int centerScore, int totalScore, RecordTypeAlias::Id scoreFormat);
    /// The rows of the ring and of the centre, which the score's lesson speaks of.
    LessonSubjects parts() const;

private:
    Ref<Label> m_TextBaseScore, m_TextCenterScore, m_TextTotalScore;
};

/// The archery HUD: standings, wind, the score panel, announcements and the input guides.
class UILayoutArcinnController : public UIController<UILayoutArcinnModel, UILayoutArcinnView, UISportsLayout> {
    REFLECT(UILayoutArcinnController, UISportsLayout,
            FIELDS(m_NodePoints, m_Icon, m_RecordPoint, m_WindInfo, m_NodeSpShot, m_NodeInputNavi, m_Score))

public:
    enum class AnnounceType { Start, Foul, TimeUp, Finish, EndNum };

    void PlayAnnounce(AnnounceType type, Callback<> onFinish = {}) { PlayAnnounceAt(ToInt(type), std::move(onFinish)); }
    /// Shows "n/N", n being `endCount` + 1.
    void PlayAnnounceEndNum(int endCount, int endMax, Callback<> onFinish = {});
    /// Moves the wind display to one of its places; another index is ignored.
    void ChangeWindInfoPosition(int index) { m_Model->onChangeWindInfoPosition(index); }

    const std::vector<Ref<Common::UICommonIconChrController>>& icon() const { return m_Icon; }
    const std::vector<Ref<Parts::UISportsRecordPointController>>& recordPoint() const { return m_RecordPoint; }
    const std::vector<Ref<GameObject>>& recordNodes() const { return m_NodePoints; }
    Ref<Parts::UISportsWindInfoController> windInfo() const { return m_WindInfo; }
    Ref<GameObject> nodeSpShot() const { return m_NodeSpShot; }
    Ref<Parts::UISportsInputController> inputNavi() const { return m_NodeInputNavi; }
    Ref<UISportsArcinnScoreController> score() const { return m_Score; }

private:
    std::vector<Ref<GameObject>> m_NodePoints;
    std::vector<Ref<Common::UICommonIconChrController>> m_Icon;
    std::vector<Ref<Parts::UISportsRecordPointController>> m_RecordPoint;
    Ref<Parts::UISportsWindInfoController> m_WindInfo;
    Ref<GameObject> m_NodeSpShot;
    Ref<Parts::UISportsInputController> m_NodeInputNavi;
    Ref<UISportsArcinnScoreController> m_Score;
};

/// The circle where the predicted flight meets the target, as large as the sway.
class UISportsArcheryAimModel : public Component {
    REFLECT(UISportsArcheryAimModel, Component)
};

class UISportsArcheryAimView : public UIView<UISportsArcheryAimModel> {
    REFLECT(UISportsArcheryAimView, Component)
};

class UISportsArcheryAimController : public UIController<UISportsArcheryAimModel, UISportsArcheryAimView> {
    REFLECT(UISportsArcheryAimController, UIBase, FIELDS(m_InnerMove))

public:
    void SetSize(float size);
    void SetInnerScale(float scale);

private:
    Ref<GameObject> m_InnerMove;
};

/// The place that the player holds to draw the bow. It takes its touches itself, and is no part of the UI to the
/// archer's control, which would otherwise drop the frames of a finger on it.
class UISportsArcheryInputNaviLongTouchModel : public Component {
    REFLECT(UISportsArcheryInputNaviLongTouchModel, Component)

public:
    Callback<> onChangeNode;
    Observable<bool> isSpecial{onChangeNode};
};

class UISportsArcheryInputNaviLongTouchView : public UIView<UISportsArcheryInputNaviLongTouchModel> {
    REFLECT(UISportsArcheryInputNaviLongTouchView, Component, FIELDS(m_NodeNormal, m_NodeSpecial))

    void OnSetup() override;
    void Redraw();

    Ref<GameObject> m_NodeNormal, m_NodeSpecial;
};

class UISportsArcheryInputNaviLongTouchController
    : public UIController<UISportsArcheryInputNaviLongTouchModel, UISportsArcheryInputNaviLongTouchView> {
    REFLECT(UISportsArcheryInputNaviLongTouchController, UIBase, FIELDS(m_IsButtonDown, m_TweenContoller, m_TouchArea),
            METHODS(OnPointerDown, OnPointerUp))

public:
    void Open(Callback<> onOpened = {}) override;
    void OnPointerDown();
    void OnPointerUp();
    void ResetFlag();
    void SetUseSpecial(bool isSpecial) { m_Model->isSpecial.Set(isSpecial); }
    bool isButtonDown() const { return m_IsButtonDown; }
    /// The circle to hold, which the draw's lesson speaks of.
    Ref<Transform> circle() const;

private:
    void OnUpdate() override;

    bool m_IsButtonDown = false;
    Ref<Fwk::TweenGroup> m_TweenContoller;
    /// The area that the finger holds, whose presses call the two handlers above.
    Ref<Fwk::Graphics::UI::TouchStateNotifier> m_TouchArea;
};

/// The button that arms the special arrow.
class UISportsArcherySpecialModel : public Component {
    REFLECT(UISportsArcherySpecialModel, Component)

public:
    Callback<> onChangeButtonInteractable, onChangeButtonSelected, onClickButton;
    Observable<bool> isButtonInteractable{onChangeButtonInteractable, true};
    Observable<bool> isButtonSelected{onChangeButtonSelected};
};

class UISportsArcherySpecialView : public UIView<UISportsArcherySpecialModel> {
    REFLECT(UISportsArcherySpecialView, Component, FIELDS(m_Button, m_ButtonOn, m_ButtonOff))

    void OnSetup() override;
    void Redraw();

    Ref<Button> m_Button;
    Ref<GameObject> m_ButtonOn, m_ButtonOff;
};

class UISportsArcherySpecialController : public UIController<UISportsArcherySpecialModel, UISportsArcherySpecialView> {
    REFLECT(UISportsArcherySpecialController, UIBase, METHODS(OnClickButtonFunc))

public:
    void OnClickButtonFunc();
    void SetButtonSelected(bool selected) { m_Model->isButtonSelected.Set(selected); }
    void SetButtonInteractable(bool interactable) { m_Model->isButtonInteractable.Set(interactable); }
    bool isButtonSelected() const { return m_Model->isButtonSelected(); }
    bool isButtonInteractable() const { return m_Model->isButtonInteractable(); }
    void SetOnClickButton(Callback<> onClick) { m_Model->onClickButton = std::move(onClick); }
    void SetParent(Ref<GameObject> parent);
};

}  // namespace App::UI::Sports::Layout
