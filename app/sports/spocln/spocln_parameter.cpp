/*
 * Starts the loading of the climbing tuning, holds loaded values to limits that play can run on,
 * and answers lookups by wall type or variation. OnCreate leaves the loading to the base class,
 * and OnCheck passes fields with their limits to the checker. The lookups change nothing: three
 * turn a camera height from tenths into units, and one picks a computer climber's time from
 * comScore. A wall type or variation outside the known ones gives 0.
 */
#include "app/sports/spocln/spocln_parameter.h"

#include "app/sports/common/sports_information.h"
#include "framework/resource/parameter_check.h"

namespace App::Sports::Spocln {
namespace {

/// What a jump's resistance or gravity becomes when the file gives none that ends the jump.
constexpr float SAFE_DECELERATION = 3;

}  // namespace

REGISTER(SpoclnParameter);

void SpoclnParameter::OnCreate() {
    // Outside a match (the layout editor's tools, the tests) the caller loads a file of its own.
    if (SportsInformation::isInstance()) SportsParameterBase::OnCreate();
}

void SpoclnParameter::OnCheck(Fwk::ParameterCheck& check) {
    for (size_t index = 0; index < player.character.size(); ++index) {
        Character& character = player.character[index];
        // The prefix carries the row's index, so the second character's gravity is checked as
        // "player.character[1].AbilityJumpGravity".
        const std::string row = fmt::format("player.character[{}].", index);
        check.Above(row + "AbilityJumpResistance", character.AbilityJumpResistance, 0.0f, SAFE_DECELERATION);
        check.Above(row + "AbilityJumpGravity", character.AbilityJumpGravity, 0.0f, SAFE_DECELERATION);
        check.Above(row + "AbilityJumpResistanceSpAction", character.AbilityJumpResistanceSpAction, 0.0f,
                    SAFE_DECELERATION);
        check.Above(row + "AbilityJumpGravitySpAction", character.AbilityJumpGravitySpAction, 0.0f, SAFE_DECELERATION);
        // 0 is allowed here, unlike above: it means a jump without a push, which still ends.
        check.AtLeast(row + "AbilityJumpAccTimer", character.AbilityJumpAccTimer, 0.0f, 0.0f);
        check.AtLeast(row + "AbilityJumpAccTimerSpAction", character.AbilityJumpAccTimerSpAction, 0.0f, 0.0f);
        // This is half of the cone, so 180 already lets a jump be aimed all the way round.
        check.Within(row + "AbilityRotationAngle", character.AbilityRotationAngle, 0, 180);
    }
    // The box is 0 on all axes by default, which fails this test, so each axis is checked by
    // itself.
    check.Above("hold.ColliderSizeGoal.x", hold.ColliderSizeGoal.x, 0.0f, 0.3f);
    check.Above("hold.ColliderSizeGoal.y", hold.ColliderSizeGoal.y, 0.0f, 0.3f);
    check.Above("hold.ColliderSizeGoal.z", hold.ColliderSizeGoal.z, 0.0f, 0.3f);
    check.Above("player.PlayerScale", player.PlayerScale, 0.0f, 1.0f);
    // At 0 race time would stand still however long the play lasts.
    check.Above("sequence.TimeScale", sequence.TimeScale, 0.0f, 1.0f);
}

// On an H050 wall the default of 50 tenths comes back as 5 units.
float SpoclnParameter::GetCameraStopDistance(WallType wallType) const {
    switch (wallType) {
        case WallType::H025: return Tenths(cameraAll.RaceCameraStopDistance025);
        case WallType::H050: return Tenths(cameraAll.RaceCameraStopDistance050);
        case WallType::H075: return Tenths(cameraAll.RaceCameraStopDistance075);
        case WallType::H100: return Tenths(cameraAll.RaceCameraStopDistance100);
    }
    return 0;
}

float SpoclnParameter::GetChangeRace1CameraPositionY(WallType wallType) const {
    switch (wallType) {
        case WallType::H025: return Tenths(cameraAll.Race1CameraDistance_H025);
        case WallType::H050: return Tenths(cameraAll.Race1CameraDistance_H050);
        case WallType::H075: return Tenths(cameraAll.Race1CameraDistance_H075);
        case WallType::H100: return Tenths(cameraAll.Race1CameraDistance_H100);
    }
    return 0;
}

float SpoclnParameter::GetChangeRace2CameraPositionY(WallType wallType) const {
    switch (wallType) {
        case WallType::H025: return Tenths(cameraAll.Race2CameraDistance_H025);
        case WallType::H050: return Tenths(cameraAll.Race2CameraDistance_H050);
        case WallType::H075: return Tenths(cameraAll.Race2CameraDistance_H075);
        case WallType::H100: return Tenths(cameraAll.Race2CameraDistance_H100);
    }
    return 0;
}

// An index other than 1 or 2 reads value0. With the default 20 rows, variation 19 is the last one
// and 20 gives 0.
int SpoclnParameter::GetDebugTitleComValue(int variation, int index) const {
    if (variation < 0 || static_cast<size_t>(variation) >= comScore.size()) return 0;
    const ComScore& score = comScore[static_cast<size_t>(variation)];
    if (index == 1) return score.value1;
    return index == 2 ? score.value2 : score.value0;
}

}  // namespace App::Sports::Spocln
