/*
 * Follows the game from its first screen to the title, with the legal questions asked on the way.
 * The first tests call plain functions for fades, languages and document parsing. The Startup
 * tests run the real game on a new save and change country, language or stored versions before
 * they look at the result, because the consent rules are derived from those. The last tests open
 * the age pad in both of its screens, without the game around it, and record what it reports.
 */
#include "app/data/alias/zor_code_alias.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/general/app_fade.h"
#include "app/legal/consent_control.h"
#include "app/sequence/bootstrap.h"
#include "app/sequence/option/option_language.h"
#include "app/sequence/sequence_utility.h"
#include "app/sequence/startup/country_select.h"
#include "app/sports/global/touch_effect_organizer.h"
#include "app/ui/startup/ui_gdpr_coppa.h"
#include "app/ui/startup/ui_terms.h"
#include "engine/platform/device.h"
#include "schema/api/Api.pb.h"
#include "tests/app/game_fixture.h"

namespace App {
namespace {

using namespace Legal;
using Country = ZorCodeAlias::Id;
using Language = LanguageCodeAlias::Id;
using testing::EndsWith;
namespace Save = AppSaveDataUtility;

// The pair is directed and compared with case: swapping the two names or writing a small c brings
// the fade back. TestAutoSports is exempt when coming from SportsSequence, not from HomeSequence.
TEST(Bootstrap, FadesAllButTheListedChanges) {
    EXPECT_FALSE(Bootstrap::IsFade("Title", "CheckAccount"));
    EXPECT_TRUE(Bootstrap::IsFade("Title", "checkAccount"));
    EXPECT_TRUE(Bootstrap::IsFade("CheckAccount", "Title"));
    EXPECT_FALSE(Bootstrap::IsFade("SportsSequence", "TestAutoSports"));
    EXPECT_TRUE(Bootstrap::IsFade("HomeSequence", "TestAutoSports"));
}

TEST(OptionLanguage, TakesTheDevicesLanguageOrEnglish) {
    using enum Language;
    // Chinese is decided by the region: TW and HK give ZHO, CN gives CHI, and a bare "zh" falls to
    // English like an unsupported language. German is recognized without a region.
    const std::pair<const char*, Language> locales[] = {{"ja_JP", JPN}, {"pt_BR", POR}, {"de", DEU},
                                                        {"zh_TW", ZHO}, {"zh_HK", ZHO}, {"zh_CN", CHI},
                                                        {"zh", ENG},    {"sv_SE", ENG}, {"", ENG}};
    for (const auto& [locale, language] : locales) {
        EXPECT_EQ(Sequence::OptionLanguage::LanguageOf({.locale = locale}), language) << locale;
    }
}

TEST(LegalDocuments, AnUnusableTextLeavesTheDocumentEmpty) {
    // Covers text that is no JSON, a wrong top-level type, absent keys, a key in the wrong case
    // and a value of the wrong type. In the last one L is valid, but the bad C rejects the whole
    // document.
    for (const char* text : {"", "{", "[]", "{}", R"({"l": 3})", R"({"L": 3, "C": "x"})"}) {
        JsonVersionData version;
        // A good document is loaded first, so the 0 expected below shows that a failed parse wipes
        // the old value of 2 and does not leave it behind.
        ASSERT_TRUE(version.Parse(R"({"L": 2, "Other": 1})"));
        EXPECT_FALSE(version.Parse(text)) << text;
        EXPECT_EQ(version.L(), 0) << text;
        EXPECT_FALSE(JsonAgegateData().Parse(text)) << text;
        EXPECT_FALSE(JsonLegalsData().Parse(text)) << text;
    }
}

/// The game, started on a new save and waiting on its first visible screen.
class Startup : public GameTest {
protected:
    Startup() : GameTest("ZorNotation") {}

    // Callers read isNeedAgree directly afterwards without stepping, so the update has to be
    // complete when this returns.
    static void UpdateVersions() {
        Trackable().StartTask(ConsentControl::instance().UpdateVersions(LegalUtilities::currentConsentType()));
    }
};

TEST_F(Startup, TheNotationShowsInEveryLanguage) {
    for (const Language language : {Language::JPN, Language::FRA, Language::KOR}) {
        // The language is set before the screen is requested again, since the text is looked up as
        // the screen is built.
        Save::SetLanguageId(ToInt(language));
        SequenceUtility::RequestChangeMainSequence(true);
        WaitFor("ZorNotation");
        EXPECT_THAT(GameObject::Find("Notation")->GetComponent<Label>()->text(), testing::HasSubstr("Kelvaro"));
    }
}

TEST_F(Startup, TouchesSparkleOnlyFromTheTitleOn) {
    for (const std::string_view screen : {"ZorNotation", "DravikLogo", "Title"}) {
        WaitFor(screen);
        EXPECT_EQ(TouchEffectOrganizer::instance().isEnable(), screen == "Title") << screen;
    }
}

TEST_F(Startup, TheLetterBoxIsAnsweredWithNoLetters) {
    std::any answer;
    const Callback<std::any> keep = Unowned([&](std::any response) { answer = std::move(response); });
    // An unlisted screen returns false and leaves the callback uncalled. The letter box returns
    // true and passes an empty message of the type its reader casts to, which serializes to 0
    // bytes.
    EXPECT_FALSE(Bootstrap::GetConnectionInformation("Title", true, keep, {}));
    EXPECT_FALSE(answer.has_value());
    EXPECT_TRUE(Bootstrap::GetConnectionInformation("ChallengeLetterBox", true, keep, {}));
    EXPECT_EQ(std::any_cast<Api::GetChallengeLetters::Response::Returns>(answer).ByteSizeLong(), 0u);
}

TEST_F(Startup, ARegionGivesItsConsentRules) {
    // Codes are matched with case, so "de" is not Germany here and falls to Other, as does an
    // empty code.
    const std::pair<const char*, ConsentType> regions[] = {{"JP", ConsentType::Jpn},   {"DE", ConsentType::Gdpr},
                                                           {"US", ConsentType::Coppa}, {"BR", ConsentType::Other},
                                                           {"de", ConsentType::Other}, {"", ConsentType::Other}};
    for (const auto& [code, type] : regions) {
        EXPECT_EQ(LegalUtilities::GetConsentType(Sequence::CountrySelect::ConvertISOCode2RegionCode(code)), type)
            << code;
    }
}

TEST_F(Startup, OnlyANewerDocumentAsksForAgreementAgain) {
    auto& consent = ConsentControl::instance();
    UpdateVersions();
    EXPECT_TRUE(consent.isNeedAgree());
    // Recording the agreement does not lift the need by itself.
    consent.UpdateLegalsAgreedVersionUpdate();
    EXPECT_TRUE(consent.isNeedAgree());
    // A stored version above the document's asks for nothing. Lowering the country version by one
    // is then enough to ask again, so either document can trigger the question alone.
    Save::SetLegalsVersion(Save::GetLegalsVersion() + 1);
    UpdateVersions();
    EXPECT_FALSE(consent.isNeedAgree());
    Save::SetGdprCountryVersion(Save::GetGdprCountryVersion() - 1);
    UpdateVersions();
    EXPECT_TRUE(consent.isNeedAgree());
}

TEST_F(Startup, TheAgeThresholdIsTheRegionsOrThirteen) {
    Context context;
    JsonAgegateData gate;
    // Here the case of the id does not matter, since "fr" must supply the 15 for France. The
    // United States has no entry and falls back to 13.
    ASSERT_TRUE(gate.Parse(R"({"countries": [{"id": "DE", "age": 16}, {"id": "fr", "age": 15}]})"));
    for (const auto [country, threshold] : {std::pair(Country::GER, 16), {Country::FRA, 15}, {Country::USA, 13}}) {
        Save::SetCountryId(ToInt(country));
        context.SetAgegateData(gate);
        // The threshold itself is allowed: in Germany 15 is restricted and 16 is not.
        for (const int age : {threshold - 1, threshold}) {
            context.SetUserInputAge(age);
            EXPECT_EQ(ConsentControl::isRestrictedUserByAge(), age < threshold) << threshold;
        }
    }

    Save::SetCountryId(ToInt(Country::GER));
    UpdateVersions();
    // The age of 15 is chosen to lie above the fallback of 13, so a restriction can come only from
    // an age set for the country.
    ConsentControl::instance().SetUserInputAge(15);
    EXPECT_TRUE(ConsentControl::isRestrictedUserByAge()) << "by the shipped document";
}

TEST_F(Startup, TheLegalPagesFollowTheLanguage) {
    // Terms and disclosure fall back to English separately: Japanese and Chinese have terms of
    // their own but share the English disclosure, and German uses English for both.
    const std::tuple<Language, const char*, const char*> pages[] = {{Language::JPN, "/jp/terms/", "/en/disclosure/"},
                                                                    {Language::FRA, "/fr/terms/", "/fr/disclosure/"},
                                                                    {Language::CHI, "/tc/terms/", "/en/disclosure/"},
                                                                    {Language::DEU, "/en/terms/", "/en/disclosure/"}};
    for (const auto& [language, terms, disclosure] : pages) {
        Save::SetLanguageId(ToInt(language));
        EXPECT_THAT(ConsentControl::termsOfUseUrl(), EndsWith(terms));
        EXPECT_THAT(ConsentControl::disclosureUrl(), EndsWith(disclosure));
    }
}

TEST_F(Startup, TheCautionInJapanTakesATouchOnlyOnceItShows) {
    Save::SetCountryId(ToInt(Country::JPN));
    AppFade::NoLoadingOut([] { Fwk::SequenceManager::instance().RequestChange("CautionForMinors"); });
    WaitFor("CautionForMinors");
    // This touch falls before the screen has faded in and must be ignored. The two seconds give a
    // wrongly accepted touch time to change the screen, before the second one is made.
    Tap({300, 600});
    StepSeconds(2);
    WaitFor("CautionForMinors");
    EXPECT_TRUE(AppFade::IsIn());
    Tap({300, 600});
    WaitFor("Title");
}

class AgePad : public UITest {
protected:
    /// Presses OK while the pad is empty, and again once it reads 15.
    static void EnterAge() {
        // The first OK must report nothing, which the tests see from the single "15" recorded.
        // Settling before each tap lets the pad take in the previous key.
        for (const char* key : {"AgeOk", "Key1", "Key5", "AgeOk"}) {
            Settle();
            TapOn(key);
        }
    }
};

TEST_F(AgePad, TakesThePlaceOfTheTerms) {
    const auto screen = Create<UI::Startup::UIPrivacyPolicyAndTermsOfServiceController>(
        "Prefabs/UI/PrivacyPolicyAndTermsOfService/UIPrivacyPolicyAndTermsOfService");
    screen->onClickEnterAge() = Unowned([this](int age) { m_Calls.push_back(std::to_string(age)); });
    screen->SetActiveInputAge(true);
    EXPECT_FALSE(GameObject::Find("Documents"));
    EnterAge();
    // With input off, the pad still reads 15 but OK must not report it again, so the list keeps
    // its one entry.
    screen->SetSetEnableInput(false);
    Settle();
    TapOn("AgeOk");
    EXPECT_THAT(m_Calls, testing::ElementsAre("15"));
}

TEST_F(AgePad, OpensAndClosesOnTheConsentScreen) {
    const auto screen = Create<UI::Startup::UIGdprCoppaController>("Prefabs/UI/GdprCoppa/UIGdprCoppa");
    // This screen's callback brings no age along, so it is read back from the screen.
    screen->onClickDecideAge = Unowned([&] { m_Calls.push_back(std::to_string(screen->inputAge())); });
    screen->Setup();
    screen->ShowInputAge();
    EnterAge();
    EXPECT_THAT(m_Calls, testing::ElementsAre("15"));
    screen->HideInputAge();
    Settle();
    EXPECT_FALSE(GameObject::Find("AgeOk"));
}

}  // namespace
}  // namespace App
