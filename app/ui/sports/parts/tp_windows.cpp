/*
 * Fills and closes a window that asks for a TP payment or warns that the balance is too low. Setup
 * stores the callbacks and picks one of the two layouts; a click goes through Decide to Close,
 * which runs the choice and then onClosed. The derived windows supply the text ids and the
 * placeholder.
 */
#include "app/ui/sports/parts/tp_windows.h"

#include "app/ui/common/ui_utilities.h"
#include "framework/core/strings.h"

namespace App::UI::Sports::Parts {
namespace {

using Common::UIUtilities::TpToString;

constexpr int TEXT_RELIEF = 4650;
constexpr int TEXT_RETRY_CONFIRM = 2221;
constexpr int TEXT_RETRY_WARNING = 2223;

}  // namespace

REGISTER(UISportsWindowTpBase);
REGISTER_UI(UISportsWindowRelief);
REGISTER_UI(UISportsWindowCheckTP);

void UISportsWindowTpBase::Setup(int currentTp, int consumeTp, Callback<> onYes, Callback<> onCancel,
                                 Callback<> onClosed) {
    m_Decided = false;
    m_OnClickYes = std::move(onYes);
    m_OnClickCancel = std::move(onCancel);
    m_OnClosed = std::move(onClosed);

    // A balance equal to the cost is enough: 30 TP against a cost of 30 leaves an estimate of 0.
    const bool isEnough = currentTp >= consumeTp;
    m_ConfirmSetting.m_Root->SetActive(isEnough);
    m_WarningSetting.m_Root->SetActive(!isEnough);

    const auto [confirmTextId, warningTextId, placeholder] = wording();
    const std::string text =
        Fwk::ReplaceAll(GetText(isEnough ? confirmTextId : warningTextId), placeholder, TpToString(consumeTp));
    if (!isEnough) return m_WarningSetting.m_TextConfirm->SetText(text);
    m_ConfirmSetting.m_TextConfirm->SetText(text);
    m_ConfirmSetting.m_TextCurrentTp->SetText(TpToString(currentTp));
    m_ConfirmSetting.m_TextEstimateTp->SetText(TpToString(currentTp - consumeTp));
}

void UISportsWindowTpBase::SetupAndOpen(int currentTp, int consumeTp, Callback<> onYes, Callback<> onCancel,
                                        Callback<> onClosed) {
    Setup(currentTp, consumeTp, std::move(onYes), std::move(onCancel), std::move(onClosed));
    Open();
}

void UISportsWindowTpBase::Close(Callback<> closed) {
    // onClosed is copied now, so a choice that calls Setup again doesn't change which one runs
    // after it.
    UIBase::Close(Bind(this, [closed, onClosed = m_OnClosed] {
        closed();
        onClosed();
    }));
}

void UISportsWindowTpBase::Decide(const Callback<>& choice) {
    // exchange returns the old flag, so just the first click counts until Setup clears it.
    if (!std::exchange(m_Decided, true)) Close(choice);
}

UISportsWindowTpBase::Wording UISportsWindowReliefController::wording() const {
    return {TEXT_RELIEF, TEXT_RELIEF, "<relieftp>"};
}

UISportsWindowTpBase::Wording UISportsWindowCheckTPController::wording() const {
    return {TEXT_RETRY_CONFIRM, TEXT_RETRY_WARNING, "<playtp>"};
}

}  // namespace App::UI::Sports::Parts
