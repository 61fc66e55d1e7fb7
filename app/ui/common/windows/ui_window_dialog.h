#pragma once

// The small modal windows that any screen can put up with one call.

#include "app/ui/common/ui_element.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"

namespace App::UI::Common {

/// Destroys a controller's object and clears the reference.
template <class Controller>
void DestroyWindow(Ref<Controller>& controller) {
    if (controller) Destroy(controller->gameObject());
    controller = nullptr;
}

/// A window that takes one press for each opening, and only while it is fully open. `Self` has a `PATH` and a `Setup`,
/// and `Parameters` has `onOpened` and `onClosed`.
template <class Self, class Parameters>
class UIDialogBase : public UIBase {
public:
    using Parameter = Parameters;

    /// Makes the window and opens it. It is destroyed once it has closed, or with the screen.
    static void Show(Parameter parameter, Callback<> onOpened = {}) {
        Create(Unowned([parameter, onOpened](Ref<Self> window) {
            window->Setup(parameter);
            window->Open(onOpened);
        }));
    }
    static void Create(Callback<Ref<Self>> onFinish) {
        UIOrganizer::CreateUI<Self>(Self::PATH, std::move(onFinish), UILayerOrganizer::Story);
    }
    static void Destory(Ref<Self>& controller) { DestroyWindow(controller); }

    void Open(Callback<> opened = {}) override {
        m_Decided = false;
        UIBase::Open(Bind(this, [this, opened] {
            m_IsOpened = true;
            opened();
            m_Parameter.onOpened();
        }));
    }

    void Close(Callback<> closed = {}) override {
        if (isPlaying()) Skip();
        m_IsOpened = false;
        UIBase::Close(Bind(this, [this, closed, object = gameObject()] {
            closed();
            m_Parameter.onClosed();
            if (m_IsAutoDestroy) Destroy(object);
        }));
    }

protected:
    void Store(Parameter parameter, bool isAutoDestory) {
        m_Parameter = std::move(parameter);
        m_IsAutoDestroy = isAutoDestory;
    }

    void Decide(UISound sound, const Callback<>& action) {
        if (m_Decided || !m_IsOpened) return;
        m_Decided = true;
        PlaySound(sound);
        const Ref<UIBase> self(this);
        action();
        if (self) Close();
    }

    Parameter m_Parameter;

private:
    bool m_Decided = false;
    bool m_IsOpened = false;
    bool m_IsAutoDestroy = false;
};

struct DialogParameter {
    std::string textMessage;
    /// Empty for "OK".
    std::string textButton;
    Callback<> onOpened, onClickButton, onClosed;
};

UI_PLAIN_PARTS(UIWindowDialog);

/// A message with one button. A screen may also keep one in its own template, and reuse it.
class UIWindowDialogController : public UIController<UIWindowDialogModel, UIWindowDialogView,
                                                     UIDialogBase<UIWindowDialogController, DialogParameter>> {
    REFLECT(UIWindowDialogController, UIBase, FIELDS(m_TextMessage, m_TextButton), METHODS(OnClickButton))

public:
    static inline const AssetAddress PATH = AssetAddress::Of<Template>("Prefabs/UI/Common/UIWindowDialog");

    void Setup(Parameter parameter, bool isAutoDestory = true);

private:
    void OnClickButton() { Decide(UISound::Decide, m_Parameter.onClickButton); }

    Ref<Label> m_TextMessage, m_TextButton;
};

struct DialogYesNoParameter {
    std::string textMessage;
    /// Empty for "OK" and "Cancel".
    std::string textYesButton, textNoButton;
    Callback<> onOpened, onClickYes, onClickNo, onClosed;
};

/// A question, asked once.
class UIWindowDialogYesNoController : public UIDialogBase<UIWindowDialogYesNoController, DialogYesNoParameter> {
    REFLECT(UIWindowDialogYesNoController, UIBase, FIELDS(m_TextMessage, m_TextYesButton, m_TextNoButton),
            METHODS(OnClickYes, OnClickNo))

public:
    static inline const AssetAddress PATH = AssetAddress::Of<Template>("Prefabs/UI/Common/UIWindowDialogYesNo");

    void Setup(Parameter parameter);

private:
    void OnClickYes() { Decide(UISound::Decide, m_Parameter.onClickYes); }
    void OnClickNo() { Decide(UISound::Cancel, m_Parameter.onClickNo); }

    Ref<Label> m_TextMessage, m_TextYesButton, m_TextNoButton;
};

struct ReviewInductionParameter {
    Callback<> onOpened, onClosed, onClickReview, onClickCancel;
};

/// Asks the player to review the game.
class UIWindowReviewInductionController
    : public UIDialogBase<UIWindowReviewInductionController, ReviewInductionParameter> {
    REFLECT(UIWindowReviewInductionController, UIBase, METHODS(OnClickReview, OnClickCancel))

public:
    static inline const AssetAddress PATH = AssetAddress::Of<Template>("Prefabs/UI/Common/UIWindowReviewInduction");

    void Setup(Parameter parameter, bool isAutoDestory = true) { Store(std::move(parameter), isAutoDestory); }
    void Open(Callback<> opened = {}) override;

private:
    void OnClickReview() { Decide(UISound::Decide, m_Parameter.onClickReview); }
    void OnClickCancel() { Decide(UISound::Cancel, m_Parameter.onClickCancel); }
};

}  // namespace App::UI::Common
