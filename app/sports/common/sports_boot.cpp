/*
 * Turns a boot request into a complete match record and asks the sequence manager for
 * "SportsSequence" with it. Each `MakeRecord` overload fills in the sport, the stage and the bits
 * that its kind of boot knows, and `Complete` derives the rest. The record is the working state of
 * all the steps: the versus bit gives the number of entrants, that number sizes the levels and
 * players, and the ghosts copy the characters already placed. The order of the steps is therefore
 * part of the logic.
 */
#include "app/sports/common/sports_boot.h"

#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/sports/sports_table_utility.h"
#include "app/data/sports_data_utility.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/sports/global/auto_sports_log.h"
#include "debug/kit/auto_sports_organizer.h"
#include "framework/sequence/sequence_manager.h"
#include "schema/master_data/sp_action.pb.h"
#include "schema/master_data/stage.pb.h"

namespace App::Sports::SportsBoot {
namespace {

using Bit = SportsBootStatus::Bit;
using Character = CharacterAlias::Id;
using Record = SportsBootParameter;

// The level of slot 0 when the caller passes no levels.
constexpr int USER_AI_LEVEL = 50;
/// The orders in which a stage's three levels can be dealt to its opponents.
constexpr int m_Random3Max = 6;
// Each row holds 0, 1 and 2 once, so three opponents never share an entry of the stage. Row 0
// keeps the stage's own order.
constexpr int m_Random3Tbl[m_Random3Max][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};

/// What the boots differ in, beside the bits.
struct Options {
    // The default is all zeros, which means character slot 0 and not `RANDOM_CHARACTER`, so each
    // boot passes a selection of its own.
    CharacterSelection selection{};
    bool isEnableChangeBgm = false;
    // Empty when the levels are to come from the stage.
    std::optional<AiLevels> levels{};
    bool isForceUnlockSpAction = false;
};

const masterData::stageRecord& StageRow(int stageId) {
    return MasterDataManager::instance().stage().GetRecord(stageId);
}

// Existence is tested first, so that `instance()` is not reached without an organizer.
bool IsAutoTest() {
    return AutoSportsOrganizer::isExistInstance() && AutoSportsOrganizer::instance().enable();
}

CharacterSelection SelectUser(int characterIndex) {
    return {characterIndex, RANDOM_CHARACTER, RANDOM_CHARACTER, RANDOM_CHARACTER};
}

// Reads the sport from the record, so the stage must have been read before. The `true` lets the
// player's own music count.
Options PlayerOptions(const Record& record) {
    return {SelectUser(AppSaveDataUtility::GetSelectedCharacterIndex(record.sportsId)), true};
}

/// A debug title boot borrows the campaign's first stage, which has no say in who takes part.
bool FollowsStage(const Record& record) {
    return !record.bootStatusBit.Test(Bit::DebugTitleBoot);
}

bool IsChainStage(const Record& record) {
    return FollowsStage(record) && StageAndQuestDataUtility::IsConsecutiveBattle(record.stageId);
}

Character DefaultCom(const Record& record) {
    return FollowsStage(record) ? Character(StageRow(record.stageId).defaultcomid()) : Character::None;
}

Character ForcedBoss(const Record& record) {
    return FollowsStage(record) ? Character(StageRow(record.stageId).forcedbossid()) : Character::None;
}

void SetTutorial(Record& record, bool isTutorial, int tutorialTypeId) {
    record.bootStatusBit.SetFlag(Bit::Tutorial, isTutorial);
    record.tutorialTypeId = tutorialTypeId;
}

// Sets only the bits for the Extra rule and the tutorial. The opponent's bits are left to
// `SetStageOpponent`, because a challenge letter boot does without them.
Record ReadStage(int stageId) {
    const auto& stage = StageRow(stageId);
    Record record;
    record.stageId = stageId;
    record.sportsId = SportsAlias::Id(stage.sportsid());
    record.variationIndex = stage.variation();
    record.bootStatusBit.SetFlag(Bit::Extra, StageAndQuestDataUtility::IsExtraRule(stage.rule()));
    SetTutorial(record, stage.tutorialtypeid() != 0, stage.tutorialtypeid());
    return record;
}

void SetStageOpponent(Record& record) {
    const auto& stage = StageRow(record.stageId);
    record.bootStatusBit.SetFlag(Bit::Boss, stage.isboss() != 0);
    record.bootStatusBit.SetFlag(Bit::Rival, stage.isrival() != 0);
    record.bootStatusBit.SetFlag(Bit::Guardian, StageAndQuestDataUtility::IsGuardian(record.stageId));
}

void SetVsMode(Record& record, const CharacterSelection& selection) {
    SportsBootStatus& status = record.bootStatusBit;
    // A second character chosen in the title menu makes a match head to head, as {0, 2, -1, -1}
    // does, but not in an automatic test. The test bit must be up to date before this runs.
    const bool isOpponentChosen =
        status.Test(Bit::DebugTitleBoot) && !status.Test(Bit::DebugAutoTestMode) && selection[1] != RANDOM_CHARACTER;
    status.SetFlag(Bit::Versus, status.TestAny({Bit::Boss, Bit::Rival, Bit::Guardian, Bit::ChallengeLetter}) ||
                                    SportsDataUtility::IsSportsVersus(record.sportsId) ||
                                    DefaultCom(record) != Character::None || isOpponentChosen);
}

// This count and the next depend on the Versus bit, so they are right only after `SetVsMode`.
int GetPlayablePlayerNum(const Record& record) {
    return SportsConstants::GetPlayablePlayerNum(record.sportsId, record.bootStatusBit.Test(Bit::Versus));
}

int GetEntryPlayerNum(const Record& record) {
    return SportsConstants::GetEntryPlayerNum(record.sportsId, record.bootStatusBit.Test(Bit::Versus));
}

/// The music that the player has put in place of the sport's own. A chain keeps that of its first stage.
std::optional<int> ChosenBgm(const Record& record) {
    SportsAlias::Id sportsId = record.sportsId;
    if (IsChainStage(record)) {
        const int groupId = StageAndQuestDataUtility::GetConsecutiveBattleGroupId(record.stageId);
        // The first stage of the chain may belong to another sport. Its sport then serves both for
        // the choice and for the default it is compared with below.
        sportsId =
            SportsAlias::Id(StageRow(StageAndQuestDataUtility::GetConsecutiveBattleStartStageId(groupId)).sportsid());
    }
    const int chosen = AppSaveDataUtility::GetSelectedBgmId(sportsId);
    // A choice equal to the default counts as none, which leaves room for the music of a boss or
    // rival.
    return chosen == SportsConstants::GetSportsDefaultBgmId(sportsId) ? std::nullopt : std::optional(chosen);
}

std::optional<int> OpponentBgm(const Record& record) {
    if (record.bootStatusBit.Test(Bit::Boss)) {
        const Character forced = ForcedBoss(record);
        // A boss that the stage forces brings its own music; otherwise the sport's usual boss
        // does. A guardian has no case here and leaves the sport's music in place.
        return SportsUtility::GetBossBgmId(
            forced != Character::None ? forced : SportsDataUtility::GetSportsBossCharacterId(record.sportsId));
    }
    if (record.bootStatusBit.Test(Bit::Rival)) return SportsUtility::GetRivalBgmId(record.sportsId);
    return std::nullopt;
}

void SetBgmId(Record& record, bool isEnableChangeBgm) {
    // The player's choice wins over the opponent's music, and the sport's first piece is the last
    // resort. `isChangeBgm` is false only in that last case.
    std::optional<int> bgmId = isEnableChangeBgm ? ChosenBgm(record) : std::nullopt;
    if (!bgmId) bgmId = OpponentBgm(record);
    record.isChangeBgm = bgmId.has_value();
    record.currentBgmId = bgmId.value_or(SportsConstants::GetSportsFirstBgmId(record.sportsId));
}

void SetAiLevel(Record& record, const std::optional<AiLevels>& level) {
    // Every entrant gets an entry even in a sport without AI, because `SetPlayerParameter` reads
    // one for each slot.
    record.comAiLevel.assign(record.entryCount, 0);
    if (!SportsConstants::IsUseAi(record.sportsId)) return;
    if (level) {
        // The source holds `EntryCountMax` levels, so the number of entrants must not exceed that.
        std::copy_n(level->begin(), record.entryCount, record.comAiLevel.begin());
        return;
    }
    // Only a full field is shuffled. With row 3, {1, 2, 0}, slots 1, 2 and 3 get the stage's
    // values 1, 2 and 0; in a match of two, row 0 gives slot 1 the value 0.
    const int row = record.entryCount >= SportsConstants::EntryCountMax ? Random::Range(0, m_Random3Max) : 0;
    record.comAiLevel[0] = USER_AI_LEVEL;
    for (int slot = 1; slot < record.entryCount; ++slot) {
        record.comAiLevel[slot] =
            int(StageAndQuestDataUtility::GetComValue(record.stageId, m_Random3Tbl[row][slot - 1]));
    }
}

/// The one opponent that the kind of match, or its stage, calls for.
Character NamedOpponent(const Record& record) {
    // Boss comes before guardian, and both before the stage's default. A rival has no case of its
    // own: it is the stage's default opponent, or `None` if there is none. A boss forced by the
    // stage is put in later by `DecideCharacter`.
    if (record.bootStatusBit.Test(Bit::Boss)) return SportsDataUtility::GetSportsBossCharacterId(record.sportsId);
    return record.bootStatusBit.Test(Bit::Guardian) ? Character::Ostrel : DefaultCom(record);
}

/// One of the sport's four athletes who has no place yet.
Character DrawCharacter(SportsAlias::Id sportsId, const std::vector<Character>& placed) {
    std::vector<Character> free;
    for (int index = 0; index < SportsConstants::RegisterCharacterCountMaxByIgnoreBoss; ++index) {
        const Character character = SportsDataUtility::GetSportsPlayerCharacterIdFromIndex(sportsId, index);
        // Slots still to be filled hold `None` in `placed`, so they rule out no athlete.
        if (std::ranges::find(placed, character) == placed.end()) free.push_back(character);
    }
    if (free.empty()) throw DataError(fmt::format("sport {} has too few different athletes", EnumName(sportsId)));
    return free[Random::Range(0, int(free.size()))];
}

std::vector<Character> DecideCharacter(Record& record, const CharacterSelection& selection) {
    SportsBootStatus& status = record.bootStatusBit;
    // Set before the opponent is settled, because the steps below and `SetConsecutiveBattle` may
    // take it away again.
    status.SetFlag(Bit::BossIntroduction, status.TestAny({Bit::Boss, Bit::Rival, Bit::Guardian}));
    const auto inSlot = [&](int index) {
        return SportsDataUtility::GetSportsPlayerCharacterIdFromIndex(record.sportsId, index);
    };
    std::vector<Character> characters(record.entryCount, Character::None);
    // On a chain stage the user's place goes to Tavrin, whatever the selection says.
    characters[0] = IsChainStage(record) ? Character::Tavrin : inSlot(selection[0]);

    // Each case that names an opponent has also set Versus, so slot 1 is the last one and the
    // early return leaves no place empty.
    if (Character opponent = NamedOpponent(record); opponent != Character::None) {
        // If the user already plays the named opponent, Tavrin takes slot 1 and the introduction
        // is dropped.
        if (opponent == characters[0]) {
            opponent = Character::Tavrin;
            status.Reset(Bit::BossIntroduction);
        }
        // A forced boss replaces whoever was picked above, but only in a match with the Boss bit.
        const bool isForced = status.Test(Bit::Boss) && ForcedBoss(record) != Character::None;
        characters[1] = isForced ? ForcedBoss(record) : opponent;
        return characters;
    }
    // Emptying slot 0 lets the loop below draw the user's character too. A chain stage keeps
    // Tavrin.
    if (selection[0] == RANDOM_CHARACTER && !IsChainStage(record)) characters[0] = Character::None;
    for (int slot = 1; slot < record.entryCount; ++slot) {
        if (selection[slot] != RANDOM_CHARACTER) characters[slot] = inSlot(selection[slot]);
    }
    // The loop fills the same list that it passes on, so each draw sees the earlier ones and
    // repeats nobody. For {0, -1, -1, -1} the three draws share out the athletes other than number
    // 0. Characters chosen outright are not compared with one another.
    for (Character& character : characters) {
        if (character == Character::None) character = DrawCharacter(record.sportsId, characters);
    }
    return characters;
}

void SetPlayerParameter(Record& record, const CharacterSelection& selection) {
    const std::vector<Character> characters = DecideCharacter(record, selection);
    record.playerSetupParameter.resize(record.entryCount);
    for (int slot = 0; slot < record.entryCount; ++slot) {
        PlayerSetupParameter& player = record.playerSetupParameter[slot];
        player.playerIndex = slot;
        // Types count up from `User` by slot, so the enum must keep its player values consecutive
        // and in slot order.
        player.playerType = PlayerType(ToInt(PlayerType::User) + slot);
        player.comAiLevel = record.comAiLevel[slot];
        player.characterSetupParameter.characterId = characters[slot];
    }
}

void SetGhostPlayerParameter(Record& record, bool isBinaryOutput) {
    // Both conditions must hold, or the ghost setup of each player keeps its defaults.
    if (!ChallengeLetterConstants::IsEnable(record.sportsId) ||
        !ChallengeLetterConstants::IsGhostPlayer(record.sportsId))
        return;
    for (PlayerSetupParameter& player : record.playerSetupParameter) {
        GhostController::SetupParameter& ghost = player.ghostSetupParameter;
        ghost.recordFormat = ChallengeLetterConstants::GetRecordFormat(record.sportsId);
        ghost.sportsId = record.sportsId;
        ghost.variationIndex = record.variationIndex;
        ghost.characterId = player.characterSetupParameter.characterId;
        if (record.challengeLetter) ghost.byteData = record.challengeLetter->byteData;
        // The user's play is recorded in any match of such a sport, with or without a letter.
        if (PlayerUtility::IsUser(player.playerIndex)) {
            ghost.playMode = GhostController::PlayMode::Record;
            ghost.isBinaryOutput = isBinaryOutput;
        } else if (record.bootStatusBit.Test(Bit::ChallengeLetter)) {
            // The other entrant replays the recording without a visible model. The type `Ghost`
            // overwrites the one given by slot, so this must come after `SetPlayerParameter`.
            ghost.playMode = GhostController::PlayMode::Play;
            player.characterSetupParameter.isNoDispCharacterModel = true;
            player.playerType = PlayerType::Ghost;
        }
    }
}

void SetSpAction(Record& record, bool isForceUnlockSpAction) {
    const auto mayUse = [&](const PlayerSetupParameter& player, int spActionId) {
        // In a debug boot one switch decides for all players and all actions. Otherwise the user
        // has what the save data has unlocked, while the other entrants get every action or none,
        // as the stage says.
        if (record.bootStatusBit.Test(Bit::DebugBoot)) return isForceUnlockSpAction;
        return PlayerUtility::IsUser(player.playerType) ? AppSaveDataUtility::IsUnlockSpAction(spActionId)
                                                        : StageRow(record.stageId).iscomsp() != 0;
    };
    for (PlayerSetupParameter& player : record.playerSetupParameter) {
        for (const auto& spAction : MasterDataManager::instance().spAction().records()) {
            if (mayUse(player, spAction.id())) player.unlockSpAction.insert(spAction.id());
        }
    }
}

void SetConsecutiveBattle(Record& record) {
    if (!IsChainStage(record)) return;
    record.bootStatusBit.Set(Bit::ConsecutiveBattle);
    // Works only after `Complete`, where `DecideCharacter` sets the introduction bit; run earlier,
    // the reset would be overwritten.
    if (StageAndQuestDataUtility::IsConsecutiveBattle_BossIntroductionSkip(record.stageId)) {
        record.bootStatusBit.Reset(Bit::BossIntroduction);
    }
}

void SetDebugCaptureMode(Record& record) {
    record.bootStatusBit.SetFlag(Bit::DebugCaptureMode, AppWork::instance().isDebugCaptureMode);
    record.debugCaptureType = AppWork::instance().debugCaptureType;
}

/// Everything that follows from the sport, the stage and the bits.
void Complete(Record& record, const Options& options) {
    // Comes first because `SetVsMode` reads this bit.
    record.bootStatusBit.SetFlag(Bit::DebugAutoTestMode, IsAutoTest());
    SetVsMode(record, options.selection);
    record.playableCount = GetPlayablePlayerNum(record);
    // Must precede the levels and the players, whose lists are sized by it.
    record.entryCount = GetEntryPlayerNum(record);
    SetBgmId(record, options.isEnableChangeBgm);
    // The levels come before the players, who each copy theirs.
    SetAiLevel(record, options.levels);
    SetPlayerParameter(record, options.selection);
    SetGhostPlayerParameter(record, record.bootStatusBit.Test(Bit::DebugChallengeLetterBinaryOutput));
    SetSpAction(record, options.isForceUnlockSpAction);
    SetDebugCaptureMode(record);
}

}  // namespace

Record MakeRecord(const NormalBootInfo& info) {
    Record record = ReadStage(info.stageId);
    record.medalId = info.medalId;
    record.bootStatusBit.SetFlag(Bit::Startup, info.isStartup);
    // These bits decide the versus mode, the music and the opponent, so they must be in place
    // before `Complete`.
    SetStageOpponent(record);
    Complete(record, PlayerOptions(record));
    SetConsecutiveBattle(record);
    return record;
}

Record MakeRecord(int stageId, const ChallengeLetterBootParameter& challengeLetter) {
    Record record = ReadStage(stageId);
    record.challengeLetter = challengeLetter;
    // This bit alone makes the match head to head. The stage's boss, rival and guardian marks are
    // not read, so they bring neither music nor an introduction.
    record.bootStatusBit.Set(Bit::ChallengeLetter);
    Complete(record, PlayerOptions(record));
    return record;
}

Record MakeRecord(const DebugTitleBootInfo& info) {
    using SportsConstants::BossType;
    Record record;
    // Gives the record the id of an existing stage, while `FollowsStage` keeps that stage's
    // opponents and chain out of the match.
    record.stageId = StageAndQuestDataUtility::GetStageAndQuestStartId();
    record.sportsId = info.sportsId;
    record.variationIndex = info.variationIndex;
    SportsBootStatus& status = record.bootStatusBit;
    status.Set(Bit::DebugBoot);
    status.Set(Bit::DebugTitleBoot);
    status.SetFlag(Bit::Extra, info.isExtra);
    // One index is compared with three types, so at most one of these bits is set.
    status.SetFlag(Bit::Boss, info.bossTypeIndex == ToInt(BossType::Boss));
    status.SetFlag(Bit::Rival, info.bossTypeIndex == ToInt(BossType::Rival));
    status.SetFlag(Bit::Guardian, info.bossTypeIndex == ToInt(BossType::Guardian));
    status.SetFlag(Bit::ChallengeLetter, info.isChallengeLetter);
    status.SetFlag(Bit::DebugChallengeLetterBinaryOutput, info.isBinaryOutput);
    SetTutorial(record, info.isTutorial, info.tutorialTypeId);
    if (info.isChallengeLetter) {
        // The letter has sample player data and no recording, so `byteData` stays empty.
        record.challengeLetter.emplace().playerData = {1010, 1, "RSA", "デバッグプレイヤー", "デバッグ称号"};
    }
    // Passing the levels, even all zeros, means that the stage's levels are not used. The `false`
    // leaves out the player's own music.
    Complete(record, {info.characterIndex, false, info.comAiLevel, info.unlockSpAction});
    return record;
}

Record MakeRecord(const DebugStageSelectBootInfo& info) {
    Record record = ReadStage(info.stageId);
    record.bootStatusBit.Set(Bit::DebugBoot);
    record.bootStatusBit.Set(Bit::DebugStageSelectBoot);
    SetStageOpponent(record);
    // Replaces the tutorial that `ReadStage` took from the stage, even when the menu asks for
    // none.
    SetTutorial(record, info.isTutorial, info.tutorialTypeId);
    // No levels are given, so slot 0 gets `USER_AI_LEVEL` and the opponents the stage's values.
    Complete(record, {.selection = SelectUser(info.characterIndex), .isForceUnlockSpAction = info.unlockSpAction});
    return record;
}

void BootCore(const Record& record) {
    if (record.bootStatusBit.Test(Bit::DebugAutoTestMode)) TestAutoLog(record);
    // The whole record travels as one parameter under `Record::KEY`, the name by which the next
    // screen can look it up.
    Fwk::SequenceManager::instance().RequestChange("SportsSequence", Fwk::SequenceParameters{{Record::KEY, record}});
}

void TestAutoLog(const Record& bootParameter) {
    // Checked again here because the function is public and may be called with any record.
    if (!IsAutoTest()) return;
    AutoSportsLog::Start start{.sportsId = bootParameter.sportsId,
                               .isBoss = bootParameter.bootStatusBit.Test(Bit::Boss),
                               .sportsVariation = bootParameter.variationIndex,
                               .totalSportsBootCount = AutoSportsOrganizer::instance().totalSportsBootCount()};
    // Takes the smaller count, so that a record whose players are not filled in yet is logged
    // without reading past the list.
    const int entries = std::min<int>(bootParameter.entryCount, std::ssize(bootParameter.playerSetupParameter));
    for (int slot = 0; slot < entries; ++slot) {
        const PlayerSetupParameter& player = bootParameter.playerSetupParameter[slot];
        start.players.push_back(
            {.index = slot, .characterId = player.characterSetupParameter.characterId, .aiLevel = player.comAiLevel});
    }
    AutoSportsLog::Log(start);
}

void NormalBoot(const NormalBootInfo& normalBootInfo) {
    BootCore(MakeRecord(normalBootInfo));
}

void ChallengeLetterBoot(int stageId, const ChallengeLetterBootParameter& challengeLetter) {
    BootCore(MakeRecord(stageId, challengeLetter));
}

void DebugTitleBoot(const DebugTitleBootInfo& debugTitleBootInfo) {
    BootCore(MakeRecord(debugTitleBootInfo));
}

void DebugStageSelectBoot(const DebugStageSelectBootInfo& debugStageSelectBootInfo) {
    BootCore(MakeRecord(debugStageSelectBootInfo));
}

}  // namespace App::Sports::SportsBoot
