#pragma once

#include "engine/canvas/selectable.h"

namespace Engine {

class ToggleGroup;

/// A switch, a check box, or in a group one of several tabs.
class Toggle : public Selectable {
    REFLECT(Toggle, Selectable, FIELDS(m_IsOn, m_OnNode, m_OffNode, m_Group, m_OnValueChanged))

public:
    bool isOn() const { return m_IsOn; }
    void SetIsOn(bool on) { Set(on, true); }
    Ref<ToggleGroup> group() const { return m_Group; }
    void SetGroup(Ref<ToggleGroup> group);
    /// The node shown while the toggle is on, such as its check mark.
    void SetOnNode(Ref<GameObject> node) {
        m_OnNode = std::move(node);
        ShowValue();
    }

    /// Raised after the template's handler, and only for a real change.
    Event<bool> onValueChanged;

protected:
    void OnCreate() override;

private:
    void OnPointerClick(const Pointer&) override;
    void Set(bool on, bool notify);
    void ShowValue();

    bool m_IsOn = false;
    Ref<GameObject> m_OnNode;
    Ref<GameObject> m_OffNode;
    Ref<ToggleGroup> m_Group;
    Callback<bool> m_OnValueChanged;
};

/// Keeps at most one of its toggles on.
class ToggleGroup : public UIComponent {
    REFLECT(ToggleGroup, UIComponent, FIELDS(m_AllowSwitchOff))

public:
    /// Whether a click may switch off the toggle that is on.
    bool allowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { m_AllowSwitchOff = allow; }

private:
    friend class Toggle;

    bool m_AllowSwitchOff = false;
    std::vector<Ref<Toggle>> m_Toggles;
};

}  // namespace Engine
