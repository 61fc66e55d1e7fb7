#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

struct EnumEntry {
    std::string_view name;
    int64_t value = 0;
};

namespace Detail {

std::vector<EnumEntry> ParseEnumEntries(std::string_view signature, std::initializer_list<int64_t> values);
std::string_view FindEnumName(std::span<const EnumEntry> entries, int64_t value);
std::optional<int64_t> FindEnumValue(std::span<const EnumEntry> entries, std::string_view name);

/// The compiler spells out the enumerators among `VALUES` in this function's signature.
template <auto... VALUES>
std::vector<EnumEntry> NamedAmong() {
    return ParseEnumEntries(__PRETTY_FUNCTION__, {static_cast<int64_t>(VALUES)...});
}

template <class E, int... SMALL, int... BIT>
std::vector<EnumEntry> ProbeEnum(std::integer_sequence<int, SMALL...>, std::integer_sequence<int, BIT...>) {
    return NamedAmong<static_cast<E>(SMALL - 2)..., static_cast<E>(256 << BIT)...>();
}

}  // namespace Detail

/// The enumerators of an `enum class`, by rising value. Those from -2 to 255 and the powers of two are found with no
/// declaration. For any other values, declare `std::span<const EnumEntry> EnumEntriesOf(E)` beside the enumeration.
template <class E>
std::span<const EnumEntry> EnumEntries() {
    if constexpr (requires { EnumEntriesOf(E{}); }) {
        return EnumEntriesOf(E{});
    } else {
        static const auto entries =
            Detail::ProbeEnum<E>(std::make_integer_sequence<int, 258>(), std::make_integer_sequence<int, 23>());
        return entries;
    }
}

/// Empty for a value that has no name.
template <class E>
std::string_view EnumName(E value) {
    return Detail::FindEnumName(EnumEntries<E>(), static_cast<int64_t>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = Detail::FindEnumValue(EnumEntries<E>(), name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <class E>
    requires std::is_enum_v<E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

/// A set of enumerators whose values are bit numbers from 0 to 63. Any other value is never in the set.
template <class E>
class Flags {
public:
    constexpr Flags() = default;
    constexpr Flags(std::initializer_list<E> flags) {
        for (E flag : flags) Set(flag);
    }

    static constexpr uint64_t LeftShift(E flag) {
        return static_cast<uint64_t>(flag) < 64 ? uint64_t{1} << static_cast<int>(flag) : 0;
    }
    constexpr void Set(E flag) { m_Bits |= LeftShift(flag); }
    constexpr void Reset(E flag) { m_Bits &= ~LeftShift(flag); }
    constexpr void SetFlag(E flag, bool on) { on ? Set(flag) : Reset(flag); }
    constexpr bool Test(E flag) const { return (m_Bits & LeftShift(flag)) != 0; }
    constexpr bool TestAny(Flags flags) const { return (m_Bits & flags.m_Bits) != 0; }
    constexpr bool Any() const { return m_Bits != 0; }
    constexpr void Clear() { m_Bits = 0; }
    constexpr uint64_t bits() const { return m_Bits; }
    constexpr void SetBits(uint64_t bits) { m_Bits = bits; }
    bool operator==(const Flags&) const = default;

private:
    uint64_t m_Bits = 0;
};

}  // namespace Engine
