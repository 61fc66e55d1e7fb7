#include "engine/animation/animated_values.h"

namespace Engine {
namespace {

/// The floats of a number, vector or colour field; empty for any other type.
std::span<float> FloatsOf(const Field& field) {
    const size_t count = field.As<float>()                                           ? 1
                         : field.As<Vec2>()                                          ? 2
                         : field.As<Vec3>()                                          ? 3
                         : field.As<Vec4>() || field.As<Color>() || field.As<Rect>() ? 4
                                                                                     : 0;
    return {static_cast<float*>(field.address), count};
}

Vec4 ReadField(const Field& field) {
    Vec4 value{0};
    if (const int* number = field.As<int>()) value.x = float(*number);
    if (const bool* flag = field.As<bool>()) value.x = *flag;
    std::ranges::copy(FloatsOf(field), &value.x);
    return value;
}

void WriteField(const Field& field, Vec4 value) {
    if (int* number = field.As<int>()) *number = RoundToInt(value.x);
    if (bool* flag = field.As<bool>()) *flag = value.x > 0.5f;
    const std::span<float> floats = FloatsOf(field);
    std::copy_n(&value.x, floats.size(), floats.begin());
}

bool IsInMask(const Transform& node, const Transform& root, std::span<const std::string> mask) {
    for (const Transform* at = &node; at; at = at == &root ? nullptr : at->parent().get()) {
        if (std::ranges::find(mask, at->name()) != mask.end()) return true;
    }
    return mask.empty();
}

Ref<Component> FindComponent(const Transform& node, std::string_view className) {
    for (const auto& component : node.gameObject()->componentList()) {
        if (component->classInfo().name() == className) return component.get();
    }
    return nullptr;
}

bool RunsGameCode(TrackChannel channel) {
    return channel == TrackChannel::Active || channel == TrackChannel::Field;
}

}  // namespace

Vec4 AnimatedValues::Target::Read() const {
    const Quat rotation = node->localRotation();
    switch (channel) {
        case TrackChannel::Position: return Vec4(node->localPosition(), 0);
        case TrackChannel::Rotation: return {rotation.x, rotation.y, rotation.z, rotation.w};
        case TrackChannel::Scale: return Vec4(node->localScale(), 0);
        case TrackChannel::Active: return Vec4(node->gameObject()->activeSelf());
        case TrackChannel::Field: return ReadField(field);
    }
    return {};
}

void AnimatedValues::Target::Write(Vec4 value) const {
    if (!node) return;
    switch (channel) {
        case TrackChannel::Position: return node->SetLocalPosition(Vec3(value));
        case TrackChannel::Rotation:
            return node->SetLocalRotation(glm::normalize(Quat(value.w, value.x, value.y, value.z)));
        case TrackChannel::Scale: return node->SetLocalScale(Vec3(value));
        case TrackChannel::Active: return node->gameObject()->SetActive(value.x > 0.5f);
        case TrackChannel::Field:
            if (!component) return;
            const Vec4 before = ReadField(field);
            WriteField(field, value);
            if (ReadField(field) != before) component->OnFieldsChanged();
    }
}

AnimatedValues::Binding AnimatedValues::Bind(Transform& root, const AnimationClip& clip,
                                             std::span<const std::string> mask) {
    Binding binding;
    for (const AnimationTrack& track : clip.tracks()) {
        const Ref<Transform> node = track.m_Path == "." ? Ref(&root) : root.FindDescendant(track.m_Path);
        if (!node) ReportFault("{}: a clip moves \"{}\", which is not there", root.gameObject()->Path(), track.m_Path);
        binding.push_back(node && IsInMask(*node, root, mask) ? FindOrAdd(*node, track) : UNBOUND);
    }
    return binding;
}

int AnimatedValues::FindOrAdd(Transform& node, const AnimationTrack& track) {
    Target target{&node, track.m_Channel, {}, {}};
    if (track.m_Channel == TrackChannel::Field) {
        target.component = FindComponent(node, track.m_Component);
        const Members members = target.component ? target.component->ListMembers() : Members();
        const Field* field = members.FindField(track.m_Field);
        if (!field || (FloatsOf(*field).empty() && !field->As<int>() && !field->As<bool>())) {
            ReportFault("{}: a clip cannot move {}.{}", node.gameObject()->Path(), track.m_Component, track.m_Field);
            return UNBOUND;
        }
        target.field = *field;
    }
    const auto known = std::ranges::find_if(m_Targets, [&](const Target& other) {
        return other.channel == target.channel && other.node == target.node &&
               other.field.address == target.field.address;
    });
    if (known != m_Targets.end()) return int(known - m_Targets.begin());

    m_Targets.push_back(target);
    m_Rest.push_back(target.Read());
    m_Pose.push_back(m_Rest.back());
    m_Sums.emplace_back(0);
    m_Weights.push_back(0);
    return int(m_Targets.size()) - 1;
}

// The values are reached through plain pointers in the loops below: a race mixes some two hundred a tick, and checking
// each access to the four arrays against their sizes came to a fifth of the mix's cost.
void AnimatedValues::Add(size_t index, Vec4 value, float weight) {
    AddTo(m_Targets.data(), m_Sums.data(), m_Weights.data(), index, value, weight);
}

void AnimatedValues::AddTo(const Target* targets, Vec4* sums, float* weights, size_t index, Vec4 value, float weight) {
    const bool isOpposed = targets[index].channel == TrackChannel::Rotation && glm::dot(sums[index], value) < 0;
    sums[index] += value * (isOpposed ? -weight : weight);
    weights[index] += weight;
}

void AnimatedValues::Accumulate(const AnimationClip& clip, const Binding& binding, float seconds, float weight,
                                float motionScale) {
    const AnimationTrack* const tracks = clip.tracks().data();
    const int* const bound = binding.data();
    const Target* const targets = m_Targets.data();
    Vec4* const sums = m_Sums.data();
    float* const weights = m_Weights.data();
    for (size_t i = 0; i < binding.size(); ++i) {
        const AnimationTrack& track = tracks[i];
        if (bound[i] != UNBOUND)
            AddTo(targets, sums, weights, size_t(bound[i]),
                  track.Sample(seconds) * (track.m_Scaled ? motionScale : 1.0f), weight);
    }
}

void AnimatedValues::Accumulate(std::span<const Vec4> pose, std::span<const int> values, float weight) {
    for (const int index : values) Add(index, pose[index], weight);
}

void AnimatedValues::EndLayer() {
    for (size_t i = 0; i < m_Targets.size(); ++i) EndLayer(i);
}

void AnimatedValues::EndLayer(std::span<const int> moved) {
    for (const int index : moved) EndLayer(size_t(index));
}

void AnimatedValues::EndLayer(size_t index) {
    float& weight = m_Weights.data()[index];
    if (weight <= 0) return;
    Vec4* const pose = m_Pose.data();
    if (weight < 1) AddTo(m_Targets.data(), m_Sums.data(), m_Weights.data(), index, pose[index], 1 - weight);
    pose[index] = std::exchange(m_Sums.data()[index], Vec4(0));
    weight = 0;
}

void AnimatedValues::Write() const {
    std::vector<std::pair<Target, Vec4>> later;
    const Target* const targets = m_Targets.data();
    const Vec4* const pose = m_Pose.data();
    for (size_t i = 0; i < m_Targets.size(); ++i) {
        if (RunsGameCode(targets[i].channel)) {
            later.emplace_back(targets[i], pose[i]);
        } else {
            targets[i].Write(pose[i]);
        }
    }
    // From a copy: an enable hook may give the player another controller, and so replace this object.
    for (const auto& [target, value] : later) target.Write(value);
}

}  // namespace Engine
