/*
 * Declares the collection screen for special actions as sets of model, view and controller: the
 * character list, its rows, the detail window, its rows and their master button. Controllers are
 * the entry points and write into the models; views react to the models' callbacks and own the
 * scroll lists. Data is handed over whole through Initialize and kept by the models, while clicks
 * surface through callbacks that the outer controllers expose by reference. Mastering an action is
 * left to whoever assigns those callbacks.
 */
#pragma once

#include "app/ui/collection/sp_action/sp_action_data.h"
#include "app/ui/common/ui_element.h"

namespace App::UI::Common {
class UICommonBackButtonController;
class UICommonCloseButtonController;
class UICommonIconChrController;
class UICommonIconPictgramController;
class UICommonIconMaterialController;
class UICommonScrollView;
}  // namespace App::UI::Common

namespace App::UI::Collection {

// None is only the state before the first set; the list uses Button for unlocked characters and
// Dummy for locked ones.
enum class SpActionRowUIType { None, Button, Dummy };
enum class SpActionRowNewMarkType { None, NoMark, NewMark };
enum class SpActionDetailRowType { None, NoMark, NewMark };
// Question stands in for Master on Tavrin's unmastered actions, and AlreadyMastered shows no
// button at all.
enum class MasterSpActionButtonType { None, Master, AlreadyMastered, Question };

using SpAction::CollectionSpActionData;
using SpAction::SpActionDetailData;

class UICollectionSpActionRowModel : public Component {
    REFLECT(UICollectionSpActionRowModel, Component)

public:
    // Declared ahead of the observables, which are built from these callbacks; members are
    // constructed in declaration order, so moving them below would hand over unconstructed
    // objects.
    Callback<> onChangeCharacter, onChangeCount, onChangeUIType, onChangeNewMark;
    Observable<int> characterId{onChangeCharacter, 0};
    Observable<SpActionRowUIType> uiType{onChangeUIType, SpActionRowUIType::None};
    Observable<SpActionRowNewMarkType> newMarkType{onChangeNewMark, SpActionRowNewMarkType::None};
    // Starting at -1 makes the first real count differ, so even 0 of 0 raises onChangeCount and
    // gets drawn. Passing -1 for both, the defaults of CollectionSpActionData, would change
    // nothing and draw nothing.
    int masteredCount = -1, maxCount = -1;
};

class UICollectionSpActionRowView : public UIView<UICollectionSpActionRowModel> {
    REFLECT(UICollectionSpActionRowView, Component,
            FIELDS(m_TextCharacterName, m_TextSpActionCount, m_Image, m_NodeButton, m_NodeDummy, m_NodeNewMark))

    void OnSetup() override;

    Ref<Label> m_TextCharacterName, m_TextSpActionCount;
    Ref<Image> m_Image;
    Ref<GameObject> m_NodeButton, m_NodeDummy, m_NodeNewMark;
};

/// A character of the list with its mastered/total count, or a placeholder for one not yet unlocked.
class UICollectionSpActionRowController
    : public UIController<UICollectionSpActionRowModel, UICollectionSpActionRowView> {
    REFLECT(UICollectionSpActionRowController, UIBase, FIELDS(m_IconChr), METHODS(OnClickButton))

public:
    // Receives the character id held by the row's model.
    Callback<int> onClickButton;

    void SetCharacterId(int id);
    // Takes both numbers together so that the label and the fill are updated once, never from a
    // new count and an old total.
    void SetSpActionCount(int masteredCount, int maxCount);
    // Switches only between button and placeholder; the other setters still have to be called to
    // fill an unlocked row.
    void SetUIType(SpActionRowUIType type) { m_Model->uiType.Set(type); }
    void SetNewMarkType(SpActionRowNewMarkType type) { m_Model->newMarkType.Set(type); }
    void OnClickButton();

private:
    Ref<Common::UICommonIconChrController> m_IconChr;
};

class UICollectionSpActionModel : public Component {
    REFLECT(UICollectionSpActionModel, Component)

public:
    Callback<> onInitializeScrollList;
    // The entries hold plain pointers to character records, so those records must outlive the
    // list.
    std::vector<CollectionSpActionData> m_Data;

    // Replaces the whole list and raises onInitializeScrollList, which sizes the scroll view
    // again.
    void Setup(std::vector<CollectionSpActionData> data);
};

class UICollectionSpActionView : public UIView<UICollectionSpActionModel> {
    REFLECT(UICollectionSpActionView, Component, FIELDS(m_ScrollView))

public:
    // Rows call this through the view, so one assignment serves the whole list, whichever row is
    // clicked.
    Callback<int> onClickButtonDetail;
    void Refresh();

private:
    void OnSetup() override;
    // `realIndex` is the position in the model's data and the one that is used; `wrapIndex` is
    // ignored.
    void OnInitializeItem(Ref<RectTransform> item, int wrapIndex, int realIndex);

    Ref<Common::UICommonScrollView> m_ScrollView;
};

/// The playable characters with how many of their special actions are mastered.
class UICollectionSpActionController : public UIController<UICollectionSpActionModel, UICollectionSpActionView> {
    REFLECT(UICollectionSpActionController, UIBase, FIELDS(m_BackButton))

public:
    // Takes the vector by value and moves it on, so a caller that is done with its list can move
    // it in without a copy.
    void Initialize(std::vector<CollectionSpActionData> data) { m_Model->Setup(std::move(data)); }
    // Keeps the current data; entries that have changed have to come in through Initialize.
    void RefreshScrollView() { m_View->Refresh(); }
    // Returns the view's own callback by reference: assigning to the result installs the handler.
    // It needs the view to exist already.
    Callback<int>& onClickButtonDetail() { return m_View->onClickButtonDetail; }
    Callback<>& onClickButtonBackButton();

private:
    Ref<Common::UICommonBackButtonController> m_BackButton;
};

class UIButtonMasterSpActionModel : public Component {
    REFLECT(UIButtonMasterSpActionModel, Component)

public:
    Callback<> onChangeButtonType;
    // Holds None until the row's Show picks a type from the character and the mastered state.
    Observable<MasterSpActionButtonType> buttonType{onChangeButtonType, MasterSpActionButtonType::None};
};

class UIButtonMasterSpActionView : public UIView<UIButtonMasterSpActionModel> {
    REFLECT(UIButtonMasterSpActionView, Component, FIELDS(m_NodeButtonMaster, m_NodeButtonQuestion))

    void OnSetup() override;

    Ref<GameObject> m_NodeButtonMaster, m_NodeButtonQuestion;
};

/// Masters the action, or for Tavrin's asks how it is got; hidden once mastered.
class UIButtonMasterSpActionController : public UIController<UIButtonMasterSpActionModel, UIButtonMasterSpActionView> {
    REFLECT(UIButtonMasterSpActionController, UIBase, METHODS(OnClickButton))

public:
    // Assigned again each time the owning row is shown, so it acts on the entry that row currently
    // displays.
    Callback<> onClickButton;
    void SetButtonType(MasterSpActionButtonType type) { m_Model->buttonType.Set(type); }
    void OnClickButton();
};

class UISpActionDetailRowModel : public Component {
    REFLECT(UISpActionDetailRowModel, Component)

public:
    Callback<> onChangeTexts, onChangeType, onChangeColor;
    // All three are tied to the same callback, so the view needs a single handler for the texts.
    Observable<std::string> textSportName{onChangeTexts}, textSpActionName{onChangeTexts},
        textSpActionDetail{onChangeTexts};
    Observable<SpActionDetailRowType> type{onChangeType, SpActionDetailRowType::None};
    // White until Show picks one of the two background colours kept in the detail window's view.
    Observable<Color> backgroundColor{onChangeColor, Color{1, 1, 1, 1}};
};

class UISpActionDetailRowView : public UIView<UISpActionDetailRowModel> {
    REFLECT(UISpActionDetailRowView, Component,
            FIELDS(m_TextSportName, m_TextSpActionName, m_TextSpActionDetail, m_NewMark, m_ImageBackground))

    void OnSetup() override;

    Ref<Label> m_TextSportName, m_TextSpActionName, m_TextSpActionDetail;
    Ref<GameObject> m_NewMark;
    Ref<Image> m_ImageBackground;
};

/// One special action in the detail window.
class UISpActionDetailRowController : public UIController<UISpActionDetailRowModel, UISpActionDetailRowView> {
    REFLECT(UISpActionDetailRowController, UIBase, FIELDS(m_ButtonMasterSpAction, m_IconPictgram))

public:
    // Fills the complete row from one entry and replaces the button's handler, so a row used again
    // for another action keeps nothing of the former one.
    void Show(const SpActionDetailData& data, Callback<> onClickButtonMaster);

private:
    Ref<UIButtonMasterSpActionController> m_ButtonMasterSpAction;
    Ref<Common::UICommonIconPictgramController> m_IconPictgram;
};

class UIWindowSpActionDetailModel : public Component {
    REFLECT(UIWindowSpActionDetailModel, Component)

public:
    Callback<> onInitializeScrollList, onChangeTextTitle, onChangeTextCount;
    std::vector<SpActionDetailData> m_Data;
    // Set apart from the list, so the title and count can change without setting up the scroll
    // view again.
    Observable<std::string> textTitle{onChangeTextTitle}, textCount{onChangeTextCount};

    void Setup(std::vector<SpActionDetailData> data);
};

class UIWindowSpActionDetailView : public UIView<UIWindowSpActionDetailModel> {
    REFLECT(UIWindowSpActionDetailView, Component, FIELDS(m_TextTitle, m_TextCount, m_ScrollView))

public:
    // Public because the rows, which are separate classes, choose their background from these two.
    static const Color s_TavrinBackgroundColor, s_OtherBackgroundColor;
    // Passes the entire entry, so the receiver has the character, sport and action ids without
    // looking up a row.
    Callback<const SpActionDetailData&> onClickButtonMaster;
    // Lets the controller hide the list and reset its position while the window opens.
    Ref<Common::UICommonScrollView> scrollView() const { return m_ScrollView; }

private:
    void OnSetup() override;
    void OnInitializeItem(Ref<RectTransform> item, int wrapIndex, int realIndex);

    Ref<Label> m_TextTitle, m_TextCount;
    Ref<Common::UICommonScrollView> m_ScrollView;
};

/// One character's special actions, each with its sport, text and master button.
class UIWindowSpActionDetailController : public UIController<UIWindowSpActionDetailModel, UIWindowSpActionDetailView> {
    REFLECT(UIWindowSpActionDetailController, UIBase, FIELDS(m_IconChr, m_CloseButton))

public:
    // Fills only the list; title, count and character icon have setters of their own and must be
    // set separately for each character.
    void Initialize(std::vector<SpActionDetailData> data) { m_Model->Setup(std::move(data)); }
    void SetTextTitle(std::string text) { m_Model->textTitle.Set(std::move(text)); }
    void SetTextCount(std::string text) { m_Model->textCount.Set(std::move(text)); }
    void SetCharacterId(int id);
    Callback<const SpActionDetailData&>& onClickButtonMaster() { return m_View->onClickButtonMaster; }
    // Also hides the list until the window is open, then calls `onOpened` with the list visible
    // again.
    void Open(Callback<> onOpened = {}) override;
    // Refreshes the list over the entries already stored; a newly mastered action shows as such
    // only after Initialize has supplied updated entries.
    void Refresh();

private:
    void OnCreate() override;

    Ref<Common::UICommonIconChrController> m_IconChr;
    Ref<Common::UICommonCloseButtonController> m_CloseButton;
};

}  // namespace App::UI::Collection
