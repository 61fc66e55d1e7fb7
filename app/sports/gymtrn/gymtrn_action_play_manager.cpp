/*
 * Steps through a plan as two nested lists: actions, and the motions within each action.
 * `StartPlanAction` starts the first action, which starts its first motion. `Update` then watches
 * for the end of the motion and moves on to the next motion, the next action or the end of the
 * plan. Meanwhile it turns the player about the vertical axis. `Initialize` has to come first, as
 * the player and animator are used unchecked.
 */
#include "app/sports/gymtrn/gymtrn_action_play_manager.h"

#include "app/sound/cri_sound_manager.h"
#include "engine/animation/animator.h"

namespace App::Sports::Gymtrn {
namespace {

constexpr std::array SPIN_SOUNDS{SeAlias::Id::SE_GYMTRN_SPIN_1, SeAlias::Id::SE_GYMTRN_SPIN_2,
                                 SeAlias::Id::SE_GYMTRN_SPIN_3, SeAlias::Id::SE_GYMTRN_SPIN_SP};

}  // namespace

void GymtrnActionPlayManager::Initialize(Ref<GameObject> player, Fwk::AnimatorSimple animator) {
    m_Player = player;
    m_Animator = animator;
    m_IsUpdate = false;
    m_IsEndPlanAction = false;
}

void GymtrnActionPlayManager::StartPlanAction(const GymtrnActionListDataModel* list, int planLevel) {
    // Only the pointer is kept, so the list must outlive the play and stay unchanged during it.
    m_ActionListData = list;
    m_PlanLevel = planLevel;
    if (!list || list->m_ActionList.empty()) {
        m_IsEndPlanAction = true;
        m_IsUpdate = false;
        return;
    }
    m_ActionListIndex = 0;
    m_ActionListMax = static_cast<int>(list->m_ActionList.size());
    StartAction();
    m_IsUpdate = true;
    m_IsEndPlanAction = false;
}

void GymtrnActionPlayManager::StartAction() {
    // An action needs at least one motion, since `StartMotion` reads its first entry right away.
    m_ActionData = &m_ActionListData->m_ActionList.at(m_ActionListIndex);
    m_ActionMotionIndex = 0;
    m_ActionMotionMax = static_cast<int>(m_ActionData->m_ActionData.size());
    m_StartRotationY = 0;
    if (m_ActionListIndex == m_ActionListData->m_PlaySeIndex) {
        const SeAlias::Id sound = m_ActionListData->m_PlaySeId != SeAlias::Id::None
                                      ? m_ActionListData->m_PlaySeId
                                      : SPIN_SOUNDS.at(std::clamp(m_PlanLevel, 0, 3));
        CRISoundManager::instance().Play(sound, true);
    }
    StartMotion();
}

void GymtrnActionPlayManager::StartMotion() {
    m_ActionParam = &m_ActionData->m_ActionData.at(m_ActionMotionIndex);
    // Reset even when the motion is not timed. Otherwise a timer left from the motion before would
    // go on driving the turn in `Update`.
    m_ActionPlayTimer.Reset();
    // A play time of zero or less means that the motion lasts as long as its animation.
    m_IsWaitMotionEnd = m_ActionParam->m_PlayTime <= 0;
    if (!m_IsWaitMotionEnd) m_ActionPlayTimer.SetStartTime(m_ActionParam->m_PlayTime);
    m_Animator.ChangeSpeed(m_ActionParam->m_MotionSpeed);
    m_Animator.LinkState(m_ActionParam->MotionName(), CROSS_FADE);
    m_StartRotationY = m_Player->transform()->localEulerAngles().y;
    // The end is not wrapped to 360 degrees, so a full turn survives: from 90 with a rotation of
    // 360 the player turns through to 450 instead of standing still.
    m_EndRotationY = m_StartRotationY + m_ActionParam->m_Rotation.y;
}

bool GymtrnActionPlayManager::IsMotionEnd() const {
    if (m_IsWaitMotionEnd) {
        const StateId state(m_ActionParam->MotionName());
        // The state is checked as well as the time, so the progress of the motion before cannot
        // end this one during the cross-fade.
        return m_Animator.IsCurrentState(state) && m_Animator.GetCurrentNormalizedTime() >= 1;
    }
    return m_ActionPlayTimer.isStart() && !m_ActionPlayTimer.isUpdate() && m_ActionPlayTimer.IsTimeOut();
}

void GymtrnActionPlayManager::SetRotationY(float degrees) {
    m_Player->transform()->SetLocalEulerAngles({0, degrees, 0});
}

void GymtrnActionPlayManager::Update() {
    if (!m_IsUpdate || m_IsEndPlanAction) return;
    if (IsMotionEnd()) {
        // Lands exactly on the end angle before `StartMotion` reads the next start angle from the
        // transform, so errors do not add up. For a motion without a timer this is where its whole
        // turn is applied, as `f` stays 0 until then.
        SetRotationY(m_EndRotationY);
        if (++m_ActionMotionIndex < m_ActionMotionMax) {
            StartMotion();
        } else if (++m_ActionListIndex < m_ActionListMax) {
            StartAction();
        } else {
            m_IsEndPlanAction = true;
            m_IsUpdate = false;
            return;
        }
    }
    // Also runs in the frame a new motion has just started, using that motion's angles.
    const float f = m_ActionPlayTimer.isStart() ? m_ActionPlayTimer.GetAddTimeRate() : 0.0f;
    SetRotationY(m_StartRotationY + (m_EndRotationY - m_StartRotationY) * Clamp01(f));
    m_ActionPlayTimer.Update();
}

}  // namespace App::Sports::Gymtrn
