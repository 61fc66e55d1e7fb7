#pragma once

#include "framework/core/singleton.h"

namespace Engine {
class EventSystem;
}  // namespace Engine

namespace Fwk {

/// The six fixed places of the UI, from back to front.
class UIRoot : public SingletonBehaviour<UIRoot> {
    REFLECT(UIRoot, Component, FIELDS(m_EventSystem, m_Roots))

public:
    enum class RootLayer { BackGround, Main, ForeGround, Fade, System, Debug, Max };

    Ref<GameObject> GetRoot(RootLayer layer) const { return m_Roots.at(ToInt(layer)); }
    /// Empty when no root has that name.
    Ref<GameObject> FindRoot(std::string_view name) const;
    void SetActiveAll(bool value);
    void SetBlocksRaycastsAll(bool active);
    /// While it is disabled, no UI takes input.
    Ref<EventSystem> eventSystem() const { return m_EventSystem; }

private:
    void OnCreateSingleton() override;
    void OnDestroySingleton() override { m_Dictionary.clear(); }

    Ref<EventSystem> m_EventSystem;
    std::array<Ref<GameObject>, ToInt(RootLayer::Max)> m_Roots;
    std::map<std::string, Ref<GameObject>, std::less<>> m_Dictionary;
};

}  // namespace Fwk
