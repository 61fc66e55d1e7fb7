/*
 * Derives the consent rules of a country from its row in the master data.
 */
#include "app/legal/legal_utilities.h"

#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "schema/master_data/locale.pb.h"

namespace App::Legal::LegalUtilities {

ConsentType GetConsentType(int countryId) {
    const auto* country = MasterDataManager::instance().zorCode()[countryId];
    if (!country) return ConsentType::Other;
    // The order settles overlaps: the JPN row gives Jpn whatever its flags are, and a row with
    // both flags gives Gdpr.
    if (country->idalias() == "JPN") return ConsentType::Jpn;
    if (country->isgdpr() == 1) return ConsentType::Gdpr;
    return country->iscoppa() == 1 ? ConsentType::Coppa : ConsentType::Other;
}

ConsentType currentConsentType() {
    return GetConsentType(AppSaveDataUtility::GetCountryId());
}

}  // namespace App::Legal::LegalUtilities
