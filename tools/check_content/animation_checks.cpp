#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "tools/check_content/check.h"

// A state without its clip needs no check here: such a controller does not load.
namespace CheckContent {
namespace {

using namespace Engine;

/// Binding reports the nodes and fields that are not there.
void CheckClip(const Component& player, const AnimationClip& clip) {
    AnimatedValues().Bind(*player.transform(), clip);
    for (const AnimationEvent& event : clip.events()) {
        const auto handles = [&](const auto& component) {
            return component->ListMembers().FindMethod(event.method) != nullptr;
        };
        if (std::ranges::none_of(player.gameObject()->componentList(), handles)) {
            Complain(player, fmt::format("nothing has the method \"{}\" of a clip's event", event.method));
        }
    }
}

void CheckPlayers(GameObject& root) {
    ForEachClip(root, CheckClip);
}

const bool ADDED = AddTemplateCheck(CheckPlayers);

}  // namespace

void ForEachClip(GameObject& root, const std::function<void(const Component&, const AnimationClip&)>& visit) {
    for (const auto& animator : root.GetComponentsInChildren<Animator>(Inactive::Include)) {
        if (!animator->controller()) continue;
        for (const auto& listed : animator->controller()->clips()) visit(*animator, *listed.clip);
    }
    for (const auto& player : root.GetComponentsInChildren<ClipPlayer>(Inactive::Include)) {
        if (player->clip()) visit(*player, *player->clip());
    }
}
}  // namespace CheckContent
