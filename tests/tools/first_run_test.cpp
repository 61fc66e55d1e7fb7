#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "tests/support/program.h"

namespace {

namespace Files = Engine::Files;

/// Several runs of the real game on one user folder. Each ends as a killed game would.
class FirstRun : public testing::Test {
protected:
    /// Plays up to a screen, and answers the screens that asked the player for something on the way.
    std::string PlayTo(const std::string& screen, const std::string& locale) const {
        const Files::Path script = m_Folder.path() / "script.lua";
        Files::Replace(script, R"(io.write(table.concat(require("flows").first_run { to = arg[1] }, " ")))");
        const auto result = Testing::RunProgram(
            "playtest", {"--locale", locale, "--user-dir", m_Folder.path() / locale, script, screen});
        EXPECT_EQ(result.exitCode, 0) << result.output;
        return result.output;
    }

    Files::TempFolder m_Folder;
};

TEST_F(FirstRun, AsksWhatTheRegionRequiresAndThenNeedsOneTap) {
    constexpr const char* TERMS = "PrivacyPolicyAndTermsOfService ";
    const std::pair<const char*, const char*> locales[] = {
        {"ja_JP", TERMS}, {"en_US", ""}, {"de_DE", ""}, {"en", TERMS}};
    for (const auto& [locale, consent] : locales) {
        SCOPED_TRACE(locale);
        EXPECT_EQ(PlayTo("HomeSequence", locale),
                  fmt::format("Title {}UserNameInput ZorCountrySelect StartupStory SportsSequence", consent));
        EXPECT_EQ(PlayTo("HomeSequence", locale), "Title");
    }
}

TEST_F(FirstRun, ResumesWhereverItWasKilled) {
    const std::pair<const char*, const char*> runs[] = {
        {"CountrySelect", ""},
        {"ZorNotation", ""},
        {"PrivacyPolicyAndTermsOfService", "Title"},
        {"UserNameInput", "Title PrivacyPolicyAndTermsOfService"},
        {"ZorCountrySelect", "Title UserNameInput"},
        {"StartupStory", "Title UserNameInput ZorCountrySelect"},
        {"SportsSequence", "Title StartupStory"},
        {"CheckVersion", "Title StartupStory SportsSequence"},
        {"HomeSequence", "Title"},
    };
    for (const auto& [killedAt, asked] : runs) EXPECT_EQ(PlayTo(killedAt, "en"), asked) << "on the way to " << killedAt;
}

}  // namespace
