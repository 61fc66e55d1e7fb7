#pragma once

// The hammer throw's HUD: its layout, the throw meter and the Extra mode's choice of hammer.

#include "app/ui/common/icons/ui_common_icons.h"
#include "app/ui/common/ui_common_widgets.h"
#include "app/ui/sports/layout/sports_layout.h"
#include "app/ui/sports/parts/counters.h"
#include "app/ui/sports/parts/gauges.h"
#include "app/ui/sports/parts/records.h"

namespace Engine {
class Button;
class Image;
class Sprite;
}  // namespace Engine

namespace App::Sports::Athdin {
struct AthdinHammerParam;
}

namespace App::UI::Sports::Parts {

/// The zones of the throw meter and its needle, in whole degrees. Zones nest: Perfect inside Great inside Good.
class UISportsAthdinThrowModel : public Component {
    REFLECT(UISportsAthdinThrowModel, Component)

public:
    struct GaugeParam {
        Common::EvaluationType m_Type = Common::EvaluationType::Miss;
        /// The width as a share of the whole turn.
        float m_Amount = 0;
        /// Where the drawing starts: the lower edge.
        int m_Rotate = 0;
        int m_AmountMin = 0;
        /// Above 360 the zone goes on past 0.
        int m_AmountMax = 0;
    };

    Callback<> onChangeRotateMeter;
    Callback<Common::EvaluationType> onChangeGaugeParam;
    int m_DegreeMeter = 0;
    std::array<GaugeParam, 3> m_GaugeParams{};
};

class UISportsAthdinThrowView : public UIView<UISportsAthdinThrowModel> {
    REFLECT(UISportsAthdinThrowView, Component, FIELDS(m_Meter, m_FillGauges))

private:
    void OnSetup() override;
    void OnRotateMeter();
    void OnGaugeParam(Common::EvaluationType type);

    Ref<GameObject> m_Meter;
    /// Radially filled, in the order Perfect, Great, Good.
    std::vector<Ref<Image>> m_FillGauges;
};

/// The throw meter: a needle that the turn carries round over three zones.
class UISportsAthdinThrowController : public UIController<UISportsAthdinThrowModel, UISportsAthdinThrowView> {
    REFLECT(UISportsAthdinThrowController, UIBase)

public:
    using EvaluationType = Common::EvaluationType;

    /// A zone `range` degrees wide round the angle `rotate`.
    void SetGaugeParam(EvaluationType type, int range, int rotate) {
        SetGaugeParam(type, static_cast<float>(range) / 360.0f, rotate);
    }
    void SetGaugeParam(EvaluationType type, float amount, int rotate);
    void RotateMeter(int degree);
    int degreeMeter() const { return m_Model->m_DegreeMeter; }
    const UISportsAthdinThrowModel::GaugeParam& gaugeParam(EvaluationType type) const {
        return m_Model->m_GaugeParams.at(ToInt(type));
    }

    /// The best zone under the needle, or Miss.
    EvaluationType GetEvaluationType() const;
    /// Whether the needle stands past the Perfect zone (the upper side). Off Perfect and Miss, `rate` says where in
    /// the band: from 0 at Perfect's edge to 1 at Great's on the upper side, from 0 at Great's edge to 1 at Perfect's
    /// on the lower. On Perfect and Miss it is 0.
    bool GetGaugeRate(float& rate) const;
};

class UISportsAthdinSelectHammerItemModel : public Component {
    REFLECT(UISportsAthdinSelectHammerItemModel, Component)

public:
    Callback<> onChangeParam;
    /// Owned by the Extra mode's data, which outlives the panel's use.
    App::Sports::Athdin::AthdinHammerParam* m_Param = nullptr;
};

class UISportsAthdinSelectHammerItemView : public UIView<UISportsAthdinSelectHammerItemModel> {
    REFLECT(UISportsAthdinSelectHammerItemView, Component,
            FIELDS(m_Button, m_TextPonds, m_TextPointRate, m_HammerColor))

private:
    void OnSetup() override;
    void Redraw();

    Ref<Button> m_Button;
    Ref<Label> m_TextPonds, m_TextPointRate;
    Ref<Image> m_HammerColor;
};

/// One hammer on offer: its picture, its weight and its rate. A used one cannot be pressed.
class UISportsAthdinSelectHammerItemController
    : public UIController<UISportsAthdinSelectHammerItemModel, UISportsAthdinSelectHammerItemView> {
    REFLECT(UISportsAthdinSelectHammerItemController, UIBase, METHODS(OnClickButton, OnButtonAnimFinished))

public:
    Callback<App::Sports::Athdin::AthdinHammerParam&> onClickButton;

    void Setup(App::Sports::Athdin::AthdinHammerParam& param);
    App::Sports::Athdin::AthdinHammerParam* param() const { return m_Model->m_Param; }

    void OnClickButton();
    void OnButtonAnimFinished();
};

class UISportsAthdinSelectHammerModel : public Component {
    REFLECT(UISportsAthdinSelectHammerModel, Component)

public:
    Callback<> onChangeTurnCountText;
    int m_TurnCount = -1;
    int m_TurnCountMax = -1;
};

class UISportsAthdinSelectHammerView : public UIView<UISportsAthdinSelectHammerModel> {
    REFLECT(UISportsAthdinSelectHammerView, Component, FIELDS(m_TextTuenCount))

private:
    void OnSetup() override;

    Ref<Label> m_TextTuenCount;
};

/// The Extra mode's choice of hammer before each throw; holding the field button hides it to show the field.
class UISportsAthdinSelectHammerController
    : public UIController<UISportsAthdinSelectHammerModel, UISportsAthdinSelectHammerView> {
    REFLECT(UISportsAthdinSelectHammerController, UIBase, FIELDS(m_NodeInfo, m_NodeItemList, m_Items),
            METHODS(OnPointerDownCheckField, OnPointerUpCheckField))

public:
    static constexpr int SelectMax = 4;

    Callback<> onPointerDownCheckField, onPointerUpCheckField;
    Callback<App::Sports::Athdin::AthdinHammerParam&> onClickSelectHammer;

    /// One hammer for each item, in order; `image` stands in for a hammer without a picture of its own.
    void Setup(std::span<App::Sports::Athdin::AthdinHammerParam* const> hammerParams,
               const std::shared_ptr<Sprite>& image);
    void SetTrunCount(int now, int max);
    const std::vector<Ref<UISportsAthdinSelectHammerItemController>>& items() const { return m_Items; }

    void OnPointerDownCheckField();
    void OnPointerUpCheckField();

private:
    void OnClickSelectHammer(App::Sports::Athdin::AthdinHammerParam& param) { onClickSelectHammer(param); }

    Ref<GameObject> m_NodeInfo, m_NodeItemList;
    std::vector<Ref<UISportsAthdinSelectHammerItemController>> m_Items;
};

}  // namespace App::UI::Sports::Parts

namespace App::UI::Sports::Layout {

UI_PLAIN_PARTS(UILayoutAthdin);

/// The hammer throw's HUD. The event drives its parts directly.
class UILayoutAthdinController : public UIController<UILayoutAthdinModel, UILayoutAthdinView, UISportsLayout> {
    REFLECT(UILayoutAthdinController, UISportsLayout,
            FIELDS(m_Distance, m_Icon, m_PowerGauge, m_RecordCount, m_RecordDecided, m_TurnCount, m_Evaluation,
                   m_CountDown, m_RecordNodes, m_Combo, m_ThrowGauge))

public:
    enum class AnnounceType { Start, Failed, Foul, Finish };

    void PlayAnnounce(AnnounceType announceType, Callback<> onFinish = {}) {
        PlayAnnounceAt(ToInt(announceType), std::move(onFinish));
    }

    /// Row 0's distance also shows the throw just measured.
    const std::vector<Ref<Parts::UISportsRecordDistanceController>>& distance() const { return m_Distance; }
    const std::vector<Ref<Common::UICommonIconChrController>>& icon() const { return m_Icon; }
    const std::vector<Ref<GameObject>>& recordNodes() const { return m_RecordNodes; }
    /// Part of the layout, which the throw does not drive.
    Ref<Parts::UISportsPowerGaugeController> powerGauge() const { return m_PowerGauge; }
    Ref<Parts::UISportsRecordCountController> recordCount() const { return m_RecordCount; }
    Ref<Parts::UISportsRecordDecidedController> recordDecided() const { return m_RecordDecided; }
    Ref<Parts::UISportsTurnCountController> turnCount() const { return m_TurnCount; }
    Ref<Common::UICommonEvaluationController> evaluation() const { return m_Evaluation; }
    Ref<Common::UICommonCountDownController> countDown() const { return m_CountDown; }
    Ref<Parts::UISportsComboController> combo() const { return m_Combo; }
    Ref<Parts::UISportsAthdinThrowController> throwGauge() const { return m_ThrowGauge; }

private:
    std::vector<Ref<Parts::UISportsRecordDistanceController>> m_Distance;
    std::vector<Ref<Common::UICommonIconChrController>> m_Icon;
    Ref<Parts::UISportsPowerGaugeController> m_PowerGauge;
    Ref<Parts::UISportsRecordCountController> m_RecordCount;
    Ref<Parts::UISportsRecordDecidedController> m_RecordDecided;
    Ref<Parts::UISportsTurnCountController> m_TurnCount;
    Ref<Common::UICommonEvaluationController> m_Evaluation;
    Ref<Common::UICommonCountDownController> m_CountDown;
    std::vector<Ref<GameObject>> m_RecordNodes;
    Ref<Parts::UISportsComboController> m_Combo;
    Ref<Parts::UISportsAthdinThrowController> m_ThrowGauge;
};

}  // namespace App::UI::Sports::Layout

namespace App::UI::Sports::Parts {

/// The area that shows the field while it is held; it tells the choice of hammer, which is its target.
class UISportsAthdinCheckFieldArea : public Component, public PressHandler {
    REFLECT(UISportsAthdinCheckFieldArea, Component, FIELDS(m_Target))

private:
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnDisable() override;

    Ref<UISportsAthdinSelectHammerController> m_Target;
    bool m_IsDown = false;
};

}  // namespace App::UI::Sports::Parts
