#pragma once

#include "engine/animation/animation_clip.h"

namespace Engine {

/// The hash by which a state is known: never negative, and the same in every run. The empty name gives 0.
constexpr int StateHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char letter : name) hash = (hash ^ uint8_t(letter)) * 16777619u;
    return name.empty() ? 0 : int(hash >> 1);
}

/// An argument that names a state by name or by hash. It does not own the name.
struct StateId {
    constexpr StateId(int stateHash) : hash(stateHash) {}
    constexpr StateId(std::string_view stateName) : hash(StateHash(stateName)), name(stateName) {}
    constexpr StateId(const char* stateName) : StateId(std::string_view(stateName)) {}
    StateId(const std::string& stateName) : StateId(std::string_view(stateName)) {}

    int hash = 0;
    std::string_view name;
};

struct AnimatorTransition {
    REFLECT_RECORD(FIELDS(m_Target, m_Trigger, m_ExitTime, m_Duration))

    std::string m_Target;
    /// Taken when this trigger is set; without one, at the normalised `m_ExitTime`.
    std::string m_Trigger;
    float m_ExitTime = 1.0f;
    /// Seconds of cross-fade.
    float m_Duration = 0.0f;
};

struct AnimatorMotion {
    REFLECT_RECORD(FIELDS(m_Clip, m_Position))

    std::shared_ptr<AnimationClip> m_Clip;
    /// In a blend, the parameters' values at which it plays alone.
    Vec2 m_Position{0};
};

struct AnimatorState {
    REFLECT_RECORD(FIELDS(m_Name, m_Tag, m_Speed, m_SpeedParameter, m_BlendParameters, m_Motions, m_Transitions))

    /// Each motion's share at a point of the blend. They add up to 1.
    void Weigh(Vec2 point, std::vector<float>& weights) const;

    std::string m_Name;
    std::string m_Tag;
    float m_Speed = 1.0f;
    std::string m_SpeedParameter;
    /// None, or the one or two floats that mix the motions.
    std::vector<std::string> m_BlendParameters;
    std::vector<AnimatorMotion> m_Motions;
    std::vector<AnimatorTransition> m_Transitions;
    int hash = 0;
    int tagHash = 0;
};

struct AnimatorLayer {
    REFLECT_RECORD(FIELDS(m_Name, m_Weight, m_Mask, m_DefaultState, m_States, m_AnyStateTransitions))

    /// The state's index, or -1.
    int Find(StateId state) const;

    std::string m_Name;
    float m_Weight = 1.0f;
    /// When not empty, the layer moves only these nodes and what lies below them.
    std::vector<std::string> m_Mask;
    std::string m_DefaultState;
    std::vector<AnimatorState> m_States;
    std::vector<AnimatorTransition> m_AnyStateTransitions;
};

struct AnimatorFloat {
    REFLECT_RECORD(FIELDS(m_Name, m_Value))

    std::string m_Name;
    float m_Value = 0.0f;
};

/// Layers of states and their clips. With `m_Base` it is that controller with other clips for some states.
/// It does not load when a state lacks its clip or a transition its target.
class AnimatorController : public Asset {
    REFLECT(AnimatorController, Asset, FIELDS(m_Layers, m_Floats, m_Base, m_Overrides))

public:
    /// A clip goes by the name of the state that plays it.
    struct ClipInfo {
        std::string name;
        float length = 0.0f;
        float frameRate = AnimationClip::FRAME_RATE;
        std::shared_ptr<AnimationClip> clip;
    };

    const std::vector<AnimatorLayer>& layers() const { return m_Layers; }
    const std::vector<AnimatorFloat>& floats() const { return m_Floats; }
    const std::vector<ClipInfo>& clips() const { return m_Clips; }

private:
    struct Override {
        REFLECT_RECORD(FIELDS(m_State, m_Clip))

        std::string m_State;
        std::shared_ptr<AnimationClip> m_Clip;
    };

    void OnLoaded() override;
    void Apply(const Override& replacement);

    std::vector<AnimatorLayer> m_Layers;
    std::vector<AnimatorFloat> m_Floats;
    std::shared_ptr<AnimatorController> m_Base;
    std::vector<Override> m_Overrides;
    std::vector<ClipInfo> m_Clips;
};

}  // namespace Engine
