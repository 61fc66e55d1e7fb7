/*
 * Uses the current graphics quality as an index into the addresses on creation and keeps the
 * load's handle until destruction.
 */
#include "app/general/prefab_loader.h"

#include "app/general/user_settings.h"
#include "framework/resource/resource_organizer.h"

namespace App {

REGISTER(PrefabLoader);

void PrefabLoader::OnCreate() {
    const auto level = static_cast<size_t>(UserSettings::SharedInstance().graphicsQualityLevel());
    // A short list is allowed: with two names, High (2) loads nothing.
    if (level < m_PrefabNames.size() && !m_PrefabNames[level].empty()) {
        m_ResourceHandle =
            Fwk::ResourceOrganizer::Load<GameObject>(m_PrefabNames[level], {}, Fwk::ResourceLevel::SEQUENCE);
    }
}

void PrefabLoader::OnDestroy() {
    Fwk::ResourceOrganizer::Unload(m_ResourceHandle);
}

}  // namespace App
