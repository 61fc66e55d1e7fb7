#pragma once

// The javelin's HUD: its layout, the aim that follows the javelin's sight, the distance left to the line and the hold
// guide that is itself the button of the start.

#include "app/data/alias/record_type_alias.h"
#include "app/ui/common/icons/ui_common_icons.h"
#include "app/ui/common/ui_common_widgets.h"
#include "app/ui/sports/layout/sports_layout.h"
#include "app/ui/sports/parts/counters.h"
#include "app/ui/sports/parts/gauges.h"
#include "app/ui/sports/parts/records.h"
#include "framework/ui_system/graphics/touchable.h"
#include "framework/ui_system/tween/tween_group.h"
#include "framework/ui_system/ui_controller.h"

namespace Engine {
class Image;
}

namespace App::UI::Sports::Parts {

UI_PLAIN_PARTS(UISportsAthjanAim);

/// The sight: a frame whose inner mark moves and scales with the javelin's aim.
class UISportsAthjanAimController : public UIController<UISportsAthjanAimModel, UISportsAthjanAimView> {
    REFLECT(UISportsAthjanAimController, UIBase, FIELDS(m_InnerMove))

public:
    void SetInnerMovePos(float x, float y, float z);
    void SetSize(float x, float y);
    void SetInnerScale(float scale);
    /// Reaches the images that were shown when the aim started.
    void ChangeColor(Color color);

private:
    void OnStart() override;

    Ref<GameObject> m_InnerMove;
    std::vector<Ref<Image>> m_Images;
};

class UISportsAthjanDistanceCountModel : public Component {
    REFLECT(UISportsAthjanDistanceCountModel, Component)

public:
    Callback<> onChangeRecord, onChangeColor;
    RecordTypeAlias::Id m_Format = RecordTypeAlias::Id::TimeType_XX_XXX;
    int m_RecordDistance = -1;
    /// Clear until the first colour is set; the labels keep the template's own until then.
    Color m_Color{0, 0, 0, 0};
};

class UISportsAthjanDistanceCountView : public UIView<UISportsAthjanDistanceCountModel> {
    REFLECT(UISportsAthjanDistanceCountView, Component, FIELDS(m_TextPrefix, m_TextRecord))

    void OnSetup() override;
    void OnChangeRecord();
    void OnChangeColor();

    /// Either may be missing.
    Ref<Label> m_TextPrefix, m_TextRecord;
};

/// The room left to the foul line during the run-up.
class UISportsAthjanDistanceCountController
    : public UIController<UISportsAthjanDistanceCountModel, UISportsAthjanDistanceCountView> {
    REFLECT(UISportsAthjanDistanceCountController, UIBase)

public:
    /// Draws only a new distance; a change of format alone draws nothing.
    void SetRecord(RecordTypeAlias::Id format, int recordDistance);
    void SetTextColor(Color color);
    int recordDistance() const { return m_Model->m_RecordDistance; }
};

class UISportsAthjanInputNaviLongTouchModel : public Component {
    REFLECT(UISportsAthjanInputNaviLongTouchModel, Component)

public:
    Callback<> onChangeNode;
    Observable<bool> m_IsSpecial{onChangeNode};
};

class UISportsAthjanInputNaviLongTouchView : public UIView<UISportsAthjanInputNaviLongTouchModel> {
    REFLECT(UISportsAthjanInputNaviLongTouchView, Component, FIELDS(m_NodeNormal, m_NodeSpecial))

    void OnSetup() override;
    void Redraw();

    Ref<GameObject> m_NodeNormal, m_NodeSpecial;
};

/// The guide to hold before the start, which is also the button held: the run-up starts as it is let go.
class UISportsAthjanInputNaviLongTouchController
    : public UIController<UISportsAthjanInputNaviLongTouchModel, UISportsAthjanInputNaviLongTouchView> {
    REFLECT(UISportsAthjanInputNaviLongTouchController, UIBase, FIELDS(m_IsButtonDown, m_TweenContoller, m_TouchArea),
            METHODS(OnPointerDown, OnPointerUp))

public:
    /// Opens with its animation at the first frame.
    void Open(Callback<> onOpened = {}) override;
    void OnPointerDown();
    void OnPointerUp();
    bool isButtonDown() const { return m_IsButtonDown; }
    void SetUseSpecial(bool isSpecial) { m_Model->m_IsSpecial.Set(isSpecial); }
    bool isSpecial() const { return m_Model->m_IsSpecial(); }
    void ResetFlag();
    /// Where the button shows on the lower screen that takes the finger: the node that its animation presses.
    Ref<Transform> button() const { return m_TweenContoller ? m_TweenContoller->transform() : nullptr; }

private:
    void OnUpdate() override;

    bool m_IsButtonDown = false;
    Ref<Fwk::TweenGroup> m_TweenContoller;
    /// The area that the finger holds; its presses call the two handlers above.
    Ref<Fwk::Graphics::UI::TouchStateNotifier> m_TouchArea;
};

}  // namespace App::UI::Sports::Parts

namespace App::UI::Sports::Layout {

UI_PLAIN_PARTS(UILayoutAthjan);

/// The javelin's HUD. The event drives its parts directly.
class UILayoutAthjanController : public UIController<UILayoutAthjanModel, UILayoutAthjanView, UISportsLayout> {
    REFLECT(UILayoutAthjanController, UISportsLayout,
            FIELDS(m_Distance, m_RecordNodes, m_Icon, m_Evaluation, m_RecordCount, m_RecordDecided, m_EndLineDistance,
                   m_WindInfo, m_RingCount, m_AirDashCount))

public:
    enum class AnnounceType { Ready, Go, Foul, Finish, EndNum };

    void PlayAnnounce(AnnounceType announceType, Callback<> onFinish = {}) {
        PlayAnnounceAt(ToInt(announceType), std::move(onFinish));
    }
    /// Shows "n/N", n being `endCount` + 1.
    void PlayAnnounceEndNum(int endCount, int endMax, Callback<> onFinish = {});
    /// Row `index` of the board: the character's face and the record.
    void SetRecord(int index, int characterId, RecordTypeAlias::Id recordType, int record);

    const std::vector<Ref<Common::UICommonIconChrController>>& icon() const { return m_Icon; }
    const std::vector<Ref<Parts::UISportsRecordDistanceController>>& distance() const { return m_Distance; }
    /// In rank order.
    const std::vector<Ref<GameObject>>& recordNodes() const { return m_RecordNodes; }
    Ref<Common::UICommonEvaluationController> eveluation() const { return m_Evaluation; }
    Ref<Parts::UISportsRecordCountController> recordCount() const { return m_RecordCount; }
    Ref<Parts::UISportsRecordDecidedController> recordDecided() const { return m_RecordDecided; }
    Ref<Parts::UISportsAthjanDistanceCountController> endLineDistance() const { return m_EndLineDistance; }
    Ref<Parts::UISportsWindInfoController> windInfo() const { return m_WindInfo; }
    Ref<Parts::UISportsComboController> ringCount() const { return m_RingCount; }
    Ref<Parts::UISportsComboController> airDashCount() const { return m_AirDashCount; }

private:
    std::vector<Ref<Parts::UISportsRecordDistanceController>> m_Distance;
    std::vector<Ref<GameObject>> m_RecordNodes;
    std::vector<Ref<Common::UICommonIconChrController>> m_Icon;
    Ref<Common::UICommonEvaluationController> m_Evaluation;
    Ref<Parts::UISportsRecordCountController> m_RecordCount;
    Ref<Parts::UISportsRecordDecidedController> m_RecordDecided;
    Ref<Parts::UISportsAthjanDistanceCountController> m_EndLineDistance;
    Ref<Parts::UISportsWindInfoController> m_WindInfo;
    Ref<Parts::UISportsComboController> m_RingCount, m_AirDashCount;
};

}  // namespace App::UI::Sports::Layout
