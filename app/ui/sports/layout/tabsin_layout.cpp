/*
 * Handles the table-tennis pad and the announcements around a point. The pad passes each button's
 * touch changes on with its side attached, and answers polls and hit tests through
 * GetButtonSetting. The layout keeps the big scoreboard and the listed announcements from showing
 * together: starting either one hides the other first.
 */
#include "app/ui/sports/layout/tabsin_layout.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/promised.h"

namespace App::UI::Sports::Parts {

REGISTER_UI(UISportsTabsinDirection);

void UISportsTabsinDirectionController::OnCreate() {
    UIBase::OnCreate();
    // Holds pointers to this object's own members, so that the loops treat both buttons alike; it
    // is empty until OnCreate has run.
    m_ButtonSettings = {&m_ButtonLeft, &m_ButtonRight};
    m_ButtonLeft.onButtonStateChanged =
        Bind(this, [this](TouchState state) { OnStateChanged(ButtonType::Left, state); });
    m_ButtonRight.onButtonStateChanged =
        Bind(this, [this](TouchState state) { OnStateChanged(ButtonType::Right, state); });
    // Setup comes last, once both callbacks are in place, so no change can be raised before there
    // is a handler for it.
    for (ButtonSetting* setting : m_ButtonSettings) setting->Setup(*this);
}

void UISportsTabsinDirectionController::SetActive(bool active, ButtonType type) {
    if (const ButtonSetting* setting = GetButtonSetting(type)) setting->SetActive(active);
}

const HudButtonSetting* UISportsTabsinDirectionController::GetButtonSetting(ButtonType type) const {
    switch (type) {
        case ButtonType::Left: return &m_ButtonLeft;
        case ButtonType::Right: return &m_ButtonRight;
    }
    return nullptr;
}

void UISportsTabsinDirectionController::SetInteractableAll(bool interactable) {
    for (const ButtonSetting* setting : m_ButtonSettings) setting->SetInteractable(interactable);
}

void UISportsTabsinDirectionController::SetInteractable(ButtonType type, bool interactable) {
    if (const ButtonSetting* setting = GetButtonSetting(type)) setting->SetInteractable(interactable);
}

bool UISportsTabsinDirectionController::IsInside(Vec2 screenPoint, ButtonType type) const {
    const ButtonSetting* setting = GetButtonSetting(type);
    // A button that is missing or hidden, itself or through a parent, contains no point, so a
    // flick cannot start on it.
    if (!setting || !setting->m_Button || !setting->m_Button->gameObject()->activeInHierarchy()) return false;
    const auto* rect = RectTransform::Of(setting->m_Button->transform().get());
    return rect && rect->screenRect().Contains(screenPoint);
}

bool UISportsTabsinDirectionController::Is(ButtonType type, TouchState state) const {
    const ButtonSetting* setting = GetButtonSetting(type);
    return setting && setting->state() == state;
}

}  // namespace App::UI::Sports::Parts

namespace App::UI::Sports::Layout {

REGISTER_UI(UILayoutTabsin);

void UILayoutTabsinController::PlayAnnounce(AnnounceType announceType, Callback<> onFinish) {
    if (Promised(m_AnnounceScoreboard, this)) m_AnnounceScoreboard->SetActive(false);
    PlayAnnounceAt(ToInt(announceType), std::move(onFinish));
}

Ref<Parts::UISportsAnnounceBase> UILayoutTabsinController::GetAnnounce(AnnounceType announceType) const {
    // The enumerator's value is the place in m_Announces, so the two orders must agree. A list
    // that is too short gives null.
    const size_t index = size_t(ToInt(announceType));
    return index < m_Announces.size() ? m_Announces[index] : nullptr;
}

void UILayoutTabsinController::PlayAnnounceScoreboard(int scoreA, int scoreB, bool isMatchPoint,
                                                      Callback<> onChangedScore, Callback<> onFinish) {
    // Without a scoreboard both callbacks still run, at once and in their usual order, so a caller
    // waiting for them can go on.
    if (!m_AnnounceScoreboard) {
        onChangedScore();
        onFinish();
        return;
    }
    SetActiveAnnounce(true);
    // Clears what an earlier PlayAnnounce may have left visible; null entries are allowed in the
    // list.
    for (const auto& announce : m_Announces) {
        if (announce) announce->SetActive(false);
    }
    m_AnnounceScoreboard->SetActive(true);
    m_AnnounceScoreboard->SetScore(scoreA, scoreB, isMatchPoint);
    // The closures below hold this Ref, so they keep working on the same board even if the member
    // changes meanwhile.
    const Ref<Parts::UISportsAnnounceScoreboardController> board = m_AnnounceScoreboard;
    // Runs as a chain: Open reports the score change and then its end, which starts Close; only
    // when Close ends is the board hidden and onFinish called. Hiding it earlier would cut the
    // closing short.
    m_AnnounceScoreboard->Open(std::move(onChangedScore), Bind(this, [board, onFinish] {
                                   board->Close(Bind(board.get(), [board, onFinish] {
                                       board->SetActive(false);
                                       onFinish();
                                   }));
                               }));
}

Ref<Parts::UISportsTabsinStaminaGaugeController> UILayoutTabsinController::GetStaminaGaugeController(
    int playerIndex) const {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one. An index outside the list gives null, which callers must expect.
    return playerIndex >= 0 && size_t(playerIndex) < m_StaminaGaugeControllers.size()
               ? m_StaminaGaugeControllers[size_t(playerIndex)]
               : nullptr;
}

}  // namespace App::UI::Sports::Layout
