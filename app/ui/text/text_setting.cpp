/*
 * Keeps a label's text and face in step with the saved language. The authored font name leads to a
 * face, the face to its replacement for the language, and the replacement to a font and a line
 * spacing. Each label remembers the language it was last brought up to date for, so a repeated
 * pass leaves it alone unless its texts or its font had not arrived.
 */
#include "app/ui/text/text_setting.h"

#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/text.h"
#include "app/ui/text/font_organizer.h"

namespace App {

namespace {

// The font is null while the replacing face is not loaded; the spacing is valid even then.
struct FaceSwap {
    std::shared_ptr<Font> font;
    float lineSpacing = 1;
};

/// Unlike `isLoaded`, this holds all through a download or a reload, while the old texts still stand.
bool HasTexts() {
    return MasterDataManager::instance().text().count() > 0;
}

std::string FontNameOf(const Label& label) {
    return (label.font() ? label.font() : Font::Default())->name();
}

/// Nothing when a label authored with this font keeps it.
std::optional<FaceSwap> FindSwap(const std::string& authoredName, LanguageCodeAlias::Id language) {
    if (!FontOrganizer::isExistInstance()) return std::nullopt;
    const FontOrganizer& fonts = FontOrganizer::instance();
    const bool isSdf = authoredName.ends_with(" SDF");
    const FontType face =
        isSdf ? fonts.GetCurrentTypeFontSdf(authoredName) : fonts.GetCurrentTypeFontNormal(authoredName);
    // A plain label authored with a face after Heavy, such as KoreanBold, keeps it. A
    // distance-field label with such a face is still looked up.
    if (face == FontType::None || (!isSdf && face > FontType::Heavy)) return std::nullopt;

    const FontSettings& settings = fonts.settings().fontSettings;
    // The list is indexed by the replacing face, not the authored one, and its entry names the
    // font to fetch. It needs an entry for each face that can replace another, since `at` throws
    // past the end.
    const auto& setting = (isSdf ? settings.sdfSettings : settings.normalSettings)
                              .at(ToInt(fonts.settings().ReplacementOf(face, language)));
    return FaceSwap{isSdf ? fonts.GetLanguageFontDataSdf(setting.font) : fonts.GetLanguageFontDataNormal(setting.font),
                    setting.lineSpacing};
}

}  // namespace

REGISTER(TextSetting);

void TextSetting::SetLocalizeFontSetting(Ref<Label> text) {
    const auto language = static_cast<LanguageCodeAlias::Id>(AppSaveDataUtility::GetLanguageId());
    if (const std::optional<FaceSwap> swap = FindSwap(FontNameOf(*text), language)) {
        text->SetFont(swap->font);
        text->SetLineSpacing(swap->lineSpacing);
    }
}

void TextSetting::LocalizeAll() {
    for (const Ref<TextSetting>& setting : GameObject::FindComponents<TextSetting>()) setting->OnLocalizationChanged();
}

void TextSetting::OnCreate() {
    m_Text = label();
    m_CurrentFontName = FontNameOf(*m_Text);
}

void TextSetting::OnStart() {
    m_Started = true;
    Localize();
}

void TextSetting::OnEnable() {
    // Before OnStart has run, enabling does nothing and leaves the first pass to it. Later
    // showings catch up with a language that changed while the label was hidden.
    if (m_Started) Localize();
}

void TextSetting::SetId(int id) {
    m_Id = id;
    LocalizeText();
}

void TextSetting::Localize() {
    const int language = AppSaveDataUtility::GetLanguageId();
    const bool isStale = !m_Localized || language != m_LanguageCodeId;
    // A face that had not arrived is no reason to replace what code has written since.
    if (isStale) LocalizeText();
    if (isStale || !m_Text->font()) LocalizeFont();
    m_LanguageCodeId = language;
    // Without texts the label stays stale, so the next call tries both text and face again.
    m_Localized = HasTexts();
}

void TextSetting::LocalizeText() {
    if (!m_LocalizeText || !HasTexts()) return;
    if (m_Id > 0) SetText(GetText(m_Id));
    if (m_Id == EMPTY_ID) SetText("");
}

void TextSetting::LocalizeFont() {
    // This falls back to the default language when none is saved, while Localize compares the
    // saved id as it is.
    const LanguageCodeAlias::Id language = FontOrganizer::currentLanguage();
    const std::optional<FaceSwap> swap = m_LocalizeFont ? FindSwap(m_CurrentFontName, language) : std::nullopt;
    if (!swap) return;
    m_Text->SetFont(swap->font);
    m_Text->SetMaterial(FontOrganizer::instance().GetMaterial(m_Text->material()));
    m_Text->SetLineSpacing(ChooseLineSpacing(swap->lineSpacing, language));
}

float TextSetting::ChooseLineSpacing(float faceSpacing, LanguageCodeAlias::Id language) const {
    if (m_SingleLine) return MAX_LINE_SPACING_FOR_SINGLE_LINE;
    const auto found =
        std::ranges::find(m_LineSpacingOveerideSettings, language, &LineSpacingOverrideSetting::languageId);
    // An override counts only for its own language: with a single entry of 0.6 for JPN, a label in
    // another language gets the spacing of its face.
    return m_IsOverrideLineSpacing && found != m_LineSpacingOveerideSettings.end() ? found->m_OverrideLineSpacing
                                                                                   : faceSpacing;
}

}  // namespace App
