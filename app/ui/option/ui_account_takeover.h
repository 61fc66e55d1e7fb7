/*
 * Declares the screen for entering takeover credentials and the windows for confirming, failing,
 * issuing and succeeding. Their controllers turn button events into callbacks for the caller, or
 * close the window themselves. Only the issue window spells out a model and a view, since it shows
 * values set at run time. The classes do not refer to one another, so the caller leads from one to
 * the next.
 */
#pragma once

#include "app/ui/common/ui_element.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"

namespace Engine {
// A declaration is enough because this header holds only a `Ref` to it. The same goes for the two
// button controllers below; code that uses their members needs the full headers.
class TextField;
}

namespace App::UI::Common {
class UICommonBackButtonController;
class UICommonCloseButtonController;
}  // namespace App::UI::Common

namespace App::UI::Option {

// Supplies the model and view that the controller names. The typed texts are kept in the
// controller, not in this model.
UI_PLAIN_PARTS(UIAccountTakeover);

/// The takeover screen: the migration id and code to type, the decide and issue buttons, and the way back. The typed
/// values count once an edit has ended.
class UIAccountTakeoverController : public UIController<UIAccountTakeoverModel, UIAccountTakeoverView> {
    // The spelling `Passward` is part of the reflected names, so renaming a field or method means
    // changing this list with it.
    REFLECT(UIAccountTakeoverController, UIBase, FIELDS(m_BackButton, m_InputFieldID, m_InputFieldPassward),
            METHODS(OnClickDecideButton, OnClickIssueButton, OnEndEditId, OnEndEditPassward))

public:
    static inline const AssetAddress PATH =
        AssetAddress::Of<Template>("Prefabs/UI/Option/AccountTakeover/UIAccountTakeover");

    Callback<> onClickDecideButton, onClickIssueButton;

    Callback<>& onClickButtonReturn();
    // Empty until the first edit ends. It refers to the stored string, as `GetPassword` does, so
    // copy it if the value must survive a later edit or the screen.
    const std::string& GetId() const { return m_Id; }
    const std::string& GetPassword() const { return m_Password; }

private:
    void OnClickDecideButton();
    void OnClickIssueButton();
    void OnEndEditId(const std::string& text) { m_Id = text; }
    void OnEndEditPassward(const std::string& text) { m_Password = text; }

    std::string m_Id, m_Password;
    Ref<Common::UICommonBackButtonController> m_BackButton;
    Ref<TextField> m_InputFieldID, m_InputFieldPassward;
};

UI_PLAIN_PARTS(UIWindowAccountTakeoverConfirmation);

/// Asks before the account on this device is replaced.
class UIWindowAccountTakeoverConfirmationController
    : public UIController<UIWindowAccountTakeoverConfirmationModel, UIWindowAccountTakeoverConfirmationView> {
    REFLECT(UIWindowAccountTakeoverConfirmationController, UIBase, METHODS(OnClickButtonNo, OnClickButtonYes))

public:
    static inline const AssetAddress PATH =
        AssetAddress::Of<Template>("Prefabs/UI/Option/AccountTakeover/UIWindowAccountTakeoverConfirmation");

    // The caller hears only of Yes. No is handled inside the window, which just closes.
    Callback<> onClickButtonYes;

private:
    void OnClickButtonNo();
    void OnClickButtonYes() { HandleClick(UISound::Decide, onClickButtonYes); }
};

UI_PLAIN_PARTS(UIWindowAccountTakeoverFailure);

/// Says that the typed id or code is too short.
class UIWindowAccountTakeoverFailureController
    : public UIController<UIWindowAccountTakeoverFailureModel, UIWindowAccountTakeoverFailureView> {
    REFLECT(UIWindowAccountTakeoverFailureController, UIBase, METHODS(OnClickButtonConfirm))

public:
    static inline const AssetAddress PATH =
        AssetAddress::Of<Template>("Prefabs/UI/Option/AccountTakeover/UIWindowAccountTakeoverFailure");

private:
    // Closing is the whole response, so this window offers the caller no callback for the button.
    void OnClickButtonConfirm();
};

class UIWindowAccountTakeoverIssueModel : public Component {
    REFLECT(UIWindowAccountTakeoverIssueModel, Component)

public:
    // Placed before the observables, which are constructed from these callbacks.
    Callback<> onChangeMigrationId, onChangeMigrationCode;
    Observable<std::string> m_MigrationId{onChangeMigrationId}, m_MigrationCode{onChangeMigrationCode};
};

class UIWindowAccountTakeoverIssueView : public UIView<UIWindowAccountTakeoverIssueModel> {
    REFLECT(UIWindowAccountTakeoverIssueView, Component, FIELDS(m_TextMigrationId, m_TextMigrationCode))

    void OnSetup() override;

    // Written through the callbacks that `OnSetup` sets, so new credentials go to the model, not
    // to the labels.
    Ref<Label> m_TextMigrationId, m_TextMigrationCode;
};

/// Shows newly issued credentials, each with a button that copies it.
class UIWindowAccountTakeoverIssueController
    : public UIController<UIWindowAccountTakeoverIssueModel, UIWindowAccountTakeoverIssueView> {
    REFLECT(UIWindowAccountTakeoverIssueController, UIBase, FIELDS(m_CloseButton),
            METHODS(OnClickButtonCopyId, OnClickButtonCopyCode))

public:
    static inline const AssetAddress PATH =
        AssetAddress::Of<Template>("Prefabs/UI/Option/AccountTakeover/UIWindowAccountTakeoverIssue");

    void Setup();
    // The string is moved into the model, which serves both the label and the copy button, so what
    // is shown and what is copied come from one value.
    void SetMigrationId(std::string id) { m_Model->m_MigrationId.Set(std::move(id)); }
    void SetMigrationCode(std::string code) { m_Model->m_MigrationCode.Set(std::move(code)); }

private:
    void OnClickButtonCopyId();
    void OnClickButtonCopyCode();

    // Has to be assigned before `Setup`, which uses it without a check.
    Ref<Common::UICommonCloseButtonController> m_CloseButton;
};

UI_PLAIN_PARTS(UIWindowAccountTakeoverSuccess);

/// Says that the account has been taken over; its button starts the game again.
class UIWindowAccountTakeoverSuccessController
    : public UIController<UIWindowAccountTakeoverSuccessModel, UIWindowAccountTakeoverSuccessView> {
    REFLECT(UIWindowAccountTakeoverSuccessController, UIBase, METHODS(OnClickButton))

public:
    static inline const AssetAddress PATH =
        AssetAddress::Of<Template>("Prefabs/UI/Option/AccountTakeover/UIWindowAccountTakeoverSuccess");

    // The window only hands the click on; starting the game again is up to the listener.
    Callback<> onClickButton;

private:
    void OnClickButton() { HandleClick(UISound::Decide, onClickButton); }
};

}  // namespace App::UI::Option
