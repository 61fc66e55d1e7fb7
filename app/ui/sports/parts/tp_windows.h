#pragma once

// The windows that ask the player to spend TP at the end of a match.

#include "app/ui/common/ui_element.h"

namespace App::UI::Sports::Parts {

/// Asks, with the balance before and after; or, when the TP are too few, only says so.
class UISportsWindowTpBase : public UIBase {
    REFLECT(UISportsWindowTpBase, UIBase, FIELDS(m_ConfirmSetting, m_WarningSetting),
            METHODS(OnClickYes, OnClickCancel))

public:
    /// `onYes` or `onCancel` runs when the window has closed, and `onClosed` after either.
    void Setup(int currentTp, int consumeTp, Callback<> onYes, Callback<> onCancel, Callback<> onClosed = {});
    void Close(Callback<> closed = {}) override;
    void OnClickYes() { Decide(m_OnClickYes); }
    void OnClickCancel() { Decide(m_OnClickCancel); }

protected:
    struct Wording {
        int confirmTextId = 0;
        int warningTextId = 0;
        /// Stands for the cost in both texts.
        std::string_view placeholder;
    };

    virtual Wording wording() const = 0;
    void SetupAndOpen(int currentTp, int consumeTp, Callback<> onYes, Callback<> onCancel, Callback<> onClosed);

private:
    struct ConfirmSetting {
        REFLECT_RECORD(FIELDS(m_TextConfirm, m_TextCurrentTp, m_TextEstimateTp, m_Root))
        Ref<Label> m_TextConfirm, m_TextCurrentTp, m_TextEstimateTp;
        Ref<GameObject> m_Root;
    };

    struct WarningSetting {
        REFLECT_RECORD(FIELDS(m_TextConfirm, m_Root))
        Ref<Label> m_TextConfirm;
        Ref<GameObject> m_Root;
    };

    void Decide(const Callback<>& choice);

    bool m_Decided = false;
    Callback<> m_OnClickYes, m_OnClickCancel, m_OnClosed;
    ConfirmSetting m_ConfirmSetting;
    WarningSetting m_WarningSetting;
};

UI_PLAIN_PARTS(UISportsWindowRelief);

/// Offers to count a stage that keeps going wrong as cleared.
class UISportsWindowReliefController
    : public UIController<UISportsWindowReliefModel, UISportsWindowReliefView, UISportsWindowTpBase> {
    REFLECT(UISportsWindowReliefController, UISportsWindowTpBase)

public:
    static constexpr const char* PATH = "Prefabs/UI/Sports/Parts/UISportsWindowRelief";

    void Show(int currentTp, int consumeTp, Callback<> onYes, Callback<> onCancel, Callback<> onClosed = {}) {
        SetupAndOpen(currentTp, consumeTp, std::move(onYes), std::move(onCancel), std::move(onClosed));
    }

private:
    Wording wording() const override;
};

UI_PLAIN_PARTS(UISportsWindowCheckTP);

/// Confirms the cost of playing a stage again.
class UISportsWindowCheckTPController
    : public UIController<UISportsWindowCheckTPModel, UISportsWindowCheckTPView, UISportsWindowTpBase> {
    REFLECT(UISportsWindowCheckTPController, UISportsWindowTpBase)

public:
    static constexpr const char* PATH = "Prefabs/UI/Sports/Parts/UISportsWindowCheckTP";

    void ShowRetry(int currentTp, int consumeTp, Callback<> onYes, Callback<> onCancel, Callback<> onClosed = {}) {
        SetupAndOpen(currentTp, consumeTp, std::move(onYes), std::move(onCancel), std::move(onClosed));
    }

private:
    Wording wording() const override;
};

}  // namespace App::UI::Sports::Parts
