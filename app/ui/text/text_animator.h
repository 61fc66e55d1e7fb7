#pragma once

#include "engine/canvas/label.h"
#include "framework/prelude.h"

namespace App {

/// Types the text of its label, one visible character at a time. It empties the label at creation.
class TextAnimator : public MeshModifier {
    REFLECT(TextAnimator, MeshModifier, FIELDS(m_CharacterInterval, m_UseUnscaledTime, m_OnFinish))

public:
    enum class State { Ready, Playing, Finished };
    using OnFinish = Event<>;

    void Play();
    /// Shows nothing.
    void Clear();
    /// Shows everything at once.
    void Skip();
    void Finish();
    bool isPlaying() const { return m_State == State::Playing; }

    float characterInterval() const { return m_CharacterInterval; }
    void SetCharacterInterval(float seconds) { m_CharacterInterval = seconds; }
    bool useUnscaledTime() const { return m_UseUnscaledTime; }
    void SetUseUnscaledTime(bool unscaled) { m_UseUnscaledTime = unscaled; }
    const std::string& text() const { return m_TextComponent->text(); }
    void SetText(std::string_view text) { m_TextComponent->SetText(text); }
    Ref<Label> textComponent() const { return m_TextComponent; }
    /// Raised by the mesh rebuild that shows the last character, or by `Skip`.
    OnFinish& onFinish() { return m_OnFinish; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ModifyMesh(CanvasMesh& mesh) override;

    float m_CharacterInterval = 0.1f;
    bool m_UseUnscaledTime = false;
    Ref<Label> m_TextComponent;
    State m_State = State::Ready;
    size_t m_CurrentCharacterIndex = 0;
    float m_ElapsedTime = 0;
    OnFinish m_OnFinish;
};

}  // namespace App
