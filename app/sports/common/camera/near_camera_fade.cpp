/*
 * Turns the distance from the main camera's eye to the nearest of its renderers' bounds into one
 * opacity for them all. The renderers are gathered once at start. A late update measures them,
 * maps the distance through `Rise` and passes the result to `Apply`, which writes only on a
 * change.
 */
#include "app/sports/common/camera/near_camera_fade.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "framework/camera/main_camera.h"

namespace App::Sports {
namespace {

constexpr std::string_view OPACITY = "_Opacity";

/// How far `point` lies outside `bounds`: 0 inside.
float DistanceTo(const Bounds& bounds, Vec3 point) {
    // On each axis this is the excess over the half size, or 0 within it. With extents of 1 and a
    // point 3, 2 and 0 from the centre, the excess is 2, 1 and 0, and the distance about 2.24.
    const Vec3 outside = glm::max(glm::abs(point - bounds.center) - bounds.extents, Vec3(0));
    return glm::length(outside);
}

}  // namespace

REGISTER(NearCameraFade);

float NearCameraFade::Rise(float fadedAt, float wholeFrom, float distance) {
    // An empty or reversed range becomes a hard step, which also keeps the division below from a
    // span of 0.
    if (wholeFrom <= fadedAt) return distance > fadedAt ? 1.0f : 0.0f;
    const float t = Clamp01((distance - fadedAt) / (wholeFrom - fadedAt));
    // With 0.1 and 0.3, a distance of 0.15 gives t = 0.25 and a result of 0.0625 * 2.5, about
    // 0.156.
    return t * t * (3 - 2 * t);
}

void NearCameraFade::OnStart() {
    m_Renderers = GetComponentsInChildren<Renderer>(Inactive::Include);
}

void NearCameraFade::OnLateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    if (!InFadingShot(*camera)) return Apply(1);
    const Vec3 eye = camera->transform()->position();
    float nearest = std::numeric_limits<float>::max();
    for (const Ref<Renderer>& renderer : m_Renderers) {
        if (!renderer || !renderer->enabled()) continue;
        if (const std::optional<Bounds> bounds = renderer->GetBounds())
            nearest = std::min(nearest, DistanceTo(*bounds, eye));
    }
    // No renderer could be measured, so the last opacity stays.
    if (nearest == std::numeric_limits<float>::max()) return;
    Apply(std::max(Rise(m_FadedAt, m_WholeFrom, nearest), m_Ghost));
}

bool NearCameraFade::InFadingShot(const Camera& camera) const {
    // An empty list means that it fades in every shot.
    if (m_Shots.empty()) return true;
    const Ref<Fwk::MainCamera> main = camera.GetComponent<Fwk::MainCamera>();
    const Ref<Fwk::SubCamera> shot = main ? main->GetSubCamera() : nullptr;
    return shot && std::ranges::find(m_Shots, shot->gameObject()->name()) != m_Shots.end();
}

void NearCameraFade::OnDisable() {
    Apply(1);
}

void NearCameraFade::Apply(float opacity) {
    if (opacity == m_Opacity) return;
    m_Opacity = opacity;
    for (const Ref<Renderer>& renderer : m_Renderers) {
        if (renderer) renderer->overrides().SetFloat(OPACITY, opacity);
    }
}

}  // namespace App::Sports
