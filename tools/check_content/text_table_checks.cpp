#include <regex>

#include "app/data/alias/language_code_alias.h"
#include "app/data/data_utility.h"
#include "app/data/text_table.h"
#include "tools/check_content/check.h"

namespace CheckContent {
namespace {

using namespace App;

/// What code or the tag engine replaces in a text: `{0}`, `<playtp>`, `<text:1400>`. Styling tags are the translator's.
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex PLACEHOLDER(R"(\{\d[^}]*\}|<(?!(b|i|br)>)[A-Za-z_]\w*(:[^<>]*)?>)");
    if (text.find_first_of("{<") == std::string::npos) return {};
    return {std::sregex_token_iterator(text.begin(), text.end(), PLACEHOLDER), std::sregex_token_iterator()};
}

void CheckText(const Data::MasterPbf::Text& texts, int id) {
    const std::set<std::string> placeholders = Placeholders(texts.GetText(id, LanguageCodeAlias::Id::ENG));
    for (const auto& [language, languageId] : LanguageCodeAlias::ROWS) {
        if (Placeholders(texts.GetText(id, languageId)) == placeholders) continue;
        Complain(fmt::format("text {}: its placeholders in {} are not those of the English", id, language));
    }
    constexpr std::string_view INSERTION = "<text:";
    for (const std::string& placeholder : placeholders) {
        if (placeholder.starts_with(INSERTION) && !texts.Contains(std::atoi(&placeholder[INSERTION.size()]))) {
            Complain(fmt::format("text {}: {} inserts no text", id, placeholder));
        }
    }
}

void CheckTexts() {
    const std::string conflicts = Data::DataUtility::ReadShippedFile("Reports/text_conflicts.txt");
    for (const auto line : std::views::split(conflicts, '\n')) {
        if (!line.empty()) Complain(std::string(line.begin(), line.end()));
    }
    Data::MasterPbf::Text texts;
    texts.Setup(Data::DataUtility::ReadShippedFile("MasterData/text.pbf"));
    for (const auto& [id, translations] : texts.records()) CheckText(texts, id);
}

const bool ADDED = AddContentCheck(CheckTexts);

}  // namespace
}  // namespace CheckContent
