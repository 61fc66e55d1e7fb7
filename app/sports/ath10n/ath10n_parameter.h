#pragma once

#include "app/sports/common/track/track_parameter.h"

namespace App::Sports::Ath10n {

/// The tuning of the running distance: the 100 m, 200 m and 400 m differ in nothing else but their lanes and music.
class Ath10nParameter : public TrackParameter {
    REFLECT(Ath10nParameter, TrackParameter,
            FIELDS(sequence, player, com, crowd, cameraWarmup, cameraWarmup2, cameraStart, cameraRace, cameraGoal))

public:
    struct Sequence : TrackParameter::Sequence {
        REFLECT_RECORD(BASE(TrackParameter::Sequence),
                       FIELDS(RaceDistance, GoalCameraStopDistance, IsUsePath100m, IsCheckGoalObject,
                              TutorialEventIdStart, TutorialEventIdSpecialStart, TutorialEventIdLastSpurt))

        float RaceDistance = 100;
        /// From here on the goal camera stands still.
        float GoalCameraStopDistance = 120;
        /// The lanes are open paths that end soon after the line, and not laps.
        bool IsUsePath100m = false;
        /// The starting blocks and the start's dressing go once the user is half way along the path.
        bool IsCheckGoalObject = false;
        int TutorialEventIdStart = 1010;
        int TutorialEventIdSpecialStart = 1012;
        int TutorialEventIdLastSpurt = 1011;
    };

    struct Player : TrackParameter::Player {
        REFLECT_RECORD(BASE(TrackParameter::Player),
                       FIELDS(StartTrackTime0, StartTrackTime1, StartTrackTime2, StartTrackTime3, IsStopGoalEffect))

        /// The path time at which each slot starts.
        float StartTrackTime0 = 0.5313758f;
        float StartTrackTime1 = 0.5184737f;
        float StartTrackTime2 = 0.5047714f;
        float StartTrackTime3 = 0.5434778f;
        bool IsStopGoalEffect = true;
    };

    struct CameraWarmup : Camera {
        REFLECT_RECORD(BASE(Camera), FIELDS(Target23Ceneter))

        /// Other than 0, both warm-up shots aim between the first two slots.
        int Target23Ceneter = 0;
    };

    Sections common() const override { return {sequence, player, com, crowd}; }

    Sequence sequence;
    Player player;
    Com com;
    Crowd crowd;
    CameraWarmup cameraWarmup{AtTheBlocks(0.65f, 0)};
    Camera cameraWarmup2 = AtTheBlocks(0.65f, 0.5f);
    Camera cameraStart = AtTheBlocks(0.35f, 1);
    Camera cameraRace{4, 0.6f, Vec3(0), {0, 0.1f, 0}, {0, -120, 0}, 90, 0.09f, 1000, 0.8f};
    Camera cameraGoal{4, 0.5f, Vec3(0), {0.2f, 0.2f, 0}, {0, -90, 0}, 100, 0.09f, 1000, 2};

private:
    static Camera AtTheBlocks(float backDistance, float interpolateTime) {
        return {4, backDistance, {0, 0.1f, 0}, {0, 0.1f, 0}, {0, -130, 0}, 90, 0.09f, 1000, interpolateTime};
    }
};

}  // namespace App::Sports::Ath10n
