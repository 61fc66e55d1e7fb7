/*
 * Declares the widgets that make up the settings screen, each split into a model, a view and a
 * controller. Setters on a controller store into observables, whose callbacks refresh the view.
 * Presses and slider moves travel outwards through public callbacks, so the widgets know nothing
 * of what they control. Whoever builds the screen adds a table, then columns, then items, and
 * finally asks each column to place its items.
 */
#pragma once

#include "app/ui/common/ui_element.h"

namespace Engine {
class Button;
class Slider;
}  // namespace Engine

// The settings screen is assembled from these: a scroll view of tables, a table of columns, a column of items. Tables
// and columns are stacked by their parents' layouts; a column places its items itself.
namespace App::UI::Option {

/// What a column holds.
class GameSettingsItem : public UIBase {
public:
    // Read from the rect on each call, so a column placed again picks up a changed width.
    float GetSizeX() const { return GetComponent<RectTransform>()->rect().width; }
};

class UIGameSettingsItemButtonModel : public Component {
    REFLECT(UIGameSettingsItemButtonModel, Component)

public:
    Callback<> onChangeTextButton, onChangeSelected, onChangeEnableButton;
    Observable<std::string> textButton{onChangeTextButton};
    Observable<bool> selected{onChangeSelected};
    // Starts enabled, so a button can be pressed unless its owner turns it off.
    Observable<bool> enableButton{onChangeEnableButton, true};
};

class UIGameSettingsItemButtonView : public UIView<UIGameSettingsItemButtonModel> {
    REFLECT(UIGameSettingsItemButtonView, Component, FIELDS(m_TextButton, m_Selected, m_Button))

    void OnSetup() override;

    Ref<Label> m_TextButton;
    // An object shown or hidden as a whole to mark the chosen button.
    Ref<GameObject> m_Selected;
    Ref<Button> m_Button;
};

/// One of several choices.
class UIGameSettingsItemButtonController
    : public UIController<UIGameSettingsItemButtonModel, UIGameSettingsItemButtonView, GameSettingsItem> {
    REFLECT(UIGameSettingsItemButtonController, UIBase, METHODS(OnClickButton))

public:
    Callback<> onClickButton;

    void SetTextButton(std::string text) { m_Model->textButton.Set(std::move(text)); }
    // Affects this button alone. Keeping a single choice marked is up to the owner, which has to
    // clear the others.
    void SetSelected(bool selected) { m_Model->selected.Set(selected); }
    void SetEnableButton(bool enable) { m_Model->enableButton.Set(enable); }

private:
    // Plays no sound of its own; the handler that the owner assigns does that.
    void OnClickButton() { onClickButton(); }
};

// Supplies an empty model: the value lives in the slider widget itself, and the controller reads
// and writes it there.
UI_PLAIN_MODEL(UIGameSettingsItemSlider);

class UIGameSettingsItemSliderView : public UIView<UIGameSettingsItemSliderModel> {
    REFLECT(UIGameSettingsItemSliderView, Component, FIELDS(m_Slider))

public:
    // Lets the controller reach the widget, as there is no observable in between.
    Ref<Slider> slider() const { return m_Slider; }

private:
    Ref<Slider> m_Slider;
};

/// A volume slider.
class UIGameSettingsItemSliderController
    : public UIController<UIGameSettingsItemSliderModel, UIGameSettingsItemSliderView, GameSettingsItem> {
    REFLECT(UIGameSettingsItemSliderController, UIBase, METHODS(OnValueChanged))

public:
    /// Also for a change made by `SetSliderValue`.
    Callback<> onValueChanged;

    float value() const;
    void SetSliderValue(float value);

private:
    // Listed in METHODS so that the slider's change event can reach it; it passes no value, and
    // the listener asks value() for it.
    void OnValueChanged() { onValueChanged(); }
};

UI_PLAIN_PARTS(UIGameSettingsItemSoundButton);

/// Plays a sample.
class UIGameSettingsItemSoundButtonController
    : public UIController<UIGameSettingsItemSoundButtonModel, UIGameSettingsItemSoundButtonView, GameSettingsItem> {
    REFLECT(UIGameSettingsItemSoundButtonController, UIBase, METHODS(OnClickButton))

public:
    Callback<> onClickButton;

private:
    // No click sound here, because the press itself leads to a sample being played.
    void OnClickButton() { HandleClickAndRelease(UISound::None, onClickButton); }
};

class UIGameSettingsColumnModel : public Component {
    REFLECT(UIGameSettingsColumnModel, Component)

public:
    Callback<> onChangeTextTitle;
    Observable<std::string> textTitle{onChangeTextTitle};
};

class UIGameSettingsColumnView : public UIView<UIGameSettingsColumnModel> {
    REFLECT(UIGameSettingsColumnView, Component, FIELDS(m_TextTitle))

    void OnSetup() override { m_Model->onChangeTextTitle = ShowTextIn(m_TextTitle, m_Model->textTitle); }

    Ref<Label> m_TextTitle;
};

/// A title over a row of items.
class UIGameSettingsColumnController : public UIController<UIGameSettingsColumnModel, UIGameSettingsColumnView> {
    REFLECT(UIGameSettingsColumnController, UIBase, FIELDS(m_Content, m_Margin))

public:
    void SetTextTitle(std::string title) { m_Model->textTitle.Set(std::move(title)); }
    // Creates an item under the content transform and remembers it for placing. Item must derive
    // from GameSettingsItem, and the template must carry that component. The new item is not
    // positioned yet: call SetCentered or SetCenterRight once the last one is in.
    template <class Item>
    Ref<Item> AddItem(const Template& source) {
        const Ref<Item> item = source.Instantiate(m_Content)->GetComponent<Item>();
        m_Items.push_back(item);
        return item;
    }
    /// Centres the row as a whole.
    void SetCentered();
    /// Centres the first item, with the others to its right.
    void SetCenterRight();

private:
    // Lays the items out side by side, with the first one's left edge at the given x.
    void PlaceItemsFrom(float left);

    Ref<Transform> m_Content;
    // The gap between neighbouring items; at 0 they touch.
    float m_Margin = 0;
    // Kept in the order of adding, which is also the order from left to right.
    std::vector<Ref<GameSettingsItem>> m_Items;
};

class UIGameSettingsTableModel : public Component {
    REFLECT(UIGameSettingsTableModel, Component)

public:
    // One callback per text, so that changing the title does not rewrite the reset button's label.
    Callback<> onChangeTextTitle, onChangeTextButtonReset;
    Observable<std::string> textTitle{onChangeTextTitle};
    Observable<std::string> textButtonReset{onChangeTextButtonReset};
};

class UIGameSettingsTableView : public UIView<UIGameSettingsTableModel> {
    REFLECT(UIGameSettingsTableView, Component, FIELDS(m_TextTitle, m_TextButtonReset))

    void OnSetup() override;

    Ref<Label> m_TextTitle, m_TextButtonReset;
};

/// A title, columns, and a reset button.
class UIGameSettingsTableController : public UIController<UIGameSettingsTableModel, UIGameSettingsTableView> {
    REFLECT(UIGameSettingsTableController, UIBase, FIELDS(m_Content), METHODS(OnClickButtonReset))

public:
    // The table only reports the press. What is reset, and to which values, is decided by the code
    // that added the table.
    Callback<> onClickButtonReset;

    void SetTextTitle(std::string title) { m_Model->textTitle.Set(std::move(title)); }
    void SetTextButtonReset(std::string text) { m_Model->textButtonReset.Set(std::move(text)); }
    // Returns the new column so that the caller can give it a title and items. The table keeps no
    // list of its columns.
    Ref<UIGameSettingsColumnController> AddColumn(const Template& source);

private:
    void OnClickButtonReset() { HandleClickAndRelease(UISound::Decide, onClickButtonReset); }

    // The parent given to new columns.
    Ref<Transform> m_Content;
};

UI_PLAIN_PARTS(UIGameSettingsScrollView);

/// The scrolling list of tables.
class UIGameSettingsScrollViewController
    : public UIController<UIGameSettingsScrollViewModel, UIGameSettingsScrollViewView> {
    REFLECT(UIGameSettingsScrollViewController, UIBase, FIELDS(m_Content))

public:
    // The template must carry a table controller, which is looked up on the new object and
    // returned.
    Ref<UIGameSettingsTableController> AddTable(const Template& source);

private:
    Ref<Transform> m_Content;
};

}  // namespace App::UI::Option
