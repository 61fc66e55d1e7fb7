/*
 * Checks in each template that the opening and closing layers of a UI element select something
 * that takes time to play. Each layer is set on the element's tween group in turn, and HasLength
 * then judges the group as it stands.
 */
#include "framework/ui_system/ui_base.h"
#include "tools/check_content/check.h"

namespace CheckContent {
namespace {

using namespace Fwk;

// Custom tween properties count as length without a look at their durations. Otherwise one valid
// tween is enough, and a delay alone suffices: duration 0 with delay 0.5 passes.
bool HasLength(TweenGroup& group) {
    const Members fields = group.ListMembers();
    if (!fields.FindField("m_CustomTweenProperties")->As<TweenGroup::CustomTweenProperties>()->empty()) return true;
    const bool withChildren = *fields.FindField("m_IsIncludeChildren")->As<bool>();
    const GameObject& target = *group.target();
    const auto tweens = withChildren ? target.GetComponentsInChildren<TweenAnimation>(Inactive::Include)
                                     : target.GetComponents<TweenAnimation>();
    return std::ranges::any_of(tweens, [&](const Ref<TweenAnimation>& tween) {
        return TweenGroup::IsValid(tween, group.group()) && tween->duration() + tween->delayTime() > 0;
    });
}

/// An element whose group has nothing to play would never call back, and would leave the click gate shut.
void CheckOpeningAndClosing(GameObject& root) {
    for (const Ref<UIBase>& element : root.GetComponentsInChildren<UIBase>(Inactive::Include)) {
        const Ref<TweenGroup> group = element->GetComponent<TweenGroup>();
        if (!group) continue;
        const Members fields = element->ListMembers();
        for (const char* mask : {"m_OpenLayer", "m_CloseLayer"}) {
            // Must precede HasLength, which reads the selected layer back through group.group().
            group->SetGroup(*fields.FindField(mask)->As<TweenGroupLayer>());
            if (!HasLength(*group)) Complain(*element, fmt::format("its {} selects no tween", mask));
        }
    }
}

const bool ADDED = AddTemplateCheck(CheckOpeningAndClosing);

}  // namespace
}  // namespace CheckContent
