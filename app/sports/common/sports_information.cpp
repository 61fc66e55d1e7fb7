/*
 * Holds the single record of the running match in one static optional, which the property
 * accessors in the class read and write. A match begins with `Create`, which copies the boot
 * record, and ends with `Release`; between them, the code of the match shares its objects and
 * flags through here. The rest turns the boot record into lookups by sport and rule, and passes
 * pausing on to the application.
 */
#include "app/sports/common/sports_information.h"

#include "app/data/sports/sports_constants.h"
#include "app/data/sports_data_utility.h"
#include "app/general/alias_organizer.h"
#include "app/general/app_manager.h"
#include "app/ui/common/tutorial_organizer.h"
#include "framework/core/time_manager.h"

namespace App::Sports {
namespace {

// A reset drops a match that is still recorded, so the next `Create` is not ignored.
const ResetHook s_Reset(&SportsInformation::Release);

std::optional<AliasOrganizer::PlayingMatch> MatchBeingPlayed() {
    using Bit = SportsBootStatus::Bit;
    // Tested first, because reading the boot record outside a match throws.
    if (!SportsInformation::isInstance()) return std::nullopt;
    return AliasOrganizer::PlayingMatch{.isDebugBoot = SportsInformation::IsBootStatus(Bit::DebugBoot),
                                        .isConsecutiveBattle = SportsInformation::IsBootStatus(Bit::ConsecutiveBattle),
                                        .stageId = SportsInformation::bootParameter().stageId};
}

// The titles, a floor below, read the match being played through this.
const struct Hook {
    // Runs during static initialisation, so the reader needs no set-up call.
    Hook() { AliasOrganizer::s_PlayingMatch = &MatchBeingPlayed; }
} s_Hook;

}  // namespace

std::optional<SportsInformation::Instance> SportsInformation::s_Instance;

void SportsInformation::Create(const SportsBootParameter& bootParameter) {
    // The properties start out null, empty or false. A second call keeps the first match's boot
    // record, so `Release` must come between two matches.
    if (!s_Instance) s_Instance.emplace(Instance{bootParameter});
}

SportsInformation::Instance& SportsInformation::instance() {
    if (!s_Instance) throw std::logic_error("no match is running");
    return *s_Instance;
}

CharacterAlias::Id SportsInformation::GetBootCharacterId(int playerIndex) {
    // The index must lie within the boot record's player set-ups.
    return bootParameter().playerSetupParameter.at(playerIndex).characterSetupParameter.characterId;
}

RecordTypeAlias::Id SportsInformation::recordFormat() {
    return SportsDataUtility::GetSportsRecordType(sportsId(), IsBootStatus(SportsBootStatus::Bit::Extra));
}

bool SportsInformation::isRecordAscending() {
    return SportsDataUtility::IsSportsRecordSortTypeAscending(sportsId(), IsBootStatus(SportsBootStatus::Bit::Extra));
}

const ClassInfo& SportsInformation::GetModuleClass(std::string_view suffix) {
    // For the 200 m, the suffix "Parameter" gives "Ath20nParameter".
    return ClassInfo::Get(SportsConstants::GetModuleName_PascalCase(sportsId()).append(suffix));
}

void SportsInformation::Pause(bool playingBgm) {
    // The option names what to stop, hence the inversion: `Pause(true)` leaves the music out.
    AppManager::instance().Pause(AppManager::PauseOption{.targetBgm = !playingBgm});
}

void SportsInformation::Resume() {
    AppManager::instance().Resume();
    // Comes after the resume, so that time stands still again if a hit stop was in force.
    if (hitStop()) Fwk::TimeManager::SetScale(0.0f);
}

bool SportsInformation::isPaused() {
    return AppManager::instance().isPaused();
}

bool SportsInformation::showingTutorialWindow() {
    // A match without a tutorial has no organizer, and then no window is showing.
    return tutorialOrganizer() && tutorialOrganizer()->showingTutorialWindow();
}

int SportsInformation::lessonsOpened() {
    return tutorialOrganizer() ? tutorialOrganizer()->openedCount() : 0;
}

}  // namespace App::Sports
