/*
 * Builds a table of enumerator names from a signature text that lists them, and looks names and
 * values up in it. The parser walks the list in step with the given values, keeps the items that
 * are real names and sorts the entries by value. Both lookups are linear and do not depend on that
 * order.
 */
#include "engine/core/enum.h"

#include <algorithm>
#include <cctype>

namespace Engine::Detail {
namespace {

/// Takes the first item off a list such as "A<1, 2>::B, (C)3>]".
std::string_view TakeItem(std::string_view& list) {
    size_t end = 0;
    // Commas inside brackets belong to the item, so "A<1, 2>::B" stays whole. A ">" at depth zero
    // closes the list itself.
    for (int depth = 0; end < list.size(); ++end) {
        const char c = list[end];
        if (depth == 0 && (c == ',' || c == '>')) break;
        depth += (c == '<' || c == '(') - (c == '>' || c == ')');
    }
    const std::string_view item = list.substr(0, end);
    list.remove_prefix(std::min(end + 1, list.size()));
    return item;
}

}  // namespace

// The signature must contain the opening text, with its items in the same order as `values`.
std::vector<EnumEntry> ParseEnumEntries(std::string_view signature, std::initializer_list<int64_t> values) {
    constexpr std::string_view OPENING = "VALUES = <";
    std::string_view list = signature.substr(signature.find(OPENING) + OPENING.size());
    std::vector<EnumEntry> entries;
    for (const int64_t value : values) {
        // Taken before any test, so that a skipped item still uses up its place and later names
        // stay with their values.
        const std::string_view item = TakeItem(list);
        // Cuts qualifiers, casts and the leading space: "A<1, 2>::B" gives "B", while " (C)3"
        // gives "3", which is no name and is dropped.
        const std::string_view name = item.substr(item.find_last_of(":) ") + 1);
        const bool isName = !name.empty() && (std::isalpha(name.front()) || name.front() == '_');
        // For a repeated value the first name wins.
        if (isName && FindEnumName(entries, value).empty()) entries.push_back({name, value});
    }
    std::ranges::sort(entries, {}, &EnumEntry::value);
    return entries;
}

std::string_view FindEnumName(std::span<const EnumEntry> entries, int64_t value) {
    const auto found = std::ranges::find(entries, value, &EnumEntry::value);
    return found == entries.end() ? std::string_view() : found->name;
}

std::optional<int64_t> FindEnumValue(std::span<const EnumEntry> entries, std::string_view name) {
    const auto found = std::ranges::find(entries, name, &EnumEntry::name);
    return found == entries.end() ? std::nullopt : std::optional(found->value);
}

}  // namespace Engine::Detail
