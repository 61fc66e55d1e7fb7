#include "engine/animation/animation_clip.h"

namespace Engine {
namespace {

void CheckKeys(const AnimationTrack& track) {
    const size_t keys = track.m_Times.size(), numbers = track.m_Values.size();
    if (keys == 0 || numbers == 0 || numbers % keys != 0 || numbers > keys * 4 ||
        !std::ranges::is_sorted(track.m_Times)) {
        throw DataError(
            fmt::format("the track of \"{}\" needs keys in order, of one to four numbers each", track.m_Path));
    }
}

bool HoldsStill(const AnimationTrack& track) {
    const size_t width = track.m_Values.size() / track.m_Times.size();
    const std::span<const float> first(track.m_Values.data(), width);
    if (!std::ranges::all_of(first, [](float number) { return std::isfinite(number); })) return false;
    for (size_t at = width; at < track.m_Values.size(); at += width) {
        if (!std::ranges::equal(first, std::span(track.m_Values).subspan(at, width))) return false;
    }
    return true;
}

void Prepare(AnimationTrack& track) {
    CheckKeys(track);
    track.m_IsConstant = HoldsStill(track);
}

// The keys are read through plain pointers, as the mix of `AnimatedValues` reads its arrays: a race samples some two
// hundred tracks a tick.
/// `passed` counts the keys at or before `seconds`.
Vec4 Blend(const float* times, const float* values, size_t keys, size_t width, TrackChannel channel, float seconds,
           size_t passed) {
    const size_t before = passed == 0 ? 0 : passed - 1;
    const size_t after = std::min(passed, keys - 1);
    const float t = channel == TrackChannel::Active ? 0.0f : InverseLerp(times[before], times[after], seconds);
    const float *const from = values + before * width, *const to = values + after * width;
    Vec4 value{0};
    for (size_t i = 0; i < width; ++i) value[int(i)] = LerpUnclamped(from[i], to[i], t);
    return value;
}

size_t KeysPassed(const float* times, size_t keys, float seconds) {
    return std::upper_bound(times, times + keys, seconds) - times;
}

}  // namespace

REGISTER(AnimationClip);

Vec4 AnimationTrack::Sample(float seconds) const {
    const size_t keys = m_Times.size(), width = m_Values.size() / keys;
    if (m_IsConstant) return AnimationClip::HeldValue(m_Values.data(), width);
    const float* const times = m_Times.data();
    return Blend(times, m_Values.data(), keys, width, m_Channel, seconds, KeysPassed(times, keys, seconds));
}

Vec4 AnimationClip::SampleMoving(const PackedTrack& track, float seconds, uint32_t& cursor) const {
    const float* const times = m_Keys.data() + track.first;
    const float* const values = times + track.keys;
    // Time mostly moves on a little from one sample to the next, so the keys passed last time are mostly still the
    // ones passed, or one more: a clip keyed at the tick's rate passes a key every tick. In times in order, exactly
    // one count has every key before it at or before `seconds` and every key after it later, so a count kept or the
    // next, where it fits, is the one that a search finds.
    const size_t keys = track.keys;
    const auto fits = [&](size_t passed) {
        return passed <= keys && (passed == 0 || !(seconds < times[passed - 1])) &&
               (passed == keys || seconds < times[passed]);
    };
    size_t passed = cursor;
    if (!track.isOrdered) {
        passed = KeysPassed(times, keys, seconds);
    } else if (!fits(passed)) {
        passed = fits(passed + 1) ? passed + 1 : KeysPassed(times, keys, seconds);
    }
    cursor = uint32_t(passed);
    return Blend(times, values, keys, track.width, track.channel, seconds, passed);
}

RootTravel RootTravel::Then(const RootTravel& next) const {
    return {offset + Euler(0, yaw, 0) * next.offset, yaw + next.yaw};
}

RootTravel RootTravel::Reversed() const {
    return {Euler(0, -yaw, 0) * -offset, -yaw};
}

void AnimationClip::OnLoaded() {
    if (!(m_Length > 0.0f)) throw DataError("a clip needs a length");
    std::ranges::for_each(m_Tracks, Prepare);
    m_Packed.clear();
    m_Keys.clear();
    for (const AnimationTrack& track : m_Tracks) {
        // A still track keeps only its first key: the others are the same, and a clip of a figure that holds most
        // bones still would otherwise spread its moving keys over many times the memory.
        const size_t keys = track.m_IsConstant ? 1 : track.m_Times.size();
        const size_t width = track.m_Values.size() / track.m_Times.size();
        m_Packed.push_back({.first = uint32_t(m_Keys.size()),
                            .keys = uint32_t(keys),
                            .width = uint8_t(width),
                            .channel = track.m_Channel,
                            .isScaled = track.m_Scaled,
                            .isConstant = track.m_IsConstant,
                            .isOrdered = std::ranges::none_of(track.m_Times, [](float t) { return std::isnan(t); })});
        m_Keys.insert(m_Keys.end(), track.m_Times.begin(), track.m_Times.begin() + ptrdiff_t(keys));
        m_Keys.insert(m_Keys.end(), track.m_Values.begin(), track.m_Values.begin() + ptrdiff_t(keys * width));
    }
    if (m_RootMotion) Prepare(*m_RootMotion);
    if (!std::ranges::is_sorted(m_Events, {}, &AnimationEvent::time))
        throw DataError("events must be in order of time");
}

float AnimationClip::SecondsAt(double normalizedTime) const {
    return float(m_Loop ? normalizedTime - std::floor(normalizedTime) : Clamp(normalizedTime, 0.0, 1.0)) * m_Length;
}

RootTravel AnimationClip::TravelAt(float seconds) const {
    const Vec4 key = m_RootMotion->Sample(seconds);
    return {Vec3(key), key.w};
}

RootTravel AnimationClip::TravelBetween(double from, double to) const {
    if (!m_RootMotion) return {};
    if (to < from) return TravelBetween(to, from).Reversed();
    RootTravel travel = TravelAt(SecondsAt(from)).Reversed();
    for (int laps = m_Loop ? int(std::floor(to) - std::floor(from)) : 0; laps > 0; --laps) {
        travel = travel.Then(TravelAt(m_Length)).Then(TravelAt(0).Reversed());
    }
    return travel.Then(TravelAt(SecondsAt(to)));
}

void AnimationClip::CollectEvents(double from, double to, std::vector<AnimationEvent>& due) const {
    if (m_Events.empty() || !(to > from)) return;
    const double lastLap = m_Loop ? std::floor(to) : 0;
    for (double lap = m_Loop ? std::floor(from) : 0; lap <= lastLap; ++lap) {
        for (const AnimationEvent& event : m_Events) {
            // In single precision, as a caller that jumps to an event computes its time.
            const float moment = float(lap) + Clamp01(event.time / m_Length);
            if ((moment > float(from) || (moment == 0 && from == 0)) && moment <= float(to)) due.push_back(event);
        }
    }
}

}  // namespace Engine
