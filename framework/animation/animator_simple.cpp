/*
 * Finds a state's length in seconds or frames by searching the controller's clips for the first
 * whose name matches, as text when the state has a name and by hash otherwise.
 */
#include "framework/animation/animator_simple.h"

namespace Fwk {
namespace {

/// Every character's states carry the lead's prefix.
constexpr std::string_view STATE_PREFIX = "tav";

// The clamp keeps substr from throwing on names shorter than the prefix: "ab" gives an empty view.
std::string_view WithoutPrefix(std::string_view name) {
    return name.substr(std::min(name.size(), STATE_PREFIX.size()));
}

}  // namespace

float AnimatorSimple::GetStateTotalSec(StateId state) const {
    const auto* clip = FindClip(state);
    return clip ? clip->length : 0.0f;
}

float AnimatorSimple::GetStateTotalFrame(StateId state) const {
    const auto* clip = FindClip(state);
    return clip ? clip->length * clip->frameRate : 0.0f;
}

const AnimatorController::ClipInfo* AnimatorSimple::FindClip(StateId state) const {
    if (!m_Animator->controller()) return nullptr;
    for (const auto& clip : m_Animator->controller()->clips()) {
        if (state.name.empty() ? IsEqualeClipName(clip.name, state.hash) : IsEqualClipName(clip.name, state.name))
            return &clip;
    }
    return nullptr;
}

bool AnimatorSimple::IsEqualClipName(std::string_view clipName, std::string_view stateName) const {
    return m_IsCharacterAnimation ? WithoutPrefix(clipName) == WithoutPrefix(stateName) : clipName == stateName;
}

// A hash cannot be stripped of its prefix, so the clip's name is given the common one before
// hashing: "abcRun" becomes "tavRun". The shared buffer makes this unfit for concurrent calls.
bool AnimatorSimple::IsEqualeClipName(std::string_view clipName, int stateNameHash) const {
    if (!m_IsCharacterAnimation) return StateHash(clipName) == stateNameHash;
    m_StrBuilder.assign(STATE_PREFIX).append(WithoutPrefix(clipName));
    return StateHash(m_StrBuilder) == stateNameHash;
}

}  // namespace Fwk
