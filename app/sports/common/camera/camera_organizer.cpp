/*
 * Keeps camera objects in a map by integer type and has the main camera move between them. A
 * direct change looks up its object and goes through `Switch` at once. A change behind a cross
 * fade is parked in `m_RequestInfo`, the single waiting slot, until `OnUpdate` has counted it down
 * and hands it to `Switch`. A later request of either kind replaces the waiting one.
 */
#include "app/sports/common/camera/camera_organizer.h"

#include "app/general/camera/post_effect.h"
#include "app/sports/common/sports_information.h"
#include "framework/camera/sub_camera.h"
#include "framework/camera/world_root.h"

namespace App::Sports {
namespace {

/// By then the picture to be dissolved has been stored.
constexpr int CROSS_FADE_DELAY_UPDATES = 2;

Fwk::MainCamera& MainCamera() {
    return *Fwk::WorldRoot::instance().mainCamera();
}

}  // namespace

REGISTER(CameraOrganizerBase);

void CameraOrganizerBase::Release() {
    m_RequestInfo.Reset();
    // The map is emptied before the first object is removed, so code that runs during a removal
    // finds no half-removed set here.
    for (const auto& [type, handle] : std::exchange(m_Cameras, {})) Fwk::GameObjectOrganizer::RemoveGameObject(handle);
    m_InterpolateTimes.clear();
    Pause(false);
}

void CameraOrganizerBase::Pause(bool pause) {
    MainCamera().PauseSubCamera(pause);
}

Fwk::GameObjectHandlePtr CameraOrganizerBase::CreateCameraObject(std::string_view name) {
    const Ref<GameObject> root = SportsInformation::isInstance() ? SportsInformation::sportsWorldRoot() : nullptr;
    Fwk::GameObjectHandlePtr handle = Fwk::GameObjectOrganizer::CreateGameObject("", root);
    handle->gameObject()->SetName(fmt::format("Camera{}", name));
    return handle;
}

void CameraOrganizerBase::Add(int type, Fwk::GameObjectHandlePtr handle) {
    // A duplicate type throws before the new object is touched, and the first camera stays in the
    // map.
    if (!m_Cameras.emplace(type, handle).second)
        throw std::invalid_argument(fmt::format("camera {} exists already", type));
    handle->gameObject()->SetActive(false);
}

const Fwk::GameObjectHandlePtr& CameraOrganizerBase::Get(int type) const {
    const auto found = m_Cameras.find(type);
    if (found == m_Cameras.end()) throw std::out_of_range(fmt::format("there is no camera {}", type));
    return found->second;
}

float CameraOrganizerBase::InterpolateTime(int type) const {
    const auto found = m_InterpolateTimes.find(type);
    if (found == m_InterpolateTimes.end()) throw std::out_of_range(fmt::format("camera {} has no blend time", type));
    return found->second;
}

// Asks the main camera, so a switch that still waits behind a cross fade does not count yet.
bool CameraOrganizerBase::IsCurrent(int type) const {
    const Ref<GameObject> object = Get(type)->gameObject();
    const Ref<Fwk::SubCamera> current = MainCamera().GetSubCamera();
    return current && current->gameObject() == object;
}

void CameraOrganizerBase::Switch(RequestInfo request) {
    // `request` is a copy, because `OnUpdate` passes `m_RequestInfo` itself and this reset would
    // wipe a reference to it. The reset also drops a waiting switch, which would otherwise
    // override this one later.
    m_RequestInfo.Reset();
    if (request.time <= 0 && PostEffectOrganizer::isExistInstance()) PostEffectOrganizer::instance().OnCameraCut();
    MainCamera().SwitchSubCamera(request.gameObject, request.time, request.tweenType, request.tweenParameterBit,
                                 request.isUnscaledTime, request.fitToMainCamera);
}

void CameraOrganizerBase::SwitchBehindCrossFade(RequestInfo request, float crossFadeTime, Callback<> endCallback) {
    PostEffectOrganizer::instance().PlayCrossFade(crossFadeTime, std::move(endCallback));
    m_RequestInfo = request;
    // Set after the assignment, which copies the request's own counter over this one.
    m_RequestInfo.enableCounter = CROSS_FADE_DELAY_UPDATES;
}

void CameraOrganizerBase::OnUpdate() {
    // From 2, the first update leaves 1 and the second reaches 0 and switches. An idle counter
    // fails the first test and stays at 0.
    if (m_RequestInfo.enableCounter > 0 && --m_RequestInfo.enableCounter == 0) Switch(m_RequestInfo);
}

}  // namespace App::Sports
