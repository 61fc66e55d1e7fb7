/*
 * Keeps TP, materials and unlocked music in their records. Amounts are added through one clamping
 * helper, which stops them at 0 and at their limit. New music goes through `SetBgmList`, which
 * appends only ids not yet held, so the list stays in the order of unlocking.
 */
#include "app/data/save_data/record_access.h"
#include "schema/master_data/sound.pb.h"
#include "schema/master_data/system.pb.h"

namespace App::AppSaveDataUtility {
namespace {

constexpr int TOKEN_MAX = 999'999'999;
constexpr int MATERIAL_MAX = 999;
constexpr int DEFINE_CATEGORY_STARTING_TP = 3;

// Sums in 64 bits so that large amounts can't overflow before the clamp: 990 + 20 with a limit of
// 999 gives 999, and 5 - 8 gives 0.
int AddWithin(int count, int addCount, int max) {
    return static_cast<int>(Clamp(int64_t{count} + addCount, 0, max));
}

std::vector<SaveRecords::BgmParam>& UnlockedBgm() {
    return AppSaveData::bgmInfo().bgmParams;
}

}  // namespace

void AddToken(int addCount) {
    SetToken(AddWithin(GetToken(), addCount, TOKEN_MAX));
}

// Adds to the present TP, so a second call grants the amount again.
void InitializeCommonDefine() {
    for (const auto& define : master().commonDefine().records()) {
        if (define.category() == DEFINE_CATEGORY_STARTING_TP) AddToken(define.value());
    }
}

// Type 1 is index 0; a type outside the array throws.
int GetMaterialCount(int type) {
    return AppSaveData::item().material.at(type - 1);
}

// Stores the count as given; the limits are applied by `AddMaterialCount`.
void SetMaterialCount(int type, int count) {
    AppSaveData::item().material.at(type - 1) = count;
    AppSaveData::SaveSingle(SaveRecords::Item::KEY);
}

void AddMaterialCount(int type, int addCount) {
    SetMaterialCount(type, AddWithin(GetMaterialCount(type), addCount, MATERIAL_MAX));
}

void SetupBgmList() {
    std::vector<int> seen;
    std::erase_if(UnlockedBgm(), [&](const SaveRecords::BgmParam& bgm) { return !AddOnce(seen, bgm.bgmId); });
}

void SetBgmList(const std::vector<int>& bgmIds) {
    std::vector<int> unlocked = GetBgmArray();
    for (const int id : bgmIds) {
        // `unlocked` grows along with the record, so an id repeated in `bgmIds` is added once too.
        if (AddOnce(unlocked, id)) UnlockedBgm().push_back({.bgmId = id, .isNew = 1});
    }
    AppSaveData::SaveSingle(SaveRecords::BgmInfo::KEY);
}

std::map<int, SaveRecords::BgmParam> GetBgmDictionary() {
    std::map<int, SaveRecords::BgmParam> bgmDic;
    for (const auto& bgm : UnlockedBgm()) bgmDic.emplace(bgm.bgmId, bgm);
    return bgmDic;
}

std::vector<int> GetBgmArray() {
    std::vector<int> ids;
    for (const auto& bgm : UnlockedBgm()) ids.push_back(bgm.bgmId);
    return ids;
}

void ResetBgmIsNew(const std::vector<int>& bgmIds) {
    for (auto& bgm : UnlockedBgm()) {
        if (Holds(bgmIds, bgm.bgmId)) bgm.isNew = 0;
    }
    AppSaveData::SaveSingle(SaveRecords::BgmInfo::KEY);
}

void CheckBgmOpen(int stageAndQuestId) {
    std::vector<int> ids;
    for (const auto& row : master().bgmList().records()) {
        if (row.stageid() == stageAndQuestId) ids.push_back(row.bgmid());
    }
    SetBgmList(ids);
}

}  // namespace App::AppSaveDataUtility
