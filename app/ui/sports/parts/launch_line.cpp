/*
 * Plays a line node's tweens over a scene point, then rewinds and hides it, with an idle flag that
 * changes only in `BeginTween` and `EndTween`.
 */
#include "app/ui/sports/parts/launch_line.h"

#include "framework/ui_system/tween/tween_group.h"

namespace App::UI::Sports::Parts {
namespace {

/// The UI layer that the nodes are made on.
constexpr int NODE_LAYER = 1;

}  // namespace

REGISTER_UI(UISportsShotrnSimulateLineNode);

void UISportsShotrnSimulateLineNodeController::Initialize() {
    // Inactive children are included, since `EndTween` rewinds just the tweens collected here.
    m_TweenArray = GetComponentsInChildren<Fwk::TweenAnimation>(Inactive::Include);
    EndTween();
}

void UISportsShotrnSimulateLineNodeController::BeginTween(Vec3 worldPos, float angleZ) {
    m_WorldPoint = worldPos;
    // An `angleZ` of 30 turns the node to 60 degrees.
    transform()->SetLocalEulerAngles({0, 0, 90 - angleZ});
    FollowWorldPoint();
    BeginTween();
}

void UISportsShotrnSimulateLineNodeController::BeginTween() {
    m_Group->Begin();
    m_IsIdle = false;
    SetActive(true);
}

void UISportsShotrnSimulateLineNodeController::EndTween() {
    // Stopped before the rewind, so that the group does not move the tweens on again afterwards.
    m_Group->Stop();
    for (const Ref<Fwk::TweenAnimation>& tween : m_TweenArray) {
        if (tween) tween->ReflectStart();
    }
    m_IsIdle = true;
    SetActive(false);
}

void UISportsShotrnSimulateLineNodeController::FollowWorldPoint() {
    const Vec2 point = UIOrganizer::instance().GetWorldToScreenSpaceCameraPos(NODE_LAYER, m_WorldPoint);
    transform()->SetLocalPosition(Vec3(point, 0));
}

}  // namespace App::UI::Sports::Parts
