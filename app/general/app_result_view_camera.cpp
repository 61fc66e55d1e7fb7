/*
 * Passes static calls on to the world root's camera, whose instance methods write shader
 * properties of the distortion material it holds at that moment. The camera is looked up again for
 * each call, so no reference is kept between them.
 */
#include "app/general/app_result_view_camera.h"

#include "framework/camera/world_root.h"

namespace App {
namespace {

Ref<AppResultViewCamera> FindCamera() {
    // Existence is tested first, so that these calls can be made before the world root is there.
    if (!Fwk::WorldRoot::isExistInstance()) return {};
    return Fwk::WorldRoot::instance().resultViewCamera().As<AppResultViewCamera>();
}

}  // namespace

REGISTER(AppResultViewCamera);

void AppResultViewCamera::SwitchMaterial(SportsAlias::Id sportsId) {
    // The sport's id indexes the array of 20 materials through at(), so an id outside 0 to 19
    // throws.
    if (const auto camera = FindCamera()) camera->ChangeMaterial(sportsId);
}

void AppResultViewCamera::SetSaturation(float saturation) {
    if (const auto camera = FindCamera()) camera->ChangeSaturation(saturation);
}

void AppResultViewCamera::SetGamma(float gamma) {
    if (const auto camera = FindCamera()) camera->ChangeGamma(gamma);
}

void AppResultViewCamera::SetColor(Color color) {
    if (const auto camera = FindCamera()) camera->ChangeColor(color);
}

void AppResultViewCamera::ChangeSaturation(float saturation) {
    if (m_DistortionMaterial) m_DistortionMaterial->SetFloat(RESULT_VIEW_SATURATION_KEY, saturation);
}

void AppResultViewCamera::ChangeGamma(float gamma) {
    if (m_DistortionMaterial) m_DistortionMaterial->SetFloat(RESULT_VIEW_GAMMA_KEY, gamma);
}

void AppResultViewCamera::ChangeColor(Color color) {
    if (m_DistortionMaterial) m_DistortionMaterial->SetColor(RESULT_VIEW_COLOR_KEY, color);
}

}  // namespace App
