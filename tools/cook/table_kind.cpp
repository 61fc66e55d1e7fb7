#include <fmt/format.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <set>

#include "tools/cook/csv.h"
#include "tools/cook/kind.h"

namespace Cook {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

bool IsTable(const std::string& path) {
    return path.starts_with("tables/") && path.ends_with(".csv");
}

std::unique_ptr<Message> NewTable(const std::string& name) {
    const Descriptor* type =
        google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName("masterData." + name);
    if (!type || !type->FindFieldByName("records")) throw std::runtime_error("the schema has no table " + name);
    return std::unique_ptr<Message>(google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
}

// The fields come back in the order of the header, so that index i fits both `columns` and a row's
// cells.
std::vector<const FieldDescriptor*> FindColumns(const std::string& source, const Csv& csv, const Descriptor& record) {
    std::vector<const FieldDescriptor*> fields;
    for (const std::string& name : csv.header.cells) {
        const FieldDescriptor* field = record.FindFieldByName(name);
        if (!field) throw Error(source, csv.header.line, fmt::format("{} has no field \"{}\"", record.name(), name));
        if (std::ranges::count(fields, field)) throw Error(source, csv.header.line, "two columns are named " + name);
        fields.push_back(field);
    }
    return fields;
}

/// False if the field is a number and the cell is not. An empty cell is 0.
bool SetField(Message& record, const FieldDescriptor& field, const std::string& cell) {
    if (field.type() == FieldDescriptor::TYPE_STRING) {
        record.GetReflection()->SetString(&record, &field, cell);
        return true;
    }
    // Every field that is not a string is set as an int32, the only type SetInt32 accepts, so
    // records may hold no others.
    const std::optional<int32_t> value = cell.empty() ? 0 : ParseInt(cell);
    if (value) record.GetReflection()->SetInt32(&record, &field, *value);
    return value.has_value();
}

void CheckUnique(const std::string& source, const Csv& csv, const std::string& column) {
    std::set<std::string> seen;
    for (const Csv::Row& row : csv.rows) {
        const std::string& key = csv.Cell(row, column);
        // Keys are compared as text, and an empty cell counts as one, so two empty cells clash.
        if (!seen.insert(key).second) throw Error(source, row.line, fmt::format("{} \"{}\" is taken", column, key));
    }
}

void CookTable(Job& job) {
    const std::string& source = job.source();
    const std::string name = std::filesystem::path(source).stem();
    const std::unique_ptr<Message> table = NewTable(name);
    const FieldDescriptor* records = table->GetDescriptor()->FindFieldByName("records");
    const Csv csv(source, job.ReadText(source));
    const std::vector<const FieldDescriptor*> columns = FindColumns(source, csv, *records->message_type());
    CheckUnique(source, csv, "id");
    // Aliases are checked only for tables whose schema has them.
    if (records->message_type()->FindFieldByName("idAlias")) CheckUnique(source, csv, "idAlias");

    for (const Csv::Row& row : csv.rows) {
        // The table owns the new record, so the pointer must not be deleted.
        Message* record = table->GetReflection()->AddMessage(table.get(), records);
        for (size_t i = 0; i < columns.size(); ++i) {
            if (SetField(*record, *columns[i], row.cells[i])) continue;
            throw Error(source, row.line, fmt::format("{}: \"{}\" is no number", columns[i]->name(), row.cells[i]));
        }
    }
    job.EmitFile(fmt::format("MasterData/{}.pbf", name), "TextAsset", table->SerializeAsString());
}

// Initialising this constant is what registers the kind.
const bool REGISTERED = Register(Kind{"table", IsTable, CookTable});

}  // namespace
}  // namespace Cook
