#pragma once

// A short animated line over the 3D scene, such as the direction in which the next clay will fly.

#include "app/ui/common/ui_element.h"
#include "framework/ui_system/tween/tween_animation.h"

namespace App::UI::Sports::Parts {

UI_PLAIN_PARTS(UISportsShotrnSimulateLineNode);

/// Idle until `BeginTween`, and busy until `EndTween`, however its own tweens end. A pool of them shows where clays
/// will be launched; a layout may hold one alone as a looping arrow, without a world point.
class UISportsShotrnSimulateLineNodeController
    : public UIController<UISportsShotrnSimulateLineNodeModel, UISportsShotrnSimulateLineNodeView> {
    REFLECT(UISportsShotrnSimulateLineNodeController, UIBase, FIELDS(m_Group), METHODS(Initialize, EndTween))

public:
    static constexpr char PATH[] = "Prefabs/UI/Sports/Parts/UISportsShotrnSimulateLineNode";

    /// Collects the tweens below the node, and leaves it idle and hidden.
    void Initialize();
    /// Stands over `worldPos` turned to (0, 0, 90 - `angleZ`) degrees: at 90 the line points up the screen, and a
    /// smaller angle turns it anticlockwise.
    void BeginTween(Vec3 worldPos, float angleZ);
    /// Shows the node and plays its group where it stands.
    void BeginTween();
    /// Puts every tween back to its start, and leaves the node idle and hidden.
    void EndTween();
    bool isIdle() const { return m_IsIdle; }
    /// Moves the node to the point of UI layer 1 over its world point. Its pool calls this each frame while it is busy.
    void FollowWorldPoint();

private:
    Vec3 m_WorldPoint{0};
    std::vector<Ref<Fwk::TweenAnimation>> m_TweenArray;
    Ref<Fwk::TweenGroup> m_Group;
    bool m_IsIdle = true;
};

}  // namespace App::UI::Sports::Parts
