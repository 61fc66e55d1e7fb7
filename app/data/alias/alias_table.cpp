#include "app/data/alias/alias_table.h"

#include <algorithm>

namespace App::Data::Alias {

std::string AliasName(std::span<const AliasRow> rows, int32_t max, int32_t id) {
    if (const auto row = std::ranges::find(rows, id, &AliasRow::id); row != rows.end()) {
        return std::string(row->name);
    }
    if (id == 0) {
        return "None";
    }
    return id == max ? "Max" : std::to_string(id);
}

}  // namespace App::Data::Alias
