/*
 * Runs a marker's two tween groups along with its opening and closing, and holds the marker over a
 * point of the scene. `StandOver` stores the point and places the marker at once, and the late
 * update repeats the placing, so that it keeps up with the camera.
 */
#include "app/ui/sports/parts/input_navi_target.h"

namespace App::UI::Sports::Parts {

REGISTER(UISportsInputNaviTargetBase);
REGISTER_UI(UISportsAqudvnInputNaviTarget);
REGISTER_UI(UISportsSpoclnInputNaviTarget);

void UISportsInputNaviTargetBase::Open(Callback<> onOpened) {
    for (const Ref<Fwk::TweenGroup>& group : {m_TweenGroupInput, m_TweenGroupText}) {
        if (group) group->Begin();
    }
    UIBase::Open(std::move(onOpened));
}

void UISportsInputNaviTargetBase::Close(Callback<> onClosed) {
    for (const Ref<Fwk::TweenGroup>& group : {m_TweenGroupInput, m_TweenGroupText}) {
        if (group) group->Stop();
    }
    UIBase::Close(std::move(onClosed));
}

void UISportsInputNaviTargetBase::StandOver(Vec3 point, std::optional<Vec3> pullTowards) {
    m_Point = point;
    m_PullTowards = pullTowards;
    Follow();
}

void UISportsInputNaviTargetBase::OnLateUpdate() {
    Follow();
}

void UISportsInputNaviTargetBase::Follow() {
    if (!m_Point || !m_TweenGroupInput) return;
    const Ref<Transform> target = m_TweenGroupInput->transform();
    const UIOrganizer& ui = UIOrganizer::instance();
    const Vec2 at = ui.GetWorldToScreenSpaceCameraPos(0, *m_Point);
    // Where the target stands from the part's place, as its opening scales it, so that it grows out of the point.
    const Ref<Transform> parent = transform()->parent();
    // If the target sits 30 above the part's place, the offset is (0, 30), and the part goes 30
    // below the point so that the target lands on it.
    const Vec2 offset = parent ? Vec2(parent->InverseTransformPoint(target->position()) - transform()->localPosition())
                               : Vec2(target->localPosition());
    SetPos(Vec3(at - offset, 0));
    if (!m_PullTowards) return;
    const Vec2 pull = ui.GetWorldToScreenSpaceCameraPos(0, *m_PullTowards) - at;
    // A pull straight down, (0, -1), gives 0 degrees, and one to the right, (1, 0), gives 90. A
    // pull of no length has no direction, so the last turn stays.
    if (Length(pull) > 0) target->SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(pull.x, -pull.y))});
}

}  // namespace App::UI::Sports::Parts
