/*
 * Prepares a loaded controller for playing and answers the animator's questions about it. Loading
 * copies the base, hashes the names, applies the overrides, then checks each layer and lists its
 * clips, in that order. States are found by hash from then on, and a broken reference ends the
 * load with a `DataError`, so playing code can follow targets and clips without testing them.
 */
#include "engine/animation/animator_controller.h"

namespace Engine {
namespace {

void CheckTarget(const AnimatorLayer& layer, const std::string& name) {
    if (layer.Find(name) < 0) throw DataError(fmt::format("layer \"{}\" has no state \"{}\"", layer.m_Name, name));
}

void CheckLayer(const AnimatorLayer& layer) {
    CheckTarget(layer, layer.m_DefaultState);
    for (const auto& transition : layer.m_AnyStateTransitions) CheckTarget(layer, transition.m_Target);
    for (const AnimatorState& state : layer.m_States) {
        if (state.m_Motions.empty() ||
            !std::ranges::all_of(state.m_Motions, [](auto& each) { return bool(each.m_Clip); })) {
            throw DataError(fmt::format("state \"{}\" is without its clip", state.m_Name));
        }
        // `Find` returns the first state with a hash, so getting a different one back means that
        // this state could not be reached.
        if (&layer.m_States[layer.Find(state.hash)] != &state) {
            throw DataError(fmt::format("state \"{}\" has the hash of an earlier state", state.m_Name));
        }
        for (const auto& transition : state.m_Transitions) CheckTarget(layer, transition.m_Target);
    }
}

}  // namespace

REGISTER(AnimatorController);

// A motion fades out on the way to each of the others, and the nearest decides. Along one axis this is the plain
// linear blend of the two neighbours.
void AnimatorState::Weigh(Vec2 point, std::vector<float>& weights) const {
    // With motions at 0 and 1 on one axis and the point at 0.25, the first gets 1 - 0.25 = 0.75
    // and the second 0.25.
    weights.assign(m_Motions.size(), 1.0f);
    float total = 0.0f;
    for (size_t i = 0; i < m_Motions.size(); ++i) {
        const Vec2 own = m_Motions[i].m_Position;
        for (const AnimatorMotion& other : m_Motions) {
            // Motions at the same position skip each other, which avoids a division by zero and
            // gives them equal shares.
            const Vec2 way = other.m_Position - own;
            if (way != Vec2(0))
                weights[i] = std::min(weights[i], Clamp01(1 - Dot(point - own, way) / LengthSquared(way)));
        }
        total += weights[i];
    }
    for (float& weight : weights) weight /= total;
}

int AnimatorLayer::Find(StateId state) const {
    const auto found = std::ranges::find(m_States, state.hash, &AnimatorState::hash);
    return found == m_States.end() ? -1 : int(found - m_States.begin());
}

void AnimatorController::OnLoaded() {
    if (m_Base) {
        // Copied, so that overrides change this controller and leave the base alone.
        m_Layers = m_Base->m_Layers;
        m_Floats = m_Base->m_Floats;
    }
    for (AnimatorLayer& layer : m_Layers) {
        for (AnimatorState& state : layer.m_States) {
            state.hash = StateHash(state.m_Name);
            state.tagHash = StateHash(state.m_Tag);
        }
    }
    // Needs the hashes set above, and precedes the check so that an override may supply a clip
    // that the state lacks.
    for (const Override& replacement : m_Overrides) Apply(replacement);
    for (const AnimatorLayer& layer : m_Layers) {
        CheckLayer(layer);
        for (const AnimatorState& state : layer.m_States) {
            for (const AnimatorMotion& motion : state.m_Motions) {
                m_Clips.push_back({.name = state.m_Name, .length = motion.m_Clip->length(), .clip = motion.m_Clip});
            }
        }
    }
}

void AnimatorController::Apply(const Override& replacement) {
    for (AnimatorLayer& layer : m_Layers) {
        if (const int index = layer.Find(replacement.m_State); index >= 0) {
            // All motions give way to the one clip, so an overridden blend no longer blends. Only
            // the first layer that has the state is changed.
            layer.m_States[index].m_Motions = {{replacement.m_Clip, {}}};
            return;
        }
    }
    throw DataError(fmt::format("there is no state \"{}\" to override", replacement.m_State));
}

}  // namespace Engine
