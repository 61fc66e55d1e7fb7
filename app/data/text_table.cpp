/*
 * Turns the serialized text table into a map from text id to one string per language, and reads it
 * back in the saved language. Setup or SetData must fill the map before a lookup. operator[] goes
 * through TryGetText and then expands tags, and a tag may in turn read this table through
 * TryGetText.
 */
#include "app/data/text_table.h"

#include <fmt/format.h>

#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/text.h"
#include "app/data/text_tag.h"
#include "schema/master_data/text.pb.h"

namespace App::Data::MasterPbf {
namespace {

constexpr int FIRST_LANGUAGE = static_cast<int>(LanguageCodeAlias::Id::JPN);
constexpr int LAST_LANGUAGE = static_cast<int>(LanguageCodeAlias::Id::NLD);

bool IsLanguage(int id) {
    return id >= FIRST_LANGUAGE && id <= LAST_LANGUAGE;
}

}  // namespace

void Text::Setup(std::string_view data) {
    CreateDictionary(data, FIRST_LANGUAGE, LAST_LANGUAGE);
}

// The language is read at load time. After the saved language changes the table must be loaded
// again, because lookups use the new language and its strings were not kept.
void Text::SetData(std::string_view data) {
    const int language = AppSaveDataUtility::GetLanguageId();
    CreateDictionary(data, language, language);
}

void Text::CreateDictionary(std::string_view data, int firstLanguage, int lastLanguage) {
    masterData::text table;
    if (!table.ParseFromArray(data.data(), static_cast<int>(data.size()))) {
        throw DataError("the text table does not parse");
    }
    // The rows are gathered in a local map and moved in at the end, so a duplicate id that throws
    // leaves the earlier texts in place.
    std::unordered_map<int, Translations> texts(table.records().size());
    for (const masterData::textRecord& row : table.records()) {
        const auto [entry, isNew] = texts.try_emplace(row.id());
        if (!isNew) throw DataError(fmt::format("the text table has two rows {}", row.id()));
        for (int language = FIRST_LANGUAGE; language <= LAST_LANGUAGE; ++language) {
            // A skipped language stays an empty string in its entry, so reading it gives "" and
            // not an error.
            if ((language < firstLanguage || language > lastLanguage) && row.id() != NOTATION_ID) continue;
            // The language columns follow the id, in the order of the language ids.
            entry->second[language] = row.GetReflection()->GetString(row, row.GetDescriptor()->field(language));
        }
    }
    m_IntDictionary = std::move(texts);
}

std::string Text::operator[](int id) const {
    std::string text;
    return TryGetText(id, text) ? TextTag::Replace(text) : std::string(NOT_EXIST_ID);
}

// The reference is good only until the next load replaces the map. A language beyond the array
// throws std::out_of_range too, from at().
const std::string& Text::GetText(int id, RowId languageCode) const {
    const auto found = m_IntDictionary.find(id);
    if (found == m_IntDictionary.end()) throw std::out_of_range(fmt::format("there is no text {}", id));
    return found->second.at(languageCode.value);
}

bool Text::TryGetText(int id, std::string& text) const {
    const bool exists = Contains(id);
    text = exists ? GetText(id, GetLanguageIndex()) : "";
    return exists;
}

// Any id outside FIRST_LANGUAGE to LAST_LANGUAGE counts as no saved language.
int Text::GetLanguageIndex() {
    const int language = AppSaveDataUtility::GetLanguageId();
    return IsLanguage(language) ? language : ToInt(DEFAULT_LANGUAGE);
}

}  // namespace App::Data::MasterPbf

std::string App::GetText(int textId) {
    return MasterDataManager::instance().text()[textId];
}
