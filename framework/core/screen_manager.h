#pragma once

#include "framework/core/singleton.h"

namespace Fwk {

/// Works out the size at which the 3D view is drawn from a reference height. It is never above the screen's own.
class ScreenManager : public SingletonBehaviour<ScreenManager> {
    REFLECT(ScreenManager, Component)

public:
    /// Takes the screen's size, then applies `baseHeight`.
    void InitResolution(int baseHeight);
    /// Does nothing, whatever the scale, while the base height stays the same.
    void SetResolutionWithBaseHeight(int baseHeight, float scale = 1.0f);
    /// `func` gets the new width and height.
    void RegisterResolutionChangedCallback(Callback<int, int> func) { m_ResolutionChangedCallback += std::move(func); }

    int originalWidth() const { return m_Original.x; }
    int originalHeight() const { return m_Original.y; }
    int width() const { return m_Size.x; }
    int height() const { return m_Size.y; }
    int refHeight() const { return m_RefHeight; }
    float convertRate() const { return m_ConvertRate; }

private:
    void OnCreateSingleton() override;

    Vec2Int m_Original{0};
    Vec2Int m_Size{0};
    int m_RefHeight = 0;
    float m_ConvertRate = 1.0f;
    Event<int, int> m_ResolutionChangedCallback;
};

}  // namespace Fwk
