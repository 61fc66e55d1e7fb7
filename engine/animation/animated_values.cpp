/*
 * Turns the tracks of clips into numbered values, mixes poses of them and writes the result to the
 * scene. Binding gives each distinct target one index, which `m_Targets`, `m_Fields`, `m_Rest`,
 * `m_Pose` and `m_Mix` share, so clips that move the same thing blend in one place. A pose begins
 * from the rest values. Layers then go over it in order, each either laid directly or accumulated
 * by weight in `m_Mix` and ended, which empties the mix for the next. Writing comes last and
 * leaves the pose as it is.
 */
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
    // A view of the field in place: writing to it changes the component. With a count of 0 nothing
    // is read through the address.
    return {static_cast<float*>(field.address), count};
}

// Numbers that the type does not use stay zero, so two reads of one field can be compared whole.
Vec4 ReadField(const Field& field) {
    Vec4 value{0};
    if (const int* number = field.As<int>()) value.x = float(*number);
    if (const bool* flag = field.As<bool>()) value.x = *flag;
    std::ranges::copy(FloatsOf(field), &value.x);
    return value;
}

// A blend can leave an int or a flag between two values: 2.6 is stored as 3, and a flag is set
// only above one half.
void WriteField(const Field& field, Vec4 value) {
    if (int* number = field.As<int>()) *number = RoundToInt(value.x);
    if (bool* flag = field.As<bool>()) *flag = value.x > 0.5f;
    const std::span<float> floats = FloatsOf(field);
    std::copy_n(&value.x, floats.size(), floats.begin());
}

// Walks up from the node to the root, both included, and no further, so names above the root do
// not count. With the mask "Spine", a hand anywhere below Spine is in. An empty mask matches no
// name and lets every node through.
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

// Switching an object can run its enable hooks, and a changed field calls `OnFieldsChanged`.
// `Write() const` puts these channels off until the transforms are done.
bool RunsGameCode(TrackChannel channel) {
    return channel == TrackChannel::Active || channel == TrackChannel::Field;
}

}  // namespace

Vec4 AnimatedValues::Read(const Target& target, const FieldTarget& field) {
    const Transform& node = *target.node;
    const Quat rotation = node.localRotation();
    switch (target.channel) {
        case TrackChannel::Position: return Vec4(node.localPosition(), 0);
        // In the order of a clip's rotation keys. The `Quat` constructor takes w first, so `Write`
        // has to reorder them.
        case TrackChannel::Rotation: return {rotation.x, rotation.y, rotation.z, rotation.w};
        case TrackChannel::Scale: return Vec4(node.localScale(), 0);
        case TrackChannel::Active: return Vec4(node.gameObject()->activeSelf());
        case TrackChannel::Field: return ReadField(field.field);
    }
    return {};
}

void AnimatedValues::Write(const Target& target, Vec4 value) {
    Transform* const node = target.node.get();
    if (!node) return;
    switch (target.channel) {
        case TrackChannel::Position: return node->SetLocalPosition(Vec3(value));
        case TrackChannel::Rotation:
            // A weighted sum of rotations is not of unit length: half of no turn and half of a
            // quarter turn about y give (0, 0.354, 0, 0.854), of length 0.92. The pose itself
            // keeps the raw sum.
            return node->SetLocalRotation(glm::normalize(Quat(value.w, value.x, value.y, value.z)));
        case TrackChannel::Scale: return node->SetLocalScale(Vec3(value));
        case TrackChannel::Active: return node->gameObject()->SetActive(value.x > 0.5f);
        case TrackChannel::Field: return;
    }
}

void AnimatedValues::Write(const Target& target, const FieldTarget& field, Vec4 value) {
    if (target.channel != TrackChannel::Field) return Write(target, value);
    // The field's address points into the component, so it may be touched only while that is still
    // there.
    if (!target.node || !field.component) return;
    const Vec4 before = ReadField(field.field);
    WriteField(field.field, value);
    // Compares what the field holds, not what was asked for: 2.4 written to an int that holds 2
    // changes nothing, and no hook runs.
    if (ReadField(field.field) != before) field.component->OnFieldsChanged();
}

// Every track gets an entry, bound or not, because sampling pairs `binding.tracks` with the clip's
// packed tracks by index. A missing node is reported and a masked one passed over quietly; the
// other tracks still play.
AnimatedValues::Binding AnimatedValues::Bind(Transform& root, const AnimationClip& clip,
                                             std::span<const std::string> mask) {
    Binding binding;
    for (const AnimationTrack& track : clip.tracks()) {
        const Ref<Transform> node = track.m_Path == "." ? Ref(&root) : root.FindDescendant(track.m_Path);
        if (!node) ReportFault("{}: a clip moves \"{}\", which is not there", root.gameObject()->Path(), track.m_Path);
        const int value = node && IsInMask(*node, root, mask) ? FindOrAdd(*node, track) : UNBOUND;
        // Tracks that land on values 0, 1, 0 are not one to one. Unbound tracks are left out of
        // the test, as many may share that mark.
        if (value != UNBOUND && std::ranges::find(binding.tracks, value, &BoundTrack::value) != binding.tracks.end())
            binding.isOneToOne = false;
        binding.tracks.push_back({value});
    }
    if (!binding.isOneToOne) return binding;
    for (uint32_t i = 0; i < binding.tracks.size(); ++i) {
        const PackedTrack& track = clip.packedTracks()[i];
        const int value = binding.tracks[i].value;
        if (value == UNBOUND) continue;
        if (track.isConstant) {
            // Stored before scaling, since the motion scale is known only when the clip is played.
            binding.still.push_back({clip.StillValue(track), value, track.isScaled});
        } else {
            // Only the index is stored, because the cursor that sampling moves on lives in
            // `binding.tracks`.
            binding.moving.push_back(i);
        }
    }
    return binding;
}

int AnimatedValues::FindOrAdd(Transform& node, const AnimationTrack& track) {
    const Target target{&node, track.m_Channel};
    FieldTarget field;
    if (track.m_Channel == TrackChannel::Field) {
        field.component = FindComponent(node, track.m_Component);
        const Members members = field.component ? field.component->ListMembers() : Members();
        const Field* found = members.FindField(track.m_Field);
        // A component that was not found has no members, so it ends here too.
        if (!found || (FloatsOf(*found).empty() && !found->As<int>() && !found->As<bool>())) {
            ReportFault("{}: a clip cannot move {}.{}", node.gameObject()->Path(), track.m_Component, track.m_Field);
            return UNBOUND;
        }
        field.field = *found;
    }
    for (size_t i = 0; i < m_Targets.size(); ++i) {
        // Two fields of one node have the same channel, and only the address tells them apart.
        if (m_Targets[i].channel == target.channel && m_Targets[i].node == target.node &&
            m_Fields[i].field.address == field.field.address)
            return int(i);
    }

    // All five arrays grow together, or the index would mean different things in each. The rest
    // value is read just once, when the value is first bound: a clip bound later, while the node
    // is already moved, does not change it.
    m_Targets.push_back(target);
    m_Fields.push_back(field);
    m_Rest.push_back(Read(target, field));
    m_Pose.push_back(m_Rest.back());
    m_Mix.push_back({.isRotation = target.channel == TrackChannel::Rotation});
    return int(m_Targets.size()) - 1;
}

// The values are reached through plain pointers in the loops below: a race mixes some two hundred a tick, and checking
// each access to the arrays against their sizes came to a fifth of the mix's cost.
void AnimatedValues::AddTo(Mix& mix, Vec4 value, float weight) {
    // A quaternion and its negative are the same rotation, but half of each would cancel to zero.
    // A sample that points away from the sum is therefore negated, while its weight still counts
    // as positive. The first sample meets a zero sum and is taken as it is.
    const bool isOpposed = mix.isRotation && glm::dot(mix.sum, value) < 0;
    mix.sum += value * (isOpposed ? -weight : weight);
    mix.weight += weight;
}

/// Samples each bound track of a clip and hands it to `take` with the index of its value.
template <class Take>
void AnimatedValues::SampleBound(const AnimationClip& clip, const Binding& binding, float seconds, float motionScale,
                                 Take take) {
    const PackedTrack* const tracks = clip.packedTracks().data();
    const BoundTrack* const bound = binding.tracks.data();
    if (binding.isOneToOne) {
        // Each value takes one sample, so they may come in any order: the still ones first, as read when bound.
        for (const StillTrack& track : binding.still)
            take(track.value, track.sample * (track.isScaled ? motionScale : 1.0f));
        for (const uint32_t i : binding.moving) {
            const PackedTrack& track = tracks[i];
            take(bound[i].value, clip.Sample(track, seconds, bound[i].cursor) * (track.isScaled ? motionScale : 1.0f));
        }
        return;
    }
    // Tracks that share a value must keep the clip's order, since `AddTo` turns each rotation
    // towards the sum so far.
    for (size_t i = 0; i < binding.tracks.size(); ++i) {
        const PackedTrack& track = tracks[i];
        if (bound[i].value != UNBOUND)
            take(bound[i].value, clip.Sample(track, seconds, bound[i].cursor) * (track.isScaled ? motionScale : 1.0f));
    }
}

// Nothing reaches the pose until `EndLayer`, so several clips can share a layer, at weights such
// as 0.3 and 0.7.
void AnimatedValues::Accumulate(const AnimationClip& clip, const Binding& binding, float seconds, float weight,
                                float motionScale) {
    Mix* const mix = m_Mix.data();
    SampleBound(clip, binding, seconds, motionScale,
                [&](int value, Vec4 sample) { AddTo(mix[value], sample, weight); });
}

void AnimatedValues::Lay(const AnimationClip& clip, const Binding& binding, float seconds, float motionScale) {
    if (!binding.isOneToOne) {
        Accumulate(clip, binding, seconds, 1.0f, motionScale);
        // A value that two tracks share comes up twice here. The first call empties its mix, and
        // the second then finds no weight and returns.
        for (const BoundTrack& track : binding.tracks) {
            if (track.value != UNBOUND) EndLayer(size_t(track.value));
        }
        return;
    }
    // What the mix makes of one sample at weight 1, to the bit: a sum that starts at zero and takes it.
    Vec4* const pose = m_Pose.data();
    SampleBound(clip, binding, seconds, motionScale, [&](int value, Vec4 sample) { pose[value] = Vec4(0) + sample; });
}

// The indices serve both arrays, so `pose` must come from this object's numbering and reach as far
// as the highest index given.
void AnimatedValues::Accumulate(std::span<const Vec4> pose, std::span<const int> values, float weight) {
    Mix* const mix = m_Mix.data();
    for (const int index : values) AddTo(mix[index], pose[index], weight);
}

void AnimatedValues::EndLayer(std::span<const int> moved) {
    for (const int index : moved) EndLayer(size_t(index));
}

void AnimatedValues::EndLayer(size_t index) {
    Mix& mix = m_Mix.data()[index];
    // Without weight the layer did not touch this value, and the pose below shows through.
    if (mix.weight <= 0) return;
    Vec4& pose = m_Pose.data()[index];
    // The pose fills the weight up to 1: over a pose of 4, a sample of 8 at weight 0.25 gives 2 +
    // 3 = 5. From weight 1 on, the sum replaces the pose.
    if (mix.weight < 1) AddTo(mix, pose, 1 - mix.weight);
    pose = std::exchange(mix.sum, Vec4(0));
    mix.weight = 0;
}

void AnimatedValues::Write() const {
    std::vector<std::tuple<Target, FieldTarget, Vec4>> later;
    const Target* const targets = m_Targets.data();
    const Vec4* const pose = m_Pose.data();
    // This pass runs no enable or field hook, so the plain pointers hold throughout, and the hooks
    // run later find every transform already in place.
    for (size_t i = 0; i < m_Targets.size(); ++i) {
        if (RunsGameCode(targets[i].channel)) {
            later.emplace_back(targets[i], m_Fields[i], pose[i]);
        } else {
            Write(targets[i], pose[i]);
        }
    }
    // From a copy: an enable hook may give the player another controller, and so replace this object.
    for (const auto& [target, field, value] : later) Write(target, field, value);
}

}  // namespace Engine
