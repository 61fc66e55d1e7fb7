#pragma once

#include "app/general/performance/performance_settings_data_model.h"

namespace App {

/// Scales the cost of drawing to the player's quality level and to what is being played, by a list of presets.
/// Until `Boot`, the getters answer with the defaults.
class PerformanceSettingsData : public PerformanceTypes {
public:
    using SettingData = PerformanceSettingsDataModel::SettingData;

    static constexpr const char* LIST_PATH = "Performance/PerformanceSettingsList";

    static PerformanceSettingsData& SharedInstance();
    static void DestroyInstance() { m_Instance.reset(); }

    /// Loads the list, boots the cameras and applies the default preset. Without a list it changes nothing.
    void Boot(GraphicsQualityLevel qualityLevel, FrameRateType frameRate);
    /// Takes a sports id; one that is no key selects the default preset.
    void ChangeSettings(int newTypeID, GraphicsQualityLevel qualityLevel, FrameRateType frameRate);
    void ChangeSettings(SettingType newType, GraphicsQualityLevel qualityLevel, FrameRateType frameRate);
    void ChangeSettingsForQuest(SettingType newType, GraphicsQualityLevel qualityLevel, FrameRateType frameRate);
    /// Leaves the background characters to `PostApplySettingsForQuest`.
    void ApplySettingsForQuest(SettingType newType, GraphicsQualityLevel qualityLevel, FrameRateType frameRate);
    void ChangeDefaultSettings(GraphicsQualityLevel qualityLevel, FrameRateType frameRate);
    /// Keeps the current preset.
    void ChangeQuality(GraphicsQualityLevel qualityLevel, FrameRateType frameRate);
    void PostApplySettingsForQuest() { PostApplySettingsCommon(); }
    void PostApplySettingsCommon() { SwitchMobVisiblity(AllowMob()); }

    void SetSettingData(SettingType newType, GraphicsQualityLevel qualityLevel);
    void BootApplySettings();
    void ApplySettings(bool usePostApply);
    void ApplySettingsCommon(bool usePostApply);
    static void ApplyFrameRate(FrameRateType frameRate);
    static void SwitchDynamicLightVisiblity(bool isHighMode);
    static void SwitchMobVisiblity(bool allow);

#define DEFINE_GETTER(Type, field, flag, value, getter) \
    Type getter() const { return m_CurrentData.flag ? m_CurrentData.field : m_DefaultData.field; }
    PERFORMANCE_SETTINGS(DEFINE_GETTER)
#undef DEFINE_GETTER

    /// The number of samples; without anti-aliasing 0, and for a render texture 1.
    int GetAntiAliasingRow() const;
    int GetAntiAliasingRowForRenderTexture() const { return std::max(GetAntiAliasingRow(), 1); }
    bool IsCircleShadow() const;
    bool IsWaterQualityLow() const { return GetWaterQuality() == WaterQuality::Low; }
    const SettingData& GetCurrentData() const { return m_CurrentData; }
    SettingType currentSettingType() const { return m_CurrentSettingType; }

private:
    void Change(SettingType newType, GraphicsQualityLevel qualityLevel, FrameRateType frameRate, bool usePostApply);
    Vec2Int WorldImageSize() const;
    int BigScreenWidth() const { return int(GetBigScreenResolutionRatio() * float(WorldImageSize().x)); }
    void ApplyBigScreen() const;
    void ApplyRendererQuality() const;

    static std::unique_ptr<PerformanceSettingsData> m_Instance;

    std::shared_ptr<PerformanceSettingsListDataModel> m_DataList;
    std::map<SettingType, std::shared_ptr<PerformanceSettingsDataModel>> m_DataCache;
    SettingType m_CurrentSettingType = SettingType::Default;
    std::shared_ptr<PerformanceSettingsDataModel> m_DefaultAllData;
    std::shared_ptr<PerformanceSettingsDataModel> m_CurrentAllData;
    SettingData m_DefaultData;
    SettingData m_CurrentData;
};

}  // namespace App
