/*
 * Plays the first run of a new game up to a named screen and compares the screens that asked for
 * something on the way. PlayTo hands the screen to a Lua script as arg[1] and returns the names it
 * prints, joined by spaces. A repeated run in the same locale picks up the earlier one's progress.
 */
#include <fmt/format.h>

#include "tests/tools/saved_game_fixture.h"

namespace {

class FirstRun : public Testing::SavedGameTest {
protected:
    /// Plays up to a screen, and answers the screens that asked the player for something on the way.
    std::string PlayTo(const std::string& screen, const std::string& locale) const {
        return Run(R"(io.write(table.concat(require("flows").first_run { to = arg[1] }, " ")))", {screen}, locale);
    }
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
    // The rows depend on their order, as each run resumes the one before. Killed at
    // ZorCountrySelect, the next run asks UserNameInput again; killed at StartupStory, the next
    // asks neither.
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
