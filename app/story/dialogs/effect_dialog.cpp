/*
 * Fills a caption entry from its data, with the frame for its effect type, and reports the show as
 * finished one tick later.
 */
#include "app/story/dialogs/effect_dialog.h"

namespace App::TalkEvent {

REGISTER(FrameController);
REGISTER(EffectDialog);

void FrameController::Activate(int id) {
    for (const Setting& setting : m_Settings) setting.frame->SetActive(false);
    const auto found = std::ranges::find(m_Settings, id, &Setting::id);
    if (found != m_Settings.end()) found->frame->SetActive(true);
}

void EffectDialog::OnSetup() {
    // Created once, so the outline colour it remembers stays the untinted one even if setup runs
    // again after a tint.
    if (!m_TextMeshGraphic) m_TextMeshGraphic.emplace(m_TextLine);
    const auto& data = dialogData<EffectDialogData>();
    m_Frame->Activate(data.effectType);
    m_TextLine->SetText(data.line);
}

void EffectDialog::SetMultiplyColor(Color color) {
    BaseDialog::SetMultiplyColor(color);
    m_TextMeshGraphic->SetMultiplyColor(color);
}

Task EffectDialog::FinishNextTick(Callback<> onFinish) {
    co_await NextTick();
    onFinish();
}

}  // namespace App::TalkEvent
