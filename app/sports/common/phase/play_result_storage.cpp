/*
 * Turns the ranks of a finished play into a clear or a fail and, for boots that count, writes the
 * outcome to the save. CalcResult drives the steps: record, best rank, rewards, then the clear or
 * fail of the stage. The result object carries the outcome on to the result screen, which shows it
 * without judging again. Ranks count from 0 and lower is better. The order matters, because the
 * saved rank is read before it is overwritten.
 */
#include "app/sports/common/phase/play_result_storage.h"

#include "app/data/campaign/home_utility.h"
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/sports_data_utility.h"
#include "app/general/constants.h"
#include "app/general/utility.h"
#include "schema/master_data/stage.pb.h"
#include "schema/master_data/stage_reward.pb.h"
#include "schema/master_data/system.pb.h"

namespace App::Sports {
namespace {

namespace Save = AppSaveDataUtility;
using Bit = SportsBootStatus::Bit;
using ClearType = PlayResultWork::ClearType;
using RecordUpdate = PlayResultWork::PersonalRecordUpdateType;

/// Rows of commonDefine: the stage whose clear raises the TP won, and the rate from then on.
constexpr int DEFINE_TP_BOOST_STAGE = 1110;
constexpr int DEFINE_TP_BOOST_RATE = 1120;
/// Boost rates are percentages.
constexpr int NO_BOOST = 100;

struct Prize {
    int tp = 0;
    std::array<int, Constants::MaterialTypeMax> materials{};
};

bool IsStored(const SportsBootStatus& status) {
    if (status.TestAny({Bit::DebugBoot, Bit::Startup, Bit::ChallengeLetter})) return false;
    return !status.Test(Bit::ConsecutiveBattle) || AppWork::instance().consecutiveBattleWork.IsLastBattle();
}

// The order of the tests settles the special cases. A first record is taken even if it is a foul,
// a foul never replaces a saved record, and a proper record always replaces a foul. Otherwise it
// must be strictly better: where low wins, 9500 beats a saved 9800, while another 9800 changes
// nothing.
RecordUpdate JudgeRecord(int record, int saved, bool isAscending) {
    if (SportsRecord::IsRecordInvalid(record)) return RecordUpdate::None;
    if (SportsRecord::IsRecordInvalid(saved)) return RecordUpdate::FirstTime;
    if (SportsRecord::IsFoul(record)) return RecordUpdate::None;
    const bool isBetter = SportsRecord::IsFoul(saved) || (isAscending ? record < saved : record > saved);
    return isBetter ? RecordUpdate::NewRecord : RecordUpdate::None;
}

RecordUpdate StoreRecord(const SportsBootParameter& boot, int stageId, int record) {
    const bool isAscending =
        SportsDataUtility::IsSportsRecordSortTypeAscending(boot.sportsId, boot.bootStatusBit.Test(Bit::Extra));
    const RecordUpdate update = JudgeRecord(record, Save::GetRecord(stageId), isAscending);
    if (update != RecordUpdate::None) {
        // The record is saved together with the character that the user in slot 0 played.
        Save::SetRecord(stageId, record, ToInt(boot.playerSetupParameter.at(0).characterSetupParameter.characterId));
    }
    return update;
}

void CheckTpBoost() {
    const auto& defines = MasterDataManager::instance().commonDefine();
    // The rate is raised once. As soon as it differs from 100, the stage is not looked up again.
    if (Save::GetTpBoostRate() == NO_BOOST &&
        Save::IsStageAndQuestClear(defines.GetRecord(DEFINE_TP_BOOST_STAGE).value())) {
        Save::SetTpBoostRate(defines.GetRecord(DEFINE_TP_BOOST_RATE).value());
    }
}

Prize PrizeOf(const masterData::stageRewardRecord& row, int rank) {
    switch (rank) {
        case 0:
            return {row.medal1tp(),
                    {row.medal1material1(), row.medal1material2(), row.medal1material3(), row.medal1material4(),
                     row.medal1material5(), row.medal1material6()}};
        case 1:
            return {row.medal2tp(),
                    {row.medal2material1(), row.medal2material2(), row.medal2material3(), row.medal2material4(),
                     row.medal2material5(), row.medal2material6()}};
        case 2:
            return {row.medal3tp(),
                    {row.medal3material1(), row.medal3material2(), row.medal3material3(), row.medal3material4(),
                     row.medal3material5(), row.medal3material6()}};
        // From fourth place down there is neither TP nor material.
        default: return {};
    }
}

PlayResultWork::Rewards ApplyOfflineReward(int stageId, int playRank) {
    const MasterDataManager& data = MasterDataManager::instance();
    const Prize prize =
        PrizeOf(data.stageReward().GetRecord(data.stage().GetRecord(stageId).stagerewardid()), playRank);
    // Done before the sum, so a rate raised here already counts for this play.
    CheckTpBoost();

    PlayResultWork::Rewards rewards;
    // Multiplying first keeps the fraction until the division, which rounds down: 15 TP at a rate
    // of 150 give 22.
    rewards.tp = prize.tp * Save::GetTpBoostRate() / NO_BOOST;
    Save::AddToken(rewards.tp);
    // Material types count from 1 while the prize array starts at 0. The result keeps the counts
    // under their types, and ResultPhase::SetupRewards turns them back into indices.
    for (int type = 1; const int count : prize.materials) {
        rewards.materials[type] = count * Save::GetMaterialBoostRate() / NO_BOOST;
        Save::AddMaterialCount(type, rewards.materials[type]);
        ++type;
    }
    return rewards;
}

void StoreFail(int stageId) {
    if (!Save::IsEventGuideId(EventGuideId::FirstFail)) Save::SetEventGuideId(EventGuideId::FirstFail, 1);
    Save::AddFailCount(stageId);
}

void StoreClear(int stageId) {
    // A stage that bears the token mark loses the mark and nothing more: the steps for an ordinary
    // clear below are left out.
    if (Save::IsTokenClearedStage(stageId)) return Save::SetTokenClearedStage(stageId, false);
    Save::StageClear(stageId);
    HomeUtility::CheckEventGuideId(stageId);
    HomeUtility::ForceOpenAreaProgressWindow(stageId);
    Save::ClearFirstFail();
}

}  // namespace

void CalcResult(const SportsBootParameter& boot, PlayResultWork& result) {
    const bool isVersus = boot.bootStatusBit.Test(Bit::Versus);
    const PlayResultWork::PlayerResult& user = result.GetPlayerResult(0);
    // A versus match knows only a winner and a loser, so a rank of 3 is judged and saved as 1.
    const int rank = isVersus ? std::min(user.rank, 1) : user.rank;
    result.SetClearType(Utility::IsRankClear(isVersus, rank) ? ClearType::Clear : ClearType::Fail);
    // The clear type is set by now, so the result screen can tell a clear from a fail even when
    // nothing is stored.
    if (!IsStored(boot.bootStatusBit)) return;

    // Needs its name: a temporary would end with this line, not with the function.
    const AppSaveData::Batch together;
    // A chain keeps its record, rank and clear under its first stage. The rewards below are those
    // of the stage just played.
    const int stageId = boot.bootStatusBit.Test(Bit::ConsecutiveBattle)
                            ? AppWork::instance().consecutiveBattleWork.startStageId()
                            : boot.stageId;
    result.SetPersonalRecordUpdateType(StoreRecord(boot, stageId, user.resultRecord));
    // Read before the new rank replaces it, because the test below asks whether the stage had been
    // cleared before this play.
    const int savedRank = Save::GetStageAndQuestRank(stageId);
    if (rank < savedRank) Save::SetStageAndQuestRank(stageId, rank);
    result.SetRewards(ApplyOfflineReward(boot.stageId, rank));

    if (Utility::IsRankClear(isVersus, savedRank)) {
        // An earlier clear stands. Neither a new clear nor a fail is booked, and the result screen
        // shows no banner.
        result.SetClearType(ClearType::None);
    } else if (result.clearType() == ClearType::Clear) {
        StoreClear(stageId);
    } else {
        StoreFail(stageId);
    }
    Save::SaveHome();
}

}  // namespace App::Sports
