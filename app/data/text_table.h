#pragma once

#include <array>
#include <string>

#include "app/data/alias/language_code_alias.h"
#include "app/data/master_data_base.h"

namespace App::Data::MasterPbf {

/// Every text of the game, by id and language. To read one, `GetText` of app/data/text.h is enough.
class Text final : public IMasterDataBase {
public:
    static constexpr std::string_view NOT_EXIST_ID = "▽▽▽▽▽";
    /// The notice at start-up, which is shown in English or French whatever the player's language.
    static constexpr int NOTATION_ID = 1400;
    /// The language of the texts while none is saved.
    static constexpr LanguageCodeAlias::Id DEFAULT_LANGUAGE = LanguageCodeAlias::Id::JPN;

    /// Indexed by language id; the entries of `None` and `Max` are empty.
    using Translations = std::array<std::string, static_cast<size_t>(LanguageCodeAlias::Id::Max) + 1>;

    /// Keeps all twelve languages.
    void Setup(std::string_view data) override;
    /// Keeps the saved language only, but for `NOTATION_ID`.
    void SetData(std::string_view data);

    /// In the current language, with tags expanded; `NOT_EXIST_ID` for an unknown id.
    std::string operator[](int id) const;
    /// As stored. Throws for an unknown id.
    const std::string& GetText(int id, RowId languageCode) const;
    /// In the current language, as stored; false and empty for an unknown id.
    bool TryGetText(int id, std::string& text) const;

    /// The saved language, or the default one while none is saved.
    static int GetLanguageIndex();

    bool Contains(int id) const { return m_IntDictionary.contains(id); }
    int count() const { return static_cast<int>(m_IntDictionary.size()); }
    const std::unordered_map<int, Translations>& records() const { return m_IntDictionary; }

private:
    void CreateDictionary(std::string_view data, int firstLanguage, int lastLanguage);

    std::unordered_map<int, Translations> m_IntDictionary;
};

}  // namespace App::Data::MasterPbf
