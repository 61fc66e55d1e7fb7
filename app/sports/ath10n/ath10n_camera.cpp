/*
 * Sets up the five shots of a sprint and adjusts two kinds of them. The warm-up shots can aim
 * between two runners, and the goal shot stops at a point that the user's runner has stored. The
 * start and race shots use the common track camera as it is.
 */
#include "app/sports/ath10n/ath10n_camera.h"

#include "app/sports/ath10n/ath10n_player.h"

namespace App::Sports::Ath10n {
namespace {

/// Can look between the user and the next runner.
class Ath10nCameraWarmup final : public TrackCamera {
public:
    using TrackCamera::TrackCamera;

private:
    void Aim() override {
        TrackCamera::Aim();
        const Ath10nWork& work = Ath10nWork::instance();
        if (work.parameter().cameraWarmup.Target23Ceneter == 0 || work.player.size() < 2) return;
        // Moves the target that the base class has set half way to the second runner: from x = 0
        // and a runner at x = 2 it becomes 1.
        m_BaseTargetPosition = Lerp(m_BaseTargetPosition, GetRunner(1)->position(), 0.5f);
    }
};

using Ath10nCameraWarmup2 = Ath10nCameraWarmup;
using Ath10nCameraStart = TrackCamera;
using Ath10nCameraRace = TrackCamera;

/// Follows the user to a point past the line, and stays there.
class Ath10nCameraGoal final : public TrackCamera {
public:
    using TrackCamera::TrackCamera;

private:
    void PreSetupParameter() override {
        TrackCamera::PreSetupParameter();
        const Ref<Ath10nPlayer> user = Ath10nWork::instance().player.front().As<Ath10nPlayer>();
        // The stop position and rotation exist only once this flag is true; reading them earlier
        // would throw.
        if (user->isGoalCameraStop()) AimAt(user->goalCameraStopPosition(), user->goalCameraStopRotation());
    }
};

}  // namespace

REGISTER(Ath10nCameraOrganizer);

Task Ath10nCameraOrganizer::OnInitialize() {
    using enum Ath10nCameraType;
    const Ath10nParameter& parameter = Ath10nWork::instance().parameter();
    AddShot<Ath10nCameraWarmup>(Warmup, parameter.cameraWarmup);
    AddShot<Ath10nCameraWarmup2>(Warmup2, parameter.cameraWarmup2);
    AddShot<Ath10nCameraStart>(Start, parameter.cameraStart);
    AddShot<Ath10nCameraRace>(Race, parameter.cameraRace);
    AddShot<Ath10nCameraGoal>(Goal, parameter.cameraGoal);
    // Comes last, since the warm-up shot must have been added before it can be chosen.
    Change(Warmup);
    co_return;
}

}  // namespace App::Sports::Ath10n
