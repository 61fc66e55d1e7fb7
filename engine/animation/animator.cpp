/*
 * Plays the layers of a controller and mixes them into one pose. `Advance` binds the clips on
 * first use, steps each layer, moves the object by the travel gathered, poses it and fires the
 * events last. A layer has a current playback and, during a fade, a next one; calls and
 * transitions alike change them through `BeginFade`. Playback times are normalised, so 1 is one
 * length of the state, and a blended state's length shifts with the floats that mix it. Layers
 * point into the controller's data, which `m_Running` keeps alive.
 */
#include "engine/animation/animator.h"

namespace Engine {

REGISTER(Animator);

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    // Both are set together, so that `OnFieldsChanged` can tell a controller written straight into
    // the field from the one the layers were built for.
    m_Running = m_Controller = std::move(controller);
    m_Layers.clear();
    m_Floats.clear();
    m_Values = {};
    m_IsBound = false;
    if (!m_Controller) return;
    m_Floats = m_Controller->floats();
    for (const AnimatorLayer& definition : m_Controller->layers()) {
        Layer& layer = m_Layers.emplace_back();
        layer.definition = &definition;
        layer.weight = definition.m_Weight;
    }
    // Needs the finished layer list, since `Play` looks each layer up by its index.
    EnterDefaultStates();
}

void Animator::OnFieldsChanged() {
    if (m_Controller != m_Running) SetController(m_Controller);
}

void Animator::OnDisable() {
    // Disabling just this component on an object that is still active keeps the states, fades and
    // triggers as they are.
    if (!gameObject()->activeInHierarchy()) EnterDefaultStates();
}

void Animator::EnterDefaultStates() {
    m_Triggers.clear();
    for (int i = 0; i < int(m_Layers.size()); ++i) Play(m_Layers[i].definition->m_DefaultState, 0.0f, i);
}

void Animator::BindClips() {
    m_IsBound = true;
    for (Layer& layer : m_Layers) {
        for (const AnimatorState& state : layer.definition->m_States) {
            for (const AnimatorMotion& motion : state.m_Motions) {
                // States of a layer that share a clip share one binding. Each layer binds for
                // itself because its mask may differ.
                const auto [binding, isNew] = layer.bindings.try_emplace(motion.m_Clip.get());
                if (!isNew) continue;
                binding->second = m_Values.Bind(*transform(), *motion.m_Clip, layer.definition->m_Mask);
                for (const AnimatedValues::BoundTrack& track : binding->second.tracks)
                    layer.movedValues.push_back(track.value);
            }
        }
        std::vector<int>& moved = layer.movedValues;
        std::erase(moved, AnimatedValues::UNBOUND);
        // `std::unique` drops only neighbouring duplicates, so the indices must be sorted first.
        // Several clips usually move the same value, and it should be listed once per layer.
        std::ranges::sort(moved);
        moved.erase(std::unique(moved.begin(), moved.end()), moved.end());
    }
}

bool Animator::HasState(StateId state, int layer) const {
    return HasLayer(layer) && m_Layers[layer].definition->Find(state) >= 0;
}

const AnimatorState* Animator::Require(StateId state, int layer) const {
    if (HasState(state, layer)) {
        const AnimatorLayer& definition = *m_Layers[layer].definition;
        return &definition.m_States[definition.Find(state)];
    }
    ReportFault("{}: no animation state {} on layer {} of \"{}\"", DebugName(),
                state.name.empty() ? fmt::format("with hash {}", state.hash) : fmt::format("\"{}\"", state.name), layer,
                m_Controller ? m_Controller->address() : "no controller");
    return nullptr;
}

void Animator::Play(StateId state, float normalizedTime, int layer) {
    if (const AnimatorState* target = Require(state, layer)) BeginFade(m_Layers[layer], {target, normalizedTime}, 0.0f);
}

void Animator::CrossFade(StateId state, float seconds, float offsetSeconds, int layer, float progress) {
    if (const AnimatorState* target = Require(state, layer)) {
        // The offset turns from seconds into lengths: 0.5 s into a state of 2 s starts at 0.25.
        // `BeginFade` resets the elapsed time, so `progress` has to be applied after it; 0.5 of a
        // 0.4 s fade leaves 0.2 s elapsed.
        BeginFade(m_Layers[layer], {target, offsetSeconds / LengthOf(*target)}, seconds);
        m_Layers[layer].fadeElapsed = seconds * Clamp01(progress);
    }
}

void Animator::CrossFadeNormalized(StateId state, float duration, float normalizedTime, int layer) {
    if (const AnimatorState* target = Require(state, layer)) {
        // A duration of 0.25 on a current state 2 s long fades for 0.5 s.
        BeginFade(m_Layers[layer], {target, normalizedTime}, duration * GetCurrentState(layer).length);
    }
}

void Animator::BeginFade(Layer& layer, Playback target, float seconds) {
    // Dividing an offset by a length of zero gives infinity or NaN, which would otherwise stay in
    // the playback's time.
    if (!std::isfinite(target.time)) target.time = 0;
    // Written as a negation so that a NaN duration also cuts instead of starting a fade that could
    // not end.
    if (!(seconds > 0.0f)) {
        layer.current = {target.state, target.time, true};
        layer.next = {};
        layer.frozenPose.clear();
        return;
    }
    // A fade that is interrupted midway has two sources, so the pose last reached is kept as the
    // single source of the new one. If the running fade has not advanced yet, its target is simply
    // replaced and the source stays as it was.
    if (layer.next && layer.fadeElapsed > 0.0f && m_IsBound) layer.frozenPose = m_Values.pose();
    layer.next = target;
    layer.fadeSeconds = seconds;
    layer.fadeElapsed = 0.0f;
}

AnimatorStateInfo Animator::GetCurrentState(int layer) const {
    return InfoOf(HasLayer(layer) ? m_Layers[layer].current : Playback());
}

AnimatorStateInfo Animator::GetNextState(int layer) const {
    return InfoOf(HasLayer(layer) ? m_Layers[layer].next : Playback());
}

AnimatorStateInfo Animator::InfoOf(const Playback& playback) const {
    if (!playback) return {};
    const AnimatorState& state = *playback.state;
    return {state.m_Name,        state.hash,      state.m_Tag,
            state.tagHash,       LengthOf(state), state.m_Motions.front().m_Clip->loop(),
            float(playback.time)};
}

const std::vector<float>& Animator::WeightsOf(const AnimatorState& state) const {
    // Most states hold one motion, which has all the weight wherever the parameters stand: no need to look them up.
    if (state.m_Motions.size() == 1) {
        m_BlendWeights.assign(1, 1.0f);
        return m_BlendWeights;
    }
    // A blend with one parameter reads 0 on its second axis, and a state with several motions but
    // no parameters is weighed at the origin.
    const auto axis = [&](size_t i) {
        return i < state.m_BlendParameters.size() ? GetFloat(state.m_BlendParameters[i]) : 0.0f;
    };
    state.Weigh({axis(0), axis(1)}, m_BlendWeights);
    return m_BlendWeights;
}

float Animator::LengthOf(const AnimatorState& state) const {
    return LengthOf(state, WeightsOf(state));
}

float Animator::LengthOf(const AnimatorState& state, const std::vector<float>& weights) {
    float length = 0.0f;
    // The mean of the clip lengths by weight: clips of 1 s and 2 s at weights 0.25 and 0.75 make a
    // state 1.75 s long.
    for (size_t i = 0; i < weights.size(); ++i) length += weights[i] * state.m_Motions[i].m_Clip->length();
    return length;
}

void Animator::SetFloat(std::string_view name, float value) {
    const auto found = std::ranges::find(m_Floats, name, &AnimatorFloat::m_Name);
    AnimatorFloat& parameter = found != m_Floats.end() ? *found : m_Floats.emplace_back(std::string(name));
    // One infinite speed would leave a state's time undefined for good.
    parameter.m_Value = std::isfinite(value) ? value : 0.0f;
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = std::ranges::find(m_Floats, name, &AnimatorFloat::m_Name);
    return found != m_Floats.end() ? found->m_Value : 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
    // Removing the name first keeps it in the list once, however often it is set.
    ResetTrigger(name);
    m_Triggers.emplace_back(name);
}

int Animator::GetLayerIndex(std::string_view name) const {
    const auto found =
        std::ranges::find_if(m_Layers, [&](const Layer& layer) { return layer.definition->m_Name == name; });
    return found != m_Layers.end() ? int(found - m_Layers.begin()) : -1;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (!HasLayer(layer)) return ReportFault("{}: no animation layer {}", DebugName(), layer);
    m_Layers[layer].weight = Clamp01(weight);
}

void Animator::Advance(float seconds) {
    if (m_Layers.empty()) return;
    if (!m_IsBound) BindClips();
    Outcome outcome;
    for (Layer& layer : m_Layers) {
        // With zero seconds no transition is looked at and a fresh playback stays fresh, so
        // `Advance(0)` can be repeated without changing what plays.
        if (seconds != 0.0f) Step(layer, seconds * speed(), outcome);
    }
    if (m_ApplyRootMotion && (outcome.travel.offset != VEC3_ZERO || outcome.travel.yaw != 0.0f)) {
        // The offset is in the object's own space, so it is applied before the turn; the other way
        // round it would follow the new heading.
        transform()->SetPosition(transform()->TransformPoint(outcome.travel.offset));
        transform()->Rotate({0, outcome.travel.yaw, 0});
    }
    Pose();
    // Comes last, from a local list, because a handler may call back into this animator and even
    // replace its layers.
    Fire(outcome.events);
}

// Transitions are looked at before time moves, so game code sees a state finished for a tick before it is left.
void Animator::TakeTransition(Layer& layer) {
    const auto take = [&](const AnimatorTransition& transition) {
        // Without a trigger, a transition waits for the running fade to end and for the exit time.
        // With one, taking it also uses the trigger up, so `any_of` stopping at the first due
        // transition leaves the triggers of later ones set.
        const bool isDue = transition.m_Trigger.empty()
                               ? !layer.next && float(layer.current.time) >= transition.m_ExitTime
                               : std::erase(m_Triggers, transition.m_Trigger) > 0;
        if (isDue)
            BeginFade(layer, {&layer.definition->m_States[layer.definition->Find(transition.m_Target)]},
                      transition.m_Duration);
        return isDue;
    };
    // Transitions from any state may interrupt a fade, while the current state's own are looked at
    // only when none is running.
    if (std::ranges::any_of(layer.definition->m_AnyStateTransitions, take) || layer.next) return;
    (void)std::ranges::any_of(layer.current.state->m_Transitions, take);
}

void Animator::Step(Layer& layer, float seconds, Outcome& outcome) {
    TakeTransition(layer);
    const bool isBase = &layer == &m_Layers.front();
    // The absolute value lets a fade finish when the speed is negative.
    layer.fadeElapsed += std::abs(seconds);
    // After an interruption the frozen pose stands in for the current state, whose share of 0 then
    // yields no events or travel. At 0.1 s of a 0.4 s fade, an uninterrupted source has 0.75 and
    // the target 0.25.
    Step(layer.current, seconds, layer.frozenPose.empty() ? 1 - layer.fadeShare() : 0.0f, isBase, outcome);
    if (!layer.next) return;
    Step(layer.next, seconds, layer.fadeShare(), isBase, outcome);
    // The small tolerance keeps rounding in the summed tick times from stretching a fade by one
    // more tick.
    if (layer.fadeElapsed >= layer.fadeSeconds - 1e-5f) {
        layer.current = std::exchange(layer.next, {});
        layer.frozenPose.clear();
    }
}

void Animator::Step(Playback& playback, float seconds, float share, bool isBase, Outcome& outcome) {
    if (std::exchange(playback.isFresh, false)) return;
    const AnimatorState& state = *playback.state;
    const float rate = state.m_Speed * (state.m_SpeedParameter.empty() ? 1.0f : GetFloat(state.m_SpeedParameter));
    const std::vector<float>& weights = WeightsOf(state);
    const double from = playback.time;
    // Seconds become lengths: 0.1 s at rate 2 in a state 0.5 s long adds 0.4. This happens before
    // the share is tested, so a state without influence still keeps time.
    playback.time += double(seconds) * rate / LengthOf(state, weights);
    if (share <= 0.0f) return;

    // Only the motion with the greatest weight sends events, or blended walk cycles would each
    // fire their own footsteps. On a tie the earlier motion wins.
    const size_t leading = std::ranges::max_element(weights) - weights.begin();
    state.m_Motions[leading].m_Clip->CollectEvents(from, playback.time, outcome.events);
    for (size_t i = 0; i < weights.size() && isBase && m_ApplyRootMotion; ++i) {
        // Travel is scaled by the motion's weight and the fade share, so that during a fade the
        // object moves at a mixture of both states' pace. Other layers than the first add none.
        const RootTravel travel = state.m_Motions[i].m_Clip->TravelBetween(from, playback.time);
        outcome.travel.offset += travel.offset * weights[i] * share;
        outcome.travel.yaw += travel.yaw * weights[i] * share;
    }
}

void Animator::Accumulate(const Layer& layer, const Playback& playback, float weight) {
    // Also guards the empty `next` of a layer without a fade: its share is 0, so the null state is
    // not followed.
    if (weight <= 0.0f) return;
    const std::vector<float>& weights = WeightsOf(*playback.state);
    for (size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0.0f) continue;
        const AnimationClip& clip = *playback.state->m_Motions[i].m_Clip;
        m_Values.Accumulate(clip, layer.bindings.at(&clip), clip.SecondsAt(playback.time), weight * weights[i],
                            m_MotionScale);
    }
}

void Animator::Pose() {
    m_Values.BeginPose();
    for (const Layer& layer : m_Layers) {
        // A layer at full weight with a single motion and no fade has nothing to mix, so its clip
        // is laid down directly, without the weighted path below.
        if (layer.weight == 1.0f && !layer.next && layer.frozenPose.empty() &&
            layer.current.state->m_Motions.size() == 1) {
            const AnimationClip& clip = *layer.current.state->m_Motions.front().m_Clip;
            m_Values.Lay(clip, layer.bindings.at(&clip), clip.SecondsAt(layer.current.time), m_MotionScale);
            continue;
        }
        // Source and target shares add up to the layer's weight: at weight 0.5 and a fade share of
        // 0.25 they are 0.375 and 0.125.
        const float sourceWeight = layer.weight * (1 - layer.fadeShare());
        if (layer.frozenPose.empty()) {
            Accumulate(layer, layer.current, sourceWeight);
        } else {
            m_Values.Accumulate(layer.frozenPose, layer.movedValues, sourceWeight);
        }
        Accumulate(layer, layer.next, layer.weight * layer.fadeShare());
        m_Values.EndLayer(layer.movedValues);
    }
    m_Values.Write();
}

}  // namespace Engine
