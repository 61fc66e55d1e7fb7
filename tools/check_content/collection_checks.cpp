/*
 * Checks the tables behind what the player gathers: special actions, items, music, stories and
 * marks. Each check compares one or more tables with others or with what the save can hold, and
 * goes on after a complaint, so a run shows all the mismatches it meets. The five are registered
 * one by one and share no state of their own, so none depends on another having run.
 */
#include "app/data/alias/character_alias.h"
#include "app/data/master_data_manager.h"
#include "app/data/save_data/save_records.h"
#include "app/data/sports/sports_constants.h"
#include "app/data/sports/sports_table_utility.h"
#include "app/data/sports_data_utility.h"
#include "schema/master_data/account.pb.h"
#include "schema/master_data/character.pb.h"
#include "schema/master_data/item.pb.h"
#include "schema/master_data/locale.pb.h"
#include "schema/master_data/sound.pb.h"
#include "schema/master_data/sp_action.pb.h"
#include "schema/master_data/sports.pb.h"
#include "schema/master_data/stage.pb.h"
#include "schema/master_data/story.pb.h"
#include "tools/check_content/check.h"

namespace CheckContent {
namespace {

using namespace App;

constexpr int ITEM_TYPE_MATERIAL = 1;
/// The price window of a special action has room for this many materials side by side.
constexpr size_t MOST_MATERIALS_OF_AN_ACTION = 3;
/// Stories that the replays list with a background of their own, or not at all.
constexpr int STORY_NEVER_LISTED = 1000, STORY_FULL_SCREEN = 1010, STORY_FIRST_AREA = 1020;

// Loads on every call, so that each check finds its tables whichever of them runs first.
const MasterDataManager& Master() {
    MasterDataManager::instance().LoadImmediately();
    return MasterDataManager::instance();
}

// Ids count from 1 and the upper bound is included, so 0 and MATERIAL_TYPES + 1 are both refused.
bool IsHeldMaterial(int id) {
    return id >= 1 && id <= SaveRecords::MATERIAL_TYPES;
}

/// What mastering takes must be kinds the save holds, each once, and no more than its price window shows; Tavrin's
/// come from a stage, which must exist.
void CheckSpActions() {
    const auto& master = Master();
    // Gathered beforehand from the three columns of Tavrin's parameter rows, where 0 is an empty
    // column, because the action rows are judged below without their owner.
    std::set<int> tavrins;
    for (const auto& row : master.characterParameter().records()) {
        if (row.characterid() != ToInt(CharacterAlias::Id::Tavrin)) continue;
        for (const int id : {row.spactionid1(), row.spactionid2(), row.spactionid3()})
            if (id != 0) tavrins.insert(id);
    }
    for (const auto& action : master.spAction().records()) {
        const std::pair<int, int> slots[] = {
            {action.conditionmaterialid1(), action.conditionmaterialnum1()},
            {action.conditionmaterialid2(), action.conditionmaterialnum2()},
            {action.conditionmaterialid3(), action.conditionmaterialnum3()},
            {action.conditionmaterialid4(), action.conditionmaterialnum4()},
            {action.conditionmaterialid5(), action.conditionmaterialnum5()},
            {action.conditionmaterialid6(), action.conditionmaterialnum6()},
        };
        std::set<int> seen;
        for (const auto& [material, amount] : slots) {
            // The amount decides whether a slot is in use: a material id beside an amount of 0 is
            // not looked at, even if it is out of range.
            if (amount == 0) continue;
            if (!IsHeldMaterial(material))
                Complain(fmt::format("special action {} takes material {}, which the save does not hold", action.id(),
                                     material));
            // Slots with materials 4, 4 and 7 give one complaint here and leave two kinds in the
            // set.
            if (!seen.insert(material).second)
                Complain(fmt::format("special action {} names material {} twice", action.id(), material));
        }
        // Counts kinds, not slots, so materials 4, 4, 7 and 9 fill four slots but still fit the
        // limit of three.
        if (seen.size() > MOST_MATERIALS_OF_AN_ACTION)
            Complain(fmt::format("special action {} takes {} materials; its price window shows {}", action.id(),
                                 seen.size(), MOST_MATERIALS_OF_AN_ACTION));
        if (tavrins.contains(action.id()) && !master.stageAndQuest().Contains(action.conditionstageid()))
            Complain(fmt::format("Tavrin's special action {} names no stage that gives it", action.id()));
    }
}

void CheckItems() {
    for (const auto& row : Master().itemList().records()) {
        // The item id is held against the save's range for materials alone; rows of other types
        // pass without a test.
        if (row.type() == ITEM_TYPE_MATERIAL && !IsHeldMaterial(row.itemid()))
            Complain(fmt::format("item {} is material {}, which the save does not hold", row.id(), row.itemid()));
    }
}

/// Every tune the player can be given in a match can be listed, and every listed tune plays.
void CheckMusic() {
    const auto& master = Master();
    // Filled from the whole list before any sport is looked at, so the order of the entries does
    // not matter.
    std::set<int> listed;
    for (const auto& row : master.bgmList().records()) {
        listed.insert(row.bgmid());
        if (!master.bgm().Contains(row.bgmid()))
            Complain(fmt::format("music entry {} names tune {}, which has no row", row.id(), row.bgmid()));
    }
    for (const auto& sport : master.sports().records()) {
        const auto id = static_cast<SportsAlias::Id>(sport.id());
        // The boss tune is found through the sport's boss character, the other two straight from
        // the sport. The label only tells the complaint which one failed.
        const std::pair<const char*, int> tunes[] = {
            {"default", Sports::SportsConstants::GetSportsDefaultBgmId(id)},
            {"boss", SportsUtility::GetBossBgmId(SportsDataUtility::GetSportsBossCharacterId(id))},
            {"rival", SportsUtility::GetRivalBgmId(id)},
        };
        for (const auto& [kind, tune] : tunes) {
            // A 0 counts as the sport having no tune of this kind, which is allowed.
            if (tune == 0) continue;
            // Either lack is enough. A listed tune without a row is therefore reported above for
            // its entry and again here for each use by a sport.
            if (!master.bgm().Contains(tune) || !listed.contains(tune))
                Complain(
                    fmt::format("the {} tune {} of sport {} has no row or no music entry", kind, tune, sport.id()));
        }
    }
}

/// A replayed story is shown over its area's map.
void CheckStories() {
    const auto& master = Master();
    if (!master.area().Contains(1)) Complain("the first area, whose map stories replay over, is missing");
    for (const auto& story : master.story().records()) {
        // These three skip the lookup below, so their stage ids are not tested.
        if (story.id() == STORY_NEVER_LISTED || story.id() == STORY_FULL_SCREEN || story.id() == STORY_FIRST_AREA)
            continue;
        // The lookup gives null for an unknown stage, and testing that first keeps the area id
        // from being read through it.
        const auto* stage = master.stageAndQuest()[story.stageid()];
        if (!stage || !master.area().Contains(stage->areaid()))
            Complain(fmt::format("story {} lies on stage {}, which has no area", story.id(), story.stageid()));
    }
}

/// One mark for each team country, so that a full collection is every country.
void CheckMarks() {
    const auto& master = Master();
    int countries = 0;
    // The comparison adds 1 or 0 for each row, so any value other than 0 counts as one country.
    for (const auto& country : master.zorCode().records()) countries += country.isinhabitablecountry() != 0;
    // Only the totals are compared: 10 marks for 11 countries is one complaint, which does not
    // tell the country that lacks one.
    if (master.friendshipMark().count() != countries)
        Complain(fmt::format("{} marks for {} team countries", master.friendshipMark().count(), countries));
}

// Each call returns true, so the chain reaches all five; a false from one would leave those after
// it unregistered.
const bool ADDED = AddContentCheck(CheckSpActions) && AddContentCheck(CheckItems) && AddContentCheck(CheckMusic) &&
                   AddContentCheck(CheckStories) && AddContentCheck(CheckMarks);

}  // namespace
}  // namespace CheckContent
