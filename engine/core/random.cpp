/*
 * Produces repeatable random numbers from two separate streams, which Seed restarts together. Both
 * kinds of Range draw on NextBits, one draw for each call.
 */
#include "engine/core/random.h"

namespace Engine {
namespace {

constinit RandomSource s_Logic{1};
constinit RandomSource s_Looks{2};

}  // namespace

uint32_t RandomSource::NextBits() {
    // SplitMix64: any seed, 0 included, is a good one.
    uint64_t bits = m_State += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<uint32_t>((bits ^ bits >> 31) >> 32);
}

int RandomSource::Range(int min, int max) {
    const auto span = static_cast<uint64_t>(std::abs(int64_t{max} - min));
    // Scales 32 random bits down to 0 up to `span` - 1: with a span of 6, 0x80000000 gives 3. The
    // product always fits 64 bits.
    const auto offset = static_cast<int64_t>(span * NextBits() >> 32);
    return static_cast<int>(max >= min ? min + offset : min - offset);
}

float RandomSource::Range(float min, float max) {
    // A float holds 24 bits exactly, so the fraction reaches 0 and 1 without rounding.
    constexpr uint32_t LARGEST = (1 << 24) - 1;
    return Lerp(min, max, static_cast<float>(NextBits() & LARGEST) / LARGEST);
}

RandomSource& Random::logic() {
    return s_Logic;
}
RandomSource& Random::looks() {
    return s_Looks;
}

void Random::Seed(uint64_t seed) {
    s_Logic = RandomSource(seed);
    // The complement never equals `seed`, so the streams start apart.
    s_Looks = RandomSource(~seed);
}

}  // namespace Engine
