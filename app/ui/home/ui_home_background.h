#pragma once

// What lies behind the map's symbols.

#include "app/ui/common/ui_element.h"

namespace App::UI::Home {

UI_PLAIN_PARTS(UIHomeBackground);
UI_PLAIN_PARTS(UIHomeBackground_Map);

/// A plain backdrop.
class UIHomeBackgroundController : public UIController<UIHomeBackgroundModel, UIHomeBackgroundView> {
    REFLECT(UIHomeBackgroundController, UIBase)

public:
    void SetScale(float x, float y, float z) { transform()->SetLocalScale({x, y, z}); }
};

/// The area's picture, over a layer of moving water that shows wherever the picture is clear.
class UIHomeBackground_MapController : public UIController<UIHomeBackground_MapModel, UIHomeBackground_MapView> {
    REFLECT(UIHomeBackground_MapController, UIBase, FIELDS(m_Image, m_Image2, m_Water))

public:
    void SetImage(std::shared_ptr<Texture> texture) { m_Image->SetTexture(std::move(texture)); }
    /// The second picture lies over the first, and is switched off until its user needs it.
    void SetImage2(std::shared_ptr<Texture> texture) { m_Image2->SetTexture(std::move(texture)); }
    Ref<RawImage> image2() const { return m_Image2; }
    void SetWater(bool water) { m_Water->SetActive(water); }
    void SetScale(float x, float y, float z) { transform()->SetLocalScale({x, y, z}); }

private:
    Ref<RawImage> m_Image, m_Image2;
    Ref<GameObject> m_Water;
};

/// The shade at the screen's edges, between the picture and the symbols.
UI_PLAIN_ELEMENT(UIHomeScreenEffect);

}  // namespace App::UI::Home
