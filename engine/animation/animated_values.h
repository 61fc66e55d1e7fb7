#pragma once

#include "engine/animation/animation_clip.h"

namespace Engine {

/// The values under one object that a set of clips move, and the pose being mixed for them. A pose starts from the
/// values as they were when bound; each layer is then accumulated and laid over it.
class AnimatedValues {
public:
    /// For each track of a clip, the value that it moves, or `UNBOUND`.
    using Binding = std::vector<int>;
    static constexpr int UNBOUND = -1;

    /// With a `mask`, only the nodes of those names and what lies below them are bound.
    Binding Bind(Transform& root, const AnimationClip& clip, std::span<const std::string> mask = {});

    void BeginPose() { m_Pose = m_Rest; }
    void Accumulate(const AnimationClip& clip, const Binding& binding, float seconds, float weight, float motionScale);
    /// Accumulates the given values of an earlier `pose()`.
    void Accumulate(std::span<const Vec4> pose, std::span<const int> values, float weight);
    /// What the layer's weights leave over stays as it was.
    void EndLayer();
    /// The same, where `moved` holds every value that the layer may have accumulated: the others are passed by.
    void EndLayer(std::span<const int> moved);
    const std::vector<Vec4>& pose() const { return m_Pose; }

    /// Moves the nodes. Active flags and fields run game code, so they come last and are only set when they differ.
    void Write() const;

private:
    struct Target {
        Ref<Transform> node;
        TrackChannel channel = TrackChannel::Position;
        Ref<Component> component;
        Field field;

        Vec4 Read() const;
        void Write(Vec4 value) const;
    };

    int FindOrAdd(Transform& node, const AnimationTrack& track);
    void Add(size_t index, Vec4 value, float weight);
    static void AddTo(const Target* targets, Vec4* sums, float* weights, size_t index, Vec4 value, float weight);
    void EndLayer(size_t index);

    std::vector<Target> m_Targets;
    std::vector<Vec4> m_Rest;
    std::vector<Vec4> m_Pose;
    std::vector<Vec4> m_Sums;
    std::vector<float> m_Weights;
};

}  // namespace Engine
