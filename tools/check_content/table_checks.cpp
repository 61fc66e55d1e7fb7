/*
 * Checks the master data tables against each other, against the assets and against the rows that
 * the code knows by name. CheckTables loads the tables and then runs each group of checks over the
 * shared MasterDataManager. Plain id columns are found by reflection and matched by name with
 * LINKS, while links that depend on other fields are written out by hand. Findings go through
 * Expect, which turns a failed condition into a complaint that names the table and the row.
 */
#include <google/protobuf/reflection.h>

#include <regex>

#include "app/data/alias/area_alias.h"
#include "app/data/alias/bgm_alias.h"
#include "app/data/alias/character_sp_action_alias.h"
#include "app/data/alias/se_alias.h"
#include "app/data/alias/voice_alias.h"
#include "app/data/alias/zor_code_alias.h"
#include "app/data/master_data_manager.h"
#include "app/data/sports_data_utility.h"
#include "schema/master_data/protoDefineFile.pb.h"
#include "tools/check_content/check.h"

namespace CheckContent {
namespace {

using namespace App;
using Data::MasterDataTable;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// The item type whose itemId is looked up in the material table; other types are not followed.
constexpr int ITEM_TYPE_MATERIAL = 1;
// The conditionsType for which an alias row's conditionsNum has to be a character's id.
constexpr int CONDITION_SP_ACTION = 23;
// The row of commonDefine whose value is itself an id of stageAndQuest.
constexpr int DEFINE_BOOST_STAGE = 1110;

/// Columns, as "table.field", that hold the ids of another table's rows. The first rule that matches holds.
constexpr std::pair<const char*, const char*> LINKS[] = {
    {R"(.*[tT]extId\d?)", "text"},
    {R"(.*([cC]haracterId\d?|ComId|BossId))", "character"},
    {R"(.*\.sportsId)", "sports"},
    {R"(.*[rR]ecordTypeId)", "recordType"},
    {R"(.*\.bgmId)", "bgm"},
    {R"(.*\.seId)", "se"},
    {R"(.*\.voiceId)", "voice"},
    {R"(.*\.areaId)", "area"},
    {R"(.*\.storyId)", "story"},
    {R"(.*\.stageRewardId)", "stageReward"},
    {R"(.*\.aliasGroupId)", "aliasGroup"},
    {R"(.*\.profileIconId)", "profileIcon"},
    {R"(.*\.accountGradeId)", "accountGrade"},
    {R"(.*\.spActionId\d)", "spAction"},
    {R"(.*MaterialId\d)", "material"},
    {R"(.*[rR]egionCodeId)", "regionCode"},
    {R"(friendshipMark\.id)", "zorCode"},
    {R"((consecutiveBattle|dailyChallenge)\.stageId)", "stage"},
    {R"(.*([sS]tageId\d?|releaseId\d)|(stage|quest)\.id)", "stageAndQuest"},
};

const MasterDataManager& Master() {
    return MasterDataManager::instance();
}

const std::string& NameOf(const MasterDataTable& table) {
    return table.message().GetDescriptor()->name();
}

// Entries of another type fail the cast and are left out. The pointers are borrowed from the
// manager's list and must not outlive it.
std::vector<const MasterDataTable*> Tables() {
    std::vector<const MasterDataTable*> tables;
    for (const auto& entry : Master().pbfList()) {
        if (const auto* table = dynamic_cast<const MasterDataTable*>(entry.table.get())) tables.push_back(table);
    }
    return tables;
}

bool HasRow(std::string_view tableName, int id) {
    for (const MasterDataTable* table : Tables()) {
        if (NameOf(*table) == tableName) return table->Contains(id);
    }
    // A name that no listed table bears is answered from the text table. A target in LINKS
    // therefore has to be spelled exactly as the table's message is named, or its ids are compared
    // with those of the texts.
    return Master().text().Contains(id);
}

void Expect(bool holds, const MasterDataTable& table, int rowId, const std::string& problem) {
    if (!holds) Complain(fmt::format("tables/{}.csv: row {}: {}", NameOf(table), rowId, problem));
}

// Relies on the layout of the schema: a table message's first field is its repeated rows, and a
// row's first field is its id. GetInt32 demands singular int32 fields, so a rule in LINKS must not
// match a column of another type.
void CheckColumn(const MasterDataTable& table, const FieldDescriptor& column, std::string_view target) {
    const Message& rows = table.message();
    for (const Message& row :
         rows.GetReflection()->GetRepeatedFieldRef<Message>(rows, rows.GetDescriptor()->field(0))) {
        const int id = row.GetReflection()->GetInt32(row, &column);
        // Zero stands for no link and passes. Any other value, negative ones included, has to be a
        // row of the target.
        Expect(id == 0 || HasRow(target, id), table, row.GetReflection()->GetInt32(row, row.GetDescriptor()->field(0)),
               fmt::format("{} {} is no row of {}", column.name(), id, target));
    }
}

void CheckLinks() {
    // The patterns are compiled once, before the walk over all tables and columns.
    std::vector<std::pair<std::regex, const char*>> links;
    for (const auto& [columns, target] : LINKS) links.emplace_back(columns, target);
    for (const MasterDataTable* table : Tables()) {
        const auto* record = table->message().GetDescriptor()->field(0)->message_type();
        for (int i = 0; i < record->field_count(); ++i) {
            const std::string column = NameOf(*table) + "." + record->field(i)->name();
            // The whole name has to match, and the order of LINKS decides between rules. For
            // example, dailyChallenge.stageId fits both the rule for stage and the wider last one
            // for stageAndQuest; the former stands earlier, so the id is looked up in stage.
            const auto link =
                std::ranges::find_if(links, [&](const auto& each) { return std::regex_match(column, each.first); });
            if (link != links.end()) CheckColumn(*table, *record->field(i), link->second);
        }
    }
}

/// Links that depend on another field of the row, or that lead to something other than an id.
void CheckOtherLinks() {
    const MasterDataManager& master = Master();
    for (const auto& slot : master.stageAndQuest().records()) {
        const char* kind = slot.isstage() ? "stage" : "quest";
        Expect(HasRow(kind, slot.id()), master.stageAndQuest(), slot.id(), fmt::format("it has no row in {}", kind));
    }
    for (const auto& stage : master.stage().records()) {
        const int type = stage.tutorialtypeid();
        // A tutorial type of 0 asks for no tutorial. Several tutorials may share a type, so one
        // row that has it is enough.
        Expect(type == 0 || master.tutorial().FindFirst([&](const auto& row) { return row.typeid_() == type; }),
               master.stage(), stage.id(), "no tutorial has its tutorialTypeId");
        Expect(stage.code().empty() || master.zorCode().Contains(stage.code()), master.stage(), stage.id(),
               "its code is no country");
    }
    for (const auto& item : master.itemList().records()) {
        Expect(item.type() != ITEM_TYPE_MATERIAL || master.material().Contains(item.itemid()), master.itemList(),
               item.id(), "its itemId is no material");
    }
    for (const auto& title : master.alias().records()) {
        Expect(title.conditionstype() != CONDITION_SP_ACTION || master.character().Contains(title.conditionsnum()),
               master.alias(), title.id(), "its conditionsNum is no character");
    }
    // A missing define is passed over here because CheckFixedRows already reports it.
    if (const auto* boost = master.commonDefine()[DEFINE_BOOST_STAGE]) {
        Expect(HasRow("stageAndQuest", boost->value()), master.commonDefine(), boost->id(), "its value is no slot");
    }
}

void CheckPictures() {
    const auto expectAsset = [](const MasterDataTable& table, int rowId, const std::string& address) {
        Expect(Assets::Exists(address), table, rowId, "there is no asset " + address);
    };
    for (const auto& row : Master().profileIcon().records()) {
        // Only icons whose settingId is 0 are expected to have a badge image under their
        // resourceId.
        if (!row.settingid()) expectAsset(Master().profileIcon(), row.id(), "Textures/BadgeImages/" + row.resourceid());
    }
    for (const auto& row : Master().tutorial().records()) {
        // An empty resourceId and the word none both mean that the tutorial has no picture.
        if (row.resourceid().empty() || row.resourceid() == "none") continue;
        expectAsset(Master().tutorial(), row.id(), "Textures/TutorialImages/" + row.resourceid());
    }
}

/// The rows that the code knows by name are the rows of the table, no more and no fewer.
template <class AliasClass, class Table>
void CheckAliases(const Table& table) {
    for (const auto& [name, id] : AliasClass::ROWS) {
        // The row is null if the table lacks the id. The comparison of names below lets a null row
        // pass, so that a missing row is reported once and not twice.
        const auto* row = table[id];
        Expect(row, table, id, fmt::format("the code expects it, as {}", name));
        // Some tables have no idAlias column; for these only the ids are compared.
        if constexpr (requires { row->idalias(); }) {
            Expect(!row || row->idalias() == name, table, id, fmt::format("the code names it {}", name));
        }
    }
    // The opposite direction: a row added to the table without a name in the code is reported too.
    for (const auto& row : table.records()) {
        Expect(std::ranges::count(AliasClass::ROWS, row.id(), &Data::Alias::AliasRow::id), table, row.id(),
               "app/data/alias has no name for it");
    }
}

void CheckFixedRows() {
    const MasterDataManager& master = Master();
    CheckAliases<AreaAlias>(master.area());
    CheckAliases<BgmAlias>(master.bgm());
    CheckAliases<CharacterAlias>(master.character());
    CheckAliases<CharacterSpActionAlias>(master.spAction());
    CheckAliases<LanguageCodeAlias>(master.languageCode());
    CheckAliases<RecordTypeAlias>(master.recordType());
    CheckAliases<SeAlias>(master.soundSE());
    CheckAliases<SportsAlias>(master.sports());
    CheckAliases<VoiceAlias>(master.soundVoice());
    CheckAliases<ZorCodeAlias>(master.zorCode());

    // Single rows that are needed by id, in tables where the other rows may come and go.
    const std::pair<const MasterDataTable&, int> needed[] = {
        {master.alias(), 1010},        {master.profileIcon(), 1010},  {master.errorCode(), 99999},
        {master.commonDefine(), 1110}, {master.commonDefine(), 1120}, {master.dailyChallenge(), 1}};
    for (const auto& [table, id] : needed) Expect(table.Contains(id), table, id, "the code expects it");
    // With n rows, finding each id from 1 to n proves that there is no gap. Ids 1, 2 and 4 give n
    // = 3, and 3 is reported as missing.
    for (int id = 1; id <= master.sportsTips().count(); ++id) {
        Expect(master.sportsTips().Contains(id), master.sportsTips(), id, "the ids must run from 1 without gaps");
    }
}

/// The character window takes a row's place among those of its sport for the character's slot.
void CheckCharacterOrder() {
    // Counts the rows met so far for each sport, starting at 0. Rows of different sports may be
    // mixed, as only the order within a sport counts.
    std::map<int, int> nextSlot;
    for (const auto& row : Master().characterParameter().records()) {
        // A row of an unknown sport has no slots to compare with and takes no number.
        if (!Master().sports().Contains(row.sportsid())) continue;
        const CharacterAlias::Id expected = SportsDataUtility::GetSportsPlayerCharacterIdFromIndex(
            static_cast<SportsAlias::Id>(row.sportsid()), nextSlot[row.sportsid()]++);
        Expect(row.characterid() == ToInt(expected), Master().characterParameter(), row.id(),
               "the slot of this place holds " + CharacterAlias::Name(expected));
    }
}

void CheckTables() {
    // Has to come first, as the checks below read the tables without loading them.
    MasterDataManager::instance().LoadImmediately();
    CheckLinks();
    CheckOtherLinks();
    CheckPictures();
    CheckFixedRows();
    CheckCharacterOrder();
}

const bool ADDED = AddContentCheck(CheckTables);

}  // namespace
}  // namespace CheckContent
