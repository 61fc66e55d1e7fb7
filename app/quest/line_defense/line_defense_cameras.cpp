/*
 * Places the stage camera on each update from the camera data and lays two effects over it: a
 * shake that shifts the camera and a zoom that changes the field of view. Both are requested
 * through the shared LineDefenseWork, the shake by a flag that Step clears and the zoom by one
 * that must stay set. CameraOrganizer makes the camera and switches to it.
 */
#include "app/quest/line_defense/line_defense_cameras.h"

#include "app/quest/line_defense/line_defense_work.h"
#include "app/quest/line_defense/stage_root.h"
#include "framework/core/time_manager.h"

namespace App::Sequence::QuestLineDefense::CameraWork {

REGISTER(LookAtCamera);
REGISTER(CameraOrganizer);

void LookAtCamera::OnUpdate() {
    if (!StageRoot::isExistInstance()) return;
    if (const DataModels::CameraData* data = StageRoot::instance().cameraData()) Step(*data, Fwk::TimeManager::delta());
}

void LookAtCamera::Step(const DataModels::CameraData& data, float delta) {
    const Quat rotation(glm::radians(data.targetEuler()));
    const Vec3 at = data.targetPosition();
    const Vec3 position = at + rotation * Vec3(0, 0, data.targetDistance());

    LineDefenseWork* work = LineDefenseWork::instance();
    if (work && work->cameraShakeTrigger) {
        work->cameraShakeTrigger = false;
        StartShake(data);
    }
    StepShake(position, at, delta);

    const bool zoomIn = work && work->cameraZoomMode;
    const float step = data.zoomSetting().speed() * delta;
    // Releasing the zoom runs the ratio back at the same speed. With speed 4 and a delta of 0.05
    // it moves 0.2 per update.
    m_ZoomInfo.ratio = std::clamp(m_ZoomInfo.ratio + (zoomIn ? step : -step), 0.0f, 1.0f);
    m_ZoomOffset = Lerp(0.0f, data.zoomSetting().zoom(), m_ZoomInfo.ratio);

    // Shifting eye and target equally slides the picture without turning it.
    SetPosition(position + m_ShakeOffset);
    SetAt(at + m_ShakeOffset);
    SetFov(data.fov() + m_ZoomOffset);
    SetNearClip(data.nearClip());
    SetFarClip(data.farClip());
}

void LookAtCamera::StartShake(const DataModels::CameraData& data) {
    const DataModels::ShakeData* shake = data.shakeData();
    if (!shake || shake->intervalTime() <= 0) return;
    m_ShakeInfo.enable = true;
    m_ShakeInfo.remainingCount = int(std::ceil(shake->durationTime() / shake->intervalTime()));
    // Starting with a full interval makes the first offset appear in this same Step. A duration of
    // 1 and an interval of 0.25 give a count of 4: three offsets, then the reset.
    m_ShakeInfo.elapsedTime = m_ShakeInfo.intervalTime = shake->intervalTime();
    m_ShakeInfo.magnitude = shake->magnitude();
}

void LookAtCamera::StepShake(Vec3 position, Vec3 at, float delta) {
    if (!m_ShakeInfo.enable) return;
    m_ShakeInfo.elapsedTime += delta;
    if (m_ShakeInfo.elapsedTime < m_ShakeInfo.intervalTime) return;
    m_ShakeInfo.elapsedTime -= m_ShakeInfo.intervalTime;
    if (--m_ShakeInfo.remainingCount < 1) {
        // Step adds the offset even when no shake runs, so it must return to zero here.
        m_ShakeOffset = Vec3(0);
        m_ShakeInfo.enable = false;
        return;
    }
    const Vec3 forward = at - position;
    const Vec3 right = Normalized(glm::cross(forward, Vec3(0, 1, 0)));
    const Vec3 up = Normalized(glm::cross(right, forward));
    auto& random = Random::looks();
    const float a = random.Range(-m_ShakeInfo.magnitude, m_ShakeInfo.magnitude);
    const float b = random.Range(-m_ShakeInfo.magnitude, m_ShakeInfo.magnitude);
    m_ShakeOffset = right * a + up * b;
}

Task CameraOrganizer::OnInitialize() {
    AddCameraComponent<LookAtCamera>(CameraType::LookAt);
    Change(CameraType::LookAt, 0, TweenType::MoveEase3, TweenParameterBit::None, false);
    co_await NextTick();
}

}  // namespace App::Sequence::QuestLineDefense::CameraWork
