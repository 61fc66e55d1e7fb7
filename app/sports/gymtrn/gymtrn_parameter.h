#pragma once

#include "app/sports/common/camera/camera_record.h"
#include "app/sports/common/character/character_abilities.h"
#include "app/sports/common/sports_parameter_base.h"

namespace App::Sports::Gymtrn {

/// The trampoline's tuning, read from "Parameter/Gymtrn/GymtrnParameter". Heights are in units, times in seconds.
class GymtrnParameter : public SportsParameterBase {
    REFLECT(GymtrnParameter, SportsParameterBase, FIELDS(commonSetting, player, cameraParam))

public:
    struct IgnorePercent {
        REFLECT_RECORD(FIELDS(level))
        std::vector<int> level;
    };

    struct CommonSetting {
        REFLECT_RECORD(FIELDS(gravity, initialVelocity, trampolineOffset, longTapTime, comboEnableTime, inputDelayTime,
                              inputBonusEnableTime, pointBonusRate, inputUDAngle, inputLRAngle, inputDiagonalAngle,
                              percentMax, percentList, inputSuccessEffectScaleNormal, inputSuccessEffectScaleBonus))

        /// Per second squared, and per second: the jump's curve.
        Vec3 gravity{0, -0.00022f, 0};
        Vec3 initialVelocity{0, 0.025f, 0};
        /// How far the performer sinks into the bed at take-off, and the band in which the bed follows.
        float trampolineOffset = 0.05f;
        float longTapTime = 0.5f;
        /// Allowed between two correct inputs before the combo breaks.
        float comboEnableTime = 3;
        /// At the start of each input window, before the time limit runs again.
        float inputDelayTime = 0.5f;
        float inputBonusEnableTime = 1;
        int pointBonusRate = 1;
        /// Degrees from the straight directions within which a flick counts for them.
        float inputUDAngle = 45;
        float inputLRAngle = 45;
        float inputDiagonalAngle = 45;
        int percentMax = 1000;
        std::vector<IgnorePercent> percentList{
            {{0, 0, 1000}},    {{0, 50, 950}},    {{100, 100, 800}}, {{200, 200, 600}}, {{300, 200, 500}},
            {{500, 200, 300}}, {{700, 200, 100}}, {{800, 200, 0}},   {{900, 100, 0}},   {{1000, 0, 0}}};
        float inputSuccessEffectScaleNormal = 1;
        float inputSuccessEffectScaleBonus = 1;
    };

    using Character = CharacterAbilities;

    struct Player {
        REFLECT_RECORD(FIELDS(inputInitializeBaseTime, inputInitializeAddTime, inputIncrementBaseTime,
                              inputIncrementAddTime, playLevelExpMaxBase, CalcSpeedRate, CalcTechniqueRate,
                              CalcPowerRate, CalcJumpRate, CalcDashRate, character))

        float inputInitializeBaseTime = 6;
        /// Per step of AbilityTechnique / 10 - 1.
        float inputInitializeAddTime = 0.5f;
        float inputIncrementBaseTime = 2;
        /// Per step of AbilityJump / 10 - 1.
        float inputIncrementAddTime = 0.3f;
        int playLevelExpMaxBase = 6;
        float CalcSpeedRate = 0.01f;
        float CalcTechniqueRate = 0.01f;
        float CalcPowerRate = 0.01f;
        float CalcJumpRate = 0.01f;
        float CalcDashRate = 0.01f;
        /// One row for each of the sport's six characters, in the order of its list.
        std::vector<Character> character = std::vector<Character>(6);
    };

    /// A shot round the performer; see `CameraFollowObject`.
    struct CameraBlock : CameraRecord {
        REFLECT_RECORD(BASE(CameraRecord))
        CameraBlock(float interpolateTime = 0.5f)  // NOLINT: a record of the tuning
            : CameraRecord{5, 0.4f, {0, 0.2f, 0}, {0, 0.15f, 0}, Vec3(0), 70, 0.1f, 1000, interpolateTime} {}
    };

    struct Camera {
        REFLECT_RECORD(FIELDS(preStart, preStart2, ready, rising, playAction01, playAction02, playAction03, falling,
                              landing, landingSp, spPerformance, finish))

        CameraBlock preStart{0};
        CameraBlock preStart2{3};
        CameraBlock ready{3};
        CameraBlock rising, playAction01, playAction02, playAction03, falling, landing, landingSp;
        std::vector<CameraBlock> spPerformance = std::vector<CameraBlock>(3);
        CameraBlock finish;
    };

    CommonSetting commonSetting;
    Player player;
    Camera cameraParam;

private:
    void OnCheck(Fwk::ParameterCheck& check) override;
};

}  // namespace App::Sports::Gymtrn
