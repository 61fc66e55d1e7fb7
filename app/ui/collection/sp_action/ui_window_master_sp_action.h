/*
 * Declares the confirmation window for mastering a special action, the material slot it repeats,
 * and the notice window. Each is a model, a view and a controller: callers use the controller,
 * whose setters change the model, and the model's callbacks make the view redraw. The text enums
 * tie the layers together, as their values index both the model's strings and the view's labels.
 * Only the confirmation window carries data back, handing the stored detail data to its Yes
 * callback.
 */
#pragma once

#include "app/ui/collection/sp_action/sp_action_data.h"
#include "app/ui/common/ui_element.h"

namespace App::UI::Common {
// Forward declarations are enough here, since the classes below only hold references to these
// widgets; the .cpp file includes their headers.
class UICommonCloseButtonController;
class UICommonIconChrController;
class UICommonIconMaterialController;
class UICommonIconPictgramController;
}  // namespace App::UI::Common

namespace Engine {
class Button;
}

namespace App::UI::Collection {

// The order matters: each value is the index of its string in the model and of its label in the
// view's m_Text. A new or moved value needs the same change in the label list, and a new one also
// in TEXT_COUNT.
enum class MasterSpActionConfirmationTextType {
    Title,
    NameSports,
    NameSpAction,
    DetailSpAction,
    ConsumeTPCount,
    PossessTPCount
};
// Picks the group of buttons on show; None shows neither.
enum class WindowMasterSpActionConfirmationUIType { None, EnableMaster, NoItem };
// Indexes the notice window's strings and labels, under the same rule as the enum for the
// confirmation window.
enum class MasterSpActionNoticeTextType { Title, NameSports, NameSpAction, DetailSpAction, Description };

class UISpActionConsumeMaterialModel : public Component {
    REFLECT(UISpActionConsumeMaterialModel, Component)

public:
    Callback<> onChangeTextConsumeCount, onChangeTextPossessCount;
    // Both counts are texts formatted by the caller; no arithmetic is done on them here.
    Observable<std::string> textConsumeCount{onChangeTextConsumeCount}, textPossessCount{onChangeTextPossessCount};
};

class UISpActionConsumeMaterialView : public UIView<UISpActionConsumeMaterialModel> {
    REFLECT(UISpActionConsumeMaterialView, Component, FIELDS(m_TextConsumeCount, m_TextPossessCount))

    void OnSetup() override;

    Ref<Label> m_TextConsumeCount, m_TextPossessCount;
};

/// A material that mastering takes: how many, and how many are held.
class UISpActionConsumeMaterialController
    : public UIController<UISpActionConsumeMaterialModel, UISpActionConsumeMaterialView> {
    REFLECT(UISpActionConsumeMaterialController, UIBase, FIELDS(m_IconMaterial))

public:
    // Goes directly to the icon and leaves no trace in the model.
    void SetMaterialId(int id);
    void SetTextConsumeCount(std::string text) { m_Model->textConsumeCount.Set(std::move(text)); }
    void SetTextPossessCount(std::string text) { m_Model->textPossessCount.Set(std::move(text)); }

private:
    Ref<Common::UICommonIconMaterialController> m_IconMaterial;
};

class UIWindowMasterSpActionConfirmationModel : public Component {
    REFLECT(UIWindowMasterSpActionConfirmationModel, Component)

public:
    // Must cover the whole enum: PossessTPCount is 5, hence 6. With a smaller value, SetText would
    // throw for the last types.
    static constexpr int TEXT_COUNT = 6;

    // Passes the type that changed, so that one callback serves all the labels.
    Callback<MasterSpActionConfirmationTextType> onChangeText;
    Callback<> onChangeMaterialCount, onChangeIsYesButtonInteractable, onChangeUIType;
    // Empty until the controller sets it, and the Yes button reports nothing while it is.
    std::optional<SpAction::SpActionDetailData> m_SpActionDetailData;
    std::array<std::string, TEXT_COUNT> m_Text;
    // -1 stands for no count given yet; the view lays out the slots when a count is set.
    Observable<int> materialCount{onChangeMaterialCount, -1};
    Observable<bool> isYesButtonInteractable{onChangeIsYesButtonInteractable, true};
    Observable<WindowMasterSpActionConfirmationUIType> uiType{onChangeUIType,
                                                              WindowMasterSpActionConfirmationUIType::None};

    // Reports through onChangeText, and only if the text differs from the stored one.
    void SetText(MasterSpActionConfirmationTextType type, std::string text);
};

class UIWindowMasterSpActionConfirmationView : public UIView<UIWindowMasterSpActionConfirmationModel> {
    REFLECT(UIWindowMasterSpActionConfirmationView, Component,
            FIELDS(m_Text, m_Material, m_YesButton, m_NodeEnableMasterButtons, m_NodeNoItemButtons))

    void OnSetup() override;
    /// Centres the slots in use on x = 0, evenly spaced.
    void LayOutMaterials();

    std::vector<Ref<Label>> m_Text;
    // The slots as bare objects, for moving and hiding. The controller's m_Material reaches the
    // slots' contents, so an index must mean the same slot in both lists.
    std::vector<Ref<GameObject>> m_Material;
    Ref<Button> m_YesButton;
    // The gap between neighbouring slots, measured in OnSetup from their initial positions;
    // LayOutMaterials depends on it.
    float m_Distance = 0;
    Ref<GameObject> m_NodeEnableMasterButtons, m_NodeNoItemButtons;
};

/// What mastering takes, against what the player holds: Yes and No when it can be paid, else only OK.
class UIWindowMasterSpActionConfirmationController
    : public UIController<UIWindowMasterSpActionConfirmationModel, UIWindowMasterSpActionConfirmationView> {
    REFLECT(UIWindowMasterSpActionConfirmationController, UIBase, FIELDS(m_IconChr, m_IconPictgram, m_Material),
            METHODS(OnClickButtonYes, OnClickButtonNo, OnClickButtonOK))

public:
    Callback<> onClickButtonNo, onClickButtonOK;
    // Receives the data given to SetSpActionDetailData, so the listener needn't remember which
    // action the window was opened for.
    Callback<const SpAction::SpActionDetailData&> onClickButtonYes;

    // Keeps a copy, so the caller's object may go away while the window is open.
    void SetSpActionDetailData(const SpAction::SpActionDetailData& data) { m_Model->m_SpActionDetailData = data; }
    void SetText(MasterSpActionConfirmationTextType type, std::string text) { m_Model->SetText(type, std::move(text)); }
    void SetCharacterId(int id);
    void SetSportsId(int id);
    // Fills the slot at the index and ignores an index out of range. Call SetMaterialCount as
    // well, to show as many slots as were filled.
    void SetMaterial(int index, int materialId, std::string consumeCount, std::string possessCount);
    void SetMaterialCount(int count) { m_Model->materialCount.Set(count); }
    void SetYesButtonInteractable(bool isOn) { m_Model->isYesButtonInteractable.Set(isOn); }
    // Switches only the button groups; whether Yes can be pressed is set apart, by
    // SetYesButtonInteractable.
    void SetUIType(WindowMasterSpActionConfirmationUIType type) { m_Model->uiType.Set(type); }

private:
    void OnClickButtonYes();
    void OnClickButtonNo();
    void OnClickButtonOK();

    Ref<Common::UICommonIconChrController> m_IconChr;
    Ref<Common::UICommonIconPictgramController> m_IconPictgram;
    std::vector<Ref<UISpActionConsumeMaterialController>> m_Material;
};

class UIWindowMasterSpActionNoticeModel : public Component {
    REFLECT(UIWindowMasterSpActionNoticeModel, Component)

public:
    // One more than Description, the last value, which is 4.
    static constexpr int TEXT_COUNT = 5;

    Callback<MasterSpActionNoticeTextType> onChangeText;
    std::array<std::string, TEXT_COUNT> m_Text;

    void SetText(MasterSpActionNoticeTextType type, std::string text);
};

class UIWindowMasterSpActionNoticeView : public UIView<UIWindowMasterSpActionNoticeModel> {
    REFLECT(UIWindowMasterSpActionNoticeView, Component, FIELDS(m_Text))

    void OnSetup() override;

    // Indexed by MasterSpActionNoticeTextType; a missing or null label is skipped.
    std::vector<Ref<Label>> m_Text;
};

/// How one of Tavrin's special actions is got: by clearing its stage.
class UIWindowMasterSpActionNoticeController
    : public UIController<UIWindowMasterSpActionNoticeModel, UIWindowMasterSpActionNoticeView> {
    REFLECT(UIWindowMasterSpActionNoticeController, UIBase, FIELDS(m_IconChr, m_IconPictgram, m_CloseButton))

public:
    // On a click of the close button onClickButtonClose is called first, and onClosed is then
    // passed on to Close.
    Callback<> onClickButtonClose, onClosed;

    void SetText(MasterSpActionNoticeTextType type, std::string text) { m_Model->SetText(type, std::move(text)); }
    void SetCharacterId(int id);
    void SetSportsId(int id);

private:
    void OnCreate() override;

    Ref<Common::UICommonIconChrController> m_IconChr;
    Ref<Common::UICommonIconPictgramController> m_IconPictgram;
    Ref<Common::UICommonCloseButtonController> m_CloseButton;
};

}  // namespace App::UI::Collection
