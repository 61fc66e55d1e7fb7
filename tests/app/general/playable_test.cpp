/*
 * Holds the table of playable rows against the code that relies on it. A playable row's name must
 * lead to classes that the class registry can create, the lookups for open sports and unavailable
 * screens must give the answers the rows call for, and sport modules and quest types must have
 * their rows. The tests share no state and can run in any order.
 */
#include "app/data/playable.h"
#include "app/data/sports/sports_constants.h"
#include "app/quest/common/quest_utilities.h"
#include "app/sports/common/phase/play_phase_base.h"
#include "app/sports/common/player/player_base.h"
#include "app/sports/common/sports_sequence.h"
#include "app/sports/common/work_base.h"
#include "app/ui/common/unavailable.h"
#include "framework/sequence/sequence_base.h"

#include <gmock/gmock.h>

namespace App {
namespace {

using Playable::Kind;

template <class Base>
void Build(const std::string& name) {
    SCOPED_TRACE(name);
    // An exception from the lookup or from the creation fails here, and the trace adds the class
    // name that was tried.
    EXPECT_NO_THROW(ClassInfo::Get(name).Create<Base>());
}

TEST(Playable, EveryPlayableEventAndQuestBuildsTheClassesThatItIsFoundBy) {
    for (const Playable::Row& row : Playable::Rows()) {
        if (!row.isPlayable) continue;
        const std::string name(row.name);
        if (row.kind == Kind::Quest) {
            Build<Fwk::SequenceBase>(name);
            continue;
        }
        // An event's classes are found by joining its name and a suffix: a row named Ath40n needs
        // Ath40nSequenceInitializer, Ath40nParameter and so on. Renaming such a class without its
        // row breaks the match.
        Build<Sports::SportsSequenceInitializerBase>(name + "SequenceInitializer");
        Build<Component>(name + "Parameter");
        Build<Sports::PlayPhaseBase>(name + "PlayPhase");
        Build<Sports::WorkBase>(name + "Work");
        Build<Sports::PlayerBase>(name + "Player");
    }
}

TEST(Playable, TheTableDecidesForTheMatchAndTheMap) {
    using Sport = SportsAlias::Id;
    EXPECT_TRUE(SportsConstants::IsOpen(Sport::Ath40n));
    EXPECT_FALSE(Unavailable::Contains("Ath40n"));
    EXPECT_FALSE(SportsConstants::IsOpen(Sport::Ath3sn));
    EXPECT_TRUE(Unavailable::Contains(SportsAlias::Name(Sport::Ath3sn)));
    for (const Playable::Row& row : Playable::Rows()) {
        // Events are checked in one direction only, while the quests below must agree both ways.
        if (row.kind == Kind::Event && !row.isPlayable) EXPECT_TRUE(Unavailable::Contains(row.name)) << row.name;
        if (row.kind == Kind::Quest) EXPECT_EQ(Unavailable::Contains(row.name), !row.isPlayable) << row.name;
    }
    for (const char* screen : {"HomeSequence", "FriendList", "RankingList", "ChallengeLetterBox"})
        EXPECT_FALSE(Unavailable::Contains(screen)) << screen;
}

TEST(Playable, EveryModuleAndQuestHasARow) {
    for (int sport = 1; sport < ToInt(SportsAlias::Id::Max); ++sport) {
        const std::string module = SportsConstants::GetModuleName_PascalCase(SportsAlias::Id(sport));
        // The comparison works both ways: a row added for either of the two exceptions fails just
        // as a row missing for another module does.
        EXPECT_EQ(Playable::HasRow(module), module != "Ath3sn" && module != "Shotkn") << module;
    }
    for (int type = 1; type <= 6; ++type) {
        const std::string_view screen = Quest::Utilities::GetSequenceName(type);
        EXPECT_TRUE(Playable::HasRow(screen)) << screen;
    }
}

}  // namespace
}  // namespace App
