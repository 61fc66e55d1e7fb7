#pragma once

#include "framework/prelude.h"

namespace App::Data::DataUtility {

/// A shipped file, such as "MasterData/text.pbf". Throws, naming it, when it cannot be read.
std::string ReadShippedFile(const std::string& filepath);
/// The same, a tick later.
Task LoadFromStreamingAssets(std::string filepath, Callback<std::string> onFinish);

/// Indexes the rows of a table message, which has to outlive the map: by `id`, or with a string `Key` by `idAlias`.
/// A repeated key throws.
template <class Key, class Table>
auto PbfToDictionary(const Table& table) {
    std::map<Key, decltype(&table.records(0))> rows;
    for (const auto& row : table.records()) {
        if constexpr (std::is_integral_v<Key>) {
            if (!rows.emplace(row.id(), &row).second) throw DataError(fmt::format("two rows {}", row.id()));
        } else {
            if (!rows.emplace(row.idalias(), &row).second) throw DataError("two rows " + row.idalias());
        }
    }
    return rows;
}

}  // namespace App::Data::DataUtility
