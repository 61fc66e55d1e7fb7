#pragma once

#include "app/data/timer.h"
#include "app/sports/gymtrn/gymtrn_plan_data.h"
#include "framework/animation/animator_simple.h"

namespace App::Sports::Gymtrn {

/// Plays the actions of a plan, motion after motion, with cross-fades, speeds, timed or animation-bound lengths and
/// turns about the vertical axis.
class GymtrnActionPlayManager {
public:
    void Initialize(Ref<GameObject> player, Fwk::AnimatorSimple animator);
    /// With no list (no plan yet), the plan counts as played at once. `planLevel` picks the spin sound.
    void StartPlanAction(const GymtrnActionListDataModel* list, int planLevel);
    void Update();

    bool isEndPlanAction() const { return m_IsEndPlanAction; }

    static constexpr float CROSS_FADE = 0.25f;

private:
    void StartAction();
    void StartMotion();
    bool IsMotionEnd() const;
    void SetRotationY(float degrees);

    bool m_IsUpdate = false;
    bool m_IsEndPlanAction = false;
    Ref<GameObject> m_Player;
    Fwk::AnimatorSimple m_Animator;
    const GymtrnActionListDataModel* m_ActionListData = nullptr;
    int m_PlanLevel = 0;
    int m_ActionListIndex = 0;
    int m_ActionListMax = 0;
    const GymtrnActionDataModel* m_ActionData = nullptr;
    const GymtrnActionDataModel::ActionParam* m_ActionParam = nullptr;
    Timer m_ActionPlayTimer;
    int m_ActionMotionIndex = 0;
    int m_ActionMotionMax = 0;
    bool m_IsWaitMotionEnd = false;
    float m_StartRotationY = 0;
    float m_EndRotationY = 0;
};

}  // namespace App::Sports::Gymtrn
