#pragma once

#include "app/data/alias/language_code_alias.h"
#include "app/data/text_table.h"
#include "engine/canvas/font.h"
#include "engine/render/material.h"
#include "framework/core/singleton.h"
#include "framework/resource/resource_handle.h"

namespace App {

/// The faces. Each is the font "Fonts/<name>", and "Fonts/<name> SDF" for a distance-field label.
enum class FontType {
    None = -1,
    Body,
    Latin,
    Display,
    Heavy,
    CyrillicBlack,
    CyrillicMedium,
    KoreanDemiBold,
    KoreanBold,
    SimplifiedDemiBold,
    SimplifiedBold,
    TraditionalDemiBold,
    TraditionalBold,
    Max,
};

/// What goes with each replacing face.
struct FontSettings {
    REFLECT_RECORD(FIELDS(normalSettings, sdfSettings))

    struct FontSettingNormal {
        REFLECT_RECORD(FIELDS(font, lineSpacing))

        FontType font = FontType::None;
        float lineSpacing = 1;
    };
    using FontSettingSdf = FontSettingNormal;

    std::vector<FontSettingNormal> normalSettings;
    std::vector<FontSettingSdf> sdfSettings;
};

/// Which face replaces an authored one in each language.
class TextFontSetting : public Asset {
    REFLECT(TextFontSetting, Asset, FIELDS(fontSettings, localizeSettings))

public:
    struct LocalizeFontSetting {
        REFLECT_RECORD(FIELDS(fontType))

        /// By language id.
        std::vector<FontType> fontType;
    };

    FontType ReplacementOf(FontType authored, LanguageCodeAlias::Id language) const;

    FontSettings fontSettings;
    /// By authored face.
    std::vector<LocalizeFontSetting> localizeSettings;
};

/// Owns the fonts, and keeps only those loaded that the language needs.
class FontOrganizer : public Fwk::SingletonBehaviour<FontOrganizer> {
    REFLECT(FontOrganizer, Component, FIELDS(m_FontSetting))

public:
    using Language = LanguageCodeAlias::Id;
    static constexpr Language DefaultLanguageCode = Data::MasterPbf::Text::DEFAULT_LANGUAGE;

    /// The saved language, or the default one while none is saved.
    static Language currentLanguage();

    /// Both end when every load has. A font that fails is reported as a fault and stays null.
    Task SetupLocalizeFont(int language);
    Task LoadAll();
    /// Releases the faces that the saved language does not need.
    void ReleaseAll();
    bool IsLoadEnd() const;

    /// The face whose address contains `name`, or `None`.
    FontType GetCurrentTypeFontNormal(std::string_view name) const { return FindFace(&FontData::fontNormal, name); }
    FontType GetCurrentTypeFontSdf(std::string_view name) const { return FindFace(&FontData::fontSdf, name); }

    /// All of these give null for a face that is not loaded.
    std::shared_ptr<Font> GetLanguageFontNormal(const std::shared_ptr<Font>& font, Language languageId) const;
    std::shared_ptr<Font> GetLanguageFontSdf(const std::shared_ptr<Font>& fontAsset, Language languageId) const;
    std::shared_ptr<Font> GetLanguageFontDataNormal(FontType currentType, Language id) const;
    std::shared_ptr<Font> GetLanguageFontDataSdf(FontType currentType, Language id) const;
    std::shared_ptr<Font> GetLanguageFontDataNormal(FontType setType) const { return face(setType).fontNormal.data; }
    std::shared_ptr<Font> GetLanguageFontDataSdf(FontType setType) const { return face(setType).fontSdf.data; }

    /// The one material of that address that labels share: the first that was offered.
    std::shared_ptr<Material> GetMaterial(const std::shared_ptr<Material>& material);
    const TextFontSetting& settings() const { return *m_FontSetting; }

private:
    struct FontResource {
        Fwk::ResourceHandlePtr handle;
        std::string address;
        std::shared_ptr<Font> data;
    };

    struct FontData {
        FontResource fontNormal;
        FontResource fontSdf;
    };

    void OnCreateSingleton() override;
    void OnDestroySingleton() override;

    const FontData& face(FontType type) const { return m_FontResourceData.at(ToInt(type)); }
    FontType FindFace(FontResource FontData::* kind, std::string_view name) const;
    bool IsNeeded(FontType type, Language language) const;
    void Load(FontData& font);
    static void Release(FontData& font);

    std::shared_ptr<TextFontSetting> m_FontSetting;
    std::array<FontData, ToInt(FontType::Max)> m_FontResourceData;
    Language m_SelectLanguageId = Language::None;
    std::map<std::string, std::shared_ptr<Material>> m_MaterialListSdf;
};

}  // namespace App
