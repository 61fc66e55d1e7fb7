/*
 * Lets two controls change the user's graphics settings and lists the resulting preset values.
 * `ChangeLevel` and `ChangeFrameRate` store the choice, apply it, and only then call
 * `ShowDetails`, which reads the values back from `PerformanceSettingsData`. `DETAIL_ROWS` and
 * `m_DetailTexts` run in parallel: the same index means the same value in both.
 */
#include "debug/tools/screens/performance_setting_test.h"

#include "app/general/performance/performance_settings_data.h"
#include "app/general/shader_cache.h"
#include "app/general/user_settings.h"
#include "debug/tools/menus/menu_initializer_base.h"

namespace App::Sequence {
namespace {

using SettingData = PerformanceSettingsData::SettingData;

UserSettings& Settings() {
    return UserSettings::SharedInstance();
}

// Without this overload a bool would be promoted to int and show as 1 or 0.
std::string ToText(bool value) {
    return value ? "true" : "false";
}

std::string ToText(int value) {
    return std::to_string(value);
}

// The format drops trailing zeros: 1.0 shows as "1" and 0.5 as "0.5".
std::string ToText(float value) {
    return fmt::format("{:g}", value);
}

template <class E>
    requires std::is_enum_v<E>
std::string ToText(E value) {
    return std::string(EnumName(value));
}

// The members are plain function pointers, so the lambdas that fill them cannot capture anything.
struct DetailRow {
    std::string_view name;
    std::string (*describe)(const PerformanceSettingsData& data);
    bool (*isFromPreset)(const SettingData& preset);
};

// Makes one row from each entry of `PERFORMANCE_SETTINGS`. The name is the field's without its
// first two characters, so `m_Level` would show as "Level"; it views a string literal and
// therefore stays valid.
#define DETAIL_ROW(Type, field, flag, value, getter)                                     \
    DetailRow{std::string_view(#field).substr(2),                                        \
              [](const PerformanceSettingsData& data) { return ToText(data.getter()); }, \
              [](const SettingData& preset) { return preset.flag; }},
// The array takes its length from the list, so a new entry gets its row and label without a change
// here.
const std::array DETAIL_ROWS{PERFORMANCE_SETTINGS(DETAIL_ROW)};
#undef DETAIL_ROW

/// The first page has the lights, textures, smoothing and shadows; the second the rest.
constexpr size_t FIRST_PAGE_ROWS = 12;

}  // namespace

REGISTER(PerformanceSettingTest);

void PerformanceSettingTest::Close() {
    // `IsFinalized` stays false until the caching calls back, so the screen does not report itself
    // finished before that.
    ShaderCacheCommon::SharedInstance().CacheAll(Bind(this, [this] { m_Finalized = true; }));
}

void PerformanceSettingTest::AddPage() {
    m_DebugMenu->AddSlider(TAB_NAME_MAIN, "グラフィックスレベル", Bind(this, &PerformanceSettingTest::ChangeLevel),
                           static_cast<float>(Settings().graphicsQualityLevel()), ToInt(GraphicsQualityLevel::Low),
                           ToInt(GraphicsQualityLevel::High), true);
    m_DebugMenu->AddToggle(TAB_NAME_MAIN, "30fpsモード", Bind(this, &PerformanceSettingTest::ChangeFrameRate),
                           Settings().frameRateType() == FrameRateType::Low);
    m_DebugMenu->AddSpace(TAB_NAME_MAIN, 20);
    m_DebugMenu->AddButton(TAB_NAME_MAIN, "デバッグタイトル", [] {
        PerformanceSettingsData::SharedInstance().ChangeQuality(Settings().graphicsQualityLevel(),
                                                                Settings().frameRateType());
        LeaveToDebugTitle();
    });
    AddDetailPages();
}

void PerformanceSettingTest::RemovePages() {
    // The base removes only the page given to its constructor, so the other two are removed here.
    MenuScreen::RemovePages();
    m_DebugMenu->Remove(TAB_NAME_DETAIL1);
    m_DebugMenu->Remove(TAB_NAME_DETAIL2);
}

void PerformanceSettingTest::AddDetailPages() {
    for (size_t row = 0; row < DETAIL_ROWS.size(); ++row) {
        // Rows 0 to 11 go to the first detail page, and those from 12 on to the second.
        const char* page = row < FIRST_PAGE_ROWS ? TAB_NAME_DETAIL1 : TAB_NAME_DETAIL2;
        m_DetailTexts.push_back(LabelOf(m_DebugMenu->AddButton(page, std::string(DETAIL_ROWS[row].name), {})));
    }
    ShowDetails();
}

void PerformanceSettingTest::ShowDetails() {
    const PerformanceSettingsData& data = PerformanceSettingsData::SharedInstance();
    for (size_t row = 0; row < DETAIL_ROWS.size(); ++row) {
        const DetailRow& detail = DETAIL_ROWS[row];
        const bool isFromPreset = detail.isFromPreset(data.GetCurrentData());
        // A value set by the preset itself starts with "* "; one taken from the defaults has the
        // bare name.
        m_DetailTexts[row]->SetText(
            fmt::format("{}{}: {}", isFromPreset ? "* " : "", detail.name, detail.describe(data)));
    }
}

void PerformanceSettingTest::ChangeLevel(float level) {
    // Rounds before the cast, which alone would cut the fraction off.
    Settings().ChangeGraphicsQualityLevel(static_cast<GraphicsQualityLevel>(RoundToInt(level)));
    Settings().Apply();
    ShowDetails();
}

// On means the low rate, matching the state the toggle is created with.
void PerformanceSettingTest::ChangeFrameRate(bool isLow) {
    Settings().ChangeFrameRateType(isLow ? FrameRateType::Low : FrameRateType::High);
    Settings().Apply();
    ShowDetails();
}

}  // namespace App::Sequence
