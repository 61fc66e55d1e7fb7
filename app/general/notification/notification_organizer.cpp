/*
 * Works out the "new" marks and the totals of the collection hub from master data and the save
 * data. For special actions it sorts each playable character's actions into mastered and
 * unmastered, then compares the next price and the needed materials with what the player holds.
 * The tallies are rebuilt on each call and nothing is cached, so the answers follow the save data
 * at once.
 */
#include "app/general/notification/notification_organizer.h"

#include "app/data/alias/character_alias.h"
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "schema/master_data/character.pb.h"
#include "schema/master_data/sp_action.pb.h"

namespace App {
namespace {

std::array<int, 3> SpActionIds(const masterData::characterParameterRecord& record) {
    return {record.spactionid1(), record.spactionid2(), record.spactionid3()};
}

// An id without a master record gives false. A material id of 0 marks an unused slot, which asks
// for nothing, so an action whose slots are all unused passes.
bool HasMaterialsFor(int spActionId) {
    const auto* action = MasterDataManager::instance().spAction()[spActionId];
    const auto holds = [](int materialId, int count) {
        return materialId == 0 || AppSaveDataUtility::GetMaterialCount(materialId) >= count;
    };
    return action && holds(action->conditionmaterialid1(), action->conditionmaterialnum1()) &&
           holds(action->conditionmaterialid2(), action->conditionmaterialnum2()) &&
           holds(action->conditionmaterialid3(), action->conditionmaterialnum3()) &&
           holds(action->conditionmaterialid4(), action->conditionmaterialnum4()) &&
           holds(action->conditionmaterialid5(), action->conditionmaterialnum5()) &&
           holds(action->conditionmaterialid6(), action->conditionmaterialnum6());
}

struct Mastery {
    int masteredCount = 0;
    std::vector<int> unmastered;
};

/// An action that several characters list counts for the first of them.
std::map<CharacterAlias::Id, Mastery> MasteryOfPlayableCharacters() {
    const auto playable = AppSaveDataUtility::GetPlayableCharacterIds();
    std::map<CharacterAlias::Id, Mastery> masteries;
    // Starting with 0 makes the loop below skip empty action slots by the same test that skips
    // repeated ids.
    std::set<int> seen{0};
    for (const auto& record : MasterDataManager::instance().characterParameter().records()) {
        if (std::ranges::none_of(playable, [&](auto id) { return static_cast<int>(id) == record.characterid(); })) {
            continue;
        }
        // The entry is made before its actions are looked at, so a character whose actions were
        // all seen earlier still appears, with a count of 0 and nothing unmastered.
        Mastery& mastery = masteries[static_cast<CharacterAlias::Id>(record.characterid())];
        for (const int id : SpActionIds(record)) {
            if (!seen.insert(id).second) {
                continue;
            }
            if (AppSaveDataUtility::IsUnlockSpAction(id)) {
                ++mastery.masteredCount;
            } else {
                mastery.unmastered.push_back(id);
            }
        }
    }
    return masteries;
}

}  // namespace

Task NotificationOrganizer::CheckHomeNew() {
    m_IsHomeNewFinish = true;
    co_return;
}

Task NotificationOrganizer::CheckCollectionTopNew() {
    co_return;
}

// Special actions take no part in this mark; they have their own on the hub.
bool NotificationOrganizer::IsFooterCollectionNew() const {
    return (IsCollectionTopAliasNew() || IsCollectionTopInteractionMarksNew() || IsCollectionTopBadgesNew()) &&
           AppSaveDataUtility::IsFooterCollectionOpen();
}

int NotificationOrganizer::collectionTopAliasCount() const {
    return MasterDataManager::instance().alias().count();
}

int NotificationOrganizer::collectionTopInteractionMarksCount() const {
    return MasterDataManager::instance().friendshipMark().count();
}

int NotificationOrganizer::collectionTopBadgesCount() const {
    return MasterDataManager::instance().profileIcon().count();
}

// Takes the cost of the last row whose threshold is not above the count, so the rows must be in
// ascending order of getspnum. With thresholds 0, 3 and 6, a count of 4 gets the cost of the row
// for 3. A count below the first threshold costs 0.
int NotificationOrganizer::GetCostTp(int masteredSpActionCount) {
    int cost = 0;
    for (const auto& record : MasterDataManager::instance().spActionCost().records()) {
        if (record.getspnum() > masteredSpActionCount) {
            break;
        }
        cost = record.cost();
    }
    return cost;
}

int NotificationOrganizer::CalculateLocalUnlockedSpActionCount() {
    // A set, so that an action listed by several characters counts once. Unlike the mastery tally,
    // this goes through characters that are not playable too.
    std::set<int> unlocked;
    for (const auto& record : MasterDataManager::instance().characterParameter().records()) {
        if (record.characterid() == static_cast<int>(CharacterAlias::Id::Ostrel)) {
            continue;
        }
        for (const int id : SpActionIds(record)) {
            if (id != 0 && AppSaveDataUtility::IsUnlockSpAction(id)) {
                unlocked.insert(id);
            }
        }
    }
    return static_cast<int>(unlocked.size());
}

bool NotificationOrganizer::ExistLocalNewSpAction() {
    for (const auto& [character, mastery] : MasteryOfPlayableCharacters()) {
        // The price depends on how many actions this character has mastered, so it is worked out
        // for each one. The token check comes first and spares the material lookups when the price
        // is out of reach.
        if (character != CharacterAlias::Id::Tavrin &&
            AppSaveDataUtility::GetToken() >= GetCostTp(mastery.masteredCount) &&
            std::ranges::any_of(mastery.unmastered, HasMaterialsFor)) {
            return true;
        }
    }
    return false;
}

}  // namespace App
