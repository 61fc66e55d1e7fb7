/*
 * Registers the shared widgets and implements the two that are played on demand, the countdown and
 * the evaluation banner. The countdown sends its number through the model, whose change callback
 * writes the label.
 */
#include "app/ui/common/ui_common_widgets.h"

#include "app/data/alias/se_alias.h"
#include "app/sound/cri_sound_manager.h"

namespace App::UI::Common {
namespace {

// Indexed by EvaluationType, so the order must match: Miss is 3 and picks SE_SYSTEM_MISS.
constexpr std::array EVALUATION_SOUNDS{SeAlias::Id::SE_SYSTEM_PERFECT, SeAlias::Id::SE_SYSTEM_GREAT,
                                       SeAlias::Id::SE_SYSTEM_GOOD, SeAlias::Id::SE_SYSTEM_MISS};

}  // namespace

REGISTER_UI(UICommonBackground);
REGISTER_UI(UICommonLoading);
REGISTER_UI(UICommonReplay);
REGISTER_UI(UICommonGestureFlickUp);
REGISTER_UI(UICommonGestureFlickDown);
REGISTER_UI(UICommonGestureFlickLeft);
REGISTER_UI(UICommonGestureFlickRight);
REGISTER_UI(UICommonCountDown);
REGISTER_UI(UICommonEvaluation);
REGISTER_UI(UICommonBackButton);
REGISTER_UI(UICommonCloseButton);

void UICommonCountDownView::OnSetup() {
    m_Model->onChangeNum = Bind(this, [this] { m_Text->SetText(std::to_string(m_Model->count())); });
}

void UICommonCountDownController::Play(int count) {
    // Set before opening, so that the window does not open on the previous number.
    m_Model->count.Set(count);
    Open();
}

void UICommonEvaluationController::Play(EvaluationType type, Callback<> callback, bool isPlaySe) {
    ShowOnly(m_Evaluation, ToInt(type));
    SetActive(true);
    if (isPlaySe) PlaySe(EVALUATION_SOUNDS.at(ToInt(type)));
    // Ends a run still in progress, so that Open starts from the beginning.
    Stop();
    Open(std::move(callback));
}

}  // namespace App::UI::Common
