#pragma once

#include "app/sports/arcinn/arcinn_constants.h"
#include "app/sports/common/camera/camera_record.h"
#include "app/sports/common/character/character_abilities.h"
#include "app/sports/common/sports_sequence.h"
#include "framework/resource/parameter_data_file.h"

namespace App::Sports::Arcinn {

/// The archery tuning, "Parameter/Arcinn/ArcinnParameter". Lengths are world units (ten metres), angles degrees.
class ArcinnParameter : public Fwk::ParameterDataFile {
    REFLECT(ArcinnParameter, ParameterDataFile, FIELDS(commonSetting, player, cameraParam, test))

public:
    struct CommonSetting {
        REFLECT_RECORD(FIELDS(Gravity, WindSpeed, WindSpeedRate, BalloonUpSpeed, BalloonResistRate, BalloonFoulUp,
                              BalloonFoulLeft, BalloonFoulRight, BalloonFoulForward, BalloonFoulBack, InputRate))

        /// Added to the arrow in each physics step, in units a second squared.
        Vec3 Gravity{0, -0.098f, 0};
        /// The wind's acceleration for each step of its speed.
        float WindSpeed = 0.001f;
        /// Extra factor for a head or tail wind.
        float WindSpeedRate = 1;
        float BalloonUpSpeed = 0.03f;
        float BalloonResistRate = 0.5f;
        float BalloonFoulUp = 1;
        float BalloonFoulLeft = 0.7f;
        float BalloonFoulRight = 0.7f;
        float BalloonFoulForward = 3;
        float BalloonFoulBack = 0.5f;
        /// Degrees of yaw (x) and pitch (y) for each pixel of drag.
        Vec2 InputRate{0.03f, 0.03f};
    };

    /// The sway of the aim: one swing of `BlurredSpeedSec` out to `BlurredRotMax` and back, then a pause.
    struct BlurredParam {
        REFLECT_RECORD(FIELDS(BlurredRotMax, BlurredSpeedSec, BlurredWaitSec))

        float BlurredRotMax = 2;
        float BlurredSpeedSec = 3;
        float BlurredWaitSec = 1;
    };

    using Character = CharacterAbilities;

    struct Player {
        REFLECT_RECORD(FIELDS(BasePower, BaseRotX, SpBasePower, SpBaseRotX, BaseDistance, ArrowFitSpeed, ArrowReadyTime,
                              ArrowPullSpeed, SpMax, NormalBlurredParam, SpecialBlurredParam, CalcSpeedRate,
                              CalcTechniqueRate, CalcPowerRate, CalcJumpRate, CalcDashRate, character))

        /// Units a second at the release.
        float BasePower = 3;
        /// The bow's elevation, in degrees.
        float BaseRotX = 2.5f;
        float SpBasePower = 3;
        float SpBaseRotX = 0;
        float BaseDistance = 5;
        float ArrowFitSpeed = 1;
        /// Seconds of the ready pose; above 0.
        float ArrowReadyTime = 0.25f;
        float ArrowPullSpeed = 1;
        int SpMax = 30;
        BlurredParam NormalBlurredParam;
        BlurredParam SpecialBlurredParam;
        float CalcSpeedRate = 0.01f;
        float CalcTechniqueRate = 0.01f;
        float CalcPowerRate = 0.01f;
        float CalcJumpRate = 0.01f;
        float CalcDashRate = 0.01f;
        /// One row for each character of the sport, in the order of its list.
        std::vector<Character> character = std::vector<Character>(5);
    };

    /// A shot, with the timings that the play phase reads.
    struct Camera : CameraRecord {
        REFLECT_RECORD(BASE(CameraRecord), FIELDS(ChangeWaitTime, ShakeTimer, ShakeMagnitude))

        float ChangeWaitTime = 0;
        float ShakeTimer = 0;
        float ShakeMagnitude = 0;
    };

    struct CameraParam {
        REFLECT_RECORD(FIELDS(preStart, preStart2, ready, input, special, special2, shooting, hitShake, hit, foul))

        Camera preStart = Near(70, 0, 0);
        Camera preStart2 = Near(70, 3, 0);
        Camera ready = Near(70, 0, 0);
        Camera input = Near(70, 0.5f, 0);
        Camera special = Near(30, 0, 0);
        Camera special2 = Near(70, 3, 0);
        Camera shooting = Far(0, 0.5f);
        Camera hitShake = Shake();
        Camera hit = Far(0.5f, 0.5f);
        Camera foul = Near(70, 0, 0.5f);

    private:
        static Camera Near(float fovy, float interpolate, float wait) {
            Camera camera;
            static_cast<CameraRecord&>(camera) = {5,    0.4f, {0, 0.2f, 0}, {0, 0.15f, 0}, {0, 0, 0},
                                                  fovy, 0.1f, 1000,         interpolate};
            camera.ChangeWaitTime = wait;
            return camera;
        }
        static Camera Far(float interpolate, float wait) {
            Camera camera;
            static_cast<CameraRecord&>(camera) = {0,  3.5f, {0, 0, 0}, {0, 0.5f, 0}, {0, 45, 0},
                                                  70, 0.1f, 1000,      interpolate};
            camera.ChangeWaitTime = wait;
            return camera;
        }
        static Camera Shake() {
            Camera camera = Far(0, 0);
            camera.ShakeTimer = 0.1f;
            camera.ShakeMagnitude = 0.02f;
            return camera;
        }
    };

    /// Read by nothing.
    struct Test {
        REFLECT_RECORD(FIELDS(Speed, Direction, EndCount, ForceSP))

        int Speed = -1;
        int Direction = -1;
        int EndCount = -1;
        bool ForceSP = false;
    };

    static constexpr const char* PATH = "Parameter/Arcinn/ArcinnParameter";

    CommonSetting commonSetting;
    Player player;
    CameraParam cameraParam;
    Test test;

private:
    void OnCreate() override { Setup(PATH); }
    void OnCheck(Fwk::ParameterCheck& check) override;
};

/// The ends of a stage, "Parameter/Arcinn/Stage/ArcinnStage" and the variation. Lengths are tenths of a unit.
class ArcinnStageParameter : public Fwk::ParameterDataFile {
    REFLECT(ArcinnStageParameter, ParameterDataFile, FIELDS(stageObject))

public:
    struct EndInfo {
        REFLECT_RECORD(FIELDS(Position, Target, Move, Distance, MoveTime, StopTime, WindPower, WindDirection))

        /// The target's ground offset from the stadium's mark: x across the range, y towards the archer.
        Vec2 Position{0};
        TargetType Target = TargetType::None;
        MoveType Move = MoveType::None;
        /// Travel of one leg.
        float Distance = 0;
        float MoveTime = 0;
        float StopTime = 0;
        /// 0 to 9; below 0, a draw between the stage's least and most.
        int WindPower = 0;
        /// 0 to 7; below 0, drawn.
        int WindDirection = 0;
    };

    struct StageObject {
        REFLECT_RECORD(FIELDS(EndCount, WindPowerMin, WindPowerMax, Infos))

        int EndCount = 0;
        int WindPowerMin = 0;
        int WindPowerMax = 0;
        std::vector<EndInfo> Infos = std::vector<EndInfo>(10);
        /// The leading `Infos` that name a target.
        int infoCount = 0;
    };

    static constexpr int InfoMax = 10;
    static constexpr int WIND_SPEED_MAX = 9;
    static constexpr int WIND_DIRECTION_MAX = 7;
    static constexpr const char* PATH = "Parameter/Arcinn/Stage/ArcinnStage";

    static std::string PathOf(int variationIndex) { return PATH + std::to_string(variationIndex); }
    int GetInfoCountMax() const { return InfoMax; }
    int GetInfoCount() const { return stageObject.infoCount; }
    void SetInfoCount(int count) { stageObject.infoCount = count; }
    /// The record of an end: the last counted one repeats, and a stage without any plays still targets.
    EndInfo GetEndInfo(int endCount) const;

    const std::string& fileName() const { return m_FileName; }

    StageObject stageObject;

private:
    void OnCreate() override;
    void OnCheck(Fwk::ParameterCheck& check) override;

    std::string m_FileName;
};

/// Adds the stage's ends to the sports sequence, and takes them away again.
class ArcinnSequenceInitializer : public SportsSequenceInitializerBase {
    REFLECT(ArcinnSequenceInitializer, SportsSequenceInitializerBase)

public:
    Task Initialize() override;
    void Release() override;
};

}  // namespace App::Sports::Arcinn
