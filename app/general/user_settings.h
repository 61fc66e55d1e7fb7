#pragma once

#include "framework/prelude.h"

namespace App {

enum class GraphicsQualityLevel { Low, Mid, High };
enum class FrameRateType { Low, High };

/// The graphics quality and frame rate, kept in the preferences. The first start picks them to suit the device.
/// A change stays pending until `Apply`.
class UserSettings {
public:
    using GraphicsQualityLevel = App::GraphicsQualityLevel;
    using FrameRateType = App::FrameRateType;

    static constexpr const char* BOOT_GAME_FLAG_KEY = "_USER_SETTINGS_BOOT_GAME_FLAG_KEY_";
    static constexpr const char* GRAPHICS_QUALITY_LEVEL_KEY = "_USER_SETTINGS_GRAPHICS_QUALITY_LEVEL_KEY_";
    static constexpr const char* FRAME_RATE_TYPE_KEY = "_USER_SETTINGS_FRAME_RATE_TYPE_KEY_";
    static constexpr const char* DEFAULT_LOW_FLAG_KEY = "_USER_SETTINGS_DEFAULT_LOW_FLAG_KEY_";

    /// Loaded on first use.
    static UserSettings& SharedInstance();
    static void DestroyInstance();

    GraphicsQualityLevel graphicsQualityLevel() const { return m_GraphicsQualityLevel; }
    FrameRateType frameRateType() const { return m_FrameRateType; }
    /// The device has so little memory that it was given the lowest settings.
    bool isDefaultLow() const { return m_IsDefaultLow; }

    void ChangeGraphicsQualityLevel(GraphicsQualityLevel setValue) { m_GraphicsQualityLevelCache = setValue; }
    void ChangeFrameRateType(FrameRateType setValue) { m_frameRateTypeCache = setValue; }
    /// Makes the device's own settings the pending ones, and returns them.
    std::pair<GraphicsQualityLevel, FrameRateType> ResetSettings();

    /// Applies the pending values at start-up.
    void Boot();
    /// Applies and saves the pending values if they differ from the present ones.
    void Apply();
    void Save() const;
    static void DeleteAll();

    static bool IsMemorySizeSmall();
    /// Whether the device has at most `mem` megabytes.
    static bool IsInMemorySize(int mem);

private:
    void Load();
    void TakePendingValues();

    static std::unique_ptr<UserSettings> m_Instance;

    GraphicsQualityLevel m_GraphicsQualityLevel = GraphicsQualityLevel::Low;
    FrameRateType m_FrameRateType = FrameRateType::Low;
    bool m_IsDefaultLow = false;
    GraphicsQualityLevel m_GraphicsQualityLevelCache = GraphicsQualityLevel::Low;
    FrameRateType m_frameRateTypeCache = FrameRateType::Low;
};

}  // namespace App
