/*
 * Keeps the graphics quality and frame rate twice: the values in force, and a pending pair that
 * loading, resetting and the setters write. `Boot` and `Apply` move the pending pair into force,
 * pass it to the performance settings and save it. `SharedInstance` loads on first use, but only
 * into the pending pair, so the getters return Low until `Boot` has run.
 */
#include "app/general/user_settings.h"

#include "app/general/performance/performance_settings_data.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"

namespace App {
namespace {

constexpr int SMALL_MEMORY_MB = 1750;
/// Processor speeds that divide the quality levels; one maker's devices need more for the same level.
constexpr int LOW_SPEC_BELOW_MHZ = 2000;
constexpr int LOW_SPEC_BELOW_MHZ_SHARP = 2300;
constexpr int HIGH_SPEC_ABOVE_MHZ = 2350;
constexpr int HIGH_SPEC_ABOVE_MHZ_SHARP = 2850;

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// Both names need a character other than white space. A device that fails this can be Low or Mid,
// but not High.
bool IsNamed(const DeviceFacts& device) {
    const auto isBlank = [](const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; };
    return !isBlank(device.model) && !isBlank(device.graphicsName);
}

// At 2100 MHz a SHARP device is low, being under 2300, while another device is not, as its limit
// is 2000.
bool IsLowSpec(const DeviceFacts& device) {
    const bool isSharp = IsNamed(device) && Contains(device.model, "SHARP");
    return device.processorMegahertz < (isSharp ? LOW_SPEC_BELOW_MHZ_SHARP : LOW_SPEC_BELOW_MHZ);
}

bool HasSlowChip(const DeviceFacts& device) {
    const std::string& chip = device.graphicsName;
    // The bare numbers count only together with "Adreno", since they could occur in other chip
    // names.
    const bool isSlowAdreno = Contains(chip, "Adreno") && (Contains(chip, "330") || Contains(chip, "420"));
    return device.drawsInSoftware || isSlowAdreno || Contains(chip, "T830") || Contains(chip, "T880");
}

bool IsHighSpec(const DeviceFacts& device) {
    if (!IsNamed(device)) {
        return false;
    }
    if (Contains(device.model, "SHARP")) {
        return device.processorMegahertz > HIGH_SPEC_ABOVE_MHZ_SHARP;
    }
    // The limit itself is excluded: exactly 2350 MHz is not high.
    return device.processorMegahertz > HIGH_SPEC_ABOVE_MHZ && !HasSlowChip(device);
}

/// The preferences are a file that anyone can edit, and the value indexes tables.
template <class Enum>
Enum LoadLevel(const char* key, Enum highest) {
    // A missing key counts as the highest level. A stored 7 becomes 2 for the quality and 1 for
    // the frame rate, and a negative number becomes 0.
    return static_cast<Enum>(Clamp(Preferences::GetInt(key, static_cast<int>(highest)), 0, static_cast<int>(highest)));
}

}  // namespace

std::unique_ptr<UserSettings> UserSettings::m_Instance;

UserSettings& UserSettings::SharedInstance() {
    if (!m_Instance) {
        m_Instance = std::make_unique<UserSettings>();
        m_Instance->Load();
    }
    return *m_Instance;
}

void UserSettings::DestroyInstance() {
    // References handed out earlier end here, and pending values that were not applied are lost.
    // The next `SharedInstance` reads the preferences again.
    m_Instance.reset();
}

std::pair<GraphicsQualityLevel, FrameRateType> UserSettings::ResetSettings() {
    const DeviceFacts& device = Device::facts();
    // Only ever raised here, so a flag loaded as set survives a reset.
    m_IsDefaultLow |= IsMemorySizeSmall();
    if (IsMemorySizeSmall() || IsLowSpec(device)) {
        m_GraphicsQualityLevelCache = GraphicsQualityLevel::Low;
    } else {
        m_GraphicsQualityLevelCache = IsHighSpec(device) ? GraphicsQualityLevel::High : GraphicsQualityLevel::Mid;
    }
    // Only High quality gets the high frame rate. A device with 3000 MB at 2200 MHz, for instance,
    // gets Mid and the low rate.
    const bool isHigh = m_GraphicsQualityLevelCache == GraphicsQualityLevel::High;
    m_frameRateTypeCache = isHigh ? FrameRateType::High : FrameRateType::Low;
    return {m_GraphicsQualityLevelCache, m_frameRateTypeCache};
}

void UserSettings::Boot() {
    // Unlike `Apply`, this does not compare first, so the performance settings get their values
    // even when these equal the Low defaults.
    TakePendingValues();
    PerformanceSettingsData::SharedInstance().Boot(m_GraphicsQualityLevel, m_FrameRateType);
    Save();
}

void UserSettings::Apply() {
    if (m_GraphicsQualityLevel == m_GraphicsQualityLevelCache && m_FrameRateType == m_frameRateTypeCache) {
        return;
    }
    // Must come before `Save`, which writes the values in force and not the pending ones.
    TakePendingValues();
    PerformanceSettingsData::SharedInstance().ChangeQuality(m_GraphicsQualityLevel, m_FrameRateType);
    Save();
}

void UserSettings::Save() const {
    // Marks that stored values exist. Without it `Load` ignores the other keys and picks settings
    // to suit the device.
    Preferences::SetInt(BOOT_GAME_FLAG_KEY, 1);
    Preferences::SetInt(GRAPHICS_QUALITY_LEVEL_KEY, static_cast<int>(m_GraphicsQualityLevel));
    Preferences::SetInt(FRAME_RATE_TYPE_KEY, static_cast<int>(m_FrameRateType));
    Preferences::SetInt(DEFAULT_LOW_FLAG_KEY, m_IsDefaultLow ? 1 : 0);
    Preferences::TrySave();
}

// Leaves a living instance as it is; its next `Save` writes the keys again.
void UserSettings::DeleteAll() {
    for (const char* key :
         {BOOT_GAME_FLAG_KEY, GRAPHICS_QUALITY_LEVEL_KEY, FRAME_RATE_TYPE_KEY, DEFAULT_LOW_FLAG_KEY}) {
        Preferences::DeleteKey(key);
    }
}

bool UserSettings::IsMemorySizeSmall() {
    return IsInMemorySize(SMALL_MEMORY_MB);
}

bool UserSettings::IsInMemorySize(int mem) {
    // The limit is included: with 1750 MB a device still counts as small.
    return mem >= Device::facts().memoryMegabytes;
}

void UserSettings::Load() {
    if (Preferences::GetInt(BOOT_GAME_FLAG_KEY, 0) == 0) {
        ResetSettings();
        return;
    }
    m_GraphicsQualityLevelCache = LoadLevel(GRAPHICS_QUALITY_LEVEL_KEY, GraphicsQualityLevel::High);
    m_frameRateTypeCache = LoadLevel(FRAME_RATE_TYPE_KEY, FrameRateType::High);
    m_IsDefaultLow = Preferences::GetInt(DEFAULT_LOW_FLAG_KEY, 0) == 1;
}

void UserSettings::TakePendingValues() {
    m_GraphicsQualityLevel = m_GraphicsQualityLevelCache;
    m_FrameRateType = m_frameRateTypeCache;
}

}  // namespace App
