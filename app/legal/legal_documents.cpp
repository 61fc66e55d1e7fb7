/*
 * Accepts a legal JSON document only when its text can be read and holds something besides
 * defaults, so "{}" is refused although it is well formed.
 */
#include "app/legal/legal_documents.h"

namespace App::Legal {

bool JsonVersionData::Parse(const std::string& text) {
    return TryParse(text, m_Data) && IsAvailableData(m_Data);
}

bool JsonAgegateData::Parse(const std::string& text) {
    return TryParse(text, m_Data) && IsAvailableData(m_Data);
}

bool JsonLegalsData::IsAvailableData(const Data& data) {
    return !(data.PP.empty() && data.TOU.empty() && data.NA.empty() && data.DIS.empty());
}

bool JsonLegalsData::Parse(const std::string& text) {
    return TryParse(text, m_Data) && IsAvailableData(m_Data);
}

// Returns copies, in the order of their language codes, because the map sorts by key.
std::vector<JsonLegalsData> LegalDataStore::GetArray() const {
    const auto documents = std::views::values(m_LegalDataDictionary);
    return {documents.begin(), documents.end()};
}

}  // namespace App::Legal
