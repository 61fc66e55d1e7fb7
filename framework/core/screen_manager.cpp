/*
 * Scales the screen's size by the ratio of the base height to the screen's height, then tells the
 * listeners.
 */
#include "framework/core/screen_manager.h"

#include "engine/platform/screen.h"

namespace Fwk {

REGISTER(ScreenManager);

void ScreenManager::InitResolution(int baseHeight) {
    m_Original = {Screen::WIDTH, Screen::HEIGHT};
    SetResolutionWithBaseHeight(baseHeight);
}

void ScreenManager::SetResolutionWithBaseHeight(int baseHeight, float scale) {
    if (baseHeight == m_RefHeight) {
        return;
    }
    m_RefHeight = baseHeight;
    // On a screen 1080 high, a base of 720 gives about 0.67, while 1440 is capped at 1.
    m_ConvertRate = std::min(static_cast<float>(m_RefHeight) / static_cast<float>(m_Original.y), 1.0f);
    m_Size = Vec2Int(Vec2(m_Original) * m_ConvertRate);
    // The extra scale changes the size only; convertRate stays without it.
    if (!Approximately(scale, 1.0f)) {
        m_Size = Vec2Int(Vec2(m_Size) * scale);
    }
    m_ResolutionChangedCallback(m_Size.x, m_Size.y);
}

void ScreenManager::OnCreateSingleton() {
    m_Size = m_Original = {Screen::WIDTH, Screen::HEIGHT};
}

}  // namespace Fwk
