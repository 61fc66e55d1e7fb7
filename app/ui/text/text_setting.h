#pragma once

#include "app/data/alias/language_code_alias.h"
#include "engine/canvas/label.h"
#include "framework/prelude.h"

namespace App {

/// On every label: shows the master text of an id, in the face and line spacing that the language needs.
/// A label authored with an SDF font is the distance-field kind, and any other the plain kind.
class TextSetting : public Component {
    REFLECT(TextSetting, Component,
            FIELDS(m_Id, m_LocalizeText, m_LocalizeFont, m_SingleLine, m_IsOverrideLineSpacing,
                   m_LineSpacingOveerideSettings))

public:
    /// The id that empties the label. 0 leaves its text alone.
    static constexpr int EMPTY_ID = -1;
    static constexpr float MAX_LINE_SPACING_FOR_SINGLE_LINE = 999999.0f;

    struct LineSpacingOverrideSetting {
        REFLECT_RECORD(FIELDS(languageId, m_OverrideLineSpacing))

        LanguageCodeAlias::Id languageId = LanguageCodeAlias::Id::JPN;
        float m_OverrideLineSpacing = 0.6f;
    };

    /// Swaps the face of a label that has no TextSetting.
    static void SetLocalizeFontSetting(Ref<Label> text);
    /// Brings every active label up to date after a change of language; the others follow when they are shown.
    static void LocalizeAll();

    int id() const { return m_Id; }
    /// Applies the text at once.
    void SetId(int id);
    /// Give the label id 0, or its master text comes back at its start and at a change of language.
    void SetText(std::string_view text) { label()->SetText(text); }
    std::shared_ptr<Font> font() const { return label()->font(); }
    void SetFont(std::shared_ptr<Font> font) { label()->SetFont(std::move(font)); }
    Ref<Label> label() const { return m_Text ? m_Text : GetComponent<Label>(); }

    /// Applies text and face, unless they are right already.
    void Localize();
    void OnLocalizationChanged() { Localize(); }
    void LocalizeText();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;

    void LocalizeFont();
    float ChooseLineSpacing(float faceSpacing, LanguageCodeAlias::Id language) const;

    int m_Id = 0;
    bool m_LocalizeText = true;
    bool m_LocalizeFont = true;
    bool m_SingleLine = false;
    bool m_IsOverrideLineSpacing = false;
    std::vector<LineSpacingOverrideSetting> m_LineSpacingOveerideSettings;

    Ref<Label> m_Text;
    /// The font that the label was authored with, so that a swapped face never becomes the reference.
    std::string m_CurrentFontName;
    bool m_Started = false;
    bool m_Localized = false;
    int m_LanguageCodeId = 0;
};

}  // namespace App
