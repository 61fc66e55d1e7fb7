/*
 * Maps two-letter country codes to names in one locale. The list of countries and their English
 * names comes from a JSON file; for a locale other than "en", those names are looked up in the
 * locale's compiled gettext catalogue. Both files go through the Job, which makes them inputs of
 * the job.
 */
#include "tools/cook/country_names.h"

#include <fmt/format.h>

namespace Cook {
namespace {

constexpr char COUNTRIES[] = "/usr/share/iso-codes/json/iso_3166-1.json";
constexpr uint32_t CATALOGUE_MAGIC = 0x950412de;

// Takes the bytes in the machine's own order, so the magic number matches only a catalogue written
// in that order.
uint32_t WordAt(const std::string& bytes, size_t offset) {
    uint32_t word = 0;
    bytes.copy(reinterpret_cast<char*>(&word), sizeof word, offset);
    return word;
}

/// Reads a gettext catalogue: a count, then two lists of (length, offset), for the originals and the translations.
std::map<std::string, std::string> ReadCatalogue(Job& job, const std::string& path) {
    // Slim installations leave translations out; their countries then keep their English names.
    if (job.Digest(path).empty()) return {};
    const std::string bytes = job.Read(path);
    if (WordAt(bytes, 0) != CATALOGUE_MAGIC) throw Error(path, 0, "not a message catalogue");
    // An entry takes 8 bytes, length first: entry 2 of a list at 28 has its length at 44 and its
    // offset at 48.
    const auto entry = [&](size_t list, size_t index) {
        return bytes.substr(WordAt(bytes, list + index * 8 + 4), WordAt(bytes, list + index * 8));
    };
    std::map<std::string, std::string> translations;
    for (size_t i = 0; i < WordAt(bytes, 8); ++i)
        translations[entry(WordAt(bytes, 12), i)] = entry(WordAt(bytes, 16), i);
    return translations;
}

}  // namespace

std::map<std::string, std::string> CountryNames(Job& job, const std::string& locale) {
    const auto translations = ReadCatalogue(job, fmt::format("/usr/share/locale/{}/LC_MESSAGES/iso_3166-1.mo", locale));
    const Json countries = Json::parse(job.Read(COUNTRIES)).at("3166-1");
    std::map<std::string, std::string> names;
    for (const Json& country : countries) {
        // The order matters: a common name, where there is one, overwrites the formal one.
        for (const char* form : {"name", "common_name"}) {
            if (!country.contains(form)) continue;
            if (locale == "en") {
                names[country.at("alpha_2")] = country.at(form);
            } else if (const auto found = translations.find(country.at(form)); found != translations.end()) {
                names[country.at("alpha_2")] = found->second;
            }
        }
    }
    return names;
}

}  // namespace Cook
