#pragma once

#include "framework/resource/resource_handle.h"

namespace App {

/// Loads one of three templates, chosen by the graphics quality, for as long as it lives.
class PrefabLoader : public Component {
    REFLECT(PrefabLoader, Component, FIELDS(m_PrefabNames))

private:
    void OnCreate() override;
    void OnDestroy() override;

    /// For low, middle and high quality. An empty address loads nothing.
    std::vector<std::string> m_PrefabNames;
    Fwk::ResourceHandlePtr m_ResourceHandle;
};

}  // namespace App
