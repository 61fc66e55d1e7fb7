/*
 * Loads a table file into a protobuf message and indexes its rows without knowing their type.
 * Setup parses the bytes, CreateDictionary finds the rows by reflection, and Find and Get then
 * answer from the indexes. Rows are kept as untyped pointers into the message that m_Table owns,
 * and MasterDataBase casts them back.
 */
#include "app/data/master_data_base.h"

#include <fmt/format.h>
#include <google/protobuf/message.h>

namespace App::Data {

using google::protobuf::Message;

namespace {

template <class Index, class Key>
const void* Lookup(const Index& index, const Key& key) {
    const auto found = index.find(key);
    return found == index.end() ? nullptr : found->second;
}

template <class Key>
const void* Require(const void* row, const Message& table, const Key& key) {
    if (!row) throw std::out_of_range(fmt::format("{} has no row {}", table.GetTypeName(), key));
    return row;
}

template <class Index, class Key>
void AddUnique(Index& index, const Key& key, const void* row, const Message& table) {
    if (index.try_emplace(key, row).second) return;
    throw DataError(fmt::format("{} has two rows {}", table.GetTypeName(), key));
}

}  // namespace

void MasterDataTable::Setup(std::string_view data) {
    const size_t hash = std::hash<std::string_view>()(data);
    // Equal bytes keep the old message, so row pointers held elsewhere stay valid. The hash is
    // stored only after success, so a file that failed is tried again.
    if (m_Table && hash == m_SourceHash) return;
    CreateDictionary(Deserialize(data));
    m_SourceHash = hash;
}

std::shared_ptr<const Message> MasterDataTable::Deserialize(std::string_view data) const {
    const std::shared_ptr<Message> table(m_Prototype.New());
    if (!table->ParseFromArray(data.data(), static_cast<int>(data.size()))) {
        throw DataError(m_Prototype.GetTypeName() + " does not parse");
    }
    return table;
}

void MasterDataTable::CreateDictionary(std::shared_ptr<const Message> table) {
    // The first field of a table message has to be the repeated rows, each with an int32 `id`.
    const auto* records = table->GetDescriptor()->field(0);
    const auto* id = records->message_type()->FindFieldByName("id");
    const auto* idAlias = records->message_type()->FindFieldByName("idAlias");

    // Built aside, so that a repeated key throws before any member has changed.
    decltype(m_Rows) rows;
    decltype(m_IntDictionary) byId;
    decltype(m_StrDictionary) byAlias;
    std::string unusedScratch;
    for (int i = 0; i < table->GetReflection()->FieldSize(*table, records); ++i) {
        const Message& row = table->GetReflection()->GetRepeatedMessage(*table, records, i);
        // This cast gives the address of the complete row object, which is what AsRecord needs to
        // get the record type back.
        const void* record = rows.emplace_back(dynamic_cast<const void*>(&row));
        AddUnique(byId, row.GetReflection()->GetInt32(row, id), record, *table);
        if (!idAlias) continue;
        // The key is a view of the string inside the row. An empty alias is a key as well, so two
        // of them throw.
        AddUnique(byAlias, row.GetReflection()->GetStringReference(row, idAlias, &unusedScratch), record, *table);
    }
    m_Rows = std::move(rows);
    m_IntDictionary = std::move(byId);
    m_StrDictionary = std::move(byAlias);
    // The old message goes last, after the rows and views that point into it.
    m_Table = std::move(table);
}

const void* MasterDataTable::Find(RowId id) const {
    return Lookup(m_IntDictionary, id.value);
}

const void* MasterDataTable::Find(std::string_view idAlias) const {
    return Lookup(m_StrDictionary, idAlias);
}

// The prototype supplies the table's name for the error, so this works before Setup too.
const void* MasterDataTable::Get(RowId id) const {
    return Require(Find(id), m_Prototype, id.value);
}

const void* MasterDataTable::Get(std::string_view idAlias) const {
    return Require(Find(idAlias), m_Prototype, idAlias);
}

}  // namespace App::Data
