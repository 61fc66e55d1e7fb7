/*
 * Declares a confirmation window with two layouts, whose texts are addressed by type. The model
 * stores the texts and reports which one changed, and the view owns the labels and the layout
 * roots. The controller is what other code uses: it forwards texts and layout, and passes each
 * button's click to a callback.
 */
#pragma once

#include "app/ui/common/ui_element.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"

namespace App::UI::Common {

// The values index the text arrays of both model and view, so reordering them also means
// reordering the labels in the template.
enum class ConfirmationTextType { Confirmation, ButtonNo, ButtonYes };
// Derived from the last value: ButtonYes is 2, so there are 3 texts. A value added after ButtonYes
// has to take its place here.
inline constexpr int CONFIRMATION_TEXT_COUNT = ToInt(ConfirmationTextType::ButtonYes) + 1;

class UIWindowConfirmationModel : public Component {
    REFLECT(UIWindowConfirmationModel, Component)

public:
    // Carries only the type, and the listener fetches the text itself. The view binds it in
    // OnSetup.
    Callback<ConfirmationTextType> onChangeText;

    const std::string& text(ConfirmationTextType type) const { return m_Text.at(ToInt(type)); }
    void SetText(ConfirmationTextType type, std::string text);

private:
    std::array<std::string, CONFIRMATION_TEXT_COUNT> m_Text;
};

class UIWindowConfirmationView : public UIView<UIWindowConfirmationModel> {
    REFLECT(UIWindowConfirmationView, Component,
            FIELDS(m_LayoutType, m_LayoutDefaultSetting, m_LayoutWithMessageSetting, m_Text))

public:
    /// One question, or a heading over a message.
    enum class LayoutType { Default, WithMessage };

    // Also remembers the layout, and shows its root while hiding the other.
    void SetLayoutType(LayoutType layoutType);
    // Fills the labels of the WithMessage layout, whether or not that layout is showing.
    void SetMessage(const std::string& title, const std::string& message);

private:
    struct DefaultSetting {
        REFLECT_RECORD(FIELDS(m_NodeRoot))
        Ref<GameObject> m_NodeRoot;
    };

    struct WithMessageSetting {
        REFLECT_RECORD(FIELDS(m_NodeRoot, m_TextTite, m_TextMessage))
        Ref<GameObject> m_NodeRoot;
        Ref<Label> m_TextTite, m_TextMessage;
    };

    void OnSetup() override;
    void OnUpdateText(ConfirmationTextType type);

    // The template's value is the starting layout, which OnSetup applies.
    LayoutType m_LayoutType = LayoutType::Default;
    DefaultSetting m_LayoutDefaultSetting;
    WithMessageSetting m_LayoutWithMessageSetting;
    // In the order of ConfirmationTextType: question, no, yes. Each label needs a TextSetting
    // beside it, which OnUpdateText resets.
    std::array<Ref<Label>, CONFIRMATION_TEXT_COUNT> m_Text;
};

/// A yes-or-no window that its user creates, keeps and closes.
class UIWindowConfirmationController : public UIController<UIWindowConfirmationModel, UIWindowConfirmationView> {
    REFLECT(UIWindowConfirmationController, UIBase, METHODS(OnClickButtonNo, OnClickButtonYes))

public:
    static inline const AssetAddress PATH = AssetAddress::Of<Template>("Prefabs/UI/Common/UIWindowConfirmation");

    // Neither click closes the window by itself, so the callbacks must do that or change the
    // screen, which also opens the click gate again.
    Callback<> onClickButtonNo, onClickButtonYes;

    void Open(Callback<> onOpened = {}) override;
    void SetText(ConfirmationTextType type, std::string text) { m_Model->SetText(type, std::move(text)); }
    // Goes directly to the view, so the view must exist by then.
    void SetLayoutType(UIWindowConfirmationView::LayoutType layoutType) { m_View->SetLayoutType(layoutType); }
    /// An empty `yes` or `no` keeps that button's text.
    void SetTextInWithMessageLayout(const std::string& title, const std::string& message, const std::string& yes = {},
                                    const std::string& no = {});

private:
    void OnClickButtonNo() { HandleClick(UISound::Cancel, onClickButtonNo); }
    void OnClickButtonYes() { HandleClick(UISound::Decide, onClickButtonYes); }
};

}  // namespace App::UI::Common
