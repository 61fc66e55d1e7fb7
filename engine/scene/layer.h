#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/core/codec.h"

namespace Engine {

/// Up to 32 named layers. "Default" is 0; any other name gets its number when it is first used.
namespace Layers {

inline constexpr int COUNT = 32;
inline constexpr int DEFAULT = 0;

int Index(std::string_view name);
std::string_view Name(int index);

}  // namespace Layers

/// A set of layers. In content: a list of names, or `{ except = {names} }`.
struct LayerMask {
    static LayerMask Of(std::initializer_list<std::string_view> names);
    static constexpr LayerMask All() { return {~0u}; }

    constexpr bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;

    uint32_t bits = 0;
};

ENGINE_DECLARE_CODEC(LayerMask);

}  // namespace Engine
