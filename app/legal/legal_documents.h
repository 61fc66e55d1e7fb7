#pragma once

// The JSON documents that say what the player must have agreed to. Each `Parse` answers whether its text was usable,
// and leaves the document empty when it was not.

#include "framework/prelude.h"

namespace App::Legal {

/// Reads a document into a record, or leaves the record empty.
class BaseJsonData {
protected:
    template <class T>
    static bool TryParse(const std::string& text, T& result) {
        result = {};
        try {
            OverlayJson(result, text);
            return true;
        } catch (const DataError&) {
            result = {};
            return false;
        }
    }
};

/// The versions of the legal documents and of the list of consent countries.
class JsonVersionData : public BaseJsonData {
public:
    struct Data {
        REFLECT_RECORD(FIELDS(L, C))
        int L = 0;
        int C = 0;
    };

    static bool IsAvailableData(const Data& data) { return data.L != 0 || data.C != 0; }
    bool Parse(const std::string& text);

    /// The version of the legal documents.
    int L() const { return m_Data.L; }
    /// The version of the list of consent countries.
    int C() const { return m_Data.C; }

private:
    Data m_Data;
};

/// The least age at which each country's players may play unrestricted.
class JsonAgegateData : public BaseJsonData {
public:
    struct Data {
        struct CountryData {
            REFLECT_RECORD(FIELDS(id, age, type))
            /// The ISO code.
            std::string id;
            /// The least age that is not restricted.
            int age = 0;
            std::string type;
        };
        REFLECT_RECORD(FIELDS(countries))
        std::vector<CountryData> countries;
    };
    using Country = Data::CountryData;

    static bool IsAvailableData(const Data& data) { return !data.countries.empty(); }
    bool Parse(const std::string& text);

    const std::vector<Country>& countryList() const { return m_Data.countries; }

private:
    Data m_Data;
};

/// The privacy policy, the terms of use, the notation based on the act and the disclosure, in one language.
class JsonLegalsData : public BaseJsonData {
public:
    struct Data {
        REFLECT_RECORD(FIELDS(PP, TOU, NA, DIS))
        std::string PP, TOU, NA, DIS;
    };

    static bool IsAvailableData(const Data& data);
    bool Parse(const std::string& text);

    const std::string& PP() const { return m_Data.PP; }
    const std::string& TOU() const { return m_Data.TOU; }
    const std::string& NA() const { return m_Data.NA; }
    const std::string& DIS() const { return m_Data.DIS; }

private:
    Data m_Data;
};

/// The legal documents by document language code.
class LegalDataStore {
public:
    void Add(const std::string& languageCode, JsonLegalsData data) {
        m_LegalDataDictionary[languageCode] = std::move(data);
    }
    /// Throws for a code that was not added.
    const JsonLegalsData& Get(const std::string& languageCode) const { return m_LegalDataDictionary.at(languageCode); }
    std::vector<JsonLegalsData> GetArray() const;

private:
    std::map<std::string, JsonLegalsData> m_LegalDataDictionary;
};

}  // namespace App::Legal
