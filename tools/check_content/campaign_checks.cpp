/*
 * Loads the master data, then walks the slot, stage and chained-battle tables and the guides'
 * stages, turning each broken rule into a complaint that carries an id. CheckCampaign is what gets
 * registered, and it must load first, because Master() here hands out the tables without loading
 * them. The slot walk leans on table order: its counts, released ids and last sort number carry
 * over from row to row. A broken rule does not end the walk, so one run can name many rows.
 */
#include "app/data/campaign/home_utility.h"
#include "app/data/master_data_manager.h"
#include "app/data/playable.h"
#include "app/data/sports/sports_constants.h"
#include "app/data/sports_data_utility.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "schema/master_data/protoDefineFile.pb.h"
#include "tools/check_content/check.h"

// What the game's code takes for granted about the campaign's tables.
namespace CheckContent {
namespace {

using namespace App;
namespace Stages = StageAndQuestDataUtility;
using Character = CharacterAlias::Id;

constexpr int SLOTS_PER_AREA_MAX = 39;
// Slots here need no earlier slot to release them, and the battles of a chain after its first must
// lie here.
constexpr int OFF_MAP_AREA = 10;
constexpr int LINKS_PER_SLOT = 6;

const MasterDataManager& Master() {
    return MasterDataManager::instance();
}

// The id is whichever number the rule is about: a slot, stage, area, special action or define, or
// 0 where no row can be named.
void Require(bool holds, int id, std::string_view rule) {
    if (!holds) Complain(fmt::format("content/tables: campaign row {}: {}", id, rule));
}

// A 0 is an empty column and is skipped rather than taken as the end, so columns 12, 0, 15 give 12
// and 15.
std::vector<int> LinksOf(int id, int (*link)(int, int)) {
    std::vector<int> links;
    for (int index = 0; index < LINKS_PER_SLOT; ++index) {
        if (const int other = link(id, index)) links.push_back(other);
    }
    return links;
}

void CheckSlots() {
    std::map<int, int> counts, bosses;
    // The start slot is put in beforehand, since no row comes before it that could release it.
    std::set<int> released{Stages::GetStageAndQuestStartId()};
    int lastSortNumber = std::numeric_limits<int>::min();
    for (const auto& slot : Master().stageAndQuest().records()) {
        const int id = slot.id(), area = slot.areaid();
        // The stage list's pages by sport and by quest span the districts, in this order.
        Require(slot.sortnumber() > lastSortNumber, id, "sort numbers rise in play order");
        lastSortNumber = slot.sortnumber();
        Require(!Stages::IsWrongAreaId(area) || area == OFF_MAP_AREA, id, "areas are 1 to 7, and 10");
        // The count goes by rows, so numbers 1, 2, 4, 5 bring complaints at 4, where 3 is
        // expected, and again at 5, where 4 is. The increment comes before the limit is tested, so
        // both halves see this row's count.
        Require(slot.areanumber() == ++counts[area] && counts[area] <= SLOTS_PER_AREA_MAX, id,
                "an area's slots run from 1 to at most 39 without gaps");
        Require(area == OFF_MAP_AREA || released.contains(id) || Stages::IsDailyChallenge(id), id,
                "no earlier slot releases it");
        // Added only after this row's own release test, so a slot cannot count as released by
        // itself or by a later row.
        for (const int release : LinksOf(id, Stages::GetReleaseStageAndQuestId)) released.insert(release);
        // Each prerequisite's own links are read from the table, wherever its row stands; this
        // test does not use the released set.
        for (const int condition : LinksOf(id, Stages::GetConditionStageAndQuestId)) {
            Require(std::ranges::count(LinksOf(condition, Stages::GetReleaseStageAndQuestId), id) > 0, id,
                    "each prerequisite must also release it");
        }
        if (!slot.isareaboss()) continue;
        ++bosses[area];
        // Only the first release column counts: the boss of area 3 must hold the id made from slot
        // 1 and area 4 there. The last area has no next one and is let off.
        Require(area == Stages::LAST_AREA_ID || slot.releaseid1() == Stages::ConvertStageAndQuestId(1, area + 1), id,
                "an area's boss releases the next area's first slot");
    }
    // An area without a boss reads as 0 from the map and so fails just as one with two does.
    for (int area = Stages::FIRST_AREA_ID; area <= Stages::LAST_AREA_ID; ++area)
        Require(bosses[area] == 1, area, "an area has one boss");

    const int start = Stages::GetStageAndQuestStartId();
    Require(start == Stages::GetStartupStageAndQuestId() &&
                Master().stage().GetRecord(start).sportsid() == ToInt(SportsAlias::Id::Athhun),
            start, "the first slot is the hurdles, and the first-run match");
}

// Goes from the character to its index in the sport and back; the answer is yes only if the same
// character returns.
bool Competes(Character character, SportsAlias::Id sport) {
    return SportsDataUtility::GetSportsPlayerCharacterIdFromIndex(
               sport, SportsDataUtility::GetSportsPlayerCharacterIndexFromId(sport, character)) == character;
}

// Looks at one stage by itself; the rules after the early return concern the daily stage alone.
void CheckStage(const masterData::stageRecord& stage) {
    const int id = stage.id();
    const SportsAlias::Id sport{stage.sportsid()};
    const Character opponent{stage.defaultcomid()};
    Require(Playable::HasRow(SportsConstants::GetModuleName_PascalCase(sport)), id, "its sport is closed");
    Require(stage.rule() == 1 || stage.rule() == 2, id, "the rule is 1 or 2");
    Require(stage.helpnum() > 0 && stage.helptpcost() > 0, id, "relief would be free");
    Require(!stage.isrival() || (opponent == Character::Dastro && Competes(opponent, sport)), id,
            "the rival is Dastro, in his own sports");
    Require(stage.type() != Stages::Guardian || opponent == Character::Ostrel, id,
            "a guardian's defaultComId is Ostrel");
    const bool unlocksThePair =
        stage.unlockcharacterid1() == ToInt(Character::Quenth) && stage.unlockcharacterid2() == ToInt(Character::Pimbo);
    const bool unlocksHalf =
        stage.unlockcharacterid1() == ToInt(Character::Quenth) || stage.unlockcharacterid1() == ToInt(Character::Pimbo);
    // Quenth then Pimbo passes, while Pimbo then Quenth, or either of them alone, fails. Any other
    // first id passes as long as the second is 0.
    Require(unlocksThePair || (!unlocksHalf && stage.unlockcharacterid2() == 0), id,
            "a stage unlocks Quenth and Pimbo together, or one other character");
    if (stage.type() != Stages::DailyChallenge) return;
    // Each stage of this type must be the one that row 1 of the daily table names, so a second
    // daily stage with another id fails.
    Require(id == Master().dailyChallenge().GetRecord(1).stageid() && Stages::GetAreaId(id) == Stages::FIRST_AREA_ID &&
                LinksOf(id, Stages::GetReleaseStageAndQuestId).empty(),
            id, "the one daily stage lies in area 1 and releases nothing");
}

void CheckGuidesAndUnlocks() {
    using enum EventGuideId;
    for (const EventGuideId guide :
         {FirstClear, BadgeGet, BadgeExplain, AliasGet, SpActionExplain, CharacterSelectExplain, MordaxAttack,
          TpBoost0Explain, Comic, ResultMaterialExplain, BgmChangeExplain, Ending}) {
        const int stage = HomeUtility::GetEventGuideStageId(guide, guide == TpBoost0Explain);
        Require(Master().stage().Contains(stage) && (guide != Ending || Stages::IsLastBoss(stage)), stage,
                fmt::format("the guide {} needs its sports stage", EnumName(guide)));
    }
    for (const auto& athlete : Master().characterParameter().records()) {
        if (athlete.characterid() != ToInt(Character::Tavrin)) continue;
        // A stage id other than 0 is enough here; whether that stage exists is asked in
        // CheckSpActions.
        Require(Master().spAction().GetRecord(athlete.spactionid1()).conditionstageid() != 0, athlete.spactionid1(),
                "no stage unlocks this special action of the lead");
    }
    for (const int define : {1110, 1120})
        Require(Master().commonDefine().Contains(define), define, "the TP boost needs this define");
    Require(Master().commonDefine().FindFirst([](const auto& define) { return define.category() == 3; }), 0,
            "no define of category 3 gives the starting TP");
}

void CheckCampaign() {
    MasterDataManager::instance().LoadImmediately();
    CheckSlots();
    for (const auto& stage : Master().stage().records()) CheckStage(stage);
    for (const auto& battle : Master().consecutiveBattle().records()) {
        // Both sides must agree: order 1 in area 4 and order 2 in area 10 pass, while order 1 in
        // area 10 and order 2 in area 4 fail.
        Require((Stages::GetAreaId(battle.stageid()) == OFF_MAP_AREA) == (battle.orderid() > 1), battle.stageid(),
                "only a chain's later battles lie in area 10");
    }
    CheckGuidesAndUnlocks();
}

const bool ADDED = AddContentCheck(CheckCampaign);

}  // namespace
}  // namespace CheckContent
