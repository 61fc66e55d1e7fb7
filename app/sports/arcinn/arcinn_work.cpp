/*
 * Holds the state shared by one archery play, finds its archer and works out the arrow's speed.
 * The camera organizer is a component that is set up in `OnCreate`, so `cameraOrganizer` must not
 * be called earlier.
 */
#include "app/sports/arcinn/arcinn_work.h"

#include "app/sports/arcinn/arcinn_camera.h"
#include "app/sports/arcinn/arcinn_player.h"
#include "app/sports/common/sports_information.h"

namespace App::Sports::Arcinn {

REGISTER(ArcinnWork);

ArcinnWork::ArcinnWork() = default;
ArcinnWork::~ArcinnWork() = default;

bool ArcinnWork::isInstance() {
    // The checks run from left to right: there must be sports information, then a work, and that
    // work must be the archery one.
    return SportsInformation::isInstance() && SportsInformation::work() && SportsInformation::work<ArcinnWork>();
}

ArcinnPlayer& ArcinnWork::firstPlayer() const {
    if (player.empty() || !player.front()) throw std::logic_error("the archer is not there yet");
    return *player.front();
}

float ArcinnWork::GetArrowVelocity() const {
    const ArcinnPlayer& archer = firstPlayer();
    const bool special = archer.playerStatusBit().Test(ArcinnPlayerStatus::Bit::SpecialShot);
    const ArcinnParameter::Player& tuning = parameter->player;
    const float base = special ? tuning.SpBasePower : tuning.BasePower;
    // An ability of 100 gives the full base speed; one of 80 takes 20 times `CalcPowerRate` off
    // it.
    return base - static_cast<float>(100 - archer.GetAbilityParam().AbilityPower) * tuning.CalcPowerRate;
}

void ArcinnWork::OnCreate() {
    m_CameraOrganizer = GetComponent<ArcinnCameraOrganizer>();
    if (!m_CameraOrganizer) m_CameraOrganizer = gameObject()->AddComponent<ArcinnCameraOrganizer>();
}

void ArcinnWork::OnDestroy() {
    if (m_CameraOrganizer) Destroy(m_CameraOrganizer);
}

}  // namespace App::Sports::Arcinn
