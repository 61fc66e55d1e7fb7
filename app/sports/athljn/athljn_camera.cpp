#include "app/sports/athljn/athljn_camera.h"

#include "app/sports/athljn/athljn_player.h"
#include "app/sports/athljn/athljn_work.h"

namespace App::Sports::Athljn {

REGISTER(AthljnCameraFollow);
REGISTER(AthljnCameraOrganizer);

void AthljnCameraFollow::Aim() {
    const AthljnWork& work = AthljnWork::instance();
    const Ref<AthljnPlayer> user = work.user();
    if (!user || !work.metaDataManager) return;
    const AthljnRunway runway = work.metaDataManager->runway();
    if (m_Target == Target::Pose) {
        AimAt(*user->transform());
        return;
    }
    Vec3 at = user->transform()->position();
    if (m_Target == Target::Pit) at = Vec3((runway.sandStart.x + runway.sandEnd.x) / 2, 0, runway.sandStart.z);
    at.z = runway.start.z;
    at.y = std::max(at.y, 0.0f) * 0.5f;
    // Facing +x, down the runway.
    AimAt(at, Quat(Vec3(0, glm::radians(90.0f), 0)));
}

void AthljnCameraOrganizer::Add(AthljnCameraType type, const CameraRecord& record, AthljnCameraFollow::Target target) {
    SetInterpolateTime(ToInt(type), record.InterpolateTime);
    CreateCamera<AthljnCameraFollow>(type, record, target);
}

Task AthljnCameraOrganizer::OnInitialize() {
    using enum AthljnCameraType;
    using Target = AthljnCameraFollow::Target;
    const AthljnParameter& p = *AthljnWork::instance().parameter;
    Add(Preparation1, p.cameraPreparationParameter1, Target::Jumper);
    Add(Preparation2, p.cameraPreparationParameter2, Target::Jumper);
    Add(WarmUp, p.cameraWarmUpParameter, Target::Jumper);
    Add(RunUp, p.cameraRunUpParameter, Target::Jumper);
    Add(NearJump, p.cameraNearJumpParameter, Target::Jumper);
    Add(Jump, p.cameraJumpParameter, Target::Jumper);
    Add(Landing, p.cameraLandingParameter, Target::Jumper);
    Add(RePlay1, p.cameraReplayParameter1, Target::Jumper);
    Add(RePlay2, p.cameraReplayParameter2, Target::Jumper);
    Add(SetResult, p.cameraSetResultParameter, Target::Pose);
    Change(Preparation1);
    co_return;
}

}  // namespace App::Sports::Athljn
