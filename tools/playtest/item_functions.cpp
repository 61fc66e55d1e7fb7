/*
 * Gives scripts functions that write the player's materials and special actions into the save data
 * and read them back. Both writers check their input, against the material range or the master
 * data, and flush the save to disk before they return. The functions are handed to Define while
 * the program's statics are initialised.
 */
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "schema/master_data/sp_action.pb.h"
#include "tools/playtest/script.h"

namespace Playtest {
namespace {

using namespace App;
namespace Save = AppSaveDataUtility;

/// What the game itself keeps a count within.
constexpr int MATERIAL_MAX = 999;

/// `store_materials{n1, n2, ...}`: the counts of materials 1 and on; the ones after the list keep theirs.
void StoreMaterials(const Arguments& arguments) {
    const std::vector<Value>& counts = arguments[0].items();
    if (counts.size() > size_t(SaveRecords::MATERIAL_TYPES)) {
        throw std::runtime_error(fmt::format("there are only {} materials", SaveRecords::MATERIAL_TYPES));
    }
    for (int type = 1; const Value& count : counts) {
        if (count.AsInt() < 0 || count.AsInt() > MATERIAL_MAX) {
            throw std::runtime_error(
                fmt::format("material {}: {} is not from 0 to {}", type, count.AsInt(), MATERIAL_MAX));
        }
        // The list starts at material 1: {5, 0, 12} sets materials 1, 2 and 3 and leaves 4 and on
        // alone. The increment waits until here so that the error above names the material being
        // checked.
        Save::SetMaterialCount(type++, count.AsInt());
    }
    AppSaveData::FlushToDisk();
}

/// `store_special_actions{id, ...}`: the special actions that the player has mastered, and no others.
void StoreSpecialActions(const Arguments& arguments) {
    std::vector<int> ids;
    for (const Value& id : arguments[0].items()) {
        // Each id is looked up before the save is touched, so one unknown id leaves the stored
        // list as it was.
        if (!MasterDataManager::instance().spAction()[id.AsInt()]) {
            throw std::runtime_error(fmt::format("there is no special action {}", id.AsInt()));
        }
        ids.push_back(id.AsInt());
    }
    // unique drops only equal neighbours, hence the sort: {5, 2, 5} becomes {2, 5, 5} and then {2,
    // 5}.
    std::ranges::sort(ids);
    ids.erase(std::ranges::unique(ids).begin(), ids.end());
    AppSaveData::home().unlockSpAction = ids;
    Save::SaveHome();
    AppSaveData::FlushToDisk();
}

Value SavedItems(const Arguments&) {
    Value materials(Value::Kind::Array);
    for (int type = 1; type <= SaveRecords::MATERIAL_TYPES; ++type) materials.Append(Save::GetMaterialCount(type));
    return Table({{"tp", Save::GetToken()},
                  {"materials", materials},
                  {"special_actions", ToValue(Save::GetUnlockedSpActions())}});
}

const bool DEFINED = Define(
    {{"store_materials", StoreMaterials}, {"store_special_actions", StoreSpecialActions}, {"saved_items", SavedItems}});

}  // namespace
}  // namespace Playtest
