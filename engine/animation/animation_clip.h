#pragma once

#include "engine/prelude.h"

namespace Engine {

enum class TrackChannel { Position, Rotation, Scale, Active, Field };

/// One animated value of one node: up to four numbers a key, joined by straight lines.
struct AnimationTrack {
    REFLECT_RECORD(FIELDS(m_Path, m_Channel, m_Component, m_Field, m_Scaled, m_Times, m_Values))

    /// Held at both ends. A rotation is a quaternion x, y, z, w, not normalised.
    Vec4 Sample(float seconds) const;

    /// A name or slash path at any depth below the player, or "." for its own object.
    std::string m_Path = ".";
    TrackChannel m_Channel = TrackChannel::Position;
    /// For `Field`: a component's class and its reflected number, flag, vector or colour.
    std::string m_Component;
    std::string m_Field;
    /// Multiplied by the animator's motion scale, so that one clip fits legs of any length.
    bool m_Scaled = false;
    std::vector<float> m_Times;
    std::vector<float> m_Values;
    /// Found on load: every key holds the same finite numbers, as a still bone's track does, so a sample needs no
    /// search for its keys.
    bool m_IsConstant = false;
};

/// Where one track's keys lie in its clip's packed keys: the times, then the values. Kept small, so that a mix reads
/// the tracks that it samples from a few lines of memory rather than from each track's own arrays.
struct PackedTrack {
    uint32_t first = 0;
    uint32_t keys = 0;
    uint8_t width = 0;
    TrackChannel channel = TrackChannel::Position;
    bool isScaled = false;
    bool isConstant = false;
    /// No time is a NaN, so that the times stand in order throughout.
    bool isOrdered = false;
};

/// Calls a reflected method on the player's object as the clip passes `time`, in seconds.
struct AnimationEvent {
    REFLECT_RECORD(FIELDS(time, method, argument))

    float time = 0.0f;
    std::string method;
    Value argument;
};

/// How far root motion has taken an object, in its own axes at the start.
struct RootTravel {
    /// This travel followed by `next`.
    RootTravel Then(const RootTravel& next) const;
    RootTravel Reversed() const;

    Vec3 offset{0};
    float yaw = 0.0f;
};

/// Tracks and events over a fixed length. Normalised time counts lengths, and may run past 1.
class AnimationClip : public Asset {
    REFLECT(AnimationClip, Asset, FIELDS(m_Length, m_Loop, m_Tracks, m_Events, m_RootMotion))

public:
    static constexpr float FRAME_RATE = 60.0f;

    float length() const { return m_Length; }
    bool loop() const { return m_Loop; }
    const std::vector<AnimationTrack>& tracks() const { return m_Tracks; }
    /// One for each track, in the same order.
    const std::vector<PackedTrack>& packedTracks() const { return m_Packed; }
    /// The same value as `tracks()[index].Sample(seconds)`. `cursor` remembers where the last sample of this track
    /// found its keys: the search starts there.
    Vec4 Sample(const PackedTrack& track, float seconds, uint32_t& cursor) const {
        // Most tracks of a figure hold still: their value is read here, without a call.
        if (track.isConstant) return StillValue(track);
        return SampleMoving(track, seconds, cursor);
    }
    /// The sample of a track that holds still, at any time.
    Vec4 StillValue(const PackedTrack& track) const {
        return HeldValue(m_Keys.data() + track.first + track.keys, track.width);
    }
    /// The value of a track whose keys all hold `values`, as the blend of two equal keys comes out: adding the zero
    /// step turns a negative zero positive.
    static Vec4 HeldValue(const float* values, size_t width) {
        Vec4 value{0};
        for (size_t i = 0; i < width; ++i) value[int(i)] = values[i] + 0.0f;
        return value;
    }
    /// In order of time.
    const std::vector<AnimationEvent>& events() const { return m_Events; }

    /// The place in the clip: wrapped when it loops, and held at the ends when it does not.
    float SecondsAt(double normalizedTime) const;
    RootTravel TravelBetween(double from, double to) const;
    /// Appends the events after `from` and up to `to`; those at the very start too when `from` is 0.
    void CollectEvents(double from, double to, std::vector<AnimationEvent>& due) const;

private:
    void OnLoaded() override;
    RootTravel TravelAt(float seconds) const;
    Vec4 SampleMoving(const PackedTrack& track, float seconds, uint32_t& cursor) const;

    float m_Length = 1.0f;
    bool m_Loop = false;
    std::vector<AnimationTrack> m_Tracks;
    std::vector<AnimationEvent> m_Events;
    /// Keys of x, y, z and yaw.
    std::optional<AnimationTrack> m_RootMotion;
    std::vector<PackedTrack> m_Packed;
    std::vector<float> m_Keys;
};

}  // namespace Engine
