#pragma once

namespace App::Legal {

/// The consent rules of a region.
enum class ConsentType { None, Gdpr, Coppa, Jpn, Other };

namespace LegalUtilities {

/// `countryId` is a row of the country table; any other id gives `Other`.
ConsentType GetConsentType(int countryId);
/// That of the saved region.
ConsentType currentConsentType();

}  // namespace LegalUtilities

}  // namespace App::Legal
