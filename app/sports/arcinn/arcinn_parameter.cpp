/*
 * Loads and checks the archery tuning and the ends of a stage, and answers which record an end
 * plays. The sequence initializer adds the stage component, whose OnCreate picks the file by the
 * boot variation and counts the ends that name a target. GetEndInfo relies on that count.
 */
#include "app/sports/arcinn/arcinn_parameter.h"

#include "app/sports/common/sports_information.h"
#include "framework/resource/parameter_check.h"

namespace App::Sports::Arcinn {

REGISTER(ArcinnParameter);
REGISTER(ArcinnStageParameter);
REGISTER(ArcinnSequenceInitializer);

void ArcinnParameter::OnCheck(Fwk::ParameterCheck& check) {
    // A timer of no length never reports its end, and the end would stop there.
    check.Above("player.ArrowReadyTime", player.ArrowReadyTime, 0.0f, 0.25f);
    check.Above("cameraParam.hitShake.ShakeTimer", cameraParam.hitShake.ShakeTimer, 0.0f, 0.1f);
    check.Above("cameraParam.hit.ChangeWaitTime", cameraParam.hit.ChangeWaitTime, 0.0f, 0.5f);
    check.Above("player.BasePower", player.BasePower, 0.0f, 3.0f);
    check.Above("player.SpBasePower", player.SpBasePower, 0.0f, 3.0f);
}

void ArcinnStageParameter::OnCreate() {
    const std::string path = PathOf(SportsInformation::bootParameter().variationIndex);
    // The variation is read once, here, so it must be set before the component is created. If
    // Setup fails, the count stays 0 and GetEndInfo falls back to a still target.
    if (!Setup(path)) return;
    m_FileName = path;
    int count = 0;
    for (const EndInfo& info : stageObject.Infos) {
        if (info.Target != TargetType::None) ++count;
    }
    SetInfoCount(count);
}

void ArcinnStageParameter::OnCheck(Fwk::ParameterCheck& check) {
    // The wind's arrays have ten speeds and eight directions.
    check.Within("stageObject.WindPowerMin", stageObject.WindPowerMin, 0, WIND_SPEED_MAX);
    check.Within("stageObject.WindPowerMax", stageObject.WindPowerMax, 0, WIND_SPEED_MAX);
    check.NotAbove("stageObject.WindPowerMin", stageObject.WindPowerMin, "stageObject.WindPowerMax",
                   stageObject.WindPowerMax);
    check.AtLeast("stageObject.EndCount", stageObject.EndCount, 0, 0);
    for (size_t index = 0; index < stageObject.Infos.size(); ++index) {
        EndInfo& info = stageObject.Infos[index];
        const std::string at = fmt::format("stageObject.Infos[{}].", index);
        // A negative wind asks for a draw, so only values above the maximum reach the check: -3 is
        // left as it is, 12 is not.
        if (info.WindPower > WIND_SPEED_MAX) check.Within(at + "WindPower", info.WindPower, -1, WIND_SPEED_MAX);
        if (info.WindDirection > WIND_DIRECTION_MAX)
            check.Within(at + "WindDirection", info.WindDirection, -1, WIND_DIRECTION_MAX);
        // Other kinds of target may leave the time at 0.
        if (info.Target == TargetType::Move) check.Above(at + "MoveTime", info.MoveTime, 0.0f, 1.0f);
    }
}

// With three counted ends, 0 to 2 get their own record, 5 gets record 2 and -1 gets record 0. The
// count is also held to the list's size, as SetInfoCount takes any number and `at` would throw
// beyond it.
ArcinnStageParameter::EndInfo ArcinnStageParameter::GetEndInfo(int endCount) const {
    const int count = std::min<int>(GetInfoCount(), static_cast<int>(stageObject.Infos.size()));
    if (count <= 0) {
        EndInfo info;
        info.Target = TargetType::Normal;
        return info;
    }
    return stageObject.Infos.at(static_cast<size_t>(std::clamp(endCount, 0, count - 1)));
}

Task ArcinnSequenceInitializer::Initialize() {
    SportsInformation::sportsSequence()->gameObject()->AddComponent<ArcinnStageParameter>();
    co_await NextTick();
}

void ArcinnSequenceInitializer::Release() {
    // Does nothing when the information instance or the sequence has already gone.
    if (!SportsInformation::isInstance() || !SportsInformation::sportsSequence()) return;
    if (const auto stage = SportsInformation::sportsSequence()->gameObject()->GetComponent<ArcinnStageParameter>())
        Destroy(stage);
}

}  // namespace App::Sports::Arcinn
