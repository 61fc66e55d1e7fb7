/*
 * Compares the versions in a JSON asset with those in the save data to decide whether the player
 * has to agree, and builds the addresses of the legal pages. UpdateVersions comes first: it sets
 * the consent type that SetUserInputAge looks at, and reads the versions that
 * UpdateLegalsAgreedVersionUpdate later saves as accepted. An address takes two mappings, from the
 * saved language to a document language and from that to the spelling in the address.
 */
#include "app/legal/consent_control.h"

#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/general/constants.h"
#include "app/network/settings.h"
#include "schema/master_data/locale.pb.h"

namespace App::Legal {
namespace {

/// A document that is missing is a fault, and reads as an empty one.
template <class Document>
Document ReadDocument(const std::string& address) {
    Document document;
    // The answer of Parse is not needed here, since an unusable text leaves the document empty
    // too.
    if (const auto asset = Assets::Load<TextAsset>(address)) document.Parse(asset->text);
    return document;
}

bool IsSameCode(std::string_view a, std::string_view b) {
    // tolower is undefined for negative values, which a plain char can hold, so the letters pass
    // through unsigned char.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::string PageUrl(std::string_view languageCode, std::string_view page) {
    return fmt::format("{}/{}/{}/", Network::Settings::LEGAL_SITE, ConsentControl::ToLocalLanguageCode(languageCode),
                       page);
}

}  // namespace

int Context::userAgreedLegalVersion() {
    return AppSaveDataUtility::GetLegalsVersion();
}

int Context::userAgreedCountryDataVersion() {
    return AppSaveDataUtility::GetGdprCountryVersion();
}

int Context::userInputAge() {
    return AppSaveDataUtility::GetInputAge();
}

bool Context::isRestrictedUserByAge() {
    return AppSaveDataUtility::GetRestrictedByAge();
}

void Context::SetVersionData(JsonVersionData data) {
    m_VersionData = data;
    // One newer version is enough: with 3 and 2 saved for L and C, a document with 3 and 3 asks
    // again.
    m_IsNeedAgree = data.C() > userAgreedCountryDataVersion() || data.L() > userAgreedLegalVersion();
}

void Context::SetAgegateData(JsonAgegateData data) {
    m_AgegateData = std::move(data);
    // Cleared first, so that a country without a row does not keep the row of an earlier one.
    m_CheckCountry.reset();
    const auto* region = MasterDataManager::instance().zorCode()[AppSaveDataUtility::GetCountryId()];
    if (!region) return;
    const auto& countries = m_AgegateData.countryList();
    const auto found =
        std::ranges::find_if(countries, [&](const auto& row) { return IsSameCode(row.id, region->isocode()); });
    if (found != countries.end()) m_CheckCountry = *found;
}

void Context::SetUserInputAge(int age) const {
    AppSaveDataUtility::SetInputAge(age);
    // The age must be saved before this, because the comparison reads it back. With a threshold of
    // 16, an age of 15 is restricted and 16 is not.
    const int threshold = m_CheckCountry ? m_CheckCountry->age : Constants::DEFAULT_AGE_OVER;
    AppSaveDataUtility::SetRestrictedByAge(userInputAge() < threshold);
}

void Context::UpdateLegalsAgreedVersion() const {
    AppSaveDataUtility::SetLegalsVersion(m_VersionData.L());
}

void Context::UpdateCountryAgreedVersion() const {
    AppSaveDataUtility::SetGdprCountryVersion(m_VersionData.C());
}

Task ConsentControl::UpdateVersions(ConsentType consentType) {
    m_Context.SetConsentType(consentType);
    UpdateConsentVersion();
    co_return;
}

void ConsentControl::UpdateConsentVersion() {
    m_Context.SetVersionData(ReadDocument<JsonVersionData>(versionJsonResourcePath));
}

void ConsentControl::UpdateLegalsAgreedVersionUpdate() {
    m_Context.UpdateCountryAgreedVersion();
    m_Context.UpdateLegalsAgreedVersion();
}

void ConsentControl::SetUserInputAge(int age) {
    // This has to come before the age is set, since the threshold is taken from the row found
    // here.
    if (m_Context.consentType() == ConsentType::Gdpr) {
        m_Context.SetAgegateData(ReadDocument<JsonAgegateData>(agegateJsonResourcePath));
    }
    m_Context.SetUserInputAge(age);
}

std::string ConsentControl::privacyPolicyUrl() {
    return PageUrl(languageCode(), "privacy");
}

std::string ConsentControl::termsOfUseUrl() {
    return PageUrl(languageCode(), "terms");
}

std::string ConsentControl::disclosureUrl() {
    // The page comes in two languages: French players get "fr", and all others get "uk", which the
    // address spells "en".
    return PageUrl(languageCode() == "fr" ? "fr" : "uk", "disclosure");
}

std::string ConsentControl::notationBasedOnActUrl() {
    return PageUrl("ja", "commercial-transactions");
}

std::string_view ConsentControl::languageCode() {
    using enum LanguageCodeAlias::Id;
    switch (static_cast<LanguageCodeAlias::Id>(AppSaveDataUtility::GetLanguageId())) {
        case JPN: return "ja";
        case FRA: return "fr";
        // Both Chinese ids share one document language. An id not listed here falls to "uk".
        case ZHO:
        case CHI: return "hk";
        default: return "uk";
    }
}

// A code not named here, such as "fr", comes back unchanged as a view of the argument's text, so
// the result must not outlive that text.
std::string_view ConsentControl::ToLocalLanguageCode(std::string_view languageCode) {
    if (languageCode == "ja") return "jp";
    if (languageCode == "uk") return "en";
    return languageCode == "hk" ? "tc" : languageCode;
}

}  // namespace App::Legal
