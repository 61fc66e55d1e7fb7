/*
 * Flips a value on click, shows the node that matches it, and has a toggle that goes on switch off
 * the others in its group.
 */
#include "engine/canvas/toggle.h"

namespace Engine {

REGISTER(Toggle);
REGISTER(ToggleGroup);

void Toggle::OnCreate() {
    Selectable::OnCreate();
    SetGroup(m_Group);
    ShowValue();
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    if (m_Group) std::erase_if(m_Group->m_Toggles, [this](const auto& other) { return !other || other.get() == this; });
    m_Group = group;
    if (m_Group) m_Group->m_Toggles.emplace_back(this);
}

void Toggle::OnPointerClick(const Pointer&) {
    const bool mustStayOn = m_IsOn && m_Group && !m_Group->allowSwitchOff();
    if (IsInteractable() && !mustStayOn) SetIsOn(!m_IsOn);
}

void Toggle::Set(bool on, bool notify) {
    if (on == m_IsOn) return;
    m_IsOn = on;
    ShowValue();
    if (on && m_Group) {
        // The others go off, and notify, before this toggle's own handlers run. The list is copied
        // because a handler may call SetGroup, which changes it.
        for (const Ref<Toggle>& other : std::vector(m_Group->m_Toggles)) {
            if (other && other.get() != this) other->Set(false, notify);
        }
    }
    if (!notify) return;
    m_OnValueChanged(on);
    onValueChanged(on);
}

void Toggle::ShowValue() {
    if (m_OnNode) m_OnNode->SetActive(m_IsOn);
    if (m_OffNode) m_OffNode->SetActive(!m_IsOn);
}

}  // namespace Engine
