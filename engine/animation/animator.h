#pragma once

#include "engine/animation/animation_player.h"
#include "engine/animation/animator_controller.h"

namespace Engine {

/// A state as it is playing; all empty when there is none. The texts last as long as the controller.
struct AnimatorStateInfo {
    bool Is(StateId state) const { return hash != 0 && hash == state.hash; }

    std::string_view name;
    int hash = 0;
    std::string_view tag;
    int tagHash = 0;
    /// Seconds at speed 1.
    float length = 0.0f;
    bool loop = false;
    /// Keeps growing past 1, looping or not.
    float normalizedTime = 0.0f;
};

/// Runs a controller on its object. Hiding the object returns it to the default states.
class Animator : public AnimationPlayer {
    REFLECT(Animator, AnimationPlayer, FIELDS(m_Controller, m_ApplyRootMotion, m_MotionScale))

public:
    const std::shared_ptr<AnimatorController>& controller() const { return m_Controller; }
    /// Starts over with the controller's default states and values. It may be null.
    void SetController(std::shared_ptr<AnimatorController> controller);

    /// Cuts to a state, which shows that very time in this tick. A state that the layer lacks is a fault.
    void Play(StateId state, float normalizedTime = 0.0f, int layer = 0);
    /// Fades to a state, also from itself. `progress`, from 0 to 1, skips the start of the fade.
    void CrossFade(StateId state, float seconds, float offsetSeconds = 0.0f, int layer = 0, float progress = 0.0f);
    /// The fade in lengths of the current state, and the start in lengths of the new one.
    void CrossFadeNormalized(StateId state, float duration, float normalizedTime = 0.0f, int layer = 0);

    /// During a fade, its source.
    AnimatorStateInfo GetCurrentState(int layer = 0) const;
    /// The target of a running fade.
    AnimatorStateInfo GetNextState(int layer = 0) const;
    bool IsInTransition(int layer = 0) const { return GetNextState(layer).hash != 0; }
    bool HasState(StateId state, int layer = 0) const;

    /// A float that no state uses is simply kept.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    /// Stays set until a transition takes it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name) { std::erase(m_Triggers, name); }

    /// -1 when there is none.
    int GetLayerIndex(std::string_view name) const;
    void SetLayerWeight(int layer, float weight);

    /// Whether the travel of layer 0's clips moves the object.
    bool applyRootMotion() const { return m_ApplyRootMotion; }
    void SetApplyRootMotion(bool apply) { m_ApplyRootMotion = apply; }

    void Advance(float seconds) override;
    void OnFieldsChanged() override;

private:
    struct Playback {
        explicit operator bool() const { return state != nullptr; }

        const AnimatorState* state = nullptr;
        double time = 0;
        /// Has just been cut to, and holds its time for one step.
        bool isFresh = false;
    };
    struct Layer {
        float fadeShare() const { return next ? Clamp01(fadeElapsed / fadeSeconds) : 0.0f; }

        const AnimatorLayer* definition = nullptr;
        float weight = 1.0f;
        Playback current;
        Playback next;
        float fadeSeconds = 0.0f;
        float fadeElapsed = 0.0f;
        /// When a fade was interrupted, the pose that it had reached, which the new one starts from.
        std::vector<Vec4> frozenPose;
        std::unordered_map<const AnimationClip*, AnimatedValues::Binding> bindings;
        std::vector<int> movedValues;
    };
    /// What one step brings about besides the pose.
    struct Outcome {
        RootTravel travel;
        std::vector<AnimationEvent> events;
    };

    void OnDisable() override;

    bool HasLayer(int layer) const { return layer >= 0 && layer < int(m_Layers.size()); }
    const AnimatorState* Require(StateId state, int layer) const;
    void EnterDefaultStates();
    void BindClips();
    void BeginFade(Layer& layer, Playback target, float seconds);
    void TakeTransition(Layer& layer);
    void Step(Layer& layer, float seconds, Outcome& outcome);
    void Step(Playback& playback, float seconds, float share, bool isBase, Outcome& outcome);
    void Accumulate(const Layer& layer, const Playback& playback, float weight);
    void Pose();
    /// Valid until the next call.
    const std::vector<float>& WeightsOf(const AnimatorState& state) const;
    float LengthOf(const AnimatorState& state) const;
    static float LengthOf(const AnimatorState& state, const std::vector<float>& weights);
    AnimatorStateInfo InfoOf(const Playback& playback) const;

    std::shared_ptr<AnimatorController> m_Controller;
    bool m_ApplyRootMotion = false;
    /// The figure's leg length over the standard one's.
    float m_MotionScale = 1.0f;

    /// The controller that the layers were made for.
    std::shared_ptr<AnimatorController> m_Running;
    std::vector<Layer> m_Layers;
    std::vector<AnimatorFloat> m_Floats;
    std::vector<std::string> m_Triggers;
    AnimatedValues m_Values;
    bool m_IsBound = false;
    mutable std::vector<float> m_BlendWeights;
};

}  // namespace Engine
