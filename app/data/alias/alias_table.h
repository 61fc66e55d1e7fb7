#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/enum.h"

namespace App::Data::Alias {

/// A row of a master table that the code knows by name.
struct AliasRow {
    std::string_view name;
    int32_t id = 0;
};

/// The name of an id, or its decimal digits when it is no member.
std::string AliasName(std::span<const Engine::EnumEntry> members, int32_t id);

}  // namespace App::Data::Alias

#define ALIAS_TABLE_MEMBER(name, id) name = id,
#define ALIAS_TABLE_CONSTANT(name, id) static constexpr std::string_view name = #name;
#define ALIAS_TABLE_ROW(name, id) {#name, id},

/// Declares, from one list of (name, id), a class with the enumeration `Id`, a string constant per row, the list
/// `ROWS` and `Name(id)`. The class is visible in `App` too. The content check holds the list against its table.
#define ALIAS_TABLE(Class, LIST, max)                                                                    \
    namespace App::Data::Alias {                                                                         \
    struct Class {                                                                                       \
        enum class Id : int32_t { None = 0, LIST(ALIAS_TABLE_MEMBER) Max = max };                        \
        LIST(ALIAS_TABLE_CONSTANT)                                                                       \
        static constexpr AliasRow ROWS[] = {LIST(ALIAS_TABLE_ROW)};                                      \
        static constexpr Engine::EnumEntry MEMBERS[] = {{"None", 0}, LIST(ALIAS_TABLE_ROW){"Max", max}}; \
        static std::string Name(Id id) {                                                                 \
            return AliasName(MEMBERS, static_cast<int32_t>(id));                                         \
        }                                                                                                \
        friend std::span<const Engine::EnumEntry> EnumEntriesOf(Id) {                                    \
            return MEMBERS;                                                                              \
        }                                                                                                \
    };                                                                                                   \
    }                                                                                                    \
    namespace App {                                                                                      \
    using Data::Alias::Class;                                                                            \
    }
