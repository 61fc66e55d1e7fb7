/*
 * Requests the next screen of the start-up chain by name. The branching steps look at the saved
 * language, country, team country and user name and at the consent type, so that a question
 * already answered is passed over; the other steps lead to one fixed screen.
 */
#include "app/sequence/sequence_utility.h"

#include "app/data/save_data/app_save_data_utility.h"
#include "app/legal/legal_utilities.h"
#include "framework/sequence/sequence_manager.h"

namespace App::SequenceUtility {
namespace {

constexpr int NO_TEAM_COUNTRY = -1;

void Request(const std::string& sequenceName) {
    Fwk::SequenceManager::instance().RequestChange(sequenceName);
}

bool HasTeamCountry() {
    return AppSaveDataUtility::GetZorCountryId() != NO_TEAM_COUNTRY;
}

// Both parts are needed: a saved team country with an empty name still leads to the name input.
void RequestProfileOrAccount() {
    const bool hasProfile = HasTeamCountry() && !AppSaveDataUtility::GetUserName().empty();
    Request(hasProfile ? "CheckAccount" : "UserNameInput");
}

}  // namespace

void RequestChangeResetToNext(bool isNextMainSequence) {
    // Language is settled before country, and an id below 1 counts as not chosen.
    if (!isNextMainSequence) {
        Request("DebugTitle");
    } else if (AppSaveDataUtility::GetLanguageId() < 1) {
        Request("OptionLanguage");
    } else if (AppSaveDataUtility::GetCountryId() < 1) {
        Request("CountrySelect");
    } else {
        Request("ZorNotation");
    }
}

void RequestChangeTitleToNext() {
    using Legal::ConsentType;
    const ConsentType consent = Legal::LegalUtilities::currentConsentType();
    if (HasTeamCountry() || consent == ConsentType::Gdpr || consent == ConsentType::Coppa) {
        RequestProfileOrAccount();
    } else {
        Request("PrivacyPolicyAndTermsOfService");
    }
}

void RequestChangePrivacyPolicyToNext() {
    RequestProfileOrAccount();
}

void RequestChangeZorCountrySelectToNext() {
    Request("CheckAccount");
}

void RequestChangeStartupStoryToNext() {
    Request("StartupSportsBoot");
}

void RequestChangeCheckVersionToNext() {
    Request("AssetDownload");
}

}  // namespace App::SequenceUtility
