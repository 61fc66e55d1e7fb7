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

    float m_Length = 1.0f;
    bool m_Loop = false;
    std::vector<AnimationTrack> m_Tracks;
    std::vector<AnimationEvent> m_Events;
    /// Keys of x, y, z and yaw.
    std::optional<AnimationTrack> m_RootMotion;
};

}  // namespace Engine
