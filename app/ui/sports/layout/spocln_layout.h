#pragma once

#include "app/ui/common/icons/ui_common_icons.h"
#include "app/ui/sports/layout/sports_layout.h"
#include "app/ui/sports/parts/counters.h"
#include "app/ui/sports/parts/gauges.h"
#include "app/ui/sports/parts/input_navi_target.h"
#include "app/ui/sports/parts/records.h"
#include "app/ui/sports/parts/special_button.h"

namespace Engine {
class Toggle;
}

namespace Fwk::Graphics::UI {
class Touchable;
}

namespace App::UI::Sports::Parts {

UI_PLAIN_PARTS(UISportsSpoclnHeart);

/// One heart of the climber's stamina, which shrinks as its hundred points are spent.
class UISportsSpoclnHeartController : public UIController<UISportsSpoclnHeartModel, UISportsSpoclnHeartView> {
    REFLECT(UISportsSpoclnHeartController, UIBase, FIELDS(m_NodeHeart))

public:
    void SetSize(float size);

private:
    Ref<GameObject> m_NodeHeart;
};

UI_PLAIN_PARTS(UISportsSpoclnHeartGauge);

/// The climber's stamina as a row of hearts, a hundred points each.
class UISportsSpoclnHeartGaugeController
    : public UIController<UISportsSpoclnHeartGaugeModel, UISportsSpoclnHeartGaugeView> {
    REFLECT(UISportsSpoclnHeartGaugeController, UIBase, FIELDS(m_Hearts))

public:
    static constexpr int POINT_PER_HERAT = 100;

    /// Shows max / 100 hearts; they empty from the first shown towards the last, the one being spent shrinking.
    void SetHeartPoint(int maxPoint, int currentPoint);
    /// The size of each heart for these points: 0 for a hidden one. Exposed for its rule's sake.
    static std::vector<float> HeartSizes(int heartCount, int maxPoint, int currentPoint);

private:
    std::vector<Ref<UISportsSpoclnHeartController>> m_Hearts;
};

}  // namespace App::UI::Sports::Parts

namespace App::UI::Sports::Layout {

UI_PLAIN_PARTS(UILayoutSpocln);

/// The climbing HUD: clock, rank, hearts, the special gauge, the announcements, the marker of the first pull, and
/// sets of on-screen buttons that the race keeps hidden and does not read.
class UILayoutSpoclnController : public UIController<UILayoutSpoclnModel, UILayoutSpoclnView, UISportsLayout> {
    REFLECT(UILayoutSpoclnController, UISportsLayout,
            FIELDS(m_StaminaGauge, m_TimerNode, m_Timer, m_Rank, m_RecordPointList, m_Icon, m_SpGauge, m_HeartGuage,
                   m_CharacterController, m_NodeControllers, m_OneHandController, m_BothHandController,
                   m_InputNaviTarget))

public:
    enum class ControllerType { OneHand, BothHand };
    enum class ButtonType { None, Left, Right, Both };
    /// In the reverse order of the kit's touch states.
    enum class ButtonState { None, Up, Pressed, Down };
    enum class AnnounceType { Start, Finish, Foul, Retire };
    using AnnounceIndex = AnnounceType;

    /// A set of buttons that can be shown.
    class IController {
    public:
        virtual ~IController() = default;
        virtual void SetActive(bool active) = 0;
        virtual ButtonState GetButtonState(ButtonType type) const = 0;
    };

    /// Three toggles: left, right and both.
    struct OneHandController : IController {
        REFLECT_RECORD(FIELDS(m_RootNode, m_ToggleSp, m_ToggleLeft, m_ToggleRight))

        void Setup();
        void SetActive(bool active) override;
        ButtonState GetButtonState(ButtonType type) const override;
        Ref<Toggle> ToggleOf(ButtonType type) const;

        Callback<ButtonType, ButtonState> onButtonStateChanged;
        Ref<GameObject> m_RootNode;
        Ref<Toggle> m_ToggleSp, m_ToggleLeft, m_ToggleRight;
    };

    /// Two touch areas, left and right.
    struct BothHandController : IController {
        REFLECT_RECORD(FIELDS(m_RootNode, m_TouchableLeft, m_TouchableRight))

        void Setup();
        void SetActive(bool active) override;
        ButtonState GetButtonState(ButtonType type) const override;

        Callback<ButtonType, ButtonState> onButtonStateChanged;
        Ref<GameObject> m_RootNode;
        Ref<Fwk::Graphics::UI::Touchable> m_TouchableLeft, m_TouchableRight;
    };

    /// Stands in for a button that the layout does not have.
    struct SpButton {
        void SetInteractable(bool /*interactable*/) {}
        void SetActive(bool /*active*/) {}
    };

    /// The kit's touch state as a button state.
    static ButtonState Convert(int state);

    void PlayAnnounce(AnnounceType announceType, Callback<> onFinish = {}) {
        PlayAnnounceAt(ToInt(announceType), std::move(onFinish));
    }
    void ChangeController(ControllerType controllerType);
    void SetActiveController(bool active);
    void SetCurrentButton(ButtonType currentButton);
    ButtonState GetButtonState(ButtonType buttonType) const;
    void HideTimer();
    void ShowTimer() {}

    Ref<Parts::UISportsRecordTimerController> timer() const { return m_Timer; }
    Ref<Parts::UISportsRankController> rank() const { return m_Rank; }
    Ref<Parts::UISportsRecordPointListController> recordPointList() const { return m_RecordPointList; }
    Ref<Common::UICommonIconChrController> icon() const { return m_Icon; }
    Ref<Parts::UISportsGaugeController> staminaGauge() const { return m_StaminaGauge; }
    Ref<Parts::UISportsSpoclnHeartGaugeController> heartGauge() const { return m_HeartGuage; }
    Ref<Parts::UISportsGaugeController> spGauge() const { return m_SpGauge; }
    SpButton& spButton() { return m_SpButton; }
    Ref<Parts::UISportsSpoclnCharacterControllerController> characterController() const {
        return m_CharacterController;
    }
    Ref<Parts::UISportsSpoclnInputNaviTargetController> inputNaviTarget() const { return m_InputNaviTarget; }

    Callback<> onClickSp;
    Callback<ButtonType, ButtonState> onButtonStateChanged;
    Callback<ButtonType> onToggleOn;

private:
    void OnCreate() override;
    void OnButtonStateChanged(ButtonType type, ButtonState state) { onButtonStateChanged(type, state); }

    IController* m_CurrentController = nullptr;
    Ref<Parts::UISportsGaugeController> m_StaminaGauge;
    Ref<GameObject> m_TimerNode;
    Ref<Parts::UISportsRecordTimerController> m_Timer;
    Ref<Parts::UISportsRankController> m_Rank;
    Ref<Parts::UISportsRecordPointListController> m_RecordPointList;
    Ref<Common::UICommonIconChrController> m_Icon;
    Ref<Parts::UISportsGaugeController> m_SpGauge;
    Ref<Parts::UISportsSpoclnHeartGaugeController> m_HeartGuage;
    SpButton m_SpButton;
    Ref<Parts::UISportsSpoclnCharacterControllerController> m_CharacterController;
    Ref<GameObject> m_NodeControllers;
    OneHandController m_OneHandController;
    BothHandController m_BothHandController;
    Ref<Parts::UISportsSpoclnInputNaviTargetController> m_InputNaviTarget;
};

}  // namespace App::UI::Sports::Layout
