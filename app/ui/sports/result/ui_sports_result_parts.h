/*
 * Splits the player row and the clear banner each into a model that holds the data, a view that
 * draws it and a controller that callers use. The controllers write to the model, and a callback
 * stored there, bound in the view's OnSetup, makes the view redraw. The row's param is a plain
 * field, so SetParam fires its callback by hand, while the banner's flag is an Observable built on
 * its callback.
 */
#pragma once

// The rows of the result screen, and the banner over it.

#include "app/ui/common/ui_element.h"
#include "app/ui/sports/result/player_param.h"

namespace App::UI::Common {
class UICommonIconChrController;
class UICommonIconNationalFlagController;
class UICommonIconRankController;
}  // namespace App::UI::Common

namespace App::UI::Sports::Results {

class UISportsResultPlayerModel : public Component {
    REFLECT(UISportsResultPlayerModel, Component)

public:
    Callback<> onChangeParam;
    // Assigning this alone leaves the row as it was; onChangeParam has to be called afterwards.
    PlayerParam param;
};

class UISportsResultPlayerView : public UIView<UISportsResultPlayerModel> {
    REFLECT(UISportsResultPlayerView, Component,
            FIELDS(m_PlayerBG, m_OtherBG, m_NodeNewRecord, m_TextNumber, m_SimpleRecordSetting,
                   m_RecordWithRankingSetting))

public:
    // OnSetup hides this mark and SetParam does not touch it, so it stays on through later changes
    // of param.
    void ShowNewRecord() { m_NodeNewRecord->SetActive(true); }

private:
    // One of the row's two layouts, with its own labels. Show leaves the labels untouched when it
    // hides the node.
    struct RecordSetting {
        REFLECT_RECORD(FIELDS(m_Node, m_TextPlayerName, m_TextRecord, m_TextRankingRecord))
        void Show(const PlayerParam& param, bool isShown) const;

        Ref<GameObject> m_Node;
        /// The last is optional.
        Ref<Label> m_TextPlayerName, m_TextRecord, m_TextRankingRecord;
    };

    void OnSetup() override;
    void OnUpdateParam();

    Ref<GameObject> m_PlayerBG, m_OtherBG, m_NodeNewRecord;
    Ref<Label> m_TextNumber;
    RecordSetting m_SimpleRecordSetting, m_RecordWithRankingSetting;
};

/// One entrant's place, name and record.
class UISportsResultPlayerController : public UIController<UISportsResultPlayerModel, UISportsResultPlayerView> {
    REFLECT(UISportsResultPlayerController, UIBase, FIELDS(m_IconRank, m_IconController, m_NationalFlag))

public:
    void SetParam(const PlayerParam& param);
    void ShowNewRecord() { m_View->ShowNewRecord(); }

    Ref<Common::UICommonIconRankController> iconRank() const { return m_IconRank; }
    bool isPlayer() const { return m_Model->param.m_IsPlayer; }

private:
    Ref<Common::UICommonIconRankController> m_IconRank;
    Ref<Common::UICommonIconChrController> m_IconController;
    Ref<Common::UICommonIconNationalFlagController> m_NationalFlag;
};

class UISportsResultIsClearModel : public Component {
    REFLECT(UISportsResultIsClearModel, Component)

public:
    // Must stay declared above isClear, whose initializer uses it: members are initialized in
    // declaration order.
    Callback<> onChangeIsClear;
    Observable<bool> isClear{onChangeIsClear};
};

class UISportsResultIsClearView : public UIView<UISportsResultIsClearModel> {
    REFLECT(UISportsResultIsClearView, Component, FIELDS(m_NodeClear, m_NodeFailed))

    void OnSetup() override;
    void OnUpdateIsClear();

    Ref<GameObject> m_NodeClear, m_NodeFailed;
};

/// The banner that says whether the stage was cleared.
class UISportsResultIsClearController : public UIController<UISportsResultIsClearModel, UISportsResultIsClearView> {
    REFLECT(UISportsResultIsClearController, UIBase)

public:
    /// Calls back when it has opened.
    void Play(bool isClear, Callback<> callback);
};

}  // namespace App::UI::Sports::Results
