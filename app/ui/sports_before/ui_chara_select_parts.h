/*
 * Holds the building blocks of a character-select window: pictures, selectable buttons, ability
 * bars and special-action texts. In each, the controller's setters write to a model, whose
 * observables call the handlers that the view has bound, so outside code does not touch the view.
 * The selection runs the other way: each button's model asks the window through
 * CharaSelectStrategyWork whether its index is the selected one.
 */
#pragma once

// The pieces of the character-select window.

#include "app/data/alias/character_alias.h"
#include "app/ui/common/icons/icon_settings.h"
#include "app/ui/common/ui_element.h"

namespace Engine {
class Slider;
}

namespace App::UI::BeforeMatch {

/// Tells the icon buttons which of them is being looked at.
class CharaSelectStrategyWork {
public:
    virtual ~CharaSelectStrategyWork() = default;
    // `index` is the number that the button was given with SetIndex.
    virtual bool IsSelected(int index) const = 0;
};

class UICharaSelectIconChrModel : public Component {
    REFLECT(UICharaSelectIconChrModel, Component)

public:
    // Declared before the observable that is bound to it, because members are constructed in the
    // order of their declaration. Keep that order in the other models too.
    Callback<> onChangeCharacterId;
    // Starts at -1, before any character has been set.
    Observable<int> characterId{onChangeCharacterId, -1};
};

class UICharaSelectIconChrView : public UIView<UICharaSelectIconChrModel> {
    REFLECT(UICharaSelectIconChrView, Component, FIELDS(m_Image, m_Setting))

    void OnSetup() override;

    Ref<RawImage> m_Image;
    std::shared_ptr<Settings::IconChrSetting> m_Setting;
};

/// A character's picture, from a texture.
class UICharaSelectIconChrController : public UIController<UICharaSelectIconChrModel, UICharaSelectIconChrView> {
    REFLECT(UICharaSelectIconChrController, UIBase)

public:
    void SetCharacterId(int id) { m_Model->characterId.Set(id); }
};

// Adds nothing to its base, but gives the sprite version a model type of its own.
class UICharaSelectButtonIconChrModel : public UICharaSelectIconChrModel {
    REFLECT(UICharaSelectButtonIconChrModel, UICharaSelectIconChrModel)
};

// Separate from the texture view because it draws into an Image and not a RawImage, and so asks
// the setting for a sprite.
class UICharaSelectButtonIconChrView : public UIView<UICharaSelectButtonIconChrModel> {
    REFLECT(UICharaSelectButtonIconChrView, Component, FIELDS(m_Image, m_Setting))

    void OnSetup() override;

    Ref<Image> m_Image;
    std::shared_ptr<Settings::IconChrSetting> m_Setting;
};

/// The same from a sprite.
class UICharaSelectButtonIconChrController
    : public UIController<UICharaSelectButtonIconChrModel, UICharaSelectButtonIconChrView> {
    REFLECT(UICharaSelectButtonIconChrController, UIBase)

public:
    void SetCharacterId(int id) { m_Model->characterId.Set(id); }
};

// State of one button. The text and the silhouette flag are pushed in by the controller, while the
// selection is pulled from the window.
class UICharaSelectIconButtonModel : public Component {
    REFLECT(UICharaSelectIconButtonModel, Component)

public:
    Callback<> onChangeText, onChangeIsSelected, onChangeIsSilhouette;

    // Identifies the button both in the window's answer and in the click callback. It must be set
    // before either is of use.
    int index = -1;
    Observable<std::string> text{onChangeText};
    Observable<bool> isSelected{onChangeIsSelected};
    Observable<bool> isSilhouette{onChangeIsSilhouette};
    /// The window that the button lies in.
    const CharaSelectStrategyWork* work = nullptr;

private:
    // Asks anew on each update, so the window need not tell the buttons when its selection moves.
    // Without a window the button is not selected.
    void OnUpdate() override { isSelected.Set(work && work->IsSelected(index)); }
};

class UICharaSelectIconButtonView : public UIView<UICharaSelectIconButtonModel> {
    REFLECT(UICharaSelectIconButtonView, Component, FIELDS(m_Text, m_SelectedFrame, m_Button, m_Silhouette))

    void OnSetup() override;
    // Redraws the frame and switches between the button and its silhouette, of which exactly one
    // is active.
    void OnUpdateState();

    Ref<Label> m_Text;
    Ref<GameObject> m_SelectedFrame, m_Button, m_Silhouette;
};

/// One character of the row. As a silhouette it cannot be pressed.
class UICharaSelectIconButtonController
    : public UIController<UICharaSelectIconButtonModel, UICharaSelectIconButtonView> {
    REFLECT(UICharaSelectIconButtonController, UIBase, FIELDS(m_IconChr), METHODS(OnClickButton))

public:
    // Receives the button's index.
    Callback<int> onClickButton;

    void SetIndex(int index) { m_Model->index = index; }
    void SetText(std::string text) { m_Model->text.Set(std::move(text)); }
    void SetIsSilhouette(bool isOn) { m_Model->isSilhouette.Set(isOn); }
    void SetCharacterId(int id) { m_IconChr->SetCharacterId(id); }
    void SetCharacterId(CharacterAlias::Id id) { SetCharacterId(ToInt(id)); }
    // The pointer is kept and not owned, so the window must outlive the button or be replaced by
    // null.
    void SetWork(const CharaSelectStrategyWork* work) { m_Model->work = work; }

private:
    void OnClickButton();

    // The picture is a controller of its own, so the character id goes straight to it and is not
    // stored in the button's model.
    Ref<UICharaSelectButtonIconChrController> m_IconChr;
};

// Remembers the last two values, so that the view can slide from one to the other.
class UICharaSelectParameterModel : public Component {
    REFLECT(UICharaSelectParameterModel, Component)

public:
    // SetValue clamps to these bounds, and the upper one is also what the bar's length is divided
    // by.
    static constexpr int s_MinValue = 1;
    static constexpr int s_MaxValue = 100;

    Callback<> onChangeTextTitle, onChangeValue;
    Observable<std::string> textTitle{onChangeTextTitle};

    int value() const { return m_Value; }
    int preValue() const { return m_PreValue; }
    void SetValue(int value);

private:
    // Both start at -1, outside the range, so the first SetValue always counts as a change, even
    // for the minimum of 1.
    int m_Value = -1;
    int m_PreValue = -1;
};

// Keeps the progress of the slide here, so the model holds only the target and the value before
// it.
class UICharaSelectParameterView : public UIView<UICharaSelectParameterModel> {
    REFLECT(UICharaSelectParameterView, Component, FIELDS(m_TextTitle, m_Slider, m_ValueChangeSpeed))

    void OnSetup() override;
    void OnUpdate() override;

    Ref<Label> m_TextTitle;
    Ref<Slider> m_Slider;
    /// How far the bar has come from the previous value, from 0 to 1, and how far it goes in a second.
    float m_DeltaTime = 1;
    // At 5 a slide takes a fifth of a second, however far apart the two values are.
    float m_ValueChangeSpeed = 5;
};

/// One of a character's abilities, as a bar that slides to its value.
class UICharaSelectParameterController : public UIController<UICharaSelectParameterModel, UICharaSelectParameterView> {
    REFLECT(UICharaSelectParameterController, UIBase)

public:
    void SetTextTitle(std::string text) { m_Model->textTitle.Set(std::move(text)); }
    void SetValue(int value) { m_Model->SetValue(value); }
};

// Title and description have separate callbacks, so changing one does not redraw the other.
class UICharaSelectSpActionModel : public Component {
    REFLECT(UICharaSelectSpActionModel, Component)

public:
    Callback<> onChangeTextTitle, onChangeTextDescription;
    Observable<std::string> textTitle{onChangeTextTitle};
    Observable<std::string> textDescription{onChangeTextDescription};
};

class UICharaSelectSpActionView : public UIView<UICharaSelectSpActionModel> {
    REFLECT(UICharaSelectSpActionView, Component, FIELDS(m_TextTitle, m_TextDescription))

    void OnSetup() override;

    Ref<Label> m_TextTitle, m_TextDescription;
};

/// One of a character's special actions.
class UICharaSelectSpActionController : public UIController<UICharaSelectSpActionModel, UICharaSelectSpActionView> {
    REFLECT(UICharaSelectSpActionController, UIBase)

public:
    void SetTextTitle(std::string text) { m_Model->textTitle.Set(std::move(text)); }
    void SetTextDescription(std::string text) { m_Model->textDescription.Set(std::move(text)); }
};

}  // namespace App::UI::BeforeMatch
