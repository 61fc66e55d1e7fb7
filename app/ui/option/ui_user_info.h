/*
 * Declares the profile screen as a model of four observed strings, a view that displays them and a
 * controller that other code talks to. A setter on the controller changes the model, the model's
 * callback fires, and the view redraws that part. Clicks on the icon, flag and title go out
 * through public callbacks, while copying the id and closing are handled inside the controller.
 */
#pragma once

#include "app/ui/common/ui_element.h"

namespace Engine {
class TextField;
}

namespace App::UI::Common {
class UICommonBackButtonController;
class UICommonIconNationalFlagController;
class UICommonIconProfileController;
}  // namespace App::UI::Common

namespace App::UI::Option {

class UIUserInfoModel : public Component {
    REFLECT(UIUserInfoModel, Component)

public:
    // Declared before the observables because members are constructed in this order and each
    // observable is given its callback on construction.
    Callback<> onChangePopularName, onChangedTextName, onChangeUserId, onChangeTextZorCountryName;
    /// The player's title.
    Observable<std::string> popularName{onChangePopularName};
    Observable<std::string> userName{onChangedTextName};
    Observable<std::string> userId{onChangeUserId};
    Observable<std::string> textZorCountryName{onChangeTextZorCountryName};
};

class UIUserInfoView : public UIView<UIUserInfoModel> {
    REFLECT(UIUserInfoView, Component,
            FIELDS(m_TextPopularName, m_TextUserId, m_TextZorCountryName, m_InputNameField, m_NodeCopy, m_NodeNoId))

    void OnSetup() override;
    // Shows either the copy node or the no-id node, depending on whether the id counts as issued.
    // Either node may be absent.
    void ShowIdActions();

    Ref<Label> m_TextPopularName, m_TextUserId, m_TextZorCountryName;
    Ref<TextField> m_InputNameField;
    /// The copy button, shown only beside a real id; the offline note stands in its place otherwise.
    Ref<GameObject> m_NodeCopy, m_NodeNoId;
};

/// The player's profile. The name is edited in place; badge, title and team lead to other screens.
class UIUserInfoController : public UIController<UIUserInfoModel, UIUserInfoView> {
    REFLECT(UIUserInfoController, UIBase, FIELDS(m_UIIconProfile, m_UIIconNationalFlag, m_BackButton),
            METHODS(OnClickIconButton, OnClickButtonNationalFlag, OnClickPopularNameButton, OnClickCopyButton,
                    OnClickCloseButton, OnEndNameEdit))

public:
    Callback<> onClickIconButton, onClickButtonNationalFlag, onClickPopularNameButton;
    Callback<>& onClickButtonReturn();

    void SetProfileIcon(int iconId);
    void SetPopularName(std::string name) { m_Model->popularName.Set(std::move(name)); }
    // Returns a reference to the model's text, so copy it if the old name is needed after a
    // change.
    const std::string& userName() const { return m_Model->userName(); }
    /// Drops tags, and cuts the name to the allowed length.
    void SetUserName(const std::string& name);
    const std::string& GetUserId() const { return m_Model->userId(); }
    void SetUserId(std::string id) { m_Model->userId.Set(std::move(id)); }
    void SetZorCode(int zorCodeId);

private:
    void OnClickIconButton() { HandleClick(UISound::Decide, onClickIconButton); }
    void OnClickButtonNationalFlag() { HandleClick(UISound::Decide, onClickButtonNationalFlag); }
    void OnClickPopularNameButton() { HandleClick(UISound::Decide, onClickPopularNameButton); }
    void OnClickCopyButton();
    void OnClickCloseButton();
    // Typed names take the same path as names set from code, so both are formatted alike.
    void OnEndNameEdit(const std::string& value) { SetUserName(value); }

    Ref<Common::UICommonIconProfileController> m_UIIconProfile;
    Ref<Common::UICommonIconNationalFlagController> m_UIIconNationalFlag;
    Ref<Common::UICommonBackButtonController> m_BackButton;
};

}  // namespace App::UI::Option
