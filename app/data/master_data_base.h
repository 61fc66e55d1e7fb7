#pragma once

#include <cstdint>
#include <memory>
#include <ranges>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace google::protobuf {
class Message;
}

namespace App::Data {

/// The id of a row, given as a number or as a member of an alias enumeration.
struct RowId {
    RowId(int32_t id) : value(id) {}
    template <class Enum>
        requires std::is_enum_v<Enum>
    RowId(Enum id) : value(static_cast<int32_t>(id)) {}

    int32_t value = 0;
};

/// A master table as the loader sees it: something that takes the bytes of its file.
class IMasterDataBase {
public:
    virtual ~IMasterDataBase() = default;

    /// Replaces the rows with those of a table file. If the file does not parse or repeats a key, this throws and the
    /// rows stay as they were.
    virtual void Setup(std::string_view data) = 0;
};

/// The rows of a table and their indexes, whatever their type.
class MasterDataTable : public IMasterDataBase {
public:
    void Setup(std::string_view data) override;

    bool Contains(RowId id) const { return Find(id) != nullptr; }
    bool Contains(std::string_view idAlias) const { return Find(idAlias) != nullptr; }
    int count() const { return static_cast<int>(m_Rows.size()); }
    /// The whole table message, for code that walks it by reflection.
    const google::protobuf::Message& message() const { return m_Table ? *m_Table : m_Prototype; }

protected:
    explicit MasterDataTable(const google::protobuf::Message& prototype) : m_Prototype(prototype) {}

    const void* Find(RowId id) const;
    const void* Find(std::string_view idAlias) const;
    const void* Get(RowId id) const;
    const void* Get(std::string_view idAlias) const;
    const std::vector<const void*>& rows() const { return m_Rows; }

private:
    std::shared_ptr<const google::protobuf::Message> Deserialize(std::string_view data) const;
    void CreateDictionary(std::shared_ptr<const google::protobuf::Message> table);

    const google::protobuf::Message& m_Prototype;
    std::shared_ptr<const google::protobuf::Message> m_Table;
    size_t m_SourceHash = 0;
    std::vector<const void*> m_Rows;
    std::unordered_map<int32_t, const void*> m_IntDictionary;
    std::unordered_map<std::string_view, const void*> m_StrDictionary;
};

/// A table of `Record` rows, found by id or, where they have one, by `idAlias`. Only code that reads a row's fields
/// needs the generated header. Rows stay where they are until the table is set up from other bytes.
template <class Table, class Record>
class MasterDataBase final : public MasterDataTable {
public:
    MasterDataBase() : MasterDataTable(Table::default_instance()) {}

    /// Null when there is no such row.
    const Record* operator[](RowId id) const { return static_cast<const Record*>(Find(id)); }
    const Record* operator[](std::string_view idAlias) const { return static_cast<const Record*>(Find(idAlias)); }

    /// Throws, naming the table and the key, when there is no such row.
    const Record& GetRecord(RowId id) const { return AsRecord(Get(id)); }
    const Record& GetRecord(std::string_view idAlias) const { return AsRecord(Get(idAlias)); }

    bool TryGet(RowId id, const Record*& data) const { return (data = (*this)[id]) != nullptr; }
    bool TryGet(std::string_view idAlias, const Record*& data) const { return (data = (*this)[idAlias]) != nullptr; }

    /// Every row in file order, as a random-access range of `const Record&`.
    auto records() const { return std::views::transform(rows(), AsRecord); }

    /// The first row in file order that `matches`, or null.
    template <class Predicate>
    const Record* FindFirst(Predicate matches) const {
        for (const void* row : rows()) {
            if (matches(AsRecord(row))) return &AsRecord(row);
        }
        return nullptr;
    }

private:
    static const Record& AsRecord(const void* row) { return *static_cast<const Record*>(row); }
};

}  // namespace App::Data
