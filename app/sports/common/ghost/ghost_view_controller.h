#pragma once

#include "framework/prelude.h"

namespace Engine {
class SpriteRenderer;
}

namespace App::UI::Settings {
class IconChrSetting;
}

namespace App::Sports {

/// The marker of a challenger: a floating portrait and a ring on the ground, each one unit across, and a thin pole
/// one unit tall. Each is hidden until an event sizes and shows it.
class GhostViewController : public Component {
    REFLECT(GhostViewController, Component, FIELDS(m_ViewList, m_IconC_SpriteRenderer, m_IconC_Capsule, m_IconSetting))

public:
    enum class ViewType { CenterIcon, Circle, Bar };

    void SetVisibleAll(bool visible);
    /// Only the first view of the type; the others below take all of them.
    void SetVisible(ViewType type, bool visible);
    void SetScale(ViewType type, Vec3 scale);
    void SetScale(ViewType type, float scale) { SetScale(type, Vec3(scale)); }
    void SetLocalPosition(ViewType type, Vec3 position);
    void ChangeCharacterSpriteColor(Color color);

    Ref<SpriteRenderer> CenterIconSpriteRenderer() const { return m_IconC_SpriteRenderer; }
    /// A trigger that goes with the portrait.
    Ref<GameObject> CenterIconCapsule() const { return m_IconC_Capsule; }

private:
    struct View {
        REFLECT_RECORD(FIELDS(type, obj))

        ViewType type = ViewType::Bar;
        Ref<GameObject> obj;
    };

    void OnCreate() override;

    std::vector<View> m_ViewList;
    Ref<SpriteRenderer> m_IconC_SpriteRenderer;
    Ref<GameObject> m_IconC_Capsule;
    std::shared_ptr<UI::Settings::IconChrSetting> m_IconSetting;
};

}  // namespace App::Sports
