#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/math.h"

namespace Engine {

/// A small generator that gives the same numbers on every platform.
class RandomSource {
public:
    constexpr explicit RandomSource(uint64_t seed = 0) : m_State(seed) {}

    uint32_t NextBits();
    /// From `min` up to, but not including, `max`; `min` when they are equal.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    float value() { return Range(0.0f, 1.0f); }

    template <class Container>
    void Shuffle(Container& items) {
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
    }

private:
    uint64_t m_State;
};

namespace Random {

/// For everything that decides the game.
RandomSource& logic();
/// For what is only seen or heard, so that drawing or not never changes the game.
RandomSource& looks();
void Seed(uint64_t seed);

inline int Range(int min, int max) {
    return logic().Range(min, max);
}
inline float Range(float min, float max) {
    return logic().Range(min, max);
}
inline float value() {
    return logic().value();
}

}  // namespace Random
}  // namespace Engine
