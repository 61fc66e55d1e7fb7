/*
 * Gives scripts read access to the game's master tables and to what the code knows of sports,
 * texts and languages. Tables are walked with protobuf reflection: MasterRows finds the table,
 * then ReadMessage and ReadScalar call each other until nested messages have become nested script
 * values. The remaining functions look up a single sport, text or language code. Nothing here
 * loads data, so the master data must be loaded before a script calls the table, text or language
 * functions.
 */
#include <google/protobuf/reflection.h>

#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/sports/sports_constants.h"
#include "app/data/sports_data_utility.h"
#include "app/data/text.h"
#include "schema/master_data/locale.pb.h"
#include "tools/playtest/script.h"

namespace Playtest {
namespace {

using namespace App;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// Declared ahead because ReadScalar and ReadMessage call each other.
Value ReadMessage(const Message& message);

// Reads one value of a field. The index counts only for repeated fields; for the others
// ReadMessage passes 0 and it is ignored.
Value ReadScalar(const Message& message, const FieldDescriptor& field, int index) {
    const auto* reflection = message.GetReflection();
    const bool repeated = field.is_repeated();
    // Reflection demands the getter that fits both the field's C++ type and whether it is
    // repeated; a wrong pairing is a fatal error in protobuf, so each case chooses between two
    // getters.
    switch (field.cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            return repeated ? reflection->GetRepeatedInt32(message, &field, index)
                            : reflection->GetInt32(message, &field);
        case FieldDescriptor::CPPTYPE_INT64:
            return repeated ? reflection->GetRepeatedInt64(message, &field, index)
                            : reflection->GetInt64(message, &field);
        case FieldDescriptor::CPPTYPE_UINT32:
            return repeated ? reflection->GetRepeatedUInt32(message, &field, index)
                            : reflection->GetUInt32(message, &field);
        case FieldDescriptor::CPPTYPE_UINT64:
            return repeated ? reflection->GetRepeatedUInt64(message, &field, index)
                            : reflection->GetUInt64(message, &field);
        case FieldDescriptor::CPPTYPE_FLOAT:
            return repeated ? reflection->GetRepeatedFloat(message, &field, index)
                            : reflection->GetFloat(message, &field);
        case FieldDescriptor::CPPTYPE_DOUBLE:
            return repeated ? reflection->GetRepeatedDouble(message, &field, index)
                            : reflection->GetDouble(message, &field);
        case FieldDescriptor::CPPTYPE_BOOL:
            return repeated ? reflection->GetRepeatedBool(message, &field, index)
                            : reflection->GetBool(message, &field);
        // Enums are given as their numbers, not their names, so values without a name can be read
        // too.
        case FieldDescriptor::CPPTYPE_ENUM:
            return repeated ? reflection->GetRepeatedEnumValue(message, &field, index)
                            : reflection->GetEnumValue(message, &field);
        case FieldDescriptor::CPPTYPE_STRING:
            return repeated ? reflection->GetRepeatedString(message, &field, index)
                            : reflection->GetString(message, &field);
        // Nested messages go back through ReadMessage. One that was not set reads as its default
        // instance, so it turns into an object of default values, not null.
        case FieldDescriptor::CPPTYPE_MESSAGE:
            return ReadMessage(repeated ? reflection->GetRepeatedMessage(message, &field, index)
                                        : reflection->GetMessage(message, &field));
    }
    return {};
}

/// Every field, zeros too, by the names of the table's columns.
Value ReadMessage(const Message& message) {
    Value record(Value::Kind::Object);
    const auto* descriptor = message.GetDescriptor();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor& field = *descriptor->field(i);
        if (!field.is_repeated()) {
            record.Set(field.name(), ReadScalar(message, field, 0));
            continue;
        }
        // A repeated field becomes an array, left empty when it has no items, so the key is there
        // in every record.
        Value items(Value::Kind::Array);
        for (int index = 0; index < message.GetReflection()->FieldSize(message, &field); ++index) {
            items.Append(ReadScalar(message, field, index));
        }
        record.Set(field.name(), items);
    }
    return record;
}

/// `master_rows("stage")`: the rows of a master table in their order, each with all its columns.
Value MasterRows(const Arguments& arguments) {
    const std::string& name = arguments[0].AsString();
    // The name is compared with the message's short name, without its package, and must match in
    // case. The first match wins.
    for (const auto& entry : MasterDataManager::instance().pbfList()) {
        // Entries of another table type give null from the cast and are passed over.
        const auto* table = dynamic_cast<const Data::MasterDataTable*>(entry.table.get());
        if (!table || table->message().GetDescriptor()->name() != name) continue;
        const Message& message = table->message();
        // The rows are taken to be the first declared field of the table's message. The whole
        // message is converted first, then that one field is picked out by name.
        return ReadMessage(message)[message.GetDescriptor()->field(0)->name()];
    }
    // An unknown name throws, so a typing error is not mistaken for a table without rows, which
    // returns an empty array.
    throw std::runtime_error(fmt::format("there is no master table \"{}\"", name));
}

// Accepts an id or an enumerator's name, and gives nothing when neither fits.
std::optional<SportsAlias::Id> FindSport(const Value& name) {
    if (name.IsNumber()) {
        const auto id = SportsAlias::Id(name.AsInt());
        // The cast accepts numbers that are no sport, so an id counts only if the enum has a name
        // for it.
        return Engine::EnumName(id).empty() ? std::nullopt : std::optional(id);
    }
    return Engine::ParseEnum<SportsAlias::Id>(name.AsString());
}

/// `sport("Ath20n")` or `sport(2)`: what the code says of a sport, or nil.
Value Sport(const Arguments& arguments) {
    const std::optional<SportsAlias::Id> sport = FindSport(arguments[0]);
    // None and Max are named enumerators and so pass FindSport, but they are no sports; they give
    // nil like an unknown name.
    if (!sport || *sport == SportsAlias::Id::None || *sport == SportsAlias::Id::Max) return {};
    return Table({{"id", ToInt(*sport)},
                  {"name", std::string(Engine::EnumName(*sport))},
                  {"module", Sports::SportsConstants::GetModuleName(*sport)},
                  {"open", Sports::SportsConstants::IsOpen(*sport)},
                  {"ai", Sports::SportsConstants::IsUseAi(*sport)},
                  {"versus", SportsDataUtility::IsSportsVersus(*sport)}});
}

/// `text(914000)`: a text of the master text table in the language that the game speaks.
Value Text(const Arguments& arguments) {
    return GetText(arguments[0].AsInt());
}

/// `language()`: the code of the language that the game speaks, as the table "languageCode" gives it ("en", "zh_TW").
Value Language(const Arguments&) {
    // The table is looked up by the language id in the save data; an id without a record gives
    // nil.
    const auto* record = MasterDataManager::instance().languageCode()[AppSaveDataUtility::GetLanguageId()];
    return record ? Value(record->code()) : Value();
}

const bool DEFINED = Define({{"master_rows", MasterRows}, {"sport", Sport}, {"text", Text}, {"language", Language}});

}  // namespace
}  // namespace Playtest
