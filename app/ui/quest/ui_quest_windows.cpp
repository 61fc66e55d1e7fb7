/*
 * Runs the pause window, the popup after a failure and the result screen, and passes the player's
 * choice out through callbacks. The pause window turns UI touches off while it opens and closes,
 * and runs the choice once closed. The result screen needs Setup first: it picks the success or
 * failure part, wires the popup, starts the opening and shows the buttons when that ends. A retry
 * goes through the popup, whose answer returns to the screen's own callbacks.
 */
#include "app/ui/quest/ui_quest_windows.h"

#include "app/sound/cri_sound_manager.h"
#include "app/sound/se.h"
#include "engine/canvas/event_system.h"
#include "engine/core/promised.h"
#include "framework/core/time_manager.h"
#include "framework/input/input_organizer.h"
#include "framework/ui_system/ui_root.h"

namespace App::UI::Quest {
namespace {

struct PopupWording {
    int message, yes, no;
};
/// The popup asks to retry at an easier level; at the easiest it asks whether to give up, and "no" retries.
constexpr PopupWording EASIER_RETRY{5000, 1060, 1050};
constexpr PopupWording GIVE_UP{5010, 3150, 2770};

}  // namespace

REGISTER_UI(UIButtonPause);
REGISTER_UI(UIWindowPause);
REGISTER_UI(UIWindowResultPopup);
REGISTER(UIResultController);

// The pause window ----------------------------------------------------------------------------------------------------

void UIWindowPauseController::SetEnableEventSystem(bool value) {
    if (!UIRoot::isExistInstance()) return;
    if (const auto events = UIRoot::instance().eventSystem()) events->SetEnabled(value);
}

void UIWindowPauseController::Open(Callback<> onOpened) {
    PlaySe(Se::SYSTEM_WINDOW_OPEN);
    m_Decided = false;
    if (!m_View) return;
    // Touches stay off until the opening ends, so no button can be pressed halfway.
    SetEnableEventSystem(false);
    UIController::Open(Bind(this, [onOpened] {
        SetEnableEventSystem(true);
        onOpened();
    }));
}

void UIWindowPauseController::Close(Callback<> onClosedNow) {
    if (!m_View) return;
    SetEnableEventSystem(false);
    // The order matters to callers: touches are back and the window is hidden before the choice
    // runs, and the onClosed member comes last.
    UIController::Close(Bind(this, [this, onClosedNow] {
        SetEnableEventSystem(true);
        SetActive(false);
        onClosedNow();
        onClosed();
    }));
}

void UIWindowPauseController::Decide(bool withSound, const Callback<>& choice) {
    // The exchange sets the flag and returns its old value, so a second press stops here, before
    // the sound and a second Close.
    if (std::exchange(m_Decided, true)) return;
    if (withSound) PlaySe(Se::SYSTEM_OK);
    Close(choice);
}

void UIWindowPauseController::OnClickRetry() {
    Decide(true, onClickRetry);
}

void UIWindowPauseController::OnClickRetire() {
    Decide(true, onClickRetire);
}

void UIWindowPauseController::OnClickResume() {
    Decide(false, onClickResume);
}

// The confirmation after a failure ------------------------------------------------------------------------------------

void UIWindowResultPopupController::Setup(bool enableLowerDifficulty) {
    m_EnableLowerDifficulty = enableLowerDifficulty;
    const PopupWording& wording = enableLowerDifficulty ? EASIER_RETRY : GIVE_UP;
    m_TextMessage->SetText(GetText(wording.message));
    m_TextYes->SetText(GetText(wording.yes));
    m_TextNo->SetText(GetText(wording.no));
}

void UIWindowResultPopupController::Open(Callback<> onOpened) {
    PlaySe(Se::SYSTEM_WINDOW_OPEN);
    SetActive(true);
    onOpened();
}

void UIWindowResultPopupController::Close(Callback<> onClosed) {
    SetActive(false);
    onClosed();
}

void UIWindowResultPopupController::OnClickYes() {
    if (std::exchange(m_Decided, true)) return;
    Close();
    // Yes answers the question that Setup wrote: an easier retry if a lower level was offered,
    // otherwise giving up.
    if (m_EnableLowerDifficulty) return onClickRetry(true);
    onClickRetire();
}

void UIWindowResultPopupController::OnClickNo() {
    if (std::exchange(m_Decided, true)) return;
    Close();
    // No retries at the same level under either wording.
    onClickRetry(false);
}

// The result screen ---------------------------------------------------------------------------------------------------

void UIResultController::PartSetting::SetActive(bool value) const {
    if (Promised(m_Node)) m_Node->SetActive(value);
}

void UIResultController::PartSetting::BeginAnimation() const {
    if (Promised(m_TweenGroup)) m_TweenGroup->Begin();
}

void UIResultController::PartSetting::SkipAnimation() const {
    if (Promised(m_TweenGroup) && m_TweenGroup->isPlay()) m_TweenGroup->Skip(true);
}

void UIResultController::Open(Callback<> onOpened) {
    SetActive(true);
    onOpened();
}

void UIResultController::Close(Callback<> onClosed) {
    SetActive(false);
    onClosed();
}

const UIResultController::PartSetting& UIResultController::setting() const {
    // The cast gives both branches one type, as the two sibling structs do not convert to each
    // other; the result still refers to the member itself.
    return m_IsSuccess ? static_cast<const PartSetting&>(m_SuccessSetting) : m_FailureSetting;
}

void UIResultController::Setup(bool isSuccess, bool enableLowerDifficulty) {
    // Must come before setting(), which chooses the part by this flag.
    m_IsSuccess = isSuccess;
    m_SuccessSetting.SetActive(isSuccess);
    m_FailureSetting.SetActive(!isSuccess);
    const PartSetting& part = setting();
    if (part.m_NodeControll) part.m_NodeControll->SetActive(false);
    if (!isSuccess && m_FailureSetting.m_WindowPopup) {
        const auto popup = m_FailureSetting.m_WindowPopup;
        popup->SetActive(false);
        popup->Setup(enableLowerDifficulty);
        popup->onClickRetry = Bind(this, [this](bool lowerDifficulty) {
            PlaySe(Se::SYSTEM_OK);
            OnRetry(lowerDifficulty);
        });
        popup->onClickRetire = Bind(this, [this] {
            PlaySe(Se::SYSTEM_OK);
            OnRetire();
        });
    }
    const Callback<> showControls = Bind(this, [this] {
        if (const auto controls = setting().m_NodeControll) controls->SetActive(true);
    });
    // The handler is in place before BeginAnimation, so even an opening that ends at once shows
    // the buttons. Without a tween group nothing would report an end, so the buttons are then
    // shown directly.
    if (part.m_TweenGroup) {
        part.m_TweenGroup->onFinished = showControls;
    }
    part.BeginAnimation();
    if (!part.m_TweenGroup) showControls();
    m_ElapsedTime = 0.0f;
    m_Ready = true;
}

ResultFigure CountFigure(int textId, int count, int limit) {
    std::string value = std::to_string(count);
    // A limit of 0 is still written, as in "0 / 0".
    if (limit >= 0) value += " / " + std::to_string(limit);
    return {textId, std::move(value)};
}

void UIResultController::SetFigures(const std::vector<ResultFigure>& figures) const {
    // Call this after Setup, which chooses whose rows are filled. With 4 rows, 3 figures hide the
    // last row, and a fifth figure would be dropped.
    const std::vector<FigureRow>& rows = setting().m_Figures;
    for (size_t i = 0; i < rows.size(); ++i) {
        const FigureRow& row = rows[i];
        const bool shown = i < figures.size();
        if (row.m_Node) row.m_Node->SetActive(shown);
        if (!shown) continue;
        if (row.m_TextLabel) row.m_TextLabel->SetText(GetText(figures[i].textId));
        if (row.m_TextValue) row.m_TextValue->SetText(figures[i].value);
    }
}

bool UIResultController::controlsShown() const {
    const auto controls = setting().m_NodeControll;
    return m_Ready && controls && controls->activeInHierarchy();
}

void UIResultController::SkipAnimation() {
    // Counts as skipped from the first call, even if the opening was already over.
    if (std::exchange(m_IsSkipped, true)) return;
    setting().SkipAnimation();
}

void UIResultController::OnUpdate() {
    if (!m_Ready) return;
    // Unscaled time keeps counting while the game's time is stopped.
    m_ElapsedTime += Fwk::TimeManager::unscaledDelta();
    // A touch that begins this early is dropped, not kept for later.
    if (m_ElapsedTime <= m_TimeToEnableSkip) return;
    if (Fwk::InputOrganizer::instance().Is(Fwk::InputOrganizer::Type::TouchDown, 0)) SkipAnimation();
}

void UIResultController::OnClickSuccessExit() {
    PlaySe(Se::SYSTEM_OK);
    OnExit();
}

void UIResultController::OnClickFailureExit() {
    PlaySe(Se::SYSTEM_OK);
    // Leaving after a failure is reported as retiring, without asking in the popup.
    OnRetire();
}

void UIResultController::OnClickFailureRetry() {
    PlaySe(Se::SYSTEM_OK);
    if (m_FailureSetting.m_WindowPopup) m_FailureSetting.m_WindowPopup->Open();
}

}  // namespace App::UI::Quest
