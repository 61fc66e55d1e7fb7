/*
 * Edits a line of text kept as UTF-8 in `m_Text`, while the caret and the shown window count
 * UTF-32 characters. BeginEdit ends the edit of the field in `s_Editing` before this one takes its
 * place. During an edit OnUpdate passes the tick's edits through TakeTyping to Apply; typing and
 * SetText both add characters through Insert, which filters them. Show derives the label, its
 * caret and the placeholder from that state.
 */
#include "engine/canvas/text_field.h"

#include "engine/core/encoding.h"
#include "engine/platform/input.h"

namespace Engine {
namespace {

constexpr float BLINK_SECONDS = 1;
constexpr char32_t MASK_CHARACTER = U'●';
/// Bounds what a paste can put into a field without a limit of its own.
constexpr int LONGEST_TEXT = 256;

Ref<TextField> s_Editing;

}  // namespace

REGISTER(TextField);

void TextField::OnCreate() {
    Selectable::OnCreate();
    if (m_Label) {
        m_Label->SetRichText(false);
        m_Label->SetWrap(false);
    }
    Show();
}

void TextField::OnDisable() {
    EndEdit();
    Selectable::OnDisable();
}

void TextField::SetText(std::string_view text) {
    // Compared after filtering: with a limit of 3 and "abc" in the field, setting "abcd" leaves
    // "abc" and raises nothing.
    const std::string before = m_Text;
    SetTextWithoutNotify(text);
    if (m_Text != before) NotifyChange();
}

void TextField::SetTextWithoutNotify(std::string_view text) {
    if (text == m_Text) return;
    std::u32string characters;
    // Insert writes at the caret, so it must start at 0 to match the empty string.
    m_Caret = 0;
    Insert(characters, text);
    m_Text = ToUtf8(characters);
    Show();
}

void TextField::NotifyChange() {
    m_OnValueChanged(m_Text);
    onValueChanged(m_Text);
}

void TextField::BeginEdit() {
    if (m_Editing || !activeAndEnabled() || !IsInteractable()) return;
    // Must come before StartTextInput below, because the other field's EndEdit stops text input.
    if (s_Editing) s_Editing->EndEdit();
    s_Editing = this;
    m_Editing = true;
    m_Caret = ToUtf32(m_Text).size();
    m_BlinkStart = Time::realTime();
    // Counts this tick as taken, so what was typed before the edit began stays out.
    m_LastTypingTick = Time::tick();
    EventSystem::onPress() += Bind(this, &TextField::OnPressAnywhere);
    Input::StartTextInput(rectTransform().screenRect());
    Show();
}

void TextField::EndEdit() {
    // Cleared before the handlers run, so one that disables the field does not raise the events
    // again.
    if (!std::exchange(m_Editing, false)) return;
    EventSystem::onPress() -= Bind(this, &TextField::OnPressAnywhere);
    Input::StopTextInput();
    Show();
    m_OnEndEdit(m_Text);
    onEndEdit(m_Text);
}

void TextField::OnPointerClick(const Pointer& pointer) {
    if (!m_Editing) return BeginEdit();
    if (!m_Label) return;
    if (const std::optional<Vec2> point = m_Label->rectTransform().ScreenToLocalPoint(pointer.position))
        m_Caret = std::min(m_FirstShown + m_Label->CharacterAt(*point), ToUtf32(m_Text).size());
    m_BlinkStart = Time::realTime();
}

void TextField::OnPressAnywhere(Ref<GameObject> touched) {
    if (EventSystem::PressTargetOf(touched) == gameObject()) return;
    // Edits of this tick that OnUpdate has not taken yet would be lost once the edit ends.
    TakeTyping();
    EndEdit();
}

void TextField::OnUpdate() {
    if (!m_Editing) return;
    if (!IsInteractable()) return EndEdit();
    TakeTyping();
    Show();
}

void TextField::TakeTyping() {
    if (std::exchange(m_LastTypingTick, Time::tick()) == Time::tick()) return;
    // A copy, since Apply runs handlers. Once a Submit or a handler ends the edit, the remaining
    // edits are dropped.
    for (const TextEdit& edit : std::vector(Input::textEdits())) {
        if (m_Editing) Apply(edit);
    }
}

void TextField::Apply(const TextEdit& edit) {
    using enum TextEdit::Kind;
    std::u32string characters = ToUtf32(m_Text);
    switch (edit.kind) {
        case Text: Insert(characters, edit.text); break;
        case Backspace:
            if (m_Caret > 0) characters.erase(--m_Caret, 1);
            break;
        case Delete: characters.erase(m_Caret, 1); break;
        case Left: m_Caret -= m_Caret > 0; break;
        case Right: m_Caret += m_Caret < characters.size(); break;
        case Home: m_Caret = 0; break;
        case End: m_Caret = characters.size(); break;
        case Submit: return EndEdit();
    }
    m_BlinkStart = Time::realTime();
    const std::string text = ToUtf8(characters);
    if (std::exchange(m_Text, text) != text) NotifyChange();
}

void TextField::Insert(std::u32string& characters, std::string_view typed) {
    for (char32_t character : ToUtf32(typed)) {
        // With a limit of 5, typing "xyz" at caret 2 of "abcd" gives "abxcd" and drops the rest.
        if (std::ssize(characters) >= (m_CharacterLimit > 0 ? m_CharacterLimit : LONGEST_TEXT)) return;
        if (!Accepts(character)) continue;
        // The validator sees the characters this same paste has already added. Its answer is not
        // put through Accepts again.
        if (onValidateInput) character = onValidateInput(ToUtf8(characters), static_cast<int>(m_Caret), character);
        if (character != 0) characters.insert(m_Caret++, 1, character);
    }
}

bool TextField::Accepts(char32_t character) const {
    const bool digit = character >= '0' && character <= '9';
    const bool letter = (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
    if (m_ContentType == ContentType::Digits) return digit;
    if (m_ContentType == ContentType::Alphanumeric) return digit || letter;
    return character >= ' ' && character != 0x7F && character != REPLACEMENT_CHARACTER;
}

void TextField::Show() {
    std::u32string shown = ToUtf32(m_Text);
    if (m_ContentType == ContentType::Password) std::ranges::fill(shown, MASK_CHARACTER);
    const std::u32string composed = m_Editing ? ToUtf32(Input::composition()) : U"";
    const size_t caret = m_Editing ? m_Caret + composed.size() : 0;
    shown.insert(std::min(m_Caret, shown.size()), composed);
    if (m_Placeholder) m_Placeholder->SetEnabled(shown.empty() && !m_Editing);
    if (!m_Label) return;

    // A text wider than the field is shown through a window that keeps the caret in view, unless the label shrinks it.
    const auto fits = [&](size_t first, size_t end) {
        return m_Label->bestFit() ||
               m_Label->Measure(ToUtf8(shown.substr(first, end - first))).x <= m_Label->rectTransform().size().x;
    };
    size_t end = shown.size();
    if (fits(0, end)) {
        m_FirstShown = 0;
    } else {
        // Starting at least one character before the caret, the window moves right until the caret
        // fits, then grows to the right. With room for 5 equal characters out of 8, a caret at 8
        // shows characters 3 to 7; moving it to 2 shows 1 to 5.
        m_FirstShown = std::min(m_FirstShown, caret > 0 ? caret - 1 : 0);
        while (m_FirstShown < caret && !fits(m_FirstShown, caret)) ++m_FirstShown;
        for (end = caret; end < shown.size() && fits(m_FirstShown, end + 1);) ++end;
    }
    m_Label->SetText(ToUtf8(shown.substr(m_FirstShown, end - m_FirstShown)));

    // Lit for the first half of each period, so restarting `m_BlinkStart` on an edit makes the
    // caret visible at once.
    const bool lit = m_Editing && Repeat(Time::realTime() - m_BlinkStart, BLINK_SECONDS) < BLINK_SECONDS / 2;
    m_Label->SetCaret(lit ? std::optional(caret - m_FirstShown) : std::nullopt);
}

}  // namespace Engine
