/*
 * Turns AI levels into tuning values and chances, broadcasts tutorial events, and switches the
 * graphics settings for the running sport and back. The draws take their percentage from the value
 * functions, so a chance is interpolated just as a value is. The start and the end of a settings
 * change need the same `playPhase`, since the end puts the default material back only when it is
 * true.
 */
#include "app/sports/common/sports_utility.h"

#include "app/data/sports/sports_constants.h"
#include "app/general/app_result_view_camera.h"
#include "app/general/camera/grab_object_camera.h"
#include "app/general/message_sender.h"
#include "app/general/performance/performance_settings_data.h"
#include "app/general/user_settings.h"
#include "app/sports/common/sports_information.h"

namespace App::Sports::SportsUtility {
namespace {

float LevelRate(int aiLevel) {
    // Both sides are made float first, as an integer division would give 0 for each level below
    // the top one.
    return float(aiLevel) / float(SportsConstants::AiLevelMax - 1);
}

bool Draw(float percent) {
    // A chance of 100 passes whatever is drawn.
    return Random::Range(0.0f, 100.0f) <= percent;
}

}  // namespace

float GetComParameter(int aiLevel, float param0, float param99) {
    return Lerp(param0, param99, LevelRate(aiLevel));
}

float GetComParameter(int aiLevel, float param0, float param99, const Curve& curve) {
    // Unclamped, so a curve may overshoot its ends: from 10 to 20, a curve value of 1.2 gives 22.
    return LerpUnclamped(param0, param99, curve.Evaluate(LevelRate(aiLevel)));
}

bool IsComRateRandom(int aiLevel, float param0, float param99) {
    return Draw(GetComParameter(aiLevel, param0, param99));
}

bool IsComRateRandom(int aiLevel, float param0, float param99, const Curve& curve) {
    return Draw(GetComParameter(aiLevel, param0, param99, curve));
}

void SendTutorialEvent(int eventId, LessonSubjects subjects) {
    MessageSender::Broadcast(TutorialEventData(eventId, std::move(subjects)));
}

void PerformanceSettingChangeStart(bool playPhase) {
    const UserSettings& user = UserSettings::SharedInstance();
    PerformanceSettingsData& performance = PerformanceSettingsData::SharedInstance();
    performance.ChangeSettings(ToInt(SportsInformation::sportsId()), user.graphicsQualityLevel(), user.frameRateType());
    if (!playPhase) return;
    // Asked after ChangeSettings, so that the answer can follow the preset just chosen. The camera
    // need not exist, hence the test before `instance()`.
    if (performance.IsWaterQualityLow() && GrabObjectCamera::isExistInstance()) GrabObjectCamera::instance().Off();
    AppResultViewCamera::SwitchMaterial(SportsInformation::sportsId());
}

void PerformanceSettingChangeEnd(bool playPhase) {
    if (playPhase) AppResultViewCamera::SwitchDefaultMaterial();
    const UserSettings& user = UserSettings::SharedInstance();
    PerformanceSettingsData::SharedInstance().ChangeDefaultSettings(user.graphicsQualityLevel(), user.frameRateType());
}

}  // namespace App::Sports::SportsUtility
