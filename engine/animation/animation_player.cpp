/*
 * Steps every listed player that is active and enabled once per animation tick, on scaled or
 * unscaled time as each one asks, and gives subclasses a way to send clip events to their object.
 */
#include "engine/animation/animation_player.h"

namespace Engine {
namespace {

std::vector<Ref<AnimationPlayer>> s_Players;

}  // namespace

REGISTER(AnimationPlayer);

const TickHook AnimationPlayer::s_Hook(TickStep::Animation, &AnimationPlayer::StepAll);

void AnimationPlayer::StepAll() {
    std::erase_if(s_Players, [](const Ref<AnimationPlayer>& player) { return !player; });
    // By index: an event may enable further players.
    for (size_t i = 0; i < s_Players.size(); ++i) {
        // The plain pointer outlives a reallocation of the list, which a player enabled during
        // this very call can cause.
        AnimationPlayer* player = s_Players[i].get();
        if (!player || !player->activeAndEnabled()) continue;
        RunGuarded(player,
                   [&] { player->Advance(player->m_UseUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); });
    }
}

void AnimationPlayer::OnEnable() {
    if (!std::exchange(m_IsListed, true)) s_Players.emplace_back(this);
}

void AnimationPlayer::Fire(const std::vector<AnimationEvent>& events) {
    const Ref<GameObject> object = gameObject();
    for (const AnimationEvent& event : events) {
        // The object is tested again after the call because a method may destroy it, and then
        // there is no path to report.
        if (object && !object->SendMessage(event.method, event.argument) && object) {
            ReportFault("{}: nothing has the method \"{}\" of a clip's event", object->Path(), event.method);
        }
    }
}

}  // namespace Engine
