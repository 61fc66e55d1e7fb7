/*
 * Holds the level lookups of a preset and the constructor that sets all its flags at once. A level
 * that is neither Low nor Mid is treated as High in both lookups, so flag and data always belong
 * together.
 */
#include "app/general/performance/performance_settings_data_model.h"

namespace App {

REGISTER(PerformanceSettingsDataModel);
REGISTER(DefaultPerformanceSettingsDataModel);
REGISTER(PerformanceSettingsListDataModel);

PerformanceSettingsDataModel::SettingData::SettingData(bool isOverride) {
// Touches the flags only; the values keep their defaults from the declaration.
#define SET_FLAG(Type, field, flag, value, getter) flag = isOverride;
    PERFORMANCE_SETTINGS(SET_FLAG)
#undef SET_FLAG
}

bool PerformanceSettingsDataModel::Overrides(GraphicsQualityLevel level) const {
    if (level == GraphicsQualityLevel::Low) return m_Override_Low;
    return level == GraphicsQualityLevel::Mid ? m_Override_Mid : m_Override_High;
}

const PerformanceSettingsDataModel::SettingData& PerformanceSettingsDataModel::DataOf(
    GraphicsQualityLevel level) const {
    if (level == GraphicsQualityLevel::Low) return m_Low;
    return level == GraphicsQualityLevel::Mid ? m_Mid : m_High;
}

}  // namespace App
