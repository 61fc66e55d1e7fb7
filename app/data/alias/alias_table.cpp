/*
 * Falls back to the digits instead of failing, while None and Max count as names like any row.
 */
#include "app/data/alias/alias_table.h"

namespace App::Data::Alias {

std::string AliasName(std::span<const Engine::EnumEntry> members, int32_t id) {
    const auto member = std::ranges::find(members, id, &Engine::EnumEntry::value);
    return member == members.end() ? std::to_string(id) : std::string(member->name);
}

}  // namespace App::Data::Alias
