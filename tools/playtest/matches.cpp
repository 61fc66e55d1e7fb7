/*
 * Boots matches for a script and tells it how they stand and how they ended. A handler on
 * PlayPhaseBase::onResult copies the results, outcome and recording of a finished play into the s_
 * variables, which last_result and last_recording read later. That recording can also be fed back
 * into a new match as its letter and ghosts. The match state and the saved stage are instead read
 * at the time of the call, from SportsInformation and the save data.
 */
#include <bit>

#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/sports/play_result_work.h"
#include "app/general/utility.h"
#include "app/sports/common/ghost/challenge_letter_data_organizer.h"
#include "app/sports/common/ghost/letter_stream.h"
#include "app/sports/common/phase/phase_control.h"
#include "app/sports/common/phase/play_phase_base.h"
#include "app/sports/common/sports_boot.h"
#include "app/sports/common/sports_information.h"
#include "tools/playtest/script.h"

namespace Playtest {
namespace {

using namespace App;
using namespace App::Sports;

/// Of the last play that was finished: each entrant's result, and what it meant for the player.
Value s_LastResult;
Value s_LastOutcome;
// Goes up with each result and is not reset here, so a script can tell a new play from the one
// before even when both ended alike.
int s_PlaysFinished = 0;
std::string s_LastRecording;

// Only null takes the fallback; an explicit 0 is kept.
int IntOr(const Value& value, int fallback) {
    return value.IsNull() ? fallback : value.AsInt();
}

bool IsSet(const Value& value) {
    return !value.IsNull() && value.AsBool();
}

template <class E>
E Named(const Value& name) {
    if (const auto value = ParseEnum<E>(name.AsString())) return *value;
    throw DataError(fmt::format("boot_match: unknown name \"{}\"", name.AsString()));
}

SportsBoot::DebugTitleBootInfo ReadBootInfo(const Value& match) {
    SportsBoot::DebugTitleBootInfo info;
    info.sportsId = Named<SportsAlias::Id>(match["sport"]);
    info.variationIndex = IntOr(match["variation"], 0);
    info.comAiLevel.fill(IntOr(match["com_level"], 50));
    info.isExtra = IsSet(match["extra"]);
    info.characterIndex[0] = IntOr(match["character"], 0);
    info.characterIndex[1] = IntOr(match["opponent"], SportsBoot::RANDOM_CHARACTER);
    if (!match["boss"].IsNull()) info.bossTypeIndex = ToInt(Named<SportsConstants::BossType>(match["boss"]));
    // Tutorial 0 means none, so giving 0 and leaving the member out come to the same.
    info.tutorialTypeId = IntOr(match["tutorial"], 0);
    info.isTutorial = info.tutorialTypeId != 0;
    info.unlockSpAction = IsSet(match["special"]);
    info.isChallengeLetter = !match["letter"].IsNull();
    return info;
}

void BootMatch(const Arguments& arguments) {
    const Value& match = arguments[0];
    // A stage id is enough to boot by itself; the other members of the table then go unread.
    if (!match["stage"].IsNull()) {
        return SportsBoot::NormalBoot({.stageId = match["stage"].AsInt()});
    }
    SportsBootParameter record = SportsBoot::MakeRecord(ReadBootInfo(match));
    // With "last", ReadBootInfo has already set isChallengeLetter, since the letter was not null.
    // The same recording then serves as the letter's data and as the ghost of each player in the
    // record.
    if (match["letter"] == Value("last")) {
        record.challengeLetter->byteData = s_LastRecording;
        for (PlayerSetupParameter& player : record.playerSetupParameter)
            player.ghostSetupParameter.byteData = s_LastRecording;
    }
    SportsBoot::BootCore(record);
}

void KeepResult(const PlayResultWork& result) {
    ++s_PlaysFinished;
    s_LastResult = Value(Value::Kind::Array);
    for (int index = 0; index < result.entryCount(); ++index) {
        const PlayResultWork::PlayerResult& player = result.GetPlayerResult(index);
        s_LastResult.Append(
            Table({{"rank", player.rank},
                   {"record", player.resultRecord},
                   {"text", SportsRecord::GetRecordString(SportsInformation::recordFormat(), player.resultRecord)}}));
    }
    Value materials(Value::Kind::Array);
    // The list has a place for each material type, with 0 where nothing was earned, so that the
    // position gives the type: a reward of just 3 of material 2 starts 0, 3, 0.
    for (int type = 1; type <= SaveRecords::MATERIAL_TYPES; ++type) {
        const auto found = result.rewards().materials.find(type);
        materials.Append(found == result.rewards().materials.end() ? 0 : found->second);
    }
    const bool isVersus = SportsInformation::IsBootStatus(SportsBootStatus::Bit::Versus);
    s_LastOutcome = Table({{"clear", Utility::IsRankClear(isVersus, result.GetPlayerResult(0).rank)},
                           {"tp", result.rewards().tp},
                           {"materials", materials}});
    s_LastRecording = SportsInformation::challengeLetterDataOrganizer()->outPutByteData();
}

Value MatchState(const Arguments&) {
    if (!SportsInformation::isInstance()) return {};
    // A phase whose startup coroutine is still running is reported as no phase, so a name in
    // "phase" means that its startup is over.
    const Ref<PhaseBase> phase = SportsInformation::phaseControl()->activePhase();
    const SportsBootParameter& boot = SportsInformation::bootParameter();
    return Table({{"sport", EnumName(boot.sportsId)},
                  {"module", SportsConstants::GetModuleName(boot.sportsId)},
                  {"variation", boot.variationIndex},
                  {"extra", boot.bootStatusBit.Test(SportsBootStatus::Bit::Extra)},
                  {"phase", phase && !phase->startupCoroutine().running() ? Value(phase->classInfo().name()) : Value()},
                  {"playing", SportsInformation::isForcePauseMenuEnable()},
                  {"paused", SportsInformation::isPaused()},
                  {"tutorial", SportsInformation::showingTutorialWindow()}});
}

// The script gets three values. Before the first finished play the count is 0 and the other two
// are empty.
std::vector<Value> LastResult(const Arguments&) {
    return {s_LastResult, s_PlaysFinished, s_LastOutcome};
}

Value SavedStage(const Arguments& arguments) {
    const int stageId = arguments[0].AsInt();
    // The rank, record, fails and cleared members belong to this stage, but tp is the player's
    // token count and does not depend on the stage.
    return Table({{"rank", AppSaveDataUtility::GetStageAndQuestRank(stageId)},
                  {"record", AppSaveDataUtility::GetRecord(stageId)},
                  {"fails", AppSaveDataUtility::GetFailCount(stageId)},
                  {"cleared", AppSaveDataUtility::IsStageAndQuestClear(stageId)},
                  {"tp", AppSaveDataUtility::GetToken()}});
}

/// The last play's recording as a letter carries it: its character, frame count and score, and every word after
/// the score read as a float (a ghost's frames, each its values and then its seconds).
Value LastRecording(const Arguments&) {
    const std::optional<LetterStream> stream = LetterStream::Unpack(s_LastRecording);
    // The first word is the score, so a stream without words has none to give. Past this check
    // front() and begin() + 1 are valid.
    if (!stream || stream->words.empty()) return {};
    Value values(Value::Kind::Array);
    // The bits are reinterpreted, not converted: the word 0x3F800000 gives 1.0, where a numeric
    // cast would give 1065353216.
    for (auto word = stream->words.begin() + 1; word != stream->words.end(); ++word)
        values.Append(std::bit_cast<float>(*word));
    return Table({{"character", ToInt(stream->characterId)},
                  {"count", stream->count},
                  {"score", stream->words.front()},
                  {"values", std::move(values)}});
}

// Subscribing during static initialisation puts the handler in place before main starts. The s_
// variables it fills must stay defined above this line, so that they are constructed first.
const bool DEFINED = [] {
    PlayPhaseBase::onResult() += &KeepResult;
    return Define({{"boot_match", BootMatch},
                   {"match", MatchState},
                   {"last_result", LastResult},
                   {"last_recording", LastRecording},
                   {"saved_stage", SavedStage}});
}();

}  // namespace
}  // namespace Playtest
