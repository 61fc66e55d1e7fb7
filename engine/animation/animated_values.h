#pragma once

#include "engine/animation/animation_clip.h"

namespace Engine {

/// The values under one object that a set of clips move, and the pose being mixed for them. A pose starts from the
/// values as they were when bound; each layer is then accumulated and laid over it.
class AnimatedValues {
public:
    static constexpr int UNBOUND = -1;
    /// One track of a clip as bound: the value that it moves, or `UNBOUND`, and where its last sample found its keys.
    struct BoundTrack {
        int value = UNBOUND;
        mutable uint32_t cursor = 0;
    };
    /// A bound track that holds still, with its sample, which is the same at every time.
    struct StillTrack {
        Vec4 sample{0};
        int value = UNBOUND;
        bool isScaled = false;
    };
    struct Binding {
        /// One for each track of the clip.
        std::vector<BoundTrack> tracks;
        /// No two tracks move the same value.
        bool isOneToOne = true;
        /// Where no two tracks move one value, the bound tracks are sampled from these: the still ones with the
        /// samples read when bound, and the indices of the others in `tracks`. Empty otherwise.
        std::vector<StillTrack> still;
        std::vector<uint32_t> moving;
    };

    /// With a `mask`, only the nodes of those names and what lies below them are bound.
    Binding Bind(Transform& root, const AnimationClip& clip, std::span<const std::string> mask = {});

    void BeginPose() { m_Pose = m_Rest; }
    void Accumulate(const AnimationClip& clip, const Binding& binding, float seconds, float weight, float motionScale);
    /// The same as accumulating the clip alone at weight 1 and ending the layer, which is how most layers play: where
    /// no two tracks move one value, each sample is the value's pose, and the mix is passed by.
    void Lay(const AnimationClip& clip, const Binding& binding, float seconds, float motionScale);
    /// Accumulates the given values of an earlier `pose()`.
    void Accumulate(std::span<const Vec4> pose, std::span<const int> values, float weight);
    /// What the layer's weights leave over stays as it was. `moved` holds every value that the layer may have
    /// accumulated: the others are passed by.
    void EndLayer(std::span<const int> moved);
    const std::vector<Vec4>& pose() const { return m_Pose; }

    /// Moves the nodes. Active flags and fields run game code, so they come last and are only set when they differ.
    void Write() const;

private:
    /// What a pose moves, as the mix and the writing read it; the rest of a field's target is in `FieldTarget`.
    struct Target {
        Ref<Transform> node;
        TrackChannel channel = TrackChannel::Position;
    };
    struct FieldTarget {
        Ref<Component> component;
        Field field;
    };
    /// A value being mixed in a layer.
    struct Mix {
        Vec4 sum{0};
        float weight = 0.0f;
        bool isRotation = false;
    };

    static Vec4 Read(const Target& target, const FieldTarget& field);
    /// A transform's value or an active flag.
    static void Write(const Target& target, Vec4 value);
    static void Write(const Target& target, const FieldTarget& field, Vec4 value);
    int FindOrAdd(Transform& node, const AnimationTrack& track);
    static void AddTo(Mix& mix, Vec4 value, float weight);
    template <class Take>
    static void SampleBound(const AnimationClip& clip, const Binding& binding, float seconds, float motionScale,
                            Take take);
    void EndLayer(size_t index);

    std::vector<Target> m_Targets;
    /// Beside `m_Targets`; empty but for fields.
    std::vector<FieldTarget> m_Fields;
    std::vector<Vec4> m_Rest;
    std::vector<Vec4> m_Pose;
    std::vector<Mix> m_Mix;
};

}  // namespace Engine
