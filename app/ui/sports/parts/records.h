#pragma once

// The HUD's times, points and distances. Each is an encoded value of `SportsRecord`, with its format.

#include "app/data/alias/record_type_alias.h"
#include "app/ui/common/ui_element.h"

namespace App::UI::Common {
class UICommonIconChrController;
}

namespace App::UI::Sports::Parts {

struct FormattedRecord {
    /// Neither a record nor one of the marks for a foul or for none, so that any of those is drawn.
    static constexpr int UNSET = -3;

    bool operator==(const FormattedRecord&) const = default;

    RecordTypeAlias::Id format = RecordTypeAlias::Id::None;
    int value = UNSET;
};

class UISportsRecordTimerModel : public Component {
    REFLECT(UISportsRecordTimerModel, Component)

public:
    Callback<> onChangeTimer;
    Observable<FormattedRecord> time{onChangeTimer, {RecordTypeAlias::Id::TimeType_XX_XXX, 0}};
};

class UISportsRecordTimerView : public UIView<UISportsRecordTimerModel> {
    REFLECT(UISportsRecordTimerView, Component, FIELDS(m_Text))

    void OnSetup() override;

    Ref<Label> m_Text;
};

/// The running clock of a race.
class UISportsRecordTimerController : public UIController<UISportsRecordTimerModel, UISportsRecordTimerView> {
    REFLECT(UISportsRecordTimerController, UIBase)

public:
    void SetTime(int millisec, RecordTypeAlias::Id format) { m_Model->time.Set({format, millisec}); }
};

class UISportsRecordPointModel : public Component {
    REFLECT(UISportsRecordPointModel, Component)

public:
    Callback<> onChangePoint;
    Observable<FormattedRecord> point{onChangePoint};
};

class UISportsRecordPointView : public UIView<UISportsRecordPointModel> {
    REFLECT(UISportsRecordPointView, Component, FIELDS(m_Text))

    void OnSetup() override;

    Ref<Label> m_Text;
};

class UISportsRecordPointController : public UIController<UISportsRecordPointModel, UISportsRecordPointView> {
    REFLECT(UISportsRecordPointController, UIBase)

public:
    void SetPoint(RecordTypeAlias::Id format, int point) { m_Model->point.Set({format, point}); }
};

UI_PLAIN_PARTS(UISportsRecordPointList);

/// A face and a record for each entrant or attempt. An index outside the slots means the nearest one.
class UISportsRecordPointListController
    : public UIController<UISportsRecordPointListModel, UISportsRecordPointListView> {
    REFLECT(UISportsRecordPointListController, UIBase, FIELDS(m_RecordPointSettings))

public:
    void SetActiveRecord(int index, bool active) { Slot(index).m_Node->SetActive(active); }
    void SetCharacter(int index, int characterId);
    void SetPoint(int index, RecordTypeAlias::Id format, int point) { Slot(index).m_Point->SetPoint(format, point); }

private:
    struct RecordPointSetting {
        REFLECT_RECORD(FIELDS(m_Node, m_Icon, m_Point))
        Ref<GameObject> m_Node;
        Ref<Common::UICommonIconChrController> m_Icon;
        Ref<UISportsRecordPointController> m_Point;
    };

    const RecordPointSetting& Slot(int index) const;

    std::vector<RecordPointSetting> m_RecordPointSettings;
};

class UISportsRecordDistanceModel : public Component {
    REFLECT(UISportsRecordDistanceModel, Component)

public:
    Callback<> onChangeDistance;
    Observable<FormattedRecord> distance{onChangeDistance};
};

class UISportsRecordDistanceView : public UIView<UISportsRecordDistanceModel> {
    REFLECT(UISportsRecordDistanceView, Component, FIELDS(m_Text))

    void OnSetup() override;

    Ref<Label> m_Text;
};

class UISportsRecordDistanceController : public UIController<UISportsRecordDistanceModel, UISportsRecordDistanceView> {
    REFLECT(UISportsRecordDistanceController, UIBase)

public:
    void SetDistance(RecordTypeAlias::Id format, int distance) { m_Model->distance.Set({format, distance}); }
};

class UISportsRecordCountModel : public Component {
    REFLECT(UISportsRecordCountModel, Component)

public:
    Callback<> onChangeRecord;
    Observable<FormattedRecord> record{onChangeRecord, {RecordTypeAlias::Id::TimeType_XX_XXX, -1}};
};

class UISportsRecordCountView : public UIView<UISportsRecordCountModel> {
    REFLECT(UISportsRecordCountView, Component, FIELDS(m_TextRecord))

    void OnSetup() override;

    Ref<Label> m_TextRecord;
};

/// A record that counts up during a flight. It hides itself on its first tick.
class UISportsRecordCountController : public UIController<UISportsRecordCountModel, UISportsRecordCountView> {
    REFLECT(UISportsRecordCountController, UIBase)

public:
    /// A change of format alone draws nothing.
    void SetRecord(RecordTypeAlias::Id format, int record);

private:
    void OnStart() override { SetActive(false); }
};

class UISportsRecordDecidedModel : public Component {
    REFLECT(UISportsRecordDecidedModel, Component)

public:
    Callback<> onChangeRecord, onChangeBonus;
    Observable<FormattedRecord> record{onChangeRecord};
    int point = 0, pointRate = 0, total = 0;
};

class UISportsRecordDecidedView : public UIView<UISportsRecordDecidedModel> {
    REFLECT(UISportsRecordDecidedView, Component,
            FIELDS(m_TextRecord, m_RootBonus, m_TextBonusPoint, m_TextBonusPointRate, m_TextBonusPointTotal))

    void OnSetup() override;
    void OnUpdateBonus();

    Ref<Label> m_TextRecord, m_TextBonusPoint, m_TextBonusPointRate, m_TextBonusPointTotal;
    Ref<GameObject> m_RootBonus;
};

/// The record of a finished attempt, and the bonus that it earned.
class UISportsRecordDecidedController : public UIController<UISportsRecordDecidedModel, UISportsRecordDecidedView> {
    REFLECT(UISportsRecordDecidedController, UIBase)

public:
    /// A change of format alone draws nothing.
    void SetRecord(RecordTypeAlias::Id format, int record);
    /// `pointRate` is in percent. Without points the bonus is hidden.
    void SetBonus(int point, int pointRate, int total);
};

}  // namespace App::UI::Sports::Parts
