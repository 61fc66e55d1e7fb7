/*
 * Eases one angle towards a target: Play fixes both ends of the turn, and Update moves between
 * them by elapsed time.
 */
#include "app/quest/crane_game/camera_controller.h"

#include <algorithm>

namespace App::Sequence::QuestCraneGame::CameraWork {

void CameraController::Play(float euler, bool relative) {
    const float target = relative ? m_Euler + euler : euler;
    if (target < -Limit || target > Limit) return;
    m_Begin = m_Euler;
    m_End = target;
    m_ElapsedTime = 0;
    m_IsPlaying = true;
}

void CameraController::Update(float deltaTime) {
    if (!m_IsPlaying) return;
    m_ElapsedTime += deltaTime;
    const float t = std::clamp(m_ElapsedTime / Duration, 0.0f, 1.0f);
    if (t >= 1) {
        m_Euler = m_End;
        m_IsPlaying = false;
        return;
    }
    // Slow at both ends: 0.125 s into a turn from 0 to 90, t is 0.25, the eased share about 0.156
    // and the angle about 14 degrees.
    m_Euler = m_Begin + (m_End - m_Begin) * (t * t * (3 - 2 * t));
}

}  // namespace App::Sequence::QuestCraneGame::CameraWork
