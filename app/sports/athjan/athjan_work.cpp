/*
 * Fills a play's shared state from the boot status when the component is created, removes the
 * camera organizer with it, and computes the wind.
 */
#include "app/sports/athjan/athjan_work.h"

#include "app/data/sports_data_utility.h"
#include "app/sports/athjan/athjan_camera.h"
#include "app/sports/athjan/athjan_parameter.h"

namespace App::Sports::Athjan {

REGISTER(AthjanWork);

void AthjanWork::OnCreate() {
    isExtra = SportsInformation::IsBootStatus(SportsBootStatus::Bit::Extra);
    isChallengeLetter = SportsInformation::IsBootStatus(SportsBootStatus::Bit::ChallengeLetter);
    // Needs isExtra, so it follows the boot status reads.
    recordType = SportsDataUtility::GetSportsRecordType(SportsInformation::sportsId(), isExtra);
    m_Parameter = SportsInformation::parameter<AthjanParameter>();
    m_CameraOrganizer = gameObject()->GetOrAddComponent<Camera::AthjanCameraOrganizer>();
}

void AthjanWork::OnDestroy() {
    if (m_CameraOrganizer) Destroy(m_CameraOrganizer);
}

Vec3 AthjanWork::GetWindVelocity() const {
    return WindVelocity(m_WindDirection, m_WindPower, m_Parameter ? m_Parameter->player.JavelinWindPowerScale : 1.0f);
}

Vec3 AthjanWork::WindVelocity(Vec3 direction, float power, float scale) {
    // A zero vector has no direction to normalise. Otherwise the vector's length does not count:
    // (0, 0, 2) with power 25 and scale 2 gives (0, 0, 5).
    if (direction == Vec3(0)) return Vec3(0);
    return Normalized(direction) * (power * 0.1f * scale);
}

}  // namespace App::Sports::Athjan
