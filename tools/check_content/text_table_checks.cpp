#include <regex>

#include "app/data/alias/language_code_alias.h"
#include "app/data/data_utility.h"
#include "app/data/text_table.h"
#include "app/ui/text/font_organizer.h"
#include "engine/canvas/text/shaped_text.h"
#include "engine/core/encoding.h"
#include "tools/check_content/check.h"

namespace CheckContent {
namespace {

using namespace App;
using Language = LanguageCodeAlias::Id;

/// What code or the tag engine replaces in a text: `{0}`, `<playtp>`, `<text:1400>`. Styling tags are the translator's.
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex PLACEHOLDER(R"(\{\d[^}]*\}|<(?!(b|i|br)>)[A-Za-z_]\w*(:[^<>]*)?>)");
    if (text.find_first_of("{<") == std::string::npos) return {};
    return {std::sregex_token_iterator(text.begin(), text.end(), PLACEHOLDER), std::sregex_token_iterator()};
}

void CheckText(const Data::MasterPbf::Text& texts, int id) {
    const std::string& english = texts.GetText(id, Language::ENG);
    const std::set<std::string> placeholders = Placeholders(english);
    for (const auto& [language, languageId] : LanguageCodeAlias::ROWS) {
        const std::string& text = texts.GetText(id, languageId);
        if (text.empty() && !english.empty()) Complain(fmt::format("text {}: its {} is empty", id, language));
        if (Placeholders(text) == placeholders) continue;
        Complain(fmt::format("text {}: its placeholders in {} are not those of the English", id, language));
    }
    constexpr std::string_view INSERTION = "<text:";
    for (const std::string& placeholder : placeholders) {
        if (placeholder.starts_with(INSERTION) && !texts.Contains(std::atoi(&placeholder[INSERTION.size()]))) {
            Complain(fmt::format("text {}: {} inserts no text", id, placeholder));
        }
    }
}

/// The cook stands English in for a missing translation and lists it; here each is a fault at its English line.
void CheckTranslated() {
    const std::string untranslated = Data::DataUtility::ReadShippedFile("Reports/untranslated.tsv");
    for (const auto row : std::views::split(untranslated, '\n')) {
        const std::string line(row.begin(), row.end());
        const size_t first = line.find('\t'), second = line.find('\t', first + 1);
        if (second == std::string::npos) continue;
        Complain(fmt::format("{}: text {} has no translation in {}", line.substr(second + 1), line.substr(0, first),
                             line.substr(first + 1, second - first - 1)));
    }
}

/// The fonts that a label can draw a language with: the stand-in of each authored face.
std::vector<std::shared_ptr<Engine::Font>> FontsOf(const TextFontSetting& setting, int language) {
    std::set<FontType> types;
    for (const auto& authored : setting.localizeSettings) types.insert(authored.fontType.at(language));
    std::vector<std::shared_ptr<Engine::Font>> fonts;
    for (const FontType type : types) {
        const std::string address = fmt::format("Fonts/{}", EnumName(type));
        fonts.push_back(std::static_pointer_cast<Engine::Font>(Engine::Assets::Require(address)));
    }
    return fonts;
}

/// Every character of every text has a glyph in each font that may draw its language; the first text that needs a
/// missing one is named. Characters are shaped one at a time, each once for a language.
void CheckGlyphs(const Data::MasterPbf::Text& texts) {
    const auto setting = std::static_pointer_cast<TextFontSetting>(Engine::Assets::Require("Fonts/TextFontSetting"));
    std::vector<int> ids;
    for (const auto& [id, translations] : texts.records()) ids.push_back(id);
    std::ranges::sort(ids);
    for (const auto& [language, languageId] : LanguageCodeAlias::ROWS) {
        std::map<char32_t, int> firstUse;
        for (const int id : ids) {
            for (const char32_t character : Engine::StyledText::Parse(texts.GetText(id, languageId), true).characters) {
                if (character > U' ') firstUse.try_emplace(character, id);
            }
        }
        for (const auto& font : FontsOf(*setting, languageId)) {
            for (const auto& [character, id] : firstUse) {
                const std::string utf8 = Engine::ToUtf8(std::u32string_view(&character, 1));
                const auto glyphs = font->Shape(utf8, false);
                if (std::ranges::none_of(glyphs, &Engine::ShapedGlyph::standIn)) continue;
                Complain(fmt::format("text {}: {} has no glyph for \"{}\" (U+{:04X}) in {}", id, font->name(), utf8,
                                     uint32_t(character), language));
            }
        }
    }
}

void CheckTexts() {
    const std::string conflicts = Data::DataUtility::ReadShippedFile("Reports/text_conflicts.txt");
    for (const auto line : std::views::split(conflicts, '\n')) {
        if (!line.empty()) Complain(std::string(line.begin(), line.end()));
    }
    CheckTranslated();
    Data::MasterPbf::Text texts;
    texts.Setup(Data::DataUtility::ReadShippedFile("MasterData/text.pbf"));
    for (const auto& [id, translations] : texts.records()) CheckText(texts, id);
    CheckGlyphs(texts);
}

const bool ADDED = AddContentCheck(CheckTexts);

}  // namespace
}  // namespace CheckContent
