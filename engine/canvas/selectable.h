#pragma once

#include "engine/canvas/event_system.h"
#include "engine/canvas/image.h"

namespace Engine {

/// The base of controls: it knows whether it is held or disabled, and shows that by tint, sprite and squash.
class Selectable : public UIComponent, public PressHandler, public HoverHandler {
    REFLECT(Selectable, UIComponent,
            FIELDS(m_Interactable, m_TargetGraphic, m_NormalColor, m_PressedColor, m_DisabledColor, m_FadeDuration,
                   m_PressedSprite, m_DisabledSprite, m_PressedScale, m_ScaleTarget))

public:
    enum class State { Normal, Pressed, Disabled };

    /// Its own flag.
    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    /// Its own flag, and those of the groups above it.
    bool IsInteractable() const;
    State state() const;
    Ref<Graphic> targetGraphic() const { return m_TargetGraphic; }
    /// Shows the present state.
    void RefreshState(bool instant = false) { DoStateTransition(state(), instant); }

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerEnter(const Pointer& pointer) override;
    void OnPointerExit(const Pointer& pointer) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void DoStateTransition(State state, bool instant);

    bool m_Interactable = true;

private:
    Ref<Graphic> m_TargetGraphic;
    Color m_NormalColor;
    Color m_PressedColor{0.85f, 0.85f, 0.85f, 1};
    Color m_DisabledColor{0.7f, 0.7f, 0.7f, 1};
    float m_FadeDuration = 0.08f;
    std::shared_ptr<Sprite> m_PressedSprite;
    std::shared_ptr<Sprite> m_DisabledSprite;
    Vec2 m_PressedScale{1};
    Ref<RectTransform> m_ScaleTarget;

    std::optional<int> m_HeldBy;
    bool m_FingerInside = false;
};

}  // namespace Engine
