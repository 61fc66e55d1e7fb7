#pragma once

#include "app/data/alias/sports_alias.h"
#include "framework/camera/result_view_camera.h"

namespace App {

/// Grades the 3D picture, with a material for each sport. The static operations act on the world root's camera, and
/// do nothing without one.
class AppResultViewCamera : public Fwk::ResultViewCamera {
    REFLECT(AppResultViewCamera, ResultViewCamera, FIELDS(m_PostEffectMaterials))

public:
    static constexpr const char* RESULT_VIEW_SATURATION_KEY = "_Saturation";
    static constexpr const char* RESULT_VIEW_GAMMA_KEY = "_GammaValue";
    static constexpr const char* RESULT_VIEW_COLOR_KEY = "_color";

    static void SwitchDefaultMaterial() { SwitchMaterial(SportsAlias::Id::None); }
    static void SwitchMaterial(SportsAlias::Id sportsId);
    /// 0 leaves the colours, 1 drains them to grey, and below 0 they grow more vivid.
    static void SetSaturation(float saturation);
    /// 0 leaves the picture; 1 dims it as in the shade of a stand.
    static void SetGamma(float gamma);
    /// Multiplies the picture.
    static void SetColor(Color color);

    using ResultViewCamera::ChangeMaterial;
    void ChangeMaterial(SportsAlias::Id sportsId) { ChangeMaterial(m_PostEffectMaterials.at(ToInt(sportsId))); }
    void ChangeSaturation(float saturation);
    void ChangeGamma(float gamma);
    void ChangeColor(Color color);

private:
    std::array<std::shared_ptr<Material>, 20> m_PostEffectMaterials;
};

}  // namespace App
