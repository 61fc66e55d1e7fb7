/*
 * Reveals a label's text by trimming its mesh: updates raise a character count and mark the
 * graphic dirty, and the rebuild keeps that many quads.
 */
#include "app/ui/text/text_animator.h"

#include "framework/core/time_manager.h"

namespace App {

REGISTER(TextAnimator);

void TextAnimator::OnCreate() {
    m_TextComponent = GetComponent<Label>();
    SetText("");
}

void TextAnimator::Play() {
    Clear();
    m_State = State::Playing;
}

void TextAnimator::Clear() {
    m_State = State::Ready;
    m_CurrentCharacterIndex = 0;
    m_ElapsedTime = 0;
    MarkGraphicDirty();
}

void TextAnimator::Skip() {
    if (m_State == State::Finished) return;
    MarkGraphicDirty();
    Finish();
}

void TextAnimator::Finish() {
    // The state changes before the event is raised, so a listener that calls this again raises
    // nothing.
    if (std::exchange(m_State, State::Finished) != State::Finished) m_OnFinish();
}

void TextAnimator::OnUpdate() {
    if (!isPlaying()) return;
    m_ElapsedTime += m_UseUnscaledTime ? Fwk::TimeManager::unscaledDelta() : Fwk::TimeManager::delta();
    // At most one character comes per update and the surplus time is dropped: an interval of 0.1
    // with frames of 0.06 shows one every 0.12.
    if (m_ElapsedTime < m_CharacterInterval) return;
    ++m_CurrentCharacterIndex;
    m_ElapsedTime = 0;
    MarkGraphicDirty();
}

void TextAnimator::ModifyMesh(CanvasMesh& mesh) {
    if (m_State == State::Finished) return;
    if (isPlaying() && m_CurrentCharacterIndex >= mesh.quadCount()) return Finish();
    mesh.KeepFirstQuads(m_CurrentCharacterIndex);
}

}  // namespace App
