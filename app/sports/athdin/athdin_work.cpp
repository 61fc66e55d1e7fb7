/*
 * Publishes the shared state of one play through a static instance, owns its camera organizer and
 * stores the throws' records.
 */
#include "app/sports/athdin/athdin_work.h"

#include "app/sound/aisac_controller.h"
#include "app/sports/athdin/athdin_camera.h"
#include "app/sports/athdin/athdin_parameter.h"
#include "app/sports/athdin/athdin_player.h"

namespace App::Sports::Athdin {

REGISTER(AthdinWork);
REGISTER(Stadium::StadiumRootAthdin);

AthdinWork::AthdinWork() = default;
AthdinWork::~AthdinWork() = default;

void AthdinWork::OnCreate() {
    s_Instance = this;
    m_CameraOrganizer = gameObject()->AddComponent<AthdinCameraOrganizer>();
}

void AthdinWork::OnDestroy() {
    Destroy(m_CameraOrganizer);
    // An instance that has since taken this one's place is left standing.
    if (s_Instance.get() == this) s_Instance = nullptr;
}

void AthdinWork::SetThrowDistance(int value) {
    // With one record stored, throwCount 0 replaces it and 1 appends.
    if (throwCount >= 0 && static_cast<size_t>(throwCount) < throwDistances.size()) {
        throwDistances[throwCount] = value;
    } else {
        throwDistances.push_back(value);
    }
}

}  // namespace App::Sports::Athdin
