#pragma once

#include "engine/animation/animator.h"
#include "framework/prelude.h"

namespace Fwk {

/// Plays and asks about the states of an animator's layer 0. A state is a name or a `StateHash`.
class AnimatorSimple {
public:
    AnimatorSimple() = default;
    /// In character mode a clip matches a state whatever their first three letters, the character's prefix, are.
    AnimatorSimple(Ref<Animator> animator, bool isCharacterAnimation)
        : m_Animator(animator), m_IsCharacterAnimation(isCharacterAnimation) {}

    Ref<Animator> animator() const { return m_Animator; }

    /// Cuts to the state at a normalised time.
    void ChangeState(StateId state, float startTime = 0.0f) const { m_Animator->Play(state, startTime); }
    /// Cross-fades; the duration and the offset into the new state are seconds, and `normalizedTime` is the share of
    /// the fade to skip.
    void LinkState(StateId state, float fixedTransitionDuration = 0.25f, float fixedTimeOffset = 0.0f,
                   float normalizedTime = 0.0f) const {
        m_Animator->CrossFade(state, fixedTransitionDuration, fixedTimeOffset, 0, normalizedTime);
    }
    /// Cross-fades, with the duration and the start in lengths of a state.
    void LinkStateInNormalize(StateId state, float transitionNormalize, float normalizedTime) const {
        m_Animator->CrossFadeNormalized(state, transitionNormalize, normalizedTime);
    }

    float GetCurrentNormalizedTime() const { return m_Animator->GetCurrentState().normalizedTime; }
    float GetNextNormalizedTime() const { return m_Animator->GetNextState().normalizedTime; }
    bool IsCurrentState(StateId state) const { return m_Animator->GetCurrentState().Is(state); }
    bool IsCurrentStateOrNextState(StateId state) const {
        return IsCurrentState(state) || m_Animator->GetNextState().Is(state);
    }
    bool IsCurrentStateFinish(StateId state) const {
        return IsCurrentState(state) && GetCurrentNormalizedTime() >= 1.0f;
    }

    /// Both are 0 when no clip matches the state.
    float GetStateTotalSec(StateId state) const;
    float GetStateTotalFrame(StateId state) const;

    void ChangeSpeed(float speed) const { ChangeFloat("Speed", speed); }
    void ChangeFloat(std::string_view floatName, float value) const { m_Animator->SetFloat(floatName, value); }

private:
    const AnimatorController::ClipInfo* FindClip(StateId state) const;
    bool IsEqualClipName(std::string_view clipName, std::string_view stateName) const;
    bool IsEqualeClipName(std::string_view clipName, int stateNameHash) const;

    Ref<Animator> m_Animator;
    bool m_IsCharacterAnimation = false;
    mutable std::string m_StrBuilder;
};

}  // namespace Fwk
