/*
 * Declares three windows, each with a model, a view and a controller: a message with a character,
 * a gold medal message and an advertising poster. The caller uses the controller, which in the
 * first two writes to the model, and the view reacts through callbacks. Those two take their
 * opening, sounds and single answer from `HomePopupController`; the poster has its own and passes
 * on each click.
 */
#pragma once

// The popups that only the home screen shows.

#include "app/data/alias/character_alias.h"
#include "app/ui/home/window/ui_window_home_popups.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"

namespace App {

class UIWindowHomePopupModel : public UIWindowHomeYesNoPopupModel {
    REFLECT(UIWindowHomePopupModel, UIWindowHomeYesNoPopupModel)

public:
    Callback<> onSetImage;
    // Starts at -1, which is no position in the character table, since 0 already means the first
    // picture.
    Observable<int> imageNo{onSetImage, -1};

    /// A character without a picture changes nothing.
    void SetImage(CharacterAlias::Id characterId);
};

class UIWindowHomePopupView : public UIWindowHomeYesNoPopupView {
    REFLECT(UIWindowHomePopupView, UIWindowHomeYesNoPopupView, FIELDS(m_Image))

    void OnSetup() override;

    // `imageNo` is an index into this list, so its order has to match the character table in
    // `SetImage`.
    std::vector<Ref<GameObject>> m_Image;
};

/// A message with the picture of a character.
class UIWindowHomePopupController : public HomePopupController<UIWindowHomePopupModel, UIWindowHomePopupView> {
    REFLECT(UIWindowHomePopupController, HomePopupController, METHODS(OnClickButtonYes, OnClickButtonNo))

public:
    static inline const AssetAddress TEMPLATE_PATH =
        AssetAddress::Of<Template>("Prefabs/UI/Home/Window/UIWindowHomePopup");

    // True shows Yes and No, false shows OK alone. The choice goes straight to the view and is not
    // kept in the model.
    void Initialize(bool isYesNoWindow);
    void SetYesText(const std::string& text) { m_Model->yesText.Set(text); }
    void SetNoText(const std::string& text) { m_Model->noText.Set(text); }
    void SetOkText(const std::string& text) { m_Model->okText.Set(text); }
    void SetImage(CharacterAlias::Id characterId) { m_Model->SetImage(characterId); }

    void OnClickButtonYes() { Decide(onClickButtonYes); }
    void OnClickButtonNo() { Decide(onClickButtonNo); }
    Callback<> onClickButtonYes, onClickButtonNo;
};

// Adds nothing to the inherited title and main text, which are all that this popup shows.
class UIWindowHomeGoldMedalPopupModel : public HomePopupModel {
    REFLECT(UIWindowHomeGoldMedalPopupModel, HomePopupModel)
};

class UIWindowHomeGoldMedalPopupView : public UIView<UIWindowHomeGoldMedalPopupModel> {
    REFLECT(UIWindowHomeGoldMedalPopupView, Component, FIELDS(m_MainText, m_TitleText))

    void OnSetup() override;

    Ref<Label> m_MainText, m_TitleText;
};

/// Praise for a share of the gold medals.
class UIWindowHomeGoldMedalPopupController
    : public HomePopupController<UIWindowHomeGoldMedalPopupModel, UIWindowHomeGoldMedalPopupView> {
    REFLECT(UIWindowHomeGoldMedalPopupController, HomePopupController)

public:
    static inline const AssetAddress TEMPLATE_PATH =
        AssetAddress::Of<Template>("Prefabs/UI/Home/Window/UIWindowHomeGoldMedalPopup");

    void Initialize() { SetActive(true); }
};

// Supplies the model and view types that the controller below names as its template arguments.
UI_PLAIN_PARTS(UIWindowHomeAdvertising);

/// A poster with Yes and No. Unlike the other popups it takes any number of answers.
class UIWindowHomeAdvertisingController
    : public UIController<UIWindowHomeAdvertisingModel, UIWindowHomeAdvertisingView> {
    REFLECT(UIWindowHomeAdvertisingController, UIBase, METHODS(OnClickButtonYes, OnClickButtonNo))

public:
    static inline const AssetAddress TEMPLATE_PATH =
        AssetAddress::Of<Template>("Prefabs/UI/Home/Window/UIWindowHomeAdvertising");

    void Open(Callback<> opened = {}) override;
    void Close(Callback<> closed = {}) override;

    void OnClickButtonYes();
    // Plays no sound here, unlike Yes. Neither handler calls `Close`, so the listener decides
    // whether the poster stays.
    void OnClickButtonNo() { onClickButtonNo(); }
    Callback<> onClickButtonYes, onClickButtonNo;
};

}  // namespace App
