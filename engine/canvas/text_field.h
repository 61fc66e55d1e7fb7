#pragma once

#include "engine/canvas/label.h"
#include "engine/canvas/selectable.h"

namespace Engine {

struct TextEdit;

/// One line of typed text. A tap starts the edit; Enter, or a press anywhere else, ends it before that press is
/// delivered.
class TextField : public Selectable {
    REFLECT(TextField, Selectable,
            FIELDS(m_Label, m_Placeholder, m_Text, m_CharacterLimit, m_ContentType, m_OnValueChanged, m_OnEndEdit))

public:
    enum class ContentType { Any, Digits, Alphanumeric, Password };

    const std::string& text() const { return m_Text; }
    /// The text passes the same filters as typing.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    Ref<Label> label() const { return m_Label; }

    void BeginEdit();
    void EndEdit();

    /// Both are raised after the template's handler.
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;
    /// Given the text, the place and a new character, answers the character to insert, or 0 to refuse it.
    Delegate<char32_t(const std::string& text, int index, char32_t character)> onValidateInput;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void OnPointerClick(const Pointer& pointer) override;
    void OnPressAnywhere(Ref<GameObject> touched);
    void TakeTyping();
    void Apply(const TextEdit& edit);
    void Insert(std::u32string& characters, std::string_view typed);
    bool Accepts(char32_t character) const;
    void NotifyChange();
    void Show();

    Ref<Label> m_Label;
    Ref<Graphic> m_Placeholder;
    std::string m_Text;
    int m_CharacterLimit = 0;
    ContentType m_ContentType = ContentType::Any;
    Callback<std::string> m_OnValueChanged;
    Callback<std::string> m_OnEndEdit;

    bool m_Editing = false;
    /// Both count characters.
    size_t m_Caret = 0;
    size_t m_FirstShown = 0;
    float m_BlinkStart = 0;
    int64_t m_LastTypingTick = -1;
};

}  // namespace Engine
