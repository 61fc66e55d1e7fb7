/*
 * Declares the model, view and controller of a how-to-play window. The caller sets the sport id,
 * title and description through the controller, which stores them in the model's observables, and
 * each observable has its own callback to refresh one part of the window. Open hides the scroll
 * view until the window has opened.
 */
#pragma once

#include "app/ui/common/ui_element.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"

namespace Engine {
// A forward declaration is enough for the Ref below; code that calls the scroll view needs its
// full header.
class ScrollView;
}

namespace App::UI::Common {

class UICommonCloseButtonController;
class UICommonIconPictgramController;

class UIWindowHowToPlayModel : public Component {
    REFLECT(UIWindowHowToPlayModel, Component)

public:
    // Declared before the observables because their initializers take these callbacks, and members
    // are built in order of declaration.
    Callback<> onChangeSportsId, onChangeSportsTitle, onChangeTextDescription, onChangeVerticalScrollRectPos;

    Observable<int> sportsId{onChangeSportsId, -1};
    Observable<std::string> textSportsTitle{onChangeSportsTitle};
    Observable<std::string> textDescription{onChangeTextDescription};
    // Starts at -1, outside the 0 to 1 range of normalized positions.
    Observable<float> verticalScrollRectPos{onChangeVerticalScrollRectPos, -1};
};

class UIWindowHowToPlayView : public UIView<UIWindowHowToPlayModel> {
    REFLECT(UIWindowHowToPlayView, Component, FIELDS(m_TextSportsTitle, m_TextDescription, m_VerticalScrollRect))

public:
    void SetActiveScrollView(bool isOn);

private:
    void OnSetup() override;

    Ref<Label> m_TextSportsTitle, m_TextDescription;
    Ref<ScrollView> m_VerticalScrollRect;
};

/// The rules of a sport. Its close button closes it.
class UIWindowHowToPlayController : public UIController<UIWindowHowToPlayModel, UIWindowHowToPlayView> {
    REFLECT(UIWindowHowToPlayController, UIBase, FIELDS(m_IconPictgram, m_CloseButton))

public:
    static inline const AssetAddress PATH = AssetAddress::Of<Template>("Prefabs/UI/Common/UIWindowHowToPlay");

    // The first runs at the press, before closing starts; the second is passed to Close.
    Callback<> onClickButtonClose, onClosed;

    /// The rules appear, from their top, once the window is open.
    void Open(Callback<> opened = {}) override;
    void OnClickButtonClose();

    void SetSportsId(int id) { m_Model->sportsId.Set(id); }
    void SetTextSportsTitle(std::string text) { m_Model->textSportsTitle.Set(std::move(text)); }
    void SetTextDescription(std::string text) { m_Model->textDescription.Set(std::move(text)); }
    /// 1 is the top.
    void SetVerticalPosition(float value) { m_Model->verticalScrollRectPos.SetAndNotify(value); }
    // Uses the view unchecked, so call it only once the view exists; Open tests for that first.
    void SetActiveScrollView(bool isOn) { m_View->SetActiveScrollView(isOn); }

private:
    void OnCreate() override;

    Ref<UICommonIconPictgramController> m_IconPictgram;
    Ref<UICommonCloseButtonController> m_CloseButton;
};

}  // namespace App::UI::Common
