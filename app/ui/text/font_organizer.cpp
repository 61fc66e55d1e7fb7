/*
 * Loads the fonts that the chosen language needs and finds the replacement for a font that a text
 * was authored with. Each face has a normal and an SDF resource, whose addresses are built once
 * when the singleton is created. A lookup goes from the font's name to its face, from there
 * through the settings table to the face for the language, and then to the loaded font. Loading is
 * asynchronous, so the setup tasks wait until no load is pending.
 */
#include "app/ui/text/font_organizer.h"

#include "app/data/save_data/app_save_data_utility.h"
#include "framework/resource/resource_organizer.h"

namespace App {

namespace {

/// A font of no known face counts as the first.
FontType OrFirst(FontType type) {
    return type == FontType::None || type == FontType::Max ? FontType::Body : type;
}

FontOrganizer::Language OrDefault(int language) {
    // Ids below 1 give the default language. There is no upper check here, so a larger id is
    // passed on as it is.
    return language < 1 ? FontOrganizer::DefaultLanguageCode : static_cast<FontOrganizer::Language>(language);
}

}  // namespace

REGISTER(TextFontSetting);
REGISTER(FontOrganizer);

FontType TextFontSetting::ReplacementOf(FontType authored, LanguageCodeAlias::Id language) const {
    // The row is the authored face and the column the language. Both use at, so an index outside
    // the table throws instead of reading past it.
    return localizeSettings.at(ToInt(authored)).fontType.at(ToInt(language));
}

FontOrganizer::Language FontOrganizer::currentLanguage() {
    return OrDefault(AppSaveDataUtility::GetLanguageId());
}

void FontOrganizer::OnCreateSingleton() {
    for (int i = 0; i < ToInt(FontType::Max); ++i) {
        FontData& font = m_FontResourceData[i];
        // For Body this gives Fonts/Body, and Fonts/Body SDF for its partner. FindFace searches
        // these addresses, so they must be filled before any lookup by name.
        font.fontNormal.address = fmt::format("Fonts/{}", EnumName(static_cast<FontType>(i)));
        font.fontSdf.address = font.fontNormal.address + " SDF";
    }
}

void FontOrganizer::OnDestroySingleton() {
    std::ranges::for_each(m_FontResourceData, Release);
}

Task FontOrganizer::SetupLocalizeFont(int language) {
    // A language that is already selected costs nothing. An id of 0 is let through even so, and
    // loads the default language's fonts.
    if (language != 0 && language == ToInt(m_SelectLanguageId)) co_return;
    m_SelectLanguageId = OrDefault(language);
    for (int i = 0; i < ToInt(FontType::Max); ++i) {
        // Every face is released first, also one that the new language needs again; that one is
        // then loaded afresh.
        Release(m_FontResourceData[i]);
        if (IsNeeded(static_cast<FontType>(i), m_SelectLanguageId)) Load(m_FontResourceData[i]);
    }
    while (!IsLoadEnd()) co_await NextTick();
}

Task FontOrganizer::LoadAll() {
    // Faces whose normal font is present are kept. The others go through Load, which drops a
    // pending request and starts a new one.
    for (FontData& font : m_FontResourceData) {
        if (!font.fontNormal.data) Load(font);
    }
    while (!IsLoadEnd()) co_await NextTick();
}

// Despite its name, it keeps the faces that the saved language needs.
void FontOrganizer::ReleaseAll() {
    for (int i = 0; i < ToInt(FontType::Max); ++i) {
        if (!IsNeeded(static_cast<FontType>(i), currentLanguage())) Release(m_FontResourceData[i]);
    }
    m_MaterialListSdf.clear();
    m_SelectLanguageId = static_cast<Language>(AppSaveDataUtility::GetLanguageId());
}

bool FontOrganizer::IsLoadEnd() const {
    // A resource without a handle has nothing to wait for. If it did not count as over, a face
    // that the language does not need would hold up the wait for ever.
    const auto isOver = [](const FontResource& resource) { return !resource.handle || resource.handle->isDone(); };
    return std::ranges::all_of(m_FontResourceData,
                               [&](const FontData& font) { return isOver(font.fontNormal) && isOver(font.fontSdf); });
}

// Looks for the face among the replacements, not among the authored faces. If a language maps two
// authored faces to the same one, only that one is needed.
bool FontOrganizer::IsNeeded(FontType type, Language language) const {
    return std::ranges::any_of(settings().localizeSettings,
                               [&](const auto& setting) { return setting.fontType.at(ToInt(language)) == type; });
}

void FontOrganizer::Load(FontData& font) {
    // Gives back the old handles before they are overwritten below; they could not be unloaded
    // afterwards.
    Release(font);
    for (FontResource* resource : {&font.fontNormal, &font.fontSdf}) {
        // The font arrives later through the callback, and until then data stays null. The
        // callback keeps a pointer to the resource, so the entries of m_FontResourceData must not
        // move during a load.
        resource->handle = Fwk::ResourceOrganizer::Load<Font>(
            resource->address,
            Bind(this, [resource](std::shared_ptr<Font> loaded) { resource->data = std::move(loaded); }),
            Fwk::ResourceOrganizer::MANAGED_LEVEL::GLOBAL);
    }
}

void FontOrganizer::Release(FontData& font) {
    for (FontResource* resource : {&font.fontNormal, &font.fontSdf}) {
        Fwk::ResourceOrganizer::Unload(resource->handle);
        resource->data = nullptr;
    }
}

// The member pointer chooses between normal and SDF addresses. A part of the address is enough for
// a match, and if several faces match, the lowest in the enum wins.
FontType FontOrganizer::FindFace(FontResource FontData::* kind, std::string_view name) const {
    for (int i = 0; i < ToInt(FontType::Max); ++i) {
        if ((m_FontResourceData[i].*kind).address.find(name) != std::string::npos) return static_cast<FontType>(i);
    }
    return FontType::None;
}

std::shared_ptr<Font> FontOrganizer::GetLanguageFontNormal(const std::shared_ptr<Font>& font,
                                                           Language languageId) const {
    // A name that no address contains gives None, which OrFirst turns into Body, so the settings
    // table is not asked for a row None.
    return GetLanguageFontDataNormal(OrFirst(GetCurrentTypeFontNormal(font ? font->name() : "")), languageId);
}

std::shared_ptr<Font> FontOrganizer::GetLanguageFontSdf(const std::shared_ptr<Font>& fontAsset,
                                                        Language languageId) const {
    return GetLanguageFontDataSdf(OrFirst(GetCurrentTypeFontSdf(fontAsset ? fontAsset->name() : "")), languageId);
}

std::shared_ptr<Font> FontOrganizer::GetLanguageFontDataNormal(FontType currentType, Language id) const {
    return GetLanguageFontDataNormal(settings().ReplacementOf(currentType, id));
}

std::shared_ptr<Font> FontOrganizer::GetLanguageFontDataSdf(FontType currentType, Language id) const {
    return GetLanguageFontDataSdf(settings().ReplacementOf(currentType, id));
}

std::shared_ptr<Material> FontOrganizer::GetMaterial(const std::shared_ptr<Material>& material) {
    if (!material || material->address().empty()) return material;
    // The first material seen under an address is kept and returned for later ones with the same
    // address, so texts share one instance until ReleaseAll clears the list.
    return m_MaterialListSdf.try_emplace(material->address(), material).first->second;
}

}  // namespace App
