/*
 * Shows one error with the buttons that suit it. The controller writes the message and the type to
 * the model, whose observables notify the view, and the view updates its labels and button groups.
 * Presses go the other way, from the controller's handlers through Click to callbacks that the
 * owner sets.
 */
#pragma once

#include "app/ui/common/ui_element.h"

namespace App::UI::Error {

/// Which buttons the window offers.
enum class ErrorWindowType { None = -1, Retry, Title, Close, Back, Store, Max };

class UIWindowErrorModel : public Component {
    REFLECT(UIWindowErrorModel, Component)

public:
    // Declared ahead of the observables, which are constructed with them; the view assigns them in
    // OnSetup.
    Callback<> onChangeTextTitle, onChangeTextInfoTitle, onChangeTextInfoMessage, onChangeWindowType,
        onChangeErrorCodeActive;

    Observable<std::string> textTitle{onChangeTextTitle};
    Observable<std::string> textInfoTitle{onChangeTextInfoTitle};
    Observable<std::string> textInfoMessage{onChangeTextInfoMessage};
    Observable<bool> isActiveErrorCode{onChangeErrorCodeActive, true};
    Observable<ErrorWindowType> type{onChangeWindowType, ErrorWindowType::None};
};

class UIWindowErrorView : public UIView<UIWindowErrorModel> {
    REFLECT(UIWindowErrorView, Component,
            FIELDS(m_TextTitle, m_TextErrorCode, m_TextInfoTitle, m_TextInfoMessage, m_ButtunGroups))

public:
    using Type = ErrorWindowType;

private:
    void OnSetup() override;

    Ref<Label> m_TextTitle, m_TextErrorCode, m_TextInfoTitle, m_TextInfoMessage;
    // Indexed by type, from Retry at 0 to Store at 4, which makes Max 5 the size. None is -1 and
    // has no group, so a new type goes before Max and needs a group of its own.
    std::array<Ref<GameObject>, ToInt(Type::Max)> m_ButtunGroups;
};

/// The window of ErrorWindowOrganizer.
class UIWindowErrorController : public UIController<UIWindowErrorModel, UIWindowErrorView> {
    REFLECT(UIWindowErrorController, UIBase,
            METHODS(OnClickButtonTitle, OnClickButtonRetry, OnClickButtonClose, OnClickButtonBack, OnClickButtonStore))

public:
    // A press only calls one of these; closing the window is left to the owner.
    Callback<> onClickButtonTitle, onClickButtonRetry, onClickButtonClose, onClickButtonBack, onClickButtonStore;

    void Open(Callback<> opened = {}) override;
    void Close(Callback<> closed = {}) override;
    /// Shows the message, with `info` in brackets below it.
    void SetParam(const std::string& info, const std::string& message, ErrorWindowType type);
    void SetType(ErrorWindowType type) { m_Model->type.Set(type); }

private:
    // Title and Retry also need the organizer to have buttons enabled, while Close, Back and Store
    // are held back only by a closing window.
    void OnClickButtonTitle() { Click(onClickButtonTitle, UIOrganizer::instance().IsButtonEnable()); }
    void OnClickButtonRetry() { Click(onClickButtonRetry, UIOrganizer::instance().IsButtonEnable()); }
    void OnClickButtonClose() { Click(onClickButtonClose); }
    void OnClickButtonBack() { Click(onClickButtonBack); }
    void OnClickButtonStore() { Click(onClickButtonStore); }
    void Click(const Callback<>& action, bool allowed = true) const;

    bool m_IsClosing = false;
};

}  // namespace App::UI::Error
