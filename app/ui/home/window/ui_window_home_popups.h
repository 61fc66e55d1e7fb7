/*
 * Holds the common base of the home popups and two windows built on it, one with a choice of
 * buttons and one with a picture. The models keep their values in observables, whose callbacks the
 * views set, while the controllers write the values and receive the clicks. A caller sets the
 * texts, calls `Open`, gets the answer through a callback and then closes the window.
 */
#pragma once

#include "app/ui/common/ui_element.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"

namespace App {

/// The texts that every home popup has.
class HomePopupModel : public Component {
    REFLECT(HomePopupModel, Component)

public:
    // The callbacks stand before the observables that are constructed from them, because members
    // are built in the order of declaration.
    Callback<> onChangeMainText, onChangeTitleText;
    Observable<std::string> mainText{onChangeMainText};
    Observable<std::string> titleText{onChangeTitleText};
};

/// A small modal window of the home map. It takes one answer for each opening, and never closes by itself.
template <class Model, class View>
class HomePopupController : public UIController<Model, View> {
    using Base = UIController<Model, View>;
    // The alias is needed here as well: the comma in `UIController<Model, View>` would split it
    // into two macro arguments.
    REFLECT_TEMPLATE(Base, METHODS(OnClickButtonOk))

public:
    void Open(Callback<> opened = {}) override {
        // Without this reset, a window opened a second time would ignore its buttons, because the
        // last answer would still count.
        m_IsDecide = false;
        PlaySound(UISound::WindowOpen);
        Base::Open(std::move(opened));
    }
    void Close(Callback<> closed = {}) override {
        PlaySound(UISound::WindowClose);
        Base::Close(std::move(closed));
    }
    // Deactivates the object directly, without the sound and the base call that `Close` makes.
    void Release() { this->SetActive(false); }

    // `this->` is required because `m_Model` comes from a base that depends on the template
    // arguments; the bare name would not be found.
    void SetMainText(const std::string& text) { this->m_Model->mainText.Set(text); }
    void SetTitleText(const std::string& text) { this->m_Model->titleText.Set(text); }

    void OnClickButtonOk() { Decide(onClickButtonOk); }
    Callback<> onClickButtonOk;

protected:
    /// A button that nobody listens to yet does not use the answer up.
    void Decide(const Callback<>& answer) {
        // The listener is tested first, so the flag changes only if there is one. The exchange
        // returns the old value: the first click gets false and answers, the second gets true and
        // is dropped. The flag is set before the call, so a click raised from inside the answer is
        // dropped too.
        if (answer && !std::exchange(m_IsDecide, true)) answer();
    }

private:
    // Shared by OK and the buttons of derived controllers, so one Yes also rules out a later No.
    bool m_IsDecide = false;
};

class UIWindowHomeYesNoPopupModel : public HomePopupModel {
    REFLECT(UIWindowHomeYesNoPopupModel, HomePopupModel)

public:
    Callback<> onChangeYesText, onChangeNoText, onChangeOkText;
    Observable<std::string> yesText{onChangeYesText};
    Observable<std::string> noText{onChangeNoText};
    Observable<std::string> okText{onChangeOkText};
};

class UIWindowHomeYesNoPopupView : public UIView<UIWindowHomeYesNoPopupModel> {
    REFLECT(UIWindowHomeYesNoPopupView, Component,
            FIELDS(m_MainText, m_TitleText, m_YesText, m_NoText, m_OkText, m_YesButton, m_NoButton, m_OkButton))

public:
    void ShowButtons(bool isYesNo);

protected:
    void OnSetup() override;

private:
    Ref<Label> m_MainText, m_TitleText, m_YesText, m_NoText, m_OkText;
    Ref<GameObject> m_YesButton, m_NoButton, m_OkButton;
};

/// A message with Yes and No, or with OK alone.
class UIWindowHomeYesNoPopupController
    : public HomePopupController<UIWindowHomeYesNoPopupModel, UIWindowHomeYesNoPopupView> {
    REFLECT(UIWindowHomeYesNoPopupController, HomePopupController, METHODS(OnClickButtonYes, OnClickButtonNo))

public:
    static inline const AssetAddress TEMPLATE_PATH =
        AssetAddress::Of<Template>("Prefabs/UI/Home/Window/UIWindowHomeYesNoPopup");

    enum class WindowType { YesNo, Ok };

    void Initialize(WindowType windowType);
    void SetYesText(const std::string& text) { m_Model->yesText.Set(text); }
    void SetNoText(const std::string& text) { m_Model->noText.Set(text); }

    void OnClickButtonYes() { Decide(onClickButtonYes); }
    void OnClickButtonNo() { Decide(onClickButtonNo); }
    Callback<> onClickButtonYes, onClickButtonNo;
};

class UIWindowHomeButtonExplainPopupModel : public HomePopupModel {
    REFLECT(UIWindowHomeButtonExplainPopupModel, HomePopupModel)

public:
    Callback<> onChangeImage;
    // Starts at -1, outside the indexes of the view's pictures, so no picture has been chosen yet.
    Observable<int> imageNo{onChangeImage, -1};
};

class UIWindowHomeButtonExplainPopupView : public UIView<UIWindowHomeButtonExplainPopupModel> {
    REFLECT(UIWindowHomeButtonExplainPopupView, Component, FIELDS(m_MainText, m_TitleText, m_Image))

    void OnSetup() override;
    void OnUpdateImage();

    Ref<Label> m_MainText, m_TitleText;
    // The number given to `SetImageNo` picks from this list, so reordering it changes what
    // callers' numbers mean.
    std::vector<Ref<GameObject>> m_Image;
};

/// A message with a picture of the button that it explains.
class UIWindowHomeButtonExplainPopupController
    : public HomePopupController<UIWindowHomeButtonExplainPopupModel, UIWindowHomeButtonExplainPopupView> {
    REFLECT(UIWindowHomeButtonExplainPopupController, HomePopupController)

public:
    static inline const AssetAddress TEMPLATE_PATH =
        AssetAddress::Of<Template>("Prefabs/UI/Home/Window/UIWindowHomeButtonExplainPopup");

    void Initialize() { SetActive(true); }
    void SetImageNo(int imageNo) { m_Model->imageNo.Set(imageNo); }
};

}  // namespace App
