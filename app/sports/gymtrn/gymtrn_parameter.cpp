/*
 * Range checks on the tuning the routine depends on: a jump has to start upwards and be pulled
 * down again, and the times and the percentage range have to be usable.
 */
#include "app/sports/gymtrn/gymtrn_parameter.h"

#include "framework/resource/parameter_check.h"

namespace App::Sports::Gymtrn {

REGISTER(GymtrnParameter);

void GymtrnParameter::OnCheck(Fwk::ParameterCheck& check) {
    CommonSetting& common = commonSetting;
    check.That("commonSetting.gravity.y", common.gravity.y, common.gravity.y < 0, "must be below 0", -0.2f);
    check.That("commonSetting.initialVelocity.y", common.initialVelocity.y, common.initialVelocity.y > 0,
               "must be above 0", 0.5f);
    check.Above("commonSetting.longTapTime", common.longTapTime, 0.0f, 0.5f);
    check.Above("commonSetting.comboEnableTime", common.comboEnableTime, 0.0f, 3.0f);
    check.AtLeast("commonSetting.inputDelayTime", common.inputDelayTime, 0.0f, 0.5f);
    // GetRandomSelectIgnorePlanLevel draws from 0 up to this value, so 0 would leave nothing to
    // draw.
    check.Above("commonSetting.percentMax", common.percentMax, 0, 1000);
    check.Above("player.inputInitializeBaseTime", player.inputInitializeBaseTime, 0.0f, 6.0f);
}

}  // namespace App::Sports::Gymtrn
