/*
 * Merges the text files of all languages and the country names into one table, with a row for each
 * English id. TextCook gathers everything in m_Languages first, then looks for texts without
 * English, and only then fills the rows. Malformed lines and unknown languages throw, while
 * duplicates and texts without English are collected in a report. A second report lists what is
 * untranslated.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "schema/master_data/text.pb.h"
#include "tools/cook/country_names.h"
#include "tools/cook/csv.h"
#include "tools/cook/kind.h"

namespace Cook {
namespace {

// Both the folder of the English files and the field of the text record.
constexpr char SOURCE_LANGUAGE[] = "eng";
constexpr char LANGUAGE_TABLE[] = "tables/languageCode.csv";
constexpr char COUNTRY_TABLE[] = "tables/zorCode.csv";

struct Entry {
    std::string text;
    /// `file:line`; empty for a country's name.
    std::string place;
};
using Texts = std::map<int32_t, Entry>;

bool IsTextFile(const std::string& path) {
    return path.starts_with("text/") && path.ends_with(".tsv");
}

/// Turns `\n`, `\t` and `\\` into what they stand for.
std::string Unescape(const std::string& source, int line, std::string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            result += text[i];
            continue;
        }
        // The place of the character in "nt\\" is also the place of its replacement below: `t` is
        // at 1, which gives a tab. A backslash at the very end has nothing after it and is
        // refused.
        const size_t escape = ++i < text.size() ? std::string_view("nt\\").find(text[i]) : std::string_view::npos;
        if (escape == std::string_view::npos) throw Error(source, line, "a backslash must be followed by n, t or \\");
        result += "\n\t\\"[escape];
    }
    return result;
}

/// Gathers the texts of every language into the text table.
class TextCook {
public:
    explicit TextCook(Job& job) : m_Job(job) {}

    void Cook() {
        for (const std::string& file : m_Job.files()) ReadTexts(file);
        // Must follow the text files, whose entries win over the names added here.
        AddCountryNames();
        FindOrphans();
        masterData::text table;
        for (const auto& [id, english] : m_Languages[SOURCE_LANGUAGE]) FillRow(*table.add_records(), id, english.text);
        m_Job.EmitFile("MasterData/text.pbf", "TextAsset", table.SerializeAsString());
        m_Job.EmitFile("Reports/untranslated.tsv", "TextAsset", m_Untranslated);
        m_Job.EmitFile("Reports/text_conflicts.txt", "TextAsset", m_Conflicts);
    }

private:
    void ReadTexts(const std::string& source) {
        // `text/eng/menu.tsv` belongs to `eng`. The record also has a field `id`, which is no
        // language and is refused as a folder.
        const std::string language = std::filesystem::path(source).parent_path().filename();
        if (language == "id" || !masterData::textRecord::descriptor()->FindFieldByName(language)) {
            throw Error(source, 0, fmt::format("\"{}\" is no language", language));
        }
        const std::string contents = m_Job.ReadText(source);
        for (const auto& [number, line] : ContentLines(contents)) {
            const size_t tab = line.find('\t');
            // Without a tab the whole line is taken as the id, and the text is empty.
            const std::optional<int32_t> id = ParseInt(line.substr(0, tab));
            if (!id) throw Error(source, number, "expected an id, a tab and the text");
            const std::string text = tab == line.npos ? "" : Unescape(source, number, line.substr(tab + 1));
            const std::string place = fmt::format("{}:{}", source, number);
            // The first definition stays, and a later one is only reported, so the order of the
            // files decides which text is used.
            const auto [first, isNew] = m_Languages[language].try_emplace(*id, text, place);
            if (!isNew) m_Conflicts += fmt::format("{}: text {} is defined at {}\n", place, *id, first->second.place);
        }
    }

    /// Names the countries that the text files leave out.
    void AddCountryNames() {
        if (m_Job.Digest(LANGUAGE_TABLE).empty() || m_Job.Digest(COUNTRY_TABLE).empty()) return;
        const Csv languages(LANGUAGE_TABLE, m_Job.Read(LANGUAGE_TABLE));
        const Csv countries(COUNTRY_TABLE, m_Job.Read(COUNTRY_TABLE));
        for (const Csv::Row& language : languages.rows) {
            // A language's id is one less than its field number in the text record: id 1 fills
            // field 2.
            const int column = ParseInt(languages.Cell(language, "id")).value() + 1;
            const auto* field = masterData::textRecord::descriptor()->FindFieldByNumber(column);
            if (!field) throw Error(LANGUAGE_TABLE, language.line, "the text table has no such language");
            const auto names = CountryNames(m_Job, languages.Cell(language, "code"));
            for (const Csv::Row& country : countries.rows) {
                const auto name = names.find(countries.Cell(country, "isoCode"));
                const std::optional<int32_t> id = ParseInt(countries.Cell(country, "nameTextId"));
                // try_emplace leaves an id that already has a text alone. Countries without a
                // known name or a numeric text id are passed over.
                if (name != names.end() && id) m_Languages[field->name()].try_emplace(*id, name->second, "");
            }
        }
    }

    void FindOrphans() {
        // Looked up before the loop, because the lookup may add an empty entry to the map that the
        // loop walks.
        const Texts& english = m_Languages[SOURCE_LANGUAGE];
        for (const auto& [language, texts] : m_Languages) {
            for (const auto& [id, entry] : texts) {
                if (!english.contains(id)) m_Conflicts += fmt::format("{}: text {} has no English\n", entry.place, id);
            }
        }
    }

    /// The game falls back on no other language, so English stands in here for what is not translated.
    void FillRow(masterData::textRecord& row, int32_t id, const std::string& english) {
        row.set_id(id);
        std::vector<std::string> missing;
        // Starts at 1 to skip the id, which must therefore stay the first field of the record,
        // with only languages after it.
        for (int i = 1; i < row.GetDescriptor()->field_count(); ++i) {
            const auto* field = row.GetDescriptor()->field(i);
            // This may add an empty language while Cook is walking the English texts. That is
            // allowed because std::map keeps references and iterators valid when it grows.
            const Texts& texts = m_Languages[field->name()];
            const auto found = texts.find(id);
            if (found == texts.end()) missing.push_back(field->name());
            row.GetReflection()->SetString(&row, field, found == texts.end() ? english : found->second.text);
        }
        // An empty English text leaves nothing to translate, so it is not reported.
        if (missing.empty() || english.empty()) return;
        // A line holds the id, the languages that lack it and the place of the English text,
        // separated by tabs.
        m_Untranslated +=
            fmt::format("{}\t{}\t{}\n", id, fmt::join(missing, " "), m_Languages[SOURCE_LANGUAGE].at(id).place);
    }

    Job& m_Job;
    // Keyed by the folder's name, which is also the field's name in the text record.
    std::map<std::string, Texts> m_Languages;
    std::string m_Untranslated;
    /// Mistakes that leave the table usable. The content check fails on them, so the game can be run meanwhile.
    std::string m_Conflicts;
};

const bool REGISTERED = Register(Kind{"text", IsTextFile, [](Job& job) { TextCook(job).Cook(); }, "text"});

}  // namespace
}  // namespace Cook
