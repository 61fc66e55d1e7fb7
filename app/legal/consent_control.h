#pragma once

#include "app/legal/legal_documents.h"
#include "app/legal/legal_utilities.h"
#include "framework/core/singleton.h"

namespace App::Legal {

/// The consent documents as last read, compared with what the save data says the player has agreed to.
class Context {
public:
    bool isNeedLegalsDL = false;
    bool isNeedCountryDL = false;

    /// True until a version document has been read. Agreeing does not change it; the next reading does.
    bool isNeedAgree() const { return m_IsNeedAgree; }
    /// The age-gate row of the player's region.
    const std::optional<JsonAgegateData::Country>& checkCountry() const { return m_CheckCountry; }
    ConsentType consentType() const { return m_ConsentType; }
    void SetConsentType(ConsentType type) { m_ConsentType = type; }

    static int userAgreedLegalVersion();
    static int userAgreedCountryDataVersion();
    static int userInputAge();
    static bool isRestrictedUserByAge();

    void SetVersionData(JsonVersionData data);
    void SetAgegateData(JsonAgegateData data);
    /// Saves the age, and whether it is below the region's threshold.
    void SetUserInputAge(int age) const;
    void UpdateLegalsAgreedVersion() const;
    void UpdateCountryAgreedVersion() const;

private:
    bool m_IsNeedAgree = true;
    std::optional<JsonAgegateData::Country> m_CheckCountry;
    ConsentType m_ConsentType = ConsentType::None;
    JsonVersionData m_VersionData;
    JsonAgegateData m_AgegateData;
};

/// Decides whether the legal documents must be accepted, and knows their pages.
class ConsentControl : public Fwk::Singleton<ConsentControl> {
public:
    static constexpr const char* versionJsonResourcePath = "Gdpr/version";
    static constexpr const char* agegateJsonResourcePath = "Gdpr/agegate";
    static constexpr std::array<std::string_view, 4> allLanguageCodes = {"ja", "fr", "hk", "uk"};

    /// Ends within its first step.
    Task UpdateVersions(ConsentType consentType);
    void UpdateConsentVersion();
    /// Saves the versions that were last read as accepted.
    void UpdateLegalsAgreedVersionUpdate();
    void SetUserInputAge(int age);

    bool isNeedAgree() const { return m_Context.isNeedAgree(); }
    static bool isRestrictedUserByAge() { return Context::isRestrictedUserByAge(); }

    static std::string privacyPolicyUrl();
    static std::string termsOfUseUrl();
    static std::string disclosureUrl();
    static std::string notationBasedOnActUrl();

    /// The one of `allLanguageCodes` that serves the saved language.
    static std::string_view languageCode();
    /// A document language as the pages' addresses spell it.
    static std::string_view ToLocalLanguageCode(std::string_view languageCode);

private:
    Context m_Context;
};

}  // namespace App::Legal
