#include "debug/tools/screens/performance_setting_test.h"

#include "app/data/performance/performance_settings_data.h"
#include "app/general/shader_cache.h"
#include "app/general/user_settings.h"

namespace App::Sequence {
namespace {

UserSettings& Settings() {
    return UserSettings::SharedInstance();
}

void ChangeLevel(float level) {
    Settings().ChangeGraphicsQualityLevel(static_cast<GraphicsQualityLevel>(RoundToInt(level)));
    Settings().Apply();
}

void ChangeFrameRate(bool isLow) {
    Settings().ChangeFrameRateType(isLow ? FrameRateType::Low : FrameRateType::High);
    Settings().Apply();
}

}  // namespace

REGISTER(PerformanceSettingTest);

void PerformanceSettingTest::Close() {
    ShaderCacheCommon::SharedInstance().CacheAll(Bind(this, [this] { m_Finalized = true; }));
}

void PerformanceSettingTest::AddPage() {
    m_DebugMenu->AddSlider(TAB_NAME_MAIN, "グラフィックスレベル", &ChangeLevel,
                           static_cast<float>(Settings().graphicsQualityLevel()), ToInt(GraphicsQualityLevel::Low),
                           ToInt(GraphicsQualityLevel::High), true);
    m_DebugMenu->AddToggle(TAB_NAME_MAIN, "30fpsモード", &ChangeFrameRate,
                           Settings().frameRateType() == FrameRateType::Low);
    m_DebugMenu->AddSpace(TAB_NAME_MAIN, 20);
    m_DebugMenu->AddButton(TAB_NAME_MAIN, "デバッグタイトル", [] {
        PerformanceSettingsData::SharedInstance().ChangeQuality(Settings().graphicsQualityLevel(),
                                                                Settings().frameRateType());
        LeaveToDebugTitle();
    });
}

}  // namespace App::Sequence
