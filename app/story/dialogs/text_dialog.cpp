/*
 * Measures a character's line and sizes the label, the bubble and the whole entry to fit it.
 * GetRectSize gives the same height that OnSetup applies, so a change to the margin must be made
 * in both.
 */
#include "app/story/dialogs/text_dialog.h"

#include "app/ui/text/text_setting.h"

namespace App::TalkEvent {

REGISTER(TextDialog);

void TextDialog::SetupFont() {
    TextSetting::SetLocalizeFontSetting(m_TextLine);
}

Vec2 TextDialog::GetTextSize(std::string_view text, const TalkEventSetting& setting) const {
    const auto& limits = setting.m_TextDialogSetting;
    // The width is measured first, rounded up and clamped, and the height is then taken at that
    // width. With limits of 0 and 100, a text 130.2 wide becomes 131, then 100, and its height is
    // measured at 100.
    const float width = Clamp(std::ceil(m_TextLine->Measure(text).x), limits.m_MinWidth, limits.m_MaxWidth);
    return {width, std::max(m_TextLine->Measure(text, width).y, limits.m_MinHeight)};
}

Vec2 TextDialog::GetRectSize(std::string_view text, const TalkEventSetting& setting) const {
    return GetTextSize(text, setting) + Vec2(0, setting.m_TextDialogSetting.m_MarginHeight);
}

void TextDialog::OnSetup() {
    Initialize();
    const auto& data = dialogData<CharacterDialogData>();
    m_TextName->SetText(data.name);
    m_TextLine->SetText(data.line);

    const Vec2 size = GetTextSize(data.line, *m_TalkEventSetting);
    m_TextLine->rectTransform().SetSizeDelta(size);
    m_RectTransformTextBg->SetSizeDelta(size);
    rectTransform().SetSize(AXIS_Y, size.y + m_TalkEventSetting->m_TextDialogSetting.m_MarginHeight);

    const auto* faces = m_TalkEventIconSetting->TryGetSetting(data.characterId);
    m_ImageIcon->gameObject()->SetActive(data.faicialId != 0);
    m_ImageIcon->SetSprite(faces ? faces->GetSprite(data.faicialId) : nullptr);
}

}  // namespace App::TalkEvent
